#pragma once
// An editable drop-down box whose text is exactly what was set or typed. Qt's editable combo box
// completes typed text, adds it to the list on Enter, picks the first entry when an empty list is
// filled, takes wheel turns without the focus and steps from an entry the text may no longer show;
// this one does none of that. Texts are bytes in its code page (Western1252 unless set).

#include <QComboBox>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/code_page.h"
#include "toolkit/handler.h"

namespace toolkit {

class EntryPictureDelegate;

class ComboBox : public QComboBox {
  // Its class name tells screen readers apart from Qt's own (accessible_roles.h).
  Q_OBJECT

 public:
  ComboBox(QWidget* parent, int left, int top, int width, int height = 21);

  void SetCodePage(CodePage codePage) { codePage_ = codePage; }

  // Empties the list and the text.
  void Clear();
  // Appends the entries in one step; the text stays as it was.
  void AddItems(const std::vector<std::string>& items);
  int Count() const { return count(); }
  std::string ItemText(int index) const;

  std::string Text() const;
  // Shows the text from its start; this does not count as a change.
  void SetText(const std::string& text);

  // Runs when the user types or chooses an entry (from the list, by the wheel or by the arrow
  // keys), never when code changes the box.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

  // Pictures beside the entries in the open list, scaled down to fit `room`; the closed box keeps
  // its look and size. The maker gives an entry's picture (a null image for none) when the list
  // opens for the first time since the entry was added or the pictures were forgotten, so that no
  // picture is made before the user looks.
  void SetEntryPictures(std::function<QImage(int index)> maker, QSize room);
  // Makes the pictures again at the next opening.
  void ForgetEntryPictures();
  // The entry's picture as made; a null image before it is made and for an entry without one.
  QImage EntryPicture(int index) const;

  // Opens the list with the entry shown current, and at least as wide as its widest entry.
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void KeepTextWhile(const std::function<void()>& change);
  // The entry whose text the box shows, or -1.
  int ShownEntry() const;
  // Chooses the entry next to the one shown (the first when none is shown).
  void Step(int direction);
  void MakeEntryPictures();

  CodePage codePage_ = CodePage::Western1252;
  Handler onChange_;
  std::function<QImage(int index)> pictureMaker_;
  EntryPictureDelegate* pictureDelegate_ = nullptr;
};

}  // namespace toolkit
