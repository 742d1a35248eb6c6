/*
 * Checks the nutrient-matrix editing helpers, each a free function over cells or an ActiveProblem.
 * They build row labels from a nutrient name and unit. They make a working copy of AAKTMAT with
 * those labels as its first column, and strip the labels again. They split a feed name into a
 * two-line caption and pick feed names by requirement system. They normalise typed cells to the
 * row's decimals. Interpolation rescales chosen nutrient rows of one feed column by the ratio of a
 * new macro value to the old one.
 */
#include "formulation/matrix_editing.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// Shorthand for the blank cell text the matrix uses for an empty value.
const std::string B = kBlankCell;

struct LabelCase {
  const char* name;
  const char* nutrient;
  const char* unit;
  bool ration;
  const char* label;
};

class MatrixRowLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MatrixRowLabel, JoinsNameAndUnit) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(matrix_row_label(c.nutrient, c.unit, c.ration), c.label);
}

// The name and unit are trimmed and joined with ", ", and a blank unit leaves the bare name.
// "Kg/Day" is read as "Kg/Kg" only for a ration and only in that exact case; "g/DAy", or any
// compound-feed unit, is kept as given.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixRowLabel,
                         ::testing::Values(LabelCase{"compound_feed", "CP  ", "%", false, "CP, %"},
                                           LabelCase{"no_unit", "CP", "   ", false, "CP"},
                                           LabelCase{"ration_day_reads_kg", "DMI", "Kg/Day", true, "DMI, Kg/Kg"},
                                           LabelCase{"ration_other_case_kept", "X", "g/DAy", true, "X, g/DAy"},
                                           LabelCase{"compound_feed_day_kept", "DMI", "Kg/Day", false, "DMI, Kg/Day"}),
                         test::RowName());

// The name, unit and value blocks line up by row. AAKTBMBIRIM is one entry short here, so CP gets
// no unit. Stripping the labels must give back AAKTMAT exactly.
TEST(MatrixWorkingCopy, LabelsEveryRowAndStripsThemBack) {
  ActiveProblem p;
  p.AAKTPARM = {"G"};
  p.AAKTBMADI = {"DM", "CP"};
  p.AAKTBMBIRIM = {"%"};  // no unit entry for CP
  p.AAKTMAT = {{"    90.0000", B}, {"    12.0000", "     9.5000"}};
  const RowList working = matrix_working_copy(p);
  EXPECT_EQ(working[0], (CellRow{"DM, %", "    90.0000", B}));
  EXPECT_EQ(working[1][0], "CP");
  EXPECT_EQ(matrix_without_labels(working), p.AAKTMAT);
}

// The words of a caption line, blanks collapsed (the split keeps each word's separator).
std::string words(const std::string& line) {
  std::string out;
  for (char ch : line) {
    // A blank at the start or after another blank is skipped, so each run of blanks collapses to
    // one.
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct CaptionCase {
  const char* name;
  const char* feed;
  const char* first_line;
  const char* second_line;
};

class MatrixFeedCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MatrixFeedCaption, HalvesTheWordsRoundingTheFirstLineDown) {
  const CaptionCase& c = GetParam();
  const std::string caption = matrix_feed_caption(c.feed);
  // The lines split at the first CR LF, which must be present even when the first line is empty.
  const std::size_t br = caption.find("\r\n");
  ASSERT_NE(br, std::string::npos);
  EXPECT_EQ(words(caption.substr(0, br)), c.first_line);
  EXPECT_EQ(words(caption.substr(br + 2)), c.second_line);
}

// The first line takes half the words, rounded down. One word leaves it empty, three words split 1
// and 2, and five split 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixFeedCaption,
    ::testing::Values(CaptionCase{"one_word_on_the_second_line", "Barley", "", "Barley"},
                      CaptionCase{"two_words", "Wheat bran", "Wheat", "bran"},
                      CaptionCase{"three_words", "Corn gluten meal", "Corn", "gluten meal"},
                      CaptionCase{"five_words", "Soybean meal 44 pct dehulled", "Soybean meal", "44 pct dehulled"}),
    test::RowName());

// With NREQSYSTEM 2 the name is the trimmed AAKTYM cell after its code "A01-"; with system 1 it is
// the AAKTYMADI entry.
TEST(MatrixFeedName, InraRationShowsTheNameAfterTheCode) {
  ActiveProblem p;
  p.AAKTPARM = {"G"};
  p.NREQSYSTEM = 2;
  p.AAKTYMADI = {"whole name"};
  p.AAKTYM = {CellRow{"  A01-Maize-silage ", B}};
  EXPECT_EQ(matrix_feed_name(p, 0), "Maize-silage");
  p.NREQSYSTEM = 1;
  EXPECT_EQ(matrix_feed_name(p, 0), "whole name");
}

struct CellCase {
  const char* name;
  const char* typed;
  int row_decimals;
  const char* stored;
};

class MatrixCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(MatrixCell, CutsToTheRowAndShowsFourDecimals) {
  const CellCase& c = GetParam();
  EXPECT_EQ(matrix_cell(c.typed, c.row_decimals), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixCell,
    ::testing::Values(CellCase{"comma_is_the_point", "12,5", 4, "    12.5000"},
                      CellCase{"cut_to_two_decimals", "3.14159", 2, "     3.1400"},
                      CellCase{"six_decimals_rounded_to_four", "1.234567", 6, "     1.2346"},
                      CellCase{"two_minus_signs", "--5", 4, "    -5.0000"},
                      CellCase{"point_before_one_digit_at_zero_decimals", "1.5", 0, "     1.0000"},
                      CellCase{"thousands_point_at_zero_decimals", "1.000", 0, "  1000.0000"},
                      CellCase{"thousands_comma_at_zero_decimals", "1,000", 0, "  1000.0000"},
                      CellCase{"emptied_edit_stays", "", 4, ""}),
    test::RowName());

// Type 'K' drops WEIGHT and type 'G' drops DMI; a list without that row comes back whole, in its
// order.
TEST(InterpolationChoices, LeaveOutTheBaseRowOfTheProblemType) {
  const std::vector<std::string> names{"DM", "WEIGHT", "DMI", "CP"};
  EXPECT_EQ(interpolation_choices(names, 'K'), (std::vector<std::string>{"DM", "DMI", "CP"}));
  EXPECT_EQ(interpolation_choices(names, 'G'), (std::vector<std::string>{"DM", "WEIGHT", "CP"}));
  EXPECT_EQ(interpolation_choices({"DM", "CP"}, 'G'), (std::vector<std::string>{"DM", "CP"}));
}

// Rows: label, feed 1, feed 2. Row 0 is the macro nutrient.
RowList interpolation_fixture(const std::string& old_macro) {
  // Feed 2's column holds a value, an empty cell, a zero and an unticked row, so each case of the
  // rescale shows up in one column.
  return {{"CP", "    99.0000", old_macro},
          {"LYS", "     7.0000", "     2.5000"},
          {"MET", "     1.0000", B},
          {"THR", "     4.0000", "     0.0000"},
          {"TRP", "     8.0000", "     5.0000"}};
}

TEST(InterpolateColumn, RescalesTheTickedNutrientsOfOneFeed) {
  RowList m = interpolation_fixture("    10.0000");
  // Column 2, macro row 0, new text "12", ticked rows 1 to 3: the factor is 12 / 10 = 1.2, so LYS
  // goes from 2.5 to 3.0.
  ASSERT_TRUE(interpolate_column(m, 2, 0, "12", {1, 2, 3}));
  EXPECT_EQ(m[0][2], "12");  // the new macro text as the dialog returned it
  EXPECT_EQ(m[1][2], "     3.0000");
  EXPECT_EQ(m[2][2], "     0.0000");  // an empty cell counts 0
  EXPECT_EQ(m[3][2], "     0.0000");
  EXPECT_EQ(m[4][2], "     5.0000");  // not ticked
  EXPECT_EQ(m[1][1], "     7.0000");  // other feeds untouched
}

// A blank or zero old macro value gives no ratio, so the call returns false and the matrix is left
// as it was.
TEST(InterpolateColumn, NoOldMacroValueWritesNothing) {
  for (const std::string& old_macro : {B, std::string("     0.0000")}) {
    RowList m = interpolation_fixture(old_macro);
    const RowList before = m;
    EXPECT_FALSE(interpolate_column(m, 2, 0, "12", {1, 2}));
    EXPECT_EQ(m, before);
  }
}

}  // namespace
}  // namespace zelk
