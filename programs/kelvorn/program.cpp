#include "programs/kelvorn/program.h"

#include <QEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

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

namespace {

// Runs its handler once, in the first turn of the event loop after the window's first paint, which
// has put the frame on the screen by then.
class AfterFirstFrame : public QObject {
 public:
  AfterFirstFrame(QWidget& window, std::function<void()> handler) : QObject(&window), handler_(std::move(handler)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        toolkit::RunGuarded(handler_);
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void CreateMainWindow() {
  toolkit::SetApplicationTitle(std::string(window_title::ApplicationTitle));
  Form1 = new TForm1;
  Pictures = new ItemPictures;
  OfferWhatChangedWindow(*Form1);
  OfferMakeItemWindow(*Form1);
  OfferHeroesWindow(*Form1, *Pictures);
  ShowPicturesInGraphicList(*Form1, *Pictures);
}

void CreateHiddenWindows() {
  Form2 = new TForm2;
  Form3 = new TForm3;
  Form4 = new TForm4;
  Form5 = new TForm5;
  CardWindow = new ItemCardWindow(*Form1, {Form4, Form5}, *Pictures);
}

void CreateWindows() {
  CreateMainWindow();
  CreateHiddenWindows();
}

void ShowMainWindowFirst() {
  // Nothing reaches the hidden windows before the main window is on the screen, which their
  // building would only put off.
  new AfterFirstFrame(*Form1, CreateHiddenWindows);
  Form1->show();
}

void LoadAtStart(const std::string& path) {
  // The path is copied because the call runs later, and with Form1 as context it is dropped if
  // Form1 is gone by then.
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
