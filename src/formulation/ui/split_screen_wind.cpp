#include "formulation/ui/split_screen_wind.h"

#include "formulation/ui/bbm_gir_win.h"

#include "app/commands/command_seams.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app_core/shell_state.h"
#include "core/messages.h"
#include "formulation/cell_clip.h"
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
  close_server();
}

void SUB_FORM1::STATUSMESSAGE(const QString& text) { frame_.STATUSMESSAGE(text); }

void SUB_FORM1::GIRDEG(bool value) { frame_.set_feeds_changed(value); }

void SUB_FORM1::BASDURUM() { frame_.BASDURUM(); }

void SUB_FORM1::MI_ENADISABLE() { frame_.MI_ENADISABLE(); }

// ---- SPLIT_SCREEN_WIND ----

SPLIT_SCREEN_WIND::SPLIT_SCREEN_WIND(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("SPLIT_SCREEN_WIND"));
  size_dialog_in_dialog_units(*this, 832, 371);
  base_size_ = size();
  setMinimumSize(base_size_);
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
  const QFont cost_font = resource_font("Microsoft Sans Serif", 10);
  SLE_COZUM_MAL = value_edit(this, "SLE_COZUM_MAL", "Solution cost", {188, 339, 53, 11}, cost_font);
  SLE_OCOZUM_MAL = value_edit(this, "SLE_OCOZUM_MAL", "Previous solution cost", {248, 339, 53, 11}, cost_font);
  SLE_COZUM_FARKI =
      value_edit(this, "SLE_COZUM_FARKI", "Solution-previous solution cost difference", {308, 339, 53, 11}, cost_font);
  SLE_KCOZUM_MAL = value_edit(this, "SLE_KCOZUM_MAL", "Saved solution cost", {248, 354, 53, 11}, cost_font);
  SLE_KCOZUM_FARKI =
      value_edit(this, "SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {308, 354, 53, 11}, cost_font);
  PBDURUM_BUTTON = new ICONPUSHBUTTON(this, 105);
  PBDURUM_BUTTON->setObjectName(QStringLiteral("PBDURUM"));
  PBDURUM_BUTTON->setAutoDefault(false);
  place_in_dialog_units(*PBDURUM_BUTTON, {368, 339, 28, 26});
  BASDURUM();
  connect(PBDURUM_BUTTON, &QPushButton::clicked, this, [this] { PBDURUM(); });

  FT_FMODE = new QLabel(QStringLiteral("Feed Ing. entry basis:"), this);
  FT_FMODE->setObjectName(QStringLiteral("FT_FMODE"));
  FT_FMODE->setFont(resource_font("Microsoft Sans Serif", 9));
  FT_FMODE->setWordWrap(true);
  place_in_dialog_units(*FT_FMODE, {4, 0, 44, 22});
  CB_FMODE = new QComboBox(this);
  CB_FMODE->setObjectName(QStringLiteral("CB_FMODE"));
  CB_FMODE->setToolTip(QStringLiteral("Feed ingredient entry basis selection"));
  CB_FMODE->setEnabled(false);
  place_in_dialog_units(*CB_FMODE, {48, 3, 60, 12});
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

  SLE_MCOZUM_MAL = value_edit(this, "SLE_MCOZUM_MAL", "Available solution cost", {400, 339, 53, 11}, cost_font);
  SLE_MCOZ_FARKI =
      value_edit(this, "SLE_MCOZ_FARKI", "Solution-available solution cost difference", {400, 354, 53, 11}, cost_font);
  FT_KABYEM = new QLabel(QStringLiteral("Roughage (%):"), this);
  FT_KABYEM->setObjectName(QStringLiteral("FT_KABYEM"));
  place_in_dialog_units(*FT_KABYEM, {432, 3, 52, 17});
  SLE_KABYEM = value_edit(this, "SLE_KABYEM", "Roughage ratio, %", {484, 7, 53, 11}, font());
  FT_KESYEM = new QLabel(QStringLiteral("Concentrate (%):"), this);
  FT_KESYEM->setObjectName(QStringLiteral("FT_KESYEM"));
  place_in_dialog_units(*FT_KESYEM, {544, 3, 56, 17});
  SLE_KESYEM = value_edit(this, "SLE_KESYEM", "Concentrate ratio, %", {604, 7, 53, 11}, font());
}

void SPLIT_SCREEN_WIND::remove_ration_controls() {
  delete_control(SLE_MCOZUM_MAL);
  delete_control(SLE_MCOZ_FARKI);
  delete_control(FT_KABYEM);
  delete_control(SLE_KABYEM);
  delete_control(FT_KESYEM);
  delete_control(SLE_KESYEM);
}

void SPLIT_SCREEN_WIND::POSTINIT() {
  const ActiveProblem& p = active_problem();
  NAKTIFALAN = 1;
  if (p.NCOZSAY > 0) {
    if (const auto look = COZDURUM()) show_status(*look);
  }
  fill_entry_basis(*CB_FMODE);
  if (p.is_ration()) {
    CB_FMODE->setEnabled(true);
  } else {
    remove_ration_controls();
    CB_FMODE->setEnabled(false);
  }
  if (!LMATREADY) PBCOZUM_BUTTON->setEnabled(false);
  show_costs(MALIYETVEFARKLARI(kSplitScreenSolve));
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
  feeds_->YMFIAKAYDISOR();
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

void SPLIT_SCREEN_WIND::BASDURUM() { show_status(SolveStatusLook::NoSolutionMade); }

void SPLIT_SCREEN_WIND::show_status(SolveStatusLook look) { show_status_look(*PBDURUM_BUTTON, look); }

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

void SPLIT_SCREEN_WIND::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void SPLIT_SCREEN_WIND::MI_ENADISABLE() {
  if (ShellHost* host = shell_host()) host->MI_ENADISABLE();
}

bool SPLIT_SCREEN_WIND::write_back() {
  SONKONT2();
  return true;
}

void SPLIT_SCREEN_WIND::fed_ration_cost() { feeds_->MEVRASMALIYETI(); }

void SPLIT_SCREEN_WIND::show_costs(const CostTexts& c) { show_cost_texts(*this, c); }

void SPLIT_SCREEN_WIND::show_solution() {
  if (!active_problem().is_ration()) {
    nutrients_->CONMENU_ENABLE();
    nutrients_->ADDSOLUTION1(active_pane_);
  } else {
    const FedRationHooks& hooks = fed_ration_hooks();
    if (LFEDRATION) run_hook(hooks.MC_BMHESABI);
    nutrients_->ADDSOLUTION2(active_pane_);
    nutrients_->CONMENU_ENABLE();
    if (LFEDRATION) {
      run_hook(hooks.MC_GRPHESABI);
      run_hook(hooks.MC_BMOHESABI);
    }
  }
  feeds_->POSTINIT();
}

void SPLIT_SCREEN_WIND::closeEvent(QCloseEvent* event) {
  SONKONT();
  if (ShellHost* host = shell_host()) host->DELETECHILD(this);
  event->accept();
}

void SPLIT_SCREEN_WIND::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (feeds_ == nullptr || nutrients_ == nullptr) return;
  // Both panes share the extra room; the cost panel follows the bottom edge.
  const int dx = std::max(0, width() - base_size_.width());
  const int dy = std::max(0, height() - base_size_.height());
  const QRect feed = dialog_units_to_pixels(kFeedPaneRect);
  const QRect nutrient = dialog_units_to_pixels(kNutrientPaneRect);
  feeds_->setGeometry(feed.adjusted(0, 0, dx, dy / 2));
  nutrients_->setGeometry(nutrient.adjusted(0, dy / 2, dx, dy));
  feeds_->grid()->setGeometry(feeds_->rect());
  nutrients_->grid()->setGeometry(nutrients_->rect());
  static const char* const kBottom[] = {"SLE_COZUM_MAL", "SLE_OCOZUM_MAL", "SLE_COZUM_FARKI", "SLE_KCOZUM_MAL",
                                         "SLE_KCOZUM_FARKI", "PBDURUM", "SLE_MCOZUM_MAL", "SLE_MCOZ_FARKI"};
  const int bottom_shift = dy;
  for (const char* name : kBottom) {
    if (auto* w = findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly)) {
      const QVariant base = w->property("zelk_base_y");
      if (!base.isValid()) w->setProperty("zelk_base_y", w->y());
      w->move(w->x(), w->property("zelk_base_y").toInt() + bottom_shift);
    }
  }
}

SPLIT_SCREEN_WIND* YM_BM_BIR_GIRIS(ShellHost& host) {
  return open_single_child<SPLIT_SCREEN_WIND>(host, "SPLIT_SCREEN_WIND");
}

// The shell's one window opener ("YM_BM_BIR_GIRIS") creates the window through this factory.
void register_split_screen_commands() {
  child_window_factories()["SPLIT_SCREEN_WIND"] = [](QWidget* shell) -> QWidget* { return new SPLIT_SCREEN_WIND(shell); };
  // The single-grid nutrient window registers with its two-grid twin.
  register_nutrient_window_commands();
}

}  // namespace zelk
