#include "cards/item_card.h"

#include <algorithm>

#include "cards/card_notes.h"
#include "cards/card_readings.h"
#include "game/game_codes.h"
#include "game/game_text.h"
#include "game/game_values.h"
#include "game/misc_lines.h"
#include "game/power_effects.h"
#include "game/powers.h"
#include "game/uniques.h"
#include "items/encodings.h"

namespace kelvorn {

namespace {

constexpr auto normalQuality = static_cast<std::uint8_t>(ItemQuality::Normal);
constexpr auto magicQuality = static_cast<std::uint8_t>(ItemQuality::Magic);
constexpr auto uniqueQuality = static_cast<std::uint8_t>(ItemQuality::Unique);

// Builds the card's lines and records what it reads for them, in the order it reads it; the notes
// are made from those readings afterwards (card_notes.h).
class CardBuilder {
 public:
  explicit CardBuilder(const RecordView& record) : record_(record), game_(record.Format()) { card_.format = game_; }

  ItemCard Build() {
    read_.reserve(32);
    Lines();
    const CardReadings readings{record_, game_, std::move(read_)};
    card_.notes = CardNotesOf(readings);
    return std::move(card_);
  }

 private:
  void Lines() {
    Read(FieldId::ItemType);
    const std::int32_t itemType = record_.Word(FieldId::ItemType);
    if (itemType == codes::ITYPE_NONE) {
      card_.boxShown = false;
      return;
    }
    Read(FieldId::Quality);
    const std::uint8_t quality = record_.Byte(FieldId::Quality);

    if (itemType == codes::ITYPE_GOLD) {
      const std::int32_t amount = record_.Word(FieldId::UnidPrice);
      card_.name.text = std::to_string(amount) + (amount == 1 ? " gold piece" : " gold pieces");
      card_.name.fields = {FieldId::ItemType, FieldId::UnidPrice};
      FinishInfoBox(CardColour::White);
      ReadWholeItem();
      return;
    }

    Read(FieldId::Identified);
    const bool identified = record_.Word(FieldId::Identified) != 0;
    NameLine(identified ? FieldId::IdentifiedName : FieldId::Name);
    if (identified) {
      IdentifiedLines(quality);
    } else {
      UnidentifiedLines(quality, itemType);
    }
    MiscLines();
    RequirementLine();
    ReadLowMiscByte(identified);
    FinishInfoBox(quality == magicQuality    ? CardColour::Blue
                  : quality == uniqueQuality ? CardColour::Gold
                                             : CardColour::White);
    if (identified && quality == uniqueQuality) UniqueBox();
    ReadWholeItem();
  }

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
      read_.emplace_back(NameRead{card_.name.fields, false});
      return;
    }
    const ItemRecord& bytes = record_.Bytes();
    const std::size_t start = *OffsetOf(field, game_);
    std::size_t end = start + NameSize;
    while (end < bytes.size() && bytes[end] != 0) ++end;
    card_.name.text.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(end));
    for (const RecordField& other : RecordFields()) {
      const auto offset = OffsetOf(other.id, game_);
      if (offset && *offset >= start + NameSize && *offset < end) card_.name.fields.push_back(other.id);
    }
    read_.emplace_back(NameRead{card_.name.fields, end != start + NameSize});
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
    read_.emplace_back(ChargesRead{});
    if (!HasChargesLine(MiscId(record_))) return;
    AddLine(ChargesText(), {FieldId::MagicStuff, FieldId::Charges, FieldId::MaxCharges});
  }

  void PowerLine(FieldId byte, bool normalItem) {
    const int id = GameValue(record_, byte);
    std::optional<CardLine> line =
        FilledPowerLine(id, AffixSource(byte, record_.Byte(byte)), normalItem && id == codes::IPL_TOHIT, true);
    if (line) AddLine(std::move(line->text), std::move(line->fields));
  }

  // The line of one power; none where the power prints nothing.
  std::optional<CardLine> FilledPowerLine(int id, const PowerSource& source, bool zeroByteOnNormalItem,
                                          bool inInformationBox) {
    const GameText& text = PowerText(id, game_);
    FilledText filled = FillText(text, record_);
    if (filled.kind == TextKind::NoLine) return std::nullopt;
    CardLine line;
    line.fields = {source.field};
    line.fields.insert(line.fields.end(), text.fields.begin(), text.fields.end());
    for (FieldId field : text.fields) Read(field);
    // With no line before it, the game repeats whatever it formatted last for something else
    // altogether; the card cannot know that text, and leaves the line empty.
    line.text = filled.kind == TextKind::PreviousText ? lastWritten_.value_or(std::string()) : filled.text;
    read_.emplace_back(PowerRead{source, id, text.fields, std::move(filled), line.text, lastWritten_,
                                 lastWrittenInThisBox_, zeroByteOnNormalItem, inInformationBox});
    return line;
  }

  void MiscLines() {
    const std::int32_t miscId = MiscId(record_);
    read_.emplace_back(MiscLinesRead{miscId});
    for (const GameText& text : kelvorn::MiscLines(miscId, game_)) {
      std::vector<FieldId> fields{FieldId::MagicStuff};
      fields.insert(fields.end(), text.fields.begin(), text.fields.end());
      AddLine(FillText(text, record_).text, std::move(fields));
    }
  }

  // The lines that the misc id's low byte alone would give, which its upper bytes keep off the card.
  void ReadLowMiscByte(bool identified) {
    const std::int32_t miscId = MiscId(record_);
    const std::int32_t lowByte = miscId & 0xFF;
    std::vector<std::string> lines;
    if (miscId != lowByte) {
      const std::uint8_t itemClass = record_.Byte(FieldId::ItemClass);
      const bool chargesPrinted = identified || itemClass == codes::ICLASS_WEAPON || itemClass == codes::ICLASS_ARMOR;
      if (chargesPrinted && HasChargesLine(lowByte)) lines.push_back(ChargesText());
      for (const GameText& text : kelvorn::MiscLines(lowByte, game_)) lines.push_back(FillText(text, record_).text);
    }
    read_.emplace_back(LowMiscByteRead{miscId, std::move(lines)});
  }

  // The game tests the sum of the three, so requirements of opposite sign may hide the line.
  void RequirementLine() {
    constexpr struct {
      FieldId field;
      const char* name;
    } requirements[] = {{FieldId::StrRequired, " Str"}, {FieldId::MagRequired, " Mag"}, {FieldId::DexRequired, " Dex"}};
    std::int32_t sum = 0;
    std::string text = "Required:";
    RequirementsRead read;
    for (const auto& requirement : requirements) {
      Read(requirement.field);
      const std::int32_t value = GameValue(record_, requirement.field);
      sum += value;
      if (value == 0) continue;
      text += " " + std::to_string(value) + requirement.name;
      read.nonZero.emplace_back(requirement.field, value);
    }
    if (sum != 0) {
      read.line = text;
      AddLine(text, {FieldId::StrRequired, FieldId::MagRequired, FieldId::DexRequired});
    }
    read_.emplace_back(std::move(read));
  }

  void UniqueBox() {
    const std::int32_t number = record_.Word(FieldId::UniqueNumber);
    const Unique* unique = UniqueOf(number, game_);
    read_.emplace_back(UniqueRead{number, unique != nullptr});
    // Past its table the game reads whatever lies beyond it: the card shows no box at all.
    if (unique == nullptr) return;
    UniqueItemBox box;
    box.title.text = std::string(unique->name);
    box.title.colour = CardColour::Gold;
    box.title.fields = {FieldId::UniqueNumber};
    FitUnique(box.title);
    lastWrittenInThisBox_ = false;
    for (std::size_t i = 0; i < unique->powers.size(); ++i) {
      // Its first power may repeat "the text formatted last": we take that to be the information
      // box's last line, which the game formats just before it draws this box.
      std::optional<CardLine> line = FilledPowerLine(unique->powers[i].id, UniquePowerSource(i, number), false, false);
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
    if (fit.cut) read_.emplace_back(LineCut{line, UniqueBoxWidth});
  }

  // Every line of the box has the name's colour; only the first few under the name are shown.
  void FinishInfoBox(CardColour colour) {
    InformationBoxRead box;
    FitInfo(card_.name, colour);
    for (std::size_t i = 0; i < card_.lines.size(); ++i) {
      CardLine& line = card_.lines[i];
      line.shown = i < InfoBoxLines;
      FitInfo(line, colour);
      if (!line.shown) box.lost.push_back(line);
    }
    read_.emplace_back(std::move(box));
  }

  void FitInfo(CardLine& line, CardColour colour) {
    const TextFit fit = FitInfoBox(line.text);
    line.colour = colour;
    line.width = fit.width;
    line.drawnLength = fit.drawnLength;
    if (fit.cut) read_.emplace_back(LineCut{line, InfoBoxWidth});
  }

  // Last, as what a multiplayer game makes of the item comes after all the game shows of it as it is.
  void ReadWholeItem() {
    read_.emplace_back(CardRead{});
    read_.emplace_back(RebuildRead{RebuildItem(record_, Players::Multi)});
  }

  void AddLine(std::string text, std::vector<FieldId> fields) {
    lastWritten_ = text;
    lastWrittenInThisBox_ = true;
    CardLine line;
    line.text = std::move(text);
    line.fields = std::move(fields);
    card_.lines.push_back(std::move(line));
  }

  // Once per field, where the card first reads it.
  void Read(FieldId field) {
    if (std::find(fieldsRead_.begin(), fieldsRead_.end(), field) != fieldsRead_.end()) return;
    fieldsRead_.push_back(field);
    read_.emplace_back(FieldRead{field});
  }

  const RecordView& record_;
  const ItemFormat game_;
  ItemCard card_;
  std::vector<CardReading> read_;
  std::vector<FieldId> fieldsRead_;
  // The text the game formatted last: what a power that writes no text of its own repeats.
  std::optional<std::string> lastWritten_;
  bool lastWrittenInThisBox_ = false;
};

}  // namespace

ItemCard BuildItemCard(const RecordView& record) { return CardBuilder(record).Build(); }

}  // namespace kelvorn
