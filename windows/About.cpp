/*
 * Builds a fixed-size window from a table of texts and closes it with one button; each row of the
 * table becomes a heading and a text beside it.
 */
#include "windows/About.h"

#include <QColor>

#include "toolkit/accessible_text.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/colors.h"

// The main window's Button1Click opens the window through this pointer, so it must be set by then.
TForm2* Form2 = nullptr;

namespace {

struct AboutText {
  const char* heading;
  int top;
  int width;
  int height;
  const char* text;
};

// Tops and heights must keep the rows apart: 8 + 45 = 53 ends before 56, 56 + 72 = 128 before 136,
// and 136 + 36 = 172 before the motto at 176.
constexpr AboutText aboutTexts[] = {
    {"This is :", 8, 316, 45,
     "An editor for Hellfire (HIF) and Diablo (ITM) item files. HIF files are taken out of the game and "
     "put back with a separate trainer tool. ITM files cannot be saved as HIF, nor HIF files as ITM."},
    {"Made by:", 56, 341, 72,
     "Drensil, who wanted to know what every byte of an item means. For players and modders who want "
     "their items exact: every field shown, every code named in Data.txt, and nothing lost on the way "
     "back into the file."},
    {"Greetingz 2:", 136, 324, 36,
     "Every player of Diablo and Hellfire, and the friends who kept the fire burning in Tristram."},
};

constexpr char motto[] = "Every item, byte for byte.";

}  // namespace

TForm2::TForm2() {
  SetCaption("About Kelvorn");
  SetClientSize(441, 253);
  SetBorder(Border::Fixed);
  CenterOnScreen();

  Panel1 = new toolkit::Panel(this, 8, 8, 425, 209);
  toolkit::SetAccessibleText(*Panel1, "About Kelvorn", "");
  for (const AboutText& about : aboutTexts) {
    new toolkit::Label(Panel1, 8, about.top, about.heading);
    // The texts start at 72, so the widest, 341, ends at 413, within the panel's 425.
    new toolkit::Label(Panel1, 72, about.top, about.width, about.height, about.text);
  }
  auto* mottoLabel = new toolkit::Label(Panel1, 40, 176, 345, 24, motto);
  mottoLabel->SetFont(toolkit::UiFont(19, true));
  toolkit::SetTextColor(*mottoLabel, QColor(0x00, 0xFF, 0x00));

  // The panel ends at 8 + 209 = 217, so the button at 224 stands clear below it.
  Button1 = new toolkit::Button(this, 8, 224, 425, "Yeah, okay ...");
  Button1->setObjectName("Button1");
  Button1->SetOnClick([this] { Button1Click(); });
}

void TForm2::Button1Click() { Close(); }
