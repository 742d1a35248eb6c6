/*
 * Builds the feed ingredient entry window, itself the grid owner. It places a YM_BBROWSER,
 * installs the menu, then makes the cost panel, entry-basis combo and buttons. POSTINIT and
 * show_solution both reload through YMGIRYED, SORTYMGIR, build_grid and KABKESYEMEKLE. changed_
 * gates SONKONT2, which writes rows back, sets LYMCHG and recomputes the groups. SONKONT adds
 * YMFIAKAYDISOR, closes the server and empties the clipboard. resizeEvent pins cost-panel controls
 * to the bottom edge, and grow_grids keeps the grid at fixed margins.
 */
#include "formulation/ui/bym_gir_win.h"

#include "shell_api/ui/command_seams.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <tuple>
#include <utility>

#include "shell_api/shell_state.h"
#include "core/cell_clip.h"
#include "formulation/feed_groups.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "operations/ui/isletme_rasyon_detay.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Feed Ingredient Data Entry";
// The grid is placed here only at construction; grow_grids sizes it from the window's margins
// instead.
constexpr DialogUnitRect kGridRect{4, 22, 728, 247};

constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {168, 273, 53, 11}, false, false},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {228, 273, 53, 11}, false, false},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost difference", {288, 273, 53, 11}, false, false},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {228, 288, 53, 11}, false, false},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {288, 288, 53, 11}, false, false},
    {"SLE_MCOZUM_MAL", "Available solution cost", {380, 273, 53, 11}, true, false},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost difference", {380, 288, 53, 11}, true, false},
    {"FT_KABYEM", "Roughage (%):", {440, 273, 56, 11}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"FT_KESYEM", "Concentrate (%):", {440, 288, 56, 11}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"SLE_KABYEM", "Roughage ratio, %", {500, 273, 53, 11}, true, false},
    {"SLE_KESYEM", "Concentrate ratio, %", {500, 288, 53, 11}, true, false}};
const CostPanel kCostPanel{kCostItems, 101, {344, 273, 32, 26}, kPaleCostBrush, {0, 0, 742, 311}};

// The cost panel is pinned to the bottom edge: {control, x, distance of its top from the bottom} in pixels.
struct BottomPlace {
  const char* name;
  int x;
  int d;
};
// Entries at distance 155 form the upper row and those at 125 the lower one. PBDURUM is the status
// button, which is not among the cost items.
constexpr BottomPlace kBottom[] = {
    {"SLE_COZUM_MAL", 200, 155},  {"SLE_OCOZUM_MAL", 290, 155}, {"SLE_COZUM_FARKI", 380, 155},
    {"PBDURUM", 470, 155},        {"SLE_KCOZUM_MAL", 290, 125}, {"SLE_KCOZUM_FARKI", 380, 125},
    {"SLE_MCOZUM_MAL", 527, 155}, {"SLE_MCOZ_FARKI", 527, 125}, {"FT_KABYEM", 617, 155},
    {"SLE_KABYEM", 692, 155},     {"FT_KESYEM", 617, 125},      {"SLE_KESYEM", 692, 125}};

}  // namespace

BYM_GIR_WIN::BYM_GIR_WIN(QWidget* owner)
    : FormulationWidget(kFeedEntrySolve, kCostPanel, owner, kBymGirWinLayout) {
  setObjectName(QStringLiteral("BYM_GIR_WIN"));
  size_dialog_in_dialog_units(*this, 742, 311);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("ICON_DEPENSE"));
  auto* grid = new YM_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("BROWSER"));
  set_grid(grid);
  place_in_dialog_units(*grid, kGridRect);
  install_menu();
  make_controls();
  POSTINIT();
}

BYM_GIR_WIN::~BYM_GIR_WIN() = default;

void BYM_GIR_WIN::make_controls() {
  make_cost_panel();

  std::tie(FT_FMODE, CB_FMODE) = make_entry_basis_controls(*this, 20);
  // activated fires only on a user choice, so filling the combo in POSTINIT does not trigger
  // LISTBOXSELECT.
  connect(CB_FMODE, &QComboBox::activated, this, [this](int index) { LISTBOXSELECT(index); });

  PB_ISLDETAY = icon_button<URTDETAYPBUTTON>(this, 109, "PB_ISLDETAY", "&Producer Detail",
                                              "Show producer description", {528, 3, 80, 15});
  PB_ISLDETAY->setFont(resource_font("Microsoft Sans Serif", 9));
  PBYMEKLE_BUTTON = icon_button<COLORPBUTTON>(this, 110, "PBYMEKLE", "&Add Feed Ing. ", "Add feed ingredient",
                                       {112, 3, 68, 15});
  PBSIL_BUTTON = icon_button<COPKUTPUSHBUTTON>(this, 111, "PBSIL", "Delete Feed Ing.", "Delete selected feed item",
                                               {184, 3, 76, 15});
  YMBMMUHTGOR_BUTTON = icon_button<BMCPBUTTON>(this, 112, "YMBMMUHTGOR", "&Nutrient Content",
                                               "Show nutrient content of selected feedstuff", {388, 3, 72, 15});
  PBHELP = icon_button<HELPPUSHBUTTON>(this, 113, "PBHELP", "&Help", "Related help", {612, 3, 44, 15});
  PBCOZUM_BUTTON = icon_button<RUNPUSHBUTTON>(this, 114, "PBCOZUM", "&Solution", "Get solution", {264, 3, 48, 15});
  PBSTK = icon_button<STKPUSHBUTTON>(this, 115, "PBSTK", "In Stock (Y/N)",
                                     "Mark the selected Feed Ingredient as in/out of stock", {316, 3, 68, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 116, "PBHESMAK", "&Calculator", "Call windows calculator",
                                         {464, 3, 56, 15});
  PBCIKIS_BUTTON = icon_button<KAPIPBUTTON>(this, 117, "PBCIKIS", "&Exit... ", "Close sub windows", {660, 3, 44, 15});
  connect(PB_ISLDETAY, &QPushButton::clicked, this, [this] { ISLRDETAY(); });
  connect(PBYMEKLE_BUTTON, &QPushButton::clicked, this, [this] { PBYMEKLE(); });
  connect(PBSIL_BUTTON, &QPushButton::clicked, this, [this] { PBSIL(); });
  connect(YMBMMUHTGOR_BUTTON, &QPushButton::clicked, this, [this] { YMBMMUHTGOR(); });
  connect(PBHELP, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBCOZUM_BUTTON, &QPushButton::clicked, this, [this] { PBCOZUM(); });
  connect(PBSTK, &QPushButton::clicked, this, [this] { YMSTOKKONT(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });

}

void BYM_GIR_WIN::POSTINIT() {
  const ActiveProblem& p = active_problem();
  // LEDITOK is raised before the rows are loaded and the grid is built.
  LEDITOK = true;
  fill_entry_basis(*CB_FMODE);
  // The combo is always filled but can be chosen from only for a ration.
  CB_FMODE->setEnabled(p.is_ration());
  show_opening_state(*PBCOZUM_BUTTON);
  YMGIRYED();
  SORTYMGIR();
  build_grid();
  // The groups are computed last, from the rows just loaded.
  KABKESYEMEKLE();
}

void BYM_GIR_WIN::SONKONT2() {
  // Unchanged rows are not written, LYMCHG keeps its value and the groups are not recomputed.
  if (!changed_) return;
  // TRICKSERVER runs before the rows are written back.
  TRICKSERVER();
  write_rows_back();
  changed_ = false;
  active_problem().LYMCHG = true;
  // The groups are recomputed after the write, so they reflect the feed rows just handed back.
  KABKESYEMEKLE();
}

void BYM_GIR_WIN::KABKESYEMEKLE() {
  ActiveProblem& p = active_problem();
  // The window has no group grid: the groups go straight into the problem, which must save them.
  if (p.is_ration() && !zelk::KABKESYEMEKLE(p).empty()) p.LGRPCHG = true;
}

void BYM_GIR_WIN::SONKONT() {
  SONKONT2();
  // Order on close: write back if changed, run YMFIAKAYDISOR, close the server, then empty the
  // one-cell clipboard.
  YMFIAKAYDISOR();
  close_server();
  UCELLCLIP = CellClipValue{};
}

void BYM_GIR_WIN::LISTBOXSELECT(int index) {
  // The rows count as changed only when choose_entry_basis reports an actual change.
  if (choose_entry_basis(*CB_FMODE, index, *this)) changed_ = true;
}

void BYM_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("Feed Ingredient Data");
}

void BYM_GIR_WIN::ZHAKKINDA() { open_about(this); }

void BYM_GIR_WIN::ISLRDETAY() { open_producer_detail(this); }

void BYM_GIR_WIN::PBCOZUM() {
  run_solve(*this, kFeedEntrySolve);
  // The currently fed totals follow the ration solve whatever it did.
  if (active_problem().is_ration() && LFEDRATION) {
    const FedRationHooks& hooks = fed_ration_hooks();
    run_hook(hooks.MC_BMHESABI);
    // Unlike the ratio window, this window also reruns the ratio totals.
    run_hook(hooks.MC_BMOHESABI);
    run_hook(hooks.MC_GRPHESABI);
  }
}

void BYM_GIR_WIN::show_solution() {
  YMGIRYED();
  SORTYMGIR();
  build_grid();
  KABKESYEMEKLE();
}

void BYM_GIR_WIN::resizeEvent(QResizeEvent* event) {
  FormulationWidget::resizeEvent(event);
  // Before the window is opened, the base resize runs but nothing is pinned.
  if (!opened()) return;
  const int h = height();
  for (const BottomPlace& place : kBottom) {
    if (auto* control = findChild<QWidget*>(QString::fromUtf8(place.name), Qt::FindDirectChildrenOnly))
      control->move(place.x, h - place.d);
  }
  // The pinned places leave a caption less room than its resource box: it ends where its value begins.
  for (auto [label, value] : {std::pair{FT_KABYEM, SLE_KABYEM}, std::pair{FT_KESYEM, SLE_KESYEM}}) {
    if (label == nullptr || value == nullptr) continue;
    // Example: a caption at x 617 that is 90 pixels wide, with its value at 692, is cut to min(90,
    // 75) = 75.
    label->resize(std::min(label->width(), value->x() - label->x()), label->height());
    // Once the width is capped, the text is fitted to it.
    shrink_to_fit(*label);
  }
}

// The grid keeps a fixed margin to the right (wider for a compound feed, whose cost panel is shorter)
// and to the bottom.
void BYM_GIR_WIN::grow_grids(int, int) {
  const int narrower = active_problem().is_ration() ? 90 : 370;
  // Example: a 800 by 500 window gives a ration grid of 710 by 300 and any other grid 430 by 300.
  // Each size is clamped at zero.
  grid()->resize(std::max(0, width() - narrower), std::max(0, height() - 200));
  // The grid is redrawn after every resize.
  grid()->refresh();
}

// Opens the window under the command name "YM_GIRIS".
BYM_GIR_WIN* YM_GIRIS(ShellHost& host) { return open_formulation_window<BYM_GIR_WIN>(host, "YM_GIRIS"); }

// The shell's one window opener ("YM_GIRIS") creates the window through this factory.
void register_feed_window_commands() {
  // The factory is registered under the window's object name, "BYM_GIR_WIN".
  child_window_factories()["BYM_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BYM_GIR_WIN(shell); };
}

}  // namespace zelk
