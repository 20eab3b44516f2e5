#include "windows/main_window_picture.h"

#include "items/field_texts.h"
#include "items/item_files.h"
#include "items/user_errors.h"

using namespace kelvorn;

std::optional<ItemPictureKey> MainWindowPictureKey(const TForm1& window) {
  if (CurrentFormat == ItemFormat::None) return std::nullopt;
  ItemRecord scratch = RecordOf(CurrentFormat).Bytes();
  RecordView record(scratch, CurrentFormat);
  try {
    for (const FieldId field : {FieldId::Graphic, FieldId::UseAllowed}) StoreText(record, field, window.ControlText(field));
  } catch (const UserError&) {
    return std::nullopt;
  }
  return ItemPictureKey{record.Value(FieldId::Graphic), CurrentFormat, record.Value(FieldId::UseAllowed) != 0};
}
