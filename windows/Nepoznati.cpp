/*
 * Shows a set of the current record's fields as text boxes in a grid and writes them back on
 * request. SlotTable ties it together: a slot's number picks both the box and, for the record's
 * format, the field behind it. The constructor builds the boxes, activation and undo fill them
 * from the main window's document, and saving stores them there as one edit. Form1 must therefore
 * exist before this window is made.
 */
#include "windows/Nepoznati.h"

#include <string>
#include <vector>

#include <exception>

#include "windows/Glavni.h"
#include "items/field_texts.h"
#include "items/user_errors.h"
#include "items/slot_table.h"
#include "toolkit/accessible_text.h"
#include "toolkit/tab_order.h"
#include "windows/editing_rules.h"

using namespace kelvorn;

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  SetCaption("Unknown values  (Do not change if you don't know what value means)");
  SetOuterSize(418, 218);
  CenterOnScreen();

  std::vector<toolkit::TabPosition> tabs;
  for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
    // Five boxes to a row: slot 7 lands in column 2 of row 1, at 168, 32, and is named Edit8.
    const int column = static_cast<int>(slot % 5);
    const int row = static_cast<int>(slot / 5);
    auto* box = new toolkit::EditBox(this, 8 + 80 * column, 8 + 24 * row, 73);
    box->setObjectName("Edit" + QString::number(slot + 1));
    Edits[slot] = box;
    tabs.emplace_back(box, static_cast<int>(slot));
  }
  NameBoxes(Form1->Document.Format());
  Button2 = new toolkit::Button(this, 8, 160, 193, "&Save && Exit");
  Button1 = new toolkit::Button(this, 208, 160, 193, "E&xit");
  Button2->setObjectName("Button2");
  Button1->setObjectName("Button1");
  const int afterTheBoxes = static_cast<int>(SlotTable.size());
  // The slots take the tab positions from 0, so the buttons follow the last box. Exit comes before
  // Save in tab order, although Save stands on the left.
  tabs.insert(tabs.end(), {{Button2, afterTheBoxes + 1}, {Button1, afterTheBoxes}});
  toolkit::SetTabOrder(tabs);

  SetOnActivate([this] { FormActivate(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
  // The item's undo, and the boxes show the item after it.
  Form1->LendUndoTo(*this, [this] { FormActivate(); });
}

void TForm4::FormActivate() {
  const ItemDocument& document = Form1->Document;
  if (document.Format() == ItemFormat::None) return;
  // Named again because the document may have changed format since the window was made, and a
  // slot's field and offset depend on the format.
  NameBoxes(document.Format());
  const RecordView record = document.Current();
  for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
    const FieldId field = SlotTable[slot].In(document.Format());
    FollowEditingRules(*Edits[slot], field);
    Edits[slot]->SetText(*ShownText(record, field));
  }
}

void TForm4::NameBoxes(ItemFormat format) {
  if (format == ItemFormat::None) return;
  // The boxes have no captions: a screen reader names each by its field and where it lies.
  for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
    const FieldId field = SlotTable[slot].In(format);
    const std::string name = std::string(FieldOf(field).name) + ", offset " + std::to_string(*OffsetOf(field, format));
    toolkit::SetAccessibleText(*Edits[slot], name, "");
  }
}

void TForm4::Button1Click() { Close(); }

void TForm4::Button2Click() {
  // The slots before a text that cannot be stored stay stored, as one step.
  std::exception_ptr failure;
  Form1->Document.Edit([&](RecordView& record) {
    try {
      for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
        StoreText(record, SlotTable[slot].In(record.Format()), Edits[slot]->Text());
      }
    } catch (const UserError&) {
      // Kept rather than thrown through Edit, so that the edit ends normally with the slots stored
      // so far. If slot 7 fails, slots 0 to 6 are stored and those from 8 on are not tried.
      failure = std::current_exception();
    }
  });
  // Thrown again before Close, so the window stays open with the text as typed.
  if (failure) std::rethrow_exception(failure);
  Close();
}
