#pragma once

#include <string>
// The program's windows, created and destroyed in the order of the program's start and end.

// Sets the application title, creates the main window (which reads the catalogue), then the four
// side windows, the item pictures (looked for once a window first wants one) and the item card
// window, hidden.
void CreateWindows();
void DestroyWindows();

// Loads the item file named on the command line as the load command does, once the event loop runs,
// so that the main window is up and its messages stand in front of it.
void LoadAtStart(const std::string& path);
