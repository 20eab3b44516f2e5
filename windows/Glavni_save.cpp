// The save command: store every control into the current record and write it to the chosen file.

#include "Glavni.h"
#include "Glavni_fields.h"
#include "encodings.h"
#include "item_files.h"
#include "toolkit/message_box.h"
#include "window_texts.h"

namespace {

// The plain numbers stored after the leading ones, before and after the transfer code. A text
// that is not a number stops the save there, with the fields before it already stored.
constexpr FieldId moreNumbersBeforeTransferCode[] = {
    FieldId::DamageFromEnemies, FieldId::AddDamage2, FieldId::LightningDamageMin, FieldId::LightningDamageMax,
    FieldId::FireDamageMin, FieldId::FireDamageMax, FieldId::Price, FieldId::UnidPrice,
};
constexpr FieldId numbersAfterTransferCode[] = {
    FieldId::UniCode, FieldId::CheckCode, FieldId::Pfv, FieldId::Sfv, FieldId::Pfn, FieldId::Sfn,
};

}  // namespace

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
  SetCaption(CaptionFor(path));
}

void TForm1::StoreNumber(RecordView& record, FieldId field) const {
  record.SetValue(field, ParseNumber(EditBoxOf(field)->Text()));
}

void TForm1::StoreControls(RecordView& record) const {
  record.SetNameField(FieldId::Name, StoreName(Edit25->Text()));
  record.SetNameField(FieldId::IdentifiedName, StoreName(Edit24->Text()));

  std::optional<ItemQuality> quality;
  if (RadioButton1->Checked()) quality = ItemQuality::Normal;
  if (RadioButton2->Checked()) quality = ItemQuality::Magic;
  if (RadioButton3->Checked()) quality = ItemQuality::Unique;
  record.SetByte(FieldId::Quality, QualityByte(quality));
  record.SetWord(FieldId::Identified, FlagWord(CheckBox1->Checked()));
  record.SetWord(FieldId::UseAllowed, FlagWord(CheckBox2->Checked()));

  for (const FieldId field : main_window::leadingPlainNumbers) StoreNumber(record, field);
  for (const FieldId field : moreNumbersBeforeTransferCode) StoreNumber(record, field);
  record.SetWord(FieldId::TransferCode, ParseHexCode(Edit26->Text()));
  for (const FieldId field : numbersAfterTransferCode) StoreNumber(record, field);
  record.SetWord(FieldId::SpellLevel, StoreSpellLevel(Edit29->Text()));
  record.SetWord(FieldId::Mana, StoreFixed(Edit19->Text()));
  record.SetWord(FieldId::Life, StoreFixed(Edit20->Text()));

  // In the order of the boxes' numbers; a code is the first two characters, entry or not.
  constexpr CatalogueList byBoxNumber[] = {
      CatalogueList::EquipPlace, CatalogueList::ItemClass, CatalogueList::Graphic, CatalogueList::Prefix,
      CatalogueList::Suffix, CatalogueList::MagicStuff, CatalogueList::Spell, CatalogueList::MagicSpec1,
      CatalogueList::CombatSpec, CatalogueList::AddDamageKind, CatalogueList::MagicSpec2, CatalogueList::ItemType,
      CatalogueList::UniqueNumber,
  };
  for (const CatalogueList list : byBoxNumber) {
    record.SetValue(DefinitionOf(list).field, CodeOfEntryText(ComboBoxOf(list)->Text()));
  }
}
