#pragma once
// The "Item card" window: the item as the game's information box will print it, following every
// edit in the main window, with notes where the game will surprise the user. Opened and closed with
// F2 from either window; it stays open beside the main window while the user edits there. Above the
// box, the item's picture from the player's own game files, once they are known.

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

  // What a picture of the card holds: the item's picture, the information box and the unique item
  // box.
  QWidget* CardPicture;
  InventoryPicture* PictureArea;  // shown once the game files are known
  ItemCardBoxes Boxes;            // the lost lines apart, under the game label
  toolkit::Label* GameLabel;  // whose rules the picture follows: "As Hellfire shows it"
  toolkit::TextViewer* Notes;
  toolkit::Label* PicturesLine;  // where the pictures come from, or how to get them
  toolkit::Button* SavePictureButton;
  toolkit::Button* GameFilesButton;
  toolkit::Button* CloseButton;
  toolkit::SaveDialog PictureDialog;
  toolkit::OpenDialog GameFilesDialog;

  // Whether the item's picture was asked for and has not come yet: the card shows the bare cells
  // meanwhile.
  bool AwaitingPicture() const { return asked_.has_value(); }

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
  bool answering_ = false;  // drawing an answer, which asks for nothing
  toolkit::ChangeWatch watch_;
};

extern ItemCardWindow* CardWindow;
