/*
 * Checks how a safety margin turns a DMI row into lower and upper limits, or refuses with a
 * message box whose text is registered with the recorder first. The DMI base is the fixed value,
 * else the mean of both limits, else, for system 2 only, a lone lower limit. The limits are the
 * base divided and multiplied by one plus the margin. It also checks the order in which the DMI is
 * read for the group-percentage dialog and how a group rate becomes a share of that DMI.
 */
#include "formulation/dmi_limits.h"

#include <gtest/gtest.h>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Builds a DMI row of the ration width with the name padded to 15; each non-empty limit is written
// with 3 decimals, and an empty one stays blank.
CellRow row(const std::string& fixed, const std::string& lower, const std::string& upper) {
  CellRow r(nutrient_col::g::kWidth, kBlankCell);
  r[nutrient_col::BMNAME] = problem_text::pad_right("DMI", 15);
  r[nutrient_col::BMFIX] = fixed.empty() ? kBlankCell : problem_text::str_num(std::stod(fixed), 11, 3);
  r[nutrient_col::BMLLIMIT] = lower.empty() ? kBlankCell : problem_text::str_num(std::stod(lower), 11, 3);
  r[nutrient_col::BMULIMIT] = upper.empty() ? kBlankCell : problem_text::str_num(std::stod(upper), 11, 3);
  return r;
}

struct MarginCase {
  const char* name;
  std::string fixed, lower, upper;
  std::string margin;
  int system;
  std::string new_lower, new_upper;  // empty: the row stays as it was
  const char* message;               // part of the box text, or nullptr
};

class SafetyMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(SafetyMargin, TurnsTheIntakeIntoLimitsOrSaysWhyNot) {
  const MarginCase& c = GetParam();
  if (c.message) recorder().expect(c.message);
  // The first row is a blank row under the name "CP"; it must come through unchanged.
  RowList rows = {CellRow(11, kBlankCell), row(c.fixed, c.lower, c.upper)};
  const RowList before = rows;
  // The margin is read with SDAYA to 3 decimals; MustRun picks the wording that asks for a new
  // nutrient estimation.
  const bool changed = KMTEMNIPAYS(WindowHandle{}, rows, {"CP", "DMI"}, SDAYA(c.margin, 3), c.system,
                                   DmiMissingWording::MustRun);
  // A refused margin must leave every cell as it was, not just the limits.
  if (c.new_upper.empty()) {
    EXPECT_FALSE(changed);
    EXPECT_EQ(rows, before);
    return;
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(rows[1][nutrient_col::BMULIMIT], c.new_upper);
  EXPECT_EQ(rows[1][nutrient_col::BMLLIMIT], c.new_lower);
  // Once limits are written, the fixed value is cleared.
  EXPECT_EQ(rows[1][nutrient_col::BMFIX], kBlankCell);
  EXPECT_EQ(rows[0], before[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafetyMargin,
    ::testing::Values(
        MarginCase{"FixedTwentyByTen", "20", "", "", "10", 1, "     18.182", "     22.000", nullptr},
        MarginCase{"AgainFromTheMeanOfTheLimits", "", "18.182", "22", "10", 1, "     18.265", "     22.100", nullptr},
        MarginCase{"FixedEighteenAndAHalfByFive", "18.5", "", "", "5", 1, "     17.619", "     19.425", nullptr},
        MarginCase{"InraLowerLimitAlone", "", "16.2", "", "15", 2, "     14.087", "     18.630", nullptr},
        MarginCase{"NrcLowerLimitAlone", "", "16.2", "", "15", 1, "", "", "DMI value not available!"},
        MarginCase{"UpperLimitAlone", "", "", "20", "10", 2, "", "", "must run a new nutrient estimation"},
        MarginCase{"CommaMargin", "20", "", "", "7,5", 1, "     18.605", "     21.500", nullptr},
        MarginCase{"ZeroMargin", "20", "", "", "0", 1, "     20.000", "     20.000", nullptr},
        MarginCase{"OverHundred", "20", "", "", "150", 1, "      8.000", "     50.000", nullptr},
        MarginCase{"NegativeRefused", "20", "", "", "-5", 1, "", "", "safety margin cannot be negative"},
        MarginCase{"LettersOnly", "20", "", "", "abc", 1, "", "", "No valid safety margin has been entered..."}),
    test::RowName());

// Neither "dmi" nor "DMI2" names the row, so nothing changes and no box appears.
TEST(SafetyMarginRow, OnlyARowNamedExactlyDmiIsTaken) {
  RowList rows = {row("20", "", ""), row("20", "", "")};
  const RowList before = rows;
  EXPECT_FALSE(KMTEMNIPAYS(WindowHandle{}, rows, {"dmi", "DMI2"}, SDAYA("10", 3), 1, DmiMissingWording::Ran));
  EXPECT_EQ(rows, before);
  EXPECT_TRUE(recorder().boxes().empty());
}

// A row with no values has no base; the Ran wording says a new estimation was run.
TEST(SafetyMarginRow, WordingFollowsThePane) {
  RowList rows = {row("", "", "")};
  recorder().expect("you ran a new nutrient estimation process.");
  EXPECT_FALSE(KMTEMNIPAYS(WindowHandle{}, rows, {"DMI"}, SDAYA("10", 3), 1, DmiMissingWording::Ran));
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Warning...");
}

// --- the DMI of the group-percentage dialog -----------------------------------------------------------

class DmiValue : public ::testing::Test {
 protected:
  void TearDown() override { active_problem().reset(); }
  // Sets up a fresh problem of the given type with a row width to match. It returns the DMI row,
  // the second of two, by reference into the active problem; the reference stays valid until the
  // row list is replaced.
  CellRow& dmi_row(char type) {
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = new_problem_header(type, "", "", "", 1);
    p.AAKTBMADI = {"CP", "DMI"};
    const std::size_t width = type == 'G' ? nutrient_col::g::kWidth : nutrient_col::k::kWidth;
    p.AAKTBM = {CellRow(width, kBlankCell), CellRow(width, kBlankCell)};
    return p.AAKTBM[1];
  }
};

TEST_F(DmiValue, TakesFixedThenLowerThenSavedSolutionThenSolutionAfterASolve) {
  CellRow& r = dmi_row('G');
  r[nutrient_col::BMULIMIT] = "     20.000";
  EXPECT_EQ(ACTKMTDEGERI(), 0.0);  // an upper limit alone gives nothing
  r[nutrient_col::BMACOZUM] = "     19.800";
  EXPECT_EQ(ACTKMTDEGERI(), 0.0);  // no solve yet
  active_problem().NCOZSAY = 1;
  // Once the solve count is set, the solution cell is read.
  EXPECT_EQ(ACTKMTDEGERI(), 19.8);
  // In a ration row the saved solution, never the difference beside it.
  r[nutrient_col::g::BMKCFARKI] = "      0.500";
  EXPECT_EQ(ACTKMTDEGERI(), 19.8);
  // The saved solution outranks the solution after a solve, the lower limit outranks both, and the
  // fixed value outranks all.
  r[nutrient_col::g::BMKCOZUM] = "     21.000";
  EXPECT_EQ(ACTKMTDEGERI(), 21.0);
  r[nutrient_col::BMLLIMIT] = "     18.000";
  EXPECT_EQ(ACTKMTDEGERI(), 18.0);
  r[nutrient_col::BMFIX] = "     22.500";
  EXPECT_EQ(ACTKMTDEGERI(), 22.5);
}

// A compound row keeps its saved solution in its own column, and it is read without setting the
// solve count.
TEST_F(DmiValue, CompoundRowReadsItsSavedSolution) {
  CellRow& r = dmi_row('K');
  r[nutrient_col::k::BMKCOZUM] = "     17.000";
  EXPECT_EQ(ACTKMTDEGERI(), 17.0);
}

struct PercentCase {
  const char* name;
  const char* rate;
  const char* dmi;
  const char* shown_rate;
  const char* value;
  bool negative;
};

class GroupPercent : public ::testing::TestWithParam<PercentCase> {};

// The rate is shown with 2 decimals, cut. The value is that rate as a percent of the DMI, written
// with 3 decimals.
TEST_P(GroupPercent, IsTheRateOfTheDmiWithThreeDecimals) {
  const PercentCase& c = GetParam();
  const GroupPercentValue v = group_percent_value(c.rate, c.dmi);
  EXPECT_EQ(v.rate, c.shown_rate);
  EXPECT_EQ(v.value, c.value);
  EXPECT_EQ(v.negative, c.negative);
}

// 20 % of 22.5 is 4.5. 12.559 is cut to 12.55, and 12.55 % of 20 is 2.51. Letters give a blank
// rate and 0. A negative rate still computes, -2.5, and is flagged.
INSTANTIATE_TEST_SUITE_P(Rates, GroupPercent,
                         ::testing::Values(PercentCase{"Twenty", "20.00", "    22.5000", "      20.00", "      4.500", false},
                                           PercentCase{"Comma", "12,5", "    20.0000", "      12.50", "      2.500", false},
                                           PercentCase{"ThirdDecimalCut", "12.559", "    20.0000", "      12.55", "      2.510", false},
                                           PercentCase{"Eighty", "80.00", "    25.0000", "      80.00", "     20.000", false},
                                           PercentCase{"OverHundred", "150", "    25.0000", "     150.00", "     37.500", false},
                                           PercentCase{"Letters", "abc", "    25.0000", "           ", "      0.000", false},
                                           PercentCase{"Negative", "-10", "    25.0000", "     -10.00", "     -2.500", true}),
                         test::RowName());

// --- the margin table of the feeds-and-nutrients window ----------------------------------------------

namespace nc = nutrient_col;
const std::string B = kBlankCell;
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }

struct MarginTableCase {
  const char* name;
  const char* margin;
  CellRow dmi;  // fixed, lower, upper
  int system;
  const char* box;  // part of the box text, nullptr for none
  CellRow result;
};

class DmiMargin : public ::testing::TestWithParam<MarginTableCase> {};

TEST_P(DmiMargin, WidensTheDmiRowOrSaysWhyNot) {
  const MarginTableCase& c = GetParam();
  if (c.box != nullptr) recorder().expect(c.box);
  // Two short rows: name, unit, then the fixed, lower and upper cells.
  RowList rows{{"DM", "%", B, B, B}, {"DMI", "Kg/Day", c.dmi[0], c.dmi[1], c.dmi[2]}};
  // A change happens exactly when no box is expected.
  const bool changed = KMTEMNIPAYS({}, rows, {"DM", "DMI"}, c.margin, c.system, DmiMissingWording::Ran);
  EXPECT_EQ(changed, c.box == nullptr);
  EXPECT_EQ(rows[1][nc::BMFIX], c.result[0]);
  EXPECT_EQ(rows[1][nc::BMLLIMIT], c.result[1]);
  EXPECT_EQ(rows[1][nc::BMULIMIT], c.result[2]);
}

// 5 % on a fixed 20: 20 / 1.05 = 19.048 and 21. 10 % on 18 to 22 uses the mean 20: 18.182 and 22.
// Under system 2 a lone 19 gives 17.273 and 20.9; under system 1 it is refused and left as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, DmiMargin,
    ::testing::Values(
        MarginTableCase{"five_on_fixed_20", "5", {n3(20), B, B}, 1, nullptr, {B, n3(19.048), n3(21)}},
        MarginTableCase{"ten_on_18_to_22", "10", {B, n3(18), n3(22)}, 1, nullptr, {B, n3(18.182), n3(22)}},
        MarginTableCase{"zero_gives_equal_limits", "0", {n3(20), B, B}, 1, nullptr, {B, n3(20), n3(20)}},
        MarginTableCase{"negative_changes_nothing", "-10", {n3(20), B, B}, 1, "negative", {n3(20), B, B}},
        MarginTableCase{"blank_changes_nothing", "  ", {n3(20), B, B}, 1, "No valid safety margin", {n3(20), B, B}},
        MarginTableCase{"inra_takes_a_lone_lower", "10", {B, n3(19), B}, 2, nullptr, {B, n3(17.273), n3(20.9)}},
        MarginTableCase{"nrc_lone_lower_has_no_base", "10", {B, n3(19), B}, 1, "DMI value not available!",
                   {B, n3(19), B}}),
    test::RowName());

}  // namespace
}  // namespace zelk
