#pragma once
// The main window's Graphic list (ComboBox3) with each entry's picture beside its text in the open
// list, once the game files are known. The pictures are made when the list first opens, not at start.

#include "windows/Glavni.h"
#include "windows/item_pictures.h"

void ShowPicturesInGraphicList(TForm1& window, ItemPictures& pictures);
