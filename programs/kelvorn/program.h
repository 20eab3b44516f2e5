#pragma once

#include <string>
// The program's windows, created and destroyed in the order of the program's start and end.

// Sets the application title, creates the main window (which reads the catalogue), the item
// pictures (looked for once a window first wants one) and the keys of the windows made when first
// opened ("Make item", "What changed", "Heroes").
void CreateMainWindow();
// Creates the windows that are there, hidden, from the start: About, Help, "Unknown values",
// Convert and the item card window. After CreateMainWindow.
void CreateHiddenWindows();
// Both, at once.
void CreateWindows();
// Shows the main window, and creates the hidden windows once it has drawn its first frame: the
// user sees the window as soon as it can be drawn, and its buttons find their windows there.
void ShowMainWindowFirst();
void DestroyWindows();

// Loads the item file named on the command line as the load command does, once the event loop runs,
// so that the main window is up and its messages stand in front of it.
void LoadAtStart(const std::string& path);
