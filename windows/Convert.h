#pragma once
// The conversion window: turns the current item into the other format. It writes no file; the
// next save of the main window does.

#include "items/item_record.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

class TForm5 : public toolkit::Form {
 public:
  TForm5();

  toolkit::Label* Label1;
  toolkit::Button *Button1, *Button2, *Button3;

  void FormActivate();
  void Button1Click();  // ITM to HIF
  void Button2Click();  // HIF to ITM
  void Button3Click();  // exit

 private:
  void ConvertTo(kelvorn::ItemFormat target);
};

extern TForm5* Form5;
