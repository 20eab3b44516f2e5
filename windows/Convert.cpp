/*
 * Offers to turn the main window's item into the other format and leaves the work to Form1.
 * FormActivate sets the buttons from the document's format when the window is activated, and is
 * also handed to Form1 with the borrowed undo; ConvertTo sets them from the target it was given.
 */
#include "windows/Convert.h"

#include <QColor>

#include "windows/Glavni.h"
#include "toolkit/tab_order.h"
#include "toolkit/colors.h"

using namespace kelvorn;

TForm5* Form5 = nullptr;

// Form1 must exist before this constructor runs, as the undo is borrowed from it.
TForm5::TForm5() {
  SetCaption("Hif/Itm and Itm/Hif conversion");
  SetOuterSize(290, 116);
  CenterOnScreen();

  Label1 = new toolkit::Label(this, 8, 8, 265, 39,
                              "Warning ! ITM files can be converted to HIF normaly, but some items, attributes, "
                              "spells, etc. from Hellfire do not exist in Diablo !");
  toolkit::SetTextColor(*Label1, Qt::red);
  Button1 = new toolkit::Button(this, 8, 56, 75, "ITM to &HIF");
  Button3 = new toolkit::Button(this, 104, 56, 75, "E&xit");
  Button2 = new toolkit::Button(this, 200, 56, 75, "HIF to &ITM");
  Button1->setObjectName("Button1");
  Button2->setObjectName("Button2");
  Button3->setObjectName("Button3");
  // The tab order takes both conversions before Exit, though Exit stands between them at 104.
  toolkit::SetTabOrder({{Button1, 0}, {Button2, 1}, {Button3, 2}});

  SetOnActivate([this] { FormActivate(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
  Button3->SetOnClick([this] { Button3Click(); });
  // The item's undo, and the buttons offer the other format of the item after it.
  Form1->LendUndoTo(*this, [this] { FormActivate(); });
}

void TForm5::FormActivate() {
  const ItemFormat format = Form1->Document.Format();
  Button1->setEnabled(format != ItemFormat::Hif);
  Button2->setEnabled(format != ItemFormat::Itm);
}

void TForm5::Button1Click() { ConvertTo(ItemFormat::Hif); }

void TForm5::Button2Click() { ConvertTo(ItemFormat::Itm); }

void TForm5::Button3Click() { Close(); }

void TForm5::ConvertTo(ItemFormat target) {
  // For Hif this turns Button1 off and Button2 on, leaving the way back as the one on offer.
  Button1->setEnabled(target != ItemFormat::Hif);
  Button2->setEnabled(target != ItemFormat::Itm);
  Form1->ConvertItem(target);
}
