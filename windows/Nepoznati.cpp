#include "Nepoznati.h"

#include <string>
#include <vector>

#include "encodings.h"
#include "item_files.h"
#include "slot_table.h"
#include "toolkit/tab_order.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  SetCaption("Unknown values  (Do not change if you don't know what value means)");
  SetOuterSize(418, 218);
  CenterOnScreen();

  std::vector<toolkit::TabPosition> tabs;
  for (int k = 1; k <= 30; ++k) {
    auto* box = new toolkit::EditBox(this, 8 + 80 * ((k - 1) % 5), 8 + 24 * ((k - 1) / 5), 73);
    box->setObjectName("Edit" + QString::number(k));
    Edits[static_cast<std::size_t>(k - 1)] = box;
    tabs.emplace_back(box, k - 1);
  }
  Button2 = new toolkit::Button(this, 8, 160, 193, "&Save && Exit");
  Button1 = new toolkit::Button(this, 208, 160, 193, "E&xit");
  Button2->setObjectName("Button2");
  Button1->setObjectName("Button1");
  tabs.insert(tabs.end(), {{Button2, 31}, {Button1, 30}});
  toolkit::SetTabOrder(tabs);

  SetOnActivate([this] { FormActivate(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
}

void TForm4::FormActivate() {
  if (CurrentFormat == ItemFormat::None) return;
  const RecordView record = RecordOf(CurrentFormat);
  for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
    Edits[slot]->SetText(NumberText(record.Value(SlotTable[slot].In(CurrentFormat))));
  }
}

void TForm4::Button1Click() { Close(); }

void TForm4::Button2Click() {
  if (CurrentFormat != ItemFormat::None) {
    RecordView record = RecordOf(CurrentFormat);
    for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
      record.SetValue(SlotTable[slot].In(CurrentFormat), ParseNumber(Edits[slot]->Text()));
    }
  }
  Close();
}
