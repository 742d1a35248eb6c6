/*
 * Describes the window for entering nutrients and nutrient ratios together as data for the shared
 * multi-pane window. The data covers two panes, four command buttons, a cost panel, one help topic
 * and the order of the solution's steps. All of it is gathered in kNutrientRatioWindow, which
 * BBM_BMO_WIN passes to MultiPaneWindow. SUB_FORM_BMO is the ratio pane: a RatioGrid with its own
 * grid that writes its rows back and closes its server when it finishes.
 */
#include "formulation/ui/bbm_bmo_win.h"

#include "shell_api/ui/command_seams.h"
#include "formulation/ui/grid_subclasses.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Nutrient and Nutrient Ratio Together Entry";

// Seven cost boxes placed in dialog units, each with its tip text; only the last two set extra
// flags and centred alignment.
constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {188, 310, 53, 11}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {248, 310, 53, 10}},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost difference", {308, 310, 53, 11}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {248, 324, 53, 12}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference", {308, 324, 53, 12}},
    {"SLE_MCOZUM_MAL", "Available solution cost", {400, 310, 53, 11}, true, true, false, Qt::AlignCenter},
    {"SLE_MCOZ_FARKI", "Solution-available solution cost difference", {400, 324, 53, 12}, true, true, false,
     Qt::AlignCenter}};
const CostPanel kCostPanel{kCostItems, 107, {368, 310, 28, 26}, kCyanCostBrush, {0, 0, 784, 341}};

// Each pane is created by its factory from the parent widget and the frame, then placed in its
// rectangle, with the nutrients above the ratios.
constexpr PaneSlot kPanes[] = {
    {pane_code::kNutrients, {4, 18, 776, 196},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new SUB_FORM2(parent, frame, kSubFormBmPane); }},
    {pane_code::kRatios, {4, 217, 688, 89},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new SUB_FORM_BMO(parent, frame); }}};

// The four command buttons with ids 108 to 111, in bar order, each tied to a frame command.
constexpr CommandButton kCommands[] = {
    {FrameCommand::Solve, 108, "PBCOZUM", "&Solution", "Solution", {4, 3, 52, 15}},
    {FrameCommand::Calculator, 109, "PBHESMAK", "Calculator", "Call windows calculator", {60, 3, 56, 15}},
    {FrameCommand::Help, 110, "PBIYARDIM", "&Help", "Related help", {128, 3, 48, 15}},
    {FrameCommand::Exit, 111, "PBCIKIS", "&Exit... ", "Close sub windows", {180, 3, 48, 15}}};

// Only the nutrients pane has a help topic.
constexpr HelpTopic kHelp[] = {{pane_code::kNutrients, "Nutrient Data"}};

// A compound feed shows the nutrient results, then the ratios; a ration with a ration currently fed
// adds its nutrient columns first and its group and ratio columns last (the ratio pane computes its own
// copy's fed ratios in its part).
using Step = SolutionStep::Kind;
constexpr SolutionStep kSolutionOrder[] = {{Step::FedNutrients},
                                           {Step::Pane, pane_code::kNutrients},
                                           {Step::Pane, pane_code::kRatios},
                                           {Step::FedGroups},
                                           {Step::FedRatios}};

const MultiPaneVariant kNutrientRatioWindow{"BBM_BMO_WIN", kCaption, "BMBMO", kPanes, kCommands, nullptr,
                                            kNutrientRatioSolve, kCostPanel, pane_code::kNutrients, true, kHelp,
                                            "Dual Entry Windows", kSolutionOrder};

}  // namespace

// ---- SUB_FORM_BMO ----

SUB_FORM_BMO::SUB_FORM_BMO(QWidget* parent, FormulationFrame& frame, const RatioGridVariant& variant)
    : RatioGrid(parent, variant), frame_(frame) {
  setObjectName(QString::fromUtf8(variant.window));
  auto* grid = new BMO_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("BMO_BBROWSER"));
  // The grid is handed to RatioGrid, which works through it from then on.
  set_grid(grid);
}

void SUB_FORM_BMO::SONKONT() {
  // The rows are written back before the server is closed, while the server is still open to read
  // them from.
  write_rows_back();
  close_server();
}

// ---- BBM_BMO_WIN ----

BBM_BMO_WIN::BBM_BMO_WIN(QWidget* owner) : MultiPaneWindow(owner, kNutrientRatioWindow) {}

BBM_BMO_WIN::~BBM_BMO_WIN() = default;

// dynamic_cast gives null when the pane is missing or of another type, so callers must check the
// result.
SUB_FORM2* BBM_BMO_WIN::nutrient_pane() const { return dynamic_cast<SUB_FORM2*>(pane(pane_code::kNutrients)); }

SUB_FORM_BMO* BBM_BMO_WIN::ratio_pane() const { return dynamic_cast<SUB_FORM_BMO*>(pane(pane_code::kRatios)); }

// Opens the window through the shell's shared opener under the name "BM_BMO_GIR".
BBM_BMO_WIN* BM_BMO_GIR(ShellHost& host) { return open_formulation_window<BBM_BMO_WIN>(host, "BM_BMO_GIR"); }

// The shell's one window opener ("BM_BMO_GIR") creates the window through this factory.
void register_nutrient_ratio_window_commands() {
  // The factory key is the class name, under which the shell looks up the window to create.
  child_window_factories()["BBM_BMO_WIN"] = [](QWidget* shell) -> QWidget* { return new BBM_BMO_WIN(shell); };
}

}  // namespace zelk
