// What a screen reader says of the boxes: read through Qt's accessibility interface, as a reader
// reads them.

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <initializer_list>
#include <set>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Glavni_layout.h"
#include "windows/Help.h"
#include "windows/HeroesWindow.h"
#include "windows/ItemCardWindow.h"
#include "windows/MakeItemWindow.h"
#include "windows/Nepoznati.h"
#include "windows/WhatChangedWindow.h"
#include "window_fixture.h"

namespace {

// Gives a marker text where Qt has no interface for the control, so a comparison fails with a
// readable message and no null pointer is followed.
std::string Said(QWidget* control, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(text).toStdString() : "(not accessible)";
}

class AccessibleNames : public kelvorn::WindowTest {};

TEST_F(AccessibleNames, EachBoxIsNamedByItsCaptionOrElseItsHintAndDescribedByItsHint) {
  Form1->Button4->click();  // hints off: a reader still describes the boxes
  struct Case {
    QWidget* box;
    std::string name;
    std::string description;
  };
  // The first row takes its name from the caption and its description from the hint. The second
  // and the last have the hint for both.
  const Case cases[] = {
      {Form1->Edit24, "Name & Price", "Name of identified item"},
      {Form1->Edit30, "Price of identified item", "Price of identified item"},  // shares the row's caption
      {Form1->Edit26, "Trance (h)", "Transfer code (?)"},
      {Form1->ComboBox8, "Magic Spec 1", "Special magic ability 1"},
      {Form1->ComboBox13, "Unique item number", "Unique item number"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Said(c.box, QAccessible::Name), c.name) << c.box->objectName().toStdString();
    EXPECT_EQ(Said(c.box, QAccessible::Description), c.description) << c.box->objectName().toStdString();
  }

  // Every box can be told from every other by its name alone.
  std::set<std::string> names;
  std::vector<QWidget*> boxes;
  for (QLineEdit* edit : Form1->findChildren<QLineEdit*>(QRegularExpression("^Edit"))) boxes.push_back(edit);
  for (QComboBox* combo : Form1->findChildren<QComboBox*>(QRegularExpression("^ComboBox"))) boxes.push_back(combo);
  // Boxes are gathered by the start of their object names, then counted against the placement
  // tables. A differing total stops the test, as the uniqueness check below would otherwise run on
  // the wrong set.
  ASSERT_EQ(boxes.size(), std::size(main_window::editPlacements) + std::size(main_window::comboPlacements))
      << "the window's own boxes, and only those";
  for (QWidget* box : boxes) {
    const std::string name = Said(box, QAccessible::Name);
    EXPECT_FALSE(name.empty()) << box->objectName().toStdString();
    // `second` is false when the set already holds the name, so the later of two boxes with one
    // name is the one reported.
    EXPECT_TRUE(names.insert(name).second) << box->objectName().toStdString() << " shares its name " << name;
  }
}

TEST_F(AccessibleNames, TheItemCardsBoxesAndNotesAreNamed) {
  const std::pair<QWidget*, std::string> named[] = {
      {CardWindow->Boxes.InfoBox, "Information box"},
      {CardWindow->Boxes.UniqueBox, "Unique item box"},
      {CardWindow->Boxes.LostBox, "Lost past the game's four lines:"},
      {CardWindow->Notes, "Notes"},
  };
  for (const auto& [box, name] : named) EXPECT_EQ(Said(box, QAccessible::Name), name);
}

TEST_F(AccessibleNames, EachChoiceOfTheMakeItemWindowIsNamedOrLabelledByItsCaption) {
  OpenOrCloseMakeItemWindow(*Form1);
  // A drop-down list says the entry it shows; its caption is its label.
  const std::pair<QWidget*, std::string> labelled[] = {
      {MakeWindow->PrefixBox, "Prefix:"}, {MakeWindow->SuffixBox, "Suffix:"}, {MakeWindow->UniqueBox, "Unique:"},
      {MakeWindow->SpellBox, "Spell:"},   {MakeWindow->OilBox, "Oil:"},
  };
  for (const auto& [box, caption] : labelled) {
    // The caption is reached as a related object, not as the box's own name. Comparing the whole
    // list also fails a box that has no label or more than one.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    std::vector<std::string> labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
      labels.push_back(label->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(labels, std::vector<std::string>{caption});
  }
  // These are checked by their own accessible names, unlike the drop-down lists above. The two
  // roll boxes of a kind differ by the words "to hit".
  const std::pair<QWidget*, std::string> named[] = {
      {MakeWindow->BaseSearch, "Base item"},   {MakeWindow->BaseList, "Base items"},
      {MakeWindow->PrefixRoll, "Prefix roll"}, {MakeWindow->PrefixToHit, "Prefix roll to hit"},
      {MakeWindow->SuffixRoll, "Suffix roll"}, {MakeWindow->SuffixToHit, "Suffix roll to hit"},
      {MakeWindow->ChargesRoll, "Charges"},    {MakeWindow->GoldAmount, "Gold"},
  };
  for (const auto& [box, name] : named) EXPECT_EQ(Said(box, QAccessible::Name), name);
}

// What a reader can reach in the window, with the names it passes on the way there. Frames, texts
// (a label's name is its text) and the insides of a text viewer are no controls.
void Walk(QAccessibleInterface* at, const std::string& path,
          std::vector<std::pair<std::string, QAccessibleInterface*>>& found) {
  // Goes depth first and adds each control before its children, so `found` keeps the order in
  // which they are met, with the path for failure messages.
  for (int i = 0; i < at->childCount(); ++i) {
    QAccessibleInterface* child = at->child(i);
    // Skipping an invisible child skips everything beneath it too.
    if (child == nullptr || child->state().invisible) continue;
    const std::string step = path + "/" + child->text(QAccessible::Name).toStdString();
    const QAccessible::Role role = child->role();
    // These roles are neither recorded nor entered, so a control inside one of them would not be
    // found.
    if (role == QAccessible::Border || role == QAccessible::StaticText || role == QAccessible::ScrollBar) continue;
    found.emplace_back(step, child);
    // An editable text is itself recorded and must have a name; only its insides are left out.
    if (role != QAccessible::EditableText) Walk(child, step, found);
  }
}

TEST_F(AccessibleNames, AWalkThroughEveryWindowFindsNoControlUnnamedAndOnlyTheMainWindowAWindow) {
  // The side windows are opened before the list below reads their pointers.
  OpenSideWindowsByTheirKeys();
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, CardWindow, MakeWindow,
                                                         ChangesWindow, HeroesForm}) {
    // Walk passes over invisible children, so each window is shown before its tree is read.
    window->show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(accessible->role(), window == Form1 ? QAccessible::Window : QAccessible::Dialog);
    std::vector<std::pair<std::string, QAccessibleInterface*>> found;
    Walk(accessible, window->windowTitle().toStdString(), found);
    // Without a minimum, a walk that found nothing would pass, because the loop below would have
    // nothing to check.
    EXPECT_GE(found.size(), 2u) << window->windowTitle().toStdString();
    for (const auto& [path, control] : found) {
      // A name of blanks alone counts as no name, hence the trim.
      EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty()) << path << " (role " << control->role() << ")";
    }
  }
}

TEST_F(AccessibleNames, AListIsNamedByItsLabelWithTheEntryItShowsAsItsValue) {
  Load(WriteItem("ring.itm", kelvorn::ItemFormat::Itm));
  // The entry is set first so that name and value can be told apart: the name stays "Equip place"
  // while the value follows the text shown.
  Form1->ComboBox1->SetText("01 - One hand (weapon or shield)");
  EXPECT_EQ(Said(Form1->ComboBox1, QAccessible::Name), "Equip place");
  EXPECT_EQ(Said(Form1->ComboBox1, QAccessible::Value), "01 - One hand (weapon or shield)");
  OpenOrCloseMakeItemWindow(*Form1);
  EXPECT_EQ(Said(MakeWindow->PrefixBox, QAccessible::Name), "Prefix:");
  // Nothing has been chosen in this list, and its value is then "(none)", not empty.
  EXPECT_EQ(Said(MakeWindow->PrefixBox, QAccessible::Value), "(none)");
}

TEST_F(AccessibleNames, TheUnknownValuesBoxesAreNamedByTheFieldAndOffsetOfTheirFormat) {
  // The same box, number 23, is read for both formats, so its name has to follow the format of the
  // loaded item: offset 396 in one, 258 in the other.
  const std::pair<kelvorn::ItemFormat, std::string> cases[] = {{kelvorn::ItemFormat::Hif, "HifOnly396, offset 396"},
                                                               {kelvorn::ItemFormat::Itm, "Unknown254, offset 258"}};
  for (const auto& [format, name] : cases) {
    Load(WriteItem(format == kelvorn::ItemFormat::Hif ? "a.hif" : "a.itm", format));
    // The checks run inside the callback, while the window is there to be read, and the callback
    // closes it when they are done.
    WithModal<TForm4>(Form1->Button6, [&](TForm4& window) {
      EXPECT_EQ(Said(window.Edits[23], QAccessible::Name), name);
      window.Close();
    });
  }
}

}  // namespace
