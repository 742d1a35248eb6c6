// The record forms of the feed libraries as one family: a modal dialog with head fields (the feed's key
// fields), a grid of nutrient rows and a basis choice, handing one feed back to the library editor on
// Save or Save As. Eight near-twins (a new-feed and an edit form for each kind of library) differ in
// data: their head fields, captions, decimals, which save converts air-dry values and with what
// message. That data is a row of RecordDialogVariant plus a table of head controls; what really
// differs in behaviour (the INRA type and group lists, the regular form's estimates, the checks of the
// new-feed forms) is a named hook.
//
// Rules:
//  1. The form never writes the library; it hands the feed back as a value, only after a confirmed
//     save (Save, Save As, or Yes to the closing question).
//  2. A form whose definition table cannot be read closes at once and hands nothing back: the record
//     would otherwise be written over with empty fields.
//  3. A conversion to the dry-matter basis keeps empty values empty.
#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/feed_record.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/grid_owner.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelk {

class BBrowser;

// How a head edit treats its text when the focus leaves it.
enum class FieldRule {
  Plain,      // a changed text marks the form changed
  NameDash,   // as Plain; every "-" becomes "_"
  Price2,     // a changed text becomes a number cell with 2 decimals (typing filtered)
  Price3,     // ... with 3 decimals
  Number0,    // ... with the decimals as typed
  ReadOnly,
};

// One head control: a label, an edit or a combo box.
struct HeadControl {
  enum class Kind { Label, Edit, Combo };
  Kind kind = Kind::Label;
  const char* name = "";
  const char* text = "";  // the label's text, or the control's tool tip
  DialogUnitRect at{};
  int limit = 0;
  FieldRule rule = FieldRule::Plain;
  const char* field = nullptr;               // the library field shown (edit forms)
  std::string FeedHandBack::*slot = nullptr;  // where Save hands the text back
  bool trimmed = true;                        // handed back trimmed
  const char* list_field = nullptr;           // a combo's list: the field's distinct values
  bool sorted = false;
  const char* prompt = nullptr;               // a combo's first entry
  std::vector<const char*> items{};           // a combo's fixed entries after the prompt
  bool editable = true;                       // a combo takes typed text
  const char* next = nullptr;                 // where the focus goes when it leaves ("BROWSER": the values)
};

struct RecordDialogVariant {
  const char* class_name;
  const char* caption;
  int width, height;  // dialog units
  bool edit;          // the original values column and Save As
  bool regular;       // hands its rows back in YYDEGER (else AYYDEGER)
  std::vector<const char*> column_captions;  // KOD, NAME, ABRRE, UNIT[, OVALUE], AVALUE
  bool original_editable;
  bool highlight_changed;
  int ceiling;       // decimals at most in a typed value, and shown
  int first_column;  // current column at opening
  bool positive_only;  // typing keeps no minus sign
  const char* dm_abbreviation;
  const char* dm_message;
  bool convert_on_save;
  bool convert_on_save_as;
  int converted_decimals;
  bool failed_save_keeps_open;  // Save with a missing DM keeps the form open (else it closes)
  bool frame_close_asks;        // the close box asks to save (else it hands nothing back)
  bool delete_marks_changed;
  const char* save_as_question;
  const char* changed_question;
  const char* save_name;  // object names of the three buttons
  const char* save_as_name;
  const char* cancel_name;
  const char* save_text;
  const char* save_as_text;
  const char* cancel_text;
  const char* basis_caption;
  const char* dm_label;
  const char* air_dry_label;
  const char* dm_radio_name;
  const char* air_dry_radio_name;
  DialogUnitRect grid_at;
  DialogUnitRect basis_at;
  int buttons_y;
  std::vector<HeadControl> head;
  const char* first_focus = nullptr;  // the edit that takes the focus when the form opens
};

class FeedRecordDialog : public QDialog, public GridOwner {
  Q_OBJECT
 public:
  // `table`: the editor's rows; `record`: the current feed (from 1); `definition_path`: the editor's
  // definition table; `insert`: the new feed goes at the current row.
  FeedRecordDialog(QWidget* owner, const RecordDialogVariant& variant, const LibraryTable& table, int record,
                   const std::string& definition_path, bool insert);
  ~FeedRecordDialog() override;

  // Builds the controls and reads the definitions and the record; false when the definitions could not
  // be read (rule 2).
  bool POSTINIT();
  bool opened() const { return opened_; }

  // After the form closed: the feed handed back, or nothing.
  std::optional<FeedHandBack> hand_back() const;
  int RESULT = 0;
  bool LYYCHANGE = false;
  bool LFKAYDET = false;
  bool ISFKAYDET() const { return LFKAYDET; }

  const RecordDialogVariant& variant() const { return variant_; }
  std::vector<NutrientRow>& rows() { return rows_; }
  BBrowser* BROWSER() const { return browser_; }
  QLineEdit* edit(const std::string& name) const;
  QComboBox* combo(const std::string& name) const;
  QRadioButton* RB_DM = nullptr;
  QRadioButton* RB_AIR_DRY = nullptr;
  QPushButton* PB_SAVE_BUTTON = nullptr;
  QPushButton* PB_SAVE_AS_BUTTON = nullptr;
  QPushButton* PB_CANCEL_BUTTON = nullptr;

  // The commands.
  void PB_KAYDET();
  void PB_FKAYDET();
  void PB_IPTAL();
  void FDELETE();
  // The focus leaves a head edit: its rule runs when the text changed since it was entered.
  void leave_field(QLineEdit* edit);
  // Types `text` into the value cell of row `recno` as the grid's cell editor would.
  void type_value(int recno, const std::string& text);
  // A choice from a combo's list.
  void LISTBOXSELECT(QComboBox* box);

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  // Enter moves between the head fields as Tab does, until the values take the keyboard.
  void set_field_navigation(bool on) override { field_navigation_ = on; }
  bool field_navigation() const { return field_navigation_; }
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;

 protected:
  // Hooks of the twins with real differences.
  virtual void after_build() {}
  virtual void after_record() {}
  // The basis choice can be used (the regular forms only on the dry-matter library).
  virtual bool basis_available() const { return true; }
  // Save's checks; false keeps the form open (after the hook's message).
  virtual bool save_checks() { return true; }
  // Texts the head table does not carry (codes, lists, fixed values).
  virtual void fill_hand_back(FeedHandBack& back, bool save_as) {}
  virtual void list_chosen(QComboBox* box) {}

  QLabel* add_label(const char* text, const DialogUnitRect& at);
  void set_old_text(QLineEdit* edit);
  const LibraryTable& table() const { return *table_; }
  int record() const { return record_; }
  bool inserting() const { return insert_; }
  const std::string& definition_path() const { return definition_path_; }
  void refresh_grid();

  void closeEvent(QCloseEvent* event) override;
  void reject() override { close(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  bool read_rows();
  void set_up_grid();
  bool DOKAYDET(bool save_as);
  void DOIPTAL();
  // False when a save from the question failed its checks (the form stays open).
  bool SONKONT();
  void finish();
  FeedHandBack collect(bool save_as) const;
  void leave_pending();
  void move_focus_after(const HeadControl& control);

  const RecordDialogVariant& variant_;
  const LibraryTable* table_;
  int record_;
  std::string definition_path_;
  bool insert_;
  bool opened_ = false;
  bool finished_ = false;
  bool LEDITGUARD = true;
  bool field_navigation_ = true;
  std::vector<NutrientRow> rows_;
  std::optional<FeedHandBack> back_;
  std::unique_ptr<ArrayServer> server_;
  BBrowser* browser_ = nullptr;
  QGroupBox* basis_box_ = nullptr;
  std::map<std::string, QLineEdit*, std::less<>> edits_;
  std::map<std::string, QComboBox*, std::less<>> combos_;
  std::map<QLineEdit*, const HeadControl*> edit_rules_;
  std::map<QComboBox*, const HeadControl*> combo_rules_;
  std::map<QLineEdit*, QString> old_texts_;
};

}  // namespace zelk
