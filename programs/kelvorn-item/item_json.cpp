#include "programs/kelvorn-item/item_json.h"

#include "catalogue/catalogue_lists.h"
#include "programs/kelvorn-item/field_display.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

void SetText(Json& value, const std::optional<std::string>& text) {
  if (!text) {
    value = nullptr;
  } else if (value.is_string()) {
    value.get_ref<std::string&>().assign(*text);
  } else {
    value = *text;
  }
}

}  // namespace

ItemJson::ItemJson(ItemFormat format)
    : document_{{"file", ""}, {"format", std::string(FormatName(format))}, {"fields", Json::object()}} {
  Json& fields = document_["fields"];
  for (const RecordField& field : RecordFields()) {
    if (!OffsetOf(field.id, format)) continue;
    Json value = {{"offset", *OffsetOf(field.id, format)}, {"raw", ""}, {"text", ""}};
    if (ListOfField(field.id)) value["entry"] = nullptr;
    fields[std::string(field.name)] = std::move(value);
  }
  // Pointers into the document only once it is complete, as adding keys may move its values.
  for (const RecordField& field : RecordFields()) {
    if (!OffsetOf(field.id, format)) continue;
    Json& value = fields[std::string(field.name)];
    values_.push_back({field.id, &value["raw"], &value["text"], value.contains("entry") ? &value["entry"] : nullptr});
  }
}

std::string ItemJson::Of(ItemFile& item, CatalogueEntries& entries) {
  const RecordView record = item.View();
  SetText(document_["file"], item.path);
  for (const FieldValues& values : values_) {
    values.raw->get_ref<std::string&>() = RawHex(record, values.field);
    SetText(*values.text, ShownUtf8(record, values.field));
    if (values.entry) SetText(*values.entry, entries.EntryOf(record, values.field));
  }
  // A file name need not be UTF-8; its other bytes become U+FFFD rather than stopping the output.
  return document_.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kelvorn::cli
