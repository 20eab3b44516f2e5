#pragma once
// What every kind of field has: how its fields are shown and stored, and what a trip through the
// main window does to them. One KindCodec per file of items/kinds/.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "items/field_texts.h"
#include "items/unchanged_trip.h"

namespace kelvorn {

struct KindCodec {
  std::array<std::size_t, 2> sizes;  // the field sizes its texts are made for (twice the same for one)
  // The field's text; none where the window keeps what its control showed before.
  std::optional<std::string> (*show)(const RecordView& record, FieldId field);
  // Stores a text into the field, or throws UserError and changes nothing. Gives the rule by which
  // the field then shows otherwise than the text says, from the text's one reading; none when it
  // shows what the text says.
  std::optional<StoreRule> (*store)(RecordView& record, FieldId field, std::string_view text);
  // Why storing the field's text would not give back the bytes it was shown from; none for a kind
  // whose texts always give their bytes back.
  std::optional<TripChangeReason> (*tripChange)(const RecordView& record, FieldId field);
};

const KindCodec& CodecOf(FieldKind kind);

namespace kinds {

constexpr std::array<std::size_t, 2> nameSize{NameSize, NameSize};
constexpr std::array<std::size_t, 2> byteSize{1, 1};
constexpr std::array<std::size_t, 2> wordSize{4, 4};
constexpr std::array<std::size_t, 2> byteOrWordSize{1, 4};

// What the kinds share: a trip that always or never changes a field of the kind that the kind's show
// cannot give back.
template <TripChangeReason reason>
std::optional<TripChangeReason> AlwaysChanges(const RecordView&, FieldId) {
  return reason;
}

inline std::optional<TripChangeReason> NeverChanges(const RecordView&, FieldId) { return std::nullopt; }

}  // namespace kinds

}  // namespace kelvorn
