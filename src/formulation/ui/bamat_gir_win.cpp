/*
 * Builds and drives the matrix editor child window. POSTINIT loads a labelled working copy of the
 * active problem's matrix into a RowGrid, which attaches it to the grid using the matrix's fields
 * and layout. Edits, pastes and interpolation change only that copy and set girdeg_. SONKONT2
 * writes the copy back to the problem without labels, marks the matrix as changed and clears
 * girdeg_; SONKONT also detaches the table and empties the one-cell clipboard. The record buttons,
 * Interpolate and the context menu all act on the grid's current row and column.
 */
#include "formulation/ui/bamat_gir_win.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/mbm_wind.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/cell_rules.h"
#include "formulation/context_menus.h"
#include "formulation/matrix_editing.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

using problem_text::trim;

constexpr const char* kCaption = "Active Matrix Writing";
// The grid's place at the resource size; resizeEvent grows it from this rectangle.
constexpr DialogUnitRect kGridRect{4, 19, 484, 243};

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

// The four record buttons: a bitmap each, in the order of the bar.
struct RecordButton {
  const char* name;
  const char* bitmap;
  const char* tip;
  int x;
  void (BAMAT_GIR_WIN::*command)();
  QPushButton* BAMAT_GIR_WIN::*member;
};
// Each button is 16 units wide and the x values step by 16, so the four sit edge to edge.
constexpr RecordButton kRecordButtons[] = {
    {"PBGOTOP", "SOLBAS", "Go top", 100, &BAMAT_GIR_WIN::GOTOP, &BAMAT_GIR_WIN::PBGOTOP},
    {"PBGOPREVIOUS", "SOLAKAY", "Go to previous record", 116, &BAMAT_GIR_WIN::GOPREVIOUS,
     &BAMAT_GIR_WIN::PBGOPREVIOUS},
    {"PBGONEXT", "SAGAKAY", "Go to next record", 132, &BAMAT_GIR_WIN::GONEXT, &BAMAT_GIR_WIN::PBGONEXT},
    {"PBGOBOTTOM", "SAGBAS", "Go to last record", 148, &BAMAT_GIR_WIN::GOBOTTOM, &BAMAT_GIR_WIN::PBGOBOTTOM}};

}  // namespace

BAMAT_GIR_WIN::BAMAT_GIR_WIN(QWidget* owner) : QWidget(owner), FormulationChild(static_cast<QWidget&>(*this)) {
  setObjectName(QStringLiteral("BAMAT_GIR_WIN"));
  size_dialog_in_dialog_units(*this, 492, 265);
  // The resource size is the smallest the window may take; it can grow without limit, and the grid
  // grows with it.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("HALICO"));
  grid_ = new AMAT_BBROWSER(this, this);
  grid_->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*grid_, kGridRect);
  table_ = std::make_unique<RowGrid>(*grid_);
  // No solution status to reset: the matrix editor has none.
  clip_ = std::make_unique<BrowserCellClip>(*grid_, [this] { girdeg_ = true; }, [] {}, handle(this));
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("BMBAGLA", [this] { BMBAGLA(); });
  grid_->set_context_menu(grid_menu_items(AM_CONT_MENU, commands_));
  make_controls();
  POSTINIT();
}

BAMAT_GIR_WIN::~BAMAT_GIR_WIN() = default;

void BAMAT_GIR_WIN::make_controls() {
  FTMODE = new QLabel(QStringLiteral("Edit mode:"), this);
  FTMODE->setObjectName(QStringLiteral("FTMODE"));
  FTMODE->setWordWrap(true);
  place_in_dialog_units(*FTMODE, {4, 0, 24, 18});
  CB_OEDIT = new QComboBox(this);
  CB_OEDIT->setObjectName(QStringLiteral("CB_OEDIT"));
  place_in_dialog_units(*CB_OEDIT, {28, 3, 68, 12});
  connect(CB_OEDIT, &QComboBox::activated, this, [this](int index) { LISTBOXSELECT(index); });
  // The four record buttons get ids 102 to 105 in the order of kRecordButtons.
  int id = 102;
  for (const RecordButton& row : kRecordButtons) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromUtf8(row.name));
    button->setIcon(QIcon(resource_bitmap(row.bitmap)));
    button->setToolTip(QString::fromUtf8(row.tip));
    button->setAutoDefault(false);
    button->setProperty("control_id", id++);
    place_in_dialog_units(*button, {row.x, 3, 16, 15});
    connect(button, &QPushButton::clicked, this, [this, command = row.command] { (this->*command)(); });
    // Stores the button in the member named by the table, such as PBGOTOP.
    this->*(row.member) = button;
  }
  PBBMBAGLA = icon_button<INTERPOLPBUTTON>(this, 106, "PBBMBAGLA", "Interpolate",
                                           "Obtain new feed ingredient content by interpolation", {168, 3, 56, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 107, "PBHESMAK", "Calculator", "Call windows calculator",
                                         {228, 3, 56, 15});
  PBIHELP = icon_button<HELPPUSHBUTTON>(this, 109, "PBIHELP", "&Help", "Related help", {308, 3, 48, 15});
  PBCIKIS_BUTTON = icon_button<KAPIPBUTTON>(this, 110, "PBCIKIS", "Exit... ", "Close sub window", {360, 3, 48, 15});
  connect(PBBMBAGLA, &QPushButton::clicked, this, [this] { BMBAGLA(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBIHELP, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
}

void BAMAT_GIR_WIN::POSTINIT() {
  // The filter starts raised, so typed text is checked from the first edit.
  filter_guard_ = true;
  table_->rows() = matrix_working_copy(active_problem());
  build_grid();
  GETAOFDECS();
}

void BAMAT_GIR_WIN::build_grid() {
  // attach reports whether the grid is shown; the callback adds the grey odd rows and the matrix
  // layout, with Delete wired to FDELETE.
  const bool shown = table_->attach(matrix_fields(active_problem()), [this] {
    grid_->add_color_condition(
        {[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
    apply_grid_layout(*grid_, matrix_layout(active_problem()), GridLookOptions{}, [this] { FDELETE(); });
  });
  // The edit-mode list is filled even when the grid is not shown.
  fill_edit_modes(*CB_OEDIT);
  if (!shown) return;
  grid_->set_edit_mode(GridEditMode::Excel);
  grid_->CURRENTCOLUMN(2);
  grid_->refresh();
  grid_->setFocus();
}

// Keeps one decimal count per nutrient row, which CELLEDIT uses to format a cell in that row.
void BAMAT_GIR_WIN::GETAOFDECS() { AOFDECS = zelk::GETAOFDECS(active_problem().AAKTBMADI); }

void BAMAT_GIR_WIN::SONKONT2() {
  // With no change since the last write, nothing is written and LMATCHG is left as it is.
  if (!girdeg_) return;
  // Flushes pending grid edits into the rows before they are copied back.
  TRICKSERVER();
  ActiveProblem& p = active_problem();
  p.AAKTMAT = matrix_without_labels(table_->rows());
  p.LMATCHG = true;
  girdeg_ = false;
}

void BAMAT_GIR_WIN::SONKONT() {
  SONKONT2();
  table_->detach();
  // The shared clipboard is emptied when the window finishes.
  UCELLCLIP = CellClipValue{};
}

void BAMAT_GIR_WIN::LISTBOXSELECT(int index) {
  // Each list item's data holds a GridEditMode as an int.
  grid_->set_edit_mode(static_cast<GridEditMode>(CB_OEDIT->itemData(index).toInt()));
}

void BAMAT_GIR_WIN::CUT() { clip_cut(*clip_); }
void BAMAT_GIR_WIN::COPY() { clip_copy(*clip_); }
void BAMAT_GIR_WIN::PASTE() { clip_paste(*clip_, kPlainClip); }
void BAMAT_GIR_WIN::FDELETE() { clip_delete(*clip_); }

void BAMAT_GIR_WIN::go_to_row(int recno) {
  ArrayServer* server = table_->server();
  if (server == nullptr || server->RECCOUNT() == 0) return;
  // The row is clamped to the records present while the column stays the same: with 10 records,
  // Previous on row 1 asks for 0 and stays on 1, and Next on row 10 asks for 11 and stays on 10.
  grid_->go_to(std::clamp(recno, 1, server->RECCOUNT()), grid_->CURRENTCOLUMN());
}

void BAMAT_GIR_WIN::GOTOP() { go_to_row(1); }
void BAMAT_GIR_WIN::GOPREVIOUS() { go_to_row(grid_->current_recno() - 1); }
void BAMAT_GIR_WIN::GONEXT() { go_to_row(grid_->current_recno() + 1); }
void BAMAT_GIR_WIN::GOBOTTOM() {
  if (ArrayServer* server = table_->server()) go_to_row(server->RECCOUNT());
}

void BAMAT_GIR_WIN::BMBAGLA() {
  const ActiveProblem& p = active_problem();
  // Column 1 holds the labels: without a feed column there is no feed to interpolate in.
  const int column = grid_->CURRENTCOLUMN();
  // Grid column c holds feed AAKTYMADI[c-2]: with 3 feeds, only columns 2 to 4 pass this check.
  if (table_->server() == nullptr || column < 2 || static_cast<std::size_t>(column - 1) > p.AAKTYMADI.size()) return;
  std::vector<std::string> choices = interpolation_choices(p.AAKTBMADI, p.type());
  const std::uint32_t m = choose_one(this, "Select Macro Nutrient", choices);
  // A result of 0 or one past the end of the list ends the command.
  if (m == 0 || m > choices.size()) return;
  const std::string macro = choices[m - 1];
  // Gives the row of a nutrient name in AAKTBMADI, or the list's size when the name is absent;
  // later checks reject that value.
  const auto row_of = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), name) - p.AAKTBMADI.begin());
  };
  const std::size_t macro_row = row_of(macro);
  // The label sits in cell 0, so grid column c maps to cell c-1.
  const std::size_t cell = static_cast<std::size_t>(column - 1);
  if (macro_row >= table_->rows().size()) return;
  const std::string old_text = table_->rows()[macro_row][cell];
  // Without an old content no proportion can be formed: the linked contents would all become 0.
  if (cell_value(old_text) == 0.0) {
    UYARI(handle(this), "Warning...", kNoOldMacroValueText);
    return;
  }
  // Example: column 3 gives cell 2, and the prompt names feed AAKTYMADI[1].
  const std::string prompt = problem_text::trim_right(p.AAKTYMADI[cell - 1]) + "->" + problem_text::trim_right(macro) +
                             " Enter the value:";
  MBM_WIND value(this, {prompt, old_text});
  run_modal(value);
  const std::string new_text = value.CTXTVAL;
  // A blank or unchanged value ends the command without asking for linked nutrients.
  if (problem_text::is_blank(new_text) || new_text == old_text) return;
  // The macro nutrient is removed from the list, so it cannot also be ticked; the ticked numbers
  // then refer to this shorter list.
  choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(m - 1));
  const std::vector<int> ticked = choose_several(this, "Affiliated Nutrients", choices);
  if (ticked.empty()) return;
  std::vector<std::size_t> affiliated;
  for (int k : ticked) {
    // Numbers outside the shortened list are skipped.
    if (k >= 1 && static_cast<std::size_t>(k) <= choices.size()) affiliated.push_back(row_of(choices[k - 1]));
  }
  bool written = false;
  table_->quietly([&] { written = interpolate_column(table_->rows(), cell, macro_row, new_text, affiliated); });
  // girdeg_ and LMATCHG are set only when interpolate_column reports a write.
  if (!written) return;
  girdeg_ = true;
  active_problem().LMATCHG = true;
}

void BAMAT_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help(kCaption);
}

void BAMAT_GIR_WIN::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void BAMAT_GIR_WIN::PBCIKIS() { close_child(*this); }

void BAMAT_GIR_WIN::assign_flag(GridFlag flag, bool value) {
  // While the table refreshes, flags are ignored, so reloading the grid does not mark the copy as
  // changed.
  if (flag == GridFlag::GIRDEG && !table_->refreshing()) girdeg_ = value;
}

bool BAMAT_GIR_WIN::CELLEDIT(GridEditEvent& event) {
  switch (event.phase) {
    case GridEditPhase::Start:
      return true;
    case GridEditPhase::End: {
      if (!event.modified()) return true;
      const std::string text = trim(event.text().toStdString());
      const int column = event.cell.column;
      const int r = event.cell.row;
      // A blank cell, or any cell in the label column, is kept exactly as typed.
      if (text.empty() || column <= 1) return true;
      // The row's decimals come from AOFDECS; a row outside it uses 4, for example row 3 when
      // AOFDECS holds only 2 entries.
      const int decimals = r >= 1 && r <= static_cast<int>(AOFDECS.size()) ? AOFDECS[static_cast<std::size_t>(r - 1)] : 4;
      // The formatted cell is not typing: the filter leaves it alone.
      filter_guard_ = false;
      event.set_text(QString::fromStdString(matrix_cell(text, decimals)));
      filter_guard_ = true;
      girdeg_ = true;
      return true;
    }
    case GridEditPhase::Stored:
      // A stored cell is committed to the server straight away.
      table_->server()->COMMIT();
      return true;
  }
  return true;
}

void BAMAT_GIR_WIN::EDITCHANGE(GridEditEvent& event) {
  if (table_->server() == nullptr || event.editor == nullptr) return;
  // Any typing the filter lets through marks the copy as changed.
  if (filter_number_typing(event, filter_guard_, true)) girdeg_ = true;
}

void BAMAT_GIR_WIN::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void BAMAT_GIR_WIN::menu_command(BBrowser&, int id) { zelk::run_menu_item(AM_CONT_MENU, commands_, id); }

// The grid takes the window's growth from its resource size.
void BAMAT_GIR_WIN::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (grid_ == nullptr) return;
  // dx and dy are the growth beyond the resource size, never below 0: a window 100 pixels wider
  // than its resource size gives a grid 100 pixels wider.
  const QSize base = dialog_size_to_pixels(492, 265);
  const int dx = std::max(0, width() - base.width());
  const int dy = std::max(0, height() - base.height());
  grid_->setGeometry(dialog_units_to_pixels(kGridRect).adjusted(0, 0, dx, dy));
}

BAMAT_GIR_WIN* AMAT_GIRIS(ShellHost& host) { return open_formulation_window<BAMAT_GIR_WIN>(host, "AMAT_GIRIS"); }

// The shell's one window opener ("AMAT_GIRIS") creates the editor through this factory.
void register_matrix_window_commands() {
  // The factory key is the class name, under which the shell looks up the window to create.
  child_window_factories()["BAMAT_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BAMAT_GIR_WIN(shell); };
}

}  // namespace zelk
