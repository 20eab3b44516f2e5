// The item's picture above the card's box, where the pictures come from, and the user's choice of
// the game files.

#include <QFile>
#include <QFontMetrics>

#include "windows/ItemCardWindow.h"
#include "windows/main_window_picture.h"
#include "cards/note_wordings.h"
#include "pictures/graphic_place.h"
#include "pictures/picture_error.h"
#include "toolkit/accessible_text.h"
#include "toolkit/code_page.h"

using namespace kelvorn;

namespace {

constexpr char noGameFilesText[] =
    "The item's picture comes from the game's own files: \"Game files...\" shows the editor where "
    "DIABDAT.MPQ or hellfire.mpq is.";

QString FileNameText(const std::string& path) { return QFile::decodeName(path.c_str()); }

// A text that names files, in the file-name encoding, as the card's notes show texts: in the
// game's code page.
std::string InCardCodePage(const std::string& text) {
  return toolkit::FromDisplay(FileNameText(text), toolkit::CodePage::Western1252);
}

}  // namespace

void ItemCardWindow::ShowPicture(std::optional<ItemCard>& card) {
  ShowPicturesSource();
  if (!pictures_.Search().found) {
    PictureArea->hide();
    return;
  }
  PictureArea->show();
  toolkit::SetAccessibleText(*PictureArea, card ? "Picture of " + card->name.text : "No item", "");
  const std::optional<ItemPictureKey> key = card ? MainWindowPictureKey(mainWindow_) : std::nullopt;
  if (!key) {
    PictureArea->ShowNothing();
    return;
  }
  const std::optional<GraphicPlace> place = GraphicPlaceOf(key->graphic);
  const QSize size = place ? QSize(place->width, place->height) : QSize();
  // The card never waits for the game files: it shows the bare cells, or the picture it has, at
  // once, and draws again when the picture is there. Every drawing but an answer's asks again, so
  // that an archive changed on disk is read as it is now.
  const bool answered = answer_ && answer_->key == *key;
  PictureArea->Show(size, answered ? answer_->picture : QImage());
  if (answered && !answer_->error.empty()) {
    card->notes.push_back(MakeNote<NoteKind::NoPicture>({FieldId::Graphic},
                                                        place::reason(Words({Plain(InCardCodePage(answer_->error))}))));
  }
  if (answering_ || (asked_ && *asked_ == *key)) return;
  asked_ = key;
  const ItemPictureKey asked = *key;
  pictures_.PictureSoon(*this, asked.graphic, asked.game, asked.usable,
                        [this, asked](const QImage& picture, const std::string& error) {
                          if (asked_ && *asked_ == asked) asked_.reset();
                          answer_ = PictureAnswer{asked, picture, error};
                          answering_ = true;
                          Draw();
                          answering_ = false;
                        });
}

void ItemCardWindow::ShowPicturesSource() {
  const GameArchiveSearch& search = pictures_.Search();
  if (!search.found) {
    PicturesLine->SetText(noGameFilesText);
    PicturesLine->setToolTip(FileNameText(NoGameArchivesText(search)));
    return;
  }
  const GameArchives& archives = *search.found;
  PicturesLine->setText(
      QStringLiteral("Pictures from the game files in\n") +
      PicturesLine->fontMetrics().elidedText(FileNameText(archives.folder), Qt::ElideMiddle, PicturesLine->width()));
  QStringList paths;
  for (const std::string* archive : {&archives.hellfire, &archives.patch, &archives.diablo}) {
    if (!archive->empty()) paths << FileNameText(*archive);
  }
  if (!search.passedOver.empty()) paths << FileNameText(PassedOverText(search));
  PicturesLine->setToolTip(paths.join(QLatin1Char('\n')));
}

void ItemCardWindow::GameFilesButtonClick() {
  // The dialog opens where the pictures come from now.
  if (const auto& found = pictures_.Search().found) {
    GameFilesDialog.SetFileName(found->diablo.empty() ? found->hellfire : found->diablo);
  }
  if (!GameFilesDialog.Execute()) return;
  pictures_.Choose(GameFilesDialog.FileName());
}
