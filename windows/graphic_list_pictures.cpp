#include "windows/graphic_list_pictures.h"

#include "windows/inventory_picture.h"
#include "catalogue/catalogue_lists.h"
#include "pictures/picture_error.h"

using namespace kelvorn;

void ShowPicturesInGraphicList(TForm1& window, ItemPictures& pictures) {
  toolkit::ComboBox* list = window.ComboBoxOf(CatalogueList::Graphic);
  const auto picture = [list, &pictures, &window](int index) {
    if (!pictures.Search().found) return QImage();
    // The list holds the entries of the format loaded last; after a file of neither format, the
    // Hellfire archives hold every picture there is.
    const ItemFormat game = window.Document.Format() == ItemFormat::Itm ? ItemFormat::Itm : ItemFormat::Hif;
    try {
      return pictures.Picture(CodeOfEntryText(list->ItemText(index)), game, true);
    } catch (const PictureError&) {
      // The entry keeps its text alone; the card names what is wrong with the game files.
    } catch (const UserError&) {
      // An entry that is not a code, such as a comment line of the catalogue.
    }
    return QImage();
  };
  list->SetEntryPictures(picture, QSize(inventory_look::cellSize, inventory_look::cellSize));
  pictures.AddOnChange([list] { list->ForgetEntryPictures(); });
}
