#include "formulation/ui/split_screen_wind.h"

#include "formulation/ui/bbm_gir_win.h"

#include "shell_api/ui/command_seams.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <tuple>

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/cell_clip.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/formulation_controls.h"
#include "operations/ui/isletme_rasyon_detay.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Feed Ingredient and Nutrient Entry Together";
constexpr DialogUnitRect kFeedPaneRect{4, 22, 820, 166};
constexpr DialogUnitRect kNutrientPaneRect{4, 192, 684, 144};

// The share edits stand in the command row, in the window's font; the costs follow the bottom edge.
constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {188, 339, 53, 11}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {248, 339, 53, 11}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost difference", {308, 339, 53, 11}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {248, 354, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {308, 354, 53, 11}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {400, 339, 53, 11}, true},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost difference", {400, 354, 53, 11}, true},
    {"FT_KABYEM", "Roughage (%):", {432, 3, 52, 17}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"SLE_KABYEM", "Roughage ratio, %", {484, 7, 53, 11}, true, false, true},
    {"FT_KESYEM", "Concentrate (%):", {544, 3, 56, 17}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"SLE_KESYEM", "Concentrate ratio, %", {604, 7, 53, 11}, true, false, true}};
const CostPanel kCostPanel{kCostItems, 105, {368, 339, 28, 26}, kPaleCostBrush, {0, 0, 832, 371}};

}  // namespace

// ---- SUB_FORM1 ----

SUB_FORM1::SUB_FORM1(QWidget* parent, SPLIT_SCREEN_WIND& frame) : FeedGrid(parent, kSubForm1Layout), frame_(frame) {
  setObjectName(QStringLiteral("SUB_FORM1"));
  auto* grid = new SUB_YM_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("SUB_YM_BBROWSER"));
  set_grid(grid);
  install_menu();
}

void SUB_FORM1::POSTINIT() {
  LEDITOK = true;
  YMGIRYED();
  SORTYMGIR();
  build_grid();
}

void SUB_FORM1::SONKONT() {
  write_rows_back();
  YMFIAKAYDISOR();
  close_server();
}

void SUB_FORM1::STATUSMESSAGE(const QString& text) { frame_.STATUSMESSAGE(text); }

void SUB_FORM1::GIRDEG(bool value) { frame_.set_feeds_changed(value); }

void SUB_FORM1::BASDURUM() { frame_.BASDURUM(); }

void SUB_FORM1::MI_ENADISABLE() { frame_.MI_ENADISABLE(); }

// ---- SPLIT_SCREEN_WIND ----

SPLIT_SCREEN_WIND::SPLIT_SCREEN_WIND(QWidget* owner)
    : QWidget(owner), FormulationWindow(*this, kSplitScreenSolve, kCostPanel) {
  setObjectName(QStringLiteral("SPLIT_SCREEN_WIND"));
  size_dialog_in_dialog_units(*this, 832, 371);
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("YMBM"));
  make_controls();
  feeds_ = new SUB_FORM1(this, *this);
  place_in_dialog_units(*feeds_, kFeedPaneRect);
  feeds_->grid()->setGeometry(feeds_->rect());
  feeds_->POSTINIT();
  nutrients_ = new SUB_FORM2(this, *this);
  place_in_dialog_units(*nutrients_, kNutrientPaneRect);
  nutrients_->grid()->setGeometry(nutrients_->rect());
  nutrients_->POSTINIT();
  POSTINIT();
}

SPLIT_SCREEN_WIND::~SPLIT_SCREEN_WIND() = default;

void SPLIT_SCREEN_WIND::make_controls() {
  make_cost_panel();

  std::tie(FT_FMODE, CB_FMODE) = make_entry_basis_controls(*this, 22);
  connect(CB_FMODE, &QComboBox::activated, this, [this](int index) { LISTBOXSELECT(index); });

  PB_ISLRDETAY_BUTTON = icon_button<URTDETAYPBUTTON>(this, 110, "PB_ISLRDETAY", "Producer Detail",
                                                      "Show producer description", {168, 3, 72, 15});
  PBCOZUM_BUTTON = icon_button<RUNPUSHBUTTON>(this, 111, "PBCOZUM", "&Solution", "Solution", {112, 3, 52, 15});
  PBHESMAK = icon_button<HMAKPUSHBUTTON>(this, 112, "PBHESMAK", "Calculater", "Call windows calculator",
                                         {244, 3, 60, 15});
  PBIHELP = icon_button<HELPPUSHBUTTON>(this, 113, "PBIHELP", "&Help", "Related help", {320, 3, 44, 15});
  PBCIKIS_BUTTON = icon_button<KAPIPBUTTON>(this, 114, "PBCIKIS", "Exit... ", "Close sub window", {368, 3, 48, 15});
  connect(PB_ISLRDETAY_BUTTON, &QPushButton::clicked, this, [this] { PB_ISLRDETAY(); });
  connect(PBCOZUM_BUTTON, &QPushButton::clicked, this, [this] { PBCOZUM(); });
  connect(PBHESMAK, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
  connect(PBIHELP, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
}

void SPLIT_SCREEN_WIND::POSTINIT() {
  const ActiveProblem& p = active_problem();
  NAKTIFALAN = 1;
  fill_entry_basis(*CB_FMODE);
  CB_FMODE->setEnabled(p.is_ration());
  show_opening_state(*PBCOZUM_BUTTON);
}

void SPLIT_SCREEN_WIND::SONKONT2() {
  ActiveProblem& p = active_problem();
  if (ymgdeg_) {
    feeds_->TRICKSERVER();
    feeds_->write_rows_back();
    ymgdeg_ = false;
    p.LYMCHG = true;
  }
  if (bmgdeg_) {
    nutrients_->TRICKSERVER();
    nutrients_->SONKONT2();
    bmgdeg_ = false;
    p.LBMCHG = true;
  }
}

void SPLIT_SCREEN_WIND::SONKONT() {
  ActiveProblem& p = active_problem();
  // The feed pane's closing steps, the price question among them, belong to feed edits not yet
  // written back: a solve has written the earlier ones.
  if (ymgdeg_) {
    feeds_->TRICKSERVER();
    feeds_->SONKONT();
    p.LYMCHG = true;
    ymgdeg_ = false;
  }
  if (bmgdeg_) {
    nutrients_->TRICKSERVER();
    nutrients_->SONKONT();
    p.LBMCHG = true;
    bmgdeg_ = false;
  }
  UCELLCLIP = CellClipValue{};
}

void SPLIT_SCREEN_WIND::LISTBOXSELECT(int index) {
  if (choose_entry_basis(*CB_FMODE, index, *feeds_)) ymgdeg_ = true;
}

void SPLIT_SCREEN_WIND::CONTEXTHELP() {
  const char* topic = NAKTIFALAN == 1   ? "Feed Ingredient Data"
                      : NAKTIFALAN == 2 ? "Nutrient Data Entry"
                                        : "Dual Entry Windows";
  if (ShellHost* host = shell_host()) host->show_help(topic);
}

void SPLIT_SCREEN_WIND::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void SPLIT_SCREEN_WIND::ZHAKKINDA() { open_about(this); }

void SPLIT_SCREEN_WIND::PB_ISLRDETAY() { open_producer_detail(this); }

void SPLIT_SCREEN_WIND::PBCOZUM() {
  if (feeds_->ISACTIVE()) {
    active_pane_ = 1;
  } else if (nutrients_->ISACTIVE()) {
    active_pane_ = 2;
  } else {
    active_pane_ = NAKTIFALAN;
  }
  run_solve(*this, kSplitScreenSolve);
}

void SPLIT_SCREEN_WIND::PBCIKIS() { close_child(*this); }

void SPLIT_SCREEN_WIND::fed_ration_cost() { feeds_->MEVRASMALIYETI(); }

void SPLIT_SCREEN_WIND::show_solution() {
  nutrients_->show_solve(active_pane_, SUB_FORM2::FedOrder::GroupsThenRatios);
  feeds_->POSTINIT();
}

void SPLIT_SCREEN_WIND::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (feeds_ != nullptr && nutrients_ != nullptr) follow_resize();
}

// Both panes share the extra room.
void SPLIT_SCREEN_WIND::grow_grids(int dx, int dy) {
  feeds_->setGeometry(dialog_units_to_pixels(kFeedPaneRect).adjusted(0, 0, dx, dy / 2));
  nutrients_->setGeometry(dialog_units_to_pixels(kNutrientPaneRect).adjusted(0, dy / 2, dx, dy));
  feeds_->grid()->setGeometry(feeds_->rect());
  nutrients_->grid()->setGeometry(nutrients_->rect());
}

SPLIT_SCREEN_WIND* YM_BM_BIR_GIRIS(ShellHost& host) {
  return open_formulation_window<SPLIT_SCREEN_WIND>(host, "YM_BM_BIR_GIRIS");
}

// The shell's one window opener ("YM_BM_BIR_GIRIS") creates the window through this factory.
void register_split_screen_commands() {
  child_window_factories()["SPLIT_SCREEN_WIND"] = [](QWidget* shell) -> QWidget* { return new SPLIT_SCREEN_WIND(shell); };
  // The single-grid nutrient window registers with its two-grid twin.
  register_nutrient_window_commands();
}

}  // namespace zelk
