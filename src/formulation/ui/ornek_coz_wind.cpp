/*
 * Builds the NRC-2001 ration evaluation window on top of RationEvaluationWindow. It does this by
 * filling static tables (menu, tool bar, keys, context menu, matrix viewer, report sections and
 * the window variant) and overriding the base class's hooks. make_controls lays out the controls,
 * and POSTINIT sets the first state. Grid edits pass through typed_cell and column_total, which
 * keep the amount, share and price footers current. PBYYUZ and PBKMTYUZ convert between amounts
 * and shares using the amount footer as the total. HESAPYURUT runs the model and may rescale that
 * total. The LDMBASE, LKMTHES and AORNDESC flags and the two input vectors are state shared by all
 * these paths.
 */
#include "formulation/ui/ornek_coz_wind.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/feed_picker.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "models/requirement_rows.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "platform/gui/actalert.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/report_font.h"
#include "platform/sys/path_resolve.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/window_openers.h"

namespace zelk {

using namespace menu_rows;
namespace id = nrc_ornk_id;

namespace {

// Menu commands take their ids from nrc_ornk_id, the same ids that kToolBar and kKeys use, so a
// tool button, a key and its menu row all reach one handler. The rows marked G are exactly the
// seven ids listed in kNrc2001Window below.
constexpr MenuItemDesc kMenuItems[] = {
    {0, P, 3926, "&File", "", "FILE", ""},
    {1, C, id::kNew, "&New...", "", "FILENEW", "Create a new ration data file and make it available"},
    SEP(1),
    {1, C, id::kOpen, "&Open...", "", "FILEOPEN", "Make an existing file available"},
    {1, C, id::kClose, "&Close", "", "FILECLOSE", "Close open data file", G},
    SEP(1),
    {1, C, id::kSave, "&Save", "", "FILESAVE", "Save changes to open data file", G},
    {1, C, id::kSaveAs, "&Save As", "", "FILESAVEAS", "Save open data file as", G},
    SEP(1),
    {1, C, id::kPrint, "&Print", "", "ORNK_PRINT", "Print calculation results", G},
    {1, C, id::kPrinterSetting, "Printer &Setting", "", "FILEPRINTERSETUP", ""},
    SEP(1),
    {1, C, id::kExit, "&Exit...", "Alt+F4", "PBCIKIS", "Close the open window and return to the main window"},
    {0, P, 3939, "&Edit", "", "EDIT", ""},
    {1, C, id::kAddFeed, "&Add Feed Ing", "", "ORNKYMEKLE", "Add feed ingredient", G},
    {1, C, id::kDeleteFeed, "&Delete Feed Ing.", "", "YEMMADSIL", "Delete feed ingredient", G},
    {0, P, 3942, "&Tools", "", "TOOLS", ""},
    {1, C, id::kMatrix, "&Selected Feed Ing. Matrix", "", "SYEMLERIGOR", "See the matrix of selected feed ingredients", G},
    {0, P, 3944, "&Window", "", "WINDOW", "Arrange child windows"},
    {1, C, id::kCascade, "&Cascade", "", "WINDOWCASCADE", "Arrange current window minimized"},
    {1, C, id::kTile, "&Tiled...", "", "WINDOWTILE", "Arrange current window tiled..."},
    {0, P, 3947, "&Help", "", "HELP", ""},
    {1, C, id::kIndex, "&Index", "F1", "HELPINDEX", "Help index"},
    {1, C, id::kContextHelp, "&Context Help", "", "CONTEXTHELP", "Related help"},
    SEP(1),
    {1, C, id::kAbout, "&About...", "", "HELPABOUT", "About ZELK_TmR 2.7D"},
};

// Each button names a command id and a themed icon name. The empty entries sit between the groups
// of buttons.
constexpr ToolButtonDesc kToolBar[] = {
    {1, id::kNew, "Open new data file", "document-new"},
    {},
    {2, id::kOpen, "File open", "document-open"},
    {3, id::kClose, "Close file", "document-close"},
    {4, id::kSave, "Save changes", "document-save"},
    {},
    {5, id::kPrint, "Print ration results", "document-print"},
    {},
    {69, id::kAddFeed, "Add feed ingredient", "list-add"},
    {121, id::kDeleteFeed, "Delete selected feed ingredient", "list-remove"},
    {},
    {27, id::kMatrix, "See the matrix of selected feed ingredients", "x-office-spreadsheet"},
    {},
    {120, id::kIndex, "Help index", "help-contents"},
};

// These are the same Alt+F4 and F1 shortcuts shown as key text on the Exit and Index menu rows.
constexpr AcceleratorDesc kKeys[] = {{"Alt+F4", id::kExit}, {"F1", id::kIndex}};

// kNrc2001Window lists ids 3929, 3930, 3931 and 3934 together and names 3933, the Add Feed row, on
// its own, together with the ORNKYMEKLE and YEMMADSIL names used here.
constexpr ContextMenuItem kContextItems[] = {
    {3929, "CUT", "&Cut...", "Copy to clipboard and delete", true},
    {3930, "COPY", "Co&py", "Copy to clpboard", true},
    {3931, "PASTE", "&Paste", "Paste from clipboard", true},
    {0},
    {3933, "ORNKYMEKLE", "&Add Feed Ing.", "Select sample feedstuffs for nutrient requirement estimation purposes", true},
    {3934, "YEMMADSIL", "&Delete Feed Ing.", "Delete the selected feed item", true},
};


// kCaption and kClosedCaption are handed to kNrc2001Window in this order, as its second and third
// fields.
const char* const kCaption = "NRC-2001 Ration Evaluation Module";
const char* const kClosedCaption = "NRC-2001 - Dairy Cattle Ration Evaluation Module";

// POSTINIT joins these lines into FT_ACIKLAMA, putting a line break and three spaces before each
// one.
const char* const kExplanation[] = {
    "First, define the animal. Then add feed ingredients (FI). After entering the FI amounts, calculate",
    "the FI% values with the <100%> button. These % values can also be entered independently. Then",
    "calcuate the DMI/ADI requirement by executing the <DMI/ADI Estimate> command. Accordingly,",
    "FI amounts will be recalculated with % values. In the meantime, review the interim reports. Repeat",
    "this process until the total amount remains constant. The desired report can be prepared by",
    "selecting the topics. If FI prices are entered, the ration cost is also calculated separately."};

// Each report section has a code, a caption, a tip and a place. The places run down from 99 to
// 247+11=258 at x 340 to 436, which is inside the GBTERCIH frame that make_controls places at 336
// to 440 across and 88 to 265 down.
const std::vector<SectionBox> kSections = {
    {"CB_OZTRAP", "Summary report", "Summary report", {340, 99, 96, 11}},
    {"CB_ENPROSUPLY", "Energy and protein, prov.", "Amounts of energy and protein provided by the ration",
     {340, 114, 96, 11}},
    {"CB_IBAA_SUPLY", "AA in the small int.  prov.", "Amounts of amino acids provided in the small intestine by ration",
     {340, 129, 96, 11}},
    {"CB_DMI", "Dry matter input", "Dry matter consumption", {340, 144, 96, 11}},
    {"CB_MEINTREQ", "Meintenance requiremnts", "Meintenance requirements", {340, 158, 96, 11}},
    {"CB_GROWTHREQ", "Growth requirements", "Growth requirements", {340, 173, 96, 11}},
    {"TARGWGHT_ADG", "Target BW and  LWG", "Target/adult live weight and live weight gain", {340, 188, 96, 11}},
    {"CB_PREGREQ", "Pregnancy requirements", "Pregnancy requirements", {340, 203, 96, 11}},
    {"CB_LACTREQ", "Lactation requirements", "Lacttion requirements", {340, 217, 96, 11}},
    {"CB_RESRVREQ", "Reserve requirements", "Body reserve needs", {340, 232, 96, 11}},
    {"CB_MIWITREQ", "Min./Wit.requirements", "Mineral/Vitamin needs", {340, 247, 96, 11}},
};

// These three one-line helpers wrap a widget in a WindowHandle and convert strings between
// std::string and QString.
WindowHandle handle(QWidget* w) { return WindowHandle{w}; }
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }


}  // namespace

// The table is a function-local static. It is built on the first call, and every caller gets the
// same object.
const MenuTable& NRC_ORNK_MENU() {
  static const MenuTable table{"NRC_Ornk_Menu", kMenuItems, kToolBar, kKeys};
  return table;
}

const ContextMenuTable NRC_ORNK_CONT_MENU{"NRC_ORNK_CONT_MENU", 3928, "", kContextItems, {}};


// ---- The matrix viewer ----

const MatrixViewerVariant kMatrixViewer{
    "OMAT_SHOW_WIND",
    "Feed Ingredients-Nutrient Matrix",
    629,
    308,
    {4, 3, 620, 281},
    {290, 288, 48, 14},
    {{"Code", 4}, {"Feed_Name", 35}, {"Category", 20}, {"EnEqClass", 20}, {"ForageDesc", 20}},
    {"Cod", "Feed Substance Name", "Feed Ing. Group", "Energy Class", "Roughage Definition"},
    {true, false, false, false, false},
    "ZNRC01BMDESC.DBF",
    "ZNRC01BMDESC.DBF dosyası yok..!",
    "Uyarı...",
    "ZNRC01BMDESC.DBF veritabanı dosyası açılamadı! : ",
};

// The viewer shows the records it is given, using the column layout in kMatrixViewer.
OMAT_SHOW_WIND::OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records)
    : RationMatrixViewer(owner, kMatrixViewer, records) {}

namespace {

// The seven ids in the brace list near the end are exactly the menu rows marked G. The 890 by 388
// size holds the farthest control placed in make_controls, the Exit button, which ends at 873
// across and 380 down.
const EvaluationVariant kNrc2001Window{
    "ORNEK_COZ_WIND",
    kCaption,
    kClosedCaption,
    "ZELK_Did 2.7I - ",
    ".MAK",
    " File is not an ZELK_Did 2.7I sample ration file...",
    "ZELK_Did 2.7I Ration File (*.MAK *.mak *.Mak)",
    "Save As",
    "ZELK_Pro Ration File (*.MAK)",
    "Ornk",
    PickerLibraryKind::Nrc2001,
    nrc01::kNotInLibrary,
    "NRC-2001 Milk",
    &NRC_ORNK_MENU,
    &NRC_ORNK_CONT_MENU,
    {3929, 3930, 3931, 3934},
    3933,
    "ORNKYMEKLE",
    "YEMMADSIL",
    &matrix_viewer_of<OMAT_SHOW_WIND>,
    {"\r\nCod", "\r\nFeed Ingredient Name", "Amount,\r\nKg/gün", "\r\n%", "Price,\r\nKrş/Kg"},
    0,
    1,
    false,
    890,
    388,
    {id::kClose, id::kSave, id::kSaveAs, id::kAddFeed, id::kDeleteFeed, id::kMatrix, id::kPrint},
    true,
    "PBCIKIS",
    "Should the calculated nutrient needs be replaced by existing ones?\n\n"
    "Note: Only the same type of animal and standard nutrient names are valid.",
    {"Calculate % values ??as '(DM/DMI) x 100'!", "Calculate % values ??as '(AD/ADI) x 100'!"},
};

}  // namespace

// ---- Frame ----

ORNEK_COZ_WIND::ORNEK_COZ_WIND(QWidget* owner) : RationEvaluationWindow(owner, kNrc2001Window) { open_window(); }

// Every place is given in dialog units through place_in_dialog_units or the base class's make_*
// helpers.
void ORNEK_COZ_WIND::make_controls() {
  auto* animal = new QGroupBox(QStringLiteral("Animal Defination:"), this);
  animal->setObjectName(QStringLiteral("GB_HTANIMI"));
  animal->setFont(resource_font("Microsoft Sans Serif", 10, true));
  place_in_dialog_units(*animal, {104, 3, 768, 67});
  make_description_labels({116, 284, 444, 620}, {18, 33, 48}, 164, 15, "Calibri", 10);
  auto* base = new QGroupBox(QStringLiteral("Base:"), this);
  base->setObjectName(QStringLiteral("GBESASI"));
  place_in_dialog_units(*base, {8, 3, 88, 45});
  // Both base buttons are handed to the base class together. choose_base is the override in this
  // class that receives a change of basis.
  RB_DMBASE = placed(new QRadioButton(QStringLiteral("Dry matter (DM)"), this), "RB_DMBASE", {16, 14, 68, 11});
  RB_ASFEED = placed(new QRadioButton(QStringLiteral("Air dry (AD)"), this), "RB_ASFEED", {16, 29, 72, 11});
  take_base_buttons(RB_DMBASE, RB_ASFEED);

  // The helper returns its label so that the one label read later, FT_YMGIRIS, can be kept. The
  // other labels are not stored.
  auto label = [this](const char* name, const char* text, DialogUnitRect at) {
    QLabel* l = make_label(name, text, at);
    l->setFont(resource_font("Microsoft Sans Serif", 10, true));
    return l;
  };
  label("FT_ASONUC", "Results:", {636, 73, 52, 11});
  // FT_YMGIRIS is kept because BUTTONSTATUSMESS passes it to show_base_texts whenever the basis or
  // the animal changes.
  FT_YMGIRIS = label("FT_YMGIRIS", "Rastion List (DM):", {120, 73, 104, 11});
  label("FT_STERCIHI", "Report:", {368, 73, 40, 11});
  label("FT_ACIKCAP", "Explanation:", {8, 295, 64, 11});

  make_grid({8, 88, 320, 200});

  // run is a pointer to a member function. The click handler calls it on this window, so passing
  // &ORNEK_COZ_WIND::PBYYUZ makes a click call this->PBYYUZ().
  auto button = [this](QPushButton*& b, const char* name, const char* text, const char* tip, DialogUnitRect at,
                       auto run) { make_button(b, name, text, tip, at, [this, run] { (this->*run)(); }); };
  button(PBYYUZ_, "PBYYUZ", "&% 100", "Calculate % values as (DM/DMI) x100", {96, 291, 64, 15}, &ORNEK_COZ_WIND::PBYYUZ);
  button(PBKMTYUZ_, "PBKMTYUZ", "% of &DMI", "Calculate DM amounts from total DMI using % values", {164, 291, 64, 15},
         &ORNEK_COZ_WIND::PBKMTYUZ);
  button(PBTMDEGIS_, "PBTMDEGIS", "&Change Tot. Amount", "Change total amount", {232, 291, 96, 15},
         &ORNEK_COZ_WIND::PBTMDEGIS);
  button(PBSECKALDIR_, "PBSECKALDIR", "Select All", "Select/remove all options", {356, 276, 64, 15},
         &ORNEK_COZ_WIND::PBSECKALDIR);
  button(PBKMTHES_, "PBKMTHES", "&Estimate DMI", "Estimate total dry matter consumption (DMI)", {356, 302, 64, 15},
         &ORNEK_COZ_WIND::PBKMTHES);
  button(PBRAPOR_, "PBRAPOR", "&Get Report", "Display results based on preferences", {356, 321, 64, 15},
         &ORNEK_COZ_WIND::PBRAPOR);
  button(PBHAYTAN_, "PBHAYTAN", "New Defination...", "New animal definition procedures", {8, 55, 76, 18},
         &ORNEK_COZ_WIND::PBHAYTAN);
  button(PBIAKTAR_, "PBIAKTAR", "Transfer Nutrient Needs",
         "Transfer nutrient needs to relevant entries for optimal solution", {444, 361, 100, 19},
         &ORNEK_COZ_WIND::PBIAKTAR);
  button(PBYAYARI_, "PBYAYARI", "Printer &Settings", "Printer settings", {592, 361, 72, 19}, &ORNEK_COZ_WIND::PBYAYARI);
  button(PBYAZDIR_, "PBYAZDIR", "&Print", "Send report to existing printer", {668, 361, 52, 19},
         &ORNEK_COZ_WIND::PBYAZDIR);
  button(PBCIKIS_, "PBCIKIS", "Exit...", "Exit program module", {820, 361, 53, 19}, &ORNEK_COZ_WIND::PBCIKIS);
  // Select All starts disabled, and after_close disables it again.
  PBSECKALDIR_->setEnabled(false);
  // PBCIKIS_ is not in this list, so it keeps its default font.
  for (QPushButton* b : {PBYYUZ_, PBKMTYUZ_, PBTMDEGIS_, PBSECKALDIR_, PBKMTHES_, PBRAPOR_, PBHAYTAN_, PBIAKTAR_,
                         PBYAYARI_, PBYAZDIR_}) {
    b->setFont(resource_font("Microsoft Sans Serif", 8, true));
  }

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("GBTERCIH"));
  place_in_dialog_units(*frame, {336, 88, 104, 177});
  // The brush goes to make_section_boxes by address, and it lives only for the length of this
  // call.
  const QColor box_brush(255, 255, 225);
  make_section_boxes(kSections, &box_brush);

  FT_ACIKLAMA = new QLabel(this);
  FT_ACIKLAMA->setObjectName(QStringLiteral("FT_ACIKLAMA"));
  FT_ACIKLAMA->setFrameShape(QFrame::StyledPanel);
  FT_ACIKLAMA->setAutoFillBackground(true);
  FT_ACIKLAMA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette explanation = FT_ACIKLAMA->palette();
  explanation.setColor(QPalette::Window, QColor(255, 255, 255));
  FT_ACIKLAMA->setPalette(explanation);
  place_in_dialog_units(*FT_ACIKLAMA, {8, 310, 320, 66});

  make_report_pane({444, 88, 428, 270});
}

// LKMTHES starts true, so a run counts as an estimate unless PBRAPOR clears it. Transfer stays
// disabled until HESAPYURUT completes a run for an open NRC ration.
void ORNEK_COZ_WIND::POSTINIT() {
  LKMTHES = true;
  show_base();
  BUTTONSTATUSMESS();
  PBIAKTAR_->setEnabled(false);
  QString text;
  // fromLatin1 is enough here because the explanation lines contain only ASCII characters.
  for (const char* line : kExplanation) text += QStringLiteral("\r\n   ") + QString::fromLatin1(line);
  FT_ACIKLAMA->setText(text);
  // Its lines are broken by hand: a face wider than the one they were written for gets a smaller size.
  shrink_to_fit(*FT_ACIKLAMA);
  SETANIDESCS();
  OPENREPSECE();
}

// A calf gets the Calculate text and returns early, so show_base_texts is not called and
// FT_YMGIRIS keeps its previous text. Any other animal gets a DMI or ADI label that follows
// LDMBASE.
void ORNEK_COZ_WIND::BUTTONSTATUSMESS() {
  if (nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf) {
    PBKMTHES_->setText(QStringLiteral("Calculate"));
    PBKMTHES_->setToolTip(QStringLiteral("Execute account and give status report"));
    return;
  }
  PBKMTHES_->setText(LDMBASE ? QStringLiteral("DMI Estimate") : QStringLiteral("ADI Estimate"));
  PBKMTHES_->setToolTip(LDMBASE ? QStringLiteral("Estimate your total dry matter consumption (DMI)!")
                                : QStringLiteral("Estimate the total air dry consumption (ADI)!"));
  show_base_texts(FT_YMGIRIS);
}

// This is rebuilt on every call from the library fields, the matrix rows and the current number of
// ration rows.
nrc01::DryMatter ORNEK_COZ_WIND::dry_matter() const {
  return nrc01::dry_matter_of(record_fields_, AORNMAT, AORNRATION.size());
}

// The footers of a column after one of its cells changed; every change of an amount or price refreshes
// the cost too.
void ORNEK_COZ_WIND::column_total(int column) {
  // For example, an edit in the share column updates only the share footer. An edit in the amount
  // column updates the amount and cost footers. An edit in the price column updates only the cost
  // footer.
  const auto rows = ration();
  if (column == kRationAmount) set_footer(kRationAmount, nrc01::amount_total(rows));
  if (column == kRationShare) set_footer(kRationShare, nrc01::share_total(rows));
  if (column == kRationAmount || column == kRationPrice) {
    set_footer(kRationPrice, nrc01::ration_cost(rows, dry_matter(), LDMBASE));
  }
  BROWSER->refresh();
}

// Unlike column_total, this fills all three footers at once, and it uses the setup_ variants of
// the two totals.
void ORNEK_COZ_WIND::setup_footers() {
  const auto rows = ration();
  BROWSER->column_at(kRationAmount)->footer = qs(nrc01::setup_amount_total(rows));
  BROWSER->column_at(kRationShare)->footer = qs(nrc01::setup_share_total(rows));
  BROWSER->column_at(kRationPrice)->footer = qs(nrc01::ration_cost(rows, dry_matter(), LDMBASE));
}

// The amount column is formatted by typed_amount, and every other column by typed_share_or_price.
std::string ORNEK_COZ_WIND::typed_cell(int column, const std::string& text) const {
  return column == kRationAmount ? nrc01::typed_amount(text) : nrc01::typed_share_or_price(text);
}

// Each piece of typed text passes through CHGALPHA2 before it reaches the cell.
std::string ORNEK_COZ_WIND::typing_filter(const std::string& text) const { return CHGALPHA2(text); }

// Choosing the basis already in force only refreshes the labels and the button texts. Nothing else
// changes, and LVGCHANGE is not set.
void ORNEK_COZ_WIND::choose_base(bool dm_base) {
  if (dm_base == LDMBASE) {
    show_base();
    BUTTONSTATUSMESS();
    return;
  }
  // The open edit is committed before ration() is read, so the value being typed is converted
  // together with the others.
  BROWSER->end_edit(true);
  LDMBASE = dm_base;
  show_base();
  auto rows = ration();
  const auto footer_text = dm_base ? nrc01::convert_to_dm(rows, dry_matter()) : nrc01::convert_to_af(rows, dry_matter());
  // When conversion succeeds, the rows and the amount footer take the converted values, and PBYYUZ
  // recomputes the shares against the new total.
  if (footer_text) {
    set_rows(rows);
    GIRDEG = true;
    grid_postinit();
    set_footer(kRationAmount, *footer_text);
    PBYYUZ();
  }
  BUTTONSTATUSMESS();
  LVGCHANGE = true;
  grid_setmenu();
  SETMENU();
}

// ---- Calculations ----

void ORNEK_COZ_WIND::PBYYUZ() {
  // The cell being typed is committed first, so the shares come from every current amount.
  // Following the button's tip, an amount of 6 against an amount footer of 10 gives 60%.
  BROWSER->end_edit(true);
  auto rows = ration();
  std::string message;
  const auto footer_text = nrc01::shares_from_amounts(rows, str(footer(kRationAmount)), &message);
  // When the shares cannot be computed, only the warning is shown. The rows, GIRDEG and the share
  // footer stay as they were.
  if (!footer_text) {
    notice_box(handle(this), "Warning...", message);
    return;
  }
  set_rows(rows);
  GIRDEG = true;
  set_footer(kRationShare, *footer_text);
  BROWSER->refresh();
}

// This is the reverse of PBYYUZ: amounts come from the shares and the amount footer. For example,
// 25% of a total of 20 gives 5. Only the cost footer is set afterwards; the amount and share
// footers are left as they are.
void ORNEK_COZ_WIND::PBKMTYUZ() {
  BROWSER->end_edit(true);
  auto rows = ration();
  std::string message;
  if (!nrc01::amounts_from_shares(rows, str(footer(kRationAmount)), str(footer(kRationShare)), &message)) {
    notice_box(handle(this), "Warning...", message);
    return;
  }
  set_rows(rows);
  GIRDEG = true;
  set_footer(kRationPrice, nrc01::ration_cost(rows, dry_matter(), LDMBASE));
  BROWSER->refresh();
}

void ORNEK_COZ_WIND::PBTMDEGIS() {
  // Nothing opens unless animal_and_feeds passes.
  if (!animal_and_feeds("WArning...", "WArning...", "Feed ingredients selection not made...")) return;
  // The entry is checked by SDAYA with 3 as its second argument before the dialog accepts it.
  EntryDialog dialog(this, "TOP_DEGISTIR_WIN", "Enter/Change Total Amount", "Total amount (Kg/day):", "&Ok", "&Cancel",
                     [](const std::string& typed) { return SDAYA(typed, 3); });
  if (run_modal(dialog) != QDialog::Accepted) return;
  // The entry is right-aligned in 11 characters. "18.500" gets five leading spaces, and an entry
  // of 11 characters or more gets none because of the min.
  set_footer(kRationAmount,
             problem_text::pad_right("", 11 - std::min<std::size_t>(11, dialog.entry.size())) + dialog.entry);
  // The new total is applied straight away by recomputing every amount from the current shares.
  PBKMTYUZ();
  LVGCHANGE = true;
}

// ---- Animal ----

void ORNEK_COZ_WIND::PBHAYTAN() {
  // If the dialog is cancelled, nothing changes and LVGCHANGE stays as it was.
  const auto entry = nrc::run_nrc2001_dialog(handle(this), QStringLiteral("Animal, Environment and Management Data Entry"));
  if (!entry) return;
  LVGCHANGE = true;
  const std::vector<DbfValue> inputs = nrc01::animal_inputs(entry->pages);
  (inputs.size() == nrc01::kCalfInputs ? ACALFINPUT : AANIMINPUT) = inputs;
  AORNDESC = nrc01::description_lines(inputs);
  BUTTONSTATUSMESS();
  take_description();
}

// Which report sections can be used, and which start ticked, both follow from the animal kind read
// from AORNDESC.
std::vector<bool> ORNEK_COZ_WIND::sections_open() const {
  return nrc01::sections_enabled(nrc01::animal_of(AORNDESC));
}

std::vector<bool> ORNEK_COZ_WIND::sections_ticked() const {
  return nrc01::sections_selected(nrc01::animal_of(AORNDESC));
}

// ---- Run ----

void ORNEK_COZ_WIND::PBRAPOR() {
  // A report run leaves the total amount alone, because the rescaling in HESAPYURUT happens only
  // while LKMTHES is true.
  LKMTHES = false;
  HESAPYURUT();
}

void ORNEK_COZ_WIND::PBKMTHES() {
  LKMTHES = true;
  HESAPYURUT();
}

void ORNEK_COZ_WIND::HESAPYURUT() {
  // The previous run is dropped first, so Transfer stays off whenever this run stops early.
  forget_last_run(*PBIAKTAR_);
  if (!run_ready()) return;
  const auto rows = ration();
  // Every ration row needs its library record in AORNMAT, and when some are missing no model is
  // built.
  if (AORNMAT.size() < rows.size()) {
    notice_box(handle(this), "Warning...",
               "The feed library records of the ration could not be read...");
    return;
  }
  // A field the library lacks would read as 0 in every feed: the evaluation would be wrong without a word.
  if (!library_holds(nrc01::missing_model_fields(record_fields_), nrc01::kLibraryLacksFields)) return;
  const nrc01::RunArguments args =
      nrc01::run_arguments(record_fields_, AORNMAT, rows, LDMBASE, str(footer(kRationAmount)));
  const bool calf = nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf;
  std::vector<bool> ticked;
  // The ticks are read by position in sections, and section_codes turns them into the model's
  // section list.
  for (QCheckBox* box : sections) ticked.push_back(box->isChecked());
  // The model runs while it is being constructed. Its inputs are the calf or non-calf vector,
  // chosen by the animal kind in AORNDESC.
  const nrc::NRC_DAIRYCATLE_2001 model(args.feeds, args.total, calf ? ACALFINPUT : AANIMINPUT, AORNDESC,
                                       nrc01::section_codes(ticked), LKMTHES);
  REREPORT->setPlainText(qs(model.SREPORT));
  REREPORT->show();
  // Requirements are kept, and Transfer offered, only for an open ration of the NRC system and only after
  // a run the model did not refuse.
  if (nrc_ration_open() && !model.ABMREQM.empty()) {
    AORNREQM = model.ABMREQM;
    PBIAKTAR_->setEnabled(true);
  }
  // Rescaling happens only on estimate runs, not for calves, and only when the model gave a
  // positive DMITAHMIN. The new total goes into the amount footer, and PBKMTYUZ then recomputes
  // every amount from its share.
  if (LKMTHES && !calf && model.DMITAHMIN > 0) {
    set_footer(kRationAmount, nrc01::rescaled_total(model.DMITAHMIN, LDMBASE, args.shares, dry_matter()));
    PBKMTYUZ();
  }
  // This sets LKMTHES back to its default after a completed run. The early returns above leave it
  // as the caller set it.
  LKMTHES = true;
}

void ORNEK_COZ_WIND::PBIAKTAR() { transfer_requirements(); }

// ---- Ration file ----

std::vector<DbfField> ORNEK_COZ_WIND::file_fields() const { return nrc01::ration_file_fields(); }

// Refused rows are reported, but the rest of the file is still loaded. This method returns true in
// every case.
bool ORNEK_COZ_WIND::read_ration_file(DbfTable& table) {
  const nrc01::RationFile file = nrc01::read_ration_table(table);
  if (!file.refused.empty()) notice_box(handle(this), "Warning...", refused_rows_text(file.refused));
  set_rows(file.rows);
  AORNDESC = file.description;
  LDMBASE = file.dm_base;
  // A file whose basis could not be read is marked with LVGCHANGE.
  if (!file.basis_read) LVGCHANGE = true;
  show_base();
  // The animal counts as defined only when the file has both a description and inputs.
  LHAYTANIMLI = !AORNDESC.empty() && !file.inputs.empty();
  // This uses the same count rule as PBHAYTAN. A file without inputs leaves both vectors
  // untouched.
  if (!file.inputs.empty()) (file.inputs.size() == nrc01::kCalfInputs ? ACALFINPUT : AANIMINPUT) = file.inputs;
  BUTTONSTATUSMESS();
  return true;
}

SampleRecords ORNEK_COZ_WIND::fetch_records(PickerLibrary& library, std::vector<SampleRationRow>& rows) {
  nrc01::FetchedRecords fetched = nrc01::fetch_feed_records(library, rows);
  // The records and the missing list are moved out of the fetched result, and the changed flag is
  // copied.
  return {std::move(fetched.records), std::move(fetched.missing), fetched.changed};
}

nrc01::RationFile ORNEK_COZ_WIND::ration_file() const {
  nrc01::RationFile file;
  file.rows = ration();
  file.dm_base = LDMBASE;
  file.description = AORNDESC;
  // The inputs saved are chosen by the animal kind in AORNDESC, not by which vector was filled
  // last.
  file.inputs = nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf ? ACALFINPUT : AANIMINPUT;
  return file;
}

bool ORNEK_COZ_WIND::write_ration_file(DbfTable& table) {
  const nrc01::RationFile file = ration_file();
  // If ration_save_misfit reports a problem, nothing is written and the save fails with its
  // message.
  if (const auto misfit = nrc01::ration_save_misfit(table, file)) {
    notice_box(handle(this), "Warning...", *misfit);
    return false;
  }
  return nrc01::write_ration_table(table, file);
}

// save_new_file also goes through this method.
bool ORNEK_COZ_WIND::FILENEW() { return create_named_file(); }

void ORNEK_COZ_WIND::after_close() { PBSECKALDIR_->setEnabled(false); }

// FILENEW is the only command this window names as its own here.
std::vector<std::pair<const char*, std::function<void()>>> ORNEK_COZ_WIND::own_commands() {
  return {{"FILENEW", [this] { FILENEW(); }}};
}

void register_nrc2001_evaluation_window() {
  // The key matches the window's name in kNrc2001Window and the name NRCSAMPLEFEED2 looks up.
  child_window_factories()["ORNEK_COZ_WIND"] = [](QWidget* shell) -> QWidget* { return new ORNEK_COZ_WIND(shell); };
}

// This returns false when there is no NRCSAMPLEFEED opener row, when the shell has no
// ORNEK_COZ_WIND after opening it, or when DOOPENFILE fails.
bool NRCSAMPLEFEED2(ShellHost& host, const std::string& path) {
  const WindowOpenerRow* row = window_opener("NRCSAMPLEFEED");
  if (row == nullptr) return false;
  open_child_window(host, *row);
  auto* window = qobject_cast<ORNEK_COZ_WIND*>(host.GETDATAWINDOW("ORNEK_COZ_WIND"));
  return window != nullptr && window->DOOPENFILE(path);
}

}  // namespace zelk
