/*
 * Builds the picture's key from the bytes a save would store, not from the document's record
 * alone.
 */
#include "windows/main_window_picture.h"

#include "windows/main_window_card.h"

using namespace kelvorn;

std::optional<ItemPictureKey> MainWindowPictureKey(const TForm1& window) {
  const ItemDocument& document = window.Document;
  // Must come first: MainWindowRecord looks up field offsets by format.
  if (document.Format() == ItemFormat::None) return std::nullopt;
  // MainWindowRecord does not check for unstorable texts, so without this the key could hold a
  // value the control does not show.
  for (const FieldId field : {FieldId::Graphic, FieldId::UseAllowed}) {
    if (window.FactsOf(field).unstorable) return std::nullopt;
  }
  ItemRecord bytes = MainWindowRecord(window);
  const RecordView record(bytes, document.Format());
  return ItemPictureKey{record.Value(FieldId::Graphic), document.Format(), record.Value(FieldId::UseAllowed) != 0};
}
