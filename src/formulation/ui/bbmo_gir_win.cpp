#include "formulation/ui/bbmo_gir_win.h"

#include <QCloseEvent>
#include <QPushButton>
#include <algorithm>

#include "shell_api/ui/command_seams.h"
#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/context_menus.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_layouts.h"
#include "formulation/ratio_rules.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "platform/gui/dialog_units.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

namespace rc = ratio_col;
using problem_text::trim;

constexpr const char* kCaption = "Nutrient Ratio Data Entry";
constexpr DialogUnitRect kGridRect{4, 19, 408, 165};
constexpr std::size_t kRationWidth = rc::kWidth + 2;
constexpr LimitFields kRatioLimitFields{"BMOFIX", "BMOLLIMIT", "BMOULIMIT"};

constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {136, 192, 53, 11}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {196, 192, 53, 11}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost", {256, 192, 54, 11}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {196, 210, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {256, 210, 53, 11}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {352, 192, 54, 11}, true, true, false, Qt::AlignCenter},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost", {352, 210, 54, 11}, true, true, false, Qt::AlignCenter}};
const CostPanel kCostPanel{kCostItems, 101, {316, 192, 32, 25}, kCyanCostBrush, {0, 0, 464, 229}};

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

}  // namespace

BBMO_GIR_WIN::BBMO_GIR_WIN(QWidget* owner) : QWidget(owner), FormulationWindow(*this, kRatioEntrySolve, kCostPanel) {
  setObjectName(QStringLiteral("BBMO_GIR_WIN"));
  size_dialog_in_dialog_units(*this, 464, 229);
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(resource_icon("ICON_AA"));
  grid_ = new BMO_BBROWSER(this, this);
  grid_->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*grid_, kGridRect);
  rows_ = std::make_unique<RowGrid>(*grid_);
  clip_ = std::make_unique<BrowserCellClip>(
      *grid_, [this] { girdeg_ = true; }, [this] { BASDURUM(); }, handle(this));
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("PBEKLE", [this] { PBEKLE(); });
  commands_.add("PBSIL", [this] { PBSIL(); });
  grid_->set_context_menu(grid_menu_items(BMO_CONT_MENU, commands_));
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
  const ActiveProblem& p = active_problem();
  filter_guard_ = true;
  show_opening_state(*PBCOZUM_BUTTON);
  RowList& rows = rows_->rows();
  rows = p.AAKTBMO;
  // A ration's rows carry the ration currently fed; only the first row's length decides.
  if (p.is_ration() && !rows.empty() && rows.front().size() < kRationWidth) {
    for (CellRow& row : rows) row.resize(std::max(row.size(), kRationWidth), kBlankCell);
  }
  build_grid();
}

void BBMO_GIR_WIN::build_grid() {
  rows_->attach(ratio_fields(), [this] {
    grid_->add_color_condition(
        {[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
    GridLookOptions options;
    options.icon_value = [this](const GridRowView& row) { return limit_icon_picture(GETPIX(row)); };
    apply_grid_layout(*grid_, ratio_layout(), options, [this] { FDELETE(); });
  });
}

LimitIcon BBMO_GIR_WIN::GETPIX(const GridRowView& row) const {
  const auto text = [&](const char* field) { return row.text(field).toStdString(); };
  const std::string solution = text("BMOACOZUM");
  if (!limit_icons_shown() || problem_text::is_blank(solution)) return LimitIcon::None;
  return limit_state_icon({text("BMOFIX"), text("BMOLLIMIT"), text("BMOULIMIT")}, cell_value(solution), false);
}

void BBMO_GIR_WIN::SONKONT2() {
  if (!girdeg_) return;
  write_back();
  girdeg_ = false;
}

void BBMO_GIR_WIN::SONKONT() {
  SONKONT2();
  rows_->detach();
  UCELLCLIP = CellClipValue{};
}

// The solve takes the rows whether or not they changed.
bool BBMO_GIR_WIN::write_back() {
  TRICKSERVER();
  ActiveProblem& p = active_problem();
  p.AAKTBMO = rows_->rows();
  p.LBMOCHG = true;
  return true;
}

void BBMO_GIR_WIN::PBCOZUM() {
  run_solve(*this, kRatioEntrySolve);
  if (active_problem().is_ration() && LFEDRATION) {
    const FedRationHooks& hooks = fed_ration_hooks();
    run_hook(hooks.MC_BMHESABI);
    run_hook(hooks.MC_GRPHESABI);
  }
}

void BBMO_GIR_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("Nutrient Ratios");
}

void BBMO_GIR_WIN::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void BBMO_GIR_WIN::PBCIKIS() { close_child(*this); }

void BBMO_GIR_WIN::CUT() { clip_cut(*clip_); }
void BBMO_GIR_WIN::COPY() { clip_copy(*clip_); }
void BBMO_GIR_WIN::PASTE() { clip_paste(*clip_, kBbmoGirWinClip); }
void BBMO_GIR_WIN::FDELETE() { clip_delete(*clip_); }

void BBMO_GIR_WIN::PBSIL() {
  ArrayServer* server = rows_->server();
  if (server == nullptr || server->RECCOUNT() == 0) return;
  if (ask(handle(this), "Warning...", "Selected Nutrient Ratio is Deleted!", BoxButtons::YesNo, BoxAnswer::No) !=
      BoxAnswer::Yes) {
    return;
  }
  rows_->delete_row(grid_->current_recno(), [this] {
    BASDURUM();
    girdeg_ = true;
  });
}

bool BBMO_GIR_WIN::PBEKLE() {
  const ActiveProblem& p = active_problem();
  ArrayServer* server = rows_->server();
  if (p.AAKTBMADI.empty() || server == nullptr) return false;
  std::vector<std::string> candidates = ratio_candidates(p.AAKTBMADI, p.type());
  const std::uint32_t m = choose_one(this, "Numerator", candidates);
  if (m == 0) return false;
  const std::string numerator = trim(candidates[m - 1]);
  candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(m - 1));
  const std::uint32_t d = choose_one(this, "Denominator", candidates);
  if (d == 0) return false;
  const std::string denominator = trim(candidates[d - 1]);
  TRICKSERVER();
  if (ISBMOEXIST(rows_->rows(), numerator, denominator)) {
    UYARI(handle(this), "Warning...", "The entered nutrient ratio still exists...");
    return false;
  }
  bool added = false;
  grid_->suspend_update();
  server->suspend_notification();
  for (int attempt = 0; attempt < 3 && !added; ++attempt) {
    if (!server->APPEND()) continue;
    const CellRow row = new_ratio_row(numerator, denominator, 2);
    server->FIELDPUT("BMONAME1", QString::fromStdString(row[rc::BMONAME1]));
    server->FIELDPUT("BMONAME2", QString::fromStdString(row[rc::BMONAME2]));
    server->COMMIT();
    girdeg_ = true;
    added = true;
  }
  server->resume_notification();
  server->notify(GridNotice::FileChange);
  if (!added) UYARI(handle(this), "Warning...", "Adding record failed...\r\n\r\nThen try again!");
  grid_->resume_update();
  grid_->refresh();
  return added;
}

void BBMO_GIR_WIN::MCBMOHESABI() {
  if (rows_->server() == nullptr || rows_->rows().empty()) return;
  rows_->quietly([&] { write_fed_ratios(rows_->rows(), active_problem(), kRatioWindowFedRounding); });
  girdeg_ = true;
}

void BBMO_GIR_WIN::assign_flag(GridFlag flag, bool value) {
  if (flag == GridFlag::GIRDEG && !rows_->refreshing()) girdeg_ = value;
}

bool BBMO_GIR_WIN::CELLEDIT(GridEditEvent& event) {
  switch (event.phase) {
    case GridEditPhase::Start:
      return true;
    case GridEditPhase::End: {
      if (!event.modified()) return true;
      std::string text = trim(event.text().toStdString());
      const LimitRole role = limit_role(*grid_, event.cell.column, kRatioLimitFields);
      if (role != LimitRole::Other) {
        text = checked_limit(*rows_->server(), event.cell.row, role, text, kRatioLimitFields,
                             ratio_cell_format(active_problem().type()), handle(this));
      }
      // The formatted cell is not typing: the filter leaves it alone.
      filter_guard_ = false;
      event.set_text(QString::fromStdString(text));
      filter_guard_ = true;
      girdeg_ = true;
      return true;
    }
    case GridEditPhase::Stored:
      rows_->server()->COMMIT();
      BASDURUM();
      return true;
  }
  return true;
}

void BBMO_GIR_WIN::EDITCHANGE(GridEditEvent& event) {
  if (rows_->server() == nullptr || event.editor == nullptr) return;
  if (filter_number_typing(event, filter_guard_)) girdeg_ = true;
}

void BBMO_GIR_WIN::menu_command(BBrowser&, int id) { zelk::run_menu_item(BMO_CONT_MENU, commands_, id); }

void BBMO_GIR_WIN::fed_ration_cost() { run_hook(fed_ration_hooks().MC_MEVRASMALIYETI); }

void BBMO_GIR_WIN::show_solution() {
  rows_->quietly([&] { ratio_solution_pass(rows_->rows()); });
  girdeg_ = false;
  if (active_problem().is_ration() && LFEDRATION) MCBMOHESABI();
}

void BBMO_GIR_WIN::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (grid_ != nullptr) follow_resize();
}

// The grid takes the extra room.
void BBMO_GIR_WIN::grow_grids(int dx, int dy) {
  grid_->setGeometry(dialog_units_to_pixels(kGridRect).adjusted(0, 0, dx, dy));
}

BBMO_GIR_WIN* BMO_GIRIS(ShellHost& host) { return open_formulation_window<BBMO_GIR_WIN>(host, "BMO_GIRIS"); }

// The shell's one window opener ("BMO_GIRIS") creates the window through this factory.
void register_ratio_window_commands() {
  child_window_factories()["BBMO_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new BBMO_GIR_WIN(shell); };
}

}  // namespace zelk
