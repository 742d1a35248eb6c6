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

constexpr AcceleratorDesc kKeys[] = {{"Alt+F4", id::kExit}, {"F1", id::kIndex}};

constexpr ContextMenuItem kContextItems[] = {
    {3929, "CUT", "&Cut...", "Copy to clipboard and delete", true},
    {3930, "COPY", "Co&py", "Copy to clpboard", true},
    {3931, "PASTE", "&Paste", "Paste from clipboard", true},
    {0},
    {3933, "ORNKYMEKLE", "&Add Feed Ing.", "Select sample feedstuffs for nutrient requirement estimation purposes", true},
    {3934, "YEMMADSIL", "&Delete Feed Ing.", "Delete the selected feed item", true},
};

// The window's own commands while its menu is shown; Window and Help > Index stay the shell's.
constexpr const char* kOwnCommands[] = {"FILENEW",     "FILEOPEN",   "FILECLOSE",   "FILESAVE",   "FILESAVEAS",
                                        "FILEPRINTERSETUP", "PBCIKIS", "ORNKYMEKLE", "YEMMADSIL", "SYEMLERIGOR",
                                        "CONTEXTHELP", "HELPABOUT"};

constexpr int kAmount = 3, kShare = 4, kPrice = 5;
const char* const kFields[] = {"RYM_CODE", "RYM_NAME", "RYM_MIKT", "RYM_PERC", "RYM_PRIC"};

const char* const kCaption = "NRC-2001 Ration Evaluation Module";
const char* const kClosedCaption = "NRC-2001 - Dairy Cattle Ration Evaluation Module";
constexpr const char* kTransferQuestion =
    "Should the calculated nutrient needs be replaced by existing ones?\n\n"
    "Note: Only the same type of animal and standard nutrient names are valid.";
constexpr HandoverMember kEvaluationHandover{"BMIHTIYACAKTAR", RequirementModelKind::NRDAIRYCATLE01, kTransferQuestion};

const char* const kExplanation[] = {
    "First, define the animal. Then add feed ingredients (FI). After entering the FI amounts, calculate",
    "the FI% values with the <100%> button. These % values can also be entered independently. Then",
    "calcuate the DMI/ADI requirement by executing the <DMI/ADI Estimate> command. Accordingly,",
    "FI amounts will be recalculated with % values. In the meantime, review the interim reports. Repeat",
    "this process until the total amount remains constant. The desired report can be prepared by",
    "selecting the topics. If FI prices are entered, the ration cost is also calculated separately."};

struct SectionBox {
  const char* name;
  const char* text;
  const char* tip;
  int y;
};
constexpr SectionBox kSections[] = {
    {"CB_OZTRAP", "Summary report", "Summary report", 99},
    {"CB_ENPROSUPLY", "Energy and protein, prov.", "Amounts of energy and protein provided by the ration", 114},
    {"CB_IBAA_SUPLY", "AA in the small int.  prov.", "Amounts of amino acids provided in the small intestine by ration",
     129},
    {"CB_DMI", "Dry matter input", "Dry matter consumption", 144},
    {"CB_MEINTREQ", "Meintenance requiremnts", "Meintenance requirements", 158},
    {"CB_GROWTHREQ", "Growth requirements", "Growth requirements", 173},
    {"TARGWGHT_ADG", "Target BW and  LWG", "Target/adult live weight and live weight gain", 188},
    {"CB_PREGREQ", "Pregnancy requirements", "Pregnancy requirements", 203},
    {"CB_LACTREQ", "Lactation requirements", "Lacttion requirements", 217},
    {"CB_RESRVREQ", "Reserve requirements", "Body reserve needs", 232},
    {"CB_MIWITREQ", "Min./Wit.requirements", "Mineral/Vitamin needs", 247},
};

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

std::string code_text(int code) { return fixed_width_number(code, 4, 0); }

// Paths name the same file in any letter case, as the shell's Save As finds them.
bool same_file_path(const std::string& a, const std::string& b) { return sys::resolve_path(a) == sys::resolve_path(b); }

}  // namespace

const MenuTable& NRC_ORNK_MENU() {
  static const MenuTable table{"NRC_Ornk_Menu", kMenuItems, kToolBar, kKeys};
  return table;
}

const ContextMenuTable NRC_ORNK_CONT_MENU{"NRC_ORNK_CONT_MENU", 3928, "", kContextItems, {}};


// ---- The two entry dialogs and the matrix viewer ----

EntryDialog::EntryDialog(QWidget* owner, const char* name, const char* caption, const char* label, const char* ok_text,
                         const char* cancel_text, std::function<std::string(const std::string&)> leave)
    : QDialog(owner, kDialogFrameFlags), leave_(std::move(leave)) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QString::fromUtf8(caption));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  size_dialog_in_dialog_units(*this, 212, 48);
  auto* text = new QLabel(QString::fromUtf8(label), this);
  place_in_dialog_units(*text, {8, 8, 120, 12});
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("SLE_ENTRY"));
  place_in_dialog_units(*edit_, {128, 6, 76, 13});
  if (leave_) connect(edit_, &QLineEdit::editingFinished, this, [this] { normalise(); });
  const auto buttons = add_ok_cancel_buttons(
      *this, {"PBTAMAM", 102, {100, 28, 50, 14}}, {"PBIPTAL", 103, {154, 28, 50, 14}},
      [this] {
        normalise();
        if (problem_text::trim(str(edit_->text())).empty()) {
          edit_->setFocus();
          return;
        }
        entry = problem_text::trim(str(edit_->text()));
        accept();
      },
      [this] {
        entry.clear();
        reject();
      });
  buttons.ok->setText(QString::fromUtf8(ok_text));
  buttons.cancel->setText(QString::fromUtf8(cancel_text));
  edit_->setFocus();
}

void EntryDialog::normalise() {
  if (leave_ && !problem_text::trim(str(edit_->text())).empty()) edit_->setText(qs(leave_(str(edit_->text()))));
}

OMAT_SHOW_WIND::OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records)
    : QDialog(owner, kDialogFrameFlags) {
  setObjectName(QStringLiteral("OMAT_SHOW_WIND"));
  setWindowTitle(QStringLiteral("Feed Ingredients-Nutrient Matrix"));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  size_dialog_in_dialog_units(*this, 629, 308);
  BROWSER = new BBrowser(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, {4, 3, 620, 281});
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("PBTAMAM"));
  ok->setToolTip(QStringLiteral("Okey"));
  place_in_dialog_units(*ok, {290, 288, 48, 14});
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  std::vector<FieldDesc> fields = {{"Code", 4}, {"Feed_Name", 35}, {"Category", 20}, {"EnEqClass", 20},
                                   {"ForageDesc", 20}};
  std::vector<std::string> units;
  CREATESTRUCT(fields, units);
  if (fields.size() <= 5) return;  // no definitions: the viewer stays empty
  for (const SampleRecord& record : records) {
    CellRow row;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const DbfValue v = f < record.size() ? record[f] : DbfValue{};
      if (const auto* d = std::get_if<double>(&v)) {
        row.push_back(f == 0 ? code_text(static_cast<int>(*d)) : number_cell(*d, 4));
      } else if (const auto* s = std::get_if<std::string>(&v)) {
        row.push_back(*s);
      } else {
        row.push_back(f < 5 ? std::string() : kBlankCell);
      }
    }
    rows_.push_back(std::move(row));
  }
  server_ = rows_server(rows_, fields);
  if (!server_ || !server_->used()) return;
  BROWSER->USE(server_.get());
  BROWSER->set_editable(false);
  ViewStyle look;
  look.font = resource_font("Arial", 8, true);
  BROWSER->set_caption_style(look);
  BROWSER->set_caption_height(30);
  BROWSER->add_color_condition({[](const GridRowView& r) { return r.recno % 2 > 0; }, std::nullopt, QColor(192, 192, 192)});
  const char* captions[] = {"\r\nCod", "\r\nFeed Substance Name", "\r\nFeed Ing. Group", "\r\nEnergy Class",
                            "\r\nRoughage Definition"};
  for (int c = 1; c <= BROWSER->column_count(); ++c) {
    const auto k = static_cast<std::size_t>(c - 1);
    BROWSER->column_at(c)->caption =
        k < 5 ? QString::fromLatin1(captions[k]) : qs(fields[k].name + ",\r\n" + units[k - 5]);
  }
  BROWSER->columns_changed();
  BROWSER->refresh();
  BROWSER->setFocus();
}

OMAT_SHOW_WIND::~OMAT_SHOW_WIND() { BROWSER->USE(nullptr); }

// The nutrient columns of the definitions, each abbreviation once.
void OMAT_SHOW_WIND::CREATESTRUCT(std::vector<FieldDesc>& fields, std::vector<std::string>& units) {
  const std::string path = CISLPATH + "/ZNRC01BMDESC.DBF";
  if (!std::filesystem::exists(path)) {
    notice_box(handle(this), "Uyarı...", "ZNRC01BMDESC.DBF dosyası yok..!");
    fields.clear();
    return;
  }
  DbfTable table;
  if (!table.open(path, {.shared = false, .read_only = true})) {
    MESS2("ZNRC01BMDESC.DBF veritabanı dosyası açılamadı! : " + table.status().description);
    fields.clear();
    return;
  }
  for (table.go_top(); !table.eof(); table.skip()) {
    const std::string name = problem_text::trim(table.get_string("ABRRE"));
    const bool seen = std::any_of(fields.begin(), fields.end(), [&](const FieldDesc& f) { return f.name == name; });
    if (name.empty() || seen) continue;
    fields.push_back({name, 11});
    units.push_back(problem_text::trim(table.get_string("UNIT")));
  }
}

// ---- Frame ----

ORNEK_COZ_WIND::ORNEK_COZ_WIND(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("ORNEK_COZ_WIND"));
  setWindowTitle(QString::fromLatin1(kCaption));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  resize(sizeHint());
  make_controls();
  POSTINIT();
  grid_postinit();
  grid_setmenu();
  // The window lives in the shell's MDI area: its menu stands from the start.
  take_menu();
}

QSize ORNEK_COZ_WIND::sizeHint() const { return dialog_size_to_pixels(890, 388); }

ORNEK_COZ_WIND::~ORNEK_COZ_WIND() {
  BROWSER->USE(nullptr);
  give_menu_back();
}

void ORNEK_COZ_WIND::make_controls() {
  auto* animal = new QGroupBox(QStringLiteral("Animal Defination:"), this);
  animal->setObjectName(QStringLiteral("GB_HTANIMI"));
  animal->setFont(resource_font("Microsoft Sans Serif", 10, true));
  place_in_dialog_units(*animal, {104, 3, 768, 67});
  const int columns[] = {116, 284, 444, 620}, lines[] = {18, 33, 48};
  for (int k = 0; k < 12; ++k) {
    FT_ADESC[static_cast<std::size_t>(k)] = new QLabel(this);
    FT_ADESC[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("FT_ADESC%1").arg(k + 1));
    FT_ADESC[static_cast<std::size_t>(k)]->setFont(resource_font("Calibri", 10, true));
    place_in_dialog_units(*FT_ADESC[static_cast<std::size_t>(k)], {columns[k / 3], lines[k % 3], 164, 15});
  }
  auto* base = new QGroupBox(QStringLiteral("Base:"), this);
  base->setObjectName(QStringLiteral("GBESASI"));
  place_in_dialog_units(*base, {8, 3, 88, 45});
  RB_DMBASE = new QRadioButton(QStringLiteral("Dry matter (DM)"), this);
  RB_DMBASE->setObjectName(QStringLiteral("RB_DMBASE"));
  place_in_dialog_units(*RB_DMBASE, {16, 14, 68, 11});
  RB_ASFEED = new QRadioButton(QStringLiteral("Air dry (AD)"), this);
  RB_ASFEED->setObjectName(QStringLiteral("RB_ASFEED"));
  place_in_dialog_units(*RB_ASFEED, {16, 29, 72, 11});
  connect(RB_DMBASE, &QRadioButton::clicked, this, [this] { choose_base(true); });
  connect(RB_ASFEED, &QRadioButton::clicked, this, [this] { choose_base(false); });

  auto label = [this](const char* name, const char* text, DialogUnitRect at) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(resource_font("Microsoft Sans Serif", 10, true));
    place_in_dialog_units(*l, at);
    return l;
  };
  label("FT_ASONUC", "Results:", {636, 73, 52, 11});
  FT_YMGIRIS = label("FT_YMGIRIS", "Rastion List (DM):", {120, 73, 104, 11});
  label("FT_STERCIHI", "Report:", {368, 73, 40, 11});
  label("FT_ACIKCAP", "Explanation:", {8, 295, 64, 11});

  BROWSER = new ORNMAT_BBROWSER(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, {8, 88, 320, 200});

  auto button = [this](QPushButton*& b, const char* name, const char* text, const char* tip, DialogUnitRect at,
                       void (ORNEK_COZ_WIND::*run)()) {
    b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    place_in_dialog_units(*b, at);
    connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
  };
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
  PBSECKALDIR_->setEnabled(false);
  for (QPushButton* b : {PBYYUZ_, PBKMTYUZ_, PBTMDEGIS_, PBSECKALDIR_, PBKMTHES_, PBRAPOR_, PBHAYTAN_, PBIAKTAR_,
                         PBYAYARI_, PBYAZDIR_}) {
    b->setFont(resource_font("Microsoft Sans Serif", 8, true));
  }

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("GBTERCIH"));
  place_in_dialog_units(*frame, {336, 88, 104, 177});
  const QColor box_brush(255, 255, 225);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    auto* box = new QCheckBox(QString::fromUtf8(kSections[k].text), this);
    box->setObjectName(QString::fromLatin1(kSections[k].name));
    box->setToolTip(QString::fromUtf8(kSections[k].tip));
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, box_brush);
    box->setPalette(palette);
    place_in_dialog_units(*box, {340, kSections[k].y, 96, 11});
    sections[k] = box;
  }

  FT_ACIKLAMA = new QLabel(this);
  FT_ACIKLAMA->setObjectName(QStringLiteral("FT_ACIKLAMA"));
  FT_ACIKLAMA->setFrameShape(QFrame::StyledPanel);
  FT_ACIKLAMA->setAutoFillBackground(true);
  FT_ACIKLAMA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette explanation = FT_ACIKLAMA->palette();
  explanation.setColor(QPalette::Window, QColor(255, 255, 255));
  FT_ACIKLAMA->setPalette(explanation);
  place_in_dialog_units(*FT_ACIKLAMA, {8, 310, 320, 66});

  // The report pane: the report pad's font, no text limit, lines never wrapped.
  REREPORT = new QPlainTextEdit(this);
  REREPORT->setObjectName(QStringLiteral("REREPORT"));
  REREPORT->setReadOnly(true);
  REREPORT->setLineWrapMode(QPlainTextEdit::NoWrap);
  REREPORT->setFont(CREATEFONT(12, 12));
  place_in_dialog_units(*REREPORT, {444, 88, 428, 270});

  grid_commands_.add("CUT", [this] { CUT(); });
  grid_commands_.add("COPY", [this] { COPY(); });
  grid_commands_.add("PASTE", [this] { PASTE(); });
  grid_commands_.add("ORNKYMEKLE", [this] { ORNKYMEKLE(); });
  grid_commands_.add("YEMMADSIL", [this] { YEMMADSIL(); });
  clip_ = std::make_unique<BrowserCellClip>(
      *BROWSER,
      [this] {
        GIRDEG = true;
        column_total(BROWSER->CURRENTCOLUMN());
      },
      [] {}, handle(this));
}

void ORNEK_COZ_WIND::POSTINIT() {
  LKMTHES = true;
  RB_DMBASE->setChecked(LDMBASE);
  RB_ASFEED->setChecked(!LDMBASE);
  BUTTONSTATUSMESS();
  PBIAKTAR_->setEnabled(false);
  QString text;
  for (const char* line : kExplanation) text += QStringLiteral("\r\n   ") + QString::fromLatin1(line);
  FT_ACIKLAMA->setText(text);
  SETANIDESCS();
}

void ORNEK_COZ_WIND::BUTTONSTATUSMESS() {
  if (nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf) {
    PBKMTHES_->setText(QStringLiteral("Calculate"));
    PBKMTHES_->setToolTip(QStringLiteral("Execute account and give status report"));
    return;
  }
  FT_YMGIRIS->setText(LDMBASE ? QStringLiteral("Ration List (DM):") : QStringLiteral("Ration List (AD):"));
  PBKMTHES_->setText(LDMBASE ? QStringLiteral("DMI Estimate") : QStringLiteral("ADI Estimate"));
  PBKMTHES_->setToolTip(LDMBASE ? QStringLiteral("Estimate your total dry matter consumption (DMI)!")
                                : QStringLiteral("Estimate the total air dry consumption (ADI)!"));
  PBYYUZ_->setToolTip(LDMBASE ? QStringLiteral("Calculate % values ??as '(DM/DMI) x 100'!")
                              : QStringLiteral("Calculate % values ??as '(AD/ADI) x 100'!"));
  PBKMTYUZ_->setText(LDMBASE ? QStringLiteral("% of DMI") : QStringLiteral("% of ADI"));
  PBKMTYUZ_->setToolTip(LDMBASE ? QStringLiteral("Calculate DM amounts from total DM using % values!")
                                : QStringLiteral("Calculate AD amounts from total ADI using % values!"));
}

void ORNEK_COZ_WIND::SETMENU() {
  ShellHost* host = shell_host();
  if (host == nullptr || !menu_taken_) return;
  const bool described = LHAYTANIMLI || !AORNDESC.empty();
  const bool rows = !AORNRATION.empty() || !AORNMAT.empty();
  host->enable_item(id::kClose, OORNSERVER != nullptr);
  host->enable_item(id::kSave, described);
  host->enable_item(id::kSaveAs, OORNSERVER != nullptr && LHAYTANIMLI && !AORNRATION.empty());
  host->enable_item(id::kAddFeed, described);
  host->enable_item(id::kDeleteFeed, rows);
  host->enable_item(id::kMatrix, rows);
  host->enable_item(id::kPrint, false);
}

void ORNEK_COZ_WIND::grid_setmenu() {
  const bool rows = !AORNRATION.empty() || !AORNMAT.empty();
  for (int item : {3929, 3930, 3931, 3934}) enable_menu_item(*BROWSER, NRC_ORNK_CONT_MENU, grid_commands_, item, rows);
  enable_menu_item(*BROWSER, NRC_ORNK_CONT_MENU, grid_commands_, 3933, LHAYTANIMLI || !AORNDESC.empty());
}

// The grid set up anew over the rows: rows for records beyond the last row, server, look, footers.
void ORNEK_COZ_WIND::grid_postinit() {
  LEDITREADY = true;
  for (std::size_t k = AORNRATION.size(); k < AORNMAT.size(); ++k) {
    const SampleRecord& record = AORNMAT[k];
    const double code = record.empty() ? 0.0 : std::get_if<double>(&record[0]) ? std::get<double>(record[0]) : 0.0;
    const std::string name = record.size() > 1 && std::get_if<std::string>(&record[1]) ? std::get<std::string>(record[1]) : "";
    AORNRATION.push_back({code_text(static_cast<int>(code)), problem_text::pad_right(name, 35), kBlankCell, kBlankCell,
                          kBlankCell});
  }
  const std::vector<QString> footers = {footer(1), footer(2), footer(kAmount), footer(kShare), footer(kPrice)};
  auto server = rows_server(AORNRATION, {{"RYM_CODE", 4}, {"RYM_NAME", 35}, {"RYM_MIKT", 11}, {"RYM_PERC", 11},
                                         {"RYM_PRIC", 11}});
  if (!server || !server->used()) return;
  BROWSER->USE(nullptr);
  server_ = std::move(server);
  BROWSER->USE(server_.get());
  BROWSER->set_editable(true);
  BROWSER->set_edit_mode(GridEditMode::Excel);
  BROWSER->set_grid_line_colour(QColor(190, 190, 190));
  BROWSER->set_footer_visible(true);
  ViewStyle look;
  look.font = resource_font("Arial", 8, true);
  BROWSER->set_caption_style(look);
  BROWSER->set_footer_style(look);
  BROWSER->set_caption_height(30);
  BROWSER->add_color_condition({[](const GridRowView& r) { return r.recno % 2 > 0; }, std::nullopt, QColor(128, 128, 128)});
  const char* captions[] = {"\r\nCod", "\r\nFeed Ingredient Name", "Amount,\r\nKg/gün", "\r\n%", "Price,\r\nKrş/Kg"};
  for (int c = 1; c <= BROWSER->column_count(); ++c) {
    GridColumn* column = BROWSER->column_at(c);
    column->caption = QString::fromUtf8(captions[c - 1]);
    column->editable = c >= kAmount;
    column->resizable = false;
    column->footer = footers[static_cast<std::size_t>(c - 1)];
    if (c == 2) column->alignment = Qt::AlignLeft | Qt::AlignVCenter;
  }
  BROWSER->column_at(1)->footer = QStringLiteral("#");
  BROWSER->column_at(2)->footer = qs(problem_text::pad_right("Total:", 35));
  BROWSER->set_context_menu(grid_menu_items(NRC_ORNK_CONT_MENU, grid_commands_));
  BROWSER->add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { FDELETE(); });
  if (LHAYTANIMLI && !AORNRATION.empty()) {
    const auto rows = ration();
    BROWSER->column_at(kAmount)->footer = qs(nrc01::setup_amount_total(rows));
    BROWSER->column_at(kShare)->footer = qs(nrc01::setup_share_total(rows));
    BROWSER->column_at(kPrice)->footer = qs(nrc01::ration_cost(rows, dry_matter(), LDMBASE));
  }
  BROWSER->columns_changed();
  BROWSER->CURRENTCOLUMN(kAmount);
  BROWSER->refresh();
  grid_setmenu();
}

std::vector<nrc01::RationRow> ORNEK_COZ_WIND::ration() const {
  std::vector<nrc01::RationRow> rows;
  for (const CellRow& r : AORNRATION) {
    nrc01::RationRow row;
    row.code = static_cast<int>(problem_text::val(r[0]));
    row.name = r[1], row.amount = r[2], row.percent = r[3], row.price = r[4];
    rows.push_back(row);
  }
  return rows;
}

void ORNEK_COZ_WIND::set_rows(const std::vector<nrc01::RationRow>& rows) {
  AORNRATION.clear();
  for (const auto& r : rows) AORNRATION.push_back({code_text(r.code), r.name, r.amount, r.percent, r.price});
}

nrc01::DryMatter ORNEK_COZ_WIND::dry_matter() const { return nrc01::dry_matter_of(AORNMAT, AORNRATION.size()); }

QString ORNEK_COZ_WIND::footer(int column) const {
  const GridColumn* c = BROWSER->in_use() ? BROWSER->column_at(column) : nullptr;
  return c != nullptr ? c->footer : QString();
}

void ORNEK_COZ_WIND::set_footer(int column, const std::string& text) {
  if (GridColumn* c = BROWSER->in_use() ? BROWSER->column_at(column) : nullptr) {
    c->footer = qs(text);
    BROWSER->columns_changed();
  }
}

// The total of a column after one of its cells changed; every change of an amount or price refreshes
// the cost too.
void ORNEK_COZ_WIND::column_total(int column) {
  const auto rows = ration();
  if (column == kAmount) set_footer(kAmount, nrc01::amount_total(rows));
  if (column == kShare) set_footer(kShare, nrc01::share_total(rows));
  if (column == kAmount || column == kPrice) set_footer(kPrice, nrc01::ration_cost(rows, dry_matter(), LDMBASE));
  BROWSER->refresh();
}

void ORNEK_COZ_WIND::SETANIDESCS() {
  for (std::size_t k = 0; k < FT_ADESC.size(); ++k) {
    FT_ADESC[k]->setText(k < AORNDESC.size() ? qs(AORNDESC[k]) : QString());
  }
}

void ORNEK_COZ_WIND::choose_base(bool dm_base) {
  if (dm_base == LDMBASE) {
    RB_DMBASE->setChecked(LDMBASE);
    RB_ASFEED->setChecked(!LDMBASE);
    BUTTONSTATUSMESS();
    return;
  }
  BROWSER->end_edit(true);
  LDMBASE = dm_base;
  RB_DMBASE->setChecked(LDMBASE);
  RB_ASFEED->setChecked(!LDMBASE);
  auto rows = ration();
  const auto footer_text = dm_base ? nrc01::convert_to_dm(rows, dry_matter()) : nrc01::convert_to_af(rows, dry_matter());
  if (footer_text) {
    set_rows(rows);
    GIRDEG = true;
    grid_postinit();
    set_footer(kAmount, *footer_text);
    PBYYUZ();
  }
  BUTTONSTATUSMESS();
  LVGCHANGE = true;
  grid_setmenu();
  SETMENU();
}

// ---- Grid ----

void ORNEK_COZ_WIND::assign_flag(GridFlag flag, bool value) {
  if (flag == GridFlag::GIRDEG && value) GIRDEG = true;
}

bool ORNEK_COZ_WIND::CELLEDIT(GridEditEvent& event) {
  const int column = event.cell.column;
  if (event.phase == GridEditPhase::End && event.modified() && column >= kAmount) {
    LEDITREADY = false;
    const std::string typed = str(event.text());
    event.set_text(qs(column == kAmount ? nrc01::typed_amount(typed) : nrc01::typed_share_or_price(typed)));
    LEDITREADY = true;
    GIRDEG = true;
  } else if (event.phase == GridEditPhase::Stored) {
    column_total(column);
  }
  return true;
}

void ORNEK_COZ_WIND::EDITCHANGE(GridEditEvent& event) {
  if (event.editor == nullptr || !BROWSER->in_use() || BROWSER->CURRENTCOLUMN() < kAmount || !LEDITREADY) return;
  LEDITREADY = false;
  event.set_text(qs(CHGALPHA2(str(event.text()))));
  event.set_caret(static_cast<int>(event.text().size()));
  LEDITREADY = true;
}

void ORNEK_COZ_WIND::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void ORNEK_COZ_WIND::menu_command(BBrowser&, int item) { run_menu_item(NRC_ORNK_CONT_MENU, grid_commands_, item); }

void ORNEK_COZ_WIND::CUT() { clip_cut(*clip_); }
void ORNEK_COZ_WIND::COPY() { clip_copy(*clip_); }
void ORNEK_COZ_WIND::PASTE() { clip_paste(*clip_, kPlainClip); }
void ORNEK_COZ_WIND::FDELETE() { clip_delete(*clip_); }

void ORNEK_COZ_WIND::ORNKYMEKLE() {
  BROWSER->end_edit(true);
  const std::size_t before = AORNMAT.size();
  const PickerOutcome outcome = open_feed_picker(this, "Ornk", &AORNMAT);
  if (outcome.RESULT != 1 || AORNMAT.size() <= AORNRATION.size() || AORNMAT.size() == before) return;
  GIRDEG = true;
  grid_postinit();
  SETMENU();
}

void ORNEK_COZ_WIND::YEMMADSIL() {
  if (AORNRATION.empty()) return;
  BROWSER->end_edit(true);
  const int recno = BROWSER->current_recno();
  if (recno < 1 || recno > static_cast<int>(AORNRATION.size())) return;
  if (ask(handle(this), "Warning...", "The selected feed item is being deleted!") != BoxAnswer::Yes) return;
  const auto row = static_cast<std::size_t>(recno - 1);
  AORNRATION.erase(AORNRATION.begin() + static_cast<long>(row));
  if (row < AORNMAT.size()) AORNMAT.erase(AORNMAT.begin() + static_cast<long>(row));
  GIRDEG = true;
  grid_postinit();
  BROWSER->go_to(std::min(recno, static_cast<int>(AORNRATION.size())), kAmount);
  column_total(kAmount);
  PBYYUZ();
  SETMENU();
}

void ORNEK_COZ_WIND::SONKONT() {
  BROWSER->end_edit(true);
  if (GIRDEG) {
    LVGCHANGE = true;
    GIRDEG = false;
  }
}

// ---- Calculations ----

void ORNEK_COZ_WIND::PBYYUZ() {
  BROWSER->end_edit(true);
  auto rows = ration();
  std::string message;
  const auto footer_text = nrc01::shares_from_amounts(rows, str(footer(kAmount)), &message);
  if (!footer_text) {
    notice_box(handle(this), "Warning...", message);
    return;
  }
  set_rows(rows);
  GIRDEG = true;
  set_footer(kShare, *footer_text);
  BROWSER->refresh();
}

void ORNEK_COZ_WIND::PBKMTYUZ() {
  BROWSER->end_edit(true);
  auto rows = ration();
  std::string message;
  if (!nrc01::amounts_from_shares(rows, str(footer(kAmount)), str(footer(kShare)), &message)) {
    notice_box(handle(this), "Warning...", message);
    return;
  }
  set_rows(rows);
  GIRDEG = true;
  set_footer(kPrice, nrc01::ration_cost(rows, dry_matter(), LDMBASE));
  BROWSER->refresh();
}

void ORNEK_COZ_WIND::PBTMDEGIS() {
  if (!LHAYTANIMLI) {
    notice_box(handle(this), "WArning...", "Animal descriptions were not made...");
    return;
  }
  if (AORNMAT.empty()) {
    notice_box(handle(this), "WArning...", "Feed ingredients selection not made...");
    return;
  }
  EntryDialog dialog(this, "TOP_DEGISTIR_WIN", "Enter/Change Total Amount", "Total amount (Kg/day):", "&Ok", "&Cancel",
                     [](const std::string& typed) { return SDAYA(typed, 3); });
  if (run_modal(dialog) != QDialog::Accepted) return;
  set_footer(kAmount, problem_text::pad_right("", 11 - std::min<std::size_t>(11, dialog.entry.size())) + dialog.entry);
  PBKMTYUZ();
  LVGCHANGE = true;
}

// ---- Animal ----

void ORNEK_COZ_WIND::PBHAYTAN() {
  const auto entry = nrc::run_nrc2001_dialog(handle(this), QStringLiteral("Animal, Environment and Management Data Entry"));
  if (!entry) return;
  LVGCHANGE = true;
  const std::vector<DbfValue> inputs = nrc01::animal_inputs(entry->pages);
  (inputs.size() == nrc01::kCalfInputs ? ACALFINPUT : AANIMINPUT) = inputs;
  AORNDESC = nrc01::description_lines(inputs);
  BUTTONSTATUSMESS();
  if (!AORNDESC.empty()) {
    LHAYTANIMLI = true;
    OPENREPSECE();
    SETANIDESCS();
    grid_setmenu();
    SETMENU();
  }
}

void ORNEK_COZ_WIND::OPENREPSECE() {
  if (AORNDESC.empty()) return;
  PBSECKALDIR_->setEnabled(true);
  const auto enabled = nrc01::sections_enabled(nrc01::animal_of(AORNDESC));
  for (std::size_t k = 0; k < sections.size(); ++k) sections[k]->setEnabled(enabled[k]);
}

void ORNEK_COZ_WIND::PBSECKALDIR() {
  if (PBSECKALDIR_->text() == QStringLiteral("Select All")) {
    PBSECKALDIR_->setText(QStringLiteral("Deselect All"));
    const auto ticked = nrc01::sections_selected(nrc01::animal_of(AORNDESC));
    for (std::size_t k = 0; k < sections.size(); ++k) {
      if (ticked[k]) sections[k]->setChecked(true);
    }
  } else if (PBSECKALDIR_->text() == QStringLiteral("Deselect All")) {
    PBSECKALDIR_->setText(QStringLiteral("Select All"));
    for (QCheckBox* box : sections) box->setChecked(false);
  }
}

// ---- Run ----

void ORNEK_COZ_WIND::PBRAPOR() {
  LKMTHES = false;
  HESAPYURUT();
}

void ORNEK_COZ_WIND::PBKMTHES() {
  LKMTHES = true;
  HESAPYURUT();
}

void ORNEK_COZ_WIND::HESAPYURUT() {
  BROWSER->end_edit(true);
  if (!LHAYTANIMLI || AORNDESC.empty()) {
    notice_box(handle(this), "Warning...", "Animal descriptions were not made...");
    return;
  }
  if (AORNMAT.empty()) {
    notice_box(handle(this), "Warning...", "No selection of feed ingredients was made...");
    return;
  }
  const auto rows = ration();
  if (std::all_of(rows.begin(), rows.end(), [](const nrc01::RationRow& r) { return problem_text::is_blank(r.amount); })) {
    notice_box(handle(this), "Warning...", "Feed ingredient amounts were not entered...");
    return;
  }
  if (AORNMAT.size() < rows.size()) {
    notice_box(handle(this), "Warning...",
               "The feed library records of the ration could not be read...");
    return;
  }
  std::vector<std::string> fields;
  for (const auto& f : NRCMAT_STRUCTCREATE()) fields.push_back(f.name);
  const nrc01::RunArguments args = nrc01::run_arguments(fields, AORNMAT, rows, LDMBASE, str(footer(kAmount)));
  const bool calf = nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf;
  std::vector<bool> ticked;
  for (QCheckBox* box : sections) ticked.push_back(box->isChecked());
  const nrc::NRC_DAIRYCATLE_2001 model(args.feeds, args.total, calf ? ACALFINPUT : AANIMINPUT, AORNDESC,
                                       nrc01::section_codes(ticked), LKMTHES);
  REREPORT->setPlainText(qs(model.SREPORT));
  REREPORT->show();
  // Requirements are kept, and Transfer offered, only for an open ration of the NRC system and only after
  // a run the model did not refuse.
  const ActiveProblem& p = active_problem();
  const bool nrc_ration = OAKTSERVER != nullptr && p.is_ration() && !p.is_inra_ration();
  if (nrc_ration && !model.ABMREQM.empty()) {
    AORNREQM = model.ABMREQM;
    PBIAKTAR_->setEnabled(true);
  } else {
    PBIAKTAR_->setEnabled(false);
  }
  if (LKMTHES && !calf && model.DMITAHMIN > 0) {
    set_footer(kAmount, nrc01::rescaled_total(model.DMITAHMIN, LDMBASE, args.shares, dry_matter()));
    PBKMTYUZ();
  }
  LKMTHES = true;
}

void ORNEK_COZ_WIND::PBIAKTAR() {
  ShellHost* host = shell_host();
  if (OAKTSERVER == nullptr) return;
  RequirementModelResult result;
  result.rows = AORNREQM;
  result.description = AORNDESC;
  if (rows_taken(hand_over(result, kEvaluationHandover, handle(this))) && host != nullptr) host->MI_ENADISABLE();
}

// ---- Ration file ----

bool ORNEK_COZ_WIND::DATAFOPEN(const std::string& path) {
  close_table();
  auto table = std::make_unique<DbfTable>();
  if (!table->open(path, {.shared = false, .read_only = false})) {
    ERRMESS(handle(this), GETFILENAME2(path) + " data file could not be opened! : " + table->status().description);
    return false;
  }
  OORNSERVER = std::move(table);
  return true;
}

void ORNEK_COZ_WIND::close_table() {
  if (OORNSERVER) OORNSERVER->close();
  OORNSERVER.reset();
}

bool ORNEK_COZ_WIND::DOOPENFILE(const std::string& path) {
  if (path.empty()) return false;
  if (path.size() <= 3 || problem_text::upper_plain(path.substr(path.size() - 4)) != ".MAK") {
    ERRMESS(handle(this), GETFILENAME(path) + " File is not an ZELK_Did 2.7I sample ration file...");
    return false;
  }
  if (!std::filesystem::exists(path)) {
    ERRMESS(handle(this), GETFILENAME(path) + " file cannot be found...");
    return false;
  }
  if (OORNSERVER) {
    if (same_file_path(OORNSERVER->path(), path)) return false;
    FILECLOSE();
  }
  if (!DATAFOPEN(path)) return false;
  setWindowTitle(windowTitle() + " - " + qs(GETFILENAME(path)));
  if (OORNSERVER->record_count() > 0) {
    ACTALERT alert(this);
    alert.setWindowTitle(QStringLiteral("Process message..."));
    alert.show();
    ORNPRBOKU();
    READFMATERIAL();
  }
  grid_postinit();
  POSTINIT();
  SETMENU();
  OPENREPSECE();
  return true;
}

bool ORNEK_COZ_WIND::ORNPRBOKU() {
  const nrc01::RationFile file = nrc01::read_ration_table(*OORNSERVER);
  set_rows(file.rows);
  AORNDESC = file.description;
  LDMBASE = file.dm_base;
  if (!file.basis_read) LVGCHANGE = true;
  RB_DMBASE->setChecked(LDMBASE);
  RB_ASFEED->setChecked(!LDMBASE);
  LHAYTANIMLI = !AORNDESC.empty() && !file.inputs.empty();
  if (!file.inputs.empty()) (file.inputs.size() == nrc01::kCalfInputs ? ACALFINPUT : AANIMINPUT) = file.inputs;
  BUTTONSTATUSMESS();
  return true;
}

bool ORNEK_COZ_WIND::READFMATERIAL() {
  PickerLibrary library;
  if (!library.open(PickerLibraryKind::Nrc2001)) return false;
  auto rows = ration();
  nrc01::FetchedRecords fetched = nrc01::fetch_feed_records(library, rows);
  library.close();
  set_rows(rows);
  AORNMAT = std::move(fetched.records);
  if (fetched.changed) LVGCHANGE = true;
  if (!fetched.missing.empty()) {
    std::string names;
    for (const std::string& n : fetched.missing) names += (names.empty() ? "" : ", ") + n;
    notice_box(handle(this), "Warning...", nrc01::kNotInLibrary + names);
  }
  return true;
}

void ORNEK_COZ_WIND::ORNYMKAYDI() {
  nrc01::RationFile file;
  file.rows = ration();
  file.dm_base = LDMBASE;
  file.description = AORNDESC;
  file.inputs = nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf ? ACALFINPUT : AANIMINPUT;
  if (nrc01::write_ration_table(*OORNSERVER, file)) {
    LVGCHANGE = false;
  } else {
    ERRMESS(handle(this), GETFILENAME(OORNSERVER->path()) + " file could not be saved!");
  }
}

// A new ration file at `path`: made beside under a temporary name (with the window's ration when asked)
// and renamed over; a failure leaves whatever stood at `path` as it was.
bool ORNEK_COZ_WIND::write_file_beside(const std::string& path, bool with_contents) {
  const std::string temporary = path + ".new";
  if (DbfTable::create(temporary, nrc01::ration_file_fields())) {
    ERRMESS(handle(this), GETFILENAME(path) + " file could not be created...");
    return false;
  }
  bool written = true;
  if (with_contents) {
    DbfTable table;
    written = table.open(temporary, {.shared = false, .read_only = false});
    if (written) {
      nrc01::RationFile file;
      file.rows = ration(), file.dm_base = LDMBASE, file.description = AORNDESC;
      file.inputs = nrc01::animal_of(AORNDESC) == nrc01::Animal::Calf ? ACALFINPUT : AANIMINPUT;
      written = nrc01::write_ration_table(table, file) && table.close();
    }
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    ERRMESS(handle(this), GETFILENAME(path) + " file could not be saved!");
    return false;
  }
  return true;
}

bool ORNEK_COZ_WIND::FILENEW() {
  EntryDialog dialog(this, "FILENEW_DLG", "Yeni...", "Yeni bir veri dosyası adı giriniz:", "Tamam ", "İptal ");
  if (run_modal(dialog) != QDialog::Accepted) return false;
  if (dialog.entry.empty()) return true;
  const std::string path = CDATAPATH + "/" + nrc01::new_ration_file_name(dialog.entry);
  if (std::filesystem::exists(path) &&
      ask(handle(this), "Warning...", GETFILENAME(path) + " file available!\n\nShould it be written on?") !=
          BoxAnswer::Yes) {
    return false;
  }
  const bool open_is_target = OORNSERVER && same_file_path(OORNSERVER->path(), path);
  if (OORNSERVER && !open_is_target) {
    FILECLOSE();
  } else if (open_is_target) {
    close_table();
  }
  if (!write_file_beside(path, LHAYTANIMLI && !AORNDESC.empty())) return false;
  LVGCHANGE = false;
  return DOOPENFILE(path);
}

bool ORNEK_COZ_WIND::FILEOPEN() {
  QFileDialog dialog(this, QStringLiteral("Open..."), qs(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("ZELK_Did 2.7I Ration File (*.MAK *.mak *.Mak)"));
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return DOOPENFILE(str(dialog.selectedFiles().front()));
}

void ORNEK_COZ_WIND::FILESAVE() {
  SONKONT();
  if (!LVGCHANGE) return;
  if (!OORNSERVER) {
    FILENEW();
  } else {
    ORNYMKAYDI();
  }
}

bool ORNEK_COZ_WIND::FILESAVEAS() {
  if (!OORNSERVER) return false;
  QFileDialog dialog(this, QStringLiteral("Save As"), qs(OORNSERVER->path()));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("ZELK_Pro Ration File (*.MAK)"));
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const std::string cleaned = SCHARFROMBASE(str(dialog.selectedFiles().front()));
  if (problem_text::trim(cleaned).empty()) {
    STATUSMESSAGE(QStringLiteral("No valid filename entered..."));
    return false;
  }
  const std::string path = sys::resolve_path(SFILEBASE(cleaned) + ".MAK");
  if (same_file_path(path, OORNSERVER->path())) {
    STATUSMESSAGE(QStringLiteral("Attempt to save open file onto itself..."));
    return false;
  }
  if (std::filesystem::exists(path) &&
      ask(handle(this), "Warning...", GETFILENAME(path) + " file available!\n\nOverwrite?") != BoxAnswer::Yes) {
    return false;
  }
  SONKONT();
  if (LVGCHANGE) {
    if (!write_file_beside(path, true)) return false;
    close_table();
    if (!DATAFOPEN(path)) return false;
    LVGCHANGE = false;
    setWindowTitle(qs("ZELK_Did 2.7I - " + path));
    SETMENU();
    return true;
  }
  const std::string previous = OORNSERVER->path();
  close_table();
  if (DbfTable::copy_table(previous, path)) {
    ERRMESS(handle(this), "Error while saving to file!");
    SETMENU();
    return false;
  }
  STATUSMESSAGE(QStringLiteral("File saved successfully..."));
  return DOOPENFILE(path);
}

void ORNEK_COZ_WIND::FILECLOSE() {
  SONKONT();
  if (LVGCHANGE && OORNSERVER &&
      ask(handle(this), "Warning...",
          "The data in the " + GETFILENAME2(OORNSERVER->path()) + " file has changed...\n\nDo you want to save?") ==
          BoxAnswer::Yes) {
    FILESAVE();
  }
  LHAYTANIMLI = false;
  AORNRATION.clear();
  AORNMAT.clear();
  LVGCHANGE = false;
  AORNDESC.clear();
  grid_postinit();
  set_footer(kAmount, kBlankCell);
  set_footer(kShare, kBlankCell);
  set_footer(kPrice, kBlankCell);
  close_table();
  REREPORT->clear();
  PBSECKALDIR_->setEnabled(false);
  setWindowTitle(QString::fromLatin1(kClosedCaption));
  LDMBASE = true;
  POSTINIT();
  SETMENU();
}

// ---- Viewer, printing, help ----

void ORNEK_COZ_WIND::SYEMLERIGOR() {
  OMAT_SHOW_WIND viewer(this, AORNMAT);
  run_modal(viewer);
}

void ORNEK_COZ_WIND::PBYAZDIR() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (run_modal(dialog) == QDialog::Accepted) REREPORT->print(&printer);
}

void ORNEK_COZ_WIND::PBYAYARI() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  run_modal(dialog);
}

void ORNEK_COZ_WIND::PBCIKIS() { close_child(*this); }

void ORNEK_COZ_WIND::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("NRC-2001 Milk");
}

void ORNEK_COZ_WIND::HELPABOUT() { show_about_box(this); }

// ---- Menu and closing ----

void ORNEK_COZ_WIND::take_menu() {
  ShellHost* host = shell_host();
  if (host == nullptr || menu_taken_) return;
  menu_taken_ = true;
  host->install_menu(NRC_ORNK_MENU());
  const std::pair<const char*, std::function<void()>> own[] = {
      {"FILENEW", [this] { FILENEW(); }},         {"FILEOPEN", [this] { FILEOPEN(); }},
      {"FILECLOSE", [this] { FILECLOSE(); }},     {"FILESAVE", [this] { FILESAVE(); }},
      {"FILESAVEAS", [this] { FILESAVEAS(); }},   {"FILEPRINTERSETUP", [this] { PBYAYARI(); }},
      {"PBCIKIS", [this] { PBCIKIS(); }},         {"ORNKYMEKLE", [this] { ORNKYMEKLE(); }},
      {"YEMMADSIL", [this] { YEMMADSIL(); }},     {"SYEMLERIGOR", [this] { SYEMLERIGOR(); }},
      {"CONTEXTHELP", [this] { CONTEXTHELP(); }}, {"HELPABOUT", [this] { HELPABOUT(); }}};
  for (const auto& [name, run] : own) {
    commands_.push_back(std::make_unique<ScopedShellCommand>(name, [run](ShellHost&) { run(); }));
  }
  SETMENU();
}

void ORNEK_COZ_WIND::give_menu_back() {
  if (!menu_taken_) return;
  menu_taken_ = false;
  commands_.clear();
  if (ShellHost* host = shell_host()) {
    host->install_main_menu();
    host->SHOWLEFTPANE(true);
    host->MI_ENADISABLE();
  }
}

void ORNEK_COZ_WIND::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  take_menu();
}

// Whoever closes the window (its Exit, the shell's exit, another window's opener) is asked about unsaved
// changes first; the answer never stops the closing.
void ORNEK_COZ_WIND::closeEvent(QCloseEvent* event) {
  SONKONT();
  if (LVGCHANGE) {
    const std::string question =
        OORNSERVER ? "Data about the file " + GETFILENAME(OORNSERVER->path()) + " has changed...\n\nDo you want to save?"
                   : std::string("Active problem data has changed!\n\nDo you want to save to file?");
    if (ask(handle(this), "Warning...", question) == BoxAnswer::Yes) FILESAVE();
  }
  AORNRATION.clear();
  AORNDESC.clear();
  AORNMAT.clear();
  close_table();
  give_menu_back();
  if (ShellHost* host = shell_host()) host->DELETECHILD(this);
  event->accept();
}

void register_nrc2001_evaluation_window() {
  child_window_factories()["ORNEK_COZ_WIND"] = [](QWidget* shell) -> QWidget* { return new ORNEK_COZ_WIND(shell); };
}

bool NRCSAMPLEFEED2(ShellHost& host, const std::string& path) {
  const WindowOpenerRow* row = window_opener("NRCSAMPLEFEED");
  if (row == nullptr) return false;
  open_child_window(host, *row);
  auto* window = qobject_cast<ORNEK_COZ_WIND*>(host.GETDATAWINDOW("ORNEK_COZ_WIND"));
  return window != nullptr && window->DOOPENFILE(path);
}

}  // namespace zelk
