/*
 * Builds and runs the feed-group window. The constructor sizes the frame, installs a YMG_BBROWSER
 * grid, makes the command buttons and the cost panel, and then POSTINIT fills the grid from the
 * problem's rows. Edits set changed_ through GIRDEG. SONKONT2 and write_back write the rows back,
 * and write_back also refuses when the grid holds more rows than the problem has AAKTGRPADI
 * entries. Solving runs run_solve with kFeedGroupSolve, followed by the fed-ration hooks for
 * rations. YMGRUBU opens the window through open_formulation_window, and
 * register_group_window_commands gives the opener its factory.
 */
#include "formulation/ui/bym_grubu_win.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <algorithm>

#include "shell_api/ui/command_seams.h"
#include "shell_api/shell_state.h"
#include "core/cell_clip.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Feed Ingredient Groups";
constexpr DialogUnitRect kWindowRect{0, 0, 553, 227};
constexpr DialogUnitRect kGridRect{4, 22, 530, 147};

// The panel has two rows, at y 180 and y 199 dialog units. Each second-row field sits under the
// first-row field with the same x (224, 282, 380), and the last two entries also centre their
// text.
constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {164, 180, 53, 12}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {224, 180, 53, 12}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost", {282, 180, 53, 12}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {224, 199, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost", {282, 199, 53, 11}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {380, 180, 56, 12}, true, true, false, Qt::AlignCenter},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost", {380, 199, 56, 11}, true, true, false, Qt::AlignCenter}};
// The panel is laid out against kWindowRect, the same rect the constructor sizes the window from.
const CostPanel kCostPanel{kCostItems, 101, {342, 180, 32, 26}, kCyanCostBrush, kWindowRect};

// A compound feed's group row named in the grid but never given its members.
constexpr const char* kUnsetGroupTextK = "Grup ismi verildi, fakat grup belirlenmedi...";
// write_back shows this text for a ration and kUnsetGroupTextK for any other problem.
constexpr const char* kUnsetGroupTextG = "The group name was given, but the group was not determined...";

}  // namespace

BYM_GRUBU_WIN::BYM_GRUBU_WIN(QWidget* owner) : FormulationWidget(kFeedGroupSolve, kCostPanel, owner) {
  setObjectName(QStringLiteral("BYM_GRUBU_WIN"));
  size_dialog_in_dialog_units(*this, kWindowRect.cx, kWindowRect.cy);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("ICON_RECETTE"));
  auto* grid = new YMG_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*grid, kGridRect);
  set_grid(grid);
  // make_controls must run before POSTINIT, which dereferences PBCOZUM_BUTTON and PBYGRPGIR; the
  // grid is already installed by set_grid before either call.
  make_controls();
  POSTINIT();
}

BYM_GRUBU_WIN::~BYM_GRUBU_WIN() = default;

void BYM_GRUBU_WIN::make_controls() {
  make_cost_panel();
  PBEKLE_BUTTON = icon_button<GRPPUSHBUTTON>(this, 107, "PBEKLE", "&Add Group", "Add new feedstuff group", {4, 3, 56, 15});
  PBSIL_BUTTON =
      icon_button<COPKUTPUSHBUTTON>(this, 108, "PBSIL", "&Delete Group", "Delete selected group", {128, 3, 64, 15});
  PMIYARDIM = icon_button<HELPPUSHBUTTON>(this, 109, "PMIYARDIM", "&Help", "Related help", {368, 3, 48, 15});
  PBCIKIS_BUTTON =
      icon_button<KAPIPBUTTON>(this, 110, "PBCIKIS", "&Exit... ", "Close the sub window", {420, 3, 48, 15});
  GBELIRLE = icon_button<GBELIRPUSHBUTTON>(this, 111, "GBELIRLE", "&Set Group", "Identify group feedstuffs",
                                           {64, 3, 60, 15});
  PBYGRPGIR = icon_button<GYUZDEPUSHBUTTON>(this, 112, "PBYGRPGIR", "Group %", "Calculate group limit as % of DMI",
                                            {248, 3, 56, 15});
  PBHESMAK =
      icon_button<HMAKPUSHBUTTON>(this, 113, "PBHESMAK", "&Calculator", "Call windows calculator", {308, 3, 56, 15});
  PBCOZUM_BUTTON = icon_button<RUNPUSHBUTTON>(this, 114, "PBCOZUM", "&Solution", "Solution", {196, 3, 48, 15});
  connect(PBEKLE_BUTTON, &QPushButton::clicked, this, [this] { PBEKLE(); });
  connect(PBSIL_BUTTON, &QPushButton::clicked, this, [this] { PBSIL(); });
  connect(PMIYARDIM, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
  // "&Set Group" sets the members of the current group, as the menu's "Group Feed &Ingredients" does.
  connect(GBELIRLE, &QPushButton::clicked, this, [this] { GRPBELIRLE(); });
  connect(PBYGRPGIR, &QPushButton::clicked, this, [this] { YZDEGRPGIR(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBCOZUM_BUTTON, &QPushButton::clicked, this, [this] { PBCOZUM(); });
}

void BYM_GRUBU_WIN::POSTINIT() {
  LEDITOK = true;
  show_opening_state(*PBCOZUM_BUTTON);
  // take_rows fills the rows first, then build_grid lays the grid out over them.
  take_rows();
  build_grid();
  // "Group %" is a ration's command only.
  PBYGRPGIR->setEnabled(active_problem().is_ration());
}

void BYM_GRUBU_WIN::SONKONT2() {
  // Nothing is written when no edit marked the window changed, and a write clears the mark, so a
  // second call does nothing.
  if (!changed_) return;
  write_rows_back();
  changed_ = false;
}

void BYM_GRUBU_WIN::SONKONT() {
  // The rows go back while the grid still has its server; close_server then shuts that server.
  SONKONT2();
  close_server();
  UCELLCLIP = CellClipValue{};
}

void BYM_GRUBU_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help(kCaption);
}

void BYM_GRUBU_WIN::ZHAKKINDA() { open_about(this); }

void BYM_GRUBU_WIN::PBCOZUM() {
  run_solve(*this, kFeedGroupSolve);
  // The currently fed nutrients and ratios follow a ration solve whatever it did.
  if (active_problem().is_ration() && LFEDRATION) {
    const FedRationHooks& hooks = fed_ration_hooks();
    run_hook(hooks.MC_BMHESABI);
    run_hook(hooks.MC_BMOHESABI);
  }
}

bool BYM_GRUBU_WIN::write_back() {
  // Without a server there is nothing to check, and the write counts as done.
  if (server() == nullptr) return true;
  // The rows go over as they stand; the window stays changed, so closing writes them again.
  if (changed_) write_rows_back();
  const ActiveProblem& p = active_problem();
  // More grid rows than AAKTGRPADI entries is taken as a group row named but not set. For example,
  // 5 rows against 4 entries show the message and return false.
  if (static_cast<std::size_t>(server()->RECCOUNT()) > p.AAKTGRPADI.size()) {
    status_message(p.is_ration() ? kUnsetGroupTextG : kUnsetGroupTextK);
    return false;
  }
  return true;
}

void BYM_GRUBU_WIN::show_solution() { show_solution_pass(true); }

// The grid takes the window's growth beyond its resource size; the cost panel keeps its distance
// from the bottom edge.
void BYM_GRUBU_WIN::grow_grids(int dx, int dy) {
  // The base is recomputed from kGridRect on each call, so growth never accumulates. For example,
  // dx 40 and dy 0 make the grid 40 pixels wider than kGridRect in pixels and just as tall.
  const QRect base = dialog_units_to_pixels(kGridRect);
  grid()->resize(base.width() + dx, base.height() + dy);
  grid()->refresh();
}

BYM_GRUBU_WIN* YMGRUBU(ShellHost& host) { return open_formulation_window<BYM_GRUBU_WIN>(host, "YMGRUBU"); }

void register_group_window_commands() {
  // The key is the same name the constructor gives the window as its object name.
  child_window_factories()["BYM_GRUBU_WIN"] = [](QWidget* shell) -> QWidget* { return new BYM_GRUBU_WIN(shell); };
}

}  // namespace zelk
