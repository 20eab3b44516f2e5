/*
 * Lays out a text viewer above one button, fills the viewer from the help file on activation, and
 * empties it before the button closes the window.
 */
#include "windows/Help.h"

#include "windows/Glavni.h"
#include "files/text_file.h"
#include "toolkit/accessible_text.h"

using namespace kelvorn;

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  SetCaption("Help");
  SetOuterSize(544, 375);
  CenterOnScreen();

  RichEdit1 = new toolkit::TextViewer(this, 8, 8, 521, 305);
  Button1 = new toolkit::Button(this, 8, 320, 521, "Yeah, of course ...");
  RichEdit1->setObjectName("RichEdit1");
  toolkit::SetAccessibleText(*RichEdit1, "Help text", "");
  Button1->setObjectName("Button1");

  SetOnActivate([this] { FormActivate(); });
  Button1->SetOnClick([this] { Button1Click(); });
}

void TForm3::FormActivate() {
  // A help file that cannot be read leaves the viewer empty behind the error.
  RichEdit1->Clear();
  // Form1 is first read here, not in the constructor, so it must be set before this window is
  // activated.
  RichEdit1->SetText(ReadTextFile(Form1->HelpFilePath));
}

void TForm3::Button1Click() {
  RichEdit1->Clear();
  Close();
}
