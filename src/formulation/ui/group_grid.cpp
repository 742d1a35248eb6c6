/*
 * Edits the feed groups of the open problem in a working copy, AYMGGIR, which an ArrayServer shows
 * in a BBrowser and write_rows_back hands back to the problem. The order is fixed: set_grid gives
 * the grid, the clipboard helper and the context menu, take_rows copies the rows, and build_grid
 * makes the server and layout. After that, cell edits, menu commands and solution passes work on
 * the rows. refreshing_ is the shared state. While it is up, assign_flag ignores the grid's GIRDEG
 * notices, so rebuilds and redraws mark nothing changed. Commands that touch several rows run
 * under QuietGrid and call GIRDEG themselves.
 */
#include "formulation/ui/group_grid.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/cell_rules.h"
#include "formulation/context_menus.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/grup_belir_dlg.h"
#include "formulation/ui/limit_dialogs.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {
namespace {

using problem_text::trim;

// Suspends a grid's drawing and its server's notices for a scope; on the way out the server tells its
// grids that the rows changed as a whole, since suspended notices are dropped. That notice only redraws:
// `redrawing` is up meanwhile, so it marks nothing changed (the commands set the flag themselves).
class QuietGrid {
 public:
  // Drawing and notices stay suspended from construction to destruction; the destructor undoes
  // both.
  QuietGrid(BBrowser& grid, ArrayServer& server, bool& redrawing)
      : grid_(grid), server_(server), redrawing_(redrawing) {
    grid_.suspend_update();
    server_.suspend_notification();
  }
  ~QuietGrid() {
    // The earlier value is restored rather than false, so a caller that already raised the flag
    // keeps it raised.
    const bool was = redrawing_;
    redrawing_ = true;
    server_.resume_notification();
    server_.notify(GridNotice::FileChange);
    redrawing_ = was;
    // The grid resumes only after the server's notice, so the following refresh redraws once with
    // the final rows.
    grid_.resume_update();
    grid_.refresh();
  }
  // A copy's destructor would resume and notify a second time.
  QuietGrid(const QuietGrid&) = delete;
  QuietGrid& operator=(const QuietGrid&) = delete;

 private:
  BBrowser& grid_;
  ArrayServer& server_;
  bool& redrawing_;
};

}  // namespace

GroupGrid::GroupGrid(QWidget* parent, const GroupGridVariant& variant) : QWidget(parent), variant_(variant) {
  // set_grid builds the context menu from these entries, and menu_command runs them by menu id.
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("PBEKLE", [this] { PBEKLE(); });
  commands_.add("GRPBELIRLE", [this] { GRPBELIRLE(); });
  commands_.add("PBSIL", [this] { PBSIL(); });
  commands_.add("YZDEGRPGIR", [this] { YZDEGRPGIR(); });
}

GroupGrid::~GroupGrid() { close_server(); }

void GroupGrid::set_grid(BBrowser* grid) {
  // This must come before build_grid and the clipboard commands, which all use grid_ or clip_.
  // Clipboard edits mark the window changed and reset the solution status through the two
  // callbacks.
  grid_ = grid;
  clip_ = std::make_unique<BrowserCellClip>(
      *grid_, [this] { GIRDEG(true); }, [this] { BASDURUM(); }, window_handle(this));
  grid_->set_context_menu(grid_menu_items(YMG_CONT_MENU, commands_));
}

void GroupGrid::take_rows() {
  AYMGGIR = active_problem().AAKTGRP;
  if (active_problem().is_ration()) widen_group_rows(AYMGGIR);
}

void GroupGrid::build_grid() {
  // A rebuild is no edit: the grid's notices mark nothing changed meanwhile.
  refreshing_ = true;
  // The activity rows are added only after the flag is down, and that adding marks the window
  // changed itself.
  build_grid_quietly();
  refreshing_ = false;
  if (server_ && active_problem().is_ration()) KABKESYEMEKLE();
}

void GroupGrid::build_grid_quietly() {
  // The grid lets go of the old server before server_ is replaced, so it never points at a
  // destroyed server.
  grid_->USE(nullptr);
  server_ = rows_server(AYMGGIR, group_fields());
  // A server that is not in use leaves the grid without rows, layout or focus.
  if (!server_->used()) return;
  grid_->USE(server_.get());
  // Odd record numbers (1, 3, 5, …) are drawn grey.
  grid_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt, kOddRowGrey});
  GridLookOptions options;
  options.icon_value = [this](const GridRowView& row) { return limit_icon_picture(GETPIX(row)); };
  apply_grid_layout(*grid_, group_layout(variant_), options, [this] { FDELETE(); });
  // The group DMI-amount item is enabled only in a ration problem.
  enable_menu_item(*grid_, YMG_CONT_MENU, commands_, menu_id::kGroupDmiAmount, active_problem().is_ration());
  grid_->setFocus();
}

void GroupGrid::TRICKSERVER() { end_pending_edit(*grid_, server_.get()); }

void GroupGrid::redraw() {
  if (!server_) return;
  refreshing_ = true;
  // The whole-rows notice redraws the grid; with refreshing_ up it does not mark the window
  // changed.
  server_->notify(GridNotice::FileChange);
  refreshing_ = false;
  grid_->refresh();
}

void GroupGrid::write_rows_back() {
  // A pending cell edit is ended first, so that it is part of what gets written back.
  TRICKSERVER();
  ActiveProblem& p = active_problem();
  if (variant_.write_back == WriteBack::EditedColumns) {
    group_columns_write_back(AYMGGIR, p);
    MATDUZENLE(p);
    p.LGRPCHG = true;
    return;
  }
  // In this mode the problem's group rows are replaced as a whole by the working copy.
  p.AAKTGRP = AYMGGIR;
  // A group renamed in the grid is known by its new name from now on.
  for (std::size_t i = 0; i < AYMGGIR.size() && i < p.AAKTGRPADI.size(); ++i) {
    if (!AYMGGIR[i].empty()) p.AAKTGRPADI[i] = trim(AYMGGIR[i][group_col::YMGNAME]);
  }
  MATDUZENLE(p);
  p.LGRPCHG = true;
}

void GroupGrid::close_server() {
  if (grid_ != nullptr) grid_->USE(nullptr);
  server_.reset();
}

bool GroupGrid::append_row() {
  // Up to three APPEND attempts. A new row gets an empty first field and kBlankCell in every other
  // field.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (server_->APPEND()) {
      for (int f = 1; f <= server_->FCOUNT(); ++f) server_->FIELDPUT(f, QString::fromStdString(f == 1 ? "" : kBlankCell));
      return true;
    }
  }
  return false;
}

bool GroupGrid::DOBOSGEKLE() {
  if (!server_ || !grid_->in_use()) return false;
  bool provided = true;
  {
    QuietGrid quiet(*grid_, *server_, refreshing_);
    const std::vector<int>& visible = server_->visible_records();
    const int name = server_->FIELDPOS("YMGNAME");
    // A visible row with a blank name is reused instead of appending. Example: with visible rows
    // 1, 2 and 3 and row 2 blank, the server goes to 2 and nothing is appended.
    const auto blank = std::find_if(visible.begin(), visible.end(), [&](int recno) {
      return trim(server_->field_at(recno, name).toString().toStdString()).empty();
    });
    if (blank != visible.end()) {
      server_->GOTO(*blank);
    } else {
      provided = append_row();
    }
    // The window is marked changed even when the append failed.
    GIRDEG(true);
  }
  // The warning comes after QuietGrid has ended, so the grid is already redrawn behind the box.
  if (!provided) notice_box(window_handle(this), "Warning...", kAddingFailedText);
  grid_->go_to(server_->RECNO(), 1);
  grid_->refresh();
  return provided;
}

void GroupGrid::DOGRPBELIRLE(bool new_group) {
  if (!server_) return;
  QuietGrid quiet(*grid_, *server_, refreshing_);
  // An empty grid can only gain a new group, so the current row is not read.
  if (server_->RECCOUNT() == 0) new_group = true;
  std::optional<GroupToEdit> extra;
  if (!new_group) {
    const int r = grid_->current_recno();
    extra = GroupToEdit{static_cast<std::size_t>(r), server_->field_at(r, 1).toString().toStdString()};
  }
  GRUP_BELIR_DLG dialog(this, extra);
  run_modal(dialog);
  // A group needs two member feeds at least.
  if (dialog.RESULT == 0 || dialog.ANSELECTED.size() < 2) return;
  std::size_t r = extra ? extra->row : 0;
  if (new_group) {
    // A row the grid refused adds no name and no membership row.
    if (!DOBOSGEKLE()) return;
    // The row that DOBOSGEKLE left current is the one that gets the name and the membership.
    r = static_cast<std::size_t>(server_->RECNO());
    server_->FIELDPUT("YMGNAME", QString::fromStdString(dialog.CGRPNAME));
    active_problem().AAKTGRPADI.push_back(dialog.CGRPNAME);
  }
  YGKAYDET(r, dialog.ANSELECTED);
  GIRDEG(true);
  BASDURUM();
}

bool GroupGrid::DODELETE() {
  if (!grid_->in_use() || server_->at_eof()) return false;
  server_->GOTO(grid_->current_recno());
  if (!server_->DELETE()) return false;
  // PACK removes the deleted record, so the rows after it move up one number.
  server_->PACK();
  return true;
}

void GroupGrid::PBSIL() {
  if (!server_ || server_->RECCOUNT() == 0) return;
  if (ask(window_handle(this), "Warning...", variant_.delete_question) != BoxAnswer::Yes) return;
  const int r = grid_->current_recno();
  // The name is read before the delete, because row r holds another group afterwards.
  const bool named = !trim(server_->field_at(r, 1).toString().toStdString()).empty();
  {
    QuietGrid quiet(*grid_, *server_, refreshing_);
    if (!DODELETE()) return;
    YGMATSIL(static_cast<std::size_t>(r));
    YGNAMSIL(static_cast<std::size_t>(r));
    // Rows written back by position: the problem's row goes now, so the positions stay in step.
    ActiveProblem& p = active_problem();
    if (variant_.write_back == WriteBack::EditedColumns && static_cast<std::size_t>(r) <= p.AAKTGRP.size()) {
      // Example: deleting r = 3 of five rows erases AAKTGRP[2]. The size check skips rows the
      // problem does not have.
      p.AAKTGRP.erase(p.AAKTGRP.begin() + (r - 1));
    }
    GIRDEG(true);
    if (server_->RECCOUNT() == 0) {
      active_problem().AAKTGMAT.clear();
    } else {
      // Deleting the last row, 5 of 5, leaves the server on row 4.
      server_->GOTO(std::min(r, server_->RECCOUNT()));
    }
    // BASDURUM runs only when the deleted row had a name.
    if (named) BASDURUM();
  }
  if (server_->RECCOUNT() > 0) grid_->go_to(server_->RECNO(), 1);
  grid_->CURRENTCOLUMN(variant_.column_after_delete);
  grid_->refresh();
  grid_->setFocus();
}

void GroupGrid::YZDEGRPGIR() {
  if (!grid_->in_use()) return;
  if (zelk::YZDEGRPGIR(this, *grid_)) {
    GIRDEG(true);
    BASDURUM();
  }
}

void GroupGrid::KABKESYEMEKLE() {
  // With fewer than two feeds, no activity group is added.
  if (active_problem().feed_count() < 2) return;
  for (const ActivityGroup group : {ActivityGroup::Roughage, ActivityGroup::Concentrate}) {
    if (!has_activity_group(group)) add_activity_group_row(group);
  }
}

void GroupGrid::add_activity_group_row(ActivityGroup group) {
  ActiveProblem& p = active_problem();
  // The group enters the problem first and the grid second; if the grid cannot show it, it is
  // taken out of the problem again.
  const CellRow row = add_activity_group(group, p);
  bool shown = false;
  if (server_) {
    QuietGrid quiet(*grid_, *server_, refreshing_);
    shown = append_row();
    if (shown) server_->FIELDPUT("YMGNAME", QString::fromStdString(row[group_col::YMGNAME]));
  }
  if (!shown) {
    // The group is in the problem only if the grid shows it, so that the write-back keeps it.
    remove_last_group(p);
    notice_box(window_handle(this), "Warning...", kAddingFailedText);
    return;
  }
  if (group == ActivityGroup::Roughage) grid_->setFocus();
  GIRDEG(true);
}

void GroupGrid::MCGRPHESAP() {
  // This needs a server with rows and a non-empty AAKTGMAT.
  if (!server_ || server_->RECCOUNT() == 0 || active_problem().AAKTGMAT.empty()) return;
  {
    QuietGrid quiet(*grid_, *server_, refreshing_);
    // The rows change under QuietGrid, and the server goes back to the top before the closing
    // redraw.
    zelk::MCGRPHESAP(AYMGGIR, variant_.fed_total_decimals);
    server_->GOTOP();
  }
  GIRDEG(true);
}

void GroupGrid::show_solution_pass(bool take_focus) {
  if (!server_) return;
  // The position is remembered because redraw can move it. It is restored only if that row still
  // exists.
  const int recno = grid_->current_recno();
  const int column = grid_->CURRENTCOLUMN();
  group_solution_pass(AYMGGIR, active_problem(), GA_YMG_COZUM,
                      variant_.blanks_unnamed_results ? UnnamedGroupRows::BlankedInRation : UnnamedGroupRows::Kept);
  redraw();
  if (recno >= 1 && recno <= server_->RECCOUNT()) grid_->go_to(recno, column);
  grid_->refresh();
  if (take_focus) grid_->setFocus();
  // In a ration with LFEDRATION set, the fed group totals are recomputed after each solution pass.
  if (active_problem().is_ration() && LFEDRATION) MCGRPHESAP();
}

void GroupGrid::CUT() { clip_cut(*clip_); }
void GroupGrid::COPY() { clip_copy(*clip_); }
void GroupGrid::PASTE() { clip_paste(*clip_, *variant_.clip); }
void GroupGrid::FDELETE() { clip_delete(*clip_); }

LimitIcon GroupGrid::GETPIX(const GridRowView& row) const {
  const std::string solution = row.text("YMGACOZUM").toStdString();
  // No icon is shown while the limit icons are hidden or the row has no solution; otherwise the
  // solution is compared with the fix and limits.
  if (!limit_icons_shown() || trim(solution).empty()) return LimitIcon::None;
  const LimitCells cells{row.text("YMGFIX").toStdString(), row.text("YMGLLIMIT").toStdString(),
                         row.text("YMGULIMIT").toStdString()};
  return limit_state_icon(cells, cell_value(solution), false);
}

bool GroupGrid::run_menu_item(int id) { return grid_->run_menu_item(id); }

void GroupGrid::assign_flag(GridFlag flag, bool value) {
  // Only GIRDEG is taken, and only outside a rebuild or redraw; any other flag is ignored.
  if (flag == GridFlag::GIRDEG && !refreshing_) GIRDEG(value);
}

bool GroupGrid::CELLEDIT(GridEditEvent& event) {
  const LimitRole role = limit_role(*grid_, event.cell.column, kGroupLimitFields);
  switch (event.phase) {
    case GridEditPhase::Start:
      return true;
    case GridEditPhase::End: {
      // An edit that changed nothing neither marks the window changed nor checks the value.
      if (!event.modified()) return true;
      const std::string v = trim(event.text().toStdString());
      if (!v.empty() && role != LimitRole::Other) {
        const std::string text =
            checked_limit(*server_, event.cell.row, role, v, kGroupLimitFields,
                          variant_.cuts_typed_limits ? kThreeDecimals : kRoundedThreeDecimals, window_handle(this));
        // The formatted cell is not typing: the filter leaves it alone.
        LEDITOK = false;
        // With LEDITOK down, EDITCHANGE's number filter does not act on the text put in by the
        // program.
        event.set_text(QString::fromStdString(text));
        LEDITOK = true;
      }
      GIRDEG(true);
      return true;
    }
    case GridEditPhase::Stored:
      server_->COMMIT();
      // Only a stored fix or limit makes the last solution stale; a stored name does not.
      if (role != LimitRole::Other) BASDURUM();
      return true;
  }
  return true;
}

void GroupGrid::EDITCHANGE(GridEditEvent& event) {
  if (!server_ || event.editor == nullptr) return;
  // The group name is typed freely; fix and limits keep digits, "." and "," only.
  if (grid_->CURRENTCOLUMN() >= 2) {
    // The filter's answer decides whether typing in a number column marks the window changed.
    if (filter_number_typing(event, LEDITOK)) GIRDEG(true);
  } else if (event.modified()) {
    GIRDEG(true);
  }
}

// The grid argument is unused: every menu id runs against this window's own command table.
void GroupGrid::menu_command(BBrowser&, int id) { zelk::run_menu_item(YMG_CONT_MENU, commands_, id); }

}  // namespace zelk
