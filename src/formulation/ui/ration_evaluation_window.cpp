/*
 * Implements a ration evaluation window, along with two dialogs it uses: an entry dialog for a new
 * file name and a read-only viewer of the feed records set against the nutrient definitions. The
 * window keeps the ration as five-cell rows in AORNRATION, shown in an editable grid, with AORNMAT
 * holding the matching feed records by position, AORNDESC the animal description lines and
 * AORNREQM the last run's requirements. grid_postinit rebuilds the grid's server whenever those
 * rows change. Edits raise GIRDEG, SONKONT folds it into LVGCHANGE, and the file commands read and
 * write a ration table held in OORNSERVER, asking before unsaved changes are lost. open_window
 * builds everything and then takes the shell menu, which give_menu_back returns.
 */
#include "formulation/ui/ration_evaluation_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <filesystem>

#include "core/cell_clip.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/requirement_handover.h"
#include "models/requirement_rows.h"
#include "formulation/ui/feed_picker.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/actalert.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/report_font.h"
#include "platform/sys/path_resolve.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/command_seams.h"

namespace zelk {

namespace {

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

// Paths name the same file in any letter case, as the shell's Save As finds them.
bool same_file_path(const std::string& a, const std::string& b) { return sys::resolve_path(a) == sys::resolve_path(b); }

// The last four characters, upper-cased, must equal `extension` exactly, so an upper-case
// four-character extension matches a path in any letter case. A path of three characters or fewer
// never matches.
bool has_extension(const std::string& path, const char* extension) {
  return path.size() > 3 && problem_text::upper_plain(path.substr(path.size() - 4)) == extension;
}

// A pasted value is a number text when it is blank or holds digits and nothing but blanks, digits and
// one decimal point.
bool is_number_text(const CellClipValue& value) {
  // Number values pass at once, and any kind other than number or text is refused.
  if (value.kind() == CellClipValue::Kind::Number) return true;
  if (value.kind() != CellClipValue::Kind::Text) return false;
  const std::string t = problem_text::trim(value.text_value());
  // Blank text counts as a number, so a blank can be pasted to clear an amount.
  if (t.empty()) return true;
  bool digit = false;
  int points = 0;
  for (const char c : t) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.') ++points;
    else return false;
  }
  // For example, "12.5" passes, "1.2.3" fails on its two points, "." fails for lack of a digit,
  // and "-3" fails on the minus sign.
  return digit && points <= 1;
}

}  // namespace

// Returns the width the style gives the box's text beside its indicator; make_section_boxes
// measures each text against it.
int check_box_text_room(const QCheckBox& box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
}

// Codes are shown four characters wide with no decimals, in both the grid and the viewer.
std::string ration_code_text(int code) { return fixed_width_number(code, 4, 0); }

// ---- The entry dialog ----

EntryDialog::EntryDialog(QWidget* owner, const char* name, const char* caption, const char* label, const char* ok_text,
                         const char* cancel_text, std::function<std::string(const std::string&)> leave)
    : QDialog(owner, kDialogFrameFlags), leave_(std::move(leave)) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QString::fromUtf8(caption));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  // The dialog is sized in dialog units, so it scales with its font.
  size_dialog_in_dialog_units(*this, 212, 48);
  auto* text = new QLabel(QString::fromUtf8(label), this);
  place_in_dialog_units(*text, {8, 8, 120, 12});
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("SLE_ENTRY"));
  place_in_dialog_units(*edit_, {128, 6, 76, 13});
  // Normalising on leaving the edit happens only when a leave function was given.
  if (leave_) connect(edit_, &QLineEdit::editingFinished, this, [this] { normalise(); });
  const auto buttons = add_ok_cancel_buttons(
      *this, {"PBTAMAM", 102, {100, 28, 50, 14}}, {"PBIPTAL", 103, {154, 28, 50, 14}},
      [this] {
        // OK normalises first and then tests the normalised text; blank text keeps the dialog open
        // with the edit focused.
        normalise();
        if (problem_text::trim(str(edit_->text())).empty()) {
          edit_->setFocus();
          return;
        }
        // The caller receives the trimmed text in `entry` only on OK.
        entry = problem_text::trim(str(edit_->text()));
        accept();
      },
      [this] {
        // Cancel clears `entry`, so the caller sees an empty entry as well as a rejected dialog.
        entry.clear();
        reject();
      });
  buttons.ok->setText(QString::fromUtf8(ok_text));
  buttons.cancel->setText(QString::fromUtf8(cancel_text));
  edit_->setFocus();
}

void EntryDialog::normalise() {
  // The untrimmed text is passed to the leave function, and blank text is left as it is.
  if (leave_ && !problem_text::trim(str(edit_->text())).empty()) edit_->setText(qs(leave_(str(edit_->text()))));
}

// ---- The matrix viewer ----

RationMatrixViewer::RationMatrixViewer(QWidget* owner, const MatrixViewerVariant& variant,
                                       const std::vector<SampleRecord>& records)
    : QDialog(owner, kDialogFrameFlags), variant_(variant) {
  setObjectName(QString::fromLatin1(variant.class_name));
  setWindowTitle(QString::fromUtf8(variant.caption));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  size_dialog_in_dialog_units(*this, variant.width, variant.height);
  BROWSER = new BBrowser(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, variant.grid);
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("PBTAMAM"));
  ok->setToolTip(QStringLiteral("Okey"));
  place_in_dialog_units(*ok, variant.ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  std::vector<FieldDesc> fields;
  std::vector<std::string> units;
  // CREATESTRUCT reports its own failure to the user, so the viewer simply opens empty.
  if (!CREATESTRUCT(fields, units)) return;  // no definitions: the viewer stays empty
  const std::size_t fixed = variant.fixed.size();
  for (const SampleRecord& record : records) {
    CellRow row;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // A record shorter than the field list reads its missing values as empty.
      const DbfValue v = f < record.size() ? record[f] : DbfValue{};
      // Fixed columns flagged in fixed_numbers show a double as a four-character code; every other
      // double shows four decimals.
      const bool whole = f < fixed && variant.fixed_numbers[f];
      if (const auto* d = std::get_if<double>(&v)) {
        row.push_back(whole ? ration_code_text(static_cast<int>(*d)) : number_cell(*d, 4));
      } else if (const auto* s = std::get_if<std::string>(&v)) {
        row.push_back(*s);
      } else {
        // An empty value becomes an empty string in a fixed column and kBlankCell in a nutrient
        // column.
        row.push_back(f < fixed ? std::string() : kBlankCell);
      }
    }
    rows_.push_back(std::move(row));
  }
  server_ = rows_server(rows_, fields);
  // Without a server the grid stays unused and shows nothing.
  if (!server_ || !server_->used()) return;
  BROWSER->USE(server_.get());
  BROWSER->set_editable(false);
  BROWSER->set_grid_line_colour(QColor(190, 190, 190));
  ViewStyle look;
  look.font = resource_font("Arial", 8, true);
  BROWSER->set_caption_style(look);
  BROWSER->set_caption_height(30);
  // Odd records are drawn grey.
  BROWSER->add_color_condition({[](const GridRowView& r) { return r.recno % 2 > 0; }, std::nullopt, QColor(192, 192, 192)});
  for (int c = 1; c <= BROWSER->column_count(); ++c) {
    const auto k = static_cast<std::size_t>(c - 1);
    // Fixed captions start with a line break so they sit on the caption's second line. Nutrient
    // captions are name, comma, line break, then unit, and units[k - fixed] pairs with the k-th
    // field: with two fixed columns, column 3 has k = 2 and takes units[0].
    BROWSER->column_at(c)->caption = k < fixed ? QStringLiteral("\r\n") + QString::fromUtf8(variant.fixed_captions[k])
                                               : qs(fields[k].name + ",\r\n" + units[k - fixed]);
  }
  BROWSER->columns_changed();
  BROWSER->refresh();
  BROWSER->setFocus();
}

// The grid drops the server before the members holding rows_ and server_ are destroyed, so it
// never holds a pointer into freed rows.
RationMatrixViewer::~RationMatrixViewer() { BROWSER->USE(nullptr); }

// The fixed columns, then the nutrient columns of the definitions, each abbreviation once. FALSE (no
// columns at all) when the definitions cannot be read.
bool RationMatrixViewer::CREATESTRUCT(std::vector<FieldDesc>& fields, std::vector<std::string>& units) {
  // The definitions file is looked for in CISLPATH under the variant's file name.
  const std::string path = CISLPATH + "/" + variant_.definitions_file;
  if (!std::filesystem::exists(path)) {
    notice_box(handle(this), variant_.missing_caption, variant_.missing_text);
    return false;
  }
  DbfTable table;
  // The table is opened exclusively and read-only.
  if (!table.open(path, {.shared = false, .read_only = true})) {
    MESS2(variant_.unreadable_text + table.status().description);
    return false;
  }
  fields = variant_.fixed;
  for (table.go_top(); !table.eof(); table.skip()) {
    const std::string name = problem_text::trim(table.get_string("ABRRE"));
    // Names are compared against every field so far, fixed columns included, so an abbreviation
    // equal to a fixed column name is also skipped.
    const bool seen = std::any_of(fields.begin(), fields.end(), [&](const FieldDesc& f) { return f.name == name; });
    // A unit is pushed only for an added field, which keeps units[i] paired with fields[fixed +
    // i].
    if (name.empty() || seen) continue;
    fields.push_back({name, 11});
    units.push_back(problem_text::trim(table.get_string("UNIT")));
  }
  return true;
}

// ---- Frame ----

RationEvaluationWindow::RationEvaluationWindow(QWidget* owner, const EvaluationVariant& variant)
    : QWidget(owner), variant_(variant) {
  setObjectName(QString::fromLatin1(variant.class_name));
  setWindowTitle(QString::fromLatin1(variant.caption));
  setWindowIcon(resource_icon("ZEKTOD"));
  // The window is made as a child of the shell: its own font, not the shell's, measures the dialog units
  // of its controls, as it measures the window's size.
  lay_out_in_dialog_units(*this);
}

RationEvaluationWindow::~RationEvaluationWindow() {
  // The grid is detached from server_ before server_ is destroyed, and the shell menu is returned
  // if the window still holds it.
  if (BROWSER != nullptr) BROWSER->USE(nullptr);
  give_menu_back();
}

// The size comes from the variant's dialog units converted to pixels.
QSize RationEvaluationWindow::sizeHint() const { return dialog_size_to_pixels(variant_.width, variant_.height); }

// The order matters: grid_postinit dereferences BROWSER, which make_grid creates, and the menu is
// taken last, once SETMENU can read a built window.
void RationEvaluationWindow::open_window() {
  resize(sizeHint());
  make_controls();
  grid_postinit();
  POSTINIT();
  take_menu();
}

QLabel* RationEvaluationWindow::make_label(const char* name, const char* text, DialogUnitRect at) {
  return placed(new QLabel(QString::fromUtf8(text), this), name, at);
}

QCheckBox* RationEvaluationWindow::make_check_box(const char* name, const char* text, DialogUnitRect at) {
  return placed(new QCheckBox(QString::fromUtf8(text), this), name, at);
}

void RationEvaluationWindow::make_button(QPushButton*& button, const char* name, const char* text, const char* tip,
                                         DialogUnitRect at, std::function<void()> run) {
  // A button passed in already made is reused; otherwise a new one is created.
  if (button == nullptr) button = new QPushButton(this);
  button->setText(QString::fromUtf8(text));
  // An empty tip leaves the button without a tooltip.
  if (*tip != '\0') button->setToolTip(QString::fromUtf8(tip));
  button->setAutoDefault(false);
  placed(button, name, at);
  connect(button, &QPushButton::clicked, this, std::move(run));
}

// Boxes are appended to `sections` without clearing it, so the shrinking below considers every box
// made so far.
void RationEvaluationWindow::make_section_boxes(const std::vector<SectionBox>& boxes, const QColor* brush) {
  for (const SectionBox& row : boxes) {
    QCheckBox* box = make_check_box(row.name, row.text, row.at);
    if (*row.tip != '\0') box->setToolTip(QString::fromUtf8(row.tip));
    // The background fill is optional; with a null brush the box keeps its palette.
    if (brush != nullptr) {
      box->setAutoFillBackground(true);
      QPalette palette = box->palette();
      palette.setColor(QPalette::Window, *brush);
      box->setPalette(palette);
    }
    sections.push_back(box);
  }
  // A text wider than its box is drawn smaller (not below 6 points), every box alike, rather than cut.
  QFont font = sections.empty() ? QFont() : sections.front()->font();
  // A box is cut when its text, at the candidate font, is wider than the room check_box_text_room
  // reports for it.
  const auto cut = [&font](const QCheckBox* box) {
    return QFontMetrics(font).horizontalAdvance(box->text()) > check_box_text_room(*box);
  };
  // For example, a 9-point font too wide for some box steps down to 8, 7 and then 6, and stops at
  // 6 even if a text is still cut.
  while (font.pointSize() > 6 && std::any_of(sections.begin(), sections.end(), cut)) {
    font.setPointSize(font.pointSize() - 1);
  }
  for (QCheckBox* box : sections) box->setFont(font);
}

void RationEvaluationWindow::take_base_buttons(QRadioButton* dm_base, QRadioButton* as_fed) {
  dm_base_ = dm_base, as_fed_ = as_fed;
  // Each radio button calls choose_base with its own base.
  connect(dm_base_, &QRadioButton::clicked, this, [this] { choose_base(true); });
  connect(as_fed_, &QRadioButton::clicked, this, [this] { choose_base(false); });
}

void RationEvaluationWindow::show_base() {
  // The two buttons mirror LDMBASE, so exactly one of them is checked.
  dm_base_->setChecked(LDMBASE);
  as_fed_->setChecked(!LDMBASE);
}

void RationEvaluationWindow::show_base_texts(QLabel* title) {
  title->setText(LDMBASE ? QStringLiteral("Ration List (DM):") : QStringLiteral("Ration List (AD):"));
  // percent_tips[0] is the dry-matter tip and percent_tips[1] the other one.
  PBYYUZ_->setToolTip(QString::fromUtf8(variant_.percent_tips[LDMBASE ? 0 : 1]));
  PBKMTYUZ_->setText(LDMBASE ? QStringLiteral("% of DMI") : QStringLiteral("% of ADI"));
  PBKMTYUZ_->setToolTip(LDMBASE ? QStringLiteral("Calculate DM amounts from total DM using % values!")
                                : QStringLiteral("Calculate AD amounts from total ADI using % values!"));
}

// ---- Report sections, checks, hand-over ----

void RationEvaluationWindow::OPENREPSECE() {
  // Without a description no section is enabled.
  if (AORNDESC.empty()) return;
  PBSECKALDIR_->setEnabled(true);
  const std::vector<bool> open = sections_open();
  // sections_open returns one flag per box, indexed by the boxes' order.
  for (std::size_t k = 0; k < sections.size(); ++k) sections[k]->setEnabled(open[k]);
}

void RationEvaluationWindow::PBSECKALDIR() {
  // The button's caption is its state. Select All ticks only the boxes sections_ticked allows,
  // leaving the others as they were; Deselect All clears every box.
  if (PBSECKALDIR_->text() == QStringLiteral("Select All")) {
    PBSECKALDIR_->setText(QStringLiteral("Deselect All"));
    const std::vector<bool> ticked = sections_ticked();
    for (std::size_t k = 0; k < sections.size(); ++k) {
      if (ticked[k]) sections[k]->setChecked(true);
    }
  } else if (PBSECKALDIR_->text() == QStringLiteral("Deselect All")) {
    PBSECKALDIR_->setText(QStringLiteral("Select All"));
    for (QCheckBox* box : sections) box->setChecked(false);
  }
}

void RationEvaluationWindow::take_description() {
  // Nothing is taken without description lines.
  if (AORNDESC.empty()) return;
  // LHAYTANIMLI is set before the menu updates, because grid_setmenu and SETMENU read it.
  LHAYTANIMLI = true;
  OPENREPSECE();
  SETANIDESCS();
  grid_setmenu();
  SETMENU();
}

bool RationEvaluationWindow::animal_and_feeds(const char* animal_caption, const char* feeds_caption,
                                              const char* no_feeds) {
  if (!animal_described()) {
    notice_box(handle(this), animal_caption, "Animal descriptions were not made...");
    return false;
  }
  // The animal is checked first, so only one notice shows.
  if (AORNMAT.empty()) {
    notice_box(handle(this), feeds_caption, no_feeds);
    return false;
  }
  return true;
}

bool RationEvaluationWindow::library_holds(const std::vector<std::string>& missing, const char* lead) {
  if (missing.empty()) return true;
  std::string names;
  // Names are joined with ", "; for example, {"A", "B"} gives lead + "A, B".
  for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
  notice_box(handle(this), "Warning...", lead + names);
  return false;
}

bool RationEvaluationWindow::run_ready() {
  // The open cell edit ends first, so an amount still being typed counts.
  BROWSER->end_edit(true);
  if (!animal_and_feeds()) return false;
  const auto rows = ration();
  // The run is refused only when every row's amount is blank; a single entered amount is enough.
  if (std::all_of(rows.begin(), rows.end(), [](const SampleRationRow& r) { return problem_text::is_blank(r.amount); })) {
    notice_box(handle(this), "Warning...", "Feed ingredient amounts were not entered...");
    return false;
  }
  return true;
}

bool RationEvaluationWindow::nrc_ration_open() {
  const ActiveProblem& p = active_problem();
  // True only while OAKTSERVER is set and the active problem is a ration other than
  // is_inra_ration.
  return OAKTSERVER != nullptr && p.is_ration() && !p.is_inra_ration();
}

void RationEvaluationWindow::transfer_requirements() {
  // A hand-over needs both an open problem and the requirements from a run.
  if (OAKTSERVER == nullptr || AORNREQM.empty()) return;
  RequirementModelResult result;
  result.rows = AORNREQM;
  result.description = AORNDESC;
  const HandoverMember member{"BMIHTIYACAKTAR", RequirementModelKind::NRDAIRYCATLE01, variant_.transfer_question};
  if (rows_taken(hand_over(result, member, handle(this)))) {
    // When hand_over's result reports the rows as taken, the shell re-evaluates its menu items.
    if (ShellHost* host = shell_host()) host->MI_ENADISABLE();
  }
}

void RationEvaluationWindow::forget_last_run(QPushButton& transfer) {
  // The requirements, report and transfer button go together, so a stale result cannot be
  // transferred.
  AORNREQM.clear();
  REREPORT->clear();
  transfer.setEnabled(false);
}

void RationEvaluationWindow::make_description_labels(const int (&columns)[4], const int (&lines)[3], int width,
                                                     int height, const char* font, int points) {
  description_font_ = resource_font(font, points, true);
  for (int k = 0; k < 12; ++k) {
    auto*& label = FT_ADESC[static_cast<std::size_t>(k)];
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("FT_ADESC%1").arg(k + 1));
    label->setFont(description_font_);
    place_in_dialog_units(*label, {columns[k / 3], lines[k % 3], width, height});
  }
}

void RationEvaluationWindow::make_grid(DialogUnitRect at) {
  BROWSER = new ORNMAT_BBROWSER(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, at);
  // These names are what the context menu table refers to, so grid_menu_items and run_menu_item
  // can find them.
  grid_commands_.add("CUT", [this] { CUT(); });
  grid_commands_.add("COPY", [this] { COPY(); });
  grid_commands_.add("PASTE", [this] { PASTE(); });
  grid_commands_.add(variant_.add_command, [this] { ADD_FEED(); });
  grid_commands_.add(variant_.delete_command, [this] { DELETE_FEED(); });
  clip_ = std::make_unique<BrowserCellClip>(
      *BROWSER,
      [this] {
        // A clipboard change marks the ration changed and recomputes the total of the column under
        // the cursor; there is no second hook.
        GIRDEG = true;
        column_total(BROWSER->CURRENTCOLUMN());
      },
      [] {}, handle(this));
}

// The report pane: the report pad's font, no text limit, lines never wrapped.
void RationEvaluationWindow::make_report_pane(DialogUnitRect at) {
  REREPORT = new QPlainTextEdit(this);
  REREPORT->setObjectName(QStringLiteral("REREPORT"));
  // The report is output only, so it is read-only.
  REREPORT->setReadOnly(true);
  REREPORT->setLineWrapMode(QPlainTextEdit::NoWrap);
  REREPORT->setFont(CREATEFONT(12, 12));
  place_in_dialog_units(*REREPORT, at);
}

void RationEvaluationWindow::grid_setmenu() {
  // Clipboard items need some row or record; the add item needs a described animal.
  const bool rows = !AORNRATION.empty() || !AORNMAT.empty();
  const ContextMenuTable& menu = *variant_.context_menu;
  for (int item : variant_.clip_items) enable_menu_item(*BROWSER, menu, grid_commands_, item, rows);
  enable_menu_item(*BROWSER, menu, grid_commands_, variant_.add_item, LHAYTANIMLI || !AORNDESC.empty());
}

// The grid set up anew over the rows: rows for records beyond the last row, server, look, footers.
void RationEvaluationWindow::grid_postinit() {
  // The edit guard is opened, so typing is filtered again after a rebuild.
  LEDITREADY = true;
  // Each record beyond the last row gets a row: its code, or 0 when the code is not a number, its
  // name padded to 35, and three blank cells. With 3 rows and 5 records, rows 4 and 5 are added.
  for (std::size_t k = AORNRATION.size(); k < AORNMAT.size(); ++k) {
    const SampleRecord& record = AORNMAT[k];
    const std::size_t c = variant_.record_code, n = variant_.record_name;
    const double code = c < record.size() && std::get_if<double>(&record[c]) ? std::get<double>(record[c]) : 0.0;
    const std::string name = n < record.size() && std::get_if<std::string>(&record[n]) ? std::get<std::string>(record[n]) : "";
    AORNRATION.push_back({ration_code_text(static_cast<int>(code)), problem_text::pad_right(name, 35), kBlankCell,
                          kBlankCell, kBlankCell});
  }
  // The footers are read from the current grid before its server is replaced, so the totals
  // survive the rebuild; footer() gives empty text while the grid is unused.
  const std::vector<QString> footers = {footer(1), footer(2), footer(kRationAmount), footer(kRationShare),
                                        footer(kRationPrice)};
  auto server = rows_server(AORNRATION, {{"RYM_CODE", 4}, {"RYM_NAME", 35}, {"RYM_MIKT", 11}, {"RYM_PERC", 11},
                                         {"RYM_PRIC", 11}});
  // If no server could be made, the grid keeps its previous server and look.
  if (!server || !server->used()) return;
  // The grid lets go of the old server before server_ is overwritten, so it never points at a
  // destroyed server.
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
  for (int c = 1; c <= BROWSER->column_count(); ++c) {
    GridColumn* column = BROWSER->column_at(c);
    column->caption = QString::fromUtf8(variant_.grid_captions[static_cast<std::size_t>(c - 1)]);
    // Only the amount column and the columns after it can be edited.
    column->editable = c >= kRationAmount;
    column->resizable = false;
    column->footer = footers[static_cast<std::size_t>(c - 1)];
    if (c == 2) column->alignment = Qt::AlignLeft | Qt::AlignVCenter;
  }
  BROWSER->column_at(1)->footer = QStringLiteral("#");
  BROWSER->column_at(2)->footer = qs(problem_text::pad_right("Total:", 35));
  BROWSER->set_context_menu(grid_menu_items(*variant_.context_menu, grid_commands_));
  // The context menu's keys first (an enabled item only), then Delete clears a cell where the menu has
  // no Delete of its own.
  for (const ContextMenuAccelerator& key : variant_.context_menu->accelerators) {
    // Only the first key combination of each accelerator's sequence is bound.
    const QKeyCombination combination = QKeySequence(QString::fromLatin1(key.key))[0];
    const int item = key.id;
    BROWSER->add_key_command(combination.key(), combination.keyboardModifiers(), [this, item] {
      // A key runs its item only while the menu item is enabled.
      if (BROWSER->menu_item_enabled(item)) menu_command(*BROWSER, item);
    });
  }
  BROWSER->add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { FDELETE(); });
  BROWSER->columns_changed();
  // Footers are set up only with a described animal and rows to total, between the two column
  // refreshes.
  if (LHAYTANIMLI && !AORNRATION.empty()) setup_footers();
  BROWSER->columns_changed();
  // The cursor starts in the amount column, the first editable one.
  BROWSER->CURRENTCOLUMN(kRationAmount);
  BROWSER->refresh();
  grid_setmenu();
}

std::vector<SampleRationRow> RationEvaluationWindow::ration() const {
  std::vector<SampleRationRow> rows;
  for (const CellRow& r : AORNRATION) {
    SampleRationRow row;
    // The code cell is parsed back into a number and the other four cells are copied as text.
    row.code = static_cast<int>(problem_text::val(r[0]));
    row.name = r[1], row.amount = r[2], row.percent = r[3], row.price = r[4];
    rows.push_back(row);
  }
  return rows;
}

void RationEvaluationWindow::set_rows(const std::vector<SampleRationRow>& rows) {
  AORNRATION.clear();
  // The inverse of ration(): codes are reformatted four characters wide.
  for (const auto& r : rows) AORNRATION.push_back({ration_code_text(r.code), r.name, r.amount, r.percent, r.price});
}

QString RationEvaluationWindow::footer(int column) const {
  // Empty text is returned when there is no grid or it has no server.
  const GridColumn* c = BROWSER != nullptr && BROWSER->in_use() ? BROWSER->column_at(column) : nullptr;
  return c != nullptr ? c->footer : QString();
}

void RationEvaluationWindow::set_footer(int column, const std::string& text) {
  // Nothing is set while the grid has no server.
  if (GridColumn* c = BROWSER->in_use() ? BROWSER->column_at(column) : nullptr) {
    c->footer = qs(text);
    BROWSER->columns_changed();
  }
}

void RationEvaluationWindow::SETANIDESCS() {
  // A line longer than its column is drawn smaller, every line alike, rather than cut by the next column.
  QFont font = description_font_;
  for (std::size_t k = 0; k < FT_ADESC.size(); ++k) {
    QLabel& label = *FT_ADESC[k];
    // Labels beyond the description lines are cleared.
    label.setText(k < AORNDESC.size() ? qs(AORNDESC[k]) : QString());
    // Each label starts again from the base font, so an earlier shrink does not carry over.
    label.setFont(description_font_);
    shrink_to_fit(label);
    // The smallest font any label needed is kept and then given to all labels.
    if (label.font().pointSize() < font.pointSize()) font = label.font();
  }
  for (QLabel* label : FT_ADESC) label->setFont(font);
}

// ---- Grid ----

void RationEvaluationWindow::assign_flag(GridFlag flag, bool value) {
  // Only a true value is taken; GIRDEG is cleared only by SONKONT.
  if (flag == GridFlag::GIRDEG && value) GIRDEG = true;
}

bool RationEvaluationWindow::CELLEDIT(GridEditEvent& event) {
  const int column = event.cell.column;
  // A changed value in an editable column is formatted by typed_cell. LEDITREADY is held false so
  // EDITCHANGE does not filter the formatted text again.
  if (event.phase == GridEditPhase::End && event.modified() && column >= kRationAmount) {
    LEDITREADY = false;
    event.set_text(qs(typed_cell(column, str(event.text()))));
    LEDITREADY = true;
    GIRDEG = true;
  } else if (event.phase == GridEditPhase::Stored) {
    // Each stored value recomputes its column's total.
    column_total(column);
  }
  return true;
}

void RationEvaluationWindow::EDITCHANGE(GridEditEvent& event) {
  // Filtering happens only with an open editor, a grid in use, an editable column and no change of
  // the code's own in progress.
  if (event.editor == nullptr || !BROWSER->in_use() || BROWSER->CURRENTCOLUMN() < kRationAmount || !LEDITREADY) return;
  LEDITREADY = false;
  event.set_text(qs(typing_filter(str(event.text()))));
  // The caret goes to the end, since the filtered text may be shorter than what was typed.
  event.set_caret(static_cast<int>(event.text().size()));
  LEDITREADY = true;
}

void RationEvaluationWindow::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void RationEvaluationWindow::menu_command(BBrowser&, int item) {
  run_menu_item(*variant_.context_menu, grid_commands_, item);
}

void RationEvaluationWindow::CUT() { clip_cut(*clip_); }
void RationEvaluationWindow::COPY() { clip_copy(*clip_); }
void RationEvaluationWindow::PASTE() {
  // Only when the variant demands numbers is the clipboard value checked, and a refusal is
  // reported on the status line.
  if (variant_.paste_numbers_only && !is_number_text(UCELLCLIP)) {
    STATUSMESSAGE(QStringLiteral("Only a number can be pasted here..."));
    return;
  }
  clip_paste(*clip_, kPlainClip);
}
void RationEvaluationWindow::FDELETE() { clip_delete(*clip_); }

void RationEvaluationWindow::ADD_FEED() {
  // The open edit ends before the picker changes the records.
  BROWSER->end_edit(true);
  const std::size_t before = AORNMAT.size();
  const PickerOutcome outcome = open_feed_picker(this, variant_.picker_mode, &AORNMAT);
  // Nothing changes unless the picker returned 1 and added records beyond the rows.
  if (outcome.RESULT != 1 || AORNMAT.size() <= AORNRATION.size() || AORNMAT.size() == before) return;
  // The picker read the new records in the library's present layout.
  PickerLibrary library;
  // Field names are refreshed only when the library opens; otherwise the old ones stay.
  if (library.open(variant_.library)) record_fields_ = library.field_names();
  GIRDEG = true;
  SETMENU();
  // The rebuild adds rows for the new records.
  grid_postinit();
}

void RationEvaluationWindow::DELETE_FEED() {
  if (AORNRATION.empty()) return;
  BROWSER->end_edit(true);
  const int recno = BROWSER->current_recno();
  // A record number outside the rows deletes nothing.
  if (recno < 1 || recno > static_cast<int>(AORNRATION.size())) return;
  if (ask(handle(this), "Warning...", "The selected feed item is being deleted!") != BoxAnswer::Yes) return;
  const auto row = static_cast<std::size_t>(recno - 1);
  // Row and record are erased at the same index, which keeps their positions paired.
  AORNRATION.erase(AORNRATION.begin() + static_cast<long>(row));
  if (row < AORNMAT.size()) AORNMAT.erase(AORNMAT.begin() + static_cast<long>(row));
  GIRDEG = true;
  grid_postinit();
  // The cursor stays on the same record number, or the new last one: deleting record 5 of 5 lands
  // on record 4.
  BROWSER->go_to(std::min(recno, static_cast<int>(AORNRATION.size())), kRationAmount);
  // The amount total and percentages are recomputed without the deleted row.
  column_total(kRationAmount);
  PBYYUZ();
  SETMENU();
}

void RationEvaluationWindow::SONKONT() {
  BROWSER->end_edit(true);
  // A grid change is moved into LVGCHANGE, which only the save and close paths clear.
  if (GIRDEG) {
    LVGCHANGE = true;
    GIRDEG = false;
  }
}

// ---- Ration file ----

bool RationEvaluationWindow::DATAFOPEN(const std::string& path) {
  // Any open table is closed first; on failure OORNSERVER stays empty.
  close_table();
  auto table = std::make_unique<DbfTable>();
  // The table is opened exclusively for reading and writing.
  if (!table->open(path, {.shared = false, .read_only = false})) {
    ERRMESS(handle(this), GETFILENAME2(path) + " data file could not be opened! : " + table->status().description);
    return false;
  }
  OORNSERVER = std::move(table);
  return true;
}

void RationEvaluationWindow::close_table() {
  if (OORNSERVER) OORNSERVER->close();
  OORNSERVER.reset();
}

bool RationEvaluationWindow::DOOPENFILE(const std::string& path) {
  if (path.empty()) return false;
  if (!has_extension(path, variant_.extension)) {
    ERRMESS(handle(this), GETFILENAME(path) + variant_.not_a_ration_file);
    return false;
  }
  if (!std::filesystem::exists(path)) {
    ERRMESS(handle(this), GETFILENAME(path) + " file cannot be found...");
    return false;
  }
  if (OORNSERVER) {
    // Opening the file that is already open does nothing and returns false.
    if (same_file_path(OORNSERVER->path(), path)) return false;
    // Another open file is closed through FILECLOSE, which may ask to save it.
    FILECLOSE();
  }
  if (!DATAFOPEN(path)) return false;
  // An empty table opens with nothing read from it.
  if (OORNSERVER->record_count() > 0) {
    ACTALERT alert(this);
    alert.setWindowTitle(QStringLiteral("Process message..."));
    alert.show();
    if (!read_ration_file(*OORNSERVER)) {
      // Not a ration file: nothing of it was taken, and it stays closed.
      close_table();
      SETMENU();
      return false;
    }
    // The rows read from the file get their feed records from the library.
    READFMATERIAL();
  }
  // The file name is appended to the current title.
  setWindowTitle(windowTitle() + " - " + qs(GETFILENAME(path)));
  grid_postinit();
  POSTINIT();
  SETMENU();
  return true;
}

bool RationEvaluationWindow::READFMATERIAL() {
  PickerLibrary library;
  if (!library.open(variant_.library)) return false;
  auto rows = ration();
  // The rows go back through set_rows after fetch_records, so any change it made to them is kept.
  SampleRecords fetched = fetch_records(library, rows);
  record_fields_ = library.field_names();
  library.close();
  set_rows(rows);
  AORNMAT = std::move(fetched.records);
  // Only a change reported by the fetch marks the ration as unsaved.
  if (fetched.changed) LVGCHANGE = true;
  // Names missing from the library are listed in one notice.
  if (!fetched.missing.empty()) {
    std::string names;
    for (const std::string& n : fetched.missing) names += (names.empty() ? "" : ", ") + n;
    notice_box(handle(this), "Warning...", variant_.not_in_library + names);
  }
  return true;
}

// A new ration file at `path`: made beside under a temporary name (with the window's ration when asked)
// and renamed over; a failure leaves whatever stood at `path` as it was.
bool RationEvaluationWindow::write_file_beside(const std::string& path, bool with_contents) {
  const std::string temporary = temporary_sibling(path).string();
  if (DbfTable::create(temporary, file_fields())) {
    ERRMESS(handle(this), GETFILENAME(path) + " file could not be created...");
    return false;
  }
  // Without contents, written stays true and the empty file is renamed into place.
  bool written = true;
  if (with_contents) {
    DbfTable table;
    written = table.open(temporary, {.shared = false, .read_only = false});
    // A failed close counts as a failed write.
    if (written) written = write_ration_file(table) && table.close();
  }
  std::error_code error;
  // The error-code overload reports a failed rename in `error` instead of throwing.
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    // The temporary file is removed on any failure, so only `path` or nothing remains.
    std::filesystem::remove(temporary, error);
    ERRMESS(handle(this), GETFILENAME(path) + " file could not be saved!");
    return false;
  }
  return true;
}

bool RationEvaluationWindow::create_named_file() {
  EntryDialog dialog(this, "FILENEW_DLG", "Yeni...", "Yeni bir veri dosyası adı giriniz:", "Tamam ", "İptal ");
  // Nothing happens on Cancel or an empty name.
  if (run_modal(dialog) != QDialog::Accepted || dialog.entry.empty()) return false;
  const std::string path = CDATAPATH + "/" + sample_ration_file_name(dialog.entry, variant_.extension);
  if (std::filesystem::exists(path) &&
      ask(handle(this), "Warning...", GETFILENAME(path) + " file available!\n\nShould it be written on?") !=
          BoxAnswer::Yes) {
    return false;
  }
  // When the target is the open file, only its table is closed, with no save question, since it is
  // about to be replaced; any other open file goes through FILECLOSE.
  const bool open_is_target = OORNSERVER && same_file_path(OORNSERVER->path(), path);
  if (OORNSERVER && !open_is_target) {
    FILECLOSE();
  } else if (open_is_target) {
    close_table();
  }
  // Without an animal the ration is not written, so it stays unsaved.
  const bool unsaved = LVGCHANGE && !animal_described();
  if (!write_file_beside(path, animal_described())) return false;
  // The flag is cleared before the new file is opened and set again afterwards when the ration
  // could not be written.
  LVGCHANGE = false;
  if (!DOOPENFILE(path)) return false;
  if (unsaved) LVGCHANGE = true;
  return true;
}

bool RationEvaluationWindow::FILEOPEN() {
  QFileDialog dialog(this, QStringLiteral("Open..."), qs(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromUtf8(variant_.open_filter));
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  // No file is opened unless the dialog was accepted with a file selected.
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return DOOPENFILE(str(dialog.selectedFiles().front()));
}

void RationEvaluationWindow::FILESAVE() {
  // The pending edit is folded in first, so an edit still being typed counts as a change.
  SONKONT();
  if (!LVGCHANGE) return;
  if (!OORNSERVER) {
    // Without an open file, saving goes to a new file.
    save_new_file();
    return;
  }
  // may_save decides whether saving may go ahead; when it refuses, LVGCHANGE stays set.
  if (!may_save()) return;
  if (write_ration_file(*OORNSERVER)) {
    LVGCHANGE = false;
  } else {
    // On a failed write LVGCHANGE stays set, so the change is still counted as unsaved.
    ERRMESS(handle(this), GETFILENAME(OORNSERVER->path()) + " file could not be saved!");
  }
}

bool RationEvaluationWindow::FILESAVEAS() {
  // The dialog starts at the open file, or at CDATAPATH when no file is open.
  QFileDialog dialog(this, QString::fromUtf8(variant_.save_as_caption), qs(OORNSERVER ? OORNSERVER->path() : CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QString::fromUtf8(variant_.save_as_filter));
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    STATUSMESSAGE(QStringLiteral("No valid filename entered..."));
    return false;
  }
  const std::string cleaned = SCHARFROMBASE(str(dialog.selectedFiles().front()));
  if (problem_text::trim(cleaned).empty()) {
    STATUSMESSAGE(QStringLiteral("No valid filename entered..."));
    return false;
  }
  // The variant's extension is put on the cleaned base name, and the path is resolved for
  // comparison.
  const std::string path = sys::resolve_path(SFILEBASE(cleaned) + variant_.extension);
  // Saving onto the open file is refused, since the copy below reads from that file.
  if (OORNSERVER && same_file_path(path, OORNSERVER->path())) {
    STATUSMESSAGE(QStringLiteral("Attempt to save open file onto itself..."));
    return false;
  }
  if (std::filesystem::exists(path) &&
      ask(handle(this), "Warning...", GETFILENAME(path) + " file available!\n\nOverwrite?") != BoxAnswer::Yes) {
    return false;
  }
  SONKONT();
  // A changed or never-filed ration is written to the new file, which then becomes the open table;
  // the window's rows are not reread.
  if (LVGCHANGE || !OORNSERVER) {
    if (!may_save()) return false;
    if (!write_file_beside(path, true)) return false;
    close_table();
    if (!DATAFOPEN(path)) return false;
    LVGCHANGE = false;
    setWindowTitle(qs(variant_.saved_as_prefix + path));
    SETMENU();
    return true;
  }
  // Unchanged: the file is copied byte for byte beside the target and renamed over it; a failed copy
  // leaves the open file open.
  if (!SFCOPY(OORNSERVER->path(), path)) {
    ERRMESS(handle(this), "Error while saving to file!");
    SETMENU();
    return false;
  }
  STATUSMESSAGE(QStringLiteral("File saved successfully..."));
  // The copy is opened through DOOPENFILE, which closes the old file first; nothing unsaved is
  // lost, since there were no changes.
  return DOOPENFILE(path);
}

void RationEvaluationWindow::empty_ration() {
  AORNRATION.clear();
  AORNMAT.clear();
  AORNDESC.clear();
}

void RationEvaluationWindow::FILECLOSE() {
  SONKONT();
  // The save question comes only for a changed ration with an open file. Whatever the answer or
  // outcome, the ration is then emptied.
  if (LVGCHANGE && OORNSERVER &&
      ask(handle(this), "Warning...",
          "The data in the " + GETFILENAME2(OORNSERVER->path()) + " file has changed...\n\nDo you want to save?") ==
          BoxAnswer::Yes) {
    FILESAVE();
  }
  LHAYTANIMLI = false;
  empty_ration();
  LVGCHANGE = false;
  grid_postinit();
  // The footers are blanked after the rebuild because grid_postinit carries over the previous
  // footers.
  set_footer(kRationAmount, kBlankCell);
  set_footer(kRationShare, kBlankCell);
  set_footer(kRationPrice, kBlankCell);
  close_table();
  REREPORT->clear();
  setWindowTitle(QString::fromLatin1(variant_.closed_caption));
  // The base goes back to dry matter for the next ration.
  LDMBASE = true;
  after_close();
  POSTINIT();
  SETMENU();
}

// ---- Viewer, printing, help ----

void RationEvaluationWindow::PBYAZDIR() {
  // A set print_target receives the report with no print dialog.
  if (print_target != nullptr) {
    REREPORT->print(print_target);
    return;
  }
  QPrinter& printer = window_printer();
  QPrintDialog dialog(&printer, this);
  if (run_modal(dialog) == QDialog::Accepted) REREPORT->print(&printer);
}

void RationEvaluationWindow::PBYAYARI() {
  QPrintDialog dialog(&window_printer(), this);
  // Printing to a file is not offered in the setup dialog.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  run_modal(dialog);
}

void RationEvaluationWindow::SYEMLERIGOR() {
  // The variant makes the viewer over the current feed records.
  const std::unique_ptr<QDialog> viewer = variant_.matrix_viewer(this, AORNMAT);
  run_modal(*viewer);
}

// Print and printer set-up share one printer, so a set-up holds for the next print.
QPrinter& RationEvaluationWindow::window_printer() {
  // The printer is created on first use and kept for the window's lifetime.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

void RationEvaluationWindow::PBCIKIS() { close_child(*this); }

void RationEvaluationWindow::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help(variant_.help_topic);
}

void RationEvaluationWindow::HELPABOUT() { show_about_box(this); }

// ---- Menu and closing ----

void RationEvaluationWindow::take_menu() {
  ShellHost* host = shell_host();
  // The menu is taken only once, however often the window is shown.
  if (host == nullptr || menu_taken_) return;
  menu_taken_ = true;
  host->install_menu(variant_.menu());
  std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"FILEOPEN", [this] { FILEOPEN(); }},
      {"FILECLOSE", [this] { FILECLOSE(); }},
      {"FILESAVE", [this] { FILESAVE(); }},
      {"FILESAVEAS", [this] { FILESAVEAS(); }},
      {"FILEPRINTERSETUP", [this] { PBYAYARI(); }},
      {variant_.exit_command, [this] { PBCIKIS(); }},
      {variant_.add_command, [this] { ADD_FEED(); }},
      {variant_.delete_command, [this] { DELETE_FEED(); }},
      {"SYEMLERIGOR", [this] { SYEMLERIGOR(); }},
      {"CONTEXTHELP", [this] { CONTEXTHELP(); }},
      {"HELPABOUT", [this] { HELPABOUT(); }}};
  // The window's own commands are appended after the common ones.
  for (auto& command : own_commands()) commands.push_back(std::move(command));
  for (auto& [name, run] : commands) {
    // Each command lives as long as its ScopedShellCommand in commands_, which give_menu_back
    // clears.
    commands_.push_back(std::make_unique<ScopedShellCommand>(name, [run](ShellHost&) { run(); }));
  }
  SETMENU();
}

void RationEvaluationWindow::SETMENU() {
  ShellHost* host = shell_host();
  // Nothing is enabled until the menu has been taken.
  if (host == nullptr || !menu_taken_) return;
  const EvaluationMenuItems& items = variant_.items;
  const bool described = LHAYTANIMLI || !AORNDESC.empty();
  const bool rows = !AORNRATION.empty() || !AORNMAT.empty();
  const bool file = OORNSERVER != nullptr;
  host->enable_item(items.close, file);
  host->enable_item(items.save, described);
  // Save As needs a described animal with rows, and also an open file when the variant says so.
  host->enable_item(items.save_as, (file || !variant_.save_as_needs_file) && LHAYTANIMLI && !AORNRATION.empty());
  host->enable_item(items.add_feed, described);
  host->enable_item(items.delete_feed, rows);
  host->enable_item(items.matrix, rows);
  // The report is printed by the pane's Print button, never from the menu.
  host->enable_item(items.print, false);
}

void RationEvaluationWindow::give_menu_back() {
  // A second call does nothing, so the close path and the destructor can both call it.
  if (!menu_taken_) return;
  menu_taken_ = false;
  commands_.clear();
  if (ShellHost* host = shell_host()) {
    host->install_main_menu();
    host->SHOWLEFTPANE(true);
    host->MI_ENADISABLE();
  }
}

void RationEvaluationWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The controls are placed by hand and do not follow the frame, which the MDI area makes no larger
  // than its canvas: at the first showing the frame takes the whole window, and the area scrolls to
  // what lies beyond its canvas.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame != nullptr && !framed_) {
    framed_ = true;
    // A maximized frame is left as it is; otherwise the frame is resized to its size hint.
    if (!frame->isMaximized()) frame->resize(frame->sizeHint());
  }
  // Each showing tries to take the menu, and after the first time this does nothing.
  take_menu();
}

// Whoever closes the window (its Exit, the shell's exit, another window's opener) is asked about unsaved
// changes first. A Yes whose save did not happen keeps the window open.
void RationEvaluationWindow::closeEvent(QCloseEvent* event) {
  SONKONT();
  if (LVGCHANGE) {
    const std::string question =
        OORNSERVER ? "Data about the file " + GETFILENAME(OORNSERVER->path()) + " has changed...\n\nDo you want to save?"
                   : std::string("Active problem data has changed!\n\nDo you want to save to file?");
    if (ask(handle(this), "Warning...", question) == BoxAnswer::Yes) {
      FILESAVE();
      // If LVGCHANGE is still set, the save was refused or failed, so the close is cancelled. A No
      // answer goes on and discards the changes.
      if (LVGCHANGE) {
        event->ignore();
        return;
      }
    }
  }
  empty_ration();
  close_table();
  give_menu_back();
  // The shell drops the window from its children only after the ration, table and menu have been
  // released.
  if (ShellHost* host = shell_host()) host->DELETECHILD(this);
  event->accept();
}

}  // namespace zelk
