#include "cards/card_notes.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

#include "cards/card_readings.h"
#include "cards/game_readings.h"
#include "cards/note_wordings.h"
#include "game/game_codes.h"
#include "game/game_values.h"
#include "game/games.h"
#include "game/misc_lines.h"
#include "game/packed_item.h"
#include "game/powers.h"
#include "game/spells.h"
#include "game/uniques.h"
#include "items/encodings.h"
#include "items/field_texts.h"

namespace kelvorn {

PowerSource AffixSource(FieldId byte, std::uint8_t value) {
  return {byte, {Field(byte), Plain(" "), Value(byte, value)}};
}

PowerSource UniquePowerSource(std::size_t power, std::int32_t uniqueNumber) {
  return {
      FieldId::UniqueNumber,
      {Plain("power " + std::to_string(power + 1) + " of the unique "), Value(FieldId::UniqueNumber, uniqueNumber)}};
}

namespace {

constexpr auto uniqueQuality = static_cast<std::uint8_t>(ItemQuality::Unique);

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

// Those of the fields whose byte is not 0.
std::vector<FieldId> NonZero(const RecordView& record, std::initializer_list<FieldId> fields) {
  std::vector<FieldId> nonZero;
  for (FieldId field : fields) {
    if (record.Byte(field) != 0) nonZero.push_back(field);
  }
  return nonZero;
}

// Each note's detection: from one reading and the card's others, the note of its kind, or none.
template <NoteKind kind>
using Detected = std::optional<NoteOf<kind>>;

// The item's own fields, where the card first reads them.

Detected<NoteKind::EmptySlot> EmptySlot(const FieldRead& read, const CardReadings& card) {
  if (read.field != FieldId::ItemType) return std::nullopt;
  const std::int32_t itemType = card.record.Word(FieldId::ItemType);
  if (itemType != codes::ITYPE_NONE) return std::nullopt;
  return MakeNote<NoteKind::EmptySlot>({FieldId::ItemType}, place::field(Words({Field(FieldId::ItemType)})),
                                       place::value(Words({Value(FieldId::ItemType, itemType)})));
}

Detected<NoteKind::QualityOutsideButtons> QualityOutsideButtons(const FieldRead& read, const CardReadings& card) {
  if (read.field != FieldId::Quality) return std::nullopt;
  const std::uint8_t quality = card.record.Byte(FieldId::Quality);
  if (quality <= uniqueQuality) return std::nullopt;
  NoteArgument qualities;
  for (const ItemQuality known : {ItemQuality::Normal, ItemQuality::Magic, ItemQuality::Unique}) {
    qualities.push_back(
        {Plain(std::to_string(static_cast<int>(known)) + " (" + std::string(QualityName(known)) + ")")});
  }
  return MakeNote<NoteKind::QualityOutsideButtons>({FieldId::Quality}, place::field(Words({Field(FieldId::Quality)})),
                                                   place::value(Words({Value(FieldId::Quality, quality)})),
                                                   place::known(std::move(qualities)));
}

Detected<NoteKind::IdentifiedOtherwise> IdentifiedOtherwise(const FieldRead& read, const CardReadings& card) {
  if (read.field != FieldId::Identified) return std::nullopt;
  const std::int32_t identified = card.record.Word(FieldId::Identified);
  if (FlagChecked(identified)) return std::nullopt;
  return MakeNote<NoteKind::IdentifiedOtherwise>({FieldId::Identified},
                                                 place::field(Words({Field(FieldId::Identified)})),
                                                 place::value(Words({Value(FieldId::Identified, identified)})));
}

Detected<NoteKind::GameReadsOtherwise> GameReadsOtherwise(const FieldRead& read, const CardReadings& card) {
  const std::optional<GameReading> reading = GameReadingOf(card.record, read.field);
  if (!reading || reading->number == ShownText(card.record, read.field)) return std::nullopt;
  auto note = MakeNote<NoteKind::GameReadsOtherwise>(
      {read.field}, place::field(Words({Field(read.field)})),
      place::value(Words({Value(read.field, card.record.Value(read.field))})),
      place::how(Words({Plain(std::string(reading->how))})), place::number(Words({Plain(reading->number)})));
  note.uncertain = reading->uncertain;
  return note;
}

// The lines of the information box.

Detected<NoteKind::NameRunsOn> NameRunsOn(const NameRead& read, const CardReadings&) {
  if (!read.runsOn) return std::nullopt;
  const std::vector<FieldId> after(read.fields.begin() + 1, read.fields.end());
  return MakeNote<NoteKind::NameRunsOn>(read.fields, place::name(Words({Field(read.fields.front())})),
                                        place::after(FieldList(after)));
}

Detected<NoteKind::ChargesWithoutMax> ChargesWithoutMax(const ChargesRead&, const CardReadings& card) {
  if (MiscId(card.record) != codes::IMISC_STAFF || card.record.Word(FieldId::MaxCharges) != 0) return std::nullopt;
  return MakeNote<NoteKind::ChargesWithoutMax>(
      {FieldId::MaxCharges, FieldId::MagicStuff, FieldId::Charges},
      place::maxCharges(Words({Field(FieldId::MaxCharges)})), place::charges(Words({Field(FieldId::Charges)})),
      place::value(Words({Value(FieldId::Charges, card.record.Word(FieldId::Charges))})));
}

// A power whose line repeats the text formatted before it prints nothing of its own, so that only
// the notes on that repeat and on a blank line hold for it.
bool PrintsItsOwnText(const PowerRead& read) { return read.filled.kind != TextKind::PreviousText; }

Detected<NoteKind::PreviousText> PreviousText(const PowerRead& read, const CardReadings&) {
  if (PrintsItsOwnText(read) || !read.lastWritten) return std::nullopt;
  auto note = MakeNote<NoteKind::PreviousText>(
      SourceAnd(read.source, read.textFields), place::source(Words(read.source.words)),
      place::tested(FieldList(read.textFields)), place::repeated(Words({Quote(*read.lastWritten)})));
  // A text the game wrote for another box: the facts take it to be so, but cannot settle it.
  note.uncertain = !read.lastWrittenInThisBox;
  return note;
}

Detected<NoteKind::UnknownPreviousText> UnknownPreviousText(const PowerRead& read, const CardReadings&) {
  if (PrintsItsOwnText(read) || read.lastWritten) return std::nullopt;
  auto note = MakeNote<NoteKind::UnknownPreviousText>(SourceAnd(read.source, read.textFields),
                                                      place::source(Words(read.source.words)),
                                                      place::tested(FieldList(read.textFields)));
  note.uncertain = true;
  return note;
}

Detected<NoteKind::CatchAllPower> CatchAllPower(const PowerRead& read, const CardReadings& card) {
  if (!PrintsItsOwnText(read) || read.filled.text != CatchAllPowerText) return std::nullopt;
  return MakeNote<NoteKind::CatchAllPower>({read.source.field}, place::source(Words(read.source.words)),
                                           place::game(Words({GameWord(card.game)})),
                                           place::text(Words({Quote(std::string(CatchAllPowerText))})));
}

// For a spell id its table has no name for, the game prints whatever lies where the name would be;
// the card leaves the name out of the line.
std::vector<FieldId> UpperSpellIdBytes(const RecordView& record) {
  return NonZero(record, {FieldId::Unknown253, FieldId::Unknown254, FieldId::Unknown255});
}

Detected<NoteKind::UnnamedSpell> UnnamedSpell(const PowerRead& read, const CardReadings& card) {
  if (!PrintsItsOwnText(read) || !read.filled.unnamedSpell || !UpperSpellIdBytes(card.record).empty()) {
    return std::nullopt;
  }
  auto note = MakeNote<NoteKind::UnnamedSpell>(
      {FieldId::Spell}, place::spell(Words(FieldAndValue(FieldId::Spell, *read.filled.unnamedSpell))),
      place::game(Words({GameWord(card.game)})), place::line(Words({Quote(read.line)})));
  note.uncertain = true;
  return note;
}

Detected<NoteKind::UpperSpellBytes> UpperSpellBytes(const PowerRead& read, const CardReadings& card) {
  const std::vector<FieldId> upper = UpperSpellIdBytes(card.record);
  if (!PrintsItsOwnText(read) || !read.filled.unnamedSpell || upper.empty()) return std::nullopt;
  const std::int32_t spellId = *read.filled.unnamedSpell;
  const std::optional<std::string_view> hiddenName = SpellName(spellId & 0xFF, card.game);
  std::vector<FieldId> fields{FieldId::Spell};
  // One by one: GCC 12 takes a range inserted here for a write past the end (-Warray-bounds).
  for (const FieldId field : upper) fields.push_back(field);
  auto note = MakeNote<NoteKind::UpperSpellBytes>(
      fields, place::upper(FieldList(upper)), place::spellId(Words({Plain(HexCodeText(spellId))})),
      place::lowByte(Words(FieldAndValue(FieldId::Spell, spellId & 0xFF))),
      place::hiddenName(Words({hiddenName ? Quote(std::string(*hiddenName)) : Plain("a name")})));
  note.uncertain = true;
  return note;
}

Detected<NoteKind::ZeroPowerByte> ZeroPowerByte(const PowerRead& read, const CardReadings&) {
  if (!PrintsItsOwnText(read) || !read.zeroByteOnNormalItem) return std::nullopt;
  const FieldId byte = read.source.field;
  return MakeNote<NoteKind::ZeroPowerByte>(
      {byte, FieldId::Quality}, place::byte(Words(FieldAndValue(byte, codes::IPL_TOHIT))),
      place::line(Words({Quote(read.line)})),
      place::noPower(Words({Value(byte, static_cast<std::uint8_t>(codes::IPL_INVALID))})));
}

Detected<NoteKind::ZeroNumbers> ZeroNumbers(const PowerRead& read, const CardReadings&) {
  if (!PrintsItsOwnText(read) || read.zeroByteOnNormalItem || !read.filled.onlyZeros) return std::nullopt;
  return MakeNote<NoteKind::ZeroNumbers>(
      SourceAnd(read.source, read.filled.numberFields), place::source(Words(read.source.words)),
      place::numbers(FieldList(read.filled.numberFields)), place::line(Words({Quote(read.line)})));
}

// A power whose text has a sign of its own in front of a number that has one too.
Detected<NoteKind::LiteralSign> LiteralSign(const PowerRead& read, const CardReadings& card) {
  const std::int32_t light = card.record.Value(FieldId::LightRadius);
  const bool plus = read.power == codes::IPL_LIGHT && light < 0;
  const bool minus = read.power == codes::IPL_LIGHT_CURSE && light > 0;
  if (!PrintsItsOwnText(read) || !(plus || minus)) return std::nullopt;
  return MakeNote<NoteKind::LiteralSign>(
      SourceAnd(read.source, {FieldId::LightRadius}), place::source(Words(read.source.words)),
      place::sign(Words({Quote(plus ? "+" : "-")})), place::field(Words({Field(FieldId::LightRadius)})),
      place::value(Words({Value(FieldId::LightRadius, light)})), place::line(Words({Quote(read.line)})));
}

// Powers that raise several fields alike and print the first of them for all.
struct OneForAll {
  std::int32_t power;
  FieldId read;
  std::vector<FieldId> others;
};

const std::vector<OneForAll>& OneForAllPowers() {
  static const std::vector<FieldId> attributes{FieldId::AddMag, FieldId::AddDex, FieldId::AddVit};
  static const std::vector<FieldId> resistances{FieldId::ResLightning, FieldId::ResMagic};
  static const std::vector<OneForAll> powers{{codes::IPL_ATTRIBS, FieldId::AddStr, attributes},
                                             {codes::IPL_ATTRIBS_CURSE, FieldId::AddStr, attributes},
                                             {codes::IPL_ALLRES, FieldId::ResFire, resistances},
                                             {codes::IPL_ALLRES_CURSE, FieldId::ResFire, resistances}};
  return powers;
}

// A power that prints the first of its fields for them all, while the others hold other amounts.
Detected<NoteKind::ReadsOnlyOne> ReadsOnlyOne(const PowerRead& read, const CardReadings& card) {
  if (!PrintsItsOwnText(read)) return std::nullopt;
  const auto power = std::find_if(OneForAllPowers().begin(), OneForAllPowers().end(), [&](const OneForAll& power) {
    return power.power == read.power &&
           std::find(read.textFields.begin(), read.textFields.end(), power.read) != read.textFields.end();
  });
  if (power == OneForAllPowers().end()) return std::nullopt;
  const std::int32_t printed = card.record.Value(power->read);
  std::vector<FieldId> fields = SourceAnd(read.source, {power->read});
  NoteArgument others;
  for (FieldId other : power->others) {
    const std::int32_t value = card.record.Value(other);
    if (value == printed) continue;
    AddOnce(fields, other);
    others.push_back({Field(other), Plain(" ("), Value(other, value), Plain(")")});
  }
  if (others.empty()) return std::nullopt;
  return MakeNote<NoteKind::ReadsOnlyOne>(fields, place::source(Words(read.source.words)),
                                          place::line(Words({Quote(read.line)})),
                                          place::read(Words({Field(power->read)})), place::others(std::move(others)));
}

Detected<NoteKind::SpellLevelSlip> SpellLevelSlip(const PowerRead& read, const CardReadings& card) {
  const std::int32_t spellLevel = GameValue(card.record, FieldId::SpellLevel);
  if (!PrintsItsOwnText(read) || card.game != ItemFormat::Itm || read.power != codes::IPL_SPLLVLADD ||
      !(spellLevel == 0 || spellLevel < -1)) {
    return std::nullopt;
  }
  return MakeNote<NoteKind::SpellLevelSlip>(
      SourceAnd(read.source, {FieldId::SpellLevel}), place::source(Words(read.source.words)),
      place::line(Words({Quote(read.line)})), place::field(Words({Field(FieldId::SpellLevel)})),
      place::value(Words({Value(FieldId::SpellLevel, card.record.Word(FieldId::SpellLevel))})));
}

// Unique items have such blank rows by design; in the information box one takes a line.
Detected<NoteKind::BlankPowerLine> BlankPowerLine(const PowerRead& read, const CardReadings&) {
  if (!read.inInformationBox || read.line != " ") return std::nullopt;
  return MakeNote<NoteKind::BlankPowerLine>(SourceAnd(read.source, read.textFields),
                                            place::source(Words(read.source.words)),
                                            place::boxLines(Words({Plain(std::to_string(InfoBoxLines))})));
}

Detected<NoteKind::HellfireMiscLines> HellfireMiscLines(const MiscLinesRead& read, const CardReadings& card) {
  if (card.game != ItemFormat::Itm || !MiscLines(read.miscId, card.game).empty()) return std::nullopt;
  std::vector<std::string> hellfireLines;
  for (const GameText& text : MiscLines(read.miscId, ItemFormat::Hif)) {
    hellfireLines.push_back(FillText(text, card.record).text);
  }
  if (hellfireLines.empty()) return std::nullopt;
  return MakeNote<NoteKind::HellfireMiscLines>({FieldId::MagicStuff},
                                               place::miscId(Words(FieldAndValue(FieldId::MagicStuff, read.miscId))),
                                               place::hellfireLines(QuoteList(hellfireLines)));
}

// The game tests the sum of the requirements, so requirements of opposite sign may hide the line.
Detected<NoteKind::RequirementsCancel> RequirementsCancel(const RequirementsRead& read, const CardReadings&) {
  if (read.line || read.nonZero.empty()) return std::nullopt;
  std::vector<FieldId> fields;
  NoteArgument listed;
  for (const auto& [field, value] : read.nonZero) {
    fields.push_back(field);
    listed.push_back({Field(field), Plain(" (" + std::to_string(value) + ")")});
  }
  return MakeNote<NoteKind::RequirementsCancel>(fields, place::requirements(std::move(listed)));
}

// Upper bytes of the misc id that keep the low byte's lines off the card.
Detected<NoteKind::UpperMiscBytes> UpperMiscBytes(const LowMiscByteRead& read, const CardReadings& card) {
  if (read.lowByteLines.empty()) return std::nullopt;
  const std::vector<FieldId> upper =
      NonZero(card.record, {FieldId::Unknown249, FieldId::Unknown250, FieldId::Unknown251});
  std::vector<FieldId> fields{FieldId::MagicStuff};
  for (FieldId field : upper) fields.push_back(field);
  return MakeNote<NoteKind::UpperMiscBytes>(
      fields, place::upper(FieldList(upper)), place::miscId(Words({Plain(HexCodeText(read.miscId))})),
      place::lowByte(Words(FieldAndValue(FieldId::MagicStuff, read.miscId & 0xFF))),
      place::hidden(QuoteList(read.lowByteLines)));
}

// The boxes, fitted. A line the game never shows is not too wide for its box.
Detected<NoteKind::WideLine> WideLine(const LineCut& cut, const CardReadings&) {
  if (!cut.line.shown) return std::nullopt;
  const CardLine& line = cut.line;
  return MakeNote<NoteKind::WideLine>(line.fields, place::line(Words({Quote(line.text)})),
                                      place::width(Words({Plain(std::to_string(line.width))})),
                                      place::boxWidth(Words({Plain(std::to_string(cut.boxWidth))})),
                                      place::drawn(Words({Quote(line.text.substr(0, line.drawnLength))})));
}

Detected<NoteKind::LostLines> LostLines(const InformationBoxRead& read, const CardReadings&) {
  if (read.lost.empty()) return std::nullopt;
  std::vector<FieldId> fields;
  std::vector<std::string> texts;
  for (const CardLine& line : read.lost) {
    texts.push_back(line.text);
    for (FieldId field : line.fields) AddOnce(fields, field);
  }
  return MakeNote<NoteKind::LostLines>(fields, place::boxLines(Words({Plain(std::to_string(InfoBoxLines))})),
                                       place::lost(QuoteList(texts)));
}

// Past its table the game reads whatever lies beyond it for the unique item box.
Detected<NoteKind::UniquePastTable> UniquePastTable(const UniqueRead& read, const CardReadings& card) {
  if (read.inTable) return std::nullopt;
  auto note = MakeNote<NoteKind::UniquePastTable>(
      {FieldId::UniqueNumber}, place::unique(Words(FieldAndValue(FieldId::UniqueNumber, read.number))),
      place::game(Words({GameWord(card.game)})),
      place::tableSize(Words({Plain(std::to_string(Uniques(card.game).size()))})));
  note.uncertain = true;
  return note;
}

// The whole card.

// The first power that takes the strength requirement away, while the requirement line still names it.
Detected<NoteKind::StrengthStillRequired> StrengthStillRequired(const CardRead&, const CardReadings& card) {
  const PowerRead* noStrength = nullptr;
  const RequirementsRead* requirements = nullptr;
  for (const CardReading& reading : card.read) {
    if (const auto* power = std::get_if<PowerRead>(&reading)) {
      if (noStrength == nullptr && power->power == codes::IPL_NOMINSTR && PrintsItsOwnText(*power)) noStrength = power;
    } else if (const auto* read = std::get_if<RequirementsRead>(&reading)) {
      requirements = read;
    }
  }
  if (noStrength == nullptr || requirements == nullptr || !requirements->line ||
      GameValue(card.record, FieldId::StrRequired) == 0) {
    return std::nullopt;
  }
  return MakeNote<NoteKind::StrengthStillRequired>(
      SourceAnd(noStrength->source, {FieldId::StrRequired}), place::source(Words(noStrength->source.words)),
      place::powerLine(Words({Quote(noStrength->line)})), place::field(Words({Field(FieldId::StrRequired)})),
      place::value(Words({Value(FieldId::StrRequired, card.record.Value(FieldId::StrRequired))})),
      place::requirementLine(Words({Quote(*requirements->line)})));
}

// Why the game's packed item cuts the field, naming the fields that share its bytes as the
// presentation names them.
NotePhrase PackedWidthWords(const FieldChange& change) {
  const std::optional<SharedBytes> shared = SharedBytesOf(change.field);
  if (!shared) return {Plain(" (" + change.reason + ")")};
  return {Plain(" (the game keeps "), Field(shared->first), Plain(" + " + std::to_string(shared->factor) + " x "),
          Field(shared->second), Plain(" in " + ByteCount(shared->size) + ")")};
}

NoteOf<NoteKind::RebuiltDifferently> ChangesOfRebuild(const RecordView& record, const RecordView& rebuilt,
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
  return MakeNote<NoteKind::RebuiltDifferently>(fields, place::changes(std::move(listed)));
}

// The rebuild tells the kind from these three, whichever of them the reason names.
NoteOf<NoteKind::NotRebuiltHere> ReasonNotRebuilt(const std::string& reason) {
  return MakeNote<NoteKind::NotRebuiltHere>({FieldId::TransferCode, FieldId::UniCode, FieldId::CheckCode},
                                            place::reason(Words({Plain(reason)})));
}

Detected<NoteKind::NotRebuiltHere> NotRebuiltHere(const RebuildRead& read, const CardReadings&) {
  if (read.rebuilt.rebuilt) return std::nullopt;
  return ReasonNotRebuilt(read.rebuilt.notRebuiltReason);
}

Detected<NoteKind::RebuiltDifferently> RebuiltDifferently(const RebuildRead& read, const CardReadings& card) {
  if (!read.rebuilt.rebuilt) return std::nullopt;
  const std::vector<FieldChange> changes = RebuildChanges(card.record, read.rebuilt);
  if (changes.empty()) return std::nullopt;
  ItemRecord rebuilt = read.rebuilt.bytes;
  return ChangesOfRebuild(card.record, RecordView(rebuilt, card.game), changes);
}

// A row of the table: a note's kind and its detection, over the readings of one kind.
struct NoteRow {
  std::size_t reading;  // the index of its kind of reading in CardReading
  std::optional<CardNote> (*detect)(const CardReading& reading, const CardReadings& card);
};

template <typename Reading, std::size_t index = 0>
constexpr std::size_t ReadingIndex() {
  if constexpr (std::is_same_v<Reading, std::variant_alternative_t<index, CardReading>>) {
    return index;
  } else {
    return ReadingIndex<Reading, index + 1>();
  }
}

template <typename Detection>
struct DetectionTraits;

template <NoteKind detectedKind, typename ReadingKind>
struct DetectionTraits<Detected<detectedKind> (*)(const ReadingKind&, const CardReadings&)> {
  using Reading = ReadingKind;
};

// The row of a detection, its kind of reading taken from the detection's own type.
template <auto detection>
constexpr NoteRow Row() {
  using Traits = DetectionTraits<decltype(detection)>;
  return {ReadingIndex<typename Traits::Reading>(),
          [](const CardReading& reading, const CardReadings& card) -> std::optional<CardNote> {
            auto note = detection(std::get<typename Traits::Reading>(reading), card);
            if (!note) return std::nullopt;
            return CardNote(std::move(*note));
          }};
}

// Every note of the card's own: for each reading, the rows over its kind of reading detect in this
// order. The wording of each is its kind's row in note_wordings.h.
constexpr NoteRow noteRows[] = {
    // A field, where the card first reads it.
    Row<EmptySlot>(),
    Row<QualityOutsideButtons>(),
    Row<IdentifiedOtherwise>(),
    Row<GameReadsOtherwise>(),
    // The information box's lines.
    Row<NameRunsOn>(),
    Row<ChargesWithoutMax>(),
    // A power line, in either box.
    Row<PreviousText>(),
    Row<UnknownPreviousText>(),
    Row<CatchAllPower>(),
    Row<UnnamedSpell>(),
    Row<UpperSpellBytes>(),
    Row<ZeroPowerByte>(),
    Row<ZeroNumbers>(),
    Row<LiteralSign>(),
    Row<ReadsOnlyOne>(),
    Row<SpellLevelSlip>(),
    Row<BlankPowerLine>(),
    Row<HellfireMiscLines>(),
    Row<RequirementsCancel>(),
    Row<UpperMiscBytes>(),
    // The boxes, fitted.
    Row<WideLine>(),
    Row<LostLines>(),
    Row<UniquePastTable>(),
    // The whole card, and last what a multiplayer game's rebuild makes of it.
    Row<StrengthStillRequired>(),
    Row<NotRebuiltHere>(),
    Row<RebuiltDifferently>(),
};

}  // namespace

std::vector<CardNote> CardNotesOf(const CardReadings& readings) {
  std::vector<CardNote> notes;
  for (const CardReading& reading : readings.read) {
    for (const NoteRow& row : noteRows) {
      if (row.reading != reading.index()) continue;
      if (std::optional<CardNote> note = row.detect(reading, readings)) notes.push_back(std::move(*note));
    }
  }
  return notes;
}

CardNote RebuiltDifferentlyNote(const RecordView& record, const RecordView& rebuilt,
                                const std::vector<FieldChange>& changes) {
  return ChangesOfRebuild(record, rebuilt, changes);
}

CardNote NotRebuiltHereNote(const std::string& reason) { return ReasonNotRebuilt(reason); }

}  // namespace kelvorn
