/*
 * Builds the nutrient entry window around one SUB_FORM2 pane in its nutrient-entry variant, which
 * gets this window as its frame. Most buttons forward straight to the pane; only Solution, Help,
 * Calculator and Exit are handled by the window. The girdeg_ flag, set through
 * set_nutrients_changed or GIRDEG(bool), decides whether SONKONT2 and SONKONT push the pane's rows
 * back and mark LBMCHG. show_solution hands the solved figures to the pane and clears the flag.
 */
#include "formulation/ui/bbm_gir_win.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "shell_api/ui/command_seams.h"
#include "shell_api/shell_state.h"
#include "core/cell_clip.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/formulation_controls.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Nutrient Data Entry";
// The grid rect is in dialog units. grow_grids also uses it as the base that the extra width and
// height are added to.
constexpr DialogUnitRect kGridRect{4, 19, 436, 202};

constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {140, 228, 53, 12}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {200, 228, 53, 12}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost", {260, 228, 53, 12}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {200, 247, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost", {260, 247, 53, 11}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {360, 228, 52, 12}, true},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost", {360, 247, 52, 11}, true}};
// The last rect matches the window's own 572 by 266 dialog-unit size set in the constructor.
const CostPanel kCostPanel{kCostItems, 101, {320, 228, 32, 26}, kCyanCostBrush, {0, 0, 572, 266}};

}  // namespace

BBM_GIR_WIN::BBM_GIR_WIN(QWidget* owner) : FormulationWidget(kNutrientEntrySolve, kCostPanel, owner) {
  setObjectName(QStringLiteral("BBM_GIR_WIN"));
  size_dialog_in_dialog_units(*this, 572, 266);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("ICON_COMPTES"));
  // The pane receives *this as its FormulationFrame, so its frame calls land on this window's
  // overrides.
  pane_ = new SUB_FORM2(this, *this, kNutrientEntryPane);
  place_in_dialog_units(*pane_, kGridRect);
  // The grid fills the whole pane. grow_grids repeats this after it resizes the pane.
  pane_->grid()->setGeometry(pane_->rect());
  make_controls();
  // Both POSTINIT calls must come after make_controls, because the window's POSTINIT dereferences
  // the button pointers, which stay null until then.
  pane_->POSTINIT();
  POSTINIT();
}

BBM_GIR_WIN::~BBM_GIR_WIN() = default;

void BBM_GIR_WIN::make_controls() {
  make_cost_panel();
  PB_BMEKLE = icon_button<COLORPBUTTON>(this, 107, "PB_BMEKLE", "&Add Nutrient", "Add nutrients", {4, 3, 68, 15});
  PBSIL = icon_button<COPKUTPUSHBUTTON>(this, 108, "PBSIL", "&Delete Nut.", "Delete selected nutrient",
                                        {76, 3, 60, 15});
  PBCOZUM_BUTTON = icon_button<RUNPUSHBUTTON>(this, 109, "PBCOZUM", "&Solution", "Request solution", {140, 3, 44, 15});
  PBIHELP = icon_button<HELPPUSHBUTTON>(this, 110, "CONTEXTHELP", "&Help", "Related help", {460, 3, 44, 15});
  PBBM_REQ_CALC = icon_button<NRCPUSHBUTTON>(this, 111, "PBBM_REQ_CALC", "&NRQ Estimation",
                                             "Nutrient requirements estimation", {320, 3, 72, 15});
  PBHTANIM = icon_button<HTANIPUSHBUTTON>(this, 112, "PBHTANIM", "&Anim. Def. ", "See animal definitions",
                                          {256, 3, 60, 15});
  PBYMKATILIM = icon_button<CKTLPUSHBUTTON>(this, 113, "PBYMKATILIM", "&Contributions",
                                            "See the feed ingredient contributions to the solution", {188, 3, 64, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 114, "PBHESMAK", "&Calculator", "Call windows calculator",
                                         {396, 3, 56, 15});
  PBCIKIS_BUTTON = icon_button<KAPIPBUTTON>(this, 115, "PBCIKIS", "&Exit...", "Close sub window", {508, 3, 44, 15});
  // Add, delete, requirement estimation, animal definitions and contributions act on the pane, not
  // on the window.
  connect(PB_BMEKLE, &QPushButton::clicked, this, [this] { pane_->BESMADEKLE(); });
  connect(PBSIL, &QPushButton::clicked, this, [this] { pane_->PBSIL(); });
  connect(PBCOZUM_BUTTON, &QPushButton::clicked, this, [this] { PBCOZUM(); });
  connect(PBIHELP, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBBM_REQ_CALC, &QPushButton::clicked, this, [this] { pane_->PBBM_REQ_CALC(); });
  connect(PBHTANIM, &QPushButton::clicked, this, [this] { pane_->HTANSHOW(); });
  connect(PBYMKATILIM, &QPushButton::clicked, this, [this] { pane_->HYMADKATILIYOR(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
}

// The pane's POSTINIT already set its menu items and grid; the window sets its buttons.
void BBM_GIR_WIN::POSTINIT() {
  const ActiveProblem& p = active_problem();
  show_opening_state(*PBCOZUM_BUTTON);
  // With no solution yet (NCOZSAY zero or below) there are no contributions to show; show_solution
  // enables the button once a solve succeeds.
  if (p.NCOZSAY <= 0) PBYMKATILIM->setEnabled(false);
  // For a ration, the animal-definition button needs a non-empty AAKTADESC, and animal_described
  // can switch it later. For any other problem, the estimate and animal buttons are both off.
  if (p.is_ration()) {
    if (p.AAKTADESC.empty()) PBHTANIM->setEnabled(false);
  } else {
    PBBM_REQ_CALC->setEnabled(false);
    PBHTANIM->setEnabled(false);
  }
}

void BBM_GIR_WIN::animal_described(bool described) { PBHTANIM->setEnabled(described); }

void BBM_GIR_WIN::SONKONT2() {
  // Unchanged rows are not written back, and LBMCHG keeps whatever value it had.
  if (!girdeg_) return;
  // TRICKSERVER runs on the pane before its rows are written back, in both SONKONT2 and SONKONT.
  pane_->TRICKSERVER();
  pane_->SONKONT2();
  active_problem().LBMCHG = true;
  girdeg_ = false;
}

void BBM_GIR_WIN::SONKONT() {
  if (girdeg_) {
    pane_->TRICKSERVER();
    pane_->SONKONT();
    active_problem().LBMCHG = true;
    girdeg_ = false;
  }
  // The one-cell clipboard is emptied on close even when nothing changed.
  UCELLCLIP = CellClipValue{};
}

void BBM_GIR_WIN::PBCOZUM() { run_solve(*this, kNutrientEntrySolve); }

void BBM_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help(kCaption);
}

void BBM_GIR_WIN::MI_ENADISABLE() {
  // The base pass runs first, so the matrix check below can only switch the Solution button off,
  // never back on.
  FormulationWindow::MI_ENADISABLE();
  // The matrix may have become too small to solve after a nutrient was deleted.
  if (!LMATREADY) PBCOZUM_BUTTON->setEnabled(false);
}

void BBM_GIR_WIN::show_solution() {
  // The value 2 goes to the pane as the active code of the solution being shown.
  constexpr int kThisPane = 2;
  PBYMKATILIM->setEnabled(true);
  pane_->show_solve(kThisPane, SUB_FORM2::FedOrder::RatiosThenGroups);
  girdeg_ = false;
}

// The grid takes the extra room.
void BBM_GIR_WIN::grow_grids(int dx, int dy) {
  // A growth of 30 by 20 pixels makes the pane 30 wider and 20 taller than kGridRect in pixels,
  // with its top-left corner fixed.
  pane_->setGeometry(dialog_units_to_pixels(kGridRect).adjusted(0, 0, dx, dy));
  pane_->grid()->setGeometry(pane_->rect());
}

void register_nutrient_window_commands() {
  // The factory is registered under the window's object name, "BBM_GIR_WIN".
  child_window_factories()["BBM_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BBM_GIR_WIN(shell); };
}

}  // namespace zelk
