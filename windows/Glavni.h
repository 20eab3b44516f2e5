#pragma once
// The main window: every field of the item that has a meaning, and the eight commands.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_lists.h"
#include "items/encodings.h"
#include "items/field_editing.h"
#include "items/item_document.h"
#include "items/item_record.h"
#include "toolkit/buttons.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/label.h"

class TForm1 : public toolkit::Form {
 public:
  TForm1();
  ~TForm1() override;

  toolkit::EditBox *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
  toolkit::EditBox *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19;
  toolkit::EditBox *Edit20, *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28;
  toolkit::EditBox *Edit29, *Edit30, *Edit31, *Edit32, *Edit33, *Edit35, *Edit36, *Edit37, *Edit38;
  toolkit::EditBox *Edit39, *Edit40, *Edit41, *Edit42, *Edit43;
  toolkit::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7;
  toolkit::ComboBox *ComboBox8, *ComboBox9, *ComboBox10, *ComboBox11, *ComboBox12, *ComboBox13;
  toolkit::Button *BitBtn1, *BitBtn2, *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
  toolkit::RadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  toolkit::CheckBox *CheckBox1, *CheckBox2;
  toolkit::Panel *Panel1, *Panel2;
  toolkit::Label* CreditLabel;
  toolkit::OpenDialog OpenDialog1;
  toolkit::SaveDialog SaveDialog1;

  // Where the Help window finds its text; set when the catalogue could be read at start.
  std::string HelpFilePath;

  // The item being edited. The window's controls store each edit into it as it is made; the other
  // windows read it and change it through it.
  kelvorn::ItemDocument Document;

  void FormCreate();
  void FormDestroy();
  void BitBtn1Click();  // load
  // The load command for a file already chosen: named on the command line or dropped on the window.
  void LoadItem(const std::string& path);
  // A made item shown as a load shows a file: the record of its format becomes the current one,
  // the lists are filled and every control shows it. The caption names the item until it is saved;
  // no file is the item's yet, so the save dialog suggests none.
  void ShowMadeItem(kelvorn::ItemFormat format, const kelvorn::ItemRecord& bytes);
  // The same for any item that is no file's, such as one taken from a hero: the caption shows the
  // origin's name.
  void ShowUnsavedItem(kelvorn::ItemFormat format, const kelvorn::ItemRecord& bytes, kelvorn::ItemOrigin origin);
  // Before what would replace the item: true when nothing unsaved is lost, because there is
  // nothing unsaved, or the user saved it, or chose to discard it; false when the user cancelled
  // or the save failed (its error shown).
  bool MayReplaceItem();
  // Whether the item has changes that no file holds: edits stored into the document, or a box whose
  // text cannot be stored. The empty item of the start has none.
  bool HasUnsavedChanges() const;
  // The conversion window's work: the item becomes the other format's, and the save proposes the
  // file's name with that format's extension. The controls stay as they are.
  void ConvertItem(kelvorn::ItemFormat target);
  void UndoEdit();
  void RedoEdit();
  // The item's undo and redo keys in another window of the item, which then runs `after` to show the
  // item as the step left it.
  void LendUndoTo(toolkit::Form& window, toolkit::Handler after = {});
  // Puts the field, or the whole item, back as it was loaded or last saved, as a step.
  void RevertField(kelvorn::FieldId field);
  void RevertAll();
  // Where a text typed since the item was shown stores something other than it says, the note the
  // command line's set prints for it, by the box's label, in UTF-8: in the order of the fields.
  std::vector<std::string> StoreNotes() const;
  void FormDropFiles(const toolkit::Form::DroppedFiles& dropped);
  void BitBtn2Click();  // save
  void Button1Click();  // About
  void Button2Click();  // exit
  void Button3Click();  // Help
  void Button4Click();  // hints off and on
  void Button5Click();  // conversion
  void Button6Click();  // "Unknown values"
  void ComboBox13Change();
  void RadioButton1Click();
  void RadioButton2Click();

  toolkit::ComboBox* ComboBoxOf(kelvorn::CatalogueList list) const;
  toolkit::EditBox* EditBoxOf(kelvorn::FieldId field) const;    // nullptr for a field no edit box shows
  toolkit::CheckBox* CheckBoxOf(kelvorn::FieldId field) const;  // nullptr for a field no check box shows

  // The text of the control that edits the field, as the save stores it: a box's text, the selected
  // quality's name ("" for none), a check box's FlagText. A field no control edits is a logic_error.
  std::string ControlText(kelvorn::FieldId field) const;
  // Stores every control into the record in the save's order; stops at the first text that cannot
  // be stored, with the fields before it stored.
  void StoreControls(kelvorn::RecordView& record) const;

  // What the window learnt of a field's control when it last showed the item or stored an edit
  // there, so that the windows showing the item never read a control again.
  struct ControlFacts {
    std::string text;                       // as ControlText gave it
    std::optional<std::string> unstorable;  // why the text cannot be stored, also when it is empty
    // The field's bytes as a save would store the text, where they differ from the document's, as
    // for a loaded value the control cannot show; empty where they are the same.
    std::vector<std::uint8_t> storedOtherwise;
    int unheldCharacters = 0;  // of a name box
  };
  const ControlFacts& FactsOf(kelvorn::FieldId field) const { return controlFacts_[static_cast<std::size_t>(field)]; }

  // Each runs, unguarded, whenever a load has set the current format, also when the file was no
  // item file and no control changed: for windows that show the item or follow its format.
  void AddOnFormatLoaded(toolkit::Handler handler) { onFormatLoaded_.push_back(std::move(handler)); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // Stores the field's control into the document, as an edit of the user's.
  void ControlEdited(kelvorn::FieldId field);
  void WatchFieldControls();
  // Shows the item after an undo or a redo: caption, save dialog, controls.
  void ShowDocument();
  void ShowUnsavedMark();
  // Writes the item to the file, as the save command does after its dialog; false when the user
  // chose not to replace a file changed on disk, or the item has no format.
  bool SaveItemTo(const std::string& path);
  std::string SaveChangesQuestion() const;
  // Shows the document's item in the controls, whose changes meanwhile are no edits; the lists are
  // filled again when asked or when they hold another format's entries.
  void ShowItem(bool refillLists);
  void ShowRecord(const kelvorn::RecordView& record, bool refillLists);
  void ShowField(const kelvorn::RecordView& record, kelvorn::FieldId field);
  void FillLists(kelvorn::ItemFormat format);
  void ShowListEntries(const kelvorn::RecordView& record, bool refillLists);
  // Sets each list box whose field shows None on an item of this quality to the None entry.
  void ShowNoneUnlessUnique(std::optional<kelvorn::ItemQuality> quality);
  void BindFieldControls();
  toolkit::RadioButton* QualityButton(kelvorn::ItemQuality quality) const;
  std::optional<kelvorn::ItemQuality> SelectedQuality() const;

  // How the control that edits a field gives its text and shows one; empty for a field that no
  // control of this window edits.
  struct FieldControl {
    std::function<std::string()> text;
    std::function<void(const std::string&)> show;
  };

  std::array<FieldControl, kelvorn::FieldCount> fieldControls_;
  // While the window shows the item, the controls' changes are no edits.
  bool showing_ = false;
  // The fields whose boxes hold a text that cannot be stored.
  std::array<bool, kelvorn::FieldCount> unstorable_{};
  // The note of each box's typed text that stores something else.
  std::array<std::optional<std::string>, kelvorn::FieldCount> storeNotes_{};
  // Whether the field's box holds a text the user typed, rather than one set or chosen.
  bool Typed(kelvorn::FieldId field) const;
  // The text the field's control was given, in UTF-8: a box's as the user last entered it, before
  // the box's capitals and length limit.
  std::string EnteredText(kelvorn::FieldId field) const;
  // The record with the control's text stored, and the note of that one store, which says what the
  // entered text stores where that is not what it says.
  struct StoredControl {
    kelvorn::ItemRecord record;
    std::optional<kelvorn::StoreNote> note;
  };
  // The note's words by the box's label, where the card has no note of its own for what it tells.
  std::optional<std::string> StoreNoteLine(kelvorn::FieldId field, std::optional<kelvorn::StoreNote> note) const;
  // Reads the field's control, and every control, once, as an edit or a showing of the item leaves it.
  // LearnControl gives none when the text cannot be stored; the note only for an edit, as a showing
  // forgets the notes.
  enum class StoreNoting { ForAnEdit, None };
  std::optional<StoredControl> LearnControl(kelvorn::FieldId field, StoreNoting noting);
  void LearnControls();
  std::array<ControlFacts, kelvorn::FieldCount> controlFacts_{};
  // Forgets what the controls held before the item was shown again.
  void ForgetBoxStates();
  // The item files loaded in this run, newest first, kept for the next runs when the window goes.
  std::vector<std::string> loadedThisRun_;
  // The format of the lists' entries, none before any load.
  std::optional<kelvorn::ItemFormat> listsFormat_;

  std::array<toolkit::ComboBox*, kelvorn::ListCount> listBoxes_{};
  void FormatLoaded() const;

  std::vector<toolkit::Handler> onFormatLoaded_;
};

extern TForm1* Form1;
