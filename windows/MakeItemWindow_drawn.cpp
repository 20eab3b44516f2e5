// "As the game draws it": the item the game would drop of the base, drawn from a seed at a level as
// `kelvorn-item new --draw` draws it, so that a multiplayer game keeps it as it is.

#include "windows/MakeItemWindow.h"
#include "game/creation_info.h"
#include "game/item_generation.h"
#include "game/item_rebuild.h"
#include "cards/card_notes.h"
#include "cards/note_words.h"
#include "cards/note_wordings.h"
#include "windows/main_window_words.h"
#include "game/making_texts.h"
#include "toolkit/accessible_text.h"

using namespace kelvorn;

namespace {

constexpr int controlLeft = 72;
constexpr auto highestLevel = static_cast<int>(creation_info::Level);
constexpr int firstLevel = 30;

}  // namespace

// Lays out two rows starting at `top`, the second 24 lower: a top of 100 puts its check boxes at
// 126. The letters after "&" are access keys, different for each caption here, and a new caption
// needs one of its own.
void MakeItemWindow::BuildDrawnControls(int top) {
  DrawnBox = new toolkit::CheckBox(this, controlLeft, top + 2, 160, "As the game d&raws it");
  auto* levelCaption = new toolkit::Label(this, controlLeft + 170, top + 4, "Le&vel:");
  LevelBox = new toolkit::SpinBox(this, controlLeft + 210, top, 56);
  LevelBox->SetRange(0, highestLevel, firstLevel);
  // A label cannot take the focus, so its access key passes it to the level box.
  levelCaption->setBuddy(LevelBox);
  AnotherButton = new toolkit::Button(this, controlLeft + 295, top - 2, 75, "An&other");
  top += 24;
  OnlyGoodBox = new toolkit::CheckBox(this, controlLeft, top + 2, 90, "Only &good");
  UniqueMonsterBox = new toolkit::CheckBox(this, controlLeft + 95, top + 2, 175, "Dropped by a unique mons&ter");
  SinglePlayerBox = new toolkit::CheckBox(this, controlLeft + 275, top + 2, 100, "Single &player");
  SetHint(DrawnBox, "Draws every choice from a seed, as the game draws a drop: the game's rebuild gives it again");
  SetHint(LevelBox, "CheckCode's level: a monster's level, or twice the dungeon's");
  SetHint(OnlyGoodBox, "A drop made of useful affixes only");
  SetHint(SinglePlayerBox, "Drawn as a single-player game draws it; else as a multiplayer game does");
  SetHint(AnotherButton, "Draws again from a fresh seed");
  toolkit::SetAccessibleText(*LevelBox, "Level", "");
}

void MakeItemWindow::DrawnChanged() {
  // The game drops an item unidentified.
  if (Drawn()) IdentifiedBox->SetChecked(false);
  EnableChoices();
  Preview();
}

// Asks for no quality, affix or spell, since those come from the seed. Seed, level and the check
// boxes settle the draw, so the same request can be made again until one of them changes.
std::optional<DrawRequest> MakeItemWindow::DrawChoices() const {
  if (Base() == nullptr) return std::nullopt;
  DrawRequest request;
  request.game = Game();
  request.base = *base_;
  request.seed = seed_;
  request.level = LevelBox->Value();
  request.uniqueMonster = UniqueMonsterBox->Checked();
  request.onlyGood = OnlyGoodBox->Checked();
  request.players = SinglePlayerBox->Checked() ? Players::Single : Players::Multi;
  // Set just for a base that holds gold; for others the request keeps its default.
  if (WhatBaseTakes(Game(), *Base()).gold) request.gold = GoldAmount->Value();
  request.identified = IdentifiedBox->Checked();
  return request;
}

MadeItem MakeItemWindow::DrawnItem() const {
  // Needs a chosen base, as DrawChoices() is used without a test; Preview checks Base() first. The
  // type is written with its namespace because inside this class DrawnItem alone means this
  // method.
  const kelvorn::DrawnItem drawn = DrawItem(*DrawChoices());
  MadeItem made;
  made.bytes = drawn.bytes;
  made.game = Game();
  made.playerFields = drawn.playerFields;
  return made;
}

// Needs made_ to be set: ShowCard calls this after building the card from it. The card's own notes
// cover the multiplayer rebuild, so just an item drawn for single player is rebuilt here.
std::string MakeItemWindow::RebuildText(const ItemCard& card) const {
  const MainWindowWords words(mainWindow_, card.format);
  const auto noteText = [&words](const CardNote& note) {
    std::string text;
    // Puts a line break between lines and none before the first.
    for (const std::string& line : NoteTextLines(NoteText(note, words), "    "))
      text += (text.empty() ? "" : "\n") + line;
    return text;
  };
  if (!Drawn() || !SinglePlayerBox->Checked()) {
    // The card's last note says what a multiplayer game's rebuild changes, or why there is none here.
    for (const CardNote& note : card.notes) {
      if (note.kind == NoteKind::RebuiltDifferently || note.kind == NoteKind::NotRebuiltHere) return noteText(note);
    }
    return "A multiplayer game, or a new single-player game, rebuilds this item from its seed, and it comes back "
           "unchanged.";
  }
  // Drawn for a single-player game, as a new one rebuilds it.
  ItemRecord bytes = made_->bytes;
  const RecordView record(bytes, made_->game);
  const RebuiltItem rebuilt = RebuildItem(record, Players::Single);
  // Tested before the changes are listed, since without a rebuild there is no second record to
  // compare with.
  if (!rebuilt.rebuilt) return noteText(NotRebuiltHereNote(rebuilt.notRebuiltReason));
  const std::vector<FieldChange> changes = RebuildChanges(record, rebuilt);
  if (changes.empty()) return "A new single-player game rebuilds this item from its seed, and it comes back unchanged.";
  ItemRecord after = rebuilt.bytes;
  return noteText(RebuiltDifferentlyNote(record, RecordView(after, made_->game), changes));
}

void MakeItemWindow::GoldChanged() {
  // Cleared first, so a note about an earlier amount goes away once an amount within the limit is
  // entered.
  goldNote_.clear();
  if (GoldAmount->Value() > MostGold) {
    // Written before the box is set back, because it quotes the amount typed. An amount equal to
    // MostGold passes without a note.
    goldNote_ = GoldOutsideText(GoldAmount->Value(), MostGold) + ": the box takes " + std::to_string(MostGold) + ".";
    GoldAmount->SetValue(MostGold);
  }
  Preview();
}
