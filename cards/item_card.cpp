#include "cards/item_card.h"

#include <algorithm>

#include "cards/card_notes.h"
#include "cards/game_readings.h"
#include "game/game_codes.h"
#include "game/game_text.h"
#include "game/game_values.h"
#include "game/misc_lines.h"
#include "game/power_effects.h"
#include "game/powers.h"
#include "game/spells.h"
#include "game/uniques.h"
#include "items/encodings.h"
#include "items/field_texts.h"

namespace kelvorn {

namespace {

constexpr auto normalQuality = static_cast<std::uint8_t>(ItemQuality::Normal);
constexpr auto magicQuality = static_cast<std::uint8_t>(ItemQuality::Magic);
constexpr auto uniqueQuality = static_cast<std::uint8_t>(ItemQuality::Unique);
constexpr std::int32_t powerByteZero = 0;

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

class CardBuilder {
 public:
  explicit CardBuilder(const RecordView& record) : record_(record), game_(record.Format()) { card_.format = game_; }

  ItemCard Build() {
    const std::int32_t itemType = record_.Word(FieldId::ItemType);
    if (itemType == codes::ITYPE_NONE) {
      card_.boxShown = false;
      card_.notes.push_back(EmptySlotNote(itemType));
      return std::move(card_);
    }
    const std::uint8_t quality = record_.Byte(FieldId::Quality);
    if (quality > uniqueQuality) card_.notes.push_back(QualityNote(quality));

    if (itemType == codes::ITYPE_GOLD) {
      const std::int32_t amount = record_.Word(FieldId::UnidPrice);
      card_.name.text = std::to_string(amount) + (amount == 1 ? " gold piece" : " gold pieces");
      card_.name.fields = {FieldId::ItemType, FieldId::UnidPrice};
      FinishInfoBox(CardColour::White);
      NoteRebuild();
      return std::move(card_);
    }

    const std::int32_t identifiedWord = record_.Word(FieldId::Identified);
    if (!FlagChecked(identifiedWord)) card_.notes.push_back(IdentifiedNote(identifiedWord));
    const bool identified = identifiedWord != 0;
    NameLine(identified ? FieldId::IdentifiedName : FieldId::Name);
    if (identified) {
      IdentifiedLines(quality);
    } else {
      UnidentifiedLines(quality, itemType);
    }
    MiscLines();
    RequirementLine();
    NoteUpperMiscBytes(identified);
    FinishInfoBox(quality == magicQuality    ? CardColour::Blue
                  : quality == uniqueQuality ? CardColour::Gold
                                             : CardColour::White);
    if (identified && quality == uniqueQuality) UniqueBox();
    NoteStrengthStillRequired();
    NoteRebuild();
    return std::move(card_);
  }

 private:
  void IdentifiedLines(std::uint8_t quality) {
    const std::uint8_t itemClass = record_.Byte(FieldId::ItemClass);
    if (itemClass == codes::ICLASS_WEAPON) WeaponLine();
    if (itemClass == codes::ICLASS_ARMOR) ArmorLine();
    ChargesLine();
    const bool normal = quality == normalQuality;
    PowerLine(FieldId::Prefix, normal);
    PowerLine(FieldId::Suffix, normal);
    if (quality == uniqueQuality) AddLine("unique item", {FieldId::Quality});
  }

  void UnidentifiedLines(std::uint8_t quality, std::int32_t itemType) {
    const std::uint8_t itemClass = record_.Byte(FieldId::ItemClass);
    const bool magical = quality != normalQuality;
    if (itemClass == codes::ICLASS_WEAPON) {
      WeaponLine();
      ChargesLine();
      if (magical) AddLine("Not Identified", {FieldId::Identified, FieldId::Quality});
    }
    if (itemClass == codes::ICLASS_ARMOR) {
      ArmorLine();
      if (magical) AddLine("Not Identified", {FieldId::Identified, FieldId::Quality});
      ChargesLine();
    }
    if (itemType == codes::ITYPE_RING || itemType == codes::ITYPE_AMULET) {
      AddLine("Not Identified", {FieldId::Identified, FieldId::ItemType});
    }
  }

  // A name runs on into the bytes after its field until the game meets a zero byte. Past the
  // record's end the game would read whatever follows the item in its memory; the card stops there.
  void NameLine(FieldId field) {
    const NameBytes own = record_.NameField(field);
    card_.name.fields = {field};
    if (std::find(own.begin(), own.end(), std::uint8_t{0}) != own.end()) {
      card_.name.text = ReadName(own);
      return;
    }
    const ItemRecord& bytes = record_.Bytes();
    const std::size_t start = *OffsetOf(field, game_);
    std::size_t end = start + NameSize;
    while (end < bytes.size() && bytes[end] != 0) ++end;
    card_.name.text.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(end));
    if (end == start + NameSize) return;
    for (const RecordField& other : RecordFields()) {
      const auto offset = OffsetOf(other.id, game_);
      if (offset && *offset >= start + NameSize && *offset < end) card_.name.fields.push_back(other.id);
    }
    card_.notes.push_back(NameRunsOnNote(card_.name.fields));
  }

  // Hellfire prints one number where the least and most damage are the same; Diablo prints both.
  void WeaponLine() {
    const std::int32_t least = record_.Word(FieldId::MinDamage);
    const std::int32_t most = record_.Word(FieldId::MaxDamage);
    std::string text = "damage: " + std::to_string(least);
    if (game_ == ItemFormat::Itm || least != most) text += "-" + std::to_string(most);
    AddLine(text + Durability(),
            {FieldId::ItemClass, FieldId::MinDamage, FieldId::MaxDamage, FieldId::Durability, FieldId::MaxDurability});
  }

  void ArmorLine() {
    AddLine("armor: " + std::to_string(record_.Word(FieldId::Armor)) + Durability(),
            {FieldId::ItemClass, FieldId::Armor, FieldId::Durability, FieldId::MaxDurability});
  }

  std::string Durability() const {
    const std::int32_t most = record_.Word(FieldId::MaxDurability);
    if (most == IndestructibleDurability) return "  Indestructible";
    return "  Dur: " + std::to_string(record_.Word(FieldId::Durability)) + "/" + std::to_string(most);
  }

  bool HasChargesLine(std::int32_t miscId) const {
    return miscId == codes::IMISC_STAFF && record_.Word(FieldId::MaxCharges) != 0;
  }

  std::string ChargesText() const {
    return "Charges: " + std::to_string(record_.Word(FieldId::Charges)) + "/" +
           std::to_string(record_.Word(FieldId::MaxCharges));
  }

  void ChargesLine() {
    const std::int32_t miscId = MiscId(record_);
    if (miscId == codes::IMISC_STAFF && record_.Word(FieldId::MaxCharges) == 0) {
      card_.notes.push_back(ChargesWithoutMaxNote(record_.Word(FieldId::Charges)));
    }
    if (!HasChargesLine(miscId)) return;
    AddLine(ChargesText(), {FieldId::MagicStuff, FieldId::Charges, FieldId::MaxCharges});
  }

  void PowerLine(FieldId byte, bool normalItem) {
    const int id = GameValue(record_, byte);
    const PowerSource source = AffixSource(byte, record_.Byte(byte));
    std::optional<CardLine> line = FilledPowerLine(id, source, normalItem && id == powerByteZero);
    if (!line) return;
    // Unique items have such blank rows by design; in the information box one takes a line.
    if (line->text == " ") card_.notes.push_back(BlankPowerLineNote(source, PowerText(id, game_).fields));
    AddLine(std::move(line->text), std::move(line->fields));
  }

  // The line of one power, with the notes it calls for; none where the power prints nothing.
  std::optional<CardLine> FilledPowerLine(int id, const PowerSource& source, bool zeroByteOnNormalItem) {
    const GameText& text = PowerText(id, game_);
    const FilledText filled = FillText(text, record_);
    if (filled.kind == TextKind::NoLine) return std::nullopt;
    CardLine line;
    line.fields = {source.field};
    line.fields.insert(line.fields.end(), text.fields.begin(), text.fields.end());
    for (FieldId field : text.fields) NoteGameReading(field);
    // With no line before it, the game repeats whatever it formatted last for something else
    // altogether; the card cannot know that text, leaves the line empty and says so.
    if (filled.kind == TextKind::PreviousText) {
      line.text = lastWritten_.value_or(std::string());
      card_.notes.push_back(PreviousTextNote(source, text.fields, lastWritten_, !lastWrittenInThisBox_));
      return line;
    }
    line.text = filled.text;
    if (filled.text == CatchAllPowerText) card_.notes.push_back(CatchAllPowerNote(source, game_));
    if (filled.unnamedSpell) NoteUnnamedSpell(*filled.unnamedSpell, line.text);
    if (zeroByteOnNormalItem) {
      card_.notes.push_back(ZeroPowerByteNote(source.field, line.text));
    } else if (filled.onlyZeros) {
      card_.notes.push_back(ZeroNumbersNote(source, filled.numberFields, line.text));
    }
    NotePowerOddities(id, source, text, line.text);
    return line;
  }

  // What the facts name about particular powers' texts.
  void NotePowerOddities(int id, const PowerSource& source, const GameText& text, const std::string& line) {
    const auto reads = [&](FieldId field) {
      return std::find(text.fields.begin(), text.fields.end(), field) != text.fields.end();
    };
    const std::int32_t light = record_.Value(FieldId::LightRadius);
    if ((id == codes::IPL_LIGHT && light < 0) || (id == codes::IPL_LIGHT_CURSE && light > 0)) {
      card_.notes.push_back(
          LiteralSignNote(source, id == codes::IPL_LIGHT ? '+' : '-', FieldId::LightRadius, light, line));
    }
    for (const OneForAll& power : OneForAllPowers()) {
      if (power.power != id || !reads(power.read)) continue;
      const std::int32_t printed = record_.Value(power.read);
      std::vector<std::pair<FieldId, std::int32_t>> others;
      for (FieldId other : power.others) {
        if (record_.Value(other) != printed) others.emplace_back(other, record_.Value(other));
      }
      if (!others.empty()) card_.notes.push_back(ReadsOnlyOneNote(source, line, power.read, others));
    }
    const std::int32_t spellLevel = GameValue(record_, FieldId::SpellLevel);
    if (game_ == ItemFormat::Itm && id == codes::IPL_SPLLVLADD && (spellLevel == 0 || spellLevel < -1)) {
      card_.notes.push_back(SpellLevelSlipNote(source, line, record_.Word(FieldId::SpellLevel)));
    }
    if (id == codes::IPL_NOMINSTR && !noStrength_) noStrength_ = NoStrengthLine{source, line};
  }

  // Once per field, wherever the card reads it.
  void NoteGameReading(FieldId field) {
    const std::optional<GameReading> reading = GameReadingOf(record_, field);
    if (!reading || reading->number == ShownText(record_, field)) return;
    if (std::find(readingsNoted_.begin(), readingsNoted_.end(), field) != readingsNoted_.end()) return;
    readingsNoted_.push_back(field);
    card_.notes.push_back(GameReadsOtherwiseNote(field, record_.Value(field), *reading));
  }

  // What a multiplayer game makes of the item when it reads it again: last, as it comes after all
  // the game shows of the item as it is.
  void NoteRebuild() {
    RebuiltItem rebuilt = RebuildItem(record_, Players::Multi);
    if (!rebuilt.rebuilt) {
      card_.notes.push_back(NotRebuiltHereNote(rebuilt.notRebuiltReason));
      return;
    }
    const std::vector<FieldChange> changes = RebuildChanges(record_, rebuilt);
    if (changes.empty()) return;
    card_.notes.push_back(RebuiltDifferentlyNote(record_, RecordView(rebuilt.bytes, game_), changes));
  }

  void NoteStrengthStillRequired() {
    if (!noStrength_ || !requirementLine_ || GameValue(record_, FieldId::StrRequired) == 0) return;
    card_.notes.push_back(StrengthStillRequiredNote(noStrength_->source, noStrength_->line,
                                                    record_.Value(FieldId::StrRequired), *requirementLine_));
  }

  // For a spell id its table has no name for, the game prints whatever lies where the name would be;
  // the card leaves the name out of the line.
  void NoteUnnamedSpell(std::int32_t spellId, const std::string& line) {
    const std::vector<FieldId> upper = NonZero({FieldId::Unknown253, FieldId::Unknown254, FieldId::Unknown255});
    if (upper.empty()) {
      card_.notes.push_back(UnnamedSpellNote(spellId, game_, line));
      return;
    }
    std::vector<FieldId> fields{FieldId::Spell};
    // One by one: GCC 12 takes a range inserted here for a write past the end (-Warray-bounds).
    for (const FieldId field : upper) fields.push_back(field);
    card_.notes.push_back(UpperSpellBytesNote(fields, spellId, SpellName(spellId & 0xFF, game_)));
  }

  void MiscLines() {
    const std::int32_t miscId = MiscId(record_);
    if (game_ == ItemFormat::Itm && kelvorn::MiscLines(miscId, game_).empty()) {
      std::vector<std::string> hellfireLines;
      for (const GameText& text : kelvorn::MiscLines(miscId, ItemFormat::Hif)) {
        hellfireLines.push_back(FillText(text, record_).text);
      }
      if (!hellfireLines.empty()) card_.notes.push_back(HellfireMiscLinesNote(miscId, hellfireLines));
    }
    for (const GameText& text : kelvorn::MiscLines(miscId, game_)) {
      std::vector<FieldId> fields{FieldId::MagicStuff};
      fields.insert(fields.end(), text.fields.begin(), text.fields.end());
      AddLine(FillText(text, record_).text, std::move(fields));
    }
  }

  // Upper bytes of the misc id that keep the low byte's lines off the card.
  void NoteUpperMiscBytes(bool identified) {
    const std::int32_t miscId = MiscId(record_);
    const std::int32_t lowByte = miscId & 0xFF;
    if (miscId == lowByte) return;
    std::vector<std::string> hidden;
    const std::uint8_t itemClass = record_.Byte(FieldId::ItemClass);
    const bool chargesPrinted = identified || itemClass == codes::ICLASS_WEAPON || itemClass == codes::ICLASS_ARMOR;
    if (chargesPrinted && HasChargesLine(lowByte)) hidden.push_back(ChargesText());
    for (const GameText& text : kelvorn::MiscLines(lowByte, game_)) hidden.push_back(FillText(text, record_).text);
    if (hidden.empty()) return;
    std::vector<FieldId> fields{FieldId::MagicStuff};
    for (FieldId upper : NonZero({FieldId::Unknown249, FieldId::Unknown250, FieldId::Unknown251})) {
      fields.push_back(upper);
    }
    card_.notes.push_back(UpperMiscBytesNote(fields, miscId, hidden));
  }

  // The game tests the sum of the three, so requirements of opposite sign may hide the line.
  void RequirementLine() {
    constexpr struct {
      FieldId field;
      const char* name;
    } requirements[] = {{FieldId::StrRequired, " Str"}, {FieldId::MagRequired, " Mag"}, {FieldId::DexRequired, " Dex"}};
    std::int32_t sum = 0;
    std::string text = "Required:";
    std::vector<std::pair<FieldId, std::int32_t>> nonZero;
    for (const auto& requirement : requirements) {
      NoteGameReading(requirement.field);
      const std::int32_t value = GameValue(record_, requirement.field);
      sum += value;
      if (value == 0) continue;
      text += " " + std::to_string(value) + requirement.name;
      nonZero.emplace_back(requirement.field, value);
    }
    if (sum != 0) {
      requirementLine_ = text;
      AddLine(text, {FieldId::StrRequired, FieldId::MagRequired, FieldId::DexRequired});
    } else if (!nonZero.empty()) {
      card_.notes.push_back(RequirementsCancelNote(nonZero));
    }
  }

  void UniqueBox() {
    const std::int32_t number = record_.Word(FieldId::UniqueNumber);
    const Unique* unique = UniqueOf(number, game_);
    // Past its table the game reads whatever lies beyond it: the card shows no box at all.
    if (unique == nullptr) {
      card_.notes.push_back(UniquePastTableNote(number, Uniques(game_).size(), game_));
      return;
    }
    UniqueItemBox box;
    box.title.text = std::string(unique->name);
    box.title.colour = CardColour::Gold;
    box.title.fields = {FieldId::UniqueNumber};
    FitUnique(box.title);
    lastWrittenInThisBox_ = false;
    for (std::size_t i = 0; i < unique->powers.size(); ++i) {
      const PowerSource source = UniquePowerSource(i, number);
      // Its first power may repeat "the text formatted last": we take that to be the information
      // box's last line, which the game formats just before it draws this box.
      std::optional<CardLine> line = FilledPowerLine(unique->powers[i].id, source, false);
      if (!line) continue;
      lastWritten_ = line->text;
      lastWrittenInThisBox_ = true;
      FitUnique(*line);
      box.powers.push_back(std::move(*line));
    }
    card_.unique = std::move(box);
  }

  void FitUnique(CardLine& line) {
    const TextFit fit = FitUniqueBox(line.text);
    line.width = fit.width;
    line.drawnLength = fit.drawnLength;
    if (fit.cut) card_.notes.push_back(WideLineNote(line, UniqueBoxWidth));
  }

  // Every line of the box has the name's colour; only the first few under the name are shown.
  void FinishInfoBox(CardColour colour) {
    std::vector<CardLine> lost;
    FitInfo(card_.name, colour);
    for (std::size_t i = 0; i < card_.lines.size(); ++i) {
      CardLine& line = card_.lines[i];
      line.shown = i < InfoBoxLines;
      FitInfo(line, colour);
      if (!line.shown) lost.push_back(line);
    }
    if (!lost.empty()) card_.notes.push_back(LostLinesNote(lost));
  }

  // A line the game never shows is not too wide for its box.
  void FitInfo(CardLine& line, CardColour colour) {
    const TextFit fit = FitInfoBox(line.text);
    line.colour = colour;
    line.width = fit.width;
    line.drawnLength = fit.drawnLength;
    if (fit.cut && line.shown) card_.notes.push_back(WideLineNote(line, InfoBoxWidth));
  }

  void AddLine(std::string text, std::vector<FieldId> fields) {
    lastWritten_ = text;
    lastWrittenInThisBox_ = true;
    CardLine line;
    line.text = std::move(text);
    line.fields = std::move(fields);
    card_.lines.push_back(std::move(line));
  }

  std::vector<FieldId> NonZero(std::initializer_list<FieldId> fields) const {
    std::vector<FieldId> nonZero;
    for (FieldId field : fields) {
      if (record_.Byte(field) != 0) nonZero.push_back(field);
    }
    return nonZero;
  }

  const RecordView& record_;
  const ItemFormat game_;
  ItemCard card_;
  // The text the game formatted last: what a power that writes no text of its own repeats.
  std::optional<std::string> lastWritten_;
  bool lastWrittenInThisBox_ = false;
  struct NoStrengthLine {
    PowerSource source;
    std::string line;
  };
  std::optional<NoStrengthLine> noStrength_;
  std::optional<std::string> requirementLine_;
  std::vector<FieldId> readingsNoted_;
};

}  // namespace

ItemCard BuildItemCard(const RecordView& record) { return CardBuilder(record).Build(); }

}  // namespace kelvorn
