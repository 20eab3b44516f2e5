#pragma once
// The game's boxes of an item card, drawn as the game draws them: the information box, the unique
// item box under it, and the lines the game loses, set apart. The item card window and the "Make
// item" window show them alike.

#include <vector>

#include <QWidget>

#include "cards/item_card.h"
#include "toolkit/centred_line.h"
#include "toolkit/frames.h"
#include "toolkit/label.h"

// Whose rules the boxes follow: "As Hellfire shows it".
const char* CardGameText(kelvorn::ItemFormat game);

class ItemCardBoxes {
 public:
  // The information box and the unique item box go into `picture`, which holds what a picture of
  // the card shows; the lost lines into `lostParent`, where they are placed apart.
  ItemCardBoxes(QWidget* picture, QWidget* lostParent);

  toolkit::Panel* InfoBox;
  toolkit::CentredLine* NameLine;
  std::vector<toolkit::CentredLine*> ShownLines;  // the lines under the name the game shows
  toolkit::Panel* LostBox;                        // the lines past the game's four
  toolkit::Label* LostCaption;
  std::vector<toolkit::CentredLine*> LostLines;
  toolkit::Panel* UniqueBox;
  toolkit::CentredLine* UniqueTitle;
  std::vector<toolkit::CentredLine*> UniquePowers;

  // Shows the card's boxes, or none where the game shows none (an empty place) or there is no card.
  void Show(const kelvorn::ItemCard* card);
  // Places the information box at `top` of the picture and the unique item box under it; returns
  // the height of the picture they need.
  int Stack(int top);
};
