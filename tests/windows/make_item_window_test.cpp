// The "Make item" window: opened with F3, its lists hold what the game allows on the base chosen,
// and "Use" puts the item into the main window, whose save then writes what the maker makes.

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <functional>

#include "windows/MakeItemWindow.h"
#include "windows/window_title.h"
#include "catalogue/catalogue.h"
#include "game/item_generation.h"
#include "game/item_rebuild.h"
#include "game/making_texts.h"
#include "game/oils.h"
#include "items/encodings.h"
#include "support/active_window.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

class MakeItemWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    const std::vector<std::string> shipped = ReadCatalogueFile(std::string(KELVORN_DATA_DIR) + "/Data.txt");
    Start(&shipped);
  }

  static void Open() {
    ShowActive(*Form1);
    QTest::keyClick(Form1, Qt::Key_F3);
    ASSERT_TRUE(MakeWindow->isVisible());
  }

  static void Click(toolkit::RadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  // Types part of the name into the search box and clicks the base item's entry.
  static void ChooseBase(const std::string& search, const std::string& entry) {
    MakeWindow->BaseSearch->setFocus();
    QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(MakeWindow->BaseSearch, QString::fromStdString(search));
    toolkit::ListBox* list = MakeWindow->BaseList;
    for (int i = 0; i < list->Count(); ++i) {
      if (list->ItemText(i) != entry) continue;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
      return;
    }
    ADD_FAILURE() << "no base entry " << entry;
  }

  // The names before the ranges, as the user reads the entries.
  static std::vector<std::string> EntryNames(const toolkit::ChoiceBox* box) {
    std::vector<std::string> names;
    for (int i = 0; i < box->Count(); ++i) {
      const std::string text = box->ItemText(i);
      names.push_back(text.substr(0, text.find("  ")));
    }
    return names;
  }

  // Chooses the entry of that name as the user does from the open list.
  static void Choose(toolkit::ChoiceBox* box, const std::string& name) {
    const std::vector<std::string> names = EntryNames(box);
    const auto found = std::find(names.begin(), names.end(), name);
    ASSERT_NE(found, names.end()) << name;
    ASSERT_TRUE(box->isEnabled()) << name;
    box->setCurrentIndex(static_cast<int>(found - names.begin()));
  }

  static void TypeNumber(toolkit::SpinBox* box, int value) {
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
  }

  static std::int32_t Affix(ItemFormat game, AffixKind kind, std::string_view name, std::int32_t base) {
    return FindAffix(game, kind, name, base).matches.at(0);
  }
};

// Every kind of item the window makes, chosen through its controls; the expected choices are the
// core's, named as the command line names them, with the window's fresh seed.
TEST_F(MakeItemWindowTest, WhatUseShowsIsSavedAsTheMakerMakesIt) {
  struct Case {
    std::string title;
    ItemFormat game;
    std::string search, entry;
    std::function<void()> choose;
    std::function<void(ItemChoices&)> expect;
  };
  const Case cases[] = {
      {"magic sword, rolls typed", ItemFormat::Itm, "long sw", "Long Sword",
       [] {
         Click(MakeWindow->MagicButton);
         Choose(MakeWindow->PrefixBox, "King's");
         TypeNumber(MakeWindow->PrefixRoll, 160);
         TypeNumber(MakeWindow->PrefixToHit, 80);
         Choose(MakeWindow->SuffixBox, "of haste");
       },
       [](ItemChoices& c) {
         c.quality = ItemQuality::Magic;
         c.affixes = {
             {AffixKind::Prefix, Affix(c.game, AffixKind::Prefix, "King's", c.base), Roll::Of(160), Roll::Of(80)},
             {AffixKind::Suffix, Affix(c.game, AffixKind::Suffix, "haste", c.base), Roll::Of(4), std::nullopt}};
       }},
      {"staff with a spell and a prefix, unidentified", ItemFormat::Hif, "long staff", "Long Staff",
       [] {
         Choose(MakeWindow->SpellBox, "Firebolt");
         TypeNumber(MakeWindow->ChargesRoll, MakeWindow->ChargesRoll->minimum());
         Click(MakeWindow->MagicButton);
         Choose(MakeWindow->PrefixBox, "Plentiful");
         MakeWindow->IdentifiedBox->click();
       },
       [](ItemChoices& c) {
         c.quality = ItemQuality::Magic;
         const std::int32_t firebolt = FindSpell(c.game, "Firebolt").matches.at(0);
         c.spell = firebolt;
         for (const SpellOffer& spell : StaffSpells(c.game)) {
           if (spell.spell == firebolt) c.charges = Roll::Of(spell.charges.least);
         }
         const AffixOffer plentiful = [&] {
           for (const AffixOffer& offer : AffixesFor(c.game, c.base, true)) {
             if (offer.affix->name == "Plentiful") return offer;
           }
           return AffixOffer{};
         }();
         c.affixes = {{AffixKind::Prefix, plentiful.affix->index, Roll::Of(plentiful.roll.most), std::nullopt}};
         c.identified = false;
       }},
      {"unique ring", ItemFormat::Itm, "ring", "Ring #151",
       [] {
         Click(MakeWindow->UniqueButton);
         Choose(MakeWindow->UniqueBox, "Bramble");
       },
       [](ItemChoices& c) {
         c.quality = ItemQuality::Unique;
         c.unique = FindUnique(c.game, "Bramble").matches.at(0);
       }},
      {"gold", ItemFormat::Hif, "gold", "Gold", [] { TypeNumber(MakeWindow->GoldAmount, 1234); },
       [](ItemChoices& c) { c.gold = 1234; }},
      {"oil", ItemFormat::Hif, "oil", "Oil", [] { Choose(MakeWindow->OilBox, "Oil of Hardening"); },
       [](ItemChoices& c) { c.oil = FindOil("Oil of Hardening").matches.at(0); }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ShowActive(*MakeWindow);
    // The game is the user's to choose while the main window shows no item of its own.
    ASSERT_TRUE(MakeWindow->GameGroup->isEnabled());
    Click(c.game == ItemFormat::Hif ? MakeWindow->HellfireButton : MakeWindow->DiabloButton);
    if (!MakeWindow->IdentifiedBox->Checked()) MakeWindow->IdentifiedBox->click();
    ChooseBase(c.search, c.entry);
    c.choose();
    ASSERT_TRUE(MakeWindow->UseButton->isEnabled()) << MakeWindow->RefusalLine->Text();
    const std::optional<ItemChoices> shown = MakeWindow->Choices();
    ASSERT_TRUE(shown);

    ItemChoices expected;
    expected.game = c.game;
    expected.base = FindBase(c.game, c.entry).matches.at(0);
    expected.seed = shown->seed;
    c.expect(expected);
    const ItemRecord made = kelvorn::MakeItem(expected).bytes;

    MakeWindow->UseButton->click();
    EXPECT_EQ(Form1->Document.Format(), c.game);
    const std::string name = ReadName(Form1->Document.Current().NameField(FieldId::IdentifiedName));
    EXPECT_EQ(Form1->Caption(), window_title::CaptionForMade(name));
    const std::string path = folder.Path() + "/made" + (c.game == ItemFormat::Hif ? ".hif" : ".itm");
    Save(path);
    EXPECT_EQ(ReadRecordFile(path), made);
    EXPECT_EQ(Form1->Caption(), window_title::CaptionFor(path));
    EXPECT_TRUE(MessageTexts().empty());
    // While the main window shows an item, the item made is of its game.
    ShowActive(*MakeWindow);
    EXPECT_FALSE(MakeWindow->GameGroup->isEnabled());
    // Back to no item, as after start, for the next case.
    Load(WriteItem("nothing.txt", ItemFormat::Itm));
    QApplication::processEvents();
    messages.Clear();
  }
}

TEST_F(MakeItemWindowTest, TheGameIsTheMainWindowsWhileItShowsAnItem) {
  Open();
  Load(WriteItem("staff.hif", ItemFormat::Hif, [](RecordView& item) { item.SetWord(FieldId::MaxDurability, 20); }));
  ShowActive(*MakeWindow);
  QApplication::processEvents();
  EXPECT_TRUE(MakeWindow->HellfireButton->Checked());
  EXPECT_FALSE(MakeWindow->GameGroup->isEnabled());
  ChooseBase("oil", "Oil");
  EXPECT_TRUE(MakeWindow->OilBox->isEnabled()) << "Hellfire's";
  Load(WriteItem("sword.itm", ItemFormat::Itm, [](RecordView& item) { item.SetWord(FieldId::MaxDurability, 20); }));
  QApplication::processEvents();
  EXPECT_TRUE(MakeWindow->DiabloButton->Checked());
  Load(WriteItem("nothing.txt", ItemFormat::Itm));
  QApplication::processEvents();
  EXPECT_TRUE(MakeWindow->GameGroup->isEnabled());
}

TEST_F(MakeItemWindowTest, TheCaptionNamesTheItemMadeUntilItIsSaved) {
  Open();
  ChooseBase("long sw", "Long Sword");
  Click(MakeWindow->MagicButton);
  Choose(MakeWindow->PrefixBox, "King's");
  Choose(MakeWindow->SuffixBox, "of haste");
  MakeWindow->UseButton->click();
  EXPECT_EQ(Form1->Caption(), KELVORN_TITLE "   [ new King's Sword of haste ]");
  // Made, not loaded: the save suggests no file.
  EXPECT_EQ(Form1->SaveDialog1.FileName(), "");
  EXPECT_EQ(Form1->EditBoxOf(FieldId::IdentifiedName)->Text(), "King's Sword of haste");
}

TEST_F(MakeItemWindowTest, TheListsHoldOnlyWhatTheGameAllowsOnTheBase) {
  Open();
  Click(MakeWindow->MagicButton);
  const std::vector<std::string> none{"(none)"};
  const auto titles = [](ItemFormat game, std::int32_t base, AffixKind kind, bool spell) {
    std::vector<std::string> names{"(none)"};
    for (const AffixOffer& offer : AffixesFor(game, base, spell)) {
      if (offer.affix->kind == kind) names.push_back(AffixTitle(*offer.affix));
    }
    return names;
  };
  ChooseBase("leather ar", "Leather Armor");
  const std::int32_t armour = FindBase(ItemFormat::Itm, "Leather Armor").matches.at(0);
  const std::vector<std::string> suffixes = EntryNames(MakeWindow->SuffixBox);
  EXPECT_EQ(suffixes, titles(ItemFormat::Itm, armour, AffixKind::Suffix, false));
  EXPECT_EQ(std::count(suffixes.begin(), suffixes.end(), "of haste"), 0) << "a weapon's";
  EXPECT_EQ(std::count(suffixes.begin(), suffixes.end(), "of the whale"), 1);
  EXPECT_EQ(EntryNames(MakeWindow->PrefixBox), titles(ItemFormat::Itm, armour, AffixKind::Prefix, false));
  EXPECT_EQ(MakeWindow->UniqueBox->Count(), static_cast<int>(UniquesFor(ItemFormat::Itm, armour).size()));

  // A staff with a spell takes charges among its prefixes and no suffix at all.
  ChooseBase("long staff", "Long Staff");
  const std::int32_t staff = FindBase(ItemFormat::Itm, "Long Staff").matches.at(0);
  Choose(MakeWindow->SpellBox, "Firebolt");
  EXPECT_EQ(EntryNames(MakeWindow->PrefixBox), titles(ItemFormat::Itm, staff, AffixKind::Prefix, true));
  EXPECT_EQ(EntryNames(MakeWindow->SuffixBox), none);
  EXPECT_FALSE(MakeWindow->SuffixBox->isEnabled());
  // A quest's cleaver takes no affixes: magic is no choice, and the window falls back to normal.
  ChooseBase("cleaver", "Cleaver");
  EXPECT_TRUE(MakeWindow->NormalButton->Checked());
  EXPECT_FALSE(MakeWindow->MagicButton->isEnabled());
  EXPECT_FALSE(MakeWindow->SpellBox->isEnabled());
}

TEST_F(MakeItemWindowTest, RollsStartAtTheMostAndRefusalsAreShownInTheWindow) {
  Open();
  ChooseBase("long sw", "Long Sword");
  Click(MakeWindow->MagicButton);
  EXPECT_FALSE(MakeWindow->UseButton->isEnabled()) << "magic without an affix";
  EXPECT_EQ(MakeWindow->RefusalLine->Text(), toolkit::ErrorBoxText(MagicNeedsAffixError().what()));
  Choose(MakeWindow->PrefixBox, "Silver");
  EXPECT_EQ(MakeWindow->PrefixRoll->minimum(), 16);
  EXPECT_EQ(MakeWindow->PrefixRoll->maximum(), 20);
  EXPECT_EQ(MakeWindow->PrefixRoll->Value(), 20);
  EXPECT_EQ(MakeWindow->Boxes.NameLine->Text(), "Silver Sword");
  TypeNumber(MakeWindow->PrefixRoll, 17);
  EXPECT_EQ(MakeWindow->Choices()->affixes.at(0).roll->value, 17);
  // Under the card, what a multiplayer game's rebuild from the seed makes of the chosen item, by the
  // main window's labels.
  ItemRecord bytes = MakeItem(*MakeWindow->Choices()).bytes;
  const RecordView chosen(bytes, ItemFormat::Itm);
  const std::vector<FieldChange> changes = RebuildChanges(chosen, RebuildItem(chosen));
  if (changes.empty()) {
    EXPECT_EQ(MakeWindow->RebuildLine->Text(),
              "A multiplayer game, or a new single-player game, rebuilds this item from its seed, and it comes back "
              "unchanged.");
  } else {
    EXPECT_EQ(MakeWindow->RebuildLine->Text().rfind(
                  "A multiplayer game, or a new single-player game, rebuilds this item from its seed:\n    ", 0),
              0u)
        << MakeWindow->RebuildLine->Text();
  }
  // A good prefix and an evil suffix never come together.
  Choose(MakeWindow->SuffixBox, "of frailty");
  const ItemFormat game = ItemFormat::Itm;
  const std::string clash =
      AlignmentsClashText(*AffixOf(AffixKind::Prefix, Affix(game, AffixKind::Prefix, "Silver", 0), game),
                          *AffixOf(AffixKind::Suffix, Affix(game, AffixKind::Suffix, "frailty", 0), game));
  EXPECT_NE(MakeWindow->RefusalLine->Text().find(clash), std::string::npos) << MakeWindow->RefusalLine->Text();
  EXPECT_FALSE(MakeWindow->UseButton->isEnabled());
  EXPECT_TRUE(MessageTexts().empty());
}

// As the game draws it, used and saved, the item passes the game's own check: a multiplayer game
// keeps it as it is.
TEST_F(MakeItemWindowTest, AnItemAsTheGameDrawsItPassesTheGamesCheck) {
  Open();
  MakeWindow->DrawnBox->click();
  EXPECT_FALSE(MakeWindow->IdentifiedBox->Checked()) << "the game drops items unidentified";
  // A base no drop makes more durable than the game's packed item keeps, whatever the fresh seed.
  ChooseBase("short sw", "Short Sword #114");
  TypeNumber(MakeWindow->LevelBox, 20);
  EXPECT_FALSE(MakeWindow->QualityGroup->isEnabled());
  EXPECT_FALSE(MakeWindow->PrefixBox->isEnabled());
  const std::int32_t seed = MakeWindow->DrawChoices()->seed;
  MakeWindow->AnotherButton->click();
  EXPECT_NE(MakeWindow->DrawChoices()->seed, seed) << "another seed";

  const std::optional<DrawRequest> request = MakeWindow->DrawChoices();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->level, 20);
  EXPECT_EQ(request->base, 114);
  EXPECT_EQ(request->players, Players::Multi);
  // The card says what the game's rebuild makes of it.
  EXPECT_EQ(MakeWindow->RebuildLine->Text(),
            "A multiplayer game, or a new single-player game, rebuilds this item from its seed, and it comes back "
            "unchanged.");
  EXPECT_EQ(MakeWindow->RefusalLine->Text(), "");
  const ItemRecord drawn = DrawItem(*request).bytes;
  MakeWindow->UseButton->click();
  const std::string path = folder.Path() + "/drawn.itm";
  Save(path);
  EXPECT_EQ(ReadRecordFile(path), drawn);
  EXPECT_EQ(QProcess::execute(KELVORN_ITEM, {"check", "--game", QString::fromStdString(path)}), 0);
}

// The base list works from the search box: typing narrows it, Down and Up move in it, Enter takes
// the entry there or the one left.
TEST_F(MakeItemWindowTest, TheBaseListWorksFromTheKeyboard) {
  Open();
  ShowActive(*MakeWindow);
  // Until there is a card, its half of the window says what stands there.
  EXPECT_TRUE(MakeWindow->CardPlace->isVisible());
  MakeWindow->BaseSearch->setFocus();
  QTest::keyClicks(MakeWindow->BaseSearch, "sword");
  toolkit::ListBox* list = MakeWindow->BaseList;
  ASSERT_GE(list->Count(), 3);
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Down);
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Down);
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Down);
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Up);
  EXPECT_FALSE(MakeWindow->Choices()) << "moving takes nothing";
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Return);
  ASSERT_TRUE(MakeWindow->Choices());
  EXPECT_EQ(MakeWindow->Choices()->base, FindBase(ItemFormat::Itm, list->ItemText(1)).matches.at(0));

  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(MakeWindow->BaseSearch, "gothic p");
  QTest::keyClick(MakeWindow->BaseSearch, Qt::Key_Enter);
  EXPECT_EQ(MakeWindow->Choices()->base, FindBase(ItemFormat::Itm, "Gothic Plate").matches.at(0));
  EXPECT_FALSE(MakeWindow->CardPlace->isVisible());
  EXPECT_TRUE(MakeWindow->CardPicture->isVisible());
  // While the main window shows an item, the game is its, and the window says so.
  EXPECT_FALSE(MakeWindow->GameFollows->isVisible());
  MakeWindow->UseButton->click();
  EXPECT_FALSE(MakeWindow->GameGroup->isEnabled());
  EXPECT_TRUE(MakeWindow->GameFollows->isVisible());
}

// More gold than a pile holds becomes the most it holds, with a note, however it is typed.
TEST_F(MakeItemWindowTest, GoldPastAPileIsTheMostAPileHolds) {
  Open();
  ChooseBase("gold", "Gold");
  TypeNumber(MakeWindow->GoldAmount, 6000);
  EXPECT_EQ(MakeWindow->GoldAmount->Value(), MostGold);
  EXPECT_EQ(MakeWindow->RefusalLine->Text(), GoldOutsideText(6000, MostGold) + ": the box takes 5000.");
  EXPECT_TRUE(MakeWindow->UseButton->isEnabled());
  EXPECT_EQ(MakeWindow->Choices()->gold, MostGold);
}

}  // namespace

namespace {

TEST_F(MakeItemWindowTest, UseAsksBeforeUnsavedEditsAreLost) {
  const std::string path =
      WriteItem("sword.itm", ItemFormat::Itm, [](RecordView& item) { item.SetValue(FieldId::Price, 3); });
  Load(path);
  Form1->Edit30->SetText("4");
  Open();
  ChooseBase("long sw", "Long Sword");
  messages.AnswerSaveNext(toolkit::SaveAnswer::Cancel);
  MakeWindow->UseButton->click();
  EXPECT_EQ(Form1->Document.Origin().saveName, path);
  EXPECT_EQ(Form1->Edit30->Text(), "4");
  messages.AnswerSaveNext(toolkit::SaveAnswer::Discard);
  MakeWindow->UseButton->click();
  EXPECT_EQ(Form1->Document.Origin().kind, OriginKind::Made);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, "Save changes to sword.itm?"));
}

}  // namespace
