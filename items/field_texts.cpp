#include "items/field_texts.h"

#include <algorithm>

#include "items/encodings.h"
#include "items/field_table.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"

namespace kelvorn {

namespace {

std::optional<std::string> ShowName(const RecordView& record, FieldId field) {
  return ReadName(record.NameField(field));
}

void StoreNameText(RecordView& record, FieldId field, std::string_view text) {
  record.SetNameField(field, StoreName(text));
}

std::optional<TripChangeReason> NameTripChange(const RecordView& record, FieldId field) {
  const NameBytes name = record.NameField(field);
  return std::find(name.begin(), name.end(), 0) == name.end() ? TripChangeReason::NameWithoutEnd
                                                               : TripChangeReason::BytesAfterNameEnd;
}

std::optional<std::string> ShowNumber(const RecordView& record, FieldId field) {
  return NumberText(record.Value(field));
}

void StoreNumber(RecordView& record, FieldId field, std::string_view text) {
  record.SetValue(field, ParseNumber(text));
}

std::optional<std::string> ShowCode(const RecordView& record, FieldId field) {
  return HexCodeText(record.Value(field));
}

void StoreCode(RecordView& record, FieldId field, std::string_view text) {
  record.SetValue(field, ParseHexCode(text));
}

// A "$" text says its number; the empty text says None, as an empty box stores it; any other text
// says the code of its first two characters, which a catalogue entry's text follows.
std::optional<StoreRule> CodeStoredOtherwise(std::string_view text, const std::string& shown) {
  if (text.empty()) return std::nullopt;
  if (const auto wide = WideCodeOf(text)) {
    if (HexCodeText(*wide) == shown) return std::nullopt;
    return StoreRule::LowEightBits;
  }
  if (text.substr(0, 2) == shown) return std::nullopt;
  return StoreRule::FirstTwoCharacters;
}

std::optional<std::string> ShowFixed(const RecordView& record, FieldId field) {
  return FixedText(record.Word(field));
}

void StoreFixedText(RecordView& record, FieldId field, std::string_view text) {
  record.SetWord(field, StoreFixed(text));
}

std::optional<std::string> ShowSpellLevel(const RecordView& record, FieldId field) {
  return SpellLevelText(record.Word(field));
}

void StoreSpellLevelText(RecordView& record, FieldId field, std::string_view text) {
  record.SetWord(field, StoreSpellLevel(text));
}

std::optional<std::string> ShowQuality(const RecordView& record, FieldId field) {
  if (const auto quality = QualityOfByte(record.Byte(field))) return std::string(QualityName(*quality));
  return std::nullopt;
}

void StoreQuality(RecordView& record, FieldId field, std::string_view text) {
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
}

std::optional<std::string> ShowFlag(const RecordView& record, FieldId field) {
  if (const auto checked = FlagChecked(record.Word(field))) return std::string(FlagText(*checked));
  return std::nullopt;
}

void StoreFlag(RecordView& record, FieldId field, std::string_view text) {
  const auto checked = FlagChecked(ParseNumber(text));
  if (!checked) throw NotOneOfError(text, {FlagText(false), FlagText(true)});
  record.SetWord(field, FlagWord(*checked));
}

// A number text says its number, written as a plain number shows.
template <StoreRule rule>
std::optional<StoreRule> NumberStoredOtherwise(std::string_view text, const std::string& shown) {
  if (NumberText(ParseNumber(text)) == shown) return std::nullopt;
  return rule;
}

std::optional<StoreRule> NeverOtherwise(std::string_view, const std::string&) { return std::nullopt; }

template <TripChangeReason reason>
std::optional<TripChangeReason> AlwaysChanges(const RecordView&, FieldId) {
  return reason;
}

// Every number and code, in the "$" form beyond 0..255, is shown whole and stored back as it was.
std::optional<TripChangeReason> NeverChanges(const RecordView&, FieldId) { return std::nullopt; }

constexpr std::array<std::size_t, 2> nameSize{NameSize, NameSize};
constexpr std::array<std::size_t, 2> byteSize{1, 1};
constexpr std::array<std::size_t, 2> wordSize{4, 4};
constexpr std::array<std::size_t, 2> byteOrWordSize{1, 4};

// By FieldKind.
constexpr std::array<KindCodec, KindCount> codecs{{
    {FieldKind::Name, nameSize, ShowName, StoreNameText, NeverOtherwise, NameTripChange},
    {FieldKind::Number, byteOrWordSize, ShowNumber, StoreNumber, NumberStoredOtherwise<StoreRule::LowEightBits>,
     NeverChanges},
    {FieldKind::CatalogueCode, byteOrWordSize, ShowCode, StoreCode, CodeStoredOtherwise, NeverChanges},
    {FieldKind::TransferCode, wordSize, ShowCode, StoreCode, CodeStoredOtherwise, NeverChanges},
    {FieldKind::Fixed, wordSize, ShowFixed, StoreFixedText, NumberStoredOtherwise<StoreRule::WholeAmounts>,
     AlwaysChanges<TripChangeReason::FixedNotWholeUnits>},
    {FieldKind::SpellLevel, wordSize, ShowSpellLevel, StoreSpellLevelText,
     NumberStoredOtherwise<StoreRule::SpellLevelRange>, AlwaysChanges<TripChangeReason::SpellLevelOutsideByte>},
    {FieldKind::Quality, byteSize, ShowQuality, StoreQuality, NeverOtherwise,
     AlwaysChanges<TripChangeReason::QualityNotShown>},
    {FieldKind::Flag, wordSize, ShowFlag, StoreFlag, NeverOtherwise, AlwaysChanges<TripChangeReason::FlagNotShown>},
    {FieldKind::Raw, byteOrWordSize, ShowNumber, StoreNumber, NumberStoredOtherwise<StoreRule::LowEightBits>,
     NeverChanges},
}};

constexpr bool RowsFollowKinds() {
  for (std::size_t row = 0; row < codecs.size(); ++row) {
    if (static_cast<std::size_t>(codecs[row].kind) != row) return false;
  }
  return true;
}
static_assert(RowsFollowKinds(), "codec rows must follow the order of FieldKind");

// Each kind's texts are made for fields of its sizes; names and words have no other size.
constexpr bool KindsFitSizes() {
  for (const RecordField& field : field_table::rows) {
    const auto& sizes = codecs[static_cast<std::size_t>(field.kind)].sizes;
    if (field.size != sizes[0] && field.size != sizes[1]) return false;
  }
  return true;
}
static_assert(KindsFitSizes(), "a field's kind must suit its size");

}  // namespace

const KindCodec& CodecOf(FieldKind kind) { return codecs[static_cast<std::size_t>(kind)]; }

std::string_view FlagText(bool checked) { return checked ? "1" : "0"; }

std::optional<std::string> ShownText(const RecordView& record, FieldId field) {
  return CodecOf(FieldOf(field).kind).show(record, field);
}

void StoreText(RecordView& record, FieldId field, std::string_view text) {
  CodecOf(FieldOf(field).kind).store(record, field, text);
}

}  // namespace kelvorn
