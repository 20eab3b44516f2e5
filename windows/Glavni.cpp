/*
 * Builds the main editing window from layout tables and ties item fields to the controls that show
 * them. BuildControls makes the controls, and BindFieldControls then stores for each bound field a
 * pair of functions that read and write its control as text, so ControlText need not know what
 * kind of control it reads. The click handlers open the other windows, switch the hints, or keep
 * the quality buttons and the catalogue lists in step. The constructor runs FormCreate last, and
 * the destructor runs FormDestroy.
 */
#include "windows/Glavni.h"

#include <QApplication>
#include <QColor>
#include <stdexcept>
#include <vector>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Glavni_layout.h"
#include "windows/Help.h"
#include "windows/Nepoznati.h"
#include "windows/editing_rules.h"
#include "catalogue/catalogue.h"
#include "catalogue/data_folder.h"
#include "files/recent_files.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "toolkit/accessible_text.h"
#include "toolkit/application.h"
#include "toolkit/tab_order.h"
#include "toolkit/colors.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

// The conversion window reads the document and borrows the undo through this pointer, so the main
// window has to be made before it.
TForm1* Form1 = nullptr;

namespace {

constexpr char creditHint[] = "Good hunting down there, and mind the Butcher!";

}  // namespace

TForm1::TForm1() {
  SetCaption(std::string(window_title::ApplicationTitle));
  SetTitleBar(TitleBar::MainWindowButtons);
  SetClosesOnEscape(false);
  SetOuterSize(695, 556);
  BuildControls();
  CenterOnScreen();

  OpenDialog1.SetTitle("Open HIF or ITM file");
  OpenDialog1.SetFilter(window_texts::openFilter);
  SaveDialog1.SetTitle("Save HIF or ITM file");
  SaveDialog1.SetFilter(window_texts::firstSaveFilter);

  toolkit::RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::BuildControls() {
  using namespace main_window;
  // Each control adds its position here, and SetTabOrder applies them together near the end.
  // Positions count within one parent: the radio buttons' 0 to 2 are inside Panel1, which itself
  // stands at 54 in the window.
  std::vector<toolkit::TabPosition> tabs;

  for (const Frame& frame : frames) new toolkit::Bevel(this, frame.left, frame.top, frame.width, frame.height);
  Panel1 = new toolkit::Panel(this, 488, 344, 185, 81);
  Panel2 = new toolkit::Panel(this, 488, 432, 185, 57);
  SetHint(Panel1, "Type of item");
  // The panels have no captions; a screen reader names them by what they hold.
  toolkit::SetAccessibleText(*Panel1, "Type of item", "");
  toolkit::SetAccessibleText(*Panel2, "Identified and Use Allowed", "");
  tabs.insert(tabs.end(), {{Panel1, 54}, {Panel2, 55}});

  // The first caption made is the name row's, which side windows leave clear.
  QWidget* nameCaption = nullptr;
  const auto addCaption = [&](const ControlCaption& caption, int controlTop) {
    // A placement without a caption text makes no label. The label goes 8 below the control's top,
    // so a control at 40 gets its caption at 48.
    if (!caption.text) return;
    auto* label = new toolkit::Label(this, caption.left, controlTop + 8, caption.text);
    if (nameCaption == nullptr) nameCaption = label;
  };
  // A box without a caption of its own shares its row's caption, so its hint names it.
  const auto describe = [](QWidget* box, const ControlCaption& caption, const char* hint) {
    toolkit::SetAccessibleText(*box, caption.text ? caption.text : hint, hint);
  };
  for (const EditPlacement& place : editPlacements) {
    auto* edit = new toolkit::EditBox(this, place.left, place.top, place.width);
    edit->setObjectName(place.name);
    FollowEditingRules(*edit, place.field);
    SetHint(edit, place.hint);
    addCaption(place.caption, place.top);
    describe(edit, place.caption, place.hint);
    tabs.emplace_back(edit, place.tab);
    // The table holds pointers to members, so this fills the window's own member, which the
    // handlers and bindings use later.
    this->*place.control = edit;
  }
  for (const ComboPlacement& place : comboPlacements) {
    // A list placed in a panel has the panel as its parent, so its left and top count from the
    // panel's corner; the panels must be made before this loop.
    QWidget* parent = place.panel ? static_cast<QWidget*>(this->*place.panel) : this;
    auto* combo = new toolkit::ComboBox(parent, place.left, place.top, place.width);
    combo->setObjectName(place.name);
    FollowEditingRules(*combo, DefinitionOf(place.list).field);
    SetHint(combo, place.hint, place.alwaysHint);
    addCaption(place.caption, place.top);
    describe(combo, place.caption, place.hint);
    tabs.emplace_back(combo, place.tab);
    this->*place.control = combo;
    // Indexed by the list's enum value, which is how ComboBoxOf finds the box again.
    listBoxes_[static_cast<std::size_t>(place.list)] = combo;
  }
  for (const ButtonPlacement& place : buttonPlacements) {
    auto* button = new toolkit::Button(this, place.left, place.top, place.width, place.text);
    button->setObjectName(place.name);
    SetHint(button, place.hint, place.alwaysHint);
    tabs.emplace_back(button, place.tab);
    this->*place.control = button;
  }
  for (const FreeCaption& caption : freeCaptions) new toolkit::Label(this, caption.left, caption.top, caption.text);

  const auto qualityCaption = [](ItemQuality quality) { return std::string(QualityName(quality)); };
  RadioButton1 = new toolkit::RadioButton(Panel1, 8, 8, 57, qualityCaption(ItemQuality::Normal));
  RadioButton2 = new toolkit::RadioButton(Panel1, 8, 32, 57, qualityCaption(ItemQuality::Magic));
  RadioButton3 = new toolkit::RadioButton(Panel1, 8, 56, 57, qualityCaption(ItemQuality::Unique));
  // The game's colours of normal, magic and unique items, on the dark ground they are drawn on
  // there: white and yellow text cannot be read on the window's light grey.
  toolkit::SetBackgroundColor(*Panel1, QColor(0x20, 0x20, 0x20));
  const std::pair<toolkit::RadioButton*, QColor> qualityColors[] = {
      {RadioButton1, Qt::white}, {RadioButton2, QColor(0x60, 0x80, 0xFF)}, {RadioButton3, Qt::yellow}};
  int radioTab = 0;
  for (const auto& [radio, color] : qualityColors) {
    toolkit::SetTextColor(*radio, color);
    tabs.emplace_back(radio, radioTab++);
  }
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2->setObjectName("RadioButton2");
  RadioButton3->setObjectName("RadioButton3");

  CheckBox1 = new toolkit::CheckBox(Panel2, 8, 8, 97, "Identified");
  CheckBox2 = new toolkit::CheckBox(Panel2, 8, 32, 97, "Use Allowed");
  CheckBox1->setObjectName("CheckBox1");
  CheckBox2->setObjectName("CheckBox2");
  SetHint(CheckBox1, "Identified", true);
  SetHint(CheckBox2, "Use allowed", true);
  tabs.insert(tabs.end(), {{CheckBox1, 0}, {CheckBox2, 1}});

  CreditLabel = new toolkit::Label(this, 560, 496, "by Drensil ");
  CreditLabel->SetFont(toolkit::ArialFont(16, true));
  // A dark theme's window colour would leave the blue hard to read.
  toolkit::SetTextColor(*CreditLabel, toolkit::ReadableOn(Qt::blue, palette().color(QPalette::Window)));
  SetHint(CreditLabel, creditHint);

  toolkit::SetTabOrder(tabs);
  // The bindings capture the control pointers by value, so they are made only after the code above
  // has set them; made earlier, they would hold on to pointers not yet set.
  BindFieldControls();
  WatchFieldControls();
  LearnControls();
  SetKeptClear({nameCaption, Edit24, Edit30, BitBtn1, BitBtn2});

  BitBtn1->SetOnClick([this] { BitBtn1Click(); });
  BitBtn2->SetOnClick([this] { BitBtn2Click(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
  Button3->SetOnClick([this] { Button3Click(); });
  Button4->SetOnClick([this] { Button4Click(); });
  Button5->SetOnClick([this] { Button5Click(); });
  Button6->SetOnClick([this] { Button6Click(); });
  ComboBox13->SetOnChange([this] { ComboBox13Change(); });
  RadioButton1->SetOnClick([this] { RadioButton1Click(); });
  RadioButton2->SetOnClick([this] { RadioButton2Click(); });
  SetOnDropFiles([this](const DroppedFiles& dropped) { FormDropFiles(dropped); });
  SetOnUndoRedo([this] { UndoEdit(); }, [this] { RedoEdit(); });
  // A typed text is one step until the user goes on to another control.
  connect(qApp, &QApplication::focusChanged, this, [this] { Document.CloseStep(); });
  Document.AddListener([this](DocumentChange) { ShowUnsavedMark(); });
}

void TForm1::BindFieldControls() {
  const auto bind = [this](FieldId field, FieldControl control) {
    fieldControls_[static_cast<std::size_t>(field)] = std::move(control);
  };
  // Edit boxes and lists share this binding, as their text passes unchanged both ways.
  const auto bindBox = [&](FieldId field, auto* box) {
    bind(field, {[box] { return box->Text(); }, [box](const std::string& text) { box->SetText(text); }});
  };
  const auto bindCheckBox = [&](FieldId field, toolkit::CheckBox* box) {
    // Reading gives the flag's text for the box's state; writing ticks the box only for the text
    // of true, so any other text clears it.
    bind(field, {[box] { return std::string(FlagText(box->Checked())); },
                 [box](const std::string& text) { box->SetChecked(text == FlagText(true)); }});
  };
  for (const main_window::EditPlacement& place : main_window::editPlacements)
    bindBox(place.field, this->*place.control);
  for (const ListDefinition& definition : CatalogueLists()) bindBox(definition.field, ComboBoxOf(definition.list));
  // With no quality button chosen the field reads as empty text. Writing uses the result of
  // QualityOfName directly, so the text must be the name of a quality.
  bind(FieldId::Quality, {[this] {
                            const auto quality = SelectedQuality();
                            return quality ? std::string(QualityName(*quality)) : std::string();
                          },
                          [this](const std::string& text) { QualityButton(*QualityOfName(text))->SetChecked(true); }});
  for (const FieldId flag : {FieldId::Identified, FieldId::UseAllowed}) bindCheckBox(flag, CheckBoxOf(flag));
}

void TForm1::FormCreate() {
  // The help path is set before the catalogue is read, so Help works even without a catalogue.
  HelpFilePath = FindDataFiles().help;
  LoadCatalogue();
}

void TForm1::FormDestroy() {
  Catalogue.clear();
  // The recent files are written only when this run loaded something; a run without a load skips
  // the call.
  if (!loadedThisRun_.empty()) KeepRecentFiles(loadedThisRun_);
}

void TForm1::Button1Click() { Form2->ShowModal(); }

void TForm1::Button2Click() { Close(); }

void TForm1::Button3Click() { Form3->ShowModal(); }

void TForm1::Button4Click() {
  // The new state is the opposite of the current one, and the caption names what the next click
  // does: once hints are shown, it offers to turn them off.
  const bool show = !ShowHints();
  SetShowHints(show);
  Button4->SetCaption(show ? "Hi&nts off" : "Hi&nts on");
}

void TForm1::Button5Click() { Form5->ShowModal(); }

void TForm1::Button6Click() { Form4->ShowModal(); }

// Choosing an entry in this list marks the item as Unique. The buttons for the other two qualities
// work the opposite way and set lists to none through ShowNoneUnlessUnique.
void TForm1::ComboBox13Change() { RadioButton3->SetChecked(true); }

void TForm1::RadioButton1Click() { ShowNoneUnlessUnique(ItemQuality::Normal); }

void TForm1::RadioButton2Click() { ShowNoneUnlessUnique(ItemQuality::Magic); }

// Walks the catalogue lists and lets ShownAsNone decide by field and quality which ones are set to
// the none entry; the others keep their text.
void TForm1::ShowNoneUnlessUnique(std::optional<ItemQuality> quality) {
  for (const ListDefinition& definition : CatalogueLists()) {
    if (ShownAsNone(definition.field, quality)) ComboBoxOf(definition.list)->SetText(window_texts::noneEntry);
  }
}

toolkit::ComboBox* TForm1::ComboBoxOf(CatalogueList list) const { return listBoxes_[static_cast<std::size_t>(list)]; }

// Searches the layout table by field and reads the member its row points to; a field without an
// edit box gives nullptr, which a caller has to allow for.
toolkit::EditBox* TForm1::EditBoxOf(FieldId field) const {
  for (const main_window::EditPlacement& place : main_window::editPlacements) {
    if (place.field == field) return this->*place.control;
  }
  return nullptr;
}

// Only the two flag fields have a check box; for any other field the result is nullptr.
toolkit::CheckBox* TForm1::CheckBoxOf(FieldId field) const {
  switch (field) {
    case FieldId::Identified: return CheckBox1;
    case FieldId::UseAllowed: return CheckBox2;
    default: return nullptr;
  }
}

// Each named quality has its own button, so nullptr comes back only for a value outside the three.
// SelectedQuality and the Quality binding use the result without a test and rely on this.
toolkit::RadioButton* TForm1::QualityButton(ItemQuality quality) const {
  switch (quality) {
    case ItemQuality::Normal: return RadioButton1;
    case ItemQuality::Magic: return RadioButton2;
    case ItemQuality::Unique: return RadioButton3;
  }
  return nullptr;
}

// Asks the buttons in turn, so the first checked one wins; no checked button gives nullopt, which
// the Quality binding turns into empty text.
std::optional<ItemQuality> TForm1::SelectedQuality() const {
  for (const ItemQuality quality : {ItemQuality::Normal, ItemQuality::Magic, ItemQuality::Unique}) {
    if (QualityButton(quality)->Checked()) return quality;
  }
  return std::nullopt;
}

std::string TForm1::ControlText(FieldId field) const {
  const FieldControl& control = fieldControls_[static_cast<std::size_t>(field)];
  // A field that was not bound has no reader to call; the error then names the field.
  if (!control.text) throw std::logic_error(std::string(FieldOf(field).name) + " is not shown in the main window");
  return control.text();
}
