#pragma once
// The 400-byte item record in its two layouts (Hellfire "HIF", Diablo "ITM"), described once as a
// table of fields. Everything else reaches the record through the names in FieldId.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "items/code_pages.h"
#include "items/field_list.h"
#include "items/kinds/kind_list.h"

namespace kelvorn {

constexpr std::size_t RecordSize = 400;
constexpr std::size_t NameSize = 64;
// The most characters a name holds: its field ends with a zero byte.
constexpr std::size_t NameLength = NameSize - 1;

using ItemRecord = std::array<std::uint8_t, RecordSize>;
using NameBytes = std::array<std::uint8_t, NameSize>;

enum class ItemFormat : std::uint8_t { Itm = 0, Hif = 1, None = 255 };

// One enumerator per field of the one list, in its order.
enum class FieldId : std::uint8_t {
#define KELVORN_FIELD_ID(name, ...) name,
  KELVORN_RECORD_FIELDS(KELVORN_FIELD_ID)
#undef KELVORN_FIELD_ID
};

#define KELVORN_ONE_FIELD(...) +1
constexpr std::size_t FieldCount = 0 KELVORN_RECORD_FIELDS(KELVORN_ONE_FIELD);
#undef KELVORN_ONE_FIELD

// How a field is shown and how a text is stored into it: one file each in items/kinds/, listed in
// items/kinds/kind_list.h.
enum class FieldKind : std::uint8_t {
#define KELVORN_FIELD_KIND(name, codec) name,
  KELVORN_FIELD_KINDS(KELVORN_FIELD_KIND)
#undef KELVORN_FIELD_KIND
};

#define KELVORN_ONE_KIND(...) +1
constexpr std::size_t KindCount = 0 KELVORN_FIELD_KINDS(KELVORN_ONE_KIND);
#undef KELVORN_ONE_KIND

// How a text for the field is edited before it is stored, the same in the main window's boxes and
// on the command line (see field_editing.h).
struct EditingRules {
  bool upperCase = false;                     // letters become capitals as they are typed
  std::size_t maxLength = 0;                  // the most characters the text keeps; 0: no limit
  CodePage codePage = CodePage::Western1252;  // of the box or list that shows the field
  bool noneUnlessUnique = false;              // shows the code of None on an item that is not unique
};

// Where an item that the game rebuilds from its seed gets the field from.
enum class RebuiltFrom : std::uint8_t {
  FromSeed,         // made again from the seed
  Kept,             // kept by the game's packed item, put back after the item is made again
  Elsewhere,        // the item's place in memory or the player, never the seed: as it was
  LowWordFromSeed,  // only the low two bytes are the game's, made from the seed; the two above as they were
};

struct RecordField {
  FieldId id;
  std::string_view name;
  std::string_view alias;                // the name of its meaning where one became known after `name`; may be empty
  std::optional<std::size_t> hifOffset;  // none: the field is not part of the HIF layout
  std::optional<std::size_t> itmOffset;  // none: the field is not part of the ITM layout
  std::size_t size;                      // 1, 4 or NameSize
  FieldKind kind;
  EditingRules editing;
  std::uint8_t shown;   // its place (from 1) in the main window's load order; 0: none
  std::uint8_t stored;  // its place (from 1) in the main window's save order; 0: none
  RebuiltFrom rebuilt;
};

// The field table, one row per field, in layout order.
const std::array<RecordField, FieldCount>& RecordFields();
const RecordField& FieldOf(FieldId id);
// The field's offset in a layout, or none where the layout has no such field.
std::optional<std::size_t> OffsetOf(FieldId id, ItemFormat format);

// Field access on one record in one layout. Accessing a field the layout lacks, or a field of the
// wrong size, is a programming error and throws std::logic_error.
class RecordView {
 public:
  RecordView(ItemRecord& bytes, ItemFormat format);

  ItemFormat Format() const { return format_; }
  ItemRecord& Bytes() const { return bytes_; }
  bool Has(FieldId id) const { return OffsetOf(id, format_).has_value(); }

  std::uint8_t Byte(FieldId id) const;
  void SetByte(FieldId id, std::uint8_t value);
  std::int32_t Word(FieldId id) const;  // signed 32-bit little-endian
  void SetWord(FieldId id, std::int32_t value);
  // A 1- or 4-byte field as a number: a byte reads 0..255 and keeps the low 8 bits when set.
  std::int32_t Value(FieldId id) const;
  void SetValue(FieldId id, std::int32_t value);
  NameBytes NameField(FieldId id) const;
  void SetNameField(FieldId id, const NameBytes& name);

 private:
  std::size_t Place(FieldId id, std::size_t size) const;

  ItemRecord& bytes_;
  ItemFormat format_;
};

}  // namespace kelvorn
