// The ration evaluation windows (NRC 2001 and NASEM 2021) share one frame: the user describes one
// dairy animal, composes a ration by hand from the system's feed library in a grid (code, name, amount,
// share, price), keeps ration and animal in a ration file, has the ration evaluated by the system's model
// and reads the report in the window's pane. What differs between the two is a row of
// `EvaluationVariant` and the hooks the windows override; everything else lives here once:
//   - the window's own menu, shown by the shell while the window is open (its commands go to the window
//     first, the rest to the shell), given back with the navigation pane when it closes;
//   - the ration grid over the rows (look, captions, footers, typed cells, the one-cell clipboard, adding
//     feeds through the picker and deleting the current feed);
//   - the ration file: open, close, save, save as (always built beside and renamed over the old file),
//     the question at closing, whoever closes the window;
//   - the matrix viewer of the ration's library records, printing and printer set-up of the pane, help.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "formulation/sample_ration.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/dbf/dbf_table.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/bbrowser.h"
#include "shell_api/menu_table.h"
#include "shell_api/ui/shell_host.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;

namespace zelk {

class ORNMAT_BBROWSER;

// A dialog of one entry: the file name of New (FILENEW_DLG) and the total amount (TOP_DEGISTIR_WIN). OK
// with an empty entry gives the edit the focus back; `leave` normalises the entry when the focus leaves.
class EntryDialog final : public QDialog {
 public:
  EntryDialog(QWidget* owner, const char* name, const char* caption, const char* label, const char* ok_text,
              const char* cancel_text, std::function<std::string(const std::string&)> leave = {});
  std::string entry;  // the entry, trimmed; empty after Cancel
  QLineEdit* edit() const { return edit_; }

 private:
  void normalise();
  QLineEdit* edit_ = nullptr;
  std::function<std::string(const std::string&)> leave_;
};

// The matrix viewer of the ration's library records: fixed columns first, then one column per nutrient
// of the library's definitions (each abbreviation once), captioned "ABBR,\r\nunit". A copy nothing edits.
struct MatrixViewerVariant {
  const char* class_name;        // OMAT_SHOW_WIND, NSM_OMAT_SHOW_WIND
  const char* caption;
  int width, height;             // dialog units
  DialogUnitRect grid, ok;
  std::vector<FieldDesc> fixed;  // the fixed columns (the records' first fields)
  std::vector<const char*> fixed_captions;
  std::vector<bool> fixed_numbers;  // which fixed columns hold numbers
  const char* definitions_file;  // in CISLPATH
  const char* missing_text;      // "There is no X..!"
  const char* missing_caption;
  const char* unreadable_text;   // "X data file could not be opened! : "
};

class RationMatrixViewer : public QDialog, public GridOwner {
 public:
  RationMatrixViewer(QWidget* owner, const MatrixViewerVariant& variant, const std::vector<SampleRecord>& records);
  ~RationMatrixViewer() override;
  BBrowser* BROWSER = nullptr;

 private:
  bool CREATESTRUCT(std::vector<FieldDesc>& fields, std::vector<std::string>& units);
  const MatrixViewerVariant& variant_;
  RowList rows_;
  std::unique_ptr<ArrayServer> server_;
};

template <class Viewer>
std::unique_ptr<QDialog> matrix_viewer_of(QWidget* owner, const std::vector<SampleRecord>& records) {
  return std::make_unique<Viewer>(owner, records);
}

// What tells the two evaluation windows apart, besides their hooks.
struct EvaluationVariant {
  const char* class_name;
  const char* caption;          // at creation
  const char* closed_caption;   // after File > Close
  const char* saved_as_prefix;  // caption after a Save As of a changed ration, before the full path
  const char* extension;        // ".MAK", ".NSM"
  const char* not_a_ration_file;  // after the file name
  const char* open_filter;
  const char* save_as_caption;
  const char* save_as_filter;
  const char* picker_mode;      // "Ornk", "Nasem"
  PickerLibraryKind library;
  const char* not_in_library;   // box text before the names of dropped feeds
  const char* help_topic;
  const MenuTable& (*menu)();
  const ContextMenuTable* context_menu;
  std::array<int, 4> clip_items;  // context items that need rows: cut, copy, paste, delete
  int add_item;                   // context item that needs an animal
  const char* add_command;        // the window's and the grid's add-feed command
  const char* delete_command;
  std::unique_ptr<QDialog> (*matrix_viewer)(QWidget* owner, const std::vector<SampleRecord>& records);
  std::array<const char*, 5> grid_captions;
  std::size_t record_code, record_name;  // where a library record holds the feed's code and name
  bool paste_numbers_only;        // a pasted text that is no number is refused
};

// Columns of the ration grid, counted from 1.
inline constexpr int kRationAmount = 3, kRationShare = 4, kRationPrice = 5;

class RationEvaluationWindow : public QWidget, public GridOwner, public ShellChildWindow {
  Q_OBJECT
 public:
  RationEvaluationWindow(QWidget* owner, const EvaluationVariant& variant);
  ~RationEvaluationWindow() override;

  // ---- state ----
  std::vector<SampleRationRow> ration() const;  // AORNRATION
  const std::vector<SampleRecord>& records() const { return AORNMAT; }
  const std::vector<std::string>& description() const { return AORNDESC; }
  bool VGCHANGE() const { return LVGCHANGE; }
  void VGCHANGE(bool changed) { LVGCHANGE = changed; }
  bool DMBASE() const { return LDMBASE; }
  bool animal_described() const { return LHAYTANIMLI && !AORNDESC.empty(); }
  const RowList& requirement_rows() const { return AORNREQM; }
  std::string ration_path() const { return OORNSERVER ? OORNSERVER->path() : std::string(); }
  QString footer(int column) const;
  int ADESCLEN() const { return static_cast<int>(AORNDESC.size()); }

  // ---- commands ----
  virtual void PBYYUZ() = 0;
  void PBYAZDIR();
  void PBYAYARI();
  void PBCIKIS();
  bool FILEOPEN();
  void FILESAVE();
  bool FILESAVEAS();
  void FILECLOSE();
  bool DOOPENFILE(const std::string& path);
  void ADD_FEED();
  void DELETE_FEED();
  void SYEMLERIGOR();
  void CONTEXTHELP();
  void HELPABOUT();
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  // Hands grid edits over to the changed flag.
  void SONKONT();
  // The window's menu items by the window's state.
  virtual void SETMENU() = 0;

  // ---- controls ----
  std::array<QLabel*, 12> FT_ADESC{};
  ORNMAT_BBROWSER* BROWSER = nullptr;
  QPlainTextEdit* REREPORT = nullptr;
  // Prints through this printer when set (tests print to a PDF file); else the print dialog asks.
  QPrinter* print_target = nullptr;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // ---- hooks ----
  // A typed cell of column 3-5 as stored, and the filter of every keystroke in those columns.
  virtual std::string typed_cell(int column, const std::string& text) const = 0;
  virtual std::string typing_filter(const std::string& text) const = 0;
  // The footers after one cell of `column` changed.
  virtual void column_total(int column) = 0;
  // The footers of a grid set up anew with an animal described and rows.
  virtual void setup_footers() = 0;
  // The ration file's contents: read from an open table (FALSE refuses the file: nothing of it is
  // taken), and written into an open table (FALSE: not written).
  virtual std::vector<DbfField> file_fields() const = 0;
  virtual bool read_ration_file(DbfTable& table) = 0;
  virtual bool write_ration_file(DbfTable& table) = 0;
  // A first save of a ration without a file; TRUE when the file was made.
  virtual bool save_new_file() = 0;
  // The library records of the rows; rows the library lacks are removed and named.
  virtual SampleRecords fetch_records(PickerLibrary& library, std::vector<SampleRationRow>& rows) = 0;
  // Whether Save may write: FALSE after telling the user why not.
  virtual bool may_save() { return true; }
  // Everything after the table was closed: the window as after a Close.
  virtual void after_close() = 0;
  // The window's own commands while its menu is shown (the rest go to the shell).
  virtual std::vector<std::pair<const char*, std::function<void()>>> own_commands() = 0;
  // The window's set-up after a file was opened or closed.
  virtual void POSTINIT() = 0;
  // The library records fetched again for the rows (READFMATERIAL); FALSE when the library failed.
  bool READFMATERIAL();

  void grid_setmenu();
  void grid_postinit();
  void SETANIDESCS();
  bool DATAFOPEN(const std::string& path);
  void close_table();
  bool write_file_beside(const std::string& path, bool with_contents);
  // Creates a new ration file under a typed name in the formula folder (FILENEW_DLG) and opens it; with
  // an animal described the ration is in it. TRUE when the file was made.
  bool create_named_file();
  void set_rows(const std::vector<SampleRationRow>& rows);
  void set_footer(int column, const std::string& text);
  QPrinter& window_printer();
  void take_menu();
  void give_menu_back();
  void empty_ration();
  void make_grid(DialogUnitRect at);
  void make_report_pane(DialogUnitRect at);
  void make_description_labels(const int (&columns)[4], const int (&lines)[3], int width, int height,
                               const char* font, int points);

  const EvaluationVariant& variant_;
  RowList AORNRATION;
  std::vector<SampleRecord> AORNMAT;
  std::vector<std::string> AORNDESC;
  RowList AORNREQM;
  std::unique_ptr<DbfTable> OORNSERVER;
  bool LHAYTANIMLI = false;
  bool LVGCHANGE = false;
  bool LDMBASE = true;
  bool GIRDEG = false;
  bool LEDITREADY = true;
  bool menu_taken_ = false;
  std::unique_ptr<ArrayServer> server_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands grid_commands_;
  std::vector<std::unique_ptr<ScopedShellCommand>> commands_;
  std::unique_ptr<QPrinter> printer_;
};

// A row text of a feed code.
std::string ration_code_text(int code);

}  // namespace zelk
