/*
 * Tests how a requirement model's rows reach the active problem. The fixture builds a ration with
 * one feed and four nutrients and clears its flags, so any change the hand-over makes shows. In
 * the fixture, where no row has a limit, rows merge without a question. Once a limit is set, the
 * user is asked and a No leaves everything as it was. With two nutrient rows the problem is
 * replaced and emptied instead, and that result survives a save and reload. Rows that are not
 * numbers are refused, and a missing or cancelled model changes nothing. The adjustment data turns
 * nutrient levels into rates of the dry matter intake.
 */
#include "formulation/requirement_handover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell_api/shell_state.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"
#include "platform/dbf/dbf_table.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;
namespace nc = nutrient_col;
const std::string B = kBlankCell;
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }
std::string pad(const std::string& s, std::size_t w) { return problem_text::pad_right(s, w); }

// Lays out the five cells a model row carries: the name padded to 15, the unit padded to 11, then
// fix, lower and upper.
CellRow req(const std::string& name, const std::string& unit, const std::string& fix, const std::string& lower,
            const std::string& upper) {
  return {pad(name, 15), pad(unit, 11), fix, lower, upper};
}

// Sets the results cell to 7 so the tests can see that results survive a merge. The matrix row
// gets one cell for each feed already present, keeping the parallel lists in step.
void add_nutrient(ActiveProblem& p, const std::string& name, const std::string& fix = B, const std::string& lower = B) {
  CellRow row(13, B);
  row[nc::BMNAME] = pad(name, 15);
  row[nc::BMUNIT] = pad("Kg/Day", 11);
  row[nc::BMFIX] = fix;
  row[nc::BMLLIMIT] = lower;
  row[nc::BMACOZUM] = n3(7);
  p.AAKTBM.push_back(row);
  p.AAKTBMADI.push_back(name);
  p.AAKTBMBIRIM.push_back("Kg/Day");
  p.AAKTMAT.push_back(CellRow(p.AAKTYMADI.size(), n3(1)));
}

// Feeds added before any nutrient get their matrix cells later from add_nutrient. Feeds added
// afterwards extend each existing matrix row by one.
void add_feed(ActiveProblem& p, const std::string& name) {
  CellRow row(feed_col::g::kWidth, B);
  row[feed_col::YMNAME] = pad(name, 30);
  row[feed_col::YMPRICE] = n3(4.5);
  p.AAKTYM.push_back(row);
  p.AAKTYMADI.push_back(name);
  p.AAKTYMSTOK.push_back(true);
  p.AAKTYMMAN.push_back(B);
  for (CellRow& m : p.AAKTMAT) m.push_back(n3(1));
}

// A beef model's run: three rows, a description, its tag, NE and an input that lands in the problem.
RequirementModelResult beef_result() {
  RequirementModelResult r;
  r.rows = {req("DMI", "Kg/Day", n3(9.2), B, B), req("CP", "g/Day", B, n3(900), n3(1100)),
            req("NDF", "Kg/Day", B, n3(2.5), B)};
  r.description = {"Growing steer", "350 kg"};
  r.model_tag = "NRC_BC_01";
  r.NE = 6.5432;
  // Only a hand-over that takes the rows runs this. NBCTYPE staying 0 shows that the inputs were
  // not stored.
  r.store_inputs = [](ActiveProblem& p) { p.NBCTYPE = 7; };
  return r;
}

class Handover : public ::testing::Test {
 protected:
  void SetUp() override {
    LRMATRIS = false;
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", "1"};
    p.NREQSYSTEM = 1;
    add_feed(p, "Arpa");
    add_nutrient(p, "DM");
    add_nutrient(p, "DMI");
    add_nutrient(p, "CP");
    add_nutrient(p, "NE_M");
    // Cleared after building, so that the flags the checks below read are set only by hand_over.
    p.clear_flags();
  }
};

TEST_F(Handover, MergeWithoutLimitsAsksNothingAndMatchesNamesExactly) {
  ActiveProblem& p = active_problem();
  // Lower case makes this row miss the model's "DMI", showing that names are matched exactly.
  p.AAKTBMADI[1] = "dmi";
  // The fixture's rows have no fix or lower limit, so the merge asks no question.
  EXPECT_EQ(hand_over(beef_result(), kNUTREQESTBC, {}), HandoverOutcome::Merged);
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_EQ(p.AAKTBM[1][nc::BMFIX], B);  // "dmi" is not "DMI"
  EXPECT_EQ(p.AAKTBM[2][nc::BMLLIMIT], n3(900));
  EXPECT_EQ(p.AAKTBM[2][nc::BMULIMIT], n3(1100));
  EXPECT_EQ(p.AAKTBM[2][nc::BMACOZUM], n3(7));  // results stay
  EXPECT_EQ(p.AAKTBM.size(), 4u);               // "NDF" is not added
  EXPECT_EQ(p.AAKTYM.size(), 1u);
  EXPECT_EQ(p.CREQMODEL, "NRC_BC_01");
  EXPECT_DOUBLE_EQ(p.NBCNETOT, 6.5432);
  EXPECT_EQ(p.NBCTYPE, 7);
  EXPECT_EQ(p.AAKTADESC, beef_result().description);
  EXPECT_TRUE(p.LBMCHG && p.LMATCHG);
}

TEST_F(Handover, NoToTheQuestionChangesNothingModelValuesIncluded) {
  ActiveProblem& p = active_problem();
  // Giving NE_M a lower limit makes the problem hold a limit, so the hand-over asks first.
  p.AAKTBM[3][nc::BMLLIMIT] = n3(12);
  p.CREQMODEL = "NRC_DC_01";
  p.NBCNETOT = 1.5;
  const RowList before = p.AAKTBM;
  recorder().expect("Substitute for current needs?", BoxAnswer::No);
  EXPECT_EQ(hand_over(beef_result(), kNUTREQESTBC, {}), HandoverOutcome::Declined);
  EXPECT_EQ(recorder().boxes()[0].text, kQuestion2);
  EXPECT_EQ(p.AAKTBM, before);
  EXPECT_EQ(p.CREQMODEL, "NRC_DC_01");
  EXPECT_DOUBLE_EQ(p.NBCNETOT, 1.5);
  EXPECT_EQ(p.NBCTYPE, 0);
  EXPECT_TRUE(p.AAKTADESC.empty());
  EXPECT_FALSE(p.any_changed());
}

TEST_F(Handover, YesMergesAndClearsLimitsTheModelDoesNotGive) {
  ActiveProblem& p = active_problem();
  p.AAKTBM[3][nc::BMLLIMIT] = n3(12);
  recorder().expect("Substitute for current needs?", BoxAnswer::Yes);
  EXPECT_EQ(hand_over(beef_result(), kNUTREQESTBC, {}), HandoverOutcome::Merged);
  // The model gives no NE_M row, so a Yes clears its lower limit. DMI, matched this time, takes
  // its fix of 9.2.
  EXPECT_EQ(p.AAKTBM[3][nc::BMLLIMIT], B);
  EXPECT_EQ(p.AAKTBM[1][nc::BMFIX], n3(9.2));
}

TEST_F(Handover, ReplaceOnTwoRowsEmptiesTheProblemAndWarns) {
  ActiveProblem& p = active_problem();
  // Cutting the problem to two nutrient rows (DM and DMI) leads this hand-over to replace rather
  // than merge.
  p.AAKTBM.resize(2);
  p.AAKTBMADI.resize(2);
  p.AAKTBMBIRIM.resize(2);
  p.AAKTMAT.resize(2);
  p.AAKTBMO = {{"CP", "DMI", B, B, B}};
  p.AAKTGRP = {{"Tahıl", B, B, B, B}};
  p.AAKTGRPADI = {"Tahıl"};
  p.AAKTGMAT = {{"     1.0000"}};
  recorder().expect(kAddFeedsAgainText);
  EXPECT_EQ(hand_over(beef_result(), kNUTREQESTBC, {}), HandoverOutcome::Replaced);
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "CP", "NDF"}));
  EXPECT_EQ(p.AAKTBMBIRIM, (std::vector<std::string>{"Kg/Day", "g/Day", "Kg/Day"}));
  ASSERT_EQ(p.AAKTBM.size(), 3u);
  // The model's five-cell rows are widened to the problem's 13 columns.
  EXPECT_EQ(p.AAKTBM[0].size(), 13u);
  EXPECT_EQ(p.AAKTBM[0][nc::BMFIX], n3(9.2));
  EXPECT_TRUE(p.AAKTYM.empty() && p.AAKTYMADI.empty() && p.AAKTYMSTOK.empty() && p.AAKTYMMAN.empty());
  EXPECT_TRUE(p.AAKTBMO.empty() && p.AAKTGRP.empty() && p.AAKTGRPADI.empty() && p.AAKTGMAT.empty());
  // There are no feeds left, so each of the three new nutrients gets an empty matrix row.
  EXPECT_EQ(p.AAKTMAT, RowList(3));
  // Every emptied part is marked, so a save writes what the window shows.
  EXPECT_TRUE(p.LYMCHG && p.LYMLISTCHG && p.LYMMANCHG && p.LBMCHG && p.LBMOCHG && p.LGRPCHG && p.LMATCHG);
}

TEST_F(Handover, ReplaceSaveAndReloadAgree) {
  // The file name holds a Turkish letter and a blank, so the whole save and reload runs on such a
  // path.
  const std::string path = (test::home_dir() / "Düve rasyonu.ZVD").string();
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  ActiveProblem& p = active_problem();
  p.AAKTBM.resize(2);
  p.AAKTBMADI.resize(2);
  p.AAKTBMBIRIM.resize(2);
  p.AAKTMAT.resize(2);
  // Marking every part changed makes the first save write the whole two-row problem before it is
  // replaced.
  p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMCHG = p.LMATCHG = p.LPARMCHG = true;
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());

  recorder().expect(kAddFeedsAgainText);
  hand_over(beef_result(), kNUTREQESTBC, {});
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  const RowList nutrients = p.AAKTBM;
  p.reset();
  // Loads into the reset problem from the same table that both saves wrote to.
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  table.close();
  EXPECT_TRUE(p.AAKTYMADI.empty());
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "CP", "NDF"}));
  EXPECT_EQ(p.AAKTADESC, beef_result().description);
  for (std::size_t i = 0; i < nutrients.size(); ++i) {
    // Compares the cells from the fix column through the upper limit for each nutrient row.
    for (int c = nc::BMFIX; c <= nc::BMULIMIT; ++c) EXPECT_EQ(p.AAKTBM[i][c], nutrients[i][c]);
  }
  // A separate reader decodes the file strictly in cp1254. This confirms that no feed names and
  // exactly the three new nutrient names reached the disk.
  const auto result = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
print([r['YMADI'].strip() for r in t if r['YMADI'].strip()], [r['BMADI'].strip() for r in t if r['BMADI'].strip()])
)",
                                       {path});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "[] ['DMI', 'CP', 'NDF']\n");
}

// A model that divided by zero gives a row that is not a number; handed over, it would blank the
// problem's limits. The hand-over refuses it, merging or replacing, and the problem stays as it was.
TEST_F(Handover, ARowThatIsNotANumberIsRefusedAndChangesNothing) {
  // NaN and both infinities are each tried, once merging and once replacing.
  const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (const bool replacing : {false, true}) {
    for (double value : bad) {
      ActiveProblem& p = active_problem();
      // Rebuilds the fixture on every round, so nothing from an earlier round carries over.
      SetUp();
      // This gives the problem a limit, so a merge would ask first. The single box checked below
      // shows the refusal comes before any question.
      p.AAKTBM[2][nc::BMLLIMIT] = n3(800);
      if (replacing) {
        p.AAKTBM.resize(2), p.AAKTBMADI.resize(2), p.AAKTBMBIRIM.resize(2), p.AAKTMAT.resize(2);
      }
      const ActiveProblem before = p;
      RequirementModelResult r = beef_result();
      r.rows.push_back(req("UFL", "UFL/Day", B, requirement_cell(value, 11, 3), B));
      recorder().clear();
      recorder().expect(kNotANumberText);
      EXPECT_EQ(hand_over(r, kINRA_NREQEST_SA, {}), HandoverOutcome::Refused);
      ASSERT_EQ(recorder().boxes().size(), 1u);
      // The refusal's text ends with the bad row's name.
      EXPECT_EQ(recorder().boxes()[0].text, std::string(kNotANumberText) + "UFL");
      EXPECT_EQ(p.AAKTBM, before.AAKTBM);
      EXPECT_EQ(p.AAKTYMADI, before.AAKTYMADI);
      EXPECT_TRUE(p.AAKTADESC.empty());
      EXPECT_TRUE(p.CREQMODEL.empty());
      EXPECT_FALSE(p.any_changed());
    }
  }
}

TEST_F(Handover, CancelledOrMissingModelChangesNothing) {
  // The registry is copied here and restored at the end, so the model set below does not leak into
  // other tests.
  RequirementModels saved = requirement_models();
  recorder().expect(kModelNotAvailableText);
  // No model is registered for this kind yet, so the outcome is Unavailable.
  EXPECT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Unavailable);
  requirement_models().set(RequirementModelKind::NRDAIRYCATLE01,
                           [](WindowHandle, int mode) -> std::optional<RequirementModelResult> {
                             EXPECT_EQ(mode, 1);
                             // A model that returns nothing counts as cancelled by the user.
                             return std::nullopt;
                           });
  EXPECT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Cancelled);
  EXPECT_FALSE(active_problem().any_changed());
  requirement_models() = saved;
}

struct AdjustmentCase {
  const char* name;
  const char* tag;
  double dmi;
  bool library;
  std::vector<AdjustmentRow> rows;
};

class AdjustmentData : public ::testing::TestWithParam<AdjustmentCase> {};

TEST_P(AdjustmentData, RatesOfTheDryMatterIntake) {
  const AdjustmentCase& c = GetParam();
  ActiveProblem p;
  p.AAKTPARM = {"G"};
  p.NCOZSAY = 1;
  p.CREQMODEL = c.tag;
  p.AAKTBMADI = {"DMI", "TDN", "EE", "NDF"};
  p.AAKTYMADI = {"Yonca", "Saman", "Arpa", "Silaj"};
  p.AAKTYM = {{"Yonca", B, B, B, B, n3(6)}, {"Saman", B, B, B, B, n3(3)}, {"Arpa", B, B, B, B, n3(5)},
              {"Silaj", B, B, B, B, n3(0)}};
  // Only the fourth matrix row (NDF) needs values here. The amounts in the feed rows are 6, 3, 5
  // and 0.
  p.AAKTMAT = {{}, {}, {}, {n3(50), n3(40), n3(20), n3(60)}};
  // TDN rate: 14.5 / 20.3 x 100 = 71.43. EE: 812 / 20.3 = 40, given as 4.00.
  const std::vector<std::string> levels{n3(c.dmi), n3(14.5), n3(812), n3(0)};
  auto groups = [&]() -> RoughageGroups {
    // Without library groups the NDF rate is left out. With them, the roughages give 6 x 50 + 3 x
    // 40 + 0 x 60 = 420, and 420 / 20.3 x 100 = 2068.97. Arpa, a concentrate, is not counted.
    if (!c.library) return std::nullopt;
    return std::vector<std::string>{"Roughage", "Roughage", "Concentrate", "Roughage"};
  };
  const auto rows = ration_adjustment_data(levels, groups, p);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(*rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustmentData,
    ::testing::Values(
        AdjustmentCase{"dairy", "NRC_DC_01", 20.3, true,
                       {{kTdnRateLabel, "      71.43"}, {kEeRateLabel, "       4.00"}, {kNdfRateLabel, "    2068.97"}}},
        AdjustmentCase{"dairy_without_library", "NRC_DC_01", 20.3, false,
                       {{kTdnRateLabel, "      71.43"}, {kEeRateLabel, "       4.00"}}},
        AdjustmentCase{"beef_has_only_tdn", "NRC_BC_01", 20.3, true, {{kTdnRateLabel, "      71.43"}}},
        AdjustmentCase{"zero_intake_gives_an_empty_list", "NRC_DC_01", 0, true, {}}),
    test::RowName());

TEST(AdjustmentData, NothingBeforeASolveOrForOtherModels) {
  ActiveProblem p;
  p.CREQMODEL = "NRC_DC_01";
  // NCOZSAY is 0, meaning no solve yet, so there is no data. The next check sets a solve but uses
  // another model's tag, which also gives no data.
  EXPECT_FALSE(ration_adjustment_data({}, nullptr, p));
  p.NCOZSAY = 1;
  p.CREQMODEL = "NRC_DC_89";
  EXPECT_FALSE(ration_adjustment_data({}, nullptr, p));
}

}  // namespace
}  // namespace zelk
