#include "formulation/ui/bym_gir_win.h"

#include "app/commands/command_seams.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app_core/shell_state.h"
#include "formulation/cell_clip.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "operations/ui/isletme_rasyon_detay.h"
#include "platform/gui/modal_runner.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Feed Ingredient Data Entry";
constexpr DialogUnitRect kGridRect{4, 22, 728, 247};

// The cost panel follows the bottom edge: {control, x, distance of its top from the bottom} in pixels.
struct BottomPlace {
  const char* name;
  int x;
  int d;
};
constexpr BottomPlace kBottom[] = {
    {"SLE_COZUM_MAL", 200, 155},  {"SLE_OCOZUM_MAL", 290, 155}, {"SLE_COZUM_FARKI", 380, 155},
    {"PBDURUM", 470, 155},        {"SLE_KCOZUM_MAL", 290, 125}, {"SLE_KCOZUM_FARKI", 380, 125},
    {"SLE_MCOZUM_MAL", 527, 155}, {"SLE_MCOZ_FARKI", 527, 125}, {"FT_KABYEM", 617, 155},
    {"SLE_KABYEM", 692, 155},     {"FT_KESYEM", 617, 125},      {"SLE_KESYEM", 692, 125}};

QLabel* label(QWidget* owner, const char* name, const char* text, DialogUnitRect rect) {
  auto* l = new QLabel(QString::fromUtf8(text), owner);
  l->setObjectName(QString::fromUtf8(name));
  place_in_dialog_units(*l, rect);
  return l;
}

}  // namespace

BYM_GIR_WIN::BYM_GIR_WIN(QWidget* owner) : FeedGrid(owner, kBymGirWinLayout) {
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
  const QFont cost_font = resource_font("Microsoft Sans Serif", 10);
  SLE_COZUM_MAL = value_edit(this, "SLE_COZUM_MAL", "Solution cost", {168, 273, 53, 11}, cost_font);
  SLE_OCOZUM_MAL = value_edit(this, "SLE_OCOZUM_MAL", "Previous solution cost", {228, 273, 53, 11}, cost_font);
  SLE_COZUM_FARKI =
      value_edit(this, "SLE_COZUM_FARKI", "Solution-previous solution cost difference", {288, 273, 53, 11}, cost_font);
  SLE_KCOZUM_MAL = value_edit(this, "SLE_KCOZUM_MAL", "Saved solution cost", {228, 288, 53, 11}, cost_font);
  SLE_KCOZUM_FARKI =
      value_edit(this, "SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {288, 288, 53, 11}, cost_font);
  PBDURUM_BUTTON = new ICONPUSHBUTTON(this, 101);
  PBDURUM_BUTTON->setObjectName(QStringLiteral("PBDURUM"));
  PBDURUM_BUTTON->setAutoDefault(false);
  place_in_dialog_units(*PBDURUM_BUTTON, {344, 273, 32, 26});
  BASDURUM();
  connect(PBDURUM_BUTTON, &QPushButton::clicked, this, [this] { PBDURUM(); });

  FT_FMODE = label(this, "FT_FMODE", "Feed Ing. entry basis:", {4, 0, 44, 20});
  FT_FMODE->setFont(resource_font("Microsoft Sans Serif", 9));
  FT_FMODE->setWordWrap(true);
  CB_FMODE = new QComboBox(this);
  CB_FMODE->setObjectName(QStringLiteral("CB_FMODE"));
  CB_FMODE->setToolTip(QStringLiteral("Feed ingredient entry basis selection"));
  CB_FMODE->setEnabled(false);
  place_in_dialog_units(*CB_FMODE, {48, 3, 60, 12});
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

  SLE_MCOZUM_MAL = value_edit(this, "SLE_MCOZUM_MAL", "Available solution cost", {380, 273, 53, 11}, cost_font);
  SLE_MCOZ_FARKI =
      value_edit(this, "SLE_MCOZ_FARKI", "Solution-available solution cost difference", {380, 288, 53, 11}, cost_font);
  FT_KABYEM = label(this, "FT_KABYEM", "Roughage (%):", {440, 273, 56, 11});
  FT_KESYEM = label(this, "FT_KESYEM", "Concentrate (%):", {440, 288, 56, 11});
  SLE_KABYEM = value_edit(this, "SLE_KABYEM", "Roughage ratio, %", {500, 273, 53, 11}, cost_font);
  SLE_KESYEM = value_edit(this, "SLE_KESYEM", "Concentrate ratio, %", {500, 288, 53, 11}, cost_font);
}

void BYM_GIR_WIN::POSTINIT() {
  const ActiveProblem& p = active_problem();
  LEDITOK = true;
  if (p.NCOZSAY > 0) {
    if (const auto look = COZDURUM()) show_status(*look);
  }
  fill_entry_basis(*CB_FMODE);
  if (p.is_ration()) {
    CB_FMODE->setEnabled(true);
  } else {
    CB_FMODE->setEnabled(false);
    delete_control(SLE_MCOZUM_MAL);
    delete_control(SLE_MCOZ_FARKI);
    delete_control(FT_KABYEM);
    delete_control(SLE_KABYEM);
    delete_control(FT_KESYEM);
    delete_control(SLE_KESYEM);
  }
  if (!LMATREADY) PBCOZUM_BUTTON->setEnabled(false);
  show_costs(MALIYETVEFARKLARI(kFeedEntrySolve));
  YMGIRYED();
  SORTYMGIR();
  build_grid();
}

void BYM_GIR_WIN::SONKONT2() {
  if (!changed_) return;
  TRICKSERVER();
  write_rows_back();
  changed_ = false;
  active_problem().LYMCHG = true;
}

void BYM_GIR_WIN::SONKONT() {
  SONKONT2();
  YMFIAKAYDISOR();
  close_server();
  UCELLCLIP = CellClipValue{};
}

void BYM_GIR_WIN::BASDURUM() { show_status(SolveStatusLook::NoSolutionMade); }

void BYM_GIR_WIN::show_status(SolveStatusLook look) { show_status_look(*PBDURUM_BUTTON, look); }

void BYM_GIR_WIN::show_costs(const CostTexts& costs) { show_cost_texts(*this, costs); }

void BYM_GIR_WIN::LISTBOXSELECT(int index) {
  if (choose_entry_basis(*CB_FMODE, index, *this)) changed_ = true;
}

void BYM_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("Feed Ingredient Data");
}

void BYM_GIR_WIN::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void BYM_GIR_WIN::ZHAKKINDA() { open_about(this); }

void BYM_GIR_WIN::ISLRDETAY() { open_producer_detail(this); }

void BYM_GIR_WIN::PBCOZUM() {
  run_solve(*this, kFeedEntrySolve);
  // The currently fed totals follow the ration solve whatever it did.
  if (active_problem().is_ration() && LFEDRATION) {
    const FedRationHooks& hooks = fed_ration_hooks();
    run_hook(hooks.MC_BMHESABI);
    run_hook(hooks.MC_BMOHESABI);
    run_hook(hooks.MC_GRPHESABI);
  }
}

void BYM_GIR_WIN::PBCIKIS() { close_child(*this); }

void BYM_GIR_WIN::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void BYM_GIR_WIN::MI_ENADISABLE() {
  if (ShellHost* host = shell_host()) host->MI_ENADISABLE();
}

bool BYM_GIR_WIN::write_back() {
  SONKONT2();
  return true;
}

void BYM_GIR_WIN::mix_composition_ready() {
  if (ShellHost* host = shell_host()) host->SEND("KMM_EKLE_AC");
}

void BYM_GIR_WIN::show_solution() {
  YMGIRYED();
  SORTYMGIR();
  build_grid();
}

void BYM_GIR_WIN::closeEvent(QCloseEvent* event) {
  SONKONT();
  if (ShellHost* host = shell_host()) host->DELETECHILD(this);
  event->accept();
}

void BYM_GIR_WIN::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (grid() == nullptr) return;
  const int w = width();
  const int h = height();
  const int narrower = active_problem().is_ration() ? 90 : 370;
  grid()->resize(std::max(0, w - narrower), std::max(0, h - 200));
  grid()->refresh();
  for (const BottomPlace& place : kBottom) {
    if (auto* control = findChild<QWidget*>(QString::fromUtf8(place.name), Qt::FindDirectChildrenOnly))
      control->move(place.x, h - place.d);
  }
}

BYM_GIR_WIN* YM_GIRIS(ShellHost& host) { return open_single_child<BYM_GIR_WIN>(host, "BYM_GIR_WIN"); }

// The shell's one window opener ("YM_GIRIS") creates the window through this factory.
void register_feed_window_commands() {
  child_window_factories()["BYM_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BYM_GIR_WIN(shell); };
}

}  // namespace zelk
