/*
 * Builds the ratio entry window, which is itself the ratio grid (a FormulationWidget over
 * RatioGrid) and places a BMO_BBROWSER as its browser. The constructor makes the cost panel and
 * buttons, then POSTINIT loads the working rows with take_rows. girdeg_, set through the protected
 * GIRDEG override, gates SONKONT2. write_back pushes the rows and marks LBMOCHG without checking
 * the flag. PBCOZUM solves and, for a fed ration, reruns the nutrient and group totals.
 */
#include "formulation/ui/bbmo_gir_win.h"

#include <QCloseEvent>
#include <QPushButton>

#include "shell_api/ui/command_seams.h"
#include "shell_api/shell_state.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Nutrient Ratio Data Entry";
constexpr DialogUnitRect kGridRect{4, 19, 408, 165};

constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {136, 192, 53, 11}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {196, 192, 53, 11}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost", {256, 192, 54, 11}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {196, 210, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {256, 210, 53, 11}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {352, 192, 54, 11}, true, true, false, Qt::AlignCenter},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost", {352, 210, 54, 11}, true, true, false, Qt::AlignCenter}};
const CostPanel kCostPanel{kCostItems, 101, {316, 192, 32, 25}, kCyanCostBrush, {0, 0, 464, 229}};

}  // namespace

BBMO_GIR_WIN::BBMO_GIR_WIN(QWidget* owner)
    : FormulationWidget(kRatioEntrySolve, kCostPanel, owner, kBbmoGirWinLayout) {
  setObjectName(QStringLiteral("BBMO_GIR_WIN"));
  size_dialog_in_dialog_units(*this, 464, 229);
  // The opening size becomes the minimum: the window can grow without limit but never shrink below
  // it.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("ICON_AA"));
  auto* grid = new BMO_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*grid, kGridRect);
  // From here grid() returns this browser, which grow_grids resizes.
  set_grid(grid);
  make_controls();
  POSTINIT();
}

BBMO_GIR_WIN::~BBMO_GIR_WIN() = default;

void BBMO_GIR_WIN::make_controls() {
  make_cost_panel();
  PBEKLE_BUTTON =
      icon_button<ORANPUSHBUTTON>(this, 107, "PBEKLE", "&Add Ratio", "Add new nutrient ratio", {4, 3, 60, 15});
  PBIYARDIM = icon_button<HELPPUSHBUTTON>(this, 108, "PBIYARDIM", "&Help", "Related help", {272, 3, 48, 15});
  PBCIKIS_BUTTON = icon_button<KAPIPBUTTON>(this, 109, "PBCIKIS", "Exit... ", "Close the window", {324, 3, 48, 15});
  PBSIL_BUTTON =
      icon_button<COPKUTPUSHBUTTON>(this, 110, "PBSIL", "&Delete Ratio", "Delete selected ratio", {68, 3, 64, 15});
  PBCOZUM_BUTTON = icon_button<RUNPUSHBUTTON>(this, 111, "PBCOZUM", "&Solution", "Solution", {136, 3, 52, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 112, "PBHESMAK", "Calculator", "Call windows calculator",
                                         {192, 3, 56, 15});
  connect(PBEKLE_BUTTON, &QPushButton::clicked, this, [this] { PBEKLE(); });
  connect(PBIYARDIM, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
  connect(PBSIL_BUTTON, &QPushButton::clicked, this, [this] { PBSIL(); });
  connect(PBCOZUM_BUTTON, &QPushButton::clicked, this, [this] { PBCOZUM(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
}

void BBMO_GIR_WIN::POSTINIT() {
  show_opening_state(*PBCOZUM_BUTTON);
  take_rows();
}

void BBMO_GIR_WIN::SONKONT2() {
  // Unchanged rows are not written back on a save or a close.
  if (!girdeg_) return;
  write_back();
  girdeg_ = false;
}

void BBMO_GIR_WIN::SONKONT() {
  // Closing reuses the save step, so the rows are written only when flagged, and the server is
  // closed afterwards.
  SONKONT2();
  close_server();
}

// The solve takes the rows whether or not they changed.
bool BBMO_GIR_WIN::write_back() {
  write_rows_back();
  active_problem().LBMOCHG = true;
  // It always reports success.
  return true;
}

void BBMO_GIR_WIN::PBCOZUM() {
  run_solve(*this, kRatioEntrySolve);
  // Only the nutrient and group totals are rerun here. The feed window also reruns MC_BMOHESABI.
  if (active_problem().is_ration() && LFEDRATION) {
    const FedRationHooks& hooks = fed_ration_hooks();
    run_hook(hooks.MC_BMHESABI);
    run_hook(hooks.MC_GRPHESABI);
  }
}

void BBMO_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("Nutrient Ratios");
}

void BBMO_GIR_WIN::show_solution() {
  // The solve has just taken the rows: only the ratios of the ration currently fed are new to them.
  girdeg_ = false;
  // kRatioPaneCode tells ADDSOLUTION which pane the solution is being added to.
  ADDSOLUTION(kRatioPaneCode);
}

// The grid takes the extra room.
void BBMO_GIR_WIN::grow_grids(int dx, int dy) {
  // Only the grid grows, anchored at the top-left of kGridRect. The buttons and cost fields stay
  // where they are.
  grid()->setGeometry(dialog_units_to_pixels(kGridRect).adjusted(0, 0, dx, dy));
}

// Opens the window under the command name "BMO_GIRIS".
BBMO_GIR_WIN* BMO_GIRIS(ShellHost& host) { return open_formulation_window<BBMO_GIR_WIN>(host, "BMO_GIRIS"); }

// The shell's one window opener ("BMO_GIRIS") creates the window through this factory.
void register_ratio_window_commands() {
  child_window_factories()["BBMO_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BBMO_GIR_WIN(shell); };
}

}  // namespace zelk
