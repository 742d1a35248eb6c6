/*
 * Carries out the grids' event reactions: the flag-setting notice handler shared by the
 * FlagBrowser family, the out-of-stock status note of the three feed grids, the two flags of the
 * nutrient-definition editor, the keyboard hand-over, the check-box toggle and the single choice.
 * Each mouse override first lets BBrowser handle the press, so the server already stands on the
 * pressed row when the reaction reads or writes the current record. The notice handlers set the
 * owner's flag and only then pass the notice to BBrowser::NOTIFY.
 */
#include "formulation/ui/grid_subclasses.h"

#include "core/problem/active_problem.h"
#include "formulation/grid_globals.h"

namespace zelk {
namespace {

// The fields are, in order, to_owners_owner, text, problem_order and marks_active_pane. The entry
// grid notes to its own owner from the working list, the pane grid to its frame from the working
// list, and the manual grid to its frame from the problem's flags without marking the active pane.
constexpr StockNote kFeedEntryNote{false, "The feed ingredient is out of stock!", false, true};
constexpr StockNote kFeedPaneNote{true, "Yem maddesi stokda yok!", false, true};
constexpr StockNote kManualNote{true, "Yem maddesi stokda yok!", true, false};

// Record numbers start at 1: recno 1 reads AAKTYMSTOK[0]. A recno outside 1..size, such as 0, or 5
// with four flags, gives no answer, and the caller treats that as in stock.
std::optional<bool> problem_stock_at(int recno) {
  const auto& stock = active_problem().AAKTYMSTOK;
  if (recno < 1 || recno > static_cast<int>(stock.size())) return std::nullopt;
  return static_cast<bool>(stock[static_cast<std::size_t>(recno - 1)]);
}

// Runs after the grid has handled the press (and moved its server to the pressed row). The note is
// only a status-bar text: the click itself is not affected.
bool stock_note_after_press(BBrowser& grid, const StockNote& note, int button) {
  // The pane is marked for any button, before the left-button test below.
  if (note.marks_active_pane) {
    NAKTIFALAN = 1;
    if (!grid.ISACTIVE()) grid.setFocus();
  }
  // Only a left press (button 1) on a grid with a server goes on; a null event arrives here as
  // button 0.
  if (button != 1 || !grid.SERVER()) return true;
  const int recno = grid.SERVER()->RECNO();
  const std::optional<bool> in_stock =
      note.problem_order ? problem_stock_at(recno) : aymstok_at(static_cast<std::size_t>(recno));
  if (!in_stock || *in_stock) return true;
  GridOwner* target = grid.OWNER();
  // A pane whose owner has no owner_window gets no note at all: target becomes null.
  if (target && note.to_owners_owner) target = target->owner_window();
  if (target) target->STATUSMESSAGE(QString::fromUtf8(note.text));
  return true;
}

}  // namespace

// --- FlagBrowser -----------------------------------------------------------------------------------

FlagBrowser::FlagBrowser(QWidget* parent, GridOwner* owner, std::optional<GridFlag> flag)
    : BBrowser(parent, owner), flag_(flag) {}

// This is also FlagBrowser's default answer to sets_flag.
bool FlagBrowser::is_data_notice(GridNotice code) {
  return code == GridNotice::Delete || code == GridNotice::FileChange || code == GridNotice::FieldChange ||
         code == GridNotice::Append;
}

bool FlagBrowser::NOTIFY(GridNotice code, const std::string& description) {
  // Grids built with no flag (KMM_BBROWSER, MTBOT_BBROWSER) never set anything, but the notice
  // still reaches the grid.
  if (flag_ && OWNER() && sets_flag(code)) OWNER()->assign_flag(*flag_, true);
  return BBrowser::NOTIFY(code, description);
}

// --- feed grids ------------------------------------------------------------------------------------

YM_BBROWSER::YM_BBROWSER(QWidget* parent, GridOwner* owner) : FlagBrowser(parent, owner, GridFlag::GIRDEG) {}

bool YM_BBROWSER::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  // The button is read before the grid takes the event. The grid's own result is dropped, since
  // stock_note_after_press returns true on every path.
  const int button = event ? event->BUTTONID : 0;
  BBrowser::MOUSEBUTTONDOWN(event);
  return stock_note_after_press(*this, kFeedEntryNote, button);
}

SUB_YM_BBROWSER::SUB_YM_BBROWSER(QWidget* parent, GridOwner* owner)
    : FlagBrowser(parent, owner, GridFlag::GIRDEG) {}

bool SUB_YM_BBROWSER::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  const int button = event ? event->BUTTONID : 0;
  BBrowser::MOUSEBUTTONDOWN(event);
  return stock_note_after_press(*this, kFeedPaneNote, button);
}

MAN_BBROWSER::MAN_BBROWSER(QWidget* parent, GridOwner* owner) : FlagBrowser(parent, owner, GridFlag::GIRDEG) {}

bool MAN_BBROWSER::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  const int button = event ? event->BUTTONID : 0;
  BBrowser::MOUSEBUTTONDOWN(event);
  return stock_note_after_press(*this, kManualNote, button);
}

// A notice counts only while column 2 is current: a field change made while column 3 is current
// marks nothing.
bool MAN_BBROWSER::sets_flag(GridNotice code) const { return is_data_notice(code) && CURRENTCOLUMN() == 2; }

// --- nutrient-definition editor --------------------------------------------------------------------

BMS_BBROWSER::BMS_BBROWSER(QWidget* parent, GridOwner* owner) : BBrowser(parent, owner) {}

bool BMS_BBROWSER::NOTIFY(GridNotice code, const std::string& description) {
  // An Append is not passed to the owner at all. A FileChange while column 3 is current sets both
  // flags, just like a Delete.
  if (OWNER() && (code == GridNotice::Delete || code == GridNotice::FileChange || code == GridNotice::FieldChange)) {
    OWNER()->assign_flag(GridFlag::BMCHANGE, true);
    if (code == GridNotice::Delete || CURRENTCOLUMN() == 3) OWNER()->assign_flag(GridFlag::ALAN3DEG, true);
  }
  return BBrowser::NOTIFY(code, description);
}

// --- keyboard hand-over ----------------------------------------------------------------------------

bool HandOverBrowser::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  const bool result = BBrowser::MOUSEBUTTONDOWN(event);
  // The hand-over happens only if the press left this grid active.
  if (ISACTIVE() && OWNER()) OWNER()->set_field_navigation(false);
  return result;
}

// --- check-box grids -------------------------------------------------------------------------------

bool CheckToggleBrowser::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  const bool result = BBrowser::MOUSEBUTTONDOWN(event);
  // Column 0 and row 0 are excluded, so only a press on a data cell toggles. If RLOCK refuses the
  // lock, the record stays as it is.
  if (event && event->ISLEFTBUTTON() && SERVER()) {
    const GridCell cell = GETCELLTOPOINT(event->position);
    // The grid has moved the server to the pressed row, so the current record is the one toggled.
    if (cell.column > 0 && cell.row > 0 && SERVER()->RLOCK()) {
      SERVER()->FIELDPUT("CHK", QVariant(!SERVER()->FIELDGET("CHK").toBool()));
      SERVER()->COMMIT();
      SERVER()->UNLOCK();
      // The notice runs the same flag path as a typed edit, so the owner is marked changed when
      // the grid has a flag.
      NOTIFY(GridNotice::FieldChange, "CHK");
    }
  }
  // This runs even when nothing was toggled: a right press, a header cell or a refused lock.
  after_toggle();
  return result;
}

void SEARCH_BBROWSER::after_toggle() {
  CURRENTCOLUMN(3);
  setFocus();
}

// --- single choice ---------------------------------------------------------------------------------

bool CHOICE_BBROWSER::MOUSEBUTTONDOWN(GridMouseEvent* event) {
  BBrowser::MOUSEBUTTONDOWN(event);
  if (event && event->ISLEFTBUTTON()) {
    const GridCell cell = GETCELLTOPOINT(event->position);
    // The press is reported as handled whether or not a data cell was hit.
    if (cell.column > 0 && cell.row > 0) CELLCLICKED();
  }
  return true;
}

void CHOICE_BBROWSER::CELLCLICKED() {
  GridColumn* column = GETOPENCOLUMN("CHK");
  // Without an open check column named "CHK", a click changes nothing.
  if (!column || column->kind != GridColumn::Kind::Check) return;
  if (column->CHECKED()) {
    column->UNCHECK();
  } else {
    // Example: row 2 is checked and row 5 is clicked. Row 5 is unchecked and one row is checked,
    // so everything is cleared and row 5 is checked. A second click on row 5 takes the first
    // branch and leaves no row checked.
    if (column->CHECKEDCOUNT() > 0) column->UNCHECKALL();
    column->CHECK();
  }
}

}  // namespace zelk
