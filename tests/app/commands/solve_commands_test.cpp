/*
 * Checks the shell's solve commands by sending them by name through the recording host, then
 * looking at the report file, the viewer call count, the just-solved flags, the solve status
 * strings and whether the add-to-matrix menu item was enabled. ShellSolve clears the global solve
 * results before each test and replaces CURRENTVIEWER with a counting command whose checks run at
 * the moment the report would be shown. The ration cases empty both ration optimisers and install
 * at most one recording optimiser, then put the saved table back.
 */
#include "app/commands/solve_commands.h"

#include <filesystem>
#include <optional>

#include "shell_api/empty_shell_menu.h"
#include "core/problem/problem_load.h"
#include "formulation/solve_design.h"
#include "shell_commands_fixture.h"
#include "solver/ky_test_problem.h"
#include "reports/report_viewer.h"
#include "solver/solver_globals.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class ShellSolve : public ShellCommands {
 protected:
  void SetUp() override {
    ShellCommands::SetUp();
    // Both are cleared before each test, so results left by an earlier solve cannot satisfy this
    // test's expectations.
    G_COZUM_DURUM.clear();
    GA_KMM_DATA.clear();
  }
  // Opens a fixture problem through the shell, as File > Open does after its dialog.
  fs::path open_fixture(const char* name) {
    const fs::path path = fs::path(CDATAPATH) / name;
    // Without overwrite_existing, copy_file throws when an earlier test has already left a copy of
    // the file in the data folder.
    fs::copy_file(fixture("problems") / name, path, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(shell_commands().DOOPENFILE(host_, path.string(), "E"));
    return path;
  }
  int viewer_calls = 0;
  // The checks run when the viewer is called, so LJUSTSOLVED must be set at that moment. The first
  // test then expects it cleared afterwards, so the flag only lasts while the report is being
  // shown.
  ScopedShellCommand viewer_{"CURRENTVIEWER", [this](ShellHost&) {
                               ++viewer_calls;
                               EXPECT_TRUE(LJUSTSOLVED);
                               EXPECT_FALSE(LJUSTMANSOLVED);
                             }};
};

TEST_F(ShellSolve, CompoundFeedWritesItsReportAndShowsItOnceAsJustSolved) {
  const fs::path path = open_fixture("compound_feed.ZVD");
  make_solvable();
  host_.SEND("COZUM");
  // The solve writes its report next to the problem, under the same name with the .TXT extension.
  EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(".TXT")));
  EXPECT_EQ(viewer_calls, 1);
  EXPECT_FALSE(LJUSTSOLVED);
  EXPECT_EQ(G_COZUM_DURUM, "E");
  EXPECT_FALSE(GA_KMM_DATA.empty());
  EXPECT_TRUE(host_.is_enabled(shell_menu::kAddToDmMatrix));
}

TEST_F(ShellSolve, AbandonedSolveShowsNothing) {
  open_fixture("compound_feed.ZVD");
  // With every stock flag false the solve is abandoned, so no viewer call, no library data and no
  // add-to-matrix item are expected.
  active_problem().AAKTYMSTOK.assign(active_problem().AAKTYMSTOK.size(), false);
  recorder().allow("");
  host_.SEND("COZUM");
  EXPECT_EQ(viewer_calls, 0);
  EXPECT_TRUE(GA_KMM_DATA.empty());
  EXPECT_EQ(host_.enabled_items.count(shell_menu::kAddToDmMatrix), 0u);
}

struct RationCase {
  const char* name;
  int system;
  std::optional<OptimizerKind> installed;  // the ration optimiser left in the table; none: neither
  int optimiser_calls;
  bool not_available;
};

class ShellRationSolve : public ShellSolve, public ::testing::WithParamInterface<RationCase> {};

TEST_P(ShellRationSolve, GoesToTheOptimiserOfItsSystem) {
  const RationCase& c = GetParam();
  open_fixture("nrc_ration.ZVD");
  // The case names pair system 1 with NRC and system 2 with INRA.
  active_problem().NREQSYSTEM = c.system;
  int calls = 0;
  const OptimizerTable kept = window_optimizers();
  // Both ration entries are emptied, so only the case's optimiser can answer. InraNotToTheNrcOne
  // therefore shows that system 2 never falls back to the NRC optimiser.
  window_optimizers().set(OptimizerKind::NrcRation, {});
  window_optimizers().set(OptimizerKind::InraRation, {});
  if (c.installed) {
    window_optimizers().set(*c.installed, [&](WindowHandle owner, bool to_grid) {
      ++calls;
      EXPECT_EQ(owner.widget, host_.widget());
      EXPECT_FALSE(to_grid) << "the shell's solve writes the report";
      return OptimizerRun{1, false, {}};
    });
  }
  host_.not_available_items.clear();
  host_.SEND("COZUM");
  EXPECT_EQ(calls, c.optimiser_calls);
  EXPECT_EQ(viewer_calls, c.optimiser_calls);
  // The not-available box is expected exactly when no optimiser for the problem's system was
  // installed.
  EXPECT_EQ(host_.not_available_items.empty(), !c.not_available);
  if (c.optimiser_calls == 1) {
    EXPECT_EQ(G_COZUM_DURUM, "H");
  }
  EXPECT_EQ(host_.enabled_items.count(shell_menu::kAddToDmMatrix), 0u) << "a ration adds nothing to the library";
  // EXPECT failures do not leave the test early, so the saved table is always put back.
  window_optimizers() = kept;
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ShellRationSolve,
    ::testing::Values(RationCase{"NrcGoesToTheRationOptimiser", 1, OptimizerKind::NrcRation, 1, false},
                      RationCase{"InraGoesToTheInraOptimiser", 2, OptimizerKind::InraRation, 1, false},
                      RationCase{"InraNotToTheNrcOne", 2, OptimizerKind::NrcRation, 0, true},
                      RationCase{"NrcWithoutTheOptimiser", 1, std::nullopt, 0, true}),
    test::RowName());

// A manual solution must set both flags while the viewer runs and clear both afterwards, unlike
// the optimiser solve, which leaves LJUSTMANSOLVED false.
TEST_F(ShellCommands, ManualSolutionReportIsShownAsJustSolvedByHand) {
  int calls = 0;
  ScopedShellCommand viewer("CURRENTVIEWER", [&](ShellHost&) {
    ++calls;
    EXPECT_TRUE(LJUSTSOLVED && LJUSTMANSOLVED);
  });
  host_.SEND("MCOZUM_RPAD");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(LJUSTSOLVED || LJUSTMANSOLVED);
}

}  // namespace
}  // namespace zelk::test
