// The load command: pick an item file, read it into the record of its format, and show it.

#include "Glavni.h"
#include "Glavni_fields.h"
#include "catalogue.h"
#include "encodings.h"
#include "item_files.h"
#include "toolkit/message_box.h"
#include "window_texts.h"

namespace {

// The plain numbers shown after the leading ones, before and after the transfer code.
constexpr FieldId moreNumbersBeforeTransferCode[] = {
    FieldId::AddDamage2, FieldId::FireDamageMin, FieldId::FireDamageMax,
    FieldId::LightningDamageMin, FieldId::LightningDamageMax,
};
constexpr FieldId numbersAfterTransferCode[] = {
    FieldId::UniCode, FieldId::CheckCode, FieldId::Price, FieldId::UnidPrice, FieldId::DamageFromEnemies,
    FieldId::Pfv, FieldId::Sfv, FieldId::Pfn, FieldId::Sfn,
};

constexpr CatalogueList fillingOrder[] = {
    CatalogueList::EquipPlace, CatalogueList::ItemClass, CatalogueList::Graphic, CatalogueList::Prefix,
    CatalogueList::Suffix, CatalogueList::ItemType, CatalogueList::MagicStuff, CatalogueList::Spell,
    CatalogueList::MagicSpec1, CatalogueList::MagicSpec2, CatalogueList::CombatSpec,
    CatalogueList::AddDamageKind, CatalogueList::UniqueNumber,
};
constexpr CatalogueList lookupOrder[] = {
    CatalogueList::ItemClass, CatalogueList::EquipPlace, CatalogueList::AddDamageKind, CatalogueList::CombatSpec,
    CatalogueList::MagicSpec1, CatalogueList::MagicSpec2, CatalogueList::Spell, CatalogueList::MagicStuff,
    CatalogueList::Prefix, CatalogueList::ItemType, CatalogueList::Suffix, CatalogueList::Graphic,
    CatalogueList::UniqueNumber,
};

}  // namespace

void TForm1::BitBtn1Click() {
  if (!OpenDialog1.Execute()) return;
  const std::string path = OpenDialog1.FileName();

  const ItemFormat format = FormatOfFileName(path);
  if (format != ItemFormat::None) {
    // Read first, so that a file that cannot be read leaves the format, the records and the
    // dialogs as they were.
    ReadItemFile(path, format);
    SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
  }
  CurrentFormat = format;
  SaveDialog1.SetFileName(path);
  OpenDialog1.SetFilter(window_texts::openFilter);
  ScanSectionMarks();

  if (CurrentFormat == ItemFormat::None) {
    toolkit::ShowMessage(window_texts::notAnItemFile);
    return;
  }
  SetCaption(CaptionFor(path));
  ShowRecord(RecordOf(CurrentFormat));
}

void TForm1::ShowRecord(const RecordView& record) {
  Edit25->SetText(ReadName(record.NameField(FieldId::Name)));
  Edit24->SetText(ReadName(record.NameField(FieldId::IdentifiedName)));

  if (const auto quality = QualityOfByte(record.Byte(FieldId::Quality))) {
    toolkit::RadioButton* const buttons[] = {RadioButton1, RadioButton2, RadioButton3};
    buttons[static_cast<int>(*quality)]->SetChecked(true);
  }
  if (const auto checked = FlagChecked(record.Word(FieldId::Identified))) CheckBox1->SetChecked(*checked);
  if (const auto checked = FlagChecked(record.Word(FieldId::UseAllowed))) CheckBox2->SetChecked(*checked);

  for (const FieldId field : main_window::leadingPlainNumbers) ShowNumber(record, field);
  for (const FieldId field : moreNumbersBeforeTransferCode) ShowNumber(record, field);
  Edit26->SetText(HexCodeText(record.Word(FieldId::TransferCode)));
  for (const FieldId field : numbersAfterTransferCode) ShowNumber(record, field);
  Edit29->SetText(SpellLevelText(record.Word(FieldId::SpellLevel)));
  Edit19->SetText(FixedText(record.Word(FieldId::Mana)));
  Edit20->SetText(FixedText(record.Word(FieldId::Life)));

  FillLists(record.Format());
  ShowListEntries(record);
  if (!RadioButton3->Checked()) ComboBox13->SetText(window_texts::noUniqueItem);
}

void TForm1::ShowNumber(const RecordView& record, FieldId field) {
  EditBoxOf(field)->SetText(NumberText(record.Value(field)));
}

void TForm1::FillLists(ItemFormat format) {
  for (const CatalogueList list : fillingOrder) {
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
  for (const CatalogueList list : lookupOrder) {
    ComboBoxOf(list)->SetText(LookupEntry(list, record.Value(DefinitionOf(list).field)));
  }
}
