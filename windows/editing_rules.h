#pragma once
// A box follows the editing rules of the field it edits, which are the core's, so that a text typed
// into it becomes what the command line makes of the same text.

#include "items/item_record.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"

inline void FollowEditingRules(toolkit::EditBox& box, kelvorn::FieldId field) {
  const kelvorn::EditingRules& rules = kelvorn::FieldOf(field).editing;
  box.SetMaxLength(static_cast<int>(rules.maxLength));
  box.SetUpperCase(rules.upperCase);
  box.SetCodePage(rules.codePage);
}

// No code field takes capitals or has a length limit; a list box follows only the code page.
inline void FollowEditingRules(toolkit::ComboBox& box, kelvorn::FieldId field) {
  box.SetCodePage(kelvorn::FieldOf(field).editing.codePage);
}
