#include "cards/card_notes.h"

#include <algorithm>

#include "cards/note_wordings.h"
#include "game/games.h"
#include "game/packed_item.h"
#include "game/powers.h"
#include "items/encodings.h"

namespace kelvorn {

namespace {

NoteWord GameWord(ItemFormat game) { return Plain(std::string(GameName(game))); }

void AddOnce(std::vector<FieldId>& fields, FieldId field) {
  if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
}

std::vector<FieldId> SourceAnd(const PowerSource& source, const std::vector<FieldId>& others) {
  std::vector<FieldId> fields{source.field};
  for (FieldId field : others) AddOnce(fields, field);
  return fields;
}

// "Spell 03 - Lightning": the field and its value.
NotePhrase FieldAndValue(FieldId field, std::int32_t value) { return {Field(field), Plain(" "), Value(field, value)}; }

// A name as the game reads it, up to its first zero byte; any other field as its box shows it.
NoteWord FieldValue(const RecordView& record, FieldId field) {
  if (FieldOf(field).kind == FieldKind::Name) return Quote(ReadName(record.NameField(field)));
  return Value(field, record.Value(field));
}

}  // namespace

PowerSource AffixSource(FieldId byte, std::uint8_t value) { return {byte, FieldAndValue(byte, value)}; }

PowerSource UniquePowerSource(std::size_t power, std::int32_t uniqueNumber) {
  return {
      FieldId::UniqueNumber,
      {Plain("power " + std::to_string(power + 1) + " of the unique "), Value(FieldId::UniqueNumber, uniqueNumber)}};
}

CardNote EmptySlotNote(std::int32_t itemType) {
  return MakeNote<NoteKind::EmptySlot>({FieldId::ItemType}, Words({Field(FieldId::ItemType)}),
                                       Words({Value(FieldId::ItemType, itemType)}));
}

CardNote QualityNote(std::uint8_t quality) {
  NoteArgument qualities;
  for (const ItemQuality known : {ItemQuality::Normal, ItemQuality::Magic, ItemQuality::Unique}) {
    qualities.push_back(
        {Plain(std::to_string(static_cast<int>(known)) + " (" + std::string(QualityName(known)) + ")")});
  }
  return MakeNote<NoteKind::QualityOutsideButtons>({FieldId::Quality}, Words({Field(FieldId::Quality)}),
                                                   Words({Value(FieldId::Quality, quality)}), std::move(qualities));
}

CardNote IdentifiedNote(std::int32_t identified) {
  return MakeNote<NoteKind::IdentifiedOtherwise>({FieldId::Identified}, Words({Field(FieldId::Identified)}),
                                                 Words({Value(FieldId::Identified, identified)}));
}

CardNote NameRunsOnNote(const std::vector<FieldId>& fieldsRead) {
  const std::vector<FieldId> after(fieldsRead.begin() + 1, fieldsRead.end());
  return MakeNote<NoteKind::NameRunsOn>(fieldsRead, Words({Field(fieldsRead.front())}), FieldList(after));
}

CardNote LostLinesNote(const std::vector<CardLine>& lost) {
  std::vector<FieldId> fields;
  std::vector<std::string> texts;
  for (const CardLine& line : lost) {
    texts.push_back(line.text);
    for (FieldId field : line.fields) AddOnce(fields, field);
  }
  return MakeNote<NoteKind::LostLines>(fields, Words({Plain(std::to_string(InfoBoxLines))}), QuoteList(texts));
}

CardNote WideLineNote(const CardLine& line, int boxWidth) {
  return MakeNote<NoteKind::WideLine>(
      line.fields, Words({Quote(line.text)}), Words({Plain(std::to_string(line.width))}),
      Words({Plain(std::to_string(boxWidth))}), Words({Quote(line.text.substr(0, line.drawnLength))}));
}

CardNote UpperMiscBytesNote(const std::vector<FieldId>& fields, std::int32_t miscId,
                            const std::vector<std::string>& hiddenLines) {
  const std::vector<FieldId> upper(fields.begin() + 1, fields.end());
  return MakeNote<NoteKind::UpperMiscBytes>(fields, FieldList(upper), Words({Plain(HexCodeText(miscId))}),
                                            Words(FieldAndValue(FieldId::MagicStuff, miscId & 0xFF)),
                                            QuoteList(hiddenLines));
}

CardNote UpperSpellBytesNote(const std::vector<FieldId>& fields, std::int32_t spellId,
                             std::optional<std::string_view> hiddenName) {
  const std::vector<FieldId> upper(fields.begin() + 1, fields.end());
  CardNote note =
      MakeNote<NoteKind::UpperSpellBytes>(fields, FieldList(upper), Words({Plain(HexCodeText(spellId))}),
                                          Words(FieldAndValue(FieldId::Spell, spellId & 0xFF)),
                                          Words({hiddenName ? Quote(std::string(*hiddenName)) : Plain("a name")}));
  note.uncertain = true;
  return note;
}

CardNote UnnamedSpellNote(std::int32_t spellId, ItemFormat game, const std::string& line) {
  CardNote note = MakeNote<NoteKind::UnnamedSpell>({FieldId::Spell}, Words(FieldAndValue(FieldId::Spell, spellId)),
                                                   Words({GameWord(game)}), Words({Quote(line)}));
  note.uncertain = true;
  return note;
}

CardNote ZeroPowerByteNote(FieldId byte, const std::string& line) {
  constexpr std::int32_t powerByteZero = 0x00;
  constexpr std::int32_t noPowerByte = 0xFF;
  return MakeNote<NoteKind::ZeroPowerByte>({byte, FieldId::Quality}, Words(FieldAndValue(byte, powerByteZero)),
                                           Words({Quote(line)}), Words({Value(byte, noPowerByte)}));
}

CardNote CatchAllPowerNote(const PowerSource& source, ItemFormat game) {
  return MakeNote<NoteKind::CatchAllPower>({source.field}, Words(source.words), Words({GameWord(game)}),
                                           Words({Quote(std::string(CatchAllPowerText))}));
}

CardNote ZeroNumbersNote(const PowerSource& source, const std::vector<FieldId>& numberFields, const std::string& line) {
  return MakeNote<NoteKind::ZeroNumbers>(SourceAnd(source, numberFields), Words(source.words), FieldList(numberFields),
                                         Words({Quote(line)}));
}

CardNote PreviousTextNote(const PowerSource& source, const std::vector<FieldId>& tested,
                          const std::optional<std::string>& repeated, bool fromOutsideTheBox) {
  CardNote note = repeated ? MakeNote<NoteKind::PreviousText>(SourceAnd(source, tested), Words(source.words),
                                                              FieldList(tested), Words({Quote(*repeated)}))
                           : MakeNote<NoteKind::UnknownPreviousText>(SourceAnd(source, tested), Words(source.words),
                                                                     FieldList(tested));
  note.uncertain = !repeated || fromOutsideTheBox;
  return note;
}

CardNote UniquePastTableNote(std::int32_t number, std::size_t tableSize, ItemFormat game) {
  CardNote note =
      MakeNote<NoteKind::UniquePastTable>({FieldId::UniqueNumber}, Words(FieldAndValue(FieldId::UniqueNumber, number)),
                                          Words({GameWord(game)}), Words({Plain(std::to_string(tableSize))}));
  note.uncertain = true;
  return note;
}

CardNote RequirementsCancelNote(const std::vector<std::pair<FieldId, std::int32_t>>& requirements) {
  std::vector<FieldId> fields;
  NoteArgument listed;
  for (const auto& [field, value] : requirements) {
    fields.push_back(field);
    listed.push_back({Field(field), Plain(" (" + std::to_string(value) + ")")});
  }
  return MakeNote<NoteKind::RequirementsCancel>(fields, std::move(listed));
}

CardNote GameReadsOtherwiseNote(FieldId field, std::int32_t value, const GameReading& reading) {
  CardNote note =
      MakeNote<NoteKind::GameReadsOtherwise>({field}, Words({Field(field)}), Words({Value(field, value)}),
                                             Words({Plain(std::string(reading.how))}), Words({Plain(reading.number)}));
  note.uncertain = reading.uncertain;
  return note;
}

CardNote LiteralSignNote(const PowerSource& source, char sign, FieldId field, std::int32_t value,
                         const std::string& line) {
  return MakeNote<NoteKind::LiteralSign>(SourceAnd(source, {field}), Words(source.words),
                                         Words({Quote(std::string(1, sign))}), Words({Field(field)}),
                                         Words({Value(field, value)}), Words({Quote(line)}));
}

CardNote ReadsOnlyOneNote(const PowerSource& source, const std::string& line, FieldId read,
                          const std::vector<std::pair<FieldId, std::int32_t>>& others) {
  std::vector<FieldId> fields = SourceAnd(source, {read});
  NoteArgument listed;
  for (const auto& [field, value] : others) {
    AddOnce(fields, field);
    listed.push_back({Field(field), Plain(" ("), Value(field, value), Plain(")")});
  }
  return MakeNote<NoteKind::ReadsOnlyOne>(fields, Words(source.words), Words({Quote(line)}), Words({Field(read)}),
                                          std::move(listed));
}

CardNote SpellLevelSlipNote(const PowerSource& source, const std::string& line, std::int32_t spellLevel) {
  return MakeNote<NoteKind::SpellLevelSlip>(SourceAnd(source, {FieldId::SpellLevel}), Words(source.words),
                                            Words({Quote(line)}), Words({Field(FieldId::SpellLevel)}),
                                            Words({Value(FieldId::SpellLevel, spellLevel)}));
}

CardNote BlankPowerLineNote(const PowerSource& source, const std::vector<FieldId>& fields) {
  return MakeNote<NoteKind::BlankPowerLine>(SourceAnd(source, fields), Words(source.words),
                                            Words({Plain(std::to_string(InfoBoxLines))}));
}

CardNote HellfireMiscLinesNote(std::int32_t miscId, const std::vector<std::string>& hellfireLines) {
  return MakeNote<NoteKind::HellfireMiscLines>({FieldId::MagicStuff}, Words(FieldAndValue(FieldId::MagicStuff, miscId)),
                                               QuoteList(hellfireLines));
}

CardNote StrengthStillRequiredNote(const PowerSource& source, const std::string& powerLine, std::int32_t strRequired,
                                   const std::string& requirementLine) {
  return MakeNote<NoteKind::StrengthStillRequired>(SourceAnd(source, {FieldId::StrRequired}), Words(source.words),
                                                   Words({Quote(powerLine)}), Words({Field(FieldId::StrRequired)}),
                                                   Words({Value(FieldId::StrRequired, strRequired)}),
                                                   Words({Quote(requirementLine)}));
}

CardNote ChargesWithoutMaxNote(std::int32_t charges) {
  return MakeNote<NoteKind::ChargesWithoutMax>({FieldId::MaxCharges, FieldId::MagicStuff, FieldId::Charges},
                                               Words({Field(FieldId::MaxCharges)}), Words({Field(FieldId::Charges)}),
                                               Words({Value(FieldId::Charges, charges)}));
}

namespace {

// Why the game's packed item cuts the field, naming the fields that share its bytes as the
// presentation names them.
NotePhrase PackedWidthWords(const FieldChange& change) {
  const std::optional<SharedBytes> shared = SharedBytesOf(change.field);
  if (!shared) return {Plain(" (" + change.reason + ")")};
  return {Plain(" (the game keeps "), Field(shared->first), Plain(" + " + std::to_string(shared->factor) + " x "),
          Field(shared->second), Plain(" in " + ByteCount(shared->size) + ")")};
}

}  // namespace

CardNote RebuiltDifferentlyNote(const RecordView& record, const RecordView& rebuilt,
                                const std::vector<FieldChange>& changes) {
  std::vector<FieldId> fields;
  NoteArgument listed;
  for (const FieldChange& change : changes) {
    fields.push_back(change.field);
    NotePhrase phrase{Field(change.field), Plain(": "), FieldValue(record, change.field), Plain(" -> "),
                      FieldValue(rebuilt, change.field)};
    if (!change.reason.empty()) {
      const NotePhrase why = PackedWidthWords(change);
      phrase.insert(phrase.end(), why.begin(), why.end());
    }
    listed.push_back(std::move(phrase));
  }
  return MakeNote<NoteKind::RebuiltDifferently>(fields, std::move(listed));
}

// The rebuild tells the kind from these three, whichever of them the reason names.
CardNote NotRebuiltHereNote(const std::string& reason) {
  return MakeNote<NoteKind::NotRebuiltHere>({FieldId::TransferCode, FieldId::UniCode, FieldId::CheckCode},
                                            Words({Plain(reason)}));
}

}  // namespace kelvorn
