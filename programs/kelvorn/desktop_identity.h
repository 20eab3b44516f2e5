#pragma once
// How the desktop knows the editor: the menu entry its windows belong to, and its icon.

// Names the menu entry (the desktop file) as the program's own and gives every window the installed
// icon, or the one shipped inside the program where it runs without being installed. Call it once the
// QApplication exists.
void SetDesktopIdentity();
