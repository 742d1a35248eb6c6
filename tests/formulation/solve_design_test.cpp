/*
 * Tests run_solve, which takes a SolveWindow through one solve. It refuses when LMATREADY is
 * false, looks up the optimiser for the problem type and requirement system in window_optimizers,
 * and asks the window to write back. It then runs the optimiser and drives the window's status
 * look, costs and solution display. RecordingSolveWindow logs each callback as a string so the
 * tests compare the exact order, and install puts a fake optimiser in the table that returns a
 * fixed OptimizerRun and counts its creations. COZDURUM, status_look and MALIYETVEFARKLARI are
 * checked on their own for the status letters and the cost texts.
 */
#include "formulation/solve_design.h"

#include <gtest/gtest.h>

#include <optional>

#include "formulation/grid_globals.h"
#include "shell_api/shell_state.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// A window that records which steps of the design reached it.
class RecordingSolveWindow final : public SolveWindow {
 public:
  WindowHandle solve_owner() override { return {}; }
  void status_message(const std::string& text) override { steps.push_back("status:" + text); }
  // Returns write_back_passes so that a test can refuse the write-back and stop the solve there.
  bool write_back() override {
    steps.push_back("write_back");
    return write_back_passes;
  }
  void mix_composition_ready() override { steps.push_back("mix"); }
  // Logs the look's tooltip, which tells an optimum from no solution.
  void show_status(SolveStatusLook look) override { steps.push_back(std::string("look:") + status_look(look).tooltip); }
  void fed_ration_cost() override { steps.push_back("fed_cost"); }
  // Keeps the cost texts for inspection as well as logging the step.
  void show_costs(const CostTexts& c) override {
    costs = c;
    steps.push_back("costs");
  }
  void show_solution() override { steps.push_back("solution"); }

  bool write_back_passes = true;
  std::vector<std::string> steps;
  CostTexts costs;
};

class SolveDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    // The optimiser table is global, and saving it here lets TearDown undo every install.
    saved_ = window_optimizers();
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = {"K", "1000.00", "TL", "Kg"};
    // The solve needs LMATREADY; the refusal tests clear it again.
    LMATREADY = true;
    reset_solve_state();
  }
  void TearDown() override {
    window_optimizers() = saved_;
    LMATREADY = false;
  }
  // Installs an optimiser of `kind` that leaves `run` and counts its creations.
  void install(OptimizerKind kind, OptimizerRun run) {
    // run_solve must call the factory with to_grid true, and each call counts as one creation.
    window_optimizers().set(kind, [this, run](WindowHandle, bool to_grid) {
      EXPECT_TRUE(to_grid);
      ++created;
      // A run with result 1 sets a solution cost of 250, so the cost display that follows has a
      // figure.
      if (run.result == 1) active_problem().NCOZMALIYET = 250.0;
      return run;
    });
  }

  int created = 0;
  OptimizerTable saved_;
};

struct MemberCase {
  const char* name;
  const SolveMember* member;
  const char* refusal;
};

class SolveMemberRefusal : public SolveDesign, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(SolveMemberRefusal, UnsolvableProblemIsRefusedInTheStatusBar) {
  // An optimiser is installed so that created staying 0 proves the refusal comes before any
  // creation.
  install(OptimizerKind::Mix, {1, true, {}});
  LMATREADY = false;
  RecordingSolveWindow w;
  EXPECT_EQ(run_solve(w, *GetParam().member), SolveOutcome::NotReady);
  // The status text is the only step; write_back is never reached.
  EXPECT_EQ(w.steps, std::vector<std::string>{std::string("status:") + GetParam().refusal});
  EXPECT_EQ(created, 0);
}

// The group window's refusal text differs from the other two windows' text.
INSTANTIATE_TEST_SUITE_P(
    Members, SolveMemberRefusal,
    ::testing::Values(MemberCase{"SPLIT_SCREEN_WIND", &kSplitScreenSolve, "There is not enough data input for the solution..."},
                      MemberCase{"BYM_GIR_WIN", &kFeedEntrySolve, "There is not enough data input for the solution..."},
                      MemberCase{"BYM_GRUBU_WIN", &kFeedGroupSolve, "Not enough data was entered for the solution..."}),
    test::RowName());

struct DispatchCase {
  const char* name;
  const char* type;
  int system;
  std::optional<OptimizerKind> registered;  // the ration optimiser in the table; none: neither
  SolveOutcome outcome;
};

class SolveDispatch : public SolveDesign, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(SolveDispatch, FindsTheOptimiserOrSaysThereIsNone) {
  const DispatchCase& c = GetParam();
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {c.type, "1", "TL", "Kg"};
  p.NREQSYSTEM = c.system;
  // Both ration slots are emptied so that only the case's own install can be found.
  window_optimizers().set(OptimizerKind::NrcRation, nullptr);
  window_optimizers().set(OptimizerKind::InraRation, nullptr);
  install(OptimizerKind::Mix, {1, true, {}});
  if (c.registered) install(*c.registered, {1, true, {}});
  RecordingSolveWindow w;
  EXPECT_EQ(run_solve(w, kSplitScreenSolve), c.outcome);
  if (c.outcome == SolveOutcome::NotAvailable) {
    // NotAvailable shows kSolveNotAvailableText and runs nothing else.
    EXPECT_EQ(w.steps, std::vector<std::string>{std::string("status:") + kSolveNotAvailableText});
  } else {
    EXPECT_EQ(created, 1);
  }
}

constexpr std::optional<OptimizerKind> kNone;
// NrcRation serves system 1 and InraRation system 2; a type K problem uses Mix whatever its
// system.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveDispatch,
    ::testing::Values(DispatchCase{"compound_feed", "K", 1, kNone, SolveOutcome::Solved},
                      DispatchCase{"nrc_ration_registered", "G", 1, OptimizerKind::NrcRation, SolveOutcome::Solved},
                      DispatchCase{"nrc_ration_not_yet", "G", 1, kNone, SolveOutcome::NotAvailable},
                      DispatchCase{"inra_ration", "G", 2, OptimizerKind::InraRation, SolveOutcome::Solved},
                      DispatchCase{"inra_ration_not_registered", "G", 2, kNone, SolveOutcome::NotAvailable},
                      DispatchCase{"inra_ration_finds_not_the_nrc_one", "G", 2, OptimizerKind::NrcRation,
                                   SolveOutcome::NotAvailable},
                      DispatchCase{"ration_of_no_system", "G", 3, OptimizerKind::NrcRation,
                                   SolveOutcome::NotAvailable}),
    test::RowName());

// The program's own table holds an optimiser for every kind.
TEST(OptimizerTable, HoldsAnOptimiserForEveryKind) {
  const OptimizerTable table;
  // On failure the kind is printed as its number.
  for (OptimizerKind kind : {OptimizerKind::Mix, OptimizerKind::NrcRation, OptimizerKind::InraRation}) {
    EXPECT_NE(table.find(kind), nullptr) << static_cast<int>(kind);
  }
}

TEST_F(SolveDesign, OptimumRunsTheStepsInOrder) {
  // One nutrient level, so that the feed-entry run below has a composition to keep.
  install(OptimizerKind::Mix, {1, true, {{"CP", "     16.000"}}});
  RecordingSolveWindow w;
  EXPECT_EQ(run_solve(w, kSplitScreenSolve), SolveOutcome::Solved);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"write_back", "look:Solution is optimum", "costs", "solution"}));
  // G_COZUM_DURUM is E after an optimum and H after results without one.
  EXPECT_EQ(G_COZUM_DURUM, "E");
  // The frame keeps no mix composition; the single-grid windows do.
  EXPECT_TRUE(GA_KMM_DATA.empty());
  RecordingSolveWindow entry;
  // The feed-entry window gets mix right after write_back, and GA_KMM_DATA then holds the run's
  // levels.
  run_solve(entry, kFeedEntrySolve);
  EXPECT_EQ(entry.steps[1], "mix");
  ASSERT_EQ(GA_KMM_DATA.size(), 1u);
  EXPECT_EQ(GA_KMM_DATA[0].first, "CP");
}

TEST_F(SolveDesign, ResultsWithoutOptimumShowNoSolution) {
  install(OptimizerKind::Mix, {1, false, {}});
  RecordingSolveWindow w;
  run_solve(w, kSplitScreenSolve);
  EXPECT_EQ(G_COZUM_DURUM, "H");
  EXPECT_EQ(w.steps[1], "look:No solution");
}

TEST_F(SolveDesign, NothingProducedStopsAfterTheWriteBack) {
  // Result 0 means nothing was produced, so after write_back nothing is shown and the status
  // letter stays as preset.
  install(OptimizerKind::Mix, {0, false, {}});
  // E is preset so the test can show that the status letter is not touched.
  G_COZUM_DURUM = "E";
  RecordingSolveWindow w;
  EXPECT_EQ(run_solve(w, kSplitScreenSolve), SolveOutcome::NoResult);
  EXPECT_EQ(w.steps, std::vector<std::string>{"write_back"});
  EXPECT_EQ(G_COZUM_DURUM, "E");
}

TEST_F(SolveDesign, RefusedWriteBackStopsBeforeTheOptimiser) {
  install(OptimizerKind::Mix, {1, true, {}});
  RecordingSolveWindow w;
  w.write_back_passes = false;
  // The solve stops, and the optimiser is never created.
  EXPECT_EQ(run_solve(w, kFeedGroupSolve), SolveOutcome::Stopped);
  EXPECT_EQ(created, 0);
}

TEST_F(SolveDesign, RationCurrentlyFedIsCostedBeforeTheCosts) {
  active_problem().AAKTPARM = {"G", "1", "TL", "Kg"};
  install(OptimizerKind::NrcRation, {1, true, {}});
  // With a fed ration, that ration's cost is computed between the status look and the costs.
  LFEDRATION = true;
  RecordingSolveWindow w;
  run_solve(w, kSplitScreenSolve);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"write_back", "look:Solution is optimum", "fed_cost", "costs", "solution"}));
}

TEST(COZDURUM, OnlyTheTwoStatusLettersChangeTheButton) {
  EXPECT_EQ(COZDURUM("E"), SolveStatusLook::Optimum);
  EXPECT_EQ(COZDURUM("H"), SolveStatusLook::NoSolution);
  // Any other letter, here an empty one, leaves the button as it is.
  EXPECT_EQ(COZDURUM(""), std::nullopt);
  EXPECT_STREQ(status_look(SolveStatusLook::NoSolutionMade).icon, "SPOROLOG");
  EXPECT_STREQ(status_look(SolveStatusLook::Optimum).icon, "OKCVAR");
  EXPECT_STREQ(status_look(SolveStatusLook::NoSolution).icon, "EXIS");
}

TEST_F(SolveDesign, CostDisplayWritesOnlyNonZeroFigures) {
  ActiveProblem& p = active_problem();
  // A solution cost of 250 and a current cost of 262.4567, with no previous cost yet.
  p.NCOZMALIYET = 250.0;
  p.NKAYMALIYET = 262.4567;
  CostTexts first = MALIYETVEFARKLARI(kSplitScreenSolve);
  EXPECT_EQ(first.SLE_COZUM_MAL, "    250.000");
  // Zero figures are left empty instead of being written as 0.000.
  EXPECT_FALSE(first.SLE_OCOZUM_MAL);
  EXPECT_FALSE(first.SLE_COZUM_FARKI);
  EXPECT_EQ(first.SLE_KCOZUM_MAL, "    262.457");
  // The difference is 250 − 262.457 = −12.457.
  EXPECT_EQ(first.SLE_KCOZUM_FARKI, "    -12.457");
  EXPECT_FALSE(first.SLE_KABYEM);  // compound feed

  // The previous cost equals the new one, so the difference is written as 0.000, while the zero
  // current cost is left out.
  NONCMALIYET = 250.0;
  p.NKAYMALIYET = 0;
  CostTexts second = MALIYETVEFARKLARI(kSplitScreenSolve);
  EXPECT_EQ(second.SLE_COZUM_FARKI, "      0.000");
  EXPECT_FALSE(second.SLE_KCOZUM_MAL);
}

TEST_F(SolveDesign, RationSharesAreCentredAndFedCostsNeedAFedRation) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {"G", "1", "TL", "Kg"};
  p.NCOZMALIYET = 80.0;
  // NMCOZUMMAL is the fed ration's cost, shown only with LFEDRATION.
  NMCOZUMMAL = 85.5;
  NROUGHPERC = 45.5;
  NCONCPERC = 54.5;
  CostTexts c = MALIYETVEFARKLARI(kSplitScreenSolve);
  EXPECT_FALSE(c.SLE_MCOZUM_MAL);
  // Shares are centred in 11 characters with two decimals.
  EXPECT_EQ(c.SLE_KABYEM, "   45.50   ");
  EXPECT_EQ(c.SLE_KESYEM, "   54.50   ");
  NROUGHPERC = 100.0;  // an all-roughage ration
  NCONCPERC = 0.0;
  c = MALIYETVEFARKLARI(kSplitScreenSolve);
  // 100 is written with one decimal, and the zero concentrate share is left empty.
  EXPECT_EQ(c.SLE_KABYEM, "   100.0   ");
  EXPECT_FALSE(c.SLE_KESYEM);
  LFEDRATION = true;
  // The group window with a fed ration shows that cost, 85.500, and the difference 80 − 85.5 =
  // −5.5.
  c = MALIYETVEFARKLARI(kFeedGroupSolve);
  EXPECT_EQ(c.SLE_MCOZUM_MAL, "     85.500");
  EXPECT_EQ(c.SLE_MCOZ_FARKI, "     -5.500");
  EXPECT_FALSE(c.SLE_KABYEM);  // the group window has no share edits
}

}  // namespace
}  // namespace zelk
