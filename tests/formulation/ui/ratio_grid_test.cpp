// The ratio-grid family as a whole, over both variant rows, through a bare member whose hooks count:
// the ratio key, deleting a nutrient's ratios, the results of a solve and the typed limits.
#include "formulation/ui/ratio_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "core/cell_clip.h"
#include "core/problem/problem_text.h"
#include "formulation/grid_globals.h"
#include "formulation/ratio_rules.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"
#include "solver/ky_test_problem.h"
#include "solver/solver_globals.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace rc = ratio_col;
using test::cell_at;
using test::choose;
using test::recorder;
const std::string B = kBlankCell;

// A member of the family with nothing of its own: its flag and status calls are counted.
class BareRatioGrid final : public RatioGrid {
 public:
  explicit BareRatioGrid(const RatioGridVariant& variant) : RatioGrid(nullptr, variant) {
    auto* grid = new BMO_BBROWSER(this, this);
    grid->setGeometry(0, 0, 900, 300);
    resize(900, 300);
    set_grid(grid);
    take_rows();
  }
  bool changed = false;
  int stale = 0;

 protected:
  void GIRDEG(bool value) override { changed = value; }
  void BASDURUM() override { ++stale; }
};

CellRow ratio(const std::string& numerator, const std::string& denominator) {
  return new_ratio_row(numerator, denominator, rc::kWidth);
}

std::string name_of(const CellRow& row, int column) { return problem_text::trim(row[column]); }

struct MemberCase {
  const char* name;
  const RatioGridVariant* variant;
};

class RatioGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::reset_window_state();
    test::load_compound_feed();
    test::make_solvable();
    active_problem().clear_flags();
  }
  void TearDown() override { test::reset_window_state(); }
  ActiveProblem& p() { return active_problem(); }
};

class RatioGridFamily : public RatioGridTest, public ::testing::WithParamInterface<MemberCase> {
 protected:
  const RatioGridVariant& variant() const { return *GetParam().variant; }
};

// The key compares each name apart and ignores letter case: with AB/C present, A/BC is a new ratio;
// with a/bc present, A/BC is refused in the member's own words.
TEST_P(RatioGridFamily, TheRatioKeyComparesEachNameApart) {
  p().AAKTBMADI = {"AB", "C", "A", "BC"};
  p().AAKTBMO = {ratio("AB", "C")};
  BareRatioGrid pane(variant());
  choose(3);  // A
  choose(3);  // BC (A is no longer offered)
  EXPECT_TRUE(pane.PBEKLE());
  ASSERT_EQ(pane.rows().size(), 2u);
  EXPECT_EQ(name_of(pane.rows()[1], rc::BMONAME1), "A");
  EXPECT_EQ(name_of(pane.rows()[1], rc::BMONAME2), "BC");
  EXPECT_TRUE(pane.changed);
  EXPECT_EQ(p().AAKTBMO.size(), 1u);  // the problem waits for the write-back
  EXPECT_EQ(pane.stale, 0);           // a new ratio has no limit yet: the solution stands

  p().AAKTBMO = {ratio("a", "bc")};
  BareRatioGrid other(variant());
  choose(3);
  choose(3);
  recorder().expect(variant().exists_text);
  EXPECT_FALSE(other.PBEKLE());
  EXPECT_EQ(other.rows().size(), 1u);
}

// A nutrient used by two ratios (once above, once below the line) takes both with it; a name that
// no ratio uses changes nothing.
TEST_P(RatioGridFamily, DeletingANutrientTakesEveryRatioThatNamesIt) {
  p().AAKTBMO = {ratio("CALCIUM", "CP"), ratio("LYS", "MET"), ratio("CP", "CALCIUM"), ratio("CALCIUMX", "CP")};
  BareRatioGrid pane(variant());
  pane.DELBMO("NONE");
  EXPECT_EQ(pane.rows().size(), 4u);
  EXPECT_FALSE(pane.changed);
  pane.DELBMO("CALCIUM");
  ASSERT_EQ(pane.rows().size(), 2u);
  EXPECT_EQ(name_of(pane.rows()[0], rc::BMONAME1), "LYS");
  EXPECT_EQ(name_of(pane.rows()[1], rc::BMONAME1), "CALCIUMX");
  EXPECT_EQ(pane.server()->RECCOUNT(), 2);
  EXPECT_EQ(pane.grid()->grid_model()->rowCount(), 2);
  EXPECT_TRUE(pane.changed);
  pane.write_rows_back();
  EXPECT_EQ(p().AAKTBMO.size(), 2u);
}

// Limits typed into either member follow the one rule; the Delete key blanks an editable cell and
// says that the shown solution is stale.
TEST_P(RatioGridFamily, TypedLimitsFollowTheGridsRule) {
  p().AAKTBMO = {ratio("CALCIUM", "CP")};
  p().AAKTBMO[0][rc::BMOULIMIT] = problem_text::str_num(2, 11, 4);
  BareRatioGrid pane(variant());
  test::edit_cell(*pane.grid(), 1, "BMOLLIMIT", "3");
  EXPECT_EQ(recorder().tones().size(), 1u);
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOLLIMIT"), B);  // above the upper limit: blank, with a tone
  test::edit_cell(*pane.grid(), 1, "BMOLLIMIT", "2");
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOLLIMIT"), "     2.0000");
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOULIMIT"), B);  // equal: the upper limit gives way
  test::edit_cell(*pane.grid(), 1, "BMOFIX", "1,5");
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOFIX"), "     1.5000");
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOLLIMIT"), B);
  EXPECT_TRUE(pane.changed);
  EXPECT_GE(pane.stale, 3);
  const int before = pane.stale;
  pane.FDELETE();
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOFIX"), B);
  EXPECT_EQ(pane.stale, before + 1);
}

INSTANTIATE_TEST_SUITE_P(Members, RatioGridFamily,
                         ::testing::Values(MemberCase{"ratio_window", &kBbmoGirWinLayout},
                                           MemberCase{"ratio_pane", &kSubFormBmoLayout}),
                         test::RowName());

using RatioGridResults = RatioGridTest;

// After a compound-feed solve the pane passes over a ratio whose numerator is no longer a nutrient
// (it takes no result and uses up none); the window counts every row with both names.
TEST_F(RatioGridResults, CompoundFeedResultsFollowTheMembersLookUp) {
  p().AAKTBMO = {ratio("LYS", "CP"), ratio("CALCIUM", "CP")};
  GA_BMO_COZUM = {{"     0.0500", "     1.0000"}};
  p().NCOZSAY = 1;
  G_COZUM_DURUM = "E";
  BareRatioGrid pane(kSubFormBmoLayout);
  BareRatioGrid window(kBbmoGirWinLayout);
  pane.ADDSOLUTION(2);
  window.ADDSOLUTION(2);
  EXPECT_EQ(cell_at(*pane.server(), 1, "BMOACOZUM"), B);
  EXPECT_EQ(cell_at(*pane.server(), 2, "BMOACOZUM"), "     0.0500");
  EXPECT_EQ(cell_at(*window.server(), 1, "BMOACOZUM"), "     0.0500");
  EXPECT_EQ(cell_at(*window.server(), 2, "BMOACOZUM"), B);
  EXPECT_FALSE(pane.changed);  // results are no edit
}

}  // namespace
}  // namespace zelk
