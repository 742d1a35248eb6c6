/*
 * Describes the feed and feed-group window as one MultiPaneVariant for the multi-pane frame. The
 * variant lists two panes, a command row, the entry basis controls, the solve member, the cost
 * panel, a help topic and the order of steps after a solve. BYM_YMG_WIN only hands
 * kFeedGroupWindow to MultiPaneWindow and reads its panes back by code. YM_YMG_GIR and
 * register_feed_group_pane_window tie the window to the shell's window opener.
 */
#include "formulation/ui/bym_ymg_win.h"

#include "shell_api/ui/command_seams.h"

namespace zelk {
namespace {

// The rows at y 313 and y 328 sit below the group pane, which ends at 228 + 82 = 310. The second
// row ends at 339, inside the window's height of 344.
constexpr CostPanelItem kCostItems[] = {
    {"SLE_COZUM_MAL", "Solution cost", {236, 313, 53, 11}},
    {"SLE_OCOZUM_MAL", "Previous solution cost", {292, 313, 53, 11}},
    {"SLE_COZUM_FARKI", "Solution-previous solution costs difference", {348, 313, 53, 11}},
    {"SLE_KCOZUM_MAL", "Saved solution cost", {292, 328, 53, 11}},
    {"SLE_KCOZUM_FARKI", "Solution-saved solution costs difference", {348, 328, 53, 11}},
    {"SLE_MCOZUM_MAL", "Current solution cost", {432, 313, 53, 11}, true},
    {"SLE_MCOZ_FARKI", "Solution-current solution cost difference", {432, 328, 53, 11}, true}};
const CostPanel kCostPanel{kCostItems, 107, {404, 313, 27, 26}, kCyanCostBrush, {0, 0, 786, 344}};

constexpr SolveMember kSolve{"BYM_YMG_WIN", "There is not enough data input for the solution...", false, false, true};

// The feed pane spans y 19 to 225, just above the group pane at 228. The feed pane is built with
// kSubFormYmLayout.
constexpr PaneSlot kPanes[] = {
    {pane_code::kFeeds, {4, 19, 776, 206},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new FeedPane(parent, frame, kSubFormYmLayout); }},
    {pane_code::kGroups, {4, 228, 696, 82},
     [](QWidget* parent, MultiPaneWindow& frame) -> FramePane* { return new SUB_FORM_YMG(parent, frame); }}};

// Solution sits at x 108, just right of the entry basis field, which ends at 44 + 59 = 103.
constexpr CommandButton kCommands[] = {
    {FrameCommand::ProducerDetail, 110, "PB_ISLRDETAY", "&Producer Detail", "Show produceroperation descriptions",
     {168, 3, 72, 15}},
    {FrameCommand::Solve, 111, "PBCOZUM", "&Solution", "Solution", {108, 3, 56, 15}},
    {FrameCommand::Calculator, 112, "PBHESMAK", "&Calculator ", "Call windows calculator", {244, 3, 60, 15}},
    {FrameCommand::Help, 113, "PBIYARDIM", "&Help", "Related help", {328, 3, 48, 15}},
    {FrameCommand::Exit, 114, "PBCIKIS", "&Exit... ", "Close sub window", {380, 3, 48, 15}}};

constexpr EntryBasisControls kEntryBasis{"FIXEDTEXT1", {4, 0, 40, 18}, {44, 3, 59, 12}};

constexpr HelpTopic kHelp[] = {{pane_code::kFeeds, "Feed Ingredient Data"}};

// The group pane takes the group results; the feed pane is built afresh last, so its grid has the focus.
using Step = SolutionStep::Kind;
constexpr SolutionStep kSolutionOrder[] = {
    {Step::FedNutrients}, {Step::Pane, pane_code::kGroups}, {Step::FedRatios}, {Step::Pane, pane_code::kFeeds}};

const MultiPaneVariant kFeedGroupWindow{"BYM_YMG_WIN",       "Feed Ingredient and Feed Ingredient Group Entry",
                                        "YMYMG",             kPanes,
                                        kCommands,           &kEntryBasis,
                                        kSolve,              kCostPanel,
                                        pane_code::kFeeds,   false,
                                        kHelp,               "Dual Entry Windows",
                                        kSolutionOrder};

}  // namespace

BYM_YMG_WIN::BYM_YMG_WIN(QWidget* owner) : MultiPaneWindow(owner, kFeedGroupWindow) {}

BYM_YMG_WIN::~BYM_YMG_WIN() = default;

// dynamic_cast gives nullptr when pane() returns null or returns a pane of another type;
// group_pane below works the same way.
SUB_FORM_YM* BYM_YMG_WIN::feed_pane() const { return dynamic_cast<SUB_FORM_YM*>(pane(pane_code::kFeeds)); }

SUB_FORM_YMG* BYM_YMG_WIN::group_pane() const { return dynamic_cast<SUB_FORM_YMG*>(pane(pane_code::kGroups)); }

BYM_YMG_WIN* YM_YMG_GIR(ShellHost& host) { return open_formulation_window<BYM_YMG_WIN>(host, "YM_YMG_GIR"); }

void register_feed_group_pane_window() {
  // The key is the name that kFeedGroupWindow carries.
  child_window_factories()["BYM_YMG_WIN"] = [](QWidget* shell) -> QWidget* { return new BYM_YMG_WIN(shell); };
}

}  // namespace zelk
