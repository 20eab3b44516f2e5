// The save command: store every control into the current record and write it to the chosen file.

#include "windows/Glavni.h"
#include "windows/Glavni_orders.h"
#include "files/file_stamp.h"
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
  if (ChangedOnDiskSince(path) && !toolkit::AskYesNo(window_texts::changedOnDisk)) return;
  WriteItemFile(path, CurrentFormat);
  shownFile_ = path;
  shownFileStamp_ = StampOf(path);
  SetCaption(window_title::CaptionFor(path));
}

// Only the file loaded or saved last, at the same path, and only while it is there: a file that is
// gone has nothing left to lose.
bool TForm1::ChangedOnDiskSince(const std::string& path) const {
  if (path != shownFile_) return false;
  const std::optional<FileStamp> now = StampOf(path);
  return now && now != shownFileStamp_;
}

void TForm1::StoreControls(RecordView& record) const {
  for (const FieldId field : main_window::storedOrder) StoreText(record, field, ControlText(field));
}
