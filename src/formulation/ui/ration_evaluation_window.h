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
//   - the matrix viewer of the ration's library records, printing and printer set-up of the pane, help;
//   - the basis buttons, the report-section boxes with Select All, the checks before a run and the
//     hand-over of the computed requirements to an open NRC ration.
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

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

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

// The window's menu items that follow its state.
struct EvaluationMenuItems {
  int close, save, save_as, add_feed, delete_feed, matrix, print;
};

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
  int width, height;              // the window's size, dialog units
  EvaluationMenuItems items;
  bool save_as_needs_file;        // Save As only with a ration file open
  const char* exit_command;       // the menu's Exit
  const char* transfer_question;  // asked before the computed requirements replace the open ration's
  std::array<const char*, 2> percent_tips;  // the % 100 button's tip on the dry-matter and as-fed basis
};

// A report-section box of the window.
struct SectionBox {
  const char* name;
  const char* text;
  const char* tip;  // none when empty
  DialogUnitRect at;
};

// Columns of the ration grid, counted from 1.
inline constexpr int kRationAmount = 3, kRationShare = 4, kRationPrice = 5;

class RationEvaluationWindow : public QWidget, public GridOwner, public ShellChildWindow {
  Q_OBJECT
 public:
  RationEvaluationWindow(QWidget* owner, const EvaluationVariant& variant);
  ~RationEvaluationWindow() override;
  // The controls are placed by hand, so without this the MDI frame opens no larger than its title bar.
  QSize sizeHint() const override;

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
  // The basis switch as the radio buttons do it.
  virtual void choose_base(bool dm_base) = 0;
  void PBSECKALDIR();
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
  void SETMENU();

  // ---- controls ----
  std::array<QLabel*, 12> FT_ADESC{};
  ORNMAT_BBROWSER* BROWSER = nullptr;
  QPlainTextEdit* REREPORT = nullptr;
  QPushButton *PBYYUZ_ = nullptr, *PBKMTYUZ_ = nullptr, *PBSECKALDIR_ = nullptr;
  std::vector<QCheckBox*> sections;  // report-section boxes, section k at index k - 1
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
  // The window's own controls, made once at opening.
  virtual void make_controls() = 0;
  // Which report sections the described animal may have, and which of them Select All ticks.
  virtual std::vector<bool> sections_open() const { return std::vector<bool>(sections.size(), true); }
  virtual std::vector<bool> sections_ticked() const { return sections_open(); }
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
  // The window's commands of its own while its menu is shown, besides the ones both windows have (the
  // rest go to the shell).
  virtual std::vector<std::pair<const char*, std::function<void()>>> own_commands() = 0;
  // The window's set-up after a file was opened or closed.
  virtual void POSTINIT() = 0;
  // The library records fetched again for the rows (READFMATERIAL); FALSE when the library failed.
  bool READFMATERIAL();

  // Makes the controls and sets the window up; the window lives in the shell's MDI area, so its menu
  // stands from the start.
  void open_window();
  void grid_setmenu();
  void grid_postinit();
  // The radio buttons of the basis: shown by LDMBASE, a click switches it.
  void take_base_buttons(QRadioButton* dm_base, QRadioButton* as_fed);
  void show_base();
  // The ration list's title, the % 100 button's tip and the % of DMI button by the basis.
  void show_base_texts(QLabel* title);
  void OPENREPSECE();
  // After an animal was described: sections, labels and menus follow.
  void take_description();
  // Whether there is an animal and a feed to work on; FALSE after telling which is missing.
  bool animal_and_feeds(const char* animal_caption = "Warning...", const char* feeds_caption = "Warning...",
                        const char* no_feeds = "No selection of feed ingredients was made...");
  // Whether a run has an animal, feeds and amounts (edits taken first); FALSE after telling which is missing.
  bool run_ready();
  // Whether the library holds every field a run reads: FALSE after naming `missing` (those it lacks)
  // in a box that starts with `lead`.
  bool library_holds(const std::vector<std::string>& missing, const char* lead);
  // Whether an NRC ration is the active problem: the one the computed requirements may be handed to.
  static bool nrc_ration_open();
  // Hands the computed requirements (AORNREQM) to the open ration, after the variant's question.
  void transfer_requirements();
  // The start of every run: the rows and the report of the run before belong to an earlier animal or
  // ration, and a run that is refused or stops early must not leave them to be transferred or read as
  // its own. `transfer` is the window's Transfer button.
  void forget_last_run(QPushButton& transfer);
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
  // A child control named `name` at `at` (dialog units).
  template <class Control>
  Control* placed(Control* control, const char* name, DialogUnitRect at) {
    control->setObjectName(QString::fromLatin1(name));
    place_in_dialog_units(*control, at);
    return control;
  }
  QLabel* make_label(const char* name, const char* text, DialogUnitRect at);
  QCheckBox* make_check_box(const char* name, const char* text, DialogUnitRect at);
  // A push button that runs `run`; a button made before (a picture button) is given its text and place.
  void make_button(QPushButton*& button, const char* name, const char* text, const char* tip, DialogUnitRect at,
                   std::function<void()> run);
  // The report-section boxes, painted in `brush` when given.
  void make_section_boxes(const std::vector<SectionBox>& boxes, const QColor* brush);

  const EvaluationVariant& variant_;
  RowList AORNRATION;
  std::vector<SampleRecord> AORNMAT;
  // The library's field names, in the order of AORNMAT's records, as they were when the records were
  // read: the definitions editor can rebuild the library with another column set.
  std::vector<std::string> record_fields_;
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
  QRadioButton *dm_base_ = nullptr, *as_fed_ = nullptr;
  bool framed_ = false;  // the MDI frame was sized to the window
  QFont description_font_;
};

// A row text of a feed code.
std::string ration_code_text(int code);
// The width a check box leaves its text beside the indicator.
int check_box_text_room(const QCheckBox& box);

}  // namespace zelk
