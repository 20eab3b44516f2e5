#pragma once
// The open list of a drop-down box, at least as wide as its widest entry, so that no entry is cut.

#include <QComboBox>

namespace toolkit {

// Call before the list opens.
void WidenListToEntries(QComboBox& box);

}  // namespace toolkit
