#pragma once
// The Help window: shows "Help.txt", read again at every opening so that it can be changed while
// the program runs.

#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/text_viewer.h"

class TForm3 : public toolkit::Form {
 public:
  TForm3();

  toolkit::TextViewer* RichEdit1;
  toolkit::Button* Button1;

  void FormActivate();
  void Button1Click();
};

extern TForm3* Form3;
