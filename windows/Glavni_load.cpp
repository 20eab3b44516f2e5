// The load command: pick an item file, read it into the record of its format, and show it; and
// a made item shown as a load shows one.

#include <QFile>

#include "windows/Glavni.h"
#include "windows/Glavni_orders.h"
#include "catalogue/catalogue.h"
#include "files/recent_files.h"
#include "items/field_texts.h"
#include "items/encodings.h"
#include "items/item_files.h"
#include "toolkit/code_page.h"
#include "toolkit/message_box.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

void TForm1::BitBtn1Click() {
  OpenDialog1.SetRecentFiles(OfferedRecentFiles(loadedThisRun_));
  if (OpenDialog1.Execute() && MayReplaceItem()) LoadItem(OpenDialog1.FileName());
}

void TForm1::LoadItem(const std::string& path) {
  // A file that cannot be read leaves the item, its format and the dialogs as they were.
  Document.LoadFile(path);
  const ItemFormat format = Document.Format();
  const ItemOrigin& origin = Document.Origin();
  if (format != ItemFormat::None) SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
  ForgetBoxStates();
  ShowUnsavedMark();
  FormatLoaded();
  // The file made absolute: a save goes to the file loaded, wherever the editor was started.
  SaveDialog1.SetFileName(origin.saveName);
  OpenDialog1.SetFileName(origin.saveName);
  OpenDialog1.SetFilter(window_texts::openFilter);
  ScanSectionMarks();

  if (format == ItemFormat::None) {
    toolkit::ShowMessage(window_texts::notAnItemFile);
    return;
  }
  SetCaption(window_title::CaptionFor(*origin.shownName));
  loadedThisRun_ = MergedRecentFiles({origin.saveName}, loadedThisRun_);
  ShowItem(true);
}

void TForm1::ShowMadeItem(ItemFormat format, const ItemRecord& bytes) {
  ItemRecord copy = bytes;
  const QString name = toolkit::ToDisplay(ReadName(RecordView(copy, format).NameField(FieldId::IdentifiedName)),
                                          toolkit::CodePage::Western1252);
  ShowUnsavedItem(format, bytes, MadeOrigin(window_title::MadeItemName(QFile::encodeName(name).toStdString())));
}

void TForm1::ShowUnsavedItem(ItemFormat format, const ItemRecord& bytes, ItemOrigin origin) {
  Document.LoadRecord(format, bytes, std::move(origin));
  ForgetBoxStates();
  ShowUnsavedMark();
  SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
  FormatLoaded();
  SaveDialog1.SetFileName("");
  ScanSectionMarks();
  SetCaption(window_title::CaptionFor(*Document.Origin().shownName));
  ShowItem(true);
}

void TForm1::FormatLoaded() const {
  for (const toolkit::Handler& handler : onFormatLoaded_) handler();
}

void TForm1::FormDropFiles(const toolkit::Form::DroppedFiles& dropped) {
  if (dropped.localFiles.size() == 1 && dropped.others == 0) {
    if (MayReplaceItem()) LoadItem(dropped.localFiles.front());
  } else {
    toolkit::ShowMessage(window_texts::dropOneItemFile);
  }
}

void TForm1::ShowItem(bool refillLists) {
  showing_ = true;
  try {
    ShowRecord(Document.Current(), refillLists);
  } catch (...) {
    showing_ = false;
    LearnControls();
    throw;
  }
  showing_ = false;
  LearnControls();
}

void TForm1::ShowRecord(const RecordView& record, bool refillLists) {
  for (const FieldId field : main_window::shownOrder) ShowField(record, field);
  ShowListEntries(record, refillLists || listsFormat_ != record.Format());
  ShowNoneUnlessUnique(SelectedQuality());
}

void TForm1::ShowField(const RecordView& record, FieldId field) {
  // A quality or flag that no control can show: the controls keep what they showed.
  if (const auto shown = ShownText(record, field)) fieldControls_[static_cast<std::size_t>(field)].show(*shown);
}

void TForm1::FillLists(ItemFormat format) {
  listsFormat_ = format;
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

void TForm1::ShowListEntries(const RecordView& record, bool refillLists) {
  std::array<bool, ListCount> shownByThisLoad{};
  const auto show = [&](CatalogueList list, const std::string& text) {
    ComboBoxOf(list)->SetText(text);
    shownByThisLoad[static_cast<std::size_t>(list)] = true;
  };
  try {
    if (refillLists) FillLists(record.Format());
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
