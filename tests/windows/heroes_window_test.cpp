// The "Heroes" window: opened with F6, it shows a save's hero, its inventory on the game's grid and
// every item; "Take" shows an item in the main window, named by where it came from, and "Put back"
// writes the main window's item into the hero, where it came from, once the user says yes.

#include <QTest>

#include "heroes/hero.h"
#include "support/active_window.h"
#include "support/test_hero.h"
#include "window_fixture.h"
#include "windows/HeroesWindow.h"
#include "windows/window_title.h"

using namespace kelvorn;

namespace {

class HeroesWindowTest : public WindowTest {
 protected:
  void OpenWithSave() {
    save = folder.WriteText("single_0.sv", test_hero::Save(test_hero::Equipped(ItemFormat::Itm)));
    ShowActive(*Form1);
    QTest::keyClick(Form1, Qt::Key_F6);
    ASSERT_TRUE(HeroesForm && HeroesForm->isVisible());
    dialogs.PickNext(save);
    HeroesForm->OpenButton->click();
  }
  static void Choose(int entry) {
    toolkit::ListBox* list = HeroesForm->ItemList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(entry)).center());
  }
  std::string save;
};

TEST_F(HeroesWindowTest, ShowsTheHeroAndTakesAnItemIntoTheMainWindow) {
  OpenWithSave();
  ASSERT_NE(HeroesForm->ShownHero(), nullptr);
  const std::vector<std::string> entries = {
      "head: Cap",         "left-hand: Short Sword",   "inv1: Buckler",           "inv2: 1200 gold pieces",
      "inv3: Short Sword", "belt1: Potion of Healing", "belt4: Potion of Healing"};
  ASSERT_EQ(HeroesForm->ItemList->Count(), static_cast<int>(entries.size()));
  for (int i = 0; i < HeroesForm->ItemList->Count(); ++i) EXPECT_EQ(HeroesForm->ItemList->ItemText(i), entries[i]);
  // A click on the grid's cell chooses the item there: the Buckler at the top left.
  QTest::mouseClick(HeroesForm->Inventory, Qt::LeftButton, {}, HeroInventory::CellRect(10).center());
  EXPECT_EQ(HeroesForm->ItemList->ItemIndex(), 2);
  // The body slots and the belt: the left hand's box, and the belt's first.
  QTest::mouseClick(HeroesForm->Slots, Qt::LeftButton, {}, HeroSlotStrip::BoxRect(4).center());
  EXPECT_EQ(HeroesForm->ItemList->ItemIndex(), 1);
  QTest::mouseClick(HeroesForm->Slots, Qt::LeftButton, {}, HeroSlotStrip::BoxRect(7).center());
  EXPECT_EQ(HeroesForm->ItemList->ItemIndex(), 5);

  Choose(1);
  HeroesForm->TakeButton->click();
  EXPECT_EQ(Form1->Caption(), window_title::CaptionFor(window_title::HeroItemName("Aldric", "left hand")));
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), *test_hero::Equipped(ItemFormat::Itm).body[4]);
  EXPECT_EQ(Form1->Document.Origin().kind, OriginKind::HeroSlot);
  EXPECT_FALSE(Form1->HasUnsavedChanges()) << "nothing is changed yet";
}

TEST_F(HeroesWindowTest, PutBackWritesTheItemWhereItCameFromOnceAsked) {
  OpenWithSave();
  Choose(4);  // inv3
  HeroesForm->TakeButton->click();
  const std::vector<std::uint8_t> before = TempFolder::Read(save);
  messages.AnswerNext(false);
  HeroesForm->PutBackButton->click();
  EXPECT_EQ(TempFolder::Read(save), before);
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back().substr(0, 42), "Put Short Sword back into Aldric's inv3? C");

  messages.AnswerNext(true);
  HeroesForm->PutBackButton->click();
  ASSERT_EQ(folder.Names().size(), 4u) << "the save, its kept copy, Data.txt and Help.txt";
  const std::vector<std::string> shown = MessageTexts();
  ASSERT_FALSE(shown.empty());
  const std::string said =
      "Put Short Sword into inv3 (column 10, row 4). The old save is kept as " + save + ".kelvorn-";
  EXPECT_EQ(shown.back().substr(0, said.size()), said);
  const Hero hero = ReadHero(OpenHeroSave(save, ""));
  EXPECT_EQ(ItemAt(hero, {SlotArea::Inventory, 2})->cells, (std::vector<std::size_t>{19, 29, 39}));
}

TEST_F(HeroesWindowTest, AnItemFromABodySlotGoesToTheFirstFreePlaceSayingSo) {
  OpenWithSave();
  Choose(1);  // left-hand
  HeroesForm->TakeButton->click();
  messages.AnswerNext(true);
  HeroesForm->PutBackButton->click();
  const std::vector<std::string> shown = MessageTexts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("into the first free place of Aldric's inventory? It came from left hand, where Kelvorn "
                          "puts no item back."),
            std::string::npos)
      << shown[0];
  EXPECT_EQ(shown[1].substr(0, 44), "Put Short Sword into inv4 (column 3, row 3).");
  EXPECT_EQ(HeroesForm->ShownHero()->items.size(), 8u);
}

}  // namespace
