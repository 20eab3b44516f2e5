#pragma once
// The program's windows, created and destroyed in the order of the program's start and end.

// Sets the application title, creates the main window (which reads the catalogue), then the four
// side windows, hidden.
void CreateWindows();
void DestroyWindows();
