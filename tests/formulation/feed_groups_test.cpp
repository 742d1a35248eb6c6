#include "formulation/feed_groups.h"

#include <gtest/gtest.h>

#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "support/fake_problem_library.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

const std::string M = kMemberCell;
const std::string N = kNonMemberCell;
const std::string C1 = kChosenMemberCell;
const std::string C0 = kChosenNonMemberCell;

std::string c3(double v) { return number_cell(v, 3); }

class FeedGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    active_problem().reset();
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
    opener_.dry_matter = {{{"YM_ADI", "Alfalfa Hay"}, {"GRUBU", "Roughage"}},
                          {{"YM_ADI", "Barley"}, {"GRUBU", "Grains"}}};
  }
  void TearDown() override { active_problem().reset(); }

  ActiveProblem& ration(std::vector<std::string> feeds) {
    ActiveProblem& p = active_problem();
    p.AAKTPARM = new_problem_header('G', "", "", "", 1);
    p.AAKTYMADI = std::move(feeds);
    return p;
  }

  test::FakeOpener opener_;
  test::ScopedLibraryOpener scoped_{&opener_};
  test::RecordingChannel channel_;
};

TEST_F(FeedGroups, ChosenMembersAreStoredAsOneAndZeroRightAligned) {
  ActiveProblem& p = ration({"A", "B", "C"});
  YGKAYDET(1, {1, 3}, p);  // beyond the (empty) matrix: a new row, one cell per feed
  EXPECT_EQ(p.AAKTGMAT, (RowList{{C1, C0, C1}}));
  EXPECT_EQ(C1, "        1.0");
  EXPECT_TRUE(p.LGRPCHG);

  // Re-setting an existing row rewrites all of it in place: feeds no longer chosen become non-members,
  // and the row keeps its length even when it is short of a cell.
  p.AAKTGMAT = {{M, M}, {M, N, M}};
  YGKAYDET(1, {2, 3}, p);
  YGKAYDET(2, {2}, p);
  EXPECT_EQ(p.AAKTGMAT, (RowList{{C0, C1}, {C0, C1, C0}}));
}

struct AlignCase {
  const char* label;
  std::size_t names, matrix_rows, group_rows;
  std::size_t expected;
  bool changed;
};

class MatduzenleCases : public FeedGroups, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(MatduzenleCases, CutsNamesMatrixAndRowsToTheShorter) {
  const AlignCase& c = GetParam();
  ActiveProblem& p = ration({"A"});
  p.AAKTGRPADI.assign(c.names, "G");
  p.AAKTGMAT.assign(c.matrix_rows, CellRow{M});
  p.AAKTGRP.assign(c.group_rows, new_group_row("G"));
  MATDUZENLE(p);
  EXPECT_EQ(p.AAKTGRPADI.size(), c.expected);
  EXPECT_EQ(p.AAKTGMAT.size(), c.expected);
  // Equal names and matrix rows: nothing is cut, whatever the group rows' length.
  EXPECT_EQ(p.AAKTGRP.size(), c.changed ? std::min(c.expected, c.group_rows) : c.group_rows);
  EXPECT_EQ(p.LGRPCHG, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Lengths, MatduzenleCases,
                         ::testing::Values(AlignCase{"equal", 2, 2, 3, 2, false},
                                           AlignCase{"more_names", 3, 2, 3, 2, true},
                                           AlignCase{"more_matrix_rows", 1, 3, 3, 1, true},
                                           AlignCase{"no_names", 0, 2, 2, 0, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FeedGroups, ActivityGroupsFollowTheRoughagesOfTheLibrary) {
  ActiveProblem& one = ration({"Alfalfa Hay"});
  EXPECT_TRUE(KABKESYEMEKLE(one).empty());  // one feed: no activity groups
  EXPECT_TRUE(one.AAKTGRPADI.empty());

  ActiveProblem& p = ration({"Barley", "Alfalfa Hay"});
  p.AAKTGRPADI = {"Mine"};
  p.AAKTGRP = {new_group_row("Mine")};
  p.AAKTGMAT = {{C1, C1}};
  const auto added = KABKESYEMEKLE(p);
  EXPECT_EQ(added, (std::vector{ActivityGroup::Roughage, ActivityGroup::Concentrate}));
  EXPECT_EQ(p.AAKTGRPADI, (std::vector<std::string>{"Mine", "Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.AAKTGMAT[1], (CellRow{N, M}));
  EXPECT_EQ(p.AAKTGMAT[2], (CellRow{M, N}));
  ASSERT_EQ(p.AAKTGRP.size(), 3u);
  EXPECT_EQ(p.AAKTGRP[1].size(), kWideGroupRow);
  EXPECT_EQ(p.AAKTGRP[1][group_col::YMGNAME], "Roughage Act.       ");
  EXPECT_EQ(p.AAKTGRP[2][group_col::YMGFIX], kBlankCell);

  // Present groups, in either spelling, are not made again.
  EXPECT_TRUE(KABKESYEMEKLE(p).empty());
  ActiveProblem& upper = ration({"Barley", "Alfalfa Hay"});
  upper.AAKTGRPADI = {"ROUGHAGE ACT."};
  upper.AAKTGMAT = {{N, M}};
  EXPECT_EQ(KABKESYEMEKLE(upper), (std::vector{ActivityGroup::Concentrate}));
  EXPECT_EQ(upper.AAKTGRPADI, (std::vector<std::string>{"ROUGHAGE ACT.", "Concentrate Act."}));
  EXPECT_EQ(opener_.opened.size(), 1u);  // the roughage list was read once
}

TEST_F(FeedGroups, RemovingTheLastGroupUndoesItsAdding) {
  ActiveProblem& p = ration({"Barley", "Alfalfa Hay"});
  p.AAKTGRPADI = {"Mine"};
  p.AAKTGRP = {new_group_row("Mine")};
  p.AAKTGMAT = {{C1, C1}};
  const ActiveProblem before = p;
  add_activity_group(ActivityGroup::Roughage, p);
  remove_last_group(p);
  EXPECT_EQ(p.AAKTGRPADI, before.AAKTGRPADI);
  EXPECT_EQ(p.AAKTGRP, before.AAKTGRP);
  EXPECT_EQ(p.AAKTGMAT, before.AAKTGMAT);
}

// 10 kg fed of a 90 % DM feed and 5 kg of a 50 % DM feed: 9 + 2.5 kg of dry matter.
TEST_F(FeedGroups, FedTotalsAreTheMembersFedDryMatter) {
  ActiveProblem& p = ration({"Alfalfa Hay", "Barley", "Soy"});
  p.AAKTBMADI = {"DMI", "DM"};
  p.AAKTMAT = {{c3(0), c3(0), c3(0)}, {c3(90), c3(50), c3(88)}};
  p.AAKTYM.assign(3, CellRow(feed_col::g::kWidth, kBlankCell));
  p.AAKTYM[0][feed_col::g::YMMCOZUM] = c3(10);
  p.AAKTYM[1][feed_col::g::YMMCOZUM] = c3(5);
  // Membership by value, whichever form wrote it; the third group has no fed member.
  p.AAKTGMAT = {{C1, "     1.0000", C0}, {M, N, N}, {N, N, M}};
  RowList rows(3, CellRow(group_col::g::kWidth, kBlankCell));
  rows[0][group_col::YMGACOZUM] = c3(12);
  rows[1][group_col::YMGACOZUM] = "    *9.0000";  // a marked level reads 0
  MCGRPHESAP(rows, 4, p);
  ASSERT_EQ(rows[0].size(), kWideGroupRow);
  EXPECT_EQ(rows[0][group_col::g::YMGMCOZUM], "    11.5000");
  EXPECT_EQ(rows[0][group_col::g::YMGMCFARKI], "      0.500");
  EXPECT_EQ(rows[1][group_col::g::YMGMCOZUM], "     9.0000");
  EXPECT_EQ(rows[1][group_col::g::YMGMCFARKI], "     -9.000");
  EXPECT_EQ(rows[2][group_col::g::YMGMCOZUM], "     0.0000");
  EXPECT_EQ(rows[2][group_col::g::YMGMCFARKI], kBlankCell);  // solution and fed total both 0
  // The panes show the total with 3 decimals.
  MCGRPHESAP(rows, 3, p);
  EXPECT_EQ(rows[0][group_col::g::YMGMCOZUM], "     11.500");
  EXPECT_EQ(rows[0][group_col::g::YMGMCFARKI], "      0.500");
}

TEST_F(FeedGroups, RationRowsAreWidenedOnlyWhenShort) {
  RowList loaded(2, CellRow(group_col::g::kWidth, kBlankCell));
  widen_group_rows(loaded);
  EXPECT_EQ(loaded[1].size(), kWideGroupRow);
  RowList wide(1, CellRow(kWideGroupRow, "x"));
  widen_group_rows(wide);
  EXPECT_EQ(wide, (RowList(1, CellRow(kWideGroupRow, "x"))));
}

}  // namespace
}  // namespace zelk
