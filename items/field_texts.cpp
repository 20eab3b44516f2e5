#include "items/field_texts.h"

#include "items/encodings.h"
#include "items/user_errors.h"

namespace kelvorn {

std::string_view FlagText(bool checked) { return checked ? "1" : "0"; }

std::optional<std::string> ShownText(const RecordView& record, FieldId field) {
  switch (FieldOf(field).kind) {
    case FieldKind::Name:
      return ReadName(record.NameField(field));
    case FieldKind::Number:
    case FieldKind::Raw:
      return NumberText(record.Value(field));
    case FieldKind::CatalogueCode:
    case FieldKind::TransferCode:
      return HexCodeText(record.Value(field));
    case FieldKind::Fixed:
      return FixedText(record.Word(field));
    case FieldKind::SpellLevel:
      return SpellLevelText(record.Word(field));
    case FieldKind::Quality:
      if (const auto quality = QualityOfByte(record.Byte(field))) return std::string(QualityName(*quality));
      return std::nullopt;
    case FieldKind::Flag:
      if (const auto checked = FlagChecked(record.Word(field))) return std::string(FlagText(*checked));
      return std::nullopt;
  }
  return std::nullopt;
}

void StoreText(RecordView& record, FieldId field, std::string_view text) {
  switch (FieldOf(field).kind) {
    case FieldKind::Name:
      record.SetNameField(field, StoreName(text));
      return;
    case FieldKind::Number:
    case FieldKind::Raw:
      record.SetValue(field, ParseNumber(text));
      return;
    case FieldKind::CatalogueCode:
    case FieldKind::TransferCode:
      record.SetValue(field, ParseHexCode(text));
      return;
    case FieldKind::Fixed:
      record.SetWord(field, StoreFixed(text));
      return;
    case FieldKind::SpellLevel:
      record.SetWord(field, StoreSpellLevel(text));
      return;
    case FieldKind::Quality: {
      if (text.empty()) {
        record.SetByte(field, QualityByte(std::nullopt));
        return;
      }
      const auto quality = QualityOfName(text);
      if (!quality) {
        throw NotOneOfError(text, {QualityName(ItemQuality::Normal), QualityName(ItemQuality::Magic),
                                   QualityName(ItemQuality::Unique)});
      }
      record.SetByte(field, QualityByte(quality));
      return;
    }
    case FieldKind::Flag: {
      const std::int32_t word = ParseNumber(text);
      const auto checked = FlagChecked(word);
      if (!checked) throw NotOneOfError(text, {FlagText(false), FlagText(true)});
      record.SetWord(field, FlagWord(*checked));
      return;
    }
  }
}

}  // namespace kelvorn
