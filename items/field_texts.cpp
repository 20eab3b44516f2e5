/*
 * Turns fields into texts and back by looking up the field's kind in a compile-time table of
 * codecs and passing the call on to that codec, so showing and storing a field go through the same
 * entry.
 */
#include "items/field_texts.h"

#include "items/field_table.h"
#include "items/kinds/kinds.h"

namespace kelvorn {

namespace {

// By FieldKind.
constexpr std::array<KindCodec, KindCount> codecs{{
#define KELVORN_KIND_CODEC(name, codec) kinds::codec,
    KELVORN_FIELD_KINDS(KELVORN_KIND_CODEC)
#undef KELVORN_KIND_CODEC
}};

// Each kind's texts are made for fields of its sizes; names and words have no other size.
constexpr bool KindsFitSizes() {
  for (const RecordField& field : field_table::rows) {
    const auto& sizes = codecs[static_cast<std::size_t>(field.kind)].sizes;
    // Either listed size will do: Number serves both the one-byte StrRequired and the four-byte
    // Price. A mismatch stops the build.
    if (field.size != sizes[0] && field.size != sizes[1]) return false;
  }
  return true;
}
static_assert(KindsFitSizes(), "a field's kind must suit its size");

}  // namespace

// The kind is the index, unchecked, so the table must keep FieldKind's order.
const KindCodec& CodecOf(FieldKind kind) { return codecs[static_cast<std::size_t>(kind)]; }

std::string_view FlagText(bool checked) { return checked ? "1" : "0"; }

std::optional<std::string> ShownText(const RecordView& record, FieldId field) {
  return CodecOf(FieldOf(field).kind).show(record, field);
}

std::optional<StoreRule> StoreText(RecordView& record, FieldId field, std::string_view text) {
  return CodecOf(FieldOf(field).kind).store(record, field, text);
}

}  // namespace kelvorn
