// A solve from each formulation window with a Solution button, opened as the user opens it (the
// shell's command through the one opener): after a compound-feed solve the single-grid windows keep
// the solved mix and have the shell enable "Add to DM Based Matrix"; the windows of two and four grids
// do not, and no ration solve does. One row per window of the family.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "formulation/grid_globals.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bbm_gir_win.h"
#include "formulation/ui/bbmo_gir_win.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/ui/bym_ymg_win.h"
#include "formulation/ui/split_screen_wind.h"
#include "formulation/ui/window_fixture.h"
#include "formulation/ui/ztmr_compact_win.h"
#include "solver/gr_test_problem.h"
#include "support/row_name.h"

namespace zelk {
namespace {

struct SolveCase {
  const char* name;
  const char* command;
  void (*register_factory)();
  bool keeps_mix;  // a compound-feed solve keeps the mix and enables the shell's item
};

class WindowSolve : public test::MenuWindowTest<QWidget>, public ::testing::WithParamInterface<SolveCase> {
 protected:
  // Presses the window's Solution button; true when the solve found an optimum.
  bool solve(const SolveCase& c) {
    c.register_factory();
    QWidget& window = open_from_menu(c.command);
    auto* button = window.findChild<QPushButton*>("PBCOZUM");
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return false;
    button->click();
    QApplication::processEvents();
    return G_COZUM_DURUM == "E";
  }
  bool item_enabled() const {
    return std::find(host_.sent.begin(), host_.sent.end(), "KMM_EKLE_AC") != host_.sent.end();
  }
};

TEST_P(WindowSolve, CompoundFeedSolveEnablesAddToTheLibraryFromTheSingleGridWindowsOnly) {
  const SolveCase& c = GetParam();
  ASSERT_TRUE(solve(c));
  EXPECT_EQ(!GA_KMM_DATA.empty(), c.keeps_mix);
  EXPECT_EQ(item_enabled(), c.keeps_mix);
}

TEST_P(WindowSolve, RationSolveEnablesNothing) {
  const SolveCase& c = GetParam();
  test::load_ration(test::typical_ration());
  active_problem().clear_flags();
  ASSERT_TRUE(solve(c));
  EXPECT_TRUE(GA_KMM_DATA.empty());
  EXPECT_FALSE(item_enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSolve,
    ::testing::Values(SolveCase{"feeds", "YM_GIRIS", register_feed_window_commands, true},
                      SolveCase{"nutrients", "BM_GIRIS", register_nutrient_window_commands, true},
                      SolveCase{"ratios", "BMO_GIRIS", register_ratio_window_commands, true},
                      SolveCase{"feeds_and_nutrients", "YM_BM_BIR_GIRIS", register_split_screen_commands, false},
                      SolveCase{"feeds_and_groups", "YM_YMG_GIR", register_feed_group_pane_window, false},
                      SolveCase{"nutrients_and_ratios", "BM_BMO_GIR", register_nutrient_ratio_window_commands,
                                false},
                      SolveCase{"all_four", "KMPKTPENCERE", register_quadruple_entry_window, false}),
    test::RowName());

}  // namespace
}  // namespace zelk
