// The check-box picker: the one design of the regular and INRA feed pickers and the regular and INRA
// nutrient pickers. A working table of rows (check mark first) in a grid; a click or Space toggles a
// row, Select All and Deselect All set every row, Add hands the ticked rows to the adding of the
// twin, Cancel and the close box ask before ticked rows are lost. The feed pickers add a type-ahead
// search line: a letter typed in the grid opens it, Enter finds the first name beginning with the
// text.
//
// Rules:
//  1. The library and its definitions are open from the picker's opening to its end; every way out
//     (Add, Cancel, the close box, Escape, a failed opening) closes both.
//  2. Ticks survive a new listing (another type or group, or a cleared one): each row has a key (the
//     library record of a feed), a row listed again comes back ticked, and Add and the closing question
//     see the ticked rows of every listing. Deselect All clears them all.
//  3. Typed search text is compared as data (a name prefix after Turkish upper case, or a tick
//     state on the "Sel" column); nothing typed is evaluated.
// What differs between the four twins is a row of PickerVariant plus the hooks below.
#pragma once

#include <QDialog>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/bbrowser.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

struct PickerButton {
  const char* text;
  const char* tooltip;
  DialogUnitRect rect;
};

// One twin of the picker family.
struct PickerVariant {
  const char* caption;
  int cx, cy;  // dialog units
  const char* icon;
  BBrowser* (*make_grid)(QWidget* parent, GridOwner* owner);
  DialogUnitRect grid;
  PickerButton select, deselect, add, cancel;
  bool icon_buttons;       // the predefined icon buttons, not plain push buttons
  bool bold_buttons;       // "Microsoft Sans Serif" 8 bold on the four buttons
  const char* hint;
  DialogUnitRect hint_rect;
  int hint_points;         // 0: the dialog font
  const char* question;    // the closing question
  bool frame_close_asks;   // the close box asks the closing question
  bool search;             // the type-ahead search line
  DialogUnitRect search_caption, search_field, search_button;
  const char* search_tooltip;
  int current_column;      // made current after every listing and after a click
};

// What a picker's entry hands back to the window that opened it.
struct PickerOutcome {
  int RESULT = 0;              // 1 when the add ran to its end
  std::size_t rows_added = 0;  // new feed or nutrient rows of the problem (records, in the evaluation modes)
  // The add changed the problem's feed list (a nutrient add's matching "Skip" dropped feeds): the
  // caller's feed grid takes its rows afresh from the problem.
  bool LYMLISTCHG = false;
};

// The last steps of every check-list grid once its columns are set: rows at odd positions in a second
// colour, Space bound to the owner's toggle, the first row and `current_column` current, the focus.
void finish_check_grid(BBrowser& grid, int current_column, std::function<void()> space);

class CheckPickerDialog : public QDialog, public GridOwner {
  Q_OBJECT

 public:
  ~CheckPickerDialog() override;

  // FALSE when the library could not be opened: the dialog is not to be shown.
  bool opened() const { return opened_; }
  // What the last Add did.
  const AddOutcome& added() const { return added_; }

  // 1 when the Add ran to its end, else 0.
  int NRESULT = 0;
  bool LCHKDEG = false;
  bool LSEARCHNEW = false;

  BBrowser* ODCBROWSER = nullptr;
  QLabel* ODCSEARCHCAPTION = nullptr;
  QLineEdit* ODCSEARCHFIELD = nullptr;
  QPushButton* OCCSEARCH = nullptr;
  QPushButton* OCCPBHSEC = nullptr;
  QPushButton* OCCPBHKALDIR = nullptr;
  QPushButton* OCCPBEKLE = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;
  QLabel* ODCFT_ACIKLAMA = nullptr;

  void PBHSEC();
  void PBHKALDIR();
  void PBEKLE();
  void PBIPTAL();
  // Space: toggles the current row.
  void CHKSELECT();
  // TRUE when a row is ticked, shown or not.
  bool CHKSTATUS() const;
  bool SEARCHOPEN();
  void SEARCH();
  bool SEARCHCLOSE();
  // The closing question, then the tables are closed.
  void SONKONT();

  // The working table, for the twins and for tests.
  ArrayServer* table() const { return server_.get(); }
  int row_count() const;
  bool ticked(int recno) const;
  QString cell_text(int recno, const std::string& field) const;

  void assign_flag(GridFlag flag, bool value) override;

 protected:
  CheckPickerDialog(QWidget* owner, const PickerVariant& variant);

  // Builds a new working table and sets up the grid; an empty list of fields clears the grid and the
  // table. `keys` name the rows across listings (by default their positions): a row whose key was
  // ticked in an earlier listing comes back ticked.
  void list_rows(std::vector<GridField> fields, std::vector<std::vector<QVariant>> rows,
                 std::vector<std::size_t> keys = {});
  void finish_opening(bool opened) { opened_ = opened; }
  void close_servers();

  // The adding of the twin: the keys of the ticked rows, those shown in the table's order first, then
  // those of earlier listings in the order they were put away.
  virtual bool add_ticked(const std::vector<std::size_t>& keys) = 0;
  // Captions and alignments of the twin's columns, once the grid shows the table.
  virtual void setup_columns() = 0;
  // The field searched by name.
  virtual std::string name_field() const { return "YMNAME"; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

  PickerLibrary library_;
  AddOutcome added_;

 private:
  void end_with_add();
  void set_all(bool value);
  bool grid_holds_rows() const;
  // The shown rows' ticks folded into the ticks kept of rows not shown.
  void put_ticks_away();

  const PickerVariant& variant_;
  std::vector<std::vector<QVariant>> rows_;
  std::vector<std::size_t> keys_;          // per shown row
  std::vector<std::size_t> hidden_ticks_;  // keys ticked in an earlier listing and not shown now
  std::unique_ptr<ArrayServer> server_;
  bool opened_ = false;
  bool ending_ = false;
  QMetaObject::Connection focus_watch_;
};

// Shows an opened picker modally and tells what it added; a picker that could not open shows nothing.
PickerOutcome run_picker(CheckPickerDialog& dialog);

}  // namespace zelk
