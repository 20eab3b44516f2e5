#pragma once
// Where each control of the main window stands, what it says, and which field it edits. How a box
// treats its text (capitals, length, code page) is the field's editing rules in the core.

#include <optional>

#include "windows/Glavni.h"

namespace main_window {

// A caption at the left of its control, 8 pixels lower than the control's top.
struct ControlCaption {
  const char* text;
  int left;
};

struct EditPlacement {
  toolkit::EditBox* TForm1::*control;
  const char* name;
  int left, top, width, tab;
  ControlCaption caption;
  const char* hint;
  kelvorn::FieldId field;  // whose editing rules the box follows
};

struct ComboPlacement {
  toolkit::ComboBox* TForm1::*control;
  const char* name;
  kelvorn::CatalogueList list;     // the catalogue list the box offers and shows a code of
  toolkit::Panel* TForm1::*panel;  // nullptr: on the window itself
  int left, top, width, tab;
  ControlCaption caption;
  const char* hint;
  bool alwaysHint;
};

struct ButtonPlacement {
  toolkit::Button* TForm1::*control;
  const char* name;
  const char* text;
  int left, top, width, tab;
  const char* hint;
  bool alwaysHint;
};

struct FreeCaption {
  const char* text;
  int left, top;
};

struct Frame {
  int left, top, width, height;
};

extern const EditPlacement editPlacements[42];
extern const ComboPlacement comboPlacements[kelvorn::ListCount];
extern const ButtonPlacement buttonPlacements[8];
extern const FreeCaption freeCaptions[5];
extern const Frame frames[5];

}  // namespace main_window
