#pragma once
// The card's notes in the words of the editor's windows: each field by the label the user reads
// beside its box in the main window (by its hint where it has no label), or by its box in
// "Unknown values"; never by a control's own name.

#include <string>

#include "windows/Glavni.h"
#include "cards/note_words.h"

class MainWindowWords : public kelvorn::NoteWords {
 public:
  MainWindowWords(const TForm1& window, kelvorn::ItemFormat format) : NoteWords(format), window_(window) {}

  std::string FieldWord(kelvorn::FieldId field) const override;

 private:
  const TForm1& window_;
};

// What a check box or the quality buttons show, for a control text as TForm1::ControlText gives it:
// "checked", "not checked", the selected quality's name or "none selected".
std::string ControlStateWord(kelvorn::FieldId field, const std::string& controlText);
