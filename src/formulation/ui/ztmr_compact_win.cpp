/*
 * Describes the four-pane window entirely as constant tables and hands them to MultiPaneWindow,
 * which builds and runs everything from kQuadrupleWindow. Each pane slot pairs a pane code with a
 * rectangle and a factory that builds that pane with its four-pane variant row. The same pane
 * codes key the help topics and the solution order, so a code must match across kPanes, kHelp and
 * kSolutionOrder. The class adds only typed accessors to the panes and a closing step, and a
 * registration function puts its factory under the window's name.
 */
#include "formulation/ui/ztmr_compact_win.h"

#include "shell_api/ui/command_seams.h"

namespace zelk {
namespace {

// The costs stand in a column between the group and the ratio panes and move with them; the shares
// stand in the command row.
constexpr CostPanelItem kCostItems[] = {
    {"FT_MALIYETLER", "Costs", {444, 295, 40, 11}, false, true, false, {}, CostPanelItem::Kind::Label},
    {"SLE_COZUM_MAL", "Solution cost", {440, 310, 48, 11}, false, true, false, Qt::AlignCenter},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {440, 324, 48, 12}, false, true, false, Qt::AlignCenter},
    {"SLE_COZUM_FARKI", "Solution-previous solution cost difference", {440, 339, 48, 11}, false, true, false,
     Qt::AlignCenter},
    {"FT_KYEMO", "Roughage (%):", {416, 3, 56, 13}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"SLE_KABYEM", "Roughage consumption (% DMI)", {476, 3, 52, 11}, true, false, false, Qt::AlignCenter},
    {"FT_KESYEMO", "Concentrate (%):", {536, 3, 52, 12}, true, false, false, {}, CostPanelItem::Kind::Label},
    {"SLE_KESYEM", "Concentrate feed consumption (% DMI)", {592, 3, 52, 11}, true, false, false, Qt::AlignCenter}};
const CostPanel kCostPanel{kCostItems, 106, {448, 262, 28, 26}, kCyanCostBrush, {0, 0, 940, 410}, 0.5,
                           kYellowStatusBrush};

// Each factory builds its pane under the parent and frame it is given; the frame keeps the
// returned FramePane under the slot's code, which is what pane() looks up later.
constexpr PaneSlot kPanes[] = {
    {pane_code::kFeeds, {4, 18, 516, 240},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* {
       return new FeedPane(parent, frame, kCwSubFormYmLayout);
     }},
    {pane_code::kNutrients, {524, 18, 408, 240},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* {
       // The four-pane nutrient variant locks WATER as well as DM, writes limits with 4 decimals,
       // writes back only the edited columns and takes the focus after a solve only if it already
       // had it.
       return new SUB_FORM2(parent, frame, kCwSubFormBmPane);
     }},
    {pane_code::kGroups, {4, 262, 428, 103},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* {
       return new SUB_FORM_YMG(parent, frame, kCwSubForm3Groups);
     }},
    {pane_code::kRatios, {496, 262, 412, 96},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* {
       return new SUB_FORM_BMO(parent, frame, kCwSubForm4Layout);
     }}};

// Each button ties a FrameCommand to its id, object name, caption, tooltip and rectangle.
constexpr CommandButton kCommands[] = {
    {FrameCommand::Exit, 118, "PBCIKIS", "&Exit", "Close sub window", {4, 3, 40, 15}},
    {FrameCommand::Solve, 115, "PBCOZUM", "&Solution", "Solution", {52, 3, 47, 15}},
    {FrameCommand::Calculator, 116, "PBHESMAK", "&Calculator", "Call windows calculator", {104, 3, 53, 15}},
    {FrameCommand::ProducerDetail, 119, "PBIDETAY", "&Producer Detail",
     "Operation; ration-mixed feed detailed information", {160, 3, 72, 15}},
    {FrameCommand::Help, 117, "PBYARDIM", "&Help", "Related help", {236, 3, 44, 15}}};

constexpr EntryBasisControls kEntryBasis{"FT_YM_GMODE",       {284, 3, 60, 15}, {348, 3, 62, 12}, "Feed Ing. Entry:",
                                         "Feed ingredient entry basis", true};

constexpr HelpTopic kHelp[] = {{pane_code::kFeeds, "Feed Ingredient Data"},
                               {pane_code::kNutrients, "Nutrient Data Entry"},
                               {pane_code::kGroups, "Feed Ingredient Groups"},
                               {pane_code::kRatios, "Nutrient Ratios"}};

// The nutrient, group and ratio panes take the results; the feed pane is built afresh from the rows
// the optimiser wrote, sorted by solution.
using Step = SolutionStep::Kind;
// Every pane appears once, and the feed pane is last.
constexpr SolutionStep kSolutionOrder[] = {{Step::Pane, pane_code::kNutrients},
                                           {Step::Pane, pane_code::kGroups},
                                           {Step::Pane, pane_code::kRatios},
                                           {Step::Pane, pane_code::kFeeds}};

// Pulls together the panes, commands, entry-basis controls, cost panel, help topics and solution
// order into the one description the frame is built from.
const MultiPaneVariant kQuadrupleWindow{"ZTMR_COMPACT_WIN", "Quadruple Data Entry Window", "ZEKTOD", kPanes,
                                        kCommands, &kEntryBasis, kCompactSolve, kCostPanel, pane_code::kFeeds, true,
                                        kHelp, "HelpIndex", kSolutionOrder, true};

}  // namespace

ZTMR_COMPACT_WIN::ZTMR_COMPACT_WIN(QWidget* owner) : MultiPaneWindow(owner, kQuadrupleWindow) {}

ZTMR_COMPACT_WIN::~ZTMR_COMPACT_WIN() = default;

// dynamic_cast returns nullptr when no pane is stored under the code or the stored pane is of
// another type, so callers must check the result.
FeedPane* ZTMR_COMPACT_WIN::feed_pane() const { return dynamic_cast<FeedPane*>(pane(pane_code::kFeeds)); }

SUB_FORM2* ZTMR_COMPACT_WIN::nutrient_pane() const { return dynamic_cast<SUB_FORM2*>(pane(pane_code::kNutrients)); }

SUB_FORM_YMG* ZTMR_COMPACT_WIN::group_pane() const { return dynamic_cast<SUB_FORM_YMG*>(pane(pane_code::kGroups)); }

SUB_FORM_BMO* ZTMR_COMPACT_WIN::ratio_pane() const { return dynamic_cast<SUB_FORM_BMO*>(pane(pane_code::kRatios)); }

// The base close runs first, and the navigation pane is shown again only when a shell host is
// present.
void ZTMR_COMPACT_WIN::SONKONT() {
  MultiPaneWindow::SONKONT();
  if (ShellHost* host = shell_host()) host->SHOWLEFTPANE(true);
}

// Opens the window under the opener name "KMPKTPENCERE".
ZTMR_COMPACT_WIN* KMPKTPENCERE(ShellHost& host) {
  return open_formulation_window<ZTMR_COMPACT_WIN>(host, "KMPKTPENCERE");
}

void register_quadruple_entry_window() {
  // The factory is stored under the window's object name, so the shell can build the window from
  // that name alone.
  child_window_factories()["ZTMR_COMPACT_WIN"] = [](QWidget* shell) -> QWidget* {
    return new ZTMR_COMPACT_WIN(shell);
  };
}

}  // namespace zelk
