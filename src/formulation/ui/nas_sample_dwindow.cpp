/*
 * Builds the window for evaluating one dairy ration against the NASEM model on top of the shared
 * RationEvaluationWindow. Constant tables (menus, tool bar, keys, context menu, report section
 * boxes, matrix viewer and window variant) are handed to the base class, which owns the frame, the
 * grid and the file commands. make_controls lays out and wires this window's own controls. Grid
 * state reaches the nasem_eval calculations through pane() and comes back through take_pane(). A
 * run goes through NASEM_HESAPYURUT: it checks readiness, ticked sections and library fields,
 * applies the chosen intake, builds the model, copies its tables, writes and shows the report, and
 * then offers the requirement transfer.
 */
#include "formulation/ui/nas_sample_dwindow.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>

#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/nrdcatle_nasem2021.h"
#include "models/model_report.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_report_text.h"
#include "models/record_values.h"
#include "platform/gui/actalert.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/word_processor.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/evaluation_report_viewer.h"
#include "shell_api/ui/window_openers.h"

namespace zelk {

using namespace menu_rows;
namespace id = nas_id;

namespace {

// Each row gives a depth (0 for a pull-down, 1 for an entry), a kind, a command id, the caption
// with its & mnemonic, a shortcut text, a command name and a status text. SEP(1) rows are
// separators. The shortcut texts repeat those in kKeys, so a changed key must be changed in both
// tables.
constexpr MenuItemDesc kMenuItems[] = {
    {0, P, 27063, "&File", "", "FILE", ""},
    {1, C, id::kNew, "&New...", "", "FILENEW", "Create a new data file"},
    SEP(1),
    {1, C, id::kOpen, "&Open", "", "FILEOPEN", "Open a file"},
    {1, C, id::kClose, "&Close", "", "FILECLOSE", "Close open data file", G},
    SEP(1),
    {1, C, id::kSave, "&Save", "", "FILESAVE", "Save a file", G},
    {1, C, id::kSaveAs, "Save &As...", "", "FILESAVEAS", "Save a file as ...", G},
    SEP(1),
    {1, C, id::kPrint, "&Print...", "", "FILEPRINT", "Print a file", G},
    {1, C, id::kPrintSetup, "P&rint Setup...", "", "FILEPRINTERSETUP", "Setup printer options"},
    SEP(1),
    {1, C, id::kExit, "E&xit", "Alt+F4", "FILEEXIT", "End of application"},
    {0, P, 27076, "&Edit", "", "EDIT", "Edit information"},
    {1, C, id::kCut, "Cu&t...", "Ctrl+X", "CUT", "Cut to Clipboard", G},
    {1, C, id::kCopy, "&Copy", "Ctrl+C", "COPY", "Copy to Clipboard", G},
    {1, C, id::kPaste, "&Paste", "Ctrl+V", "PASTE", "Paste from Clipboard", G},
    SEP(1),
    {1, C, id::kAddFeed, "&Add Feed Ingredient", "", "ADDSAMPLEFEED", "Insert a new record"},
    {1, C, id::kDeleteFeed, "&Delete Feed Ingredient", "Delete", "DELETEFEEDING", "Delete this record", G},
    {0, P, 27083, "&Tools", "", "_TOOLS", ""},
    {1, C, id::kMatrix, "&Selected Matrix", "", "SYEMLERIGOR", "Show selected feed ingredient matrix", G},
    {0, P, 27085, "&Window", "", "WINDOW", "Arrange child windows"},
    {1, C, id::kCascade, "&Cascade", "", "WINDOWCASCADE", "Arrange child windows in a cascade"},
    {1, C, id::kTile, "&Tile", "", "WINDOWTILE", "Arrange child windows tiled"},
    {0, P, 27088, "&Help", "", "HELP", ""},
    {1, C, id::kIndex, "&Index", "F1", "HELPINDEX", "Index of help"},
    {1, C, id::kCommands, "&Commands", "", "HELPCOMMANDS", "Commands of help"},
    {1, C, id::kUsingHelp, "&Using help", "", "HELPUSINGHELP", "How to use help"},
    SEP(1),
    {1, C, id::kAbout, "&About...", "", "HELPABOUT", "About application"},
};

// Each button ties an image number and an icon name to one of the menu's command ids with its
// tooltip. Empty braces are value-initialised entries that fall between button groups.
constexpr ToolButtonDesc kToolBar[] = {
    {1, id::kNew, "Create a new file", "document-new"},
    {},
    {2, id::kOpen, "Open File", "document-open"},
    {3, id::kClose, "Close File", "document-close"},
    {4, id::kSave, "Save File", "document-save"},
    {},
    {5, id::kPrint, "Print", "document-print"},
    {},
    {6, id::kCut, "Cut", "edit-cut"},
    {7, id::kCopy, "Copy", "edit-copy"},
    {8, id::kPaste, "Paste", "edit-paste"},
    {},
    {69, id::kAddFeed, "Add feed ingredient", "list-add"},
    {121, id::kDeleteFeed, "Delete", "list-remove"},
    {},
    {120, id::kIndex, "Help", "help-contents"},
};

// The window's key bindings, one per shortcut text in kMenuItems.
constexpr AcceleratorDesc kKeys[] = {{"Alt+F4", id::kExit}, {"Ctrl+X", id::kCut},         {"Ctrl+C", id::kCopy},
                                     {"Ctrl+V", id::kPaste}, {"Delete", id::kDeleteFeed}, {"F1", id::kIndex}};

// The grid's context menu. The {0} row is a separator. The ids 27831–27833 and 27836 reappear as
// the list in kNasemWindow and in kContextKeys, and 27835 appears on its own there, so an id
// changed here must change in all three places.
constexpr ContextMenuItem kContextItems[] = {
    {27831, "CUT", "Cu&t...\tCtrl+X", "Cut to Clipboard", true},
    {27832, "COPY", "&Copy\tCtrl+C", "Copy to Clipboard", true},
    {27833, "PASTE", "&Paste\tCtrl+V", "Paste from Clipboard", true},
    {0},
    {27835, "ADDSAMPLEFEED", "&Add Feed Ingredient", "Insert a new record", false},
    {27836, "DELETEFEEDING", "&Delete Feed Ingredient\tDelete", "Delete this record", true},
};
// Each key points at a context item id from kContextItems, not at a menu command id.
constexpr ContextMenuAccelerator kContextKeys[] = {
    {"Ctrl+X", 27831}, {"Ctrl+C", 27832}, {"Ctrl+V", 27833}, {"Delete", 27836}};

// The first caption is the variant's second entry and the second caption is its third.
const char* const kCaption = "NASEM-2021 Ration Evaluation Module";
const char* const kClosedCaption = "NASEM 2021 - Dairy Cattle Ration Evaluation Module";

// The order of these nine boxes is the report's section numbering: NASEM_HESAPYURUT numbers the
// k-th ticked box k+1, and copy_sections tests those numbers 1–9. Reordering rows therefore
// changes which model tables are copied. The boxes stack at x 336 in dialog units, about 15 units
// apart.
const std::vector<SectionBox> kSections = {
    {"CB_AINPUTS", "1.- Animal Inputs", "Animal inputs", {336, 77, 100, 11}},
    {"CB_DSUMMARY", "2.- Diet Summary", "Diet summary", {336, 92, 100, 11}},
    {"CB_INGMNUT_CONT", "3.- Ing. Macro Nut. Contrib.", "Ingredient macro nutrient contributions", {336, 107, 100, 11}},
    {"CB_ESUPLAY", "4.- Energy Suplay", "Energy supply", {336, 121, 100, 11}},
    {"CB_FACID_SUPLY", "5.- Fatty Acid Suply", "Fatty acid supply", {336, 136, 100, 11}},
    {"CB_PAND_AASUPLY_REQ", "6.- Prot. AA Supply and Req.", "Protein-Amino acid supplay and requirements",
     {336, 151, 100, 11}},
    {"CB_VM_SUPPLY", "7.- Min.+Vit Suplay and Req.", "Mineral and vitamin supply and requirements", {336, 166, 100, 11}},
    {"CB_EINPACT", "8.- Environmental Impact", "Environmental impact", {336, 180, 100, 12}},
    {"CB_ING_MIN_CONT", "9.- Ing. Mineral Contrib.", "", {336, 195, 100, 11}},
};

// Wraps a widget for the message-box helpers that take a WindowHandle.
WindowHandle handle(QWidget* w) { return WindowHandle{w}; }
// Conversions between the grid's QString texts and the std::string texts that the nasem_eval
// calculations use.
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

// The three colours of the window's control groups.
const QColor kIntakeColour(255, 255, 225), kFrameColour(225, 236, 248), kButtonColour(227, 244, 227);

// Sets both the Window and Button roles so that one call colours group boxes, edits and push
// buttons. Without autoFillBackground the Window colour would not be drawn.
void paint(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Button, colour);
  w->setPalette(palette);
}

}  // namespace

// A function-local static, built on the first call and shared by every later caller.
const MenuTable& NAS_WINDOW_MENU() {
  static const MenuTable table{"NAS_Window_Menu", kMenuItems, kToolBar, kKeys};
  return table;
}

// The context menu's own id and status text, with the item and key tables above.
const ContextMenuTable NAS_CONT_MENU{"NAS_CONT_MENU", 27830, "Edit information", kContextItems, kContextKeys};

// ---- The matrix viewer ----

const MatrixViewerVariant kMatrixViewer{
    "NSM_OMAT_SHOW_WIND",
    "NASEM Ration Matrix Show Window",
    892,
    322,
    {4, 3, 884, 296},
    {420, 302, 54, 15},
    {{"UID", 8}, {"Fd_Index", 4}, {"Fd_Name", 35}, {"Fd_Categry", 25}, {"Fd_Type", 20}, {"Fd_Conc", 11}, {"Fd_Price", 11}},
    {"UID", "Index", "Feed Ingredient Name", "Feed Category", "Feed Type", "Feed Conc.", "Price"},
    {false, true, false, false, false, false, false},
    "NASEMBMDESC.DBF",
    "There is no NASEMBMDESC.DBF file..!",
    "Warning...",
    "NASEMBMDESC.DBF data file could not be opened! : ",
};

// The viewer is the shared RationMatrixViewer driven by kMatrixViewer: seven library fields with
// their column widths, seven matching headers, and the description file name with its missing-file
// and unopenable-file messages.
NSM_OMAT_SHOW_WIND::NSM_OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records)
    : RationMatrixViewer(owner, kMatrixViewer, records) {}

namespace {

// Positional aggregate initialisation: each value lands in the EvaluationVariant member at the
// same place, so the order must follow that declaration. The grid headings use "\r\n" to split
// each caption over two lines. The command id list names the menu commands that the shared window
// handles for this variant.
const EvaluationVariant kNasemWindow{
    "NAS_SAMPLE_DWINDOW",
    kCaption,
    kClosedCaption,
    "ZELK_TmR 2.7D - ",
    ".NSM",
    " file is not an ZELK_TmR 2.7D sample ration file...",
    "ZELK_TmR 2.7D Ration File (*.NSM *.nsm *.Nsm)",
    "Save As...",
    "ZELK_TmR Ration File (*.NSM)",
    "Nasem",
    PickerLibraryKind::Nasem,
    "Not in the NASEM feed library: ",
    "NASEM-2021 Dairy",
    &NAS_WINDOW_MENU,
    &NAS_CONT_MENU,
    {27831, 27832, 27833, 27836},
    27835,
    "ADDSAMPLEFEED",
    "DELETEFEEDING",
    &matrix_viewer_of<NSM_OMAT_SHOW_WIND>,
    {"\r\nCod", "\r\nFeed Ingredient Name", "Amount,\r\nkg/day", "\r\n%", "Price,\r\n$/kg"},
    1,
    2,
    true,
    885,
    392,
    {id::kClose, id::kSave, id::kSaveAs, id::kAddFeed, id::kDeleteFeed, id::kMatrix, id::kPrint},
    false,
    "FILEEXIT",
    "Should the nutrient needs be replaced by those existing?\n\n"
    "Note: Only the same type of animal and standard nutrient names are valid.",
    {"Calculate % values as '(DM/DMI) x 100'", "Calculate % values as '(AD/ADI) x 100'"},
};

}  // namespace

// ---- Frame ----

NAS_SAMPLE_DWINDOW::NAS_SAMPLE_DWINDOW(QWidget* owner) : RationEvaluationWindow(owner, kNasemWindow) { open_window(); }

// Every control is placed in dialog units through placed() or place_in_dialog_units(), so the
// layout scales with the dialog font.
void NAS_SAMPLE_DWINDOW::make_controls() {
  // Auto-exclusivity is off, so a click cannot clear its siblings on its own. For the viewer
  // buttons, choose_viewer sets every button itself instead.
  auto radio = [this](const char* name, const char* text, DialogUnitRect at) {
    auto* b = placed(new QRadioButton(QString::fromUtf8(text), this), name, at);
    b->setAutoExclusive(false);
    return b;
  };
  auto label = [this](const char* name, const char* text, DialogUnitRect at) { return make_label(name, text, at); };
  auto edit = [this](const char* name, DialogUnitRect at, bool read_only) {
    auto* e = placed(new QLineEdit(this), name, at);
    e->setReadOnly(read_only);
    return e;
  };
  auto box = [this](const char* name, const char* text, DialogUnitRect at) { return make_check_box(name, text, at); };
  // run is a pointer to a member function of this window, and the click handler calls it on this.
  // One lambda therefore wires every command button.
  auto button = [this](QPushButton*& b, const char* name, const char* text, const char* tip, DialogUnitRect at,
                       auto run) { make_button(b, name, text, tip, at, [this, run] { (this->*run)(); }); };
  const QFont bold = resource_font("Microsoft Sans Serif", 8, true);
  const QFont plain = resource_font("Microsoft Sans Serif", 8, false);
  // A copy rather than a const, because the underline is added after the font is built.
  QFont title = resource_font("Microsoft Sans Serif", 9, true);
  title.setUnderline(true);

  // The Entry Basis frame holds the DM and AD radio buttons created just below it.
  auto* base = new QGroupBox(QStringLiteral("Entry Basis:"), this);
  base->setObjectName(QStringLiteral("GB_BASE"));
  base->setFont(bold);
  paint(base, kIntakeColour);
  place_in_dialog_units(*base, {4, 3, 76, 41});
  RB_DMBASED = radio("RB_DMBASED", "Dry mater (DM)", {12, 14, 64, 11});
  RB_ADBASED = radio("RB_ADBASED", "Air Dry (AD)", {12, 29, 56, 11});
  // These five buttons are created here as their own button classes, with a number and an empty
  // caption, before button() sets them up. The other four are passed to button() as they are.
  PBHAYTAN_ = new NRCPUSHBUTTON(this, 103, QString());
  PBTNUTNEEDS_ = new INTERPOLPBUTTON(this, 129, QString());
  PBYAYARI_ = new PRINTERPBUTTON(this, 130, QString());
  PBYAZDIR_ = new PRINTERPBUTTON(this, 131, QString());
  PBCIKIS_ = new KAPIPBUTTON(this, 132, QString());
  button(PBHAYTAN_, "PBHAYTAN", "New Defination", "New animal defination", {4, 48, 76, 18},
         &NAS_SAMPLE_DWINDOW::PBHAYTAN);
  auto* animal = new QGroupBox(QStringLiteral("Animal Defination:"), this);
  animal->setObjectName(QStringLiteral("GB_ADESCRIP"));
  animal->setFont(bold);
  paint(animal, kFrameColour);
  place_in_dialog_units(*animal, {88, 3, 692, 56});
  // BUTTONSTATUSMESS passes this label to show_base_texts, which is why it is kept as a member.
  FT_RATION = label("FT_RATION", "Ration List (DM)", {140, 62, 76, 11});
  FT_RATION->setFont(title);
  // Only the total intake edit is writable. The two estimate edits are read-only because
  // DMI_ESTIMATE and DMI_ESTIMATE2 fill them.
  SLE_TINTAKE = edit("SLE_TINTAKE", {4, 273, 53, 11}, false);
  paint(SLE_TINTAKE, kIntakeColour);
  QFont underlined = bold;
  underlined.setUnderline(true);
  label("FT_TINT_UNIT", "Total DMI (kg/day)", {4, 258, 80, 12})->setFont(underlined);
  label("FT_ESTINT_BON_ANIMAL", "Estimated Intake Based on Animal", {4, 288, 115, 12});
  SLE_EINTBONANIM = edit("SLE_EINTBONANIM", {4, 302, 53, 11}, true);
  label("FT_ESTINT_BON_ANIMAL_FIBER", "Estimated Intake Based on Animal/Fiber", {4, 317, 135, 11});
  SLE_ESTINT_BON_ANIMAL_FIBER = edit("SLE_ESTINT_BON_ANIMAL_FIBER", {4, 332, 52, 10}, true);
  button(PBYYUZ_, "PBYYUZ", "Set to 100%", "Calculate % values as (DM/DMI) x100", {212, 258, 56, 18},
         &NAS_SAMPLE_DWINDOW::PBYYUZ);
  // These three boxes act as one choice: each click goes to choose_intake, which leaves only the
  // clicked box ticked.
  CB_USERSPECIFIED = box("CB_USERSPECIFIED", "User Specified", {64, 273, 64, 11});
  CB_UTHIS_ESTIM1 = box("CB_UTHIS_ESTIM1", "Use this Estimate", {64, 302, 72, 11});
  CB_UTHIS_ESTIM2 = box("CB_UTHIS_ESTIM2", "Use this Estimate", {64, 332, 72, 11});
  label("FT_SELECT_REPORTS", "Select Reports", {336, 59, 68, 14})->setFont(title);
  // Fills sections in kSections order, which the run depends on when it numbers sections.
  make_section_boxes(kSections, nullptr);
  label("FT_RESULTS", "Results", {620, 59, 36, 14})->setFont(title);
  make_report_pane({440, 73, 440, 259});
  button(PBTNUTNEEDS_, "PBTNUTNEEDS", "Transfer NRQ to LP Module", "Transfer nutrient requirements to LP module",
         {440, 336, 140, 18}, &NAS_SAMPLE_DWINDOW::PBTNUTNEEDS);
  button(PBYAYARI_, "PBYAYARI", "Printer Setings", "Printer setup...", {636, 336, 88, 18},
         &NAS_SAMPLE_DWINDOW::PBYAYARI);
  button(PBYAZDIR_, "PBYAZDIR", "&Print", "Print actual report...", {728, 336, 48, 18}, &NAS_SAMPLE_DWINDOW::PBYAZDIR);
  button(PBCIKIS_, "PBCIKIS", "&Exit...", "Exit the Nasem module...", {808, 336, 53, 18}, &NAS_SAMPLE_DWINDOW::PBCIKIS);
  make_description_labels({96, 260, 432, 604}, {14, 29, 44}, 160, 11, "MS Shell Dlg", 8);
  button(PBSECKALDIR_, "PBSECKALDIR", "Select All", "", {352, 214, 53, 18}, &NAS_SAMPLE_DWINDOW::PBSECKALDIR);
  button(PB_GREPORT_, "PB_GREPORT", "&Get Report", "Get report", {352, 236, 53, 18}, &NAS_SAMPLE_DWINDOW::PB_GREPORT);
  button(PBKMTYUZ_, "PBKMTYUZ", "% of DMI", "Calculate DM amounts from total DMI using % values", {272, 258, 53, 18},
         &NAS_SAMPLE_DWINDOW::PBKMTYUZ);
  auto* viewers = new QGroupBox(QStringLiteral("Report Viewer:"), this);
  viewers->setObjectName(QStringLiteral("RB_RVIEWER"));
  viewers->setFont(bold);
  paint(viewers, kFrameColour);
  place_in_dialog_units(*viewers, {336, 262, 92, 77});
  RB_MPEN = radio("RB_MPEN", "Module Window", {344, 276, 68, 11});
  RB_OREDITOR = radio("RB_OREDITOR", "ZELK Editor", {344, 291, 59, 11});
  RB_WNOTEPAD = radio("RB_WNOTEPAD", "Windows Note Pad", {344, 305, 80, 11});
  RB_WWORDPAD = radio("RB_WWORDPAD", "Windows Word Pad", {344, 320, 80, 11});
  // The group box and its frame were made after the buttons they frame: keep the buttons on top.
  for (QWidget* w : std::initializer_list<QWidget*>{RB_DMBASED, RB_ADBASED, RB_MPEN, RB_OREDITOR, RB_WNOTEPAD,
                                                    RB_WWORDPAD}) {
    w->raise();
  }
  for (QLabel* l : FT_ADESC) l->raise();
  // SUB_FORM_NASEM: the ration grid pane, the evaluation windows' shared ration grid on control 105's place.
  make_grid({4, 77, 324, 177});

  // Bold for the four ration and report buttons, plain for the five buttons of the special
  // classes, and one green background for all nine.
  for (QPushButton* b : {PBYYUZ_, PBKMTYUZ_, PBSECKALDIR_, PB_GREPORT_}) b->setFont(bold);
  for (QPushButton* b : {PBHAYTAN_, PBTNUTNEEDS_, PBYAYARI_, PBYAZDIR_, PBCIKIS_}) b->setFont(plain);
  for (QPushButton* b : {PBHAYTAN_, PBYYUZ_, PBTNUTNEEDS_, PBYAYARI_, PBYAZDIR_, PBCIKIS_, PBSECKALDIR_, PB_GREPORT_,
                         PBKMTYUZ_}) {
    paint(b, kButtonColour);
  }

  // The DM/AD buttons go to the shared window, which reports the basis through choose_base.
  take_base_buttons(RB_DMBASED, RB_ADBASED);
  for (QCheckBox* b : {CB_USERSPECIFIED, CB_UTHIS_ESTIM1, CB_UTHIS_ESTIM2}) {
    connect(b, &QCheckBox::clicked, this, [this, b] { choose_intake(b); });
  }
  for (QRadioButton* b : {RB_MPEN, RB_OREDITOR, RB_WNOTEPAD, RB_WWORDPAD}) {
    connect(b, &QRadioButton::clicked, this, [this, b] { choose_viewer(b); });
  }
  // Only digits, "." and "," stay in the typed total; leaving the edit takes the total.
  connect(SLE_TINTAKE, &QLineEdit::textEdited, this, [this] {
    // LEDITFILTER starts false (header default) and is set only in POSTINIT, so no text is
    // filtered while the window is still being built. Clearing it during the rewrite keeps the
    // handler from acting on its own change. The cursor is moved to the end because setText would
    // otherwise leave it at the end only by chance after characters are removed.
    if (!LEDITFILTER) return;
    LEDITFILTER = false;
    const QString filtered = qs(CHGALPHA2(str(SLE_TINTAKE->text())));
    if (filtered != SLE_TINTAKE->text()) SLE_TINTAKE->setText(filtered);
    SLE_TINTAKE->setCursorPosition(static_cast<int>(SLE_TINTAKE->text().size()));
    LEDITFILTER = true;
  });
  connect(SLE_TINTAKE, &QLineEdit::editingFinished, this, [this] {
    // Leaving the edit without typing, or with a blank text, takes nothing. Otherwise the text is
    // rewritten to three decimals through SDAYA before TDMI_DEGIS scales the ration to it.
    if (!SLE_TINTAKE->isModified() || problem_text::trim(str(SLE_TINTAKE->text())).empty()) return;
    SLE_TINTAKE->setModified(false);
    SLE_TINTAKE->setText(qs(SDAYA(problem_text::trim(str(SLE_TINTAKE->text())), 3)));
    TDMI_DEGIS();
  });
}

// Runs once the shared window has set up its state. The transfer button stays off until a run
// builds requirement rows. When no viewer button was restored as checked, the module's own pane
// becomes the viewer.
void NAS_SAMPLE_DWINDOW::POSTINIT() {
  LEDITFILTER = true;
  show_base();
  BUTTONSTATUSMESS();
  PBTNUTNEEDS_->setEnabled(false);
  SETANIDESCS();
  if (!RB_OREDITOR->isChecked() && !RB_WNOTEPAD->isChecked() && !RB_WWORDPAD->isChecked()) RB_MPEN->setChecked(true);
}

void NAS_SAMPLE_DWINDOW::BUTTONSTATUSMESS() { show_base_texts(FT_RATION); }

// ---- The pane's calculations ----

nasem_eval::RationPane NAS_SAMPLE_DWINDOW::pane() const {
  // A snapshot of the grid as value copies. The calculations change this copy, and nothing reaches
  // the grid until take_pane.
  nasem_eval::RationPane p;
  p.rows = ration();
  p.records = AORNMAT;
  p.fields = record_fields_;
  p.amount_footer = str(footer(kRationAmount));
  p.share_footer = str(footer(kRationShare));
  p.cost_footer = str(footer(kRationPrice));
  return p;
}

void NAS_SAMPLE_DWINDOW::take_pane(const nasem_eval::RationPane& p) {
  set_rows(p.rows);
  set_footer(kRationAmount, p.amount_footer);
  set_footer(kRationShare, p.share_footer);
  set_footer(kRationPrice, p.cost_footer);
  // GIRDEG is set only when a calculation reports a change, and it is never cleared here.
  // Refreshing the grid alone does not mark the ration as edited.
  if (p.changed) GIRDEG = true;
  BROWSER->refresh();
}

// Called after a cell in a total-bearing column changes. The amount column also updates the intake
// total through SETTOTINTAKE. The share and price columns only recompute their own footer and
// rows, price on the current basis.
void NAS_SAMPLE_DWINDOW::column_total(int column) {
  nasem_eval::RationPane p = pane();
  if (column == kRationAmount) {
    const std::string total = nasem_eval::CALCTOTMAD(p);
    take_pane(p);
    SETTOTINTAKE(total);
    return;
  }
  if (column == kRationShare) nasem_eval::CALCTOTPRC(p);
  if (column == kRationPrice) nasem_eval::CALCTOTPRIC(p, LDMBASE);
  take_pane(p);
}

void NAS_SAMPLE_DWINDOW::setup_footers() {
  nasem_eval::RationPane p = pane();
  // Footers are rebuilt from the rows rather than trusted from a file. The price footer is read
  // back from p after CALCTOTPRIC fills it. The intake choice then returns to "User Specified".
  const std::string total = nasem_eval::KAYMIKT(p);
  BROWSER->column_at(kRationAmount)->footer = qs(total);
  BROWSER->column_at(kRationShare)->footer = qs(nasem_eval::KAYYUZDE(p));
  nasem_eval::CALCTOTPRIC(p, LDMBASE);
  BROWSER->column_at(kRationPrice)->footer = qs(p.cost_footer);
  SETTOTINTAKE(total);
  CHKUSPESIFIED();
}

// Amount cells keep 3 decimals and the share and price cells keep 2.
std::string NAS_SAMPLE_DWINDOW::typed_cell(int column, const std::string& text) const {
  return nasem_eval::typed_cell(text, column == kRationAmount ? 3 : 2);
}

std::string NAS_SAMPLE_DWINDOW::typing_filter(const std::string& text) const { return CHGALPHA1(text); }

// Exactly one of the two totals is non-zero after this call, and the edit changes only on the DM
// basis. For example, "12.500" on the as-fed basis sets TAFFED to 12.5 and TDMFED to 0 and leaves
// the edit's dry-matter text as it was.
void NAS_SAMPLE_DWINDOW::SETTOTINTAKE(const std::string& total) {
  if (LDMBASE) {
    SLE_TINTAKE->setText(qs(total));
    intake_.TDMFED = cell_value(total);
    intake_.TAFFED = 0;
  } else {
    intake_.TAFFED = cell_value(total);
    intake_.TDMFED = 0;
  }
}

void NAS_SAMPLE_DWINDOW::CHKUSPESIFIED() {
  CB_USERSPECIFIED->setChecked(true);
  CB_UTHIS_ESTIM1->setChecked(false);
  CB_UTHIS_ESTIM2->setChecked(false);
}

// ---- Basis, intake, viewer ----

void NAS_SAMPLE_DWINDOW::choose_base(bool dm_base) {
  // Commits a half-typed cell first so that its value is converted too. Clicking the basis already
  // in force converts nothing, and it leaves the change flag and the menus alone.
  BROWSER->end_edit(true);
  const bool changed = dm_base != LDMBASE;
  LDMBASE = dm_base;
  show_base();
  if (changed) {
    nasem_eval::RationPane p = pane();
    if (dm_base) nasem_eval::CONVTODM(p, intake_);
    else nasem_eval::CONVTOAF(p, intake_);
    take_pane(p);
  }
  BUTTONSTATUSMESS();
  if (!changed) return;
  LVGCHANGE = true;
  grid_setmenu();
  SETMENU();
}

void NAS_SAMPLE_DWINDOW::to_dry_matter() {
  // Intake work always happens on the dry-matter basis. When the window already uses that basis,
  // nothing is converted.
  if (LDMBASE) return;
  LDMBASE = true;
  show_base();
  nasem_eval::RationPane p = pane();
  nasem_eval::CONVTODM(p, intake_);
  take_pane(p);
  BUTTONSTATUSMESS();
}

void NAS_SAMPLE_DWINDOW::choose_intake(QCheckBox* box) {
  // The three boxes behave as radio buttons. The estimates are recomputed only for a described
  // animal whose record item 1 reads "Lactating Cow". Any other animal keeps the box ticked and
  // leaves the estimate edits unchanged.
  for (QCheckBox* b : {CB_USERSPECIFIED, CB_UTHIS_ESTIM1, CB_UTHIS_ESTIM2}) b->setChecked(b == box);
  const bool cow = LHAYTANIMLI && text_of(record_item(AANIDATA_, 1)) == "Lactating Cow";
  if (!cow) return;
  if (box == CB_UTHIS_ESTIM1) DMI_ESTIMATE();
  if (box == CB_UTHIS_ESTIM2) DMI_ESTIMATE2();
}

void NAS_SAMPLE_DWINDOW::choose_viewer(QRadioButton* button) {
  // When WordPad is not available, the editor button is ticked in its place after the notice.
  if (button == RB_WWORDPAD && !HASWORDPAD()) {
    notice_box(handle(this), "Warning...", "WordPad is not exist in your system!\nNow let's set the ZELK Report Editor.");
    button = RB_OREDITOR;
  }
  for (QRadioButton* b : {RB_MPEN, RB_OREDITOR, RB_WNOTEPAD, RB_WWORDPAD}) b->setChecked(b == button);
}

void NAS_SAMPLE_DWINDOW::DMI_ESTIMATE() {
  // Without an animal definition the edit keeps its last text.
  if (!LHAYTANIMLI) return;
  SLE_EINTBONANIM->setText(qs(nasem_eval::cell11(nasem_eval::dmi_from_animal(AANIDATA_), 3)));
}

void NAS_SAMPLE_DWINDOW::DMI_ESTIMATE2() {
  // The fibre estimate needs the ration's feeds. With no records the method stops after the error
  // box.
  if (AORNMAT.empty()) {
    ERRMESS(handle(this), "Feed ingredients not selected yet!");
    return;
  }
  const nasem_eval::RationPane p = pane();
  // The arrays' dry-matter total replaces the stored one, so the next run and the intake edits see
  // the same figure.
  const nasem_eval::RunArrays arrays = nasem_eval::DM_AF_PRI_ARR_CALC(p, LDMBASE, intake_.TDMFED);
  intake_.TDMFED = arrays.TDMFED;
  // The position that field_position returns, plus one, is the item number that record_item takes
  // here. For each record, forage[i] says whether its trimmed FD_TYPE is "Forage".
  const std::size_t type_at = field_position(record_fields_, "FD_TYPE") + 1;
  std::vector<bool> forage;
  for (const SampleRecord& record : AORNMAT) {
    forage.push_back(problem_text::trim(text_of(record_item(record, type_at))) == "Forage");
  }
  const auto estimate =
      nasem_eval::dmi_from_fibre(p, arrays.ADMAMOUNT, forage, record_fields_, number_of(record_item(AANIDATA_, 21)));
  // Without forage NDF, NDF or dry matter the equation has no answer: the edit stays empty.
  SLE_ESTINT_BON_ANIMAL_FIBER->setText(estimate ? qs(nasem_eval::cell11(*estimate, 3)) : QString());
}

void NAS_SAMPLE_DWINDOW::TDMI_DEGIS() {
  // Needs both an animal and feeds. The ration is switched to dry matter first, because the typed
  // total is a dry-matter intake.
  if (!animal_and_feeds("Warning...", "WArning...", "Feed ingredients selection not made...")) return;
  BROWSER->end_edit(true);
  to_dry_matter();
  nasem_eval::RationPane p = pane();
  p.amount_footer = str(SLE_TINTAKE->text());
  // When CALCACTDM refuses, only the amount footer shows the typed total and the rows stay as they
  // were. LVGCHANGE is set on both paths.
  if (auto refused = nasem_eval::CALCACTDM(p, intake_.TDMFED)) {
    set_footer(kRationAmount, p.amount_footer);
    notice_box(handle(this), "Warning...", *refused);
  } else {
    take_pane(p);
  }
  BROWSER->refresh();
  LVGCHANGE = true;
}

void NAS_SAMPLE_DWINDOW::PBYYUZ() {
  // Recomputes each feed's share from the amounts on the current basis. With no usable amounts,
  // the grid is left untouched and the user is warned.
  if (!animal_and_feeds()) return;
  BROWSER->end_edit(true);
  nasem_eval::RationPane p = pane();
  if (!nasem_eval::shares_from_amounts(p, LDMBASE, intake_)) {
    notice_box(handle(this), "Warning...", nasem_eval::kEnterFeedAmounts);
    return;
  }
  take_pane(p);
}

void NAS_SAMPLE_DWINDOW::PBKMTYUZ() {
  if (!animal_and_feeds()) return;
  BROWSER->end_edit(true);
  // On the as-fed basis "% of ADI" shares out the as-fed total.
  nasem_eval::RationPane p = pane();
  // Amounts are recomputed from the shares and the current basis' total intake. A refusal leaves
  // the grid as it was.
  if (auto refused = nasem_eval::CALCACTDM(p, LDMBASE ? intake_.TDMFED : intake_.TAFFED)) {
    notice_box(handle(this), "Warning...", *refused);
    return;
  }
  take_pane(p);
}

// ---- Animal and report choice ----

void NAS_SAMPLE_DWINDOW::PBHAYTAN() {
  // Cancelling the dialog changes nothing. A new record marks the ration as changed. Description
  // lines are replaced only when the record yields some, so an empty result keeps the old
  // description.
  const auto record = run_nasem_dialog(this, QStringLiteral("Animal/Management and Production Data Entry"));
  if (!record) return;
  LVGCHANGE = true;
  AANIDATA_ = *record;
  const std::vector<std::string> lines = nasem_eval::description_lines(AANIDATA_);
  if (!lines.empty()) AORNDESC = lines;
  take_description();
}

void NAS_SAMPLE_DWINDOW::PB_GREPORT() { NASEM_HESAPYURUT(); }

// The chosen intake applied before a run: FALSE when the amounts cannot be computed (the grid's box
// said why).
bool NAS_SAMPLE_DWINDOW::USEDMIESTIMATION() {
  // The typed total counts only when it differs from the amount footer. For example, typed
  // "12.000" with a footer of "12.000" chooses nothing, and the run returns true with the grid
  // unchanged. An estimate box counts only when its edit holds text.
  std::optional<double> chosen;
  const double typed = cell_value(str(SLE_TINTAKE->text()));
  if (CB_USERSPECIFIED->isChecked()) {
    if (!problem_text::trim(str(SLE_TINTAKE->text())).empty() && typed != cell_value(str(footer(kRationAmount)))) {
      chosen = typed;
    }
  } else if (CB_UTHIS_ESTIM1->isChecked() && !problem_text::trim(str(SLE_EINTBONANIM->text())).empty()) {
    chosen = cell_value(str(SLE_EINTBONANIM->text()));
  } else if (CB_UTHIS_ESTIM2->isChecked() && !problem_text::trim(str(SLE_ESTINT_BON_ANIMAL_FIBER->text())).empty()) {
    chosen = cell_value(str(SLE_ESTINT_BON_ANIMAL_FIBER->text()));
  }
  if (!chosen) return true;
  // A chosen intake is always a dry-matter figure: the ration is converted, scaled to it, and its
  // shares are recomputed on the dry-matter basis.
  to_dry_matter();
  intake_.TDMFED = *chosen;
  nasem_eval::RationPane p = pane();
  p.amount_footer = nasem_eval::cell11(*chosen, 3);
  set_footer(kRationAmount, p.amount_footer);
  if (auto refused = nasem_eval::CALCACTDM(p, intake_.TDMFED)) {
    notice_box(handle(this), "Warning...", *refused);
    return false;
  }
  nasem_eval::shares_from_amounts(p, true, intake_);
  take_pane(p);
  return true;
}

void NAS_SAMPLE_DWINDOW::NASEM_HESAPYURUT() {
  // The previous run is dropped first, before any check below can return.
  forget_last_run(*PBTNUTNEEDS_);
  if (!run_ready()) return;
  AREPSECTIONS_.clear();
  // A ticked box at index k becomes section k+1, matching the numbers that copy_sections and
  // DOREPORT receive.
  for (std::size_t k = 0; k < sections.size(); ++k) {
    if (sections[k]->isChecked()) AREPSECTIONS_.push_back(static_cast<int>(k) + 1);
  }
  if (AREPSECTIONS_.empty()) {
    notice_box(handle(this), "Warning...", "No report preference was made!");
    return;
  }
  // When no definition names come back, the run stops here without a message from this method.
  const auto definitions = nasem::nasem_definition_names();
  if (!definitions) return;
  // A field the library lacks would read as 0 in every feed: the evaluation would be wrong without a word.
  if (!library_holds(nasem_eval::missing_model_fields(record_fields_, *definitions), nasem_eval::kLibraryLacksFields)) {
    return;
  }
  // The chosen intake is applied before the arrays are built, so the arrays and the model see the
  // rescaled amounts.
  if (!USEDMIESTIMATION()) return;
  const nasem_eval::RunArrays arrays = nasem_eval::DM_AF_PRI_ARR_CALC(pane(), LDMBASE, intake_.TDMFED);
  intake_.TDMFED = arrays.TDMFED;
  // A ration without dry matter gives the model nothing to evaluate.
  if (arrays.TDMFED <= 0.0) {
    notice_box(handle(this), "Warning...", "Feed ingredient amounts were not entered...");
    return;
  }
  nasem::NasemFeedRows feeds;
  feeds.fields = record_fields_;
  feeds.rows = AORNMAT;
  std::unique_ptr<nasem::NASEM_2020> model;
  {
    // The alert lives only for this block: it shows while the model is built and closes when the
    // block ends, before any message box.
    ACTALERT alert(this);
    alert.setWindowTitle(QStringLiteral("Process message..."));
    alert.show();
    // The model takes the feeds' dry matter by proportion: the amounts the grid shows, so shares left
    // blank or not yet recomputed do not change the ration evaluated.
    model = std::make_unique<nasem::NASEM_2020>(nasem::nasem_inputs_from_description(AANIDATA_), feeds, *definitions,
                                                arrays.TDMFED, arrays.ADMAMOUNT, arrays.APRICE);
  }
  // A model that ended early has no tables to show or to take rows from.
  if (model->end != nasem::NasemRunEnd::Ran) {
    notice_box(handle(this), "Warning...", "The ration could not be evaluated: its feeds give no dry matter to evaluate.");
    return;
  }
  // Only the ticked sections' tables are copied, plus the two tables the requirement rows need.
  copy_sections(*model);
  const std::string type = text_of(record_item(AANIDATA_, 1));
  // Record item 1 is the animal type. DOREPORT reads the same tables and section list, and
  // report_clock can be replaced so the report's date is fixed.
  SNASREPORT_ = nasem::DOREPORT(tables_, AREPSECTIONS_, type, report_clock());
  // Every run writes the same file name in the temporary folder, so each report replaces the last
  // one.
  CREPFILE_ = CTEMPPATH + "/ZTMR_SBIH.TXT";
  // A report that could not be written is shown nowhere: a viewer would show an older one.
  if (!RFILEANDTEXT(handle(this), CREPFILE_, SNASREPORT_)) return;
  if (RB_MPEN->isChecked()) {
    REREPORT->setPlainText(qs(SNASREPORT_));
    REREPORT->show();
  } else if (evaluation_report_viewer_slot) {
    // The viewer number is 1 for the editor, 2 for Notepad and 3 for WordPad. When no viewer slot
    // is set, a report for an outside viewer is written but not shown.
    evaluation_report_viewer_slot(RB_OREDITOR->isChecked() ? 1 : RB_WNOTEPAD->isChecked() ? 2 : 3);
  }
  // Transfer is offered only when the rows were built for an open ration.
  const bool ration_open = nrc_ration_open();
  // Requirement rows are built only while a ration is open. Building them needs the animal type,
  // the macro nutrient and mineral-vitamin tables, and the dry-matter intake.
  if (ration_open) {
    if (auto built = nasem_eval::requirement_rows(type, tables_.ADS_MAC_NUTRIENTS, tables_.AMIN_WIT_REQ_DENSITY2,
                                                  intake_.TDMFED)) {
      AORNREQM = std::move(*built);
    }
  }
  // The transfer is offered only when a ration is open and there are requirement rows to send.
  PBTNUTNEEDS_->setEnabled(ration_open && !AORNREQM.empty());
}

// The window's copies of the model's tables: the ticked sections' tables, and always the diet summary
// and vitamin supply the requirement rows are read from.
void NAS_SAMPLE_DWINDOW::copy_sections(const nasem::NasemReportTables& model) {
  // True when this run's section list holds the given section number.
  auto ticked = [this](int section) {
    return std::find(AREPSECTIONS_.begin(), AREPSECTIONS_.end(), section) != AREPSECTIONS_.end();
  };
  nasem::NasemReportTables& t = tables_;
  // Tables of sections left unticked are not assigned, so they keep whatever an earlier run
  // copied.
  if (ticked(1)) {
    t.AANIMAL_DESCRIP1 = model.AANIMAL_DESCRIP1, t.AANIMAL_DESCRIP2 = model.AANIMAL_DESCRIP2;
    t.AANIMAL_DESCRIP3 = model.AANIMAL_DESCRIP3;
  }
  // Copied on every run because requirement_rows reads it, whichever sections are ticked.
  t.ADS_MAC_NUTRIENTS = model.ADS_MAC_NUTRIENTS;
  if (ticked(2)) t.ADS_DIET_INGREDIENTS = model.ADS_DIET_INGREDIENTS;
  if (ticked(3)) t.AING_MAC_NUT_CONTRUB = model.AING_MAC_NUT_CONTRUB;
  if (ticked(4)) {
    t.AENERGY_SUPLAY = model.AENERGY_SUPLAY, t.ANEL_ME_REQUIR = model.ANEL_ME_REQUIR;
    t.ANUTRI_CONTRIB_DE = model.ANUTRI_CONTRIB_DE;
  }
  if (ticked(5)) t.AFASCITES_SUPPLY = model.AFASCITES_SUPPLY;
  if (ticked(6)) {
    t.APRT_AA_SUPP_REQUIR = model.APRT_AA_SUPP_REQUIR, t.APRT_AA_SUPP_REQUIR2 = model.APRT_AA_SUPP_REQUIR2;
    t.APRT_AA_SUPP_REQUIR3 = model.APRT_AA_SUPP_REQUIR3, t.APRT_AA_SUPP_REQUIR4 = model.APRT_AA_SUPP_REQUIR4;
    t.APRT_AA_SUPP_REQUIR5 = model.APRT_AA_SUPP_REQUIR5;
  }
  if (ticked(7)) t.AMIN_WIT_REQ_DENSITY = model.AMIN_WIT_REQ_DENSITY;
  // Also always copied, for the same reason as ADS_MAC_NUTRIENTS.
  t.AMIN_WIT_REQ_DENSITY2 = model.AMIN_WIT_REQ_DENSITY2;
  if (ticked(8)) t.AENVIRON_IMPACT = model.AENVIRON_IMPACT, t.AENVIRON_IMPACT2 = model.AENVIRON_IMPACT2;
  if (ticked(9)) {
    t.AING_MIN_CONTRUBUTION = model.AING_MIN_CONTRUBUTION;
    t.AING_MIN_CONTRUBUTION2 = model.AING_MIN_CONTRUBUTION2;
  }
}

void NAS_SAMPLE_DWINDOW::PBTNUTNEEDS() { transfer_requirements(); }

// ---- Ration file ----

std::vector<DbfField> NAS_SAMPLE_DWINDOW::file_fields() const { return sample_ration_fields(); }

bool NAS_SAMPLE_DWINDOW::read_ration_file(DbfTable& table) {
  std::string missing;
  // On failure, missing holds the name of the absent field used in the message, and nothing is
  // loaded.
  const auto file = read_sample_ration(table, &missing);
  if (!file) {
    ERRMESS(handle(this), GETFILENAME(table.path()) + " is not a ration file: it has no " + missing + " field.");
    return false;
  }
  // Refused rows are reported, and the readable rows are still loaded.
  if (!file->refused.empty()) notice_box(handle(this), "Warning...", refused_rows_text(file->refused));
  set_rows(file->rows);
  // The first description record gives both the description lines and the basis. A file without
  // the basis flag is marked as changed, so that saving writes one.
  const nasem_eval::DescriptionTokens description = nasem_eval::description_from_tokens(file->first);
  AORNDESC = description.lines;
  LDMBASE = description.dm_base;
  if (description.flag_missing) LVGCHANGE = true;
  show_base();
  // Record 2 is taken only when it is a whole animal record; anything else describes no animal.
  const auto record = nasem_eval::record_from_tokens(file->second);
  if (record) AANIDATA_ = *record;
  // The animal counts as described only when both the description lines and a complete animal
  // record were read.
  LHAYTANIMLI = !AORNDESC.empty() && record.has_value();
  BUTTONSTATUSMESS();
  return true;
}

bool NAS_SAMPLE_DWINDOW::write_ration_file(DbfTable& table) {
  std::optional<std::string> first, second;
  std::vector<std::string> descriptions;
  // Both description records are written together, or neither is. A ration with no description
  // lines saves without any animal data.
  if (!AORNDESC.empty()) {
    first = nasem_eval::description_text(LDMBASE, AORNDESC);
    second = nasem_eval::record_text(AANIDATA_);
    descriptions = {*first, *second};
  }
  const std::vector<SampleRationRow> rows = ration();
  // save_misfit checks the rows and descriptions against the table before anything is written. On
  // a misfit, nothing is written and false is returned.
  if (const auto misfit = save_misfit(table, rows, descriptions)) {
    notice_box(handle(this), "Warning...", *misfit);
    return false;
  }
  return write_sample_ration(table, rows, first, second);
}

SampleRecords NAS_SAMPLE_DWINDOW::fetch_records(PickerLibrary& library, std::vector<SampleRationRow>& rows) {
  // Library records are matched on FD_INDEX and named from FD_NAME.
  return fetch_sample_records(library, rows, "FD_INDEX", "FD_NAME");
}

bool NAS_SAMPLE_DWINDOW::may_save() {
  // A ration can be saved only after an animal has been defined.
  if (LHAYTANIMLI) return true;
  notice_box(handle(this), "Warning...", "Animal defination is not made...");
  return false;
}

// The first save of a ration asks the file name only (no problem type, code or system).
bool NAS_SAMPLE_DWINDOW::save_new_file() { return create_named_file(); }

void NAS_SAMPLE_DWINDOW::after_close() {
  // Clears the typed total and the last run's requirement rows, so a closed ration offers nothing
  // to transfer.
  SLE_TINTAKE->clear();
  AORNREQM.clear();
}

std::vector<std::pair<const char*, std::function<void()>>> NAS_SAMPLE_DWINDOW::own_commands() {
  auto help_index = [] {
    if (ShellHost* host = shell_host()) host->SEND("HELPINDEX");
  };
  // Here New closes the open ration, Print runs the window's own print button, and both help
  // entries send HELPINDEX when a shell host exists.
  return {{"FILENEW", [this] { FILECLOSE(); }},
          {"FILEPRINT", [this] { PBYAZDIR(); }},
          {"HELPCOMMANDS", help_index},
          {"HELPUSINGHELP", help_index}};
}

void register_nasem_evaluation_window() {
  // The key matches the variant's first entry and the class name, which is how the shell finds
  // this window when it opens it.
  child_window_factories()["NAS_SAMPLE_DWINDOW"] = [](QWidget* shell) -> QWidget* {
    return new NAS_SAMPLE_DWINDOW(shell);
  };
}

}  // namespace zelk
