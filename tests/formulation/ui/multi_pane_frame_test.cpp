// The multi-pane frame with panes that only record what the frame asks of them: the frame's own rules
// (which panes write back and in which order, the part flags, the pane named active at a solve, the
// solution order, help, the ratio pane's deletions, how the panes share the window's growth) for any
// number and arrangement of panes.
#include "formulation/ui/multi_pane_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/cell_clip.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/bbrowser.h"
#include "support/gui_recording_shell_host.h"

namespace zelk {
namespace {

// Shared log of every recorded call, in order. Panes write "<code> <call>" and the hooks installed
// in SetUp write their bare names, so one vector shows how frame, panes and hooks interleave.
// SetUp clears it after building the frame, so construction leaves nothing in it.
std::vector<std::string> calls;

// Pane that only logs: each frame request becomes an entry in calls, and ISACTIVE reports the
// public active flag. The frame's choices therefore show up only as the order and targets of these
// entries.
class RecordingPane final : public QWidget, public GridOwner, public FramePane {
 public:
  // The grid is built with the pane passed as both arguments. pane_grid hands it to the frame, and
  // the resize test checks the frame stretches it over the whole pane.
  RecordingPane(QWidget* parent, int code) : QWidget(parent), code_(code), grid_(new BBrowser(this, this)) {}
  QWidget& pane_widget() override { return *this; }
  BBrowser* pane_grid() const override { return grid_; }
  void POSTINIT() override { note("POSTINIT"); }
  bool ISACTIVE() const override { return active; }
  void TRICKSERVER() override { note("TRICKSERVER"); }
  void SONKONT2() override { note("SONKONT2"); }
  void SONKONT() override { note("SONKONT"); }
  void add_solution(int active_code) override { note("add_solution " + std::to_string(active_code)); }
  void DELBMO(const std::string& name) override { note("DELBMO " + name); }

  // Read by ISACTIVE. The solve test sets it on the feeds and groups panes for each case to decide
  // which pane the frame names active.
  bool active = false;

 private:
  // Each entry is prefixed with the pane code so panes can be told apart. The expected logs in
  // this file read 1 for the feeds pane, 3 for groups and 4 for ratios.
  void note(const std::string& what) { calls.push_back(std::to_string(code_) + " " + what); }
  int code_;
  BBrowser* grid_;
};

// Has the creator signature a PaneSlot takes. The template argument lets the constant table give
// each slot a creator that tags its pane with the slot's code; the window argument is not used.
template <int Code>
FramePane* make_pane(QWidget* parent, MultiPaneWindow&) {
  return new RecordingPane(parent, Code);
}

// Feeds and groups side by side above the ratios.
constexpr PaneSlot kPanes[] = {{pane_code::kFeeds, {4, 20, 200, 100}, make_pane<pane_code::kFeeds>},
                               {pane_code::kGroups, {208, 20, 200, 100}, make_pane<pane_code::kGroups>},
                               {pane_code::kRatios, {4, 124, 404, 80}, make_pane<pane_code::kRatios>}};
constexpr CommandButton kCommands[] = {{FrameCommand::Solve, 110, "PBCOZUM", "&Solution", "Solution", {4, 3, 52, 15}},
                                       {FrameCommand::Help, 111, "PBIYARDIM", "&Help", "Related help", {60, 3, 48, 15}}};
constexpr CostPanelItem kCostItems[] = {{"SLE_COZUM_MAL", "Solution cost", {4, 210, 53, 11}}};
// The resize test expects this panel's SLE_COZUM_MAL edit to move down by the whole height growth
// and not sideways.
const CostPanel kCostPanel{kCostItems, 120, {60, 210, 28, 26}, kCyanCostBrush, {0, 0, 412, 240}};
// Only the groups pane has a topic. The help test expects "Groups" for it and the variant's
// "Other" for the feeds pane, which has none.
constexpr HelpTopic kHelp[] = {{pane_code::kGroups, "Groups"}};
using Step = SolutionStep::Kind;
// Fed-ration steps are interleaved with pane steps. The solve test expects show_solution to visit
// groups, ratios and feeds in that order. When a ration is fed, MC_BMHESABI, MC_BMOHESABI and
// MC_GRPHESABI run before each of those panes respectively.
constexpr SolutionStep kOrder[] = {{Step::FedNutrients},       {Step::Pane, pane_code::kGroups}, {Step::FedRatios},
                                   {Step::Pane, pane_code::kRatios}, {Step::FedGroups},          {Step::Pane, pane_code::kFeeds}};
// The first test expects NAKTIFALAN to start at kGroups, the pane code given here.
const MultiPaneVariant kVariant{"TEST_FRAME", "Test frame", "YMYMG", kPanes, kCommands, nullptr, kFeedGroupSolve,
                                kCostPanel, pane_code::kGroups, false, kHelp, "Other", kOrder};

class TestFrame final : public MultiPaneWindow {
 public:
  explicit TestFrame(QWidget* owner) : MultiPaneWindow(owner, kVariant) {}
  // The reference dynamic_cast throws std::bad_cast if the pane under that code is not a
  // RecordingPane; each slot here is built by make_pane.
  RecordingPane& at(int code) const { return dynamic_cast<RecordingPane&>(*pane(code)); }
};

class MultiPaneFrame : public ::testing::Test {
 protected:
  // Resets the global window and problem state and swaps the fed-ration hooks for recorders before
  // the frame is built. It then clears the log again so only what a test itself triggers is
  // compared.
  void SetUp() override {
    test::reset_window_state();
    active_problem().reset();
    active_problem().clear_flags();
    calls.clear();
    // The real hooks are kept so TearDown can put them back; otherwise the recording lambdas would
    // stay installed for later tests.
    saved_hooks_ = fed_ration_hooks();
    fed_ration_hooks().MC_BMHESABI = [] { calls.push_back("MC_BMHESABI"); };
    fed_ration_hooks().MC_GRPHESABI = [] { calls.push_back("MC_GRPHESABI"); };
    fed_ration_hooks().MC_BMOHESABI = [] { calls.push_back("MC_BMOHESABI"); };
    fed_ration_hooks().MC_MEVRASMALIYETI = [] { calls.push_back("MC_MEVRASMALIYETI"); };
    frame_ = std::make_unique<TestFrame>(host_.widget());
    calls.clear();
  }
  void TearDown() override {
    // The frame is destroyed first, while the recording hooks are still in place. LFEDRATION is
    // reset because the solve test leaves it set.
    frame_.reset();
    fed_ration_hooks() = saved_hooks_;
    LFEDRATION = false;
  }

  test::RecordingShellHost host_;
  // Declared after host_, so it is built after the host it takes and destroyed before it.
  ScopedShellHost scoped_{host_};
  FedRationHooks saved_hooks_;
  std::unique_ptr<TestFrame> frame_;
};

// Writing back follows the panes' order, not the order the flags are set: ratios is flagged first,
// yet the log below starts with the feeds pane.
TEST_F(MultiPaneFrame, OnlyFlaggedPanesWriteBackInPaneOrderAndMarkTheirPart) {
  TestFrame& w = *frame_;
  EXPECT_EQ(NAKTIFALAN, pane_code::kGroups);
  w.set_ratios_changed(true);
  w.set_feeds_changed(true);
  w.set_nutrients_changed(true);  // no nutrient pane: nothing to flag
  EXPECT_TRUE(w.YMGDEG() && w.BMOGDEG());
  EXPECT_FALSE(w.BMGDEG() || w.YMGGDEG());
  w.SONKONT2();
  // Each flagged pane gets TRICKSERVER and then SONKONT2, while the unflagged groups pane gets
  // nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"1 TRICKSERVER", "1 SONKONT2", "4 TRICKSERVER", "4 SONKONT2"}));
  const ActiveProblem& p = active_problem();
  EXPECT_TRUE(p.LYMCHG && p.LBMOCHG);
  EXPECT_FALSE(p.LGRPCHG || p.LBMCHG);
  // Writing back sets the problem's part flags and clears the frame's own flags, so a second
  // SONKONT2 below logs nothing.
  EXPECT_FALSE(w.YMGDEG() || w.BMOGDEG());

  calls.clear();
  w.SONKONT2();
  EXPECT_TRUE(calls.empty());

  w.set_groups_changed(true);
  // A cell clip is put in place so the check after close shows that closing empties it.
  UCELLCLIP = CellClipValue::text("      5.000");
  w.close();
  // On close the frame writes back with SONKONT rather than SONKONT2.
  EXPECT_EQ(calls, (std::vector<std::string>{"3 TRICKSERVER", "3 SONKONT"}));
  EXPECT_TRUE(p.LGRPCHG);
  EXPECT_FALSE(w.YMGGDEG());
  EXPECT_EQ(UCELLCLIP, CellClipValue{});
}

TEST_F(MultiPaneFrame, SolveNamesTheUpperActivePaneOrNoneAndShowsTheSolutionInTheRowsOrder) {
  TestFrame& w = *frame_;
  struct Case {
    const char* name;
    bool feeds_active, groups_active, ration_fed;
    int code;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"none active, compound feed", false, false, false, 0, {"3 add_solution 0", "4 add_solution 0", "1 add_solution 0"}},
      {"groups active", false, true, false, 3, {"3 add_solution 3", "4 add_solution 3", "1 add_solution 3"}},
      {"both active: the upper wins", true, true, false, 1, {"3 add_solution 1", "4 add_solution 1", "1 add_solution 1"}},
      {"ration currently fed",
       false,
       true,
       true,
       3,
       {"MC_BMHESABI", "3 add_solution 3", "MC_BMOHESABI", "4 add_solution 3", "MC_GRPHESABI", "1 add_solution 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parameter text and LFEDRATION are set together for each case, and only the fed case
    // expects hook calls in the solution log.
    active_problem().AAKTPARM = {c.ration_fed ? "G" : "K"};
    LFEDRATION = c.ration_fed;
    w.at(pane_code::kFeeds).active = c.feeds_active;
    w.at(pane_code::kGroups).active = c.groups_active;
    w.PBCOZUM();  // the matrix is not ready: the solve itself stops at once
    EXPECT_EQ(w.active_pane(), c.code);
    // The log is cleared after PBCOZUM so that only show_solution's calls are compared.
    calls.clear();
    w.show_solution();
    EXPECT_EQ(calls, c.shown);
  }
}

TEST_F(MultiPaneFrame, HelpByTheLastPaneAndDeletionsToTheRatioPane) {
  TestFrame& w = *frame_;
  // The first help request comes while NAKTIFALAN is still at its starting kGroups, which gives
  // "Groups". The feeds pane, named next, has no topic and gets "Other".
  w.PBIYARDIM->click();
  NAKTIFALAN = pane_code::kFeeds;
  w.CONTEXTHELP();
  EXPECT_EQ(host_.help_topics, (std::vector<std::string>{"Groups", "Other"}));
  // Only the ratios pane, code 4, is asked to delete.
  w.DELBMO("CP");
  EXPECT_EQ(calls, (std::vector<std::string>{"4 DELBMO CP"}));
  // Without a feed pane the fed cost is the problem's own.
  calls.clear();
  w.fed_ration_cost();
  EXPECT_EQ(calls, (std::vector<std::string>{"MC_MEVRASMALIYETI"}));
}

TEST_F(MultiPaneFrame, PanesShareTheGrowthByRowAndColumnAndTheCostPanelFollowsTheBottom) {
  TestFrame& w = *frame_;
  // Both windows are shown and events are processed so the layout has run before the starting
  // geometries are taken.
  host_.widget()->show();
  w.show();
  QApplication::processEvents();
  const QRect feeds = w.at(pane_code::kFeeds).geometry();
  const QRect groups = w.at(pane_code::kGroups).geometry();
  const QRect ratios = w.at(pane_code::kRatios).geometry();
  const QPoint cost = w.SLE_COZUM_MAL->pos();
  w.resize(w.width() + 101, w.height() + 91);
  QApplication::processEvents();
  // Two columns share 101 pixels as 50 and 51; two rows share 91 as 45 and 46.
  EXPECT_EQ(w.at(pane_code::kFeeds).geometry(), feeds.adjusted(0, 0, 50, 45));
  // The groups pane moves right by the feeds pane's 50 pixels and grows by 51, so the two still
  // meet: 101 - 50 = 51.
  EXPECT_EQ(w.at(pane_code::kGroups).geometry(), groups.adjusted(50, 0, 101, 45));
  // The ratios pane moves down by the top row's 45 pixels, grows 91 - 45 = 46 in height and takes
  // the full 101 in width.
  EXPECT_EQ(w.at(pane_code::kRatios).geometry(), ratios.adjusted(0, 45, 101, 91));
  // After the resize the grid still covers exactly the pane's own rectangle.
  EXPECT_EQ(w.at(pane_code::kRatios).pane_grid()->geometry(), w.at(pane_code::kRatios).rect());
  EXPECT_EQ(w.SLE_COZUM_MAL->pos(), cost + QPoint(0, 91));
}

}  // namespace
}  // namespace zelk
