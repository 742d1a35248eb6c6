/*
 * Lets the user work out a ration by hand: feed amounts are typed into the top grid (BROWSER1),
 * and the bottom grid (BROWSER2) shows three rows, the calculated totals, the requirements and
 * their differences, under the same fields. Both grids are array servers over the rows in grids_.
 * POSTINIT1 builds the feed rows and feed_fields_ from the active problem, and POSTINIT2 copies
 * those fields for the result rows, so it must run second. align_columns needs both grids in use.
 * The calculation (zelk::MAN_HESAP) and the report are free functions working on grids_. An amount
 * edit sets amounts_changed_ and clears LHESAPLANDI, and closing writes the amounts back into
 * AAKTYMMAN.
 */
#include "formulation/ui/ztmr_man_dwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "shell_api/ui/command_seams.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/producer_detail.h"
#include "formulation/context_menus.h"
#include "formulation/manual_report.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/solution_viewers.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/external_programs.h"
#include "settings/ui/resource_images.h"
#include "solver/ky_optimizer_text.h"
#include "settings/ui/predefined_icon_buttons.h"

namespace zelk {
namespace {

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

constexpr int kAmountColumn = 2;
const QColor kOutOfStockText{0, 128, 128};
const QColor kRowShade{190, 190, 190};
const QColor kLineColour{0, 128, 128};
const QColor kCaptionBrush{0, 160, 0};

// Returns the index of an exact match, or -1; for example, no "DM" row leaves the feed grid's DM %
// column blank.
int position_of(const std::vector<std::string>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// DM and DMI have their own fixed columns, so both are left out of the per-nutrient columns in
// every loop below.
bool is_dm_row(std::string_view name) { return name == "DM" || name == "DMI"; }

// The heading of a nutrient column: its name, and its unit on the second line when it has one.
std::string nutrient_caption(const ActiveProblem& p, std::size_t k) {
  // For example, name "CP" with unit "%" gives "CP,\r\n%"; a missing or blank unit leaves the name
  // alone.
  std::string caption = problem_text::trim(p.AAKTBMADI[k]);
  const std::string unit = k < p.AAKTBMBIRIM.size() ? problem_text::trim(p.AAKTBMBIRIM[k]) : std::string();
  if (!unit.empty()) caption += ",\r\n" + unit;
  return caption;
}

std::string matrix_cell(const ActiveProblem& p, std::size_t row, std::size_t feed) {
  // A short matrix row or column shows as a blank cell instead of indexing out of range.
  if (row >= p.AAKTMAT.size() || feed >= p.AAKTMAT[row].size()) return kBlankCell;
  return p.AAKTMAT[row][feed];
}

std::string cell_of(const CellRow& row, std::size_t column) {
  return column < row.size() ? row[column] : kBlankCell;
}

// A row past the end of AAKTYMSTOK counts as out of stock, so it cannot be edited and is drawn in
// the out-of-stock colour.
bool in_stock(std::size_t row) {
  const std::vector<bool>& stock = active_problem().AAKTYMSTOK;
  return row < stock.size() && stock[row];
}

}  // namespace

bool manual_solution_possible(WindowHandle owner) {
  const ActiveProblem& p = active_problem();
  // Any one of no feeds, no nutrient names or an empty matrix stops the window with a warning.
  if (p.feed_count() == 0 || p.AAKTBMADI.empty() || p.AAKTMAT.empty()) {
    notice_box(owner, "Warning...",
               "There are no feed ingredients or nutrients in the ration yet...\n\n"
               "Add them first, then calculate by hand!");
    return false;
  }
  return true;
}

ZTMR_MAN_DWINDOW::ZTMR_MAN_DWINDOW(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("ZTMR_MAN_DWINDOW"));
  setWindowTitle(QStringLiteral("Manual Solution Window"));
  setWindowIcon(resource_icon("ZEKMAIN"));
  lay_out_in_dialog_units(*this);
  resize(dialog_size_to_pixels(781, 378));
  // Controls first; POSTINIT1 must precede POSTINIT2, and align_columns comes last because it
  // needs both grids in use.
  make_controls();
  // POSTINIT
  grids_.LHESAPLANDI = false;
  amounts_changed_ = false;
  POSTINIT1();
  POSTINIT2();
  align_columns();
  BROWSER1->setFocus();
}

ZTMR_MAN_DWINDOW::~ZTMR_MAN_DWINDOW() {
  // Detaches both grids from their servers before the window's members go.
  BROWSER1->USE(nullptr);
  BROWSER2->USE(nullptr);
}

void ZTMR_MAN_DWINDOW::make_controls() {
  BROWSER1 = new MAN_BBROWSER(this, this);
  BROWSER1->setObjectName(QStringLiteral("BROWSER1"));
  BROWSER2 = new BBrowser(this, this);
  BROWSER2->setObjectName(QStringLiteral("BROWSER2"));
  CBOTOHESAP = new QCheckBox(QStringLiteral("Auto Calculate"), this);
  CBOTOHESAP->setObjectName(QStringLiteral("CBOTOHESAP"));
  CBOTOHESAP->setToolTip(QStringLiteral("Toggle automatic calculation"));
  place_in_dialog_units(*CBOTOHESAP, {4, 4, 72, 11});
  connect(CBOTOHESAP, &QCheckBox::toggled, this, [this](bool on) { LOTOHESAP = on; });

  PBSVARYOK = icon_button<STKPUSHBUTTON>(this, 103, "PBSVARYOK", "In Stock (Y/N) ", "Put stock availability sign",
                                         {80, 3, 76, 15});
  PBHESAPLA = icon_button<COARITMEPBUTTON>(this, 104, "PBHESAPLA", "&Calculate", "Calculate", {160, 3, 52, 15});
  PBRAPAL = icon_button<RAPORALPBUTTON>(this, 105, "PBRAPAL", "Get Report", "Get report", {216, 3, 60, 15});
  PBHTANIMI = icon_button<HTANIPUSHBUTTON>(this, 106, "PBHTANIMI", "Anim. Def. ", "See animal definitions",
                                           {280, 3, 60, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 107, "PBHESMAK", "&Calculator", "Call the calculator",
                                         {344, 3, 56, 15});
  PBIYARDIM = icon_button<HELPPUSHBUTTON>(this, 108, "PBIYARDIM", "&Help", "Related help", {404, 3, 44, 15});
  PBCIKIS = icon_button<KAPIPBUTTON>(this, 109, "PBCIKIS", "Exit... ", "Close sub data window", {452, 3, 48, 15});
  connect(PBSVARYOK, &QPushButton::clicked, this, [this] { YMSTOKKONT(); });
  connect(PBHESAPLA, &QPushButton::clicked, this, [this] { MAN_HESAP(); });
  connect(PBRAPAL, &QPushButton::clicked, this, [this] { MAN_RAPORAL(); });
  connect(PBHTANIMI, &QPushButton::clicked, this, [this] { HTANSHOW(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBIYARDIM, &QPushButton::clicked, this, [this] { HELPINDEX(); });
  connect(PBCIKIS, &QPushButton::clicked, this, [this] { close_child(*this); });

  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("YMSTOKKONT", [this] { YMSTOKKONT(); });
  commands_.add("MAN_HESAP", [this] { MAN_HESAP(); });
  // Cut, paste and delete on the feed grid count as amount edits; the second callback does
  // nothing.
  clip_ = std::make_unique<BrowserCellClip>(*BROWSER1, [this] { amounts_edited(); }, [] {}, handle(this));
}

// The feed grid: name, amount, price, DM %, DMI, then every nutrient but "DM" and "DMI".
void ZTMR_MAN_DWINDOW::POSTINIT1() {
  ActiveProblem& p = active_problem();
  // NREQSYSTEM 1 gives a 30-character name column, any other value 38.
  const int name_width = p.NREQSYSTEM == 1 ? 30 : 38;
  LEDITON = true;
  feed_fields_ = {{"MATFNAMEYMAD", name_width}, {"MATFNAMEMIKT", 11}, {"MATFNAMEFIYA", 11}, {"MATFNAMEKMO", 11},
                  {"MATFNAMEKMT", 11}};
  std::vector<std::string> captions = {"Feed Ingredient\r\nName", "Feed Ing. Amount,\r\nKg", "Feed Ing.\r\nPrice",
                                       "DM,\r\n%", "DMI,\r\nKg/Kg"};
  int k = 0;
  for (std::size_t c = 0; c < p.AAKTBMADI.size(); ++c) {
    if (is_dm_row(problem_text::trim(p.AAKTBMADI[c]))) continue;
    // Nutrient fields are numbered only over the kept nutrients: with DM, CP and NEL, CP is
    // MATBMNAME1 and NEL is MATBMNAME2.
    feed_fields_.push_back({"MATBMNAME" + std::to_string(++k), 11});
    captions.push_back(nutrient_caption(p, c));
  }
  // An empty manual list is made one blank entry per feed at once; that alone is no change.
  if (p.AAKTYMMAN.empty()) p.AAKTYMMAN.assign(p.AAKTYMADI.size(), kBlankCell);
  const int dm_row = position_of(p.AAKTBMADI, "DM");
  grids_.feed_rows.clear();
  // Per feed: the name and price from AAKTYM, the typed amount right-aligned to 11 characters or
  // blank, the DM % from the matrix, a blank DMI, then the matrix values in caption order.
  for (std::size_t f = 0; f < p.AAKTYM.size(); ++f) {
    const std::string typed = f < p.AAKTYMMAN.size() ? problem_text::trim(p.AAKTYMMAN[f]) : std::string();
    CellRow row = {cell_of(p.AAKTYM[f], 0), typed.empty() ? kBlankCell : ky_text::right(typed, 11),
                   cell_of(p.AAKTYM[f], 1), dm_row < 0 ? kBlankCell : matrix_cell(p, dm_row, f), kBlankCell};
    for (std::size_t c = 0; c < p.AAKTBMADI.size(); ++c) {
      if (!is_dm_row(problem_text::trim(p.AAKTBMADI[c]))) row.push_back(matrix_cell(p, c, f));
    }
    grids_.feed_rows.push_back(std::move(row));
  }
  grids_.in_stock = p.AAKTYMSTOK;
  // Feeds past the end of the stock list get true in this copy.
  grids_.in_stock.resize(grids_.feed_rows.size(), true);
  grids_.feed_headings = captions;
  feed_server_ = rows_server(grids_.feed_rows, feed_fields_);
  set_up_grid(*BROWSER1, captions, true);
}

// The result grid: the three rows under the same fields; row 2 holds the requirements.
void ZTMR_MAN_DWINDOW::POSTINIT2() {
  const ActiveProblem& p = active_problem();
  // Field i of both grids is one column, so the result grid keeps the feed fields' lengths and
  // nutrient names and renames only the first five.
  result_fields_ = feed_fields_;
  const char* names[] = {"MATFNAMEUNS", "MATFNAMETOT", "MATFNAMETFIA", "MATFNAMEKMO", "MATFNAMETKMT"};
  for (int i = 0; i < 5; ++i) result_fields_[static_cast<std::size_t>(i)].name = names[i];
  result_headings_ = grids_.feed_headings;
  result_headings_[0] = "\r\nResult Item";
  result_headings_[1] = "Tot. Feed Ing.,\r\nKg";
  result_headings_[2] = "\r\nCost";
  const std::size_t width = result_fields_.size();
  const int name_width = result_fields_[0].length;
  const std::string arrow = problem_text::pad_right("-->", 11);
  auto labelled = [&](const char* label) {
    CellRow row(width, kBlankCell);
    row[0] = problem_text::pad_right(label, static_cast<std::size_t>(name_width));
    row[1] = arrow;
    return row;
  };
  grids_.result_rows = {labelled("Calculation Results:"), labelled("Nutrient Requirements:"), labelled("Differences:")};
  CellRow& requirements = grids_.result_rows[1];
  // Nutrient requirements fill from column 5 on in the same order POSTINIT1 used; DM and DMI take
  // their own columns, from different cells of their AAKTBM rows.
  std::size_t next = 5;
  for (std::size_t c = 0; c < p.AAKTBM.size() && c < p.AAKTBMADI.size(); ++c) {
    const std::string name = problem_text::trim(p.AAKTBMADI[c]);
    if (name == "DM") requirements[3] = cell_of(p.AAKTBM[c], 3);
    else if (name == "DMI") requirements[4] = cell_of(p.AAKTBM[c], 2);
    else if (next < width) requirements[next++] = cell_of(p.AAKTBM[c], 3);
  }
  result_server_ = rows_server(grids_.result_rows, result_fields_);
  set_up_grid(*BROWSER2, result_headings_, false);
}

void ZTMR_MAN_DWINDOW::set_up_grid(BBrowser& grid, const std::vector<std::string>& captions, bool feeds) {
  ArrayServer* server = feeds ? feed_server_.get() : result_server_.get();
  // Without a used server the grid is left unset, and align_columns then returns early.
  if (server == nullptr || !server->used()) return;
  grid.USE(server);
  grid.set_editable(feeds);
  grid.set_edit_mode(GridEditMode::Excel);
  grid.set_frozen_columns(1);
  grid.set_grid_line_colour(kLineColour);
  grid.set_data_alignment(Qt::AlignRight | Qt::AlignVCenter);
  ViewStyle caption;
  caption.foreground = Qt::black;
  caption.background = kCaptionBrush;
  caption.font = resource_font("Arial", 8, true);
  caption.alignment = Qt::AlignCenter;
  grid.set_caption_style(caption);
  grid.set_caption_height(30);
  if (feeds) {
    grid.add_color_condition(
        {[](const GridRowView& row) { return !in_stock(static_cast<std::size_t>(row.recno - 1)); }, kOutOfStockText,
         std::nullopt});
  }
  // recno counts from 1, so the first, third and fifth rows are shaded.
  grid.add_color_condition({[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kRowShade});
  for (int c = 1; c <= grid.column_count(); ++c) {
    GridColumn* column = grid.column_at(c);
    // The captions must have at least as many entries as the grid has columns.
    column->caption = QString::fromStdString(captions[static_cast<std::size_t>(c - 1)]);
    column->editable = feeds && c == kAmountColumn;
    column->resizable = false;
    if (c == 1) column->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (feeds && c == kAmountColumn) column->text_colour = kGridBlue;
    // In the result grid, the DMI column and each nutrient column turn red when a value is
    // negative, such as a difference below its requirement.
    if (!feeds && (column->field == "MATFNAMETKMT" || column->field.starts_with("MATBMNAME"))) {
      const std::string field = column->field;
      column->conditions.push_back(
          {[field](const GridRowView& row) { return problem_text::val(row.text(field).toStdString()) < 0.0; },
           kGridRed, std::nullopt});
    }
  }
  if (feeds) {
    grid.set_context_menu(grid_menu_items(MAN_CON_MENU, commands_));
    grid.add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { FDELETE(); });
  }
  grid.columns_changed();
  grid.CURRENTCOLUMN(kAmountColumn);
  grid.refresh();
}

// Field i of both grids is one column: both get the width of the wider, and they scroll as one.
void ZTMR_MAN_DWINDOW::align_columns() {
  if (!BROWSER1->in_use() || !BROWSER2->in_use()) return;
  const int char_width = average_char_width(BROWSER1->font());
  const QFontMetrics caption(BROWSER1->caption_style().font.value_or(BROWSER1->font()));
  const int count = std::min(BROWSER1->column_count(), BROWSER2->column_count());
  for (int c = 1; c <= count; ++c) {
    // Each column is at least its field length (and at least 11 characters), widened to its widest
    // caption line in either grid plus 4 pixels, and then rounded up to whole characters. For
    // example, 7-pixel characters and a 90-pixel caption line give (94+6)/7 = 14 characters.
    int pixels = std::max(feed_fields_[static_cast<std::size_t>(c - 1)].length, 11) * char_width;
    for (const BBrowser* grid : {static_cast<const BBrowser*>(BROWSER1), static_cast<const BBrowser*>(BROWSER2)}) {
      QString text = grid->column_at(c)->caption;
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      for (const QString& line : text.split('\n')) pixels = std::max(pixels, caption.horizontalAdvance(line) + 4);
    }
    const int chars = (pixels + char_width - 1) / char_width;
    BROWSER1->column_at(c)->width_chars = chars;
    BROWSER2->column_at(c)->width_chars = chars;
  }
  BROWSER1->columns_changed();
  BROWSER2->columns_changed();
  QScrollBar* top = BROWSER1->horizontalScrollBar();
  QScrollBar* bottom = BROWSER2->horizontalScrollBar();
  // The value check stops the two connections from setting each other back and forth.
  connect(top, &QScrollBar::valueChanged, bottom, [bottom](int v) {
    if (bottom->value() != v) bottom->setValue(v);
  });
  connect(bottom, &QScrollBar::valueChanged, top, [top](int v) {
    if (top->value() != v) top->setValue(v);
  });
  // The feed grid's bar moves both; the result grid keeps its room for the same width of columns.
  BROWSER2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ZTMR_MAN_DWINDOW::refresh_grids() {
  BROWSER1->refresh();
  BROWSER2->refresh();
}

// Any change of an amount: the window has something to write back, and the shown results no longer
// belong to the amounts, so a report calculates again first.
void ZTMR_MAN_DWINDOW::amounts_edited() {
  amounts_changed_ = true;
  grids_.LHESAPLANDI = false;
}

void ZTMR_MAN_DWINDOW::assign_flag(GridFlag flag, bool value) {
  // Only GIRDEG set to true counts as an edit.
  if (flag == GridFlag::GIRDEG && value) amounts_edited();
}

bool ZTMR_MAN_DWINDOW::CELLEDIT(GridEditEvent& event) {
  switch (event.phase) {
    case GridEditPhase::Start:
      // An edit can start only on an in-stock row; recno is 1-based.
      return in_stock(static_cast<std::size_t>(event.cell.row - 1));
    case GridEditPhase::End:
      // Only a changed amount cell is rewritten into its stored form.
      if (event.modified() && event.cell.column == kAmountColumn) {
        // The typing filter stays out of the way of the stored form, which keeps its leading blanks.
        LEDITON = false;
        event.set_text(QString::fromStdString(SDAYA(event.text().toStdString(), 3)));
        LEDITON = true;
      }
      return true;
    case GridEditPhase::Stored:
      // Recalculates after each stored value when ISOTO_OPEN() is true.
      if (ISOTO_OPEN()) MAN_HESAP();
      return true;
  }
  return true;
}

void ZTMR_MAN_DWINDOW::EDITCHANGE(GridEditEvent& event) {
  if (event.editor == nullptr || !BROWSER1->in_use()) return;
  // Any typing that the number filter reports counts as an amount edit.
  if (filter_number_typing(event, LEDITON)) amounts_edited();
}

void ZTMR_MAN_DWINDOW::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void ZTMR_MAN_DWINDOW::menu_command(BBrowser&, int id) { zelk::run_menu_item(MAN_CON_MENU, commands_, id); }

void ZTMR_MAN_DWINDOW::CUT() { clip_cut(*clip_); }
void ZTMR_MAN_DWINDOW::COPY() { clip_copy(*clip_); }
void ZTMR_MAN_DWINDOW::PASTE() { clip_paste(*clip_, kPlainClip); }
void ZTMR_MAN_DWINDOW::FDELETE() { clip_delete(*clip_); }

void ZTMR_MAN_DWINDOW::YMSTOKKONT() {
  // Does nothing without rows, without a current row, or for a row past the end of the stock list.
  if (!feed_server_ || feed_server_->RECCOUNT() == 0) return;
  const int recno = BROWSER1->current_recno();
  if (recno < 1) return;
  const auto row = static_cast<std::size_t>(recno - 1);
  ActiveProblem& p = active_problem();
  if (row >= p.AAKTYMSTOK.size()) return;
  // The problem's flag and the grids_ copy are toggled together, and LYMLISTCHG marks the feed
  // list as changed.
  p.AAKTYMSTOK[row] = !p.AAKTYMSTOK[row];
  p.LYMLISTCHG = true;
  toggle_manual_stock(grids_, row);
  BROWSER1->refresh();
}

bool ZTMR_MAN_DWINDOW::MAN_HESAP() {
  // Commits any open edit so the calculation sees the typed value.
  BROWSER1->end_edit(true);
  const bool done = zelk::MAN_HESAP(handle(this), grids_);
  // The grids are refreshed only on success; the focus goes back to the feed grid either way.
  if (done) refresh_grids();
  BROWSER1->setFocus();
  return done;
}

bool ZTMR_MAN_DWINDOW::MAN_RAPORAL() {
  BROWSER1->end_edit(true);
  // Stale results are calculated first, and a failed calculation stops the report.
  if (!grids_.LHESAPLANDI && !MAN_HESAP()) return false;
  AURETICIDETAY = URETICIDETAYI();
  const std::optional<GrReportParameters> chosen = report_parameter_dialogs().GRPARMGIR_WIN(handle(this));
  // Returns false if the parameter dialog is cancelled; once parameters are chosen it returns true
  // whether or not the report is written.
  if (!chosen) return false;
  report_parameters = *chosen;
  ManualReportRequest request;
  request.parameters = report_parameters;
  request.producer_lines = AURETICIDETAY;
  request.result_headings = result_headings_;
  if (write_manual_report(handle(this), grids_, request)) {
    // The shell closes its child windows, this one among them, before it shows the report.
    if (ShellHost* host = shell_host()) host->SEND("MCOZUM_RPAD");
  }
  return true;
}

void ZTMR_MAN_DWINDOW::HTANSHOW() {
  if (active_problem().AAKTADESC.empty()) {
    notice_box(handle(this), "Warning...", "No animal definations yet!");
    return;
  }
  ADESC_SHOWWIN list(this);
  run_modal(list);
}

void ZTMR_MAN_DWINDOW::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void ZTMR_MAN_DWINDOW::HELPINDEX() {
  if (ShellHost* host = shell_host()) host->show_help("HelpIndex");
}

std::string ZTMR_MAN_DWINDOW::FINDACTCOLNAME(const BBrowser& grid, int column) const {
  const GridColumn* c = grid.column_at(column);
  // Returns the caption with its line break, or an empty string when there is no such column.
  return c != nullptr ? c->caption.toStdString() : std::string();
}

void ZTMR_MAN_DWINDOW::MYMMIKTARI() {
  std::vector<std::string> amounts;
  for (const CellRow& row : grids_.feed_rows) {
    // Rows with a blank name are skipped, so the saved list can be shorter than the feed list;
    // amounts are kept as shown, blanks included.
    if (!problem_text::trim(cell_of(row, 0)).empty()) amounts.push_back(cell_of(row, 1));
  }
  ActiveProblem& p = active_problem();
  p.AAKTYMMAN = amounts;
  p.LYMMANCHG = true;
  amounts_changed_ = false;
}

void ZTMR_MAN_DWINDOW::SONKONT() {
  // Commits the open edit first, so an amount typed just before closing still counts as a change.
  BROWSER1->end_edit(true);
  if (amounts_changed_) MYMMIKTARI();
}

void ZTMR_MAN_DWINDOW::closeEvent(QCloseEvent* event) {
  // Writes back before the shell drops the window from its children.
  SONKONT();
  if (ShellHost* host = shell_host()) host->DELETECHILD(this);
  event->accept();
}

void ZTMR_MAN_DWINDOW::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The focus is always passed on to the feed grid.
  BROWSER1->setFocus();
}

void ZTMR_MAN_DWINDOW::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect top = dialog_units_to_pixels(DialogUnitRect{4, 19, 772, 261}, font());
  const QRect bottom = dialog_units_to_pixels(DialogUnitRect{4, 284, 772, 77}, font());
  const int margin = top.x();
  const int w = std::max(0, width() - 2 * margin);
  // The gap is the number of pixels between the two dialog-unit rectangles; the bottom grid keeps
  // its height and the top grid takes the rest, never below 0.
  const int gap = bottom.y() - top.bottom() - 1;
  const int bottom_h = bottom.height();
  const int top_h = std::max(0, height() - top.y() - gap - bottom_h - margin);
  BROWSER1->setGeometry(margin, top.y(), w, top_h);
  BROWSER2->setGeometry(margin, top.y() + top_h + gap, w, bottom_h);
}

void register_manual_solution_window() {
  child_window_factories()["ZTMR_MAN_DWINDOW"] = [](QWidget* shell) -> QWidget* {
    // When there is nothing to calculate, the warning is shown and no window is made.
    if (!manual_solution_possible(WindowHandle{shell})) return nullptr;
    return new ZTMR_MAN_DWINDOW(shell);
  };
}

}  // namespace zelk
