#pragma once
// The rows of the field table, made from the one list of fields (field_list.h). Only the files that
// need the rows at compile time include this (field_texts.cpp checks that each kind suits its fields'
// sizes, the main window derives its orders); everything else reads them through RecordFields() and
// FieldOf().

#include <array>

#include "items/item_record.h"

namespace kelvorn {

namespace field_table {

constexpr std::optional<std::size_t> none = std::nullopt;

constexpr EditingRules plain{};
constexpr EditingRules nameText{false, NameLength, CodePage::Western1252, false};
constexpr EditingRules capitals{true, 0, CodePage::Western1252, false};
constexpr EditingRules eastEuropean{false, 0, CodePage::EastEuropean1250, false};
constexpr EditingRules noneUnlessUnique{false, 0, CodePage::Western1252, true};

#define KELVORN_FIELD_ROW(field, hif, itm, size, kind, editing, shown, stored, rebuilt, alias)             \
  RecordField{FieldId::field,      #field, alias, hif, itm, size, FieldKind::kind, editing, shown, stored, \
              RebuiltFrom::rebuilt},

inline constexpr std::array<RecordField, FieldCount> rows{{KELVORN_RECORD_FIELDS(KELVORN_FIELD_ROW)}};

#undef KELVORN_FIELD_ROW

}  // namespace field_table

}  // namespace kelvorn
