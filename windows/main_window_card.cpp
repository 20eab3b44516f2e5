#include "windows/main_window_card.h"

#include "windows/Glavni_orders.h"
#include "items/field_texts.h"
#include "items/item_files.h"
#include "items/user_errors.h"

using namespace kelvorn;

namespace {

// The designer's name of the control that edits the field, as the user finds it in the hints.
std::string ControlName(const TForm1& window, FieldId field) {
  if (const toolkit::EditBox* box = window.EditBoxOf(field)) return box->objectName().toStdString();
  if (const auto list = ListOfField(field)) return window.ComboBoxOf(*list)->objectName().toStdString();
  return std::string(FieldOf(field).name);
}

// What the save makes of characters the game's code page has no byte for.
std::optional<CardNote> UnheldCharactersNote(const TForm1& window, FieldId name) {
  const toolkit::EditBox* box = window.EditBoxOf(name);
  const int count = box->UnheldCharacters();
  if (count == 0) return std::nullopt;
  const bool one = count == 1;
  return CardNote{{name}, box->objectName().toStdString() + ": " + std::to_string(count) +
                              (one ? " character is" : " characters are") +
                              " not in the game's code page (Windows-1252); the save stores " +
                              (one ? "it" : "each") + " as \"?\"."};
}

}  // namespace

std::optional<ItemCard> MainWindowCard(const TForm1& window) {
  if (CurrentFormat == ItemFormat::None) return std::nullopt;
  ItemRecord scratch = RecordOf(CurrentFormat).Bytes();
  RecordView record(scratch, CurrentFormat);
  std::vector<CardNote> notes;
  // Empty boxes, as right after start, are named in one note rather than one note each.
  CardNote emptyBoxes;
  main_window::ForEachStoredField([&](FieldId field) {
    const std::string text = window.ControlText(field);
    try {
      StoreText(record, field, text);
    } catch (const UserError& error) {
      if (!text.empty()) {
        notes.push_back({{field}, ControlName(window, field) + ": " + error.what()});
        return;
      }
      emptyBoxes.text += (emptyBoxes.fields.empty() ? "" : ", ") + ControlName(window, field);
      emptyBoxes.fields.push_back(field);
    }
  });
  if (!emptyBoxes.fields.empty()) {
    emptyBoxes.text = "Empty, so the save stops at the first of them with \"" +
                      std::string(InvalidIntegerError("").what()) + "\": " + emptyBoxes.text + ".";
    notes.insert(notes.begin(), std::move(emptyBoxes));
  }
  for (const FieldId name : {FieldId::IdentifiedName, FieldId::Name}) {
    if (auto note = UnheldCharactersNote(window, name)) notes.push_back(std::move(*note));
  }
  ItemCard card = BuildItemCard(record);
  card.notes.insert(card.notes.begin(), notes.begin(), notes.end());
  return card;
}
