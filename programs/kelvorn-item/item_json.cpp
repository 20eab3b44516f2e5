/*
 * Lays out the JSON of an item once, for one format and set of fields, and refills it for each
 * item. The constructor keeps pointers to the values that change, and Of writes through them
 * before giving the document as text. Items must therefore have the constructor's format, and no
 * member may be added or removed afterwards.
 */
#include "programs/kelvorn-item/item_json.h"

#include <algorithm>

#include "catalogue/catalogue_lists.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/hex_text.h"
#include "programs/kelvorn-item/json_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

void SetText(Json& value, const std::optional<std::string>& text) {
  if (!text) {
    value = nullptr;
  } else if (value.is_string()) {
    // Assigning into the string already there can reuse its room from one item to the next; a
    // value that was null gets a new string.
    value.get_ref<std::string&>().assign(*text);
  } else {
    value = *text;
  }
}

}  // namespace

ItemJson::ItemJson(ItemFormat format, const std::vector<FieldId>& fields)
    : document_{{"file", ""}, {"format", std::string(FormatName(format))}, {"record", ""}, {"fields", Json::object()}} {
  Json& members = document_["fields"];
  std::vector<FieldId> once;
  // An object holds each name once: a field asked for twice is one member.
  for (const FieldId field : fields) {
    if (std::find(once.begin(), once.end(), field) == once.end()) once.push_back(field);
  }
  for (const FieldId field : once) {
    // A field that the format does not hold is left out, here and in the loop below alike.
    if (!OffsetOf(field, format)) continue;
    Json value = {{"offset", *OffsetOf(field, format)}, {"raw", ""}, {"text", ""}};
    if (ListOfField(field)) value["entry"] = nullptr;
    members[std::string(FieldOf(field).name)] = std::move(value);
  }
  // Pointers into the document only once it is complete, as adding keys may move its values.
  for (const FieldId field : once) {
    if (!OffsetOf(field, format)) continue;
    Json& value = members[std::string(FieldOf(field).name)];
    // A null `entry` pointer means the field has no list, while a JSON null there means that no
    // entry was found for this item.
    values_.push_back({field, &value["raw"], &value["text"], value.contains("entry") ? &value["entry"] : nullptr});
  }
}

std::string ItemJson::Of(ItemFile& item, CatalogueEntries& entries) {
  const RecordView record = item.View();
  SetText(document_["file"], item.path);
  document_["record"].get_ref<std::string&>() =
      HexText(std::string_view(reinterpret_cast<const char*>(item.bytes.data()), item.bytes.size()));
  for (const FieldValues& values : values_) {
    values.raw->get_ref<std::string&>() = RawHex(record, values.field);
    SetText(*values.text, ShownUtf8(record, values.field));
    if (values.entry) SetText(*values.entry, entries.EntryOf(record, values.field));
  }
  return ItemDocumentText(document_, item.path);
}

}  // namespace kelvorn::cli
