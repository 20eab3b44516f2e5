#pragma once
// The "What changed" window: every field of the item that differs from what was loaded or last
// saved, by the labels of the windows, its text then and now and, on demand, its bytes; and the
// notes of typed texts that store something else. Follows every edit. "Revert field" and "Revert
// all" put fields back, as steps that undo takes back.

#include <vector>

#include "windows/Glavni.h"
#include "toolkit/buttons.h"
#include "toolkit/change_watch.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/text_viewer.h"

class WhatChangedWindow : public toolkit::Form {
 public:
  explicit WhatChangedWindow(TForm1& mainWindow);

  toolkit::ListBox* Changes;  // one line for each field that differs
  toolkit::CheckBox* BytesBox;
  toolkit::TextViewer* Notes;
  toolkit::Button* RevertFieldButton;
  toolkit::Button* RevertAllButton;
  toolkit::Button* CloseButton;

  // F5: opens the window beside the main window, or closes it.
  void OpenOrClose();
  void RevertFieldButtonClick();
  void RevertAllButtonClick();

 private:
  void Draw();

  TForm1& mainWindow_;
  std::vector<kelvorn::FieldId> fields_;  // the field of each line of Changes
  toolkit::ChangeWatch watch_;
};

// The window, once the user first opens it, so that the editor's start does not wait for it.
extern WhatChangedWindow* ChangesWindow;

// Gives the main window F5, which makes the window the first time and opens or closes it.
void OfferWhatChangedWindow(TForm1& mainWindow);
void OpenOrCloseWhatChangedWindow(TForm1& mainWindow);
