/*
 * Describes the combined feed-and-nutrient window as constant tables handed to MultiPaneWindow:
 * the cost panel items, the two panes with their factories, the command buttons, the entry-basis
 * controls, the help topic of each pane and the order of solution steps. The window class itself
 * adds only typed access to its two panes and a second name for the help button. Opening goes
 * through the shell command YM_BM_BIR_GIRIS and the child-window factory registered here.
 */
#include "formulation/ui/split_screen_wind.h"

#include "formulation/ui/bbm_gir_win.h"
#include "shell_api/ui/command_seams.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Feed Ingredient and Nutrient Entry Together";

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

// Pane factories are captureless lambdas so that the table can stay constexpr; feed_pane later
// reads the feed pane back through a dynamic_cast to SUB_FORM1.
constexpr PaneSlot kPanes[] = {
    {pane_code::kFeeds, {4, 22, 820, 166},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new FeedPane(parent, frame, kSubForm1Layout); }},
    {pane_code::kNutrients, {4, 192, 684, 144},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new SUB_FORM2(parent, frame); }}};

constexpr CommandButton kCommands[] = {
    {FrameCommand::ProducerDetail, 110, "PB_ISLRDETAY", "Producer Detail", "Show producer description", {168, 3, 72, 15}},
    {FrameCommand::Solve, 111, "PBCOZUM", "&Solution", "Solution", {112, 3, 52, 15}},
    {FrameCommand::Calculator, 112, "PBHESMAK", "Calculater", "Call windows calculator", {244, 3, 60, 15}},
    {FrameCommand::Help, 113, "PBIHELP", "&Help", "Related help", {320, 3, 44, 15}},
    {FrameCommand::Exit, 114, "PBCIKIS", "Exit... ", "Close sub window", {368, 3, 48, 15}}};

constexpr EntryBasisControls kEntryBasis{"FT_FMODE", {4, 0, 44, 22}, {48, 3, 60, 12}};

constexpr HelpTopic kHelp[] = {{pane_code::kFeeds, "Feed Ingredient Data"}, {pane_code::kNutrients, "Nutrient Data Entry"}};

using Step = SolutionStep::Kind;
// The solution steps in the order they are listed to the frame: fed nutrients, the nutrient pane,
// fed groups, fed ratios, then the feed pane.
constexpr SolutionStep kSolutionOrder[] = {{Step::FedNutrients},
                                           {Step::Pane, pane_code::kNutrients},
                                           {Step::FedGroups},
                                           {Step::FedRatios},
                                           {Step::Pane, pane_code::kFeeds}};

// The constructor hands only this variant to MultiPaneWindow, so a change to layout, commands or
// help topics is made in these tables.
const MultiPaneVariant kSplitScreenWindow{"SPLIT_SCREEN_WIND", kCaption, "YMBM", kPanes, kCommands, &kEntryBasis,
                                          kSplitScreenSolve, kCostPanel, pane_code::kFeeds, true, kHelp,
                                          "Dual Entry Windows", kSolutionOrder};

}  // namespace

SPLIT_SCREEN_WIND::SPLIT_SCREEN_WIND(QWidget* owner) : MultiPaneWindow(owner, kSplitScreenWindow) {
  // The help button the frame holds in PBIYARDIM is also reachable as PBIHELP; both name one
  // button.
  PBIHELP = PBIYARDIM;
}

SPLIT_SCREEN_WIND::~SPLIT_SCREEN_WIND() = default;

// Null when the pane is missing or of another type, since dynamic_cast gives null for a failed
// pointer cast.
SUB_FORM1* SPLIT_SCREEN_WIND::feed_pane() const { return dynamic_cast<SUB_FORM1*>(pane(pane_code::kFeeds)); }

SUB_FORM2* SPLIT_SCREEN_WIND::nutrient_pane() const {
  return dynamic_cast<SUB_FORM2*>(pane(pane_code::kNutrients));
}

SPLIT_SCREEN_WIND* YM_BM_BIR_GIRIS(ShellHost& host) {
  return open_formulation_window<SPLIT_SCREEN_WIND>(host, "YM_BM_BIR_GIRIS");
}

// The shell's one window opener ("YM_BM_BIR_GIRIS") creates the window through this factory.
void register_split_screen_commands() {
  // Registering under this key replaces any factory already stored under it.
  child_window_factories()["SPLIT_SCREEN_WIND"] = [](QWidget* shell) -> QWidget* { return new SPLIT_SCREEN_WIND(shell); };
  // The single-grid nutrient window registers with its two-grid twin.
  register_nutrient_window_commands();
}

}  // namespace zelk
