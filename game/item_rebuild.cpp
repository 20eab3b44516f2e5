/*
 * Packs the record and unpacks it again to see what the game keeps, picks the making rules from
 * TransferCode and CheckCode, and makes the item anew from the seed in UniCode. The fields that
 * are kept, come from elsewhere or cannot be known are then copied over the made item.
 * RebuildChanges compares that result with the original record field by field. An item whose rules
 * are unknown, or whose making throws NotDrawable, comes back with its own bytes and a reason.
 */
#include "game/item_rebuild.h"

#include <algorithm>
#include <cstdio>

#include "game/base_items.h"
#include "game/creation_info.h"
#include "game/game_codes.h"
#include "game/game_values.h"
#include "game/item_generation.h"
#include "game/making_texts.h"
#include "game/packed_item.h"
#include "items/encodings.h"
#include "items/field_bytes.h"

namespace kelvorn {

namespace {

std::string Hex4(std::uint32_t value) {
  char text[12];
  // Pads to four digits, so 0x2A gives 002A; a full 32-bit value prints eight, which still fits
  // the buffer.
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
  return text;
}

RebuiltItem NotRebuilt(const RecordView& record, std::string reason) {
  RebuiltItem result;
  result.notRebuiltReason = std::move(reason);
  result.bytes = record.Bytes();
  return result;
}

// Why the game's rules for the item are not known here, or nothing when they are.
std::optional<std::string> UnknownKind(const BaseItem* base, std::int32_t index, std::uint32_t info, ItemFormat game) {
  const std::string table = std::string(GameName(game)) + "'s base items";
  // Must come first, as the later tests read through `base`.
  if (base == nullptr) return "TransferCode " + std::to_string(index) + " is no place of " + table;
  if (base->itemClass == codes::ICLASS_NONE)
    return "TransferCode " + std::to_string(index) + " is an empty place of " + table;
  if (base->miscId == codes::IMISC_EAR) return EarNotRebuiltText();
  // Gold (index 0) and starting items (CheckCode 0) are made without reading the flags of
  // CheckCode, so those are not tested for them.
  if (index == 0 || info == 0) return std::nullopt;
  if ((info & creation_info::Store) != 0) {
    return "CheckCode " + Hex4(info) +
           " marks an item of a store, which the game rebuilds by that store's rules, "
           "not known here";
  }
  // The whole mask must be set; an item with only part of it goes on as a drop.
  if ((info & creation_info::Useful) == creation_info::Useful) {
    return "CheckCode " + Hex4(info) +
           " marks a potion or scroll of the game's useful drops, which it rebuilds by "
           "rules not known here";
  }
  return std::nullopt;
}

DropSettings SettingsOf(std::uint32_t info) {
  DropSettings settings;
  settings.level = static_cast<std::int32_t>(info & creation_info::Level);
  // UniqueMonster wins when the Ordinary bit is set as well.
  settings.uper = (info & creation_info::UniqueMonster) != 0 ? UniqueMonsterUper
                  : (info & creation_info::Ordinary) != 0    ? OrdinaryUper
                                                             : 0;
  settings.onlyGood = (info & creation_info::OnlyGood) != 0;
  settings.pregenerated = (info & creation_info::Pregenerated) != 0;
  return settings;
}

std::string ValueText(const RecordView& record, FieldId field) {
  if (FieldOf(field).kind == FieldKind::Name) return ReadName(record.NameField(field));
  return std::to_string(GameValue(record, field));
}

}  // namespace

RebuiltItem RebuildItem(const RecordView& record, Players players) {
  const ItemFormat game = record.Format();
  // The game makes the item again from what its packed item keeps, at the packed item's widths.
  const PackedItem packed = PackItem(record);
  if (IsEmptySlot(packed)) {
    return NotRebuilt(record, "the game keeps TransferCode in two bytes, and " + std::to_string(EmptySlotIndex) +
                                  " there marks an empty place: the hero loses the item");
  }
  // A copy, so that unpacking writes into it and leaves the caller's record alone.
  ItemRecord keptBytes = record.Bytes();
  RecordView kept(keptBytes, game);
  UnpackItem(packed, kept);
  // Read after the packing, so the rules see what the packed widths left: a TransferCode of 65537,
  // cut to two bytes, is looked up as 1.
  const std::int32_t index = kept.Word(FieldId::TransferCode);
  const std::int32_t seed = kept.Word(FieldId::UniCode);
  const std::uint32_t info = static_cast<std::uint32_t>(kept.Word(FieldId::CheckCode));
  const BaseItem* base = BaseItemOf(index, game);
  if (const std::optional<std::string> unknown = UnknownKind(base, index, info, game))
    return NotRebuilt(record, *unknown);

  ItemUnderWay item(game);
  bool dropped = false;
  try {
    // Gold is tested before CheckCode, so a pile whose CheckCode is 0 does not pass for a starting
    // item.
    if (index == 0) {
      MakeGold(item, *base, kept.Word(FieldId::UnidPrice), seed, kept.Word(FieldId::CheckCode));
    } else if (info == 0) {
      MakeStartingItem(item, *base, index, seed);
    } else {
      DrawnDecisions decisions(game, seed, players);
      MakeDrop(item, *base, index, seed, SettingsOf(info), decisions);
      dropped = true;
    }
  } catch (const NotDrawable& error) {
    return NotRebuilt(record, error.what());
  }

  RebuiltItem result;
  result.rebuilt = true;
  result.keptUnknown = item.playerFields;
  if (dropped && item.Get(FieldId::Quality) != static_cast<std::int32_t>(ItemQuality::Unique)) {
    result.keptUnknown.push_back(FieldId::UniqueNumber);
  }
  result.bytes = item.Bytes();
  const RecordView rebuilt(result.bytes, game);
  for (const RecordField& field : RecordFields()) {
    // What the game's packed item keeps comes back at the packed item's widths, what it takes from
    // elsewhere as it was, and of a field whose upper two bytes are padding, those.
    if (field.rebuilt == RebuiltFrom::Kept) CopyField(kept, rebuilt, field.id);
    if (field.rebuilt == RebuiltFrom::Elsewhere) CopyField(record, rebuilt, field.id);
    // The 2 starts the copy at the third byte, so the low word made from the seed stays.
    if (field.rebuilt == RebuiltFrom::LowWordFromSeed) CopyField(record, rebuilt, field.id, 2);
  }
  result.cutByPacking = FieldsCutByPacking(record);
  // Runs after the loop, so that for these fields the record's value replaces whatever the making
  // or the loop put there.
  for (const FieldId field : result.keptUnknown) CopyField(record, rebuilt, field);
  return result;
}

std::vector<FieldChange> RebuildChanges(const RecordView& record, const RebuiltItem& rebuilt) {
  std::vector<FieldChange> changes;
  if (!rebuilt.rebuilt) return changes;
  // A view can write to its bytes, so it is laid over a copy of the const result.
  ItemRecord bytes = rebuilt.bytes;
  const RecordView after(bytes, record.Format());
  for (const RecordField& field : RecordFields()) {
    if (!record.Has(field.id) || SameField(record, after, field.id)) continue;
    const bool cut =
        std::find(rebuilt.cutByPacking.begin(), rebuilt.cutByPacking.end(), field.id) != rebuilt.cutByPacking.end();
    changes.push_back({field.id, ValueText(record, field.id), ValueText(after, field.id),
                       cut ? PackedWidthReason(field.id).value_or("") : ""});
  }
  return changes;
}

}  // namespace kelvorn
