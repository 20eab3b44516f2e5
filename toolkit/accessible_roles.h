#pragma once
// What a screen reader is told of the program's own kinds of control where Qt would say otherwise:
// a drop-down list is named by its label, with the entry it shows as its value (Qt names it by the
// entry on Linux), and a window with the main window's title bar is a window, not a dialog.

namespace toolkit {

// Installs the interfaces once; every form and drop-down list calls it as it is made.
void UseOurAccessibleRoles();

}  // namespace toolkit
