/*
 * Shows the active problem's feed rows in a BBrowser through an ArrayServer built over AYMGIR, a
 * working copy of AAKTYM, with the stock flags AYMSTOK kept parallel to it by index. The order of
 * calls matters: a subclass calls set_grid and then install_menu in its constructor, and YMGIRYED,
 * SORTYMGIR and build_grid then fill the grid. Editing goes through CELLEDIT and EDITCHANGE, and
 * the menu commands go through commands_. Changes reach the owner only through the hooks GIRDEG,
 * BASDURUM and MI_ENADISABLE. TRICKSERVER runs before rows are read so that a pending cell edit
 * lands in them, and refreshing_ keeps rebuilds from counting as edits.
 */
#include "formulation/ui/feed_grid.h"

#include <algorithm>

#include "shell_api/shell_state.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "formulation/fed_ration.h"
#include "formulation/feed_row_ops.h"
#include "formulation/group_assignment_question.h"
#include "formulation/price_save_back.h"
#include "formulation/grid_globals.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/feed_picker.h"
#include "formulation/ui/solution_viewers.h"
#include "platform/gui/modal_runner.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// Wraps a widget pointer as the WindowHandle that the message boxes and the cell clipboard take.
WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

}  // namespace

// Each name maps to a member function. install_menu and menu_command look these names up in
// commands_, so they are registered before any menu can exist.
FeedGrid::FeedGrid(QWidget* parent, const FeedGridVariant& variant) : QWidget(parent), variant_(variant) {
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("YMSTOKKONT", [this] { YMSTOKKONT(); });
  commands_.add("YMBMMUHTGOR", [this] { YMBMMUHTGOR(); });
  commands_.add("PBSIL", [this] { PBSIL(); });
  commands_.add("PBYMEKLE", [this] { PBYMEKLE(); });
  commands_.add("YMFIAKAYDISOR", [this] { YMFIAKAYDISOR(); });
}

// close_server detaches the grid before it frees the server, so the grid is never left pointing at
// a freed server.
FeedGrid::~FeedGrid() { close_server(); }

// Must run before any method that touches grid_ or clip_. The clipboard helper gets two callbacks:
// one marks the grid changed and the other calls BASDURUM.
void FeedGrid::set_grid(BBrowser* grid) {
  grid_ = grid;
  clip_ = std::make_unique<BrowserCellClip>(
      *grid_, [this] { GIRDEG(true); }, [this] { BASDURUM(); }, handle(this));
}

void FeedGrid::install_menu() { grid_->set_context_menu(grid_menu_items(YM_CONT_MENU, commands_)); }

// Copies the whole of AAKTYM and leaves AYMSTOK alone. SORTYMGIR then derives the flags afresh.
void FeedGrid::YMGIRYED() { AYMGIR = active_problem().AAKTYM; }

// The picker appends the feeds it adds to AAKTYM, so the rows past AYMGIR's size are the new ones.
// For example, with 5 shown rows and 7 in AAKTYM, rows 6 and 7 join the grid with their stock
// flags set to true.
void FeedGrid::PBYMEKLE() {
  TRICKSERVER();
  if (open_feed_picker(this).RESULT != 1) return;
  ActiveProblem& p = active_problem();
  const std::size_t shown = AYMGIR.size();
  // When nothing was added (Cancel or no new rows), the grid is only refreshed and given the
  // focus.
  if (p.AAKTYM.size() > shown) {
    for (std::size_t i = shown; i < p.AAKTYM.size(); ++i) {
      AYMGIR.push_back(p.AAKTYM[i]);
      AYMSTOK.push_back(true);
    }
    p.LYMLISTCHG = true;
    if (p.is_ration()) p.LYMMANCHG = true;
    GIRDEG(true);
    // menus_before_groups sets whether the menu refresh runs before the group question (here) or
    // after it.
    if (variant_.menus_before_groups) MI_ENADISABLE();
    // The group question is asked only when the problem has groups and either its group matrix is
    // empty or the matrix's first row is shorter than the feed list. For example, a first row of 5
    // entries with 7 feeds triggers it.
    if (!p.AAKTGRP.empty() && (p.AAKTGMAT.empty() || p.AAKTYM.size() > p.AAKTGMAT.front().size()))
      ASKGRUPNAME(group_choice(WindowHandle{this}));
    if (!variant_.menus_before_groups) MI_ENADISABLE();
    // The current record is remembered across the rebuild, which recreates the server, so the
    // cursor can return to the same row.
    const int current = grid_->current_recno();
    build_grid();
    if (current > 0) grid_->go_to(current);
  }
  grid_->refresh();
  grid_->setFocus();
}

void FeedGrid::EDISABLE_FD_KAYDET() {
  // The save-prices menu item is enabled exactly while LFIATDEG is set.
  enable_menu_item(*grid_, YM_CONT_MENU, commands_, menu_id::kSavePriceChanges, LFIATDEG);
}

void FeedGrid::YMFIAKAYDISOR() {
  // The question is offered only when a price was edited and LRMATRIS is set. Otherwise nothing
  // happens.
  if (LFIATDEG && LRMATRIS) YMFIAKAYDET();
}

void FeedGrid::YMFIAKAYDET() {
  const WindowHandle owner{this};
  // Any answer other than Yes discards the pending price change, so the question is not asked
  // again until a price is edited anew.
  if (ask(owner, "Warning...", "Feed ingredient prices have changed!\n\nSave to base matrix?") != BoxAnswer::Yes) {
    LFIATDEG = false;
    EDISABLE_FD_KAYDET();
    return;
  }
  const ActiveProblem& p = active_problem();
  // The library opened depends on the problem type: INRA rations use FUSRMDFOPEN, other rations
  // use MATKUMAD7.DBF, and anything else uses MATNRC7.DBF, both under CISLPATH.
  const bool opened = p.is_inra_ration()
                          ? FUSRMDFOPEN()
                          : RMDATAFOPEN(CISLPATH + (p.is_ration() ? "/MATKUMAD7.DBF" : "/MATNRC7.DBF"));
  if (!opened) return;  // the opener has said why; the prices are offered again
  // open_notice may return nothing. The notice is then skipped, but the save still runs.
  std::unique_ptr<NoticeWindow> notice = user_channel().open_notice(owner);
  if (notice) {
    notice->set_text("Transactions are being carried out..!");
    notice->show();
  }
  // Any pending edit is committed first, so the prices written are the ones shown. Resetting
  // ORMSERVER afterwards closes the library opened above.
  TRICKSERVER();
  write_changed_prices(*ORMSERVER, AYMGIR, p.is_inra_ration());
  ORMSERVER.reset();
  if (notice) notice->hide();
  LFIATDEG = false;
  EDISABLE_FD_KAYDET();
}

void FeedGrid::PBSIL() {
  // Does nothing with no server or no rows, so the index arithmetic below always has at least one
  // row to work on.
  if (server_ == nullptr || AYMGIR.empty()) return;
  if (ask(WindowHandle{this}, "Warning...", variant_.delete_question) != BoxAnswer::Yes) return;
  TRICKSERVER();
  // Keeps the current record inside 1 to the row count. For example, 0 becomes 1, and 9 with 6
  // rows becomes 6.
  const int r = std::clamp(grid_->current_recno(), 1, static_cast<int>(AYMGIR.size()));
  // The problem position is looked up before the erase, while the row still exists.
  const auto k = feed_position(AYMGIR[static_cast<std::size_t>(r - 1)]);
  AYMGIR.erase(AYMGIR.begin() + (r - 1));
  // AYMSTOK can be shorter than AYMGIR, so the flag is erased only when it exists.
  if (static_cast<std::size_t>(r) <= AYMSTOK.size()) AYMSTOK.erase(AYMSTOK.begin() + (r - 1));
  // k is zero-based (it indexes AAKTYMADI in YMBMMUHTGOR), so delete_problem_feed receives it plus
  // one.
  if (k) delete_problem_feed(*k + 1);
  build_grid();
  // A solvable problem shrunk to one feed is written back at once so the solve commands follow it.
  if (LMATREADY && AYMGIR.size() <= 1) {
    write_rows_back();
    MI_ENADISABLE();
  }
  GIRDEG(true);
  BASDURUM();
  // The cursor stays on the same record number, or on the last row if that number is gone. For
  // example, deleting row 6 of 6 leaves it on row 5.
  if (!AYMGIR.empty()) grid_->go_to(std::min(r, static_cast<int>(AYMGIR.size())));
  grid_->refresh();
  grid_->setFocus();
}

void FeedGrid::MEVRASMALIYETI() {
  TRICKSERVER();
  NMCOZUMMAL = fed_ration_cost(AYMGIR);
}

// The free function's result replaces the stock flags, so any flags toggled since the last
// write-back are rebuilt from it.
void FeedGrid::SORTYMGIR() { AYMSTOK = zelk::SORTYMGIR(AYMGIR); }

void FeedGrid::build_grid() {
  // A rebuild is no edit: the grid's notices mark nothing changed meanwhile.
  refreshing_ = true;
  build_grid_quietly();
  refreshing_ = false;
}

void FeedGrid::build_grid_quietly() {
  // Detaching comes first because the assignment below destroys the old server while the grid
  // might still use it.
  grid_->USE(nullptr);
  server_ = rows_server(AYMGIR, feed_fields());
  // When the new server is unused, the grid stays detached and shows nothing, with no layout or
  // colours applied.
  if (!server_->used()) return;
  grid_->USE(server_.get());
  // Rows whose stock flag is false or missing take kGridCyan in the first colour slot. Odd record
  // numbers take kOddRowGrey in the other slot.
  grid_->add_color_condition(
      {[](const GridRowView& row) { return !aymstok_at(static_cast<std::size_t>(row.recno)).value_or(false); },
       kGridCyan, std::nullopt});
  grid_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
  const ActiveProblem& p = active_problem();
  GridLookOptions options;
  options.footer = true;
  // The footer is centred only for rations, and only when the variant asks for it.
  options.footer_centred = p.is_ration() && variant_.g_footer_centred;
  options.icon_value = [this](const GridRowView& row) { return limit_icon_picture(GETPIX(row)); };
  apply_grid_layout(*grid_, feed_layout(variant_), options, [this] { FDELETE(); });
  // Footers are set only on columns the layout left open. The others are skipped.
  for (const FooterText& footer : feed_footers()) {
    if (GridColumn* column = grid_->GETOPENCOLUMN(footer.field)) column->footer = QString::fromStdString(footer.text);
  }
  // ACOLDESC is refreshed with each rebuild and feeds CELLTOOLTIP.
  ACOLDESC = GETCOLUMDESC(variant_);
  grid_->columns_changed();
}

void FeedGrid::convert_basis(bool to_dry_matter) {
  if (!server_) return;
  const BasisConversion out = convert_feed_basis(AYMGIR, to_dry_matter);
  // Without a DM row, nothing is converted and the captions keep their basis.
  if (out.no_dm_row) {
    notice_box(handle(this), "Warning...", "DM rate is not on the list yet...");
    return;
  }
  // One warning is shown per zero-DM cell that the conversion met. For example, two such cells
  // give two boxes.
  for (int i = 0; i < out.zero_dm_cells; ++i) notice_box(handle(this), "Warning...", "% DM is 0.00");
  for (const auto& [field, caption] : COLUMCAPS()) {
    if (GridColumn* column = grid_->GETOPENCOLUMN(field)) column->caption = QString::fromStdString(caption);
  }
  if (out.changed) GIRDEG(true);
  // The FileChange notice would otherwise come back through assign_flag as an edit. The change was
  // already recorded above only when out.changed was set.
  refreshing_ = true;
  server_->notify(GridNotice::FileChange);
  refreshing_ = false;
  grid_->columns_changed();
  grid_->refresh();
}

void FeedGrid::TRICKSERVER() {
  end_pending_edit(*grid_, server_.get());
}

void FeedGrid::write_rows_back() { feed_write_back(AYMGIR, AYMSTOK, active_problem(), variant_.write_back); }

// Safe to call before set_grid or twice, since a null grid is skipped and resetting an empty
// pointer does nothing.
void FeedGrid::close_server() {
  if (grid_ != nullptr) grid_->USE(nullptr);
  server_.reset();
}

void FeedGrid::YMSTOKKONT() {
  if (!server_ || server_->RECCOUNT() == 0) return;
  const int r = grid_->current_recno();
  if (r < 1) return;
  // Pads missing flags with false before toggling. For example, with 3 flags and record 5, the
  // list grows to 5 and flag 5 becomes true.
  if (AYMSTOK.size() < static_cast<std::size_t>(r)) AYMSTOK.resize(static_cast<std::size_t>(r), false);
  AYMSTOK[static_cast<std::size_t>(r - 1)] = !AYMSTOK[static_cast<std::size_t>(r - 1)];
  // A stock change counts as a change of the problem's feed list, not only of this grid.
  active_problem().LYMLISTCHG = true;
  GIRDEG(true);
  grid_->refresh();
}

void FeedGrid::YMBMMUHTGOR() {
  if (!server_ || server_->RECCOUNT() == 0) return;
  const int r = grid_->current_recno();
  if (r < 1 || r > static_cast<int>(AYMGIR.size())) return;
  const auto k = feed_position(AYMGIR[static_cast<std::size_t>(r - 1)]);
  // The grid's trimmed name is the fallback. When the feed is found in the problem, the problem's
  // own name for it is used instead.
  std::string name = problem_text::trim(AYMGIR[static_cast<std::size_t>(r - 1)][feed_col::YMNAME]);
  if (k) name = active_problem().AAKTYMADI[*k];
  BM_MUHT_GOR_WIN viewer(this, name);
  run_modal(viewer);
}

void FeedGrid::CUT() { clip_cut(*clip_); }
void FeedGrid::COPY() { clip_copy(*clip_); }
// PASTE also passes the variant's clip rules, so what a paste may write differs per window.
void FeedGrid::PASTE() { clip_paste(*clip_, *variant_.clip); }
void FeedGrid::FDELETE() { clip_delete(*clip_); }

LimitIcon FeedGrid::GETPIX(const GridRowView& row) const {
  const ActiveProblem& p = active_problem();
  const LimitCells cells{row.text("YMFIX").toStdString(), row.text("YMLLIMIT").toStdString(),
                         row.text("YMULIMIT").toStdString()};
  const std::string solution = row.text("YMACOZUM").toStdString();
  // For rations with NRASYONBAZ equal to 1, the limits are compared with YMGVERMIK. Otherwise they
  // are compared with the solution value itself.
  const std::string compared = p.is_ration() && p.NRASYONBAZ == 1 ? row.text("YMGVERMIK").toStdString() : solution;
  return feed_limit_icon(cells, solution, compared, row.text("YMAZFIAT").toStdString());
}

bool FeedGrid::run_menu_item(int id) { return grid_->run_menu_item(id); }

void FeedGrid::assign_flag(GridFlag flag, bool value) {
  // Only the changed flag is passed on, and never while a rebuild has refreshing_ set.
  if (flag == GridFlag::GIRDEG && !refreshing_) GIRDEG(value);
}

bool FeedGrid::CELLEDIT(GridEditEvent& event) {
  const GridColumn* column = grid_->column_at(event.cell.column);
  const std::string field = column != nullptr ? column->field : std::string();
  // Start decides whether editing may begin, which is only on in-stock rows. End formats the typed
  // text. Stored commits it to the server.
  switch (event.phase) {
    case GridEditPhase::Start:
      return aymstok_at(static_cast<std::size_t>(event.cell.row)).value_or(false);
    case GridEditPhase::End: {
      // An unmodified cell is accepted as it was, without marking anything changed.
      if (!event.modified()) return true;
      const std::string c = problem_text::trim(event.text().toStdString());
      // A blank entry becomes kBlankCell. Anything else is either checked as a number or stored
      // trimmed.
      std::string text = kBlankCell;
      if (!c.empty()) {
        const LimitRole role = limit_role(*grid_, event.cell.column, kFeedLimitFields);
        // Limit cells, price and YMMCOZUM are checked as numbers to three decimals. Any other
        // column keeps its trimmed text.
        const bool numeric = role != LimitRole::Other || field == "YMPRICE" || field == "YMMCOZUM";
        if (numeric) {
          text = checked_limit(*server_, event.cell.row, role, c, kFeedLimitFields, kThreeDecimals, handle(this));
          // A price edit also arms the price save-back question and its menu item.
          if (field == "YMPRICE") {
            LFIATDEG = true;
            EDISABLE_FD_KAYDET();
          }
        } else {
          text = c;
        }
      }
      // The formatted cell is not typing: the filter leaves it alone.
      LEDITOK = false;
      event.set_text(QString::fromStdString(text));
      // LEDITOK is restored right after setting the text, so the user's next keystrokes are
      // filtered again.
      LEDITOK = true;
      GIRDEG(true);
      return true;
    }
    case GridEditPhase::Stored:
      server_->COMMIT();
      // Only price and limit edits call BASDURUM. Edits to other columns are just committed.
      if (field == "YMPRICE" || field == "YMFIX" || field == "YMLLIMIT" || field == "YMULIMIT") BASDURUM();
      return true;
  }
  return true;
}

void FeedGrid::EDITCHANGE(GridEditEvent& event) {
  if (!server_ || event.editor == nullptr) return;
  // Marks the grid changed only when filter_number_typing reports a change. LEDITOK lets it tell
  // typing from a programmatic set_text.
  if (filter_number_typing(event, LEDITOK)) GIRDEG(true);
}

bool FeedGrid::CELLTOOLTIP(GridTooltipEvent& event) {
  const GridColumn* column = grid_->column_at(event.cell.column);
  // Only caption tooltips are filled. Cell tooltips are left as the event has them.
  if (column == nullptr || !event.caption) return true;
  // Every matching entry overwrites the text, so a duplicated field shows its last description.
  for (const auto& [field, description] : ACOLDESC) {
    if (field == column->field) {
      event.text = description.empty() ? QStringLiteral("Field names are not written...")
                                       : QString::fromStdString(description);
    }
  }
  return true;
}

// Runs the item through the same name table as run_menu_item, ignoring which grid sent it.
void FeedGrid::menu_command(BBrowser&, int id) { zelk::run_menu_item(YM_CONT_MENU, commands_, id); }

}  // namespace zelk
