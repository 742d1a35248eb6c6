/*
 * Checks the rules behind the limit cells of a row: what an edit to the fixed value, lower limit,
 * upper limit or another cell writes, which neighbouring cells it clears and how many warnings it
 * raises. It also checks which icon shows where a solution meets a limit, the decimals looked up
 * for nutrient abbreviations, and the DMI intake read from a problem. Each parameterized case
 * passes its inputs to one rule and compares every field of the result. The icon cases set the
 * solve count and status globals first, because the icon rules read them.
 */
#include "formulation/cell_rules.h"

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "solver/solver_globals.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Builds an 11-wide cell with 3 decimals, the form the row cells hold; 20 gives "     20.000".
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }
// A limit cell holding this blank text counts as not set.
const std::string B = kBlankCell;

// The ration and compound formatters differ only in the second field, which the cases show as the
// decimals written: 12.37 becomes "     12.300" here.
constexpr CellFormatter kRation{CellFormat::Sdaya3, 3};
// Four decimals, cut rather than rounded: 1.23456 becomes "     1.2345".
constexpr CellFormatter kCompound{CellFormat::Sdaya3, 4};

// One edit: the role of the edited cell, the typed text and the row's fixed, lower and upper
// cells. Then the expected cell text, the cells to clear, the warning tones and whether the
// fixed-value conflict was raised.
struct EditCase {
  const char* name;
  LimitRole role;
  const char* typed;
  LimitCells row;
  CellFormatter format;
  // The decimals defined for the row's nutrient; with 1, a typed 12.37 is cut to 12.3 before being
  // written with 3 decimals.
  int row_decimals;
  std::string text;
  bool clear_fix, clear_lower, clear_upper;
  int beeps;
  bool fix_conflict;
};

class LimitEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(LimitEdit, KeepsTheRowConsistent) {
  const EditCase& c = GetParam();
  // The row is passed by value in each case, so the outcome only reports the clears and never
  // applies them.
  const LimitEditOutcome out = limit_edit(c.role, c.typed, c.row, c.format, c.row_decimals);
  EXPECT_EQ(out.text, c.text);
  EXPECT_EQ(out.clear_fix, c.clear_fix);
  EXPECT_EQ(out.clear_lower, c.clear_lower);
  EXPECT_EQ(out.clear_upper, c.clear_upper);
  EXPECT_EQ(out.beeps, c.beeps);
  EXPECT_EQ(out.fix_conflict, c.fix_conflict);
}

// Worked cases: a lower limit of 20 against an upper of 20 is kept, clears the upper limit and
// beeps once; 25 is dropped. "12,5" reads as 12.5, which is above 12.3, so it is dropped. A lower
// limit of 20 beside a fixed 15 and an upper 20 beeps twice: once for the fixed value and once for
// the equal limit. A feed cell loses its minus sign, and -0.0004 rounds to "      0.000".
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitEdit,
    ::testing::Values(
        EditCase{"lower_equal_to_upper_clears_upper", LimitRole::Lower, "20", {B, B, n3(20)}, kThreeDecimals, 4,
                 n3(20), false, false, true, 1, false},
        EditCase{"lower_above_upper_is_dropped", LimitRole::Lower, "25", {B, B, n3(20)}, kThreeDecimals, 4, B,
                 false, false, false, 1, false},
        EditCase{"upper_equal_to_lower_clears_lower", LimitRole::Upper, "10", {B, n3(10), B}, kThreeDecimals, 4,
                 n3(10), false, true, false, 1, false},
        EditCase{"upper_below_lower_is_dropped", LimitRole::Upper, "5", {B, n3(10), B}, kThreeDecimals, 4, B, false,
                 false, false, 1, false},
        EditCase{"fixed_value_clears_both_limits", LimitRole::Fix, "15", {B, n3(10), n3(20)}, kThreeDecimals, 4,
                 n3(15), false, true, true, 0, false},
        EditCase{"limit_beside_fixed_value_is_dropped", LimitRole::Lower, "5", {n3(15), B, B}, kThreeDecimals, 4, B,
                 false, false, false, 1, true},
        EditCase{"equal_limit_beside_fixed_value_clears_both", LimitRole::Lower, "20", {n3(15), B, n3(20)},
                 kThreeDecimals, 4, B, false, false, true, 2, true},
        EditCase{"comma_is_read_before_the_compare", LimitRole::Lower, "12,5", {B, B, n3(12.3)}, kThreeDecimals, 4,
                 B, false, false, false, 1, false},
        EditCase{"ration_nutrient_of_one_decimal", LimitRole::Fix, "12.37", {B, B, B}, kRation, 1, "     12.300",
                 false, false, false, 0, false},
        EditCase{"compound_nutrient_without_definition", LimitRole::Fix, "1.23456", {B, B, B}, kCompound, 4,
                 "     1.2345", false, false, false, 0, false},
        EditCase{"cleared_cell_stays_empty", LimitRole::Lower, "   ", {B, B, n3(20)}, kThreeDecimals, 4, B, false,
                 false, false, 0, false},
        EditCase{"price_with_comma", LimitRole::Other, "12,5", {n3(1), B, B}, kThreeDecimals, 4, "     12.500",
                 false, false, false, 0, false},
        EditCase{"minus_sign_of_a_feed_cell_is_dropped", LimitRole::Other, "-5", {B, B, B}, kThreeDecimals, 4,
                 "      5.000", false, false, false, 0, false},
        EditCase{"feed_limit_is_cut", LimitRole::Fix, "12,3456", {B, B, B}, kThreeDecimals, 4, "     12.345", false,
                 false, false, 0, false},
        EditCase{"group_limit_is_rounded", LimitRole::Fix, "12,3456", {B, B, B}, kRoundedThreeDecimals, 4,
                 "     12.346", false, false, false, 0, false},
        EditCase{"group_limit_minus_dropped", LimitRole::Upper, "-0.0004", {B, B, B}, kRoundedThreeDecimals, 4,
                 "      0.000", false, false, false, 0, false}),
    test::RowName());

// With a fixed value and an equal upper limit, the outcome carries two beeps and the conflict
// flag, so announce sounds two tones and shows one box with the expected conflict text.
TEST(LimitEdit, AnnounceSoundsEachToneAndShowsTheFixedValueBox) {
  recorder().expect(kFixConflictText);
  announce(limit_edit(LimitRole::Lower, "20", {n3(15), B, n3(20)}, kThreeDecimals), WindowHandle{});
  EXPECT_EQ(recorder().tones().size(), 2u);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Warning...");
}

struct IconCase {
  const char* name;
  LimitCells row;
  const char* solution;
  const char* compared;  // feed grids: the value compared with the limits; nullptr: the nutrient rule
  const char* max_price;
  const char* status;
  LimitIcon icon;
};

class LimitIconRule : public ::testing::TestWithParam<IconCase> {};

TEST_P(LimitIconRule, ShowsWhereTheSolutionMeetsALimit) {
  const IconCase& c = GetParam();
  // The icon rules read these globals, so each case sets them: a status other than "E" or a solve
  // count of 0 gives no icon.
  active_problem().NCOZSAY = 1;
  G_COZUM_DURUM = c.status;
  // A null compared value selects the nutrient rule; any other value, even an empty one, selects
  // the feed rule.
  const LimitIcon icon = c.compared == nullptr ? nutrient_limit_icon(c.row, c.solution)
                                               : feed_limit_icon(c.row, c.solution, c.compared, c.max_price);
  EXPECT_EQ(icon, c.icon);
}

// A solution cell starting with "*" reads as 0, so it meets a lower limit of 0. When both limits
// are equal, the upper icon wins. A blank feed solution still shows the lower icon when a maximum
// price is given. A feed compares the given amount, 9, with the upper limit, not the solution of
// 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitIconRule,
    ::testing::Values(
        IconCase{"fixed_met", {n3(18), B, B}, "     18.000", nullptr, "", "E", LimitIcon::ASOK},
        IconCase{"fixed_missed", {n3(18), B, B}, "     18.500", nullptr, "", "E", LimitIcon::None},
        IconCase{"lower_alone_met", {B, n3(10), B}, "     10.000", nullptr, "", "E", LimitIcon::ASOK},
        IconCase{"upper_alone_met", {B, B, n3(20)}, "     20.000", nullptr, "", "E", LimitIcon::YUKOK},
        IconCase{"both_at_upper", {B, n3(10), n3(20)}, "     20.000", nullptr, "", "E", LimitIcon::YUKOK},
        IconCase{"both_at_lower", {B, n3(10), n3(20)}, "     10.000", nullptr, "", "E", LimitIcon::ASOK},
        IconCase{"equal_limits_show_upper", {B, n3(15), n3(15)}, "     15.000", nullptr, "", "E", LimitIcon::YUKOK},
        IconCase{"marked_solution_reads_zero", {B, n3(0), B}, "   *12.000", nullptr, "", "E", LimitIcon::ASOK},
        IconCase{"no_optimum_no_icon", {n3(18), B, B}, "     18.000", nullptr, "", "H", LimitIcon::None},
        IconCase{"nutrient_without_solution", {B, n3(0), B}, "           ", nullptr, "", "E", LimitIcon::None},
        IconCase{"feed_outside_with_max_price", {B, B, B}, "           ", "", "     12.500", "E", LimitIcon::ASOK},
        IconCase{"feed_outside_without_max_price", {B, B, B}, "           ", "", "           ", "E",
                 LimitIcon::None},
        IconCase{"feed_compares_amount_given", {B, B, n3(9)}, "      3.000", "      9.000", "", "E",
                 LimitIcon::YUKOK},
        IconCase{"feed_not_optimal", {B, B, B}, "           ", "", "     12.500", "H", LimitIcon::None}),
    test::RowName());

// No solve yet: a solution that meets the fixed value still shows nothing.
TEST(LimitIconRule, NothingBeforeTheFirstSolve) {
  active_problem().NCOZSAY = 0;
  G_COZUM_DURUM = "E";
  EXPECT_EQ(nutrient_limit_icon({n3(18), B, B}, n3(18)), LimitIcon::None);
}

// Matching is exact and case-sensitive, so "cp" finds nothing. "CP" has two definitions and takes
// the later one, 0. Names without a definition get 4.
TEST(GETAOFDECS, TakesTheDecimalsOfExactlyEqualAbbreviations) {
  const std::vector<std::string> names{"DM", "CP", "cp", "Ca"};
  const std::vector<NutrientDecimals> defs{{1, "CP", 1}, {2, "Ca", 2}, {3, "CP", 0}, {4, "NDF", 3}};
  EXPECT_EQ(GETAOFDECS(names, defs), (std::vector<int>{4, 0, 4, 2}));
}

struct DmiCase {
  const char* name;
  bool has_dmi;
  LimitCells row;
  double value;
};

class DmiIntake : public ::testing::TestWithParam<DmiCase> {};

TEST_P(DmiIntake, ReadsTheDmiRow) {
  const DmiCase& c = GetParam();
  ActiveProblem p;
  // Only the exact name "DMI" selects the row, so the lowercase name leaves the value at 0.
  p.AAKTBMADI = {"DM", c.has_dmi ? "DMI" : "dmi"};
  p.AAKTBM = {{"DM", "%", B, B, B}, {"DMI", "Kg/Day", c.row.fix, c.row.lower, c.row.upper}};
  // Uses the fixed value if it is nonzero, else the mean of both limits, else the lone lower
  // limit; an upper limit alone gives 0. For 18 and 22 the mean is 20.
  EXPECT_DOUBLE_EQ(ACTKMTDEGERI3(p), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, DmiIntake,
                         ::testing::Values(DmiCase{"fixed", true, {n3(20), B, B}, 20},
                                           DmiCase{"lower_alone", true, {B, n3(18), B}, 18},
                                           DmiCase{"upper_alone_gives_nothing", true, {B, B, n3(22)}, 0},
                                           DmiCase{"mean_of_both", true, {B, n3(18), n3(22)}, 20},
                                           DmiCase{"fixed_zero_falls_to_lower", true, {n3(0), n3(18), B}, 18},
                                           DmiCase{"no_dmi_row", false, {n3(20), B, B}, 0}),
                         test::RowName());

}  // namespace
}  // namespace zelk
