#pragma once
// The About window: what the editor is, who made it, and greetings.

#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"

class TForm2 : public toolkit::Form {
 public:
  TForm2();

  toolkit::Panel* Panel1;
  toolkit::Button* Button1;

  void Button1Click();
};

extern TForm2* Form2;
