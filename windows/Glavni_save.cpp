// The save command: store every control into the current record and write it to the chosen file.

#include "windows/Glavni.h"
#include "windows/Glavni_orders.h"
#include "items/field_texts.h"
#include "items/item_files.h"
#include "toolkit/message_box.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

void TForm1::BitBtn2Click() {
  if (!SaveDialog1.Execute()) return;
  if (CurrentFormat == ItemFormat::None) {
    toolkit::ShowMessage(window_texts::notAnItemFile);
    return;
  }
  const std::string path = SaveDialog1.FileName();
  RecordView record = RecordOf(CurrentFormat);
  StoreControls(record);
  WriteItemFile(path, CurrentFormat);
  SetCaption(window_title::CaptionFor(path));
}

void TForm1::StoreControls(RecordView& record) const {
  main_window::ForEachStoredField([&](FieldId field) { StoreText(record, field, ControlText(field)); });
}
