#pragma once
// The "Unknown values" window: the thirty fields of the current record that the main window does
// not show, as plain numbers.

#include <array>

#include "items/slot_table.h"
#include "toolkit/buttons.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"

class TForm4 : public toolkit::Form {
 public:
  TForm4();

  // Box k of the grid shows slot k; Edits[k - 1] is the designer's EditK.
  std::array<toolkit::EditBox*, kelvorn::SlotTable.size()> Edits{};
  toolkit::Button *Button1, *Button2;

  void FormActivate();
  void Button1Click();  // exit
  void Button2Click();  // save and exit

 private:
  void NameBoxes(kelvorn::ItemFormat format);
};

extern TForm4* Form4;
