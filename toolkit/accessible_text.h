#pragma once
// What a screen reader says of a control: its name (the caption a user sees beside it) and its
// description (what its hint says). Qt would take the description from the hint, but the hint switch
// empties hints, and a reader should not fall silent with them.

#include <QWidget>
#include <string>

namespace toolkit {

// Bytes in Western1252; the name is trimmed.
void SetAccessibleText(QWidget& control, const std::string& name, const std::string& description);

}  // namespace toolkit
