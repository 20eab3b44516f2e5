// The game's own drawing of the card's boxes, from the player's game files, in place of the plain
// boxes: enlarged without smoothing, under the item's picture as in the plain view.

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "cards/game_box_text.h"
#include "cards/note_wordings.h"
#include "pictures/picture_error.h"
#include "toolkit/code_page.h"
#include "windows/ItemCardWindow.h"
#include "windows/ItemCardWindow_look.h"

using namespace kelvorn;

namespace {

// Between the pictures, in the game's pixels.
constexpr int gap = 8;

// The images one under the other, each centred, on the ground of the game's boxes.
QImage Stacked(const std::vector<const QImage*>& images) {
  int width = 0, height = 0;
  for (const QImage* image : images) {
    width = std::max(width, image->width());
    height += image->height() + (height > 0 ? gap : 0);
  }
  QImage stacked(width, height, QImage::Format_RGB32);
  stacked.fill(Qt::black);
  QPainter painter(&stacked);
  int top = 0;
  for (const QImage* image : images) {
    painter.drawImage((width - image->width()) / 2, top, *image);
    top += image->height() + gap;
  }
  return stacked;
}

}  // namespace

bool ItemCardWindow::BoxesKey::operator==(const BoxesKey& other) const {
  const auto sameInfo = [](const InfoBoxText& a, const InfoBoxText& b) {
    return a.name == b.name && a.details == b.details && a.colour == b.colour;
  };
  const auto sameUnique = [](const std::optional<UniqueBoxText>& a, const std::optional<UniqueBoxText>& b) {
    return a.has_value() == b.has_value() && (!a || (a->title == b->title && a->powers == b->powers));
  };
  return format == other.format && sameInfo(info, other.info) && sameUnique(unique, other.unique);
}

bool ItemCardWindow::ShowsGameDrawing() const { return GameDrawing->isVisibleTo(this); }

int ItemCardWindow::Zoom() const { return ZoomBox->ItemIndex() + 1; }

QImage ItemCardWindow::GameDrawingAtGameScale(bool withPicture) const {
  std::vector<const QImage*> images;
  if (withPicture && !PictureArea->Picture().isNull()) images.push_back(&PictureArea->Picture());
  images.push_back(&infoBoxDrawing_);
  if (!uniqueBoxDrawing_.isNull()) images.push_back(&uniqueBoxDrawing_);
  return Stacked(images);
}

void ItemCardWindow::ShowGameDrawing(std::optional<ItemCard>& card) {
  const bool gameFiles = pictures_.Search().found.has_value();
  if (!viewChosen_) (gameFiles ? GameDrawingButton : PlainTextButton)->setChecked(true);
  GameDrawingButton->setEnabled(gameFiles);
  GameDrawingButton->setToolTip(
      gameFiles ? QString()
                : QStringLiteral("Needs the game's own files: \"Game files...\" shows the editor where they are"));
  ZoomBox->setEnabled(gameFiles && GameDrawingButton->isChecked());
  infoBoxDrawing_ = QImage();
  uniqueBoxDrawing_ = QImage();
  GameDrawing->hide();
  const std::optional<InfoBoxText> info = card ? InfoBoxTextOf(*card) : std::nullopt;
  if (!gameFiles || !GameDrawingButton->isChecked() || !info) return;
  // As the item's picture, the drawing is asked for and shown when it comes; until then the last
  // drawing stands in, so that typing does not flicker between the two views.
  const BoxesKey key{card->format, *info, UniqueBoxTextOf(*card)};
  const bool answered = boxesAnswer_ && boxesAnswer_->key == key;
  if (!answering_ && !(boxesAsked_ && *boxesAsked_ == key)) {
    boxesAsked_ = key;
    pictures_.GameBoxesSoon(*this, key.format, key.info, key.unique,
                            [this, key](const ItemPictures::GameBoxImages& boxes, const std::string& error) {
                              if (boxesAsked_ && *boxesAsked_ == key) boxesAsked_.reset();
                              boxesAnswer_ = BoxesAnswer{key, boxes, error};
                              answering_ = true;
                              Draw();
                              answering_ = false;
                            });
  }
  if (answered && !boxesAnswer_->error.empty()) {
    const QString reason = QFile::decodeName(boxesAnswer_->error.c_str());
    card->notes.push_back(MakeNote<NoteKind::NoGameDrawing>(
        {}, place::reason(Words({Plain(toolkit::FromDisplay(reason, toolkit::CodePage::Western1252))}))));
    return;
  }
  if (!boxesAnswer_ || boxesAnswer_->boxes.infoBox.isNull()) return;
  infoBoxDrawing_ = boxesAnswer_->boxes.infoBox;
  uniqueBoxDrawing_ = boxesAnswer_->boxes.uniqueBox;
  const QImage boxes = GameDrawingAtGameScale(false);
  GameDrawingImage->setPixmap(
      QPixmap::fromImage(boxes.scaled(boxes.size() * Zoom(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  GameDrawingImage->resize(boxes.size() * Zoom());
  GameDrawing->show();
}
