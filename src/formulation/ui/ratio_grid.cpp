/*
 * Drives a grid over a working copy of the active problem's nutrient-ratio rows. take_rows copies
 * AAKTBMO into the RowGrid and builds the grid. The clipboard, add and delete commands edit that
 * copy through its ArrayServer, and write_rows_back returns it either column by column or as a
 * whole. CELLEDIT formats typed limits and EDITCHANGE filters number typing; they share
 * filter_guard_ so that text the code sets itself is not filtered again. Changes report to the
 * subclass hooks GIRDEG and BASDURUM. set_grid must run before any member that dereferences grid_,
 * rows_ or clip_.
 */
#include "formulation/ui/ratio_grid.h"

#include <algorithm>
#include <vector>

#include "core/cell_clip.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/context_menus.h"
#include "formulation/ratio_rules.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "platform/gui/qt_user_channel.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

namespace rc = ratio_col;
using problem_text::trim;

// A ration's rows carry two cells beyond the ratio width, and take_rows widens short rows to this
// count.
constexpr std::size_t kRationWidth = rc::kWidth + 2;
// The three limit field names, handed both to limit_role, to find which limit a column is, and to
// checked_limit, to weigh a typed limit against the others.
constexpr LimitFields kRatioLimitFields{"BMOFIX", "BMOLLIMIT", "BMOULIMIT"};

}  // namespace

// Commands are registered by name, so the context menu and run_menu_item can dispatch them.
// variant_ is a reference member, so the variant must outlive the grid.
RatioGrid::RatioGrid(QWidget* parent, const RatioGridVariant& variant) : QWidget(parent), variant_(variant) {
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("PBEKLE", [this] { PBEKLE(); });
  commands_.add("PBSIL", [this] { PBSIL(); });
}

// rows_ exists only once set_grid has run; without it there is nothing to detach.
RatioGrid::~RatioGrid() {
  if (rows_) rows_->detach();
}

void RatioGrid::set_grid(BBrowser* grid) {
  grid_ = grid;
  rows_ = std::make_unique<RowGrid>(*grid_);
  // A clipboard change marks the grid changed and then lets the subclass show its no-solution
  // state.
  clip_ = std::make_unique<BrowserCellClip>(
      *grid_, [this] { GIRDEG(true); }, [this] { BASDURUM(); }, window_handle(this));
  // The menu is built from the same commands_ the constructor filled, so menu ids and command
  // names stay in step.
  grid_->set_context_menu(grid_menu_items(BMO_CONT_MENU, commands_));
}

void RatioGrid::take_rows() {
  const ActiveProblem& p = active_problem();
  // A fresh grid filters typing again, whatever state an interrupted edit left the guard in.
  filter_guard_ = true;
  RowList& rows = rows_->rows();
  rows = p.AAKTBMO;
  // Only the first row's length decides. If it is already wide enough, no row is touched;
  // otherwise std::max leaves any longer row at its own length.
  if (p.is_ration() && !rows.empty() && rows.front().size() < kRationWidth) {
    for (CellRow& row : rows) row.resize(std::max(row.size(), kRationWidth), kBlankCell);
  }
  build_grid();
}

void RatioGrid::build_grid() {
  // The look is applied from inside attach, after the fields are in place, so columns exist when
  // colours, icons and layout are set.
  rows_->attach(ratio_fields(), [this] {
    grid_->add_color_condition(
        {[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
    GridLookOptions options;
    options.icon_value = [this](const GridRowView& row) { return limit_icon_picture(GETPIX(row)); };
    // FDELETE is handed in as the delete action of the applied layout.
    apply_grid_layout(*grid_, ratio_layout(variant_), options, [this] { FDELETE(); });
  });
}

void RatioGrid::write_rows_back() {
  // The open cell edit is flushed first, so a value still being typed is included in what goes
  // back.
  TRICKSERVER();
  // EditedColumns writes back only through ratio_columns_write_back; the other mode replaces
  // AAKTBMO with the whole working copy.
  if (variant_.write_back == WriteBack::EditedColumns) {
    ratio_columns_write_back(rows_->rows());
  } else {
    active_problem().AAKTBMO = rows_->rows();
  }
}

void RatioGrid::close_server() {
  rows_->detach();
  // UCELLCLIP is shared, so emptying it here also affects other clipboard users.
  UCELLCLIP = CellClipValue{};
}

LimitIcon RatioGrid::GETPIX(const GridRowView& row) const {
  const auto text = [&](const char* field) { return row.text(field).toStdString(); };
  const std::string solution = text("BMOACOZUM");
  // No icon is shown while limit icons are hidden or the row has no solution value.
  if (!limit_icons_shown() || problem_text::is_blank(solution)) return LimitIcon::None;
  // The state comes from the three limit texts compared with the numeric solution value.
  return limit_state_icon({text("BMOFIX"), text("BMOLLIMIT"), text("BMOULIMIT")}, cell_value(solution), false);
}

void RatioGrid::CUT() { clip_cut(*clip_); }
void RatioGrid::COPY() { clip_copy(*clip_); }
void RatioGrid::PASTE() { clip_paste(*clip_, kBbmoGirWinClip); }
void RatioGrid::FDELETE() { clip_delete(*clip_); }

void RatioGrid::PBSIL() {
  ArrayServer* s = server();
  // An empty grid or a missing server leaves nothing to delete.
  if (s == nullptr || s->RECCOUNT() == 0) return;
  // The default answer is No, and any answer other than Yes keeps the row.
  if (ask(window_handle(this), "Warning...", "Selected Nutrient Ratio is Deleted!", BoxButtons::YesNo,
          BoxAnswer::No) != BoxAnswer::Yes) {
    return;
  }
  // r is the 1-based record number, used both for the grid and for the problem's rows.
  const int r = grid_->current_recno();
  rows_->delete_row(r, [this, r] {
    // Rows written back by position: the problem's row goes now, so the positions stay in step.
    std::vector<CellRow>& problem_rows = active_problem().AAKTBMO;
    // The bounds check keeps the erase inside the vector. For example, r = 3 erases index 2. In
    // the other write-back mode the whole copy replaces AAKTBMO later, so nothing is erased here.
    if (variant_.write_back == WriteBack::EditedColumns && r >= 1 && static_cast<std::size_t>(r) <= problem_rows.size()) {
      problem_rows.erase(problem_rows.begin() + (r - 1));
    }
    // These run after the row is gone, so the subclass sees the state after the deletion.
    BASDURUM();
    GIRDEG(true);
  });
}

bool RatioGrid::PBEKLE() {
  const ActiveProblem& p = active_problem();
  ArrayServer* s = server();
  // Without nutrients there is nothing to choose from, and without a server nothing can be
  // appended.
  if (p.AAKTBMADI.empty() || s == nullptr) return false;
  std::vector<std::string> candidates = ratio_candidates(p.AAKTBMADI, p.type());
  // choose_one returns a 1-based choice, or 0 when nothing was chosen.
  const std::uint32_t m = choose_one(this, "Numerator", candidates);
  if (m == 0) return false;
  const std::string numerator = trim(candidates[m - 1]);
  // The numerator is removed so it cannot also be the denominator, and d then indexes the
  // shortened list. For example, with A, B, C and m = 2, B is the numerator, the list becomes A,
  // C, and d = 2 picks C.
  candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(m - 1));
  const std::uint32_t d = choose_one(this, "Denominator", candidates);
  if (d == 0) return false;
  const std::string denominator = trim(candidates[d - 1]);
  // The pending edit is flushed first, so the existence check sees every typed name.
  TRICKSERVER();
  if (ISBMOEXIST(rows_->rows(), numerator, denominator)) {
    UYARI(window_handle(this), "Warning...", variant_.exists_text);
    return false;
  }
  bool added = false;
  // Updates and notifications are held so the append and its field writes redraw once.
  grid_->suspend_update();
  s->suspend_notification();
  // Up to three appends are tried; a refused APPEND tries again, and the loop stops at the first
  // success.
  for (int attempt = 0; attempt < 3 && !added; ++attempt) {
    if (!s->APPEND()) continue;
    // Only the two name cells of the new row are written into the appended record.
    const CellRow row = new_ratio_row(numerator, denominator, 2);
    s->FIELDPUT("BMONAME1", QString::fromStdString(row[rc::BMONAME1]));
    s->FIELDPUT("BMONAME2", QString::fromStdString(row[rc::BMONAME2]));
    s->COMMIT();
    GIRDEG(true);
    added = true;
  }
  // Notifications resume before the FileChange notice, so the grid hears about the new record
  // once.
  s->resume_notification();
  s->notify(GridNotice::FileChange);
  // The failure message appears while grid updates are still held; the grid redraws afterwards.
  if (!added) UYARI(window_handle(this), "Warning...", "Adding record failed...\r\n\r\nThen try again!");
  grid_->resume_update();
  grid_->refresh();
  return added;
}

void RatioGrid::DELBMO(const std::string& name) {
  ArrayServer* s = server();
  if (s == nullptr) return;
  // Field positions are looked up once, outside the loop over records.
  const int name1 = s->FIELDPOS("BMONAME1");
  const int name2 = s->FIELDPOS("BMONAME2");
  // A record matches when either name, trimmed, equals `name` exactly.
  const auto names_it = [&](int recno) {
    return trim(s->field_at(recno, name1).toString().toStdString()) == name ||
           trim(s->field_at(recno, name2).toString().toStdString()) == name;
  };
  int marked = 0;
  rows_->quietly([&] {
    for (int recno = 1; recno <= s->RECCOUNT(); ++recno) {
      // Records already marked deleted are skipped, so each one is counted only once.
      if (s->deleted_at(recno) || !names_it(recno)) continue;
      s->GOTO(recno);
      if (s->DELETE()) ++marked;
    }
    // The pack runs only after the loop, so record numbers stay fixed while records are being
    // marked; with nothing marked, no pack happens.
    if (marked > 0) s->PACK();
    s->GOTOP();
  });
  if (marked > 0) GIRDEG(true);
}

void RatioGrid::MCBMOHESABI() {
  // Without a server or rows there is nothing to fill.
  if (server() == nullptr || rows_->rows().empty()) return;
  rows_->quietly([&] { write_fed_ratios(rows_->rows(), active_problem(), kRatioWindowFedRounding); });
  GIRDEG(true);
}

void RatioGrid::ADDSOLUTION(int active_pane) {
  if (server() == nullptr) return;
  const ActiveProblem& p = active_problem();
  // Names are looked up only when the variant asks for it and the problem is not a ration.
  const bool looked_up = variant_.compound_names_looked_up && !p.is_ration();
  rows_->quietly([&] { ratio_solution_pass(rows_->rows(), p, GA_BMO_COZUM, looked_up); });
  // For a ration with LFEDRATION set, the fed ratios are recomputed on top of the solve results.
  if (p.is_ration() && LFEDRATION) MCBMOHESABI();
  if (active_pane == kRatioPaneCode) grid_->setFocus();
}

void RatioGrid::assign_flag(GridFlag flag, bool value) {
  // Only GIRDEG is forwarded. A set that comes while rows_ is refreshing is a rebuild, not an
  // edit, and is dropped.
  if (flag == GridFlag::GIRDEG && !rows_->refreshing()) GIRDEG(value);
}

bool RatioGrid::CELLEDIT(GridEditEvent& event) {
  switch (event.phase) {
    // Editing may always start.
    case GridEditPhase::Start:
      return true;
    case GridEditPhase::End: {
      // An edit that changed nothing is accepted unchanged, with no formatting and no changed
      // flag.
      if (!event.modified()) return true;
      std::string text = trim(event.text().toStdString());
      const LimitRole role = limit_role(*grid_, event.cell.column, kRatioLimitFields);
      // Another editable column (a ration's available solution in the ratio window) keeps the text as typed.
      if (role != LimitRole::Other) {
        CellFormatter format = ratio_cell_format(active_problem().type());
        // Outside a ration, the number of decimals comes from the variant.
        if (!active_problem().is_ration()) format.decimals = variant_.compound_decimals;
        // checked_limit may return different text from what was typed, and that result replaces
        // the typed text.
        text = checked_limit(*server(), event.cell.row, role, text, kRatioLimitFields, format, window_handle(this));
      }
      // The formatted cell is not typing: the filter leaves it alone.
      filter_guard_ = false;
      // The guard is cleared around set_text so EDITCHANGE does not filter the formatted value,
      // and it is set again right after.
      event.set_text(QString::fromStdString(text));
      filter_guard_ = true;
      GIRDEG(true);
      return true;
    }
    case GridEditPhase::Stored:
      // Once the value is stored, the record is committed and the subclass shows its no-solution
      // state.
      server()->COMMIT();
      BASDURUM();
      return true;
  }
  return true;
}

void RatioGrid::EDITCHANGE(GridEditEvent& event) {
  if (server() == nullptr || event.editor == nullptr) return;
  // The flag is raised only when filter_number_typing reports a change.
  if (filter_number_typing(event, filter_guard_)) GIRDEG(true);
}

// Menu ids are resolved against the same table and commands the menu was built from.
void RatioGrid::menu_command(BBrowser&, int id) { zelk::run_menu_item(BMO_CONT_MENU, commands_, id); }

}  // namespace zelk
