#include "programs/kelvorn/program.h"

#include <QTimer>
#include <string>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Glavni.h"
#include "windows/Help.h"
#include "windows/HeroesWindow.h"
#include "windows/ItemCardWindow.h"
#include "windows/MakeItemWindow.h"
#include "windows/Nepoznati.h"
#include "windows/WhatChangedWindow.h"
#include "windows/graphic_list_pictures.h"
#include "windows/item_pictures.h"
#include "windows/window_title.h"
#include "toolkit/application.h"
#include "toolkit/handler.h"

void CreateWindows() {
  toolkit::SetApplicationTitle(std::string(window_title::ApplicationTitle));
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  Form4 = new TForm4;
  Form5 = new TForm5;
  Pictures = new ItemPictures;
  CardWindow = new ItemCardWindow(*Form1, {Form4, Form5}, *Pictures);
  OfferWhatChangedWindow(*Form1);
  OfferMakeItemWindow(*Form1);
  OfferHeroesWindow(*Form1, *Pictures);
  ShowPicturesInGraphicList(*Form1, *Pictures);
}

void LoadAtStart(const std::string& path) {
  QTimer::singleShot(0, Form1, [path] { toolkit::RunGuarded([&] { Form1->LoadItem(path); }); });
}

void DestroyWindows() {
  delete MakeWindow;
  MakeWindow = nullptr;
  delete HeroesForm;
  HeroesForm = nullptr;
  delete CardWindow;
  CardWindow = nullptr;
  delete ChangesWindow;
  ChangesWindow = nullptr;
  delete Form5;
  delete Form4;
  delete Form3;
  delete Form2;
  delete Form1;
  delete Pictures;
  Pictures = nullptr;
  Form5 = nullptr;
  Form4 = nullptr;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}
