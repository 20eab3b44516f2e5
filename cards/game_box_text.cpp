/*
 * Copies a finished card's texts into the plain strings the game's two boxes are drawn from,
 * giving nothing when the card's box is not shown.
 */
#include "cards/game_box_text.h"

namespace kelvorn {

namespace {

TextColour TextColourOf(CardColour colour) {
  switch (colour) {
    case CardColour::Blue: return TextColour::Blue;
    case CardColour::Gold: return TextColour::Gold;
    case CardColour::White: break;
  }
  // White, and any value outside the enum, ends here.
  return TextColour::White;
}

}  // namespace

std::optional<InfoBoxText> InfoBoxTextOf(const ItemCard& card) {
  if (!card.boxShown) return std::nullopt;
  InfoBoxText text;
  text.name = card.name.text;
  // The game paints the whole box in the colour it chose for the name.
  text.colour = TextColourOf(card.name.colour);
  for (const CardLine& line : card.lines) {
    // Skipped lines leave no gap, so indexes in details may differ from those in card.lines.
    if (line.shown) text.details.push_back(line.text);
  }
  return text;
}

std::optional<UniqueBoxText> UniqueBoxTextOf(const ItemCard& card) {
  if (!card.boxShown || !card.unique) return std::nullopt;
  UniqueBoxText text;
  text.title = card.unique->title.text;
  // Powers are taken without testing shown, keeping every row's position.
  for (const CardLine& power : card.unique->powers) text.powers.push_back(power.text);
  return text;
}

}  // namespace kelvorn
