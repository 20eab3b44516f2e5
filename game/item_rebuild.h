#pragma once
// What the game makes of an item when it rebuilds it from its seed: whenever it reads a hero, in
// every multiplayer game and in a new single-player one, it keeps only a few fields of each item it
// carries (UniCode, CheckCode, TransferCode, Identified, Quality, the durability, the charges, a pile's
// gold) and makes everything else again by its own rules, from its random numbers seeded with UniCode.
//
// The rebuilt record keeps, besides what the game keeps, what the game takes from elsewhere and no
// rule here can know: UseAllowed (from the player), the header, the words used while the item lies on
// the floor, the padding between fields and the dword at 0x16C (the item's place in memory), the
// UniqueNumber of a dropped item that does not come out unique, and the fields set by powers that read the
// player (see item_maker.h). Those are never named as changed.

#include <string>
#include <vector>

#include "game/drawn_decisions.h"
#include "items/item_record.h"

namespace kelvorn {

struct RebuiltItem {
  bool rebuilt = false;
  std::string notRebuiltReason;       // when not rebuilt: why, for "not rebuilt here: ..."
  ItemRecord bytes{};                 // as the game rebuilds it; the record's own when not rebuilt
  std::vector<FieldId> keptUnknown;   // fields kept from the record because no rule here can know them
  std::vector<FieldId> cutByPacking;  // fields the game's packed item holds in fewer bytes than their value needs
};

// Rebuilds the record (of its own layout: Diablo for ITM, Hellfire for HIF) as a game of `players`
// does: from what the game's packed item keeps of it (packed_item.h), at its widths. Items whose rules are not known
// here are not rebuilt: store items, potions and scrolls of the game's useful drops, ears, a base index or quest unique
// number the game's tables have not, and Hellfire's oils in a multiplayer game.
RebuiltItem RebuildItem(const RecordView& record, Players players = Players::Multi);

// A field whose bytes a rebuild changes: its value now and after, as the game reads it (a name as its
// bytes up to the first zero, in the record's code page; anything else as a signed decimal number).
struct FieldChange {
  FieldId field;
  std::string now;
  std::string after;
  std::string reason;  // why the packed item cuts it ("the game keeps one byte"); empty for the game's rules
};

// Every field the rebuild changes, in the order of the record; none for an item not rebuilt.
std::vector<FieldChange> RebuildChanges(const RecordView& record, const RebuiltItem& rebuilt);

}  // namespace kelvorn
