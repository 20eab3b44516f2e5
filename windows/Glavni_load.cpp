// The load command: pick an item file, read it into the record of its format, and show it; and
// a made item shown as a load shows one.

#include <QFile>

#include "windows/Glavni.h"
#include "windows/Glavni_orders.h"
#include "catalogue/catalogue.h"
#include "items/field_texts.h"
#include "items/encodings.h"
#include "items/item_files.h"
#include "toolkit/code_page.h"
#include "toolkit/message_box.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

void TForm1::BitBtn1Click() {
  if (OpenDialog1.Execute()) LoadItem(OpenDialog1.FileName());
}

void TForm1::LoadItem(const std::string& path) {
  const ItemFormat format = FormatOfFileName(path);
  if (format != ItemFormat::None) {
    // Read first, so that a file that cannot be read leaves the format, the records and the
    // dialogs as they were. Stamped before, so that a write during the read counts as a change.
    const std::optional<FileStamp> stamp = StampOf(path);
    ReadItemFile(path, format);
    shownFile_ = path;
    shownFileStamp_ = stamp;
    SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
  }
  CurrentFormat = format;
  FormatLoaded();
  SaveDialog1.SetFileName(path);
  OpenDialog1.SetFileName(path);
  OpenDialog1.SetFilter(window_texts::openFilter);
  ScanSectionMarks();

  if (CurrentFormat == ItemFormat::None) {
    toolkit::ShowMessage(window_texts::notAnItemFile);
    return;
  }
  SetCaption(window_title::CaptionFor(path));
  ShowRecord(RecordOf(CurrentFormat));
}

void TForm1::ShowMadeItem(ItemFormat format, const ItemRecord& bytes) {
  RecordView record = RecordOf(format);
  record.Bytes() = bytes;
  shownFile_.clear();
  shownFileStamp_.reset();
  SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
  CurrentFormat = format;
  FormatLoaded();
  SaveDialog1.SetFileName("");
  ScanSectionMarks();
  const QString name = toolkit::ToDisplay(ReadName(record.NameField(FieldId::IdentifiedName)),
                                          toolkit::CodePage::Western1252);
  SetCaption(window_title::CaptionForMade(QFile::encodeName(name).toStdString()));
  ShowRecord(record);
}

void TForm1::FormatLoaded() const {
  for (const toolkit::Handler& handler : onFormatLoaded_) handler();
}

void TForm1::FormDropFiles(const toolkit::Form::DroppedFiles& dropped) {
  if (dropped.localFiles.size() == 1 && dropped.others == 0) {
    LoadItem(dropped.localFiles.front());
  } else {
    toolkit::ShowMessage(window_texts::dropOneItemFile);
  }
}

void TForm1::ShowRecord(const RecordView& record) {
  for (const FieldId field : main_window::shownOrder) ShowField(record, field);
  ShowListEntries(record);
  ShowNoneUnlessUnique(SelectedQuality());
}

void TForm1::ShowField(const RecordView& record, FieldId field) {
  // A quality or flag that no control can show: the controls keep what they showed.
  if (const auto shown = ShownText(record, field)) fieldControls_[static_cast<std::size_t>(field)].show(*shown);
}

void TForm1::FillLists(ItemFormat format) {
  for (const CatalogueList list : main_window::fillingOrder) {
    toolkit::ComboBox* box = ComboBoxOf(list);
    box->Clear();
    try {
      box->AddItems(ListEntries(list, format));
    } catch (const IncompleteListError& error) {
      box->AddItems(error.EntriesBefore());
      throw;
    }
  }
}

void TForm1::ShowListEntries(const RecordView& record) {
  std::array<bool, ListCount> shownByThisLoad{};
  const auto show = [&](CatalogueList list, const std::string& text) {
    ComboBoxOf(list)->SetText(text);
    shownByThisLoad[static_cast<std::size_t>(list)] = true;
  };
  try {
    FillLists(record.Format());
    for (const CatalogueList list : main_window::lookupOrder) {
      try {
        show(list, LookupEntry(list, record.Value(DefinitionOf(list).field)));
      } catch (const IncompleteLookupError& error) {
        if (error.MatchBefore()) show(list, *error.MatchBefore());
        throw;
      }
    }
  } catch (const UserError&) {
    // A catalogue too short for the lists stops the load. Each box it did not reach shows its code
    // as a code without an entry shows, so that a save writes the item's codes back unchanged
    // instead of the codes of an empty box or of the item before.
    for (const ListDefinition& definition : CatalogueLists()) {
      if (!shownByThisLoad[static_cast<std::size_t>(definition.list)]) {
        ComboBoxOf(definition.list)->SetText(*ShownText(record, definition.field));
      }
    }
    throw;
  }
}
