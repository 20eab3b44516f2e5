#pragma once
// The "Item card" window: the item as the game's information box will print it, following every
// edit in the main window, with notes where the game will surprise the user. Opened and closed with
// F2 from either window; it stays open beside the main window while the user edits there. Above the
// box, the item's picture from the player's own game files, once they are known. With the game
// files known, the boxes are the game's own drawing of them by default, enlarged without smoothing;
// the plain text of the card stays a choice.

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <optional>
#include <vector>

#include "windows/Glavni.h"
#include "windows/main_window_card.h"
#include "windows/inventory_picture.h"
#include "windows/item_card_boxes.h"
#include "windows/item_pictures.h"
#include "windows/main_window_picture.h"
#include "cards/item_card.h"
#include "toolkit/buttons.h"
#include "toolkit/choice_box.h"
#include "toolkit/change_watch.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/label.h"
#include "toolkit/text_viewer.h"

class ItemCardWindow : public toolkit::Form {
 public:
  // Follows the main window's controls, the load command, and the side windows that change the
  // record or its format; create it after them.
  ItemCardWindow(TForm1& mainWindow, std::vector<QWidget*> recordChangers, ItemPictures& pictures);

  // How the boxes are shown: as the game draws them, or as the card's plain text.
  toolkit::RadioButton* GameDrawingButton;
  toolkit::RadioButton* PlainTextButton;
  toolkit::ChoiceBox* ZoomBox;  // the game's drawing at 1x, 2x or 3x
  // What a picture of the card holds: the item's picture, the information box and the unique item
  // box.
  QWidget* CardPicture;
  // In the game's drawing view, under the item's picture in place of the boxes; it scrolls where
  // the window is too small for the drawing at its zoom.
  QScrollArea* GameDrawing;
  QLabel* GameDrawingImage;
  InventoryPicture* PictureArea;  // shown once the game files are known
  ItemCardBoxes Boxes;            // the lost lines apart, under the game label
  toolkit::Label* GameLabel;      // whose rules the picture follows: "As Hellfire shows it"
  toolkit::TextViewer* Notes;
  toolkit::Label* PicturesLine;  // where the pictures come from, or how to get them
  toolkit::Button* SavePictureButton;
  toolkit::Button* GameFilesButton;
  toolkit::Button* CloseButton;
  toolkit::SaveDialog PictureDialog;
  toolkit::OpenDialog GameFilesDialog;

  // Whether the item's picture or the game's drawing of its boxes was asked for and has not come
  // yet: the card shows the bare cells, and the last drawing or the plain boxes, meanwhile.
  bool AwaitingPicture() const { return asked_.has_value() || boxesAsked_.has_value(); }

  // F2: opens the window beside the main window, or closes it.
  void OpenOrClose();
  void SavePictureButtonClick();
  void GameFilesButtonClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Draw();
  void ShowCard(const MainWindowItem& item);
  // The item's picture, or the note why there is none.
  void ShowPicture(std::optional<kelvorn::ItemCard>& card);
  void ShowPicturesSource();
  // The game's drawing in place of the plain boxes, in the game's drawing view when the game files
  // can give it; else the plain boxes, with a note why where it was asked for.
  void ShowGameDrawing(std::optional<kelvorn::ItemCard>& card);
  bool ShowsGameDrawing() const;
  int Zoom() const;
  // The game's boxes as last drawn, one under the other, at the game's own scale; with the item's
  // picture over them for a picture of the card.
  QImage GameDrawingAtGameScale(bool withPicture) const;
  void ShowNotes(const MainWindowItem& item);
  void Layout();

  TForm1& mainWindow_;
  ItemPictures& pictures_;
  // The picture last answered, shown while it is that of the item; and the one asked for since.
  struct PictureAnswer {
    ItemPictureKey key;
    QImage picture;
    std::string error;
  };
  std::optional<PictureAnswer> answer_;
  std::optional<ItemPictureKey> asked_;
  // The same for the game's drawing of the boxes, by what they print.
  struct BoxesKey {
    kelvorn::ItemFormat format;
    kelvorn::InfoBoxText info;
    std::optional<kelvorn::UniqueBoxText> unique;
    bool operator==(const BoxesKey& other) const;
  };
  struct BoxesAnswer {
    BoxesKey key;
    ItemPictures::GameBoxImages boxes;
    std::string error;
  };
  std::optional<BoxesAnswer> boxesAnswer_;
  std::optional<BoxesKey> boxesAsked_;
  bool answering_ = false;  // drawing an answer, which asks for nothing
  toolkit::ChangeWatch watch_;
  // The game's boxes as last drawn, one game pixel to one pixel; null when not shown.
  QImage infoBoxDrawing_;
  QImage uniqueBoxDrawing_;
  // Until the user chooses a view, the game's drawing is shown whenever the game files are found.
  bool viewChosen_ = false;
  int fittedWidth_ = 0;  // the width the window was last given to fit what it shows
};

extern ItemCardWindow* CardWindow;
