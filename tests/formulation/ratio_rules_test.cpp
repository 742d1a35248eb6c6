/*
 * Tests how ratio limits are typed, which nutrients may form a ratio, when a ratio already exists,
 * and how the fed ratio is computed and written. Typed limits are cut to the problem type's
 * decimals: three in a 'G' ration and four in a 'K' compound feed. The fed-ratio tests share one
 * two-feed fixture, and its worked numbers are traced in the comments.
 */
#include "formulation/ratio_rules.h"

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "support/row_name.h"

namespace zelk {
namespace {

const std::string B = kBlankCell;
// Builds an 11-wide cell with d decimals, the same layout the expected limit and matrix texts use.
std::string cell(double v, int d) { return problem_text::str_num(v, 11, d); }

struct FormatCase {
  const char* name;
  char type;
  const char* typed;
  std::string stored;
};

class RatioCellFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RatioCellFormat, CutsToTheProblemTypesDecimals) {
  const FormatCase& c = GetParam();
  // The row is all blank, so no other limit can refuse the edit. The comma is read as a decimal
  // point, and 0.12345 keeps 0.1234 in 'K' where rounding would give 0.1235.
  const LimitEditOutcome out = limit_edit(LimitRole::Lower, c.typed, {B, B, B}, ratio_cell_format(c.type));
  EXPECT_EQ(out.text, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatioCellFormat,
    ::testing::Values(FormatCase{"comma_in_a_ration", 'G', "1,25", "      1.250"},
                      FormatCase{"whole_number_in_a_compound_feed", 'K', "2", "     2.0000"},
                      FormatCase{"five_decimals_cut_in_a_ration", 'G', "0.12345", "      0.123"},
                      FormatCase{"five_decimals_cut_in_a_compound_feed", 'K', "0.12345", "     0.1234"}),
    test::RowName());

// The typed value is compared as it will be stored: "2,5" against an upper limit of 2 is above it.
TEST(RatioLimitEdit, CommaValueIsComparedWhole) {
  // The third cell holds the upper limit. "2,5" is read as 2.5, which is above 2, so the lower
  // limit stays blank and one beep is counted.
  const LimitEditOutcome out = limit_edit(LimitRole::Lower, "2,5", {B, B, cell(2, 3)}, ratio_cell_format('G'));
  EXPECT_EQ(out.text, B);
  EXPECT_EQ(out.beeps, 1);
}

TEST(RatioCandidates, WeightIsOfferedOnlyInARation) {
  const std::vector<std::string> names{"DM", "WEIGHT", "CP"};
  // In 'K' only WEIGHT is dropped and the order is kept. In 'G' the list comes back unchanged.
  EXPECT_EQ(ratio_candidates(names, 'K'), (std::vector<std::string>{"DM", "CP"}));
  EXPECT_EQ(ratio_candidates(names, 'G'), names);
}

struct ExistCase {
  const char* name;
  const char* numerator;
  const char* denominator;
  bool exists;
};

class RatioExists : public ::testing::TestWithParam<ExistCase> {};

TEST_P(RatioExists, ComparesNumeratorAndDenominatorSeparately) {
  // "AB"/"C" sits beside "A"/"BC" because both join to "ABC". Only a separate match of each part
  // keeps them apart.
  const RowList rows{new_ratio_row("Ca", "P", ratio_col::kWidth), new_ratio_row("AB", "C", ratio_col::kWidth)};
  const ExistCase& c = GetParam();
  EXPECT_EQ(ISBMOEXIST(rows, c.numerator, c.denominator), c.exists);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatioExists,
                         ::testing::Values(ExistCase{"same_ratio", "Ca", "P", true},
                                           ExistCase{"other_letter_case_and_blanks", " CA ", "p", true},
                                           ExistCase{"turned_round", "P", "Ca", false},
                                           ExistCase{"names_joined_differently", "A", "BC", false},
                                           ExistCase{"same_joined_names", "AB", "C", true}),
                         test::RowName());

TEST(RatioExists, TurkishDottedILettersMatchTheirCapitals) {
  // The capital dotted İ must fold to a lower-case i for this match to hold.
  const RowList rows{new_ratio_row("İYOT", "Ca", ratio_col::kWidth)};
  EXPECT_TRUE(ISBMOEXIST(rows, "iyot", "ca"));
}

// Two feeds fed: 10 kg at 90 % DM and 5 kg at 50 % DM give 9 and 2.5 kg of dry matter.
ActiveProblem fed_fixture() {
  ActiveProblem p;
  p.AAKTPARM = {"G"};
  p.AAKTBMADI = {"DM", "CA", "P"};
  p.AAKTYMADI = {"Barley", "Hay"};
  p.AAKTYM.assign(2, CellRow(feed_col::g::kWidth, B));
  p.AAKTYM[0][feed_col::g::YMMCOZUM] = cell(10, 3);
  p.AAKTYM[1][feed_col::g::YMMCOZUM] = cell(5, 3);
  // Matrix rows follow AAKTBMADI (DM, CA, P) and columns follow the feeds. Dry matter fed is 10 x
  // 90 % = 9 kg and 5 x 50 % = 2.5 kg.
  p.AAKTMAT = {{cell(90, 4), cell(50, 4)}, {cell(0.1, 4), cell(0.7, 4)}, {cell(0.3, 4), cell(0.2, 4)}};
  return p;
}

TEST(FedRatio, SumsEachMemberOverTheDryMatterFed) {
  const ActiveProblem p = fed_fixture();
  // CA: 0.1 x 9 + 0.7 x 2.5 = 2.65; P: 0.3 x 9 + 0.2 x 2.5 = 3.2; 2.65 / 3.2 = 0.828125.
  EXPECT_DOUBLE_EQ(fed_ratio(p, "CA", "P", kRatioWindowFedRounding), 0.8281);
  // Turned round, 3.2 / 2.65 = 1.20754..., which this rounding gives to four decimals as 1.2075.
  EXPECT_DOUBLE_EQ(fed_ratio(p, "P", "CA", kRatioWindowFedRounding), 1.2075);
  // Rounded terms (numerator to 4, denominator to 3 decimals) and a ratio to 3 decimals.
  EXPECT_DOUBLE_EQ(fed_ratio(p, "CA", "P", {4, 3, 3, 3}), 0.828);
}

TEST(FedRatio, ZeroDenominatorSupplyOrUnknownNameGivesZero) {
  ActiveProblem p = fed_fixture();
  // With P's row blank the denominator supply is zero, and the ratio comes out as 0 rather than a
  // division.
  p.AAKTMAT[2] = {B, B};
  EXPECT_EQ(fed_ratio(p, "CA", "P", kRatioWindowFedRounding), 0.0);
  EXPECT_EQ(fed_ratio(p, "CA", "NDF", kRatioWindowFedRounding), 0.0);
}

TEST(FedRatio, WritesTheValueAndDiffThreeExceptForAMarkedSolution) {
  const ActiveProblem p = fed_fixture();
  RowList rows{new_ratio_row("CA", "P", ratio_col::kWidth + 2), new_ratio_row("CA", "P", ratio_col::kWidth),
               new_ratio_row("CA", "P", ratio_col::kWidth + 2)};
  rows[0][ratio_col::BMOACOZUM] = cell(0.8, 4);
  // A solution cell marked with an asterisk. Its fed value is still written, but its difference
  // stays blank.
  rows[1][ratio_col::BMOACOZUM] = "    *0.9000";
  rows[1].resize(ratio_col::kWidth);
  rows[2][ratio_col::BMOMCFARKI] = "    old    ";
  write_fed_ratios(rows, p, kRatioWindowFedRounding);
  EXPECT_EQ(rows[0][ratio_col::BMOMCOZUM], "     0.8281");
  // The difference is the solution minus the fed value: 0.8 - 0.8281 = -0.0281, given to three
  // decimals.
  EXPECT_EQ(rows[0][ratio_col::BMOMCFARKI], "     -0.028");  // halves away from zero, never cut
  EXPECT_EQ(rows[1][ratio_col::BMOMCOZUM], "     0.8281");
  EXPECT_EQ(rows[1][ratio_col::BMOMCFARKI], B);
  EXPECT_EQ(rows[2][ratio_col::BMOMCFARKI], "    old    ");  // no solution: left as it was
}

}  // namespace
}  // namespace zelk
