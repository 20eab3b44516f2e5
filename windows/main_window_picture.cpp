#include "windows/main_window_picture.h"

#include "items/field_texts.h"
#include "items/user_errors.h"

using namespace kelvorn;

std::optional<ItemPictureKey> MainWindowPictureKey(const TForm1& window) {
  const ItemDocument& document = window.Document;
  if (document.Format() == ItemFormat::None) return std::nullopt;
  ItemRecord scratch = document.Record(document.Format());
  RecordView record(scratch, document.Format());
  try {
    for (const FieldId field : {FieldId::Graphic, FieldId::UseAllowed})
      StoreText(record, field, window.ControlText(field));
  } catch (const UserError&) {
    return std::nullopt;
  }
  return ItemPictureKey{record.Value(FieldId::Graphic), document.Format(), record.Value(FieldId::UseAllowed) != 0};
}
