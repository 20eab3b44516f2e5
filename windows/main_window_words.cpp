#include "windows/main_window_words.h"

#include "windows/Glavni_layout.h"
#include "items/field_texts.h"
#include "items/slot_table.h"
#include "toolkit/code_page.h"

using namespace kelvorn;

namespace {

// The start of the caption of TForm4, the window of the thirty boxes without labels.
constexpr char unknownValuesWindow[] = "\"Unknown values\"";

std::string LabelOrHint(const main_window::ControlCaption& caption, const char* hint) {
  std::string label = caption.text ? caption.text : hint;
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

// The three quality buttons, by their captions: "Normal/Magic/Unique".
std::string QualityButtonsWord() {
  std::string word;
  for (const ItemQuality quality : {ItemQuality::Normal, ItemQuality::Magic, ItemQuality::Unique}) {
    if (!word.empty()) word += "/";
    word += QualityName(quality);
  }
  return word;
}

}  // namespace

std::string MainWindowWords::FieldWord(FieldId field) const {
  for (const main_window::EditPlacement& place : main_window::editPlacements) {
    if (place.field == field) return LabelOrHint(place.caption, place.hint);
  }
  for (const main_window::ComboPlacement& place : main_window::comboPlacements) {
    if (DefinitionOf(place.list).field == field) return LabelOrHint(place.caption, place.hint);
  }
  if (field == FieldId::Quality) return QualityButtonsWord();
  if (const toolkit::CheckBox* box = window_.CheckBoxOf(field)) {
    return toolkit::FromDisplay(box->text(), CodePage::Western1252);
  }
  for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
    if (SlotTable[slot].In(Format()) == field)
      return std::string(unknownValuesWindow) + " box " + std::to_string(slot + 1);
  }
  // Every field of a layout has a box in one of the two windows; a field of the other layout is
  // never in a note about this one.
  return NoteWords::FieldWord(field);
}

std::string ControlStateWord(FieldId field, const std::string& controlText) {
  if (FieldOf(field).kind == FieldKind::Flag) return controlText == FlagText(true) ? "checked" : "not checked";
  return controlText.empty() ? "none selected" : controlText;
}
