/*
 * Pins the number helpers to tables of input and expected output: two rounding functions, three
 * that turn typed text into an 11-character right-aligned cell, the character filters, cell_value
 * reading a cell back, number_cell writing one, and RDIV, POWER and FLOATEQUAL. Each parameterised
 * suite pairs a case struct with a one-line test body, so covering a new behaviour is usually one
 * more row in a Values list.
 */
#include "core/number_cells.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

// One rounding row. The table shows MROUND lifting 2.675 to 2.68, though that value is stored just
// under the half, but cutting negatives toward zero (-2.567 gives -2.56). MROUND2 takes the same
// stored 1.005 down to 1.00 and rounds negative halves away from zero.
struct RoundCase {
  const char* name;
  bool half_away;  // MROUND2 when true, MROUND otherwise
  double n;
  int decimals;
  double expected;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, GivesTheTableResult) {
  const RoundCase& c = GetParam();
  const double got = c.half_away ? MROUND2(c.n, c.decimals) : MROUND(c.n, c.decimals);
  EXPECT_DOUBLE_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rounding,
    ::testing::Values(RoundCase{"BinaryShortfall2675", false, 2.675, 2, 2.68},
                      RoundCase{"BinaryShortfall1005", false, 1.005, 2, 1.01},
                      RoundCase{"ExactHalf", false, 0.125, 2, 0.13},
                      RoundCase{"HalfToWhole", false, 2.5, 0, 3},
                      RoundCase{"RealShortfallStaysDown", false, 12.3449999999, 2, 12.34},
                      RoundCase{"NegativeHalfCutTowardZero", false, -0.125, 2, -0.12},
                      RoundCase{"NegativeCutTowardZero", false, -2.567, 2, -2.56},
                      RoundCase{"NegativeWholeCut", false, -1.5, 0, -1},
                      RoundCase{"Zero", false, 0.0, 3, 0.0},
                      RoundCase{"AwayNoTolerance", true, 1.005, 2, 1.00},
                      RoundCase{"AwayNegative", true, -0.125, 2, -0.13},
                      RoundCase{"AwayNegativeWhole", true, -1.5, 0, -2},
                      RoundCase{"AwayNegativeHalfWhole", true, -2.5, 0, -3}),
    test::RowName());

// One typed-text row. The table shows the text cut, not rounded, to decimals and then written with
// shown places, so 12.34567 with 3 and 4 becomes 12.3450.
struct CellCase {
  const char* name;
  int function;  // 1 SDAYA, 2 SDAYA2, 3 SDAYA3
  const char* typed;
  int decimals;
  int shown;
  const char* expected;
};

class TypedText : public ::testing::TestWithParam<CellCase> {};

// The three ifs are exclusive. A function value outside 1 to 3 leaves got empty, which then fails
// the size check, so a mistyped row cannot pass silently.
TEST_P(TypedText, BecomesTheTableCell) {
  const CellCase& c = GetParam();
  std::string got;
  if (c.function == 1) got = SDAYA(c.typed, c.decimals);
  if (c.function == 2) got = SDAYA2(c.typed, c.decimals, c.shown);
  if (c.function == 3) got = SDAYA3(c.typed, c.decimals, c.shown);
  EXPECT_EQ(got, c.expected);
  // Every row, blank results included, must fill exactly 11 characters: abc gives eleven spaces,
  // and 123456789.1234 at 3 decimals is cut to 123456789.1.
  EXPECT_EQ(got.size(), 11u);
}

// With decimals, the first separator met is taken as the point, so 1.234,5 at 2 decimals is 1.23.
// Letters are removed before reading, so 1e5 becomes 15. A lone minus or -0 keeps its sign as
// -0.00.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedText,
    ::testing::Values(
        CellCase{"DecimalComma", 1, "12,5", 2, 0, "      12.50"},
        CellCase{"LeadingPoint", 1, ".5", 2, 0, "       0.50"},
        CellCase{"ZeroBeforePoint", 1, "0.5", 3, 0, "      0.500"},
        CellCase{"NegativeLeadingPoint", 1, "-.5", 2, 0, "      -0.50"},
        CellCase{"DoubleMinus", 1, "--5", 2, 0, "      -5.00"},
        CellCase{"TrailingMinusDropped", 1, "5-", 2, 0, "       5.00"},
        CellCase{"PlusDropped", 1, "+5", 2, 0, "       5.00"},
        CellCase{"BlanksAndUnit", 1, " 1 200,5 kg", 2, 0, "    1200.50"},
        CellCase{"FirstSeparatorIsThePoint", 1, "1.234,5", 2, 0, "       1.23"},
        CellCase{"CutNotRounded", 1, "12.3456", 2, 0, "      12.34"},
        CellCase{"ExponentLetterDropped", 1, "1e5", 2, 0, "      15.00"},
        CellCase{"Letters", 1, "abc", 2, 0, "           "},
        CellCase{"Empty", 1, "", 2, 0, "           "},
        CellCase{"Blanks", 1, "   ", 3, 0, "           "},
        CellCase{"ZeroPadded", 1, "0", 2, 0, "       0.00"},
        CellCase{"Zeros", 1, "000", 0, 0, "          0"},
        CellCase{"LeadingZeros", 1, "007", 0, 0, "          7"},
        // With no decimals a point is a group separator only before exactly three digits.
        CellCase{"WholeFractionCut", 1, "12.5", 0, 0, "         12"},
        CellCase{"WholeBelowOne", 1, "0.5", 0, 0, "          0"},
        CellCase{"WholeGroupSeparator", 1, "1.200", 0, 0, "       1200"},
        CellCase{"WholeDaysNotInflated", 1, "210.5", 0, 0, "        210"},
        CellCase{"WholeCommaFraction", 1, "12,5", 0, 0, "         12"},
        CellCase{"WholeGroupThenFraction", 1, "1.234,5", 0, 0, "       1234"},
        CellCase{"WholeFourDigitsIsFraction", 1, "1.2345", 0, 0, "          1"},
        CellCase{"WholeTwoGroups", 1, "1.200.500", 0, 0, "    1200500"},
        CellCase{"WholeNoDigitBeforePoint", 1, ".500", 0, 0, "          0"},
        CellCase{"WholeNegative", 1, "-12.5", 0, 0, "        -12"},
        CellCase{"NegativeZero", 1, "-0", 2, 0, "      -0.00"},
        CellCase{"MinusAlone", 1, "-", 2, 0, "      -0.00"},
        CellCase{"CutToElevenCharacters", 1, "123456789.1234", 3, 0, "123456789.1"},
        CellCase{"Sdaya2DropsSign", 2, "-5.5", 3, 3, "      5.500"},
        CellCase{"Sdaya3KeepsSign", 3, "-5.5", 3, 3, "     -5.500"},
        CellCase{"Sdaya2CutsBeforeRounding", 2, "0.1239", 3, 3, "      0.123"},
        CellCase{"Sdaya2ShowsMoreDecimals", 2, "12.34567", 3, 4, "    12.3450"},
        CellCase{"Sdaya2DecimalComma", 2, "12,3456789", 2, 4, "    12.3400"},
        CellCase{"Sdaya2Whole", 2, "7", 2, 2, "       7.00"},
        CellCase{"Sdaya2Empty", 2, "x", 2, 2, "           "},
        CellCase{"Sdaya3CutDecimalsAboveShown", 3, "1.23456", 4, 2, "       1.23"}),
    test::RowName());

// CHGALPHA1 keeps a leading minus and CHGALPHA2 drops it. Both keep digits, points and commas in
// order without checking how many there are, and drop blanks, letters and the non-ASCII letter
// before 12.
TEST(Chgalpha, KeepsOnlyNumberCharacters) {
  EXPECT_EQ(CHGALPHA1(" -1,5a "), "-1,5");
  EXPECT_EQ(CHGALPHA2(" -1,5a "), "1,5");
  EXPECT_EQ(CHGALPHA2("1..2"), "1..2");
  EXPECT_EQ(CHGALPHA1("ş12"), "12");
  EXPECT_EQ(CHGALPHA2(""), "");
}

// cell_value reads only a leading decimal number and stops where it cannot continue, so 1e5 is 1
// and 1.2.3 is 1.2. Text with no digits, a lone minus included, reads as 0.
TEST(CellValue, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(cell_value("      12.50"), 12.5);
  EXPECT_DOUBLE_EQ(cell_value("      -0.50"), -0.5);
  EXPECT_DOUBLE_EQ(cell_value("           "), 0.0);
  EXPECT_DOUBLE_EQ(cell_value("12.5kg"), 12.5);
  EXPECT_DOUBLE_EQ(cell_value("1e5"), 1.0);
  EXPECT_DOUBLE_EQ(cell_value(".5"), 0.5);
  EXPECT_DOUBLE_EQ(cell_value("abc"), 0.0);
  EXPECT_DOUBLE_EQ(cell_value("-"), 0.0);
  EXPECT_DOUBLE_EQ(cell_value("1.2.3"), 1.2);
}

// One writing row: the value is rounded half away from zero (-2.675 gives -2.68) and right-aligned
// in 11 characters. A result that rounds to zero loses its sign.
struct WriteCase {
  const char* name;
  double value;
  int decimals;
  const char* expected;
};

class NumberCell : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberCell, WritesElevenCharacters) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(number_cell(c.value, c.decimals), c.expected);
}

// A number too wide for the cell drops decimals first: 123456789.125 keeps one place and
// 12345678901.0 keeps none and no point. A whole part over 11 digits fills the cell with
// asterisks.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberCell,
    ::testing::Values(WriteCase{"HalfUpThroughBinary", 2.675, 2, "       2.68"},
                      WriteCase{"NegativeHalfAway", -2.675, 2, "      -2.68"},
                      WriteCase{"BelowOneHasZero", 0.5, 2, "       0.50"},
                      WriteCase{"NegativeBelowOne", -0.5, 2, "      -0.50"},
                      WriteCase{"Whole", 1200, 0, "       1200"},
                      WriteCase{"CarryIntoWhole", 9.9996, 3, "     10.000"},
                      WriteCase{"ComputedSum", 0.1 + 0.2, 4, "     0.3000"},
                      WriteCase{"NegativeRoundsToZero", -0.001, 2, "       0.00"},
                      WriteCase{"TooWideDropsDecimals", 123456789.125, 3, "123456789.1"},
                      WriteCase{"ElevenDigits", 12345678901.0, 2, "12345678901"},
                      WriteCase{"WholePartTooWide", 123456789012.0, 0, "***********"}),
    test::RowName());

// Each value has at most four decimals and fits at 4 places, so writing it and reading it back
// must give it again.
TEST(NumberCell, RoundTripsThroughCellValue) {
  for (double v : {0.0, 1.5, -3.25, 1234.5678, 0.0001}) {
    EXPECT_DOUBLE_EQ(cell_value(number_cell(v, 4)), v) << v;
  }
}

// A zero divisor gives 0 instead of a division.
TEST(Rdiv, ZeroForZeroDivisorOrDividend) {
  EXPECT_EQ(RDIV(5, 0), 0.0);
  EXPECT_EQ(RDIV(0, 5), 0.0);
  EXPECT_DOUBLE_EQ(RDIV(6, 4), 1.5);
}

// POWER takes a real odd root of a negative base: -32 to the 0.2 gives -2, checked with a
// tolerance because 0.2 is inexact. Zero to the zero gives 1. An even root of a negative and zero
// to a negative power throw PowerError.
TEST(Power, SpecialCasesAndRoots) {
  EXPECT_DOUBLE_EQ(POWER(4, 0.5), 2.0);
  EXPECT_NEAR(POWER(-32, 0.2), -2.0, 1e-12);
  EXPECT_EQ(POWER(0, 2), 0.0);
  EXPECT_EQ(POWER(7, 1), 7.0);
  EXPECT_EQ(POWER(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(POWER(2, -2), 0.25);
  EXPECT_DOUBLE_EQ(POWER(2, 10), 1024.0);
  EXPECT_THROW(POWER(-4, 0.5), PowerError);
  EXPECT_THROW(POWER(0, -1), PowerError);
}

// At 2 decimals a gap of 0.004 counts as equal and 0.006 does not; at 10 decimals the binary error
// in 0.1 + 0.2 is ignored.
TEST(FloatEqual, ComparesWithinDecimals) {
  EXPECT_TRUE(FLOATEQUAL(1.004, 1.0, 2));
  EXPECT_FALSE(FLOATEQUAL(1.006, 1.0, 2));
  EXPECT_TRUE(FLOATEQUAL(0.1 + 0.2, 0.3, 10));
  EXPECT_FALSE(FLOATEQUAL(2, 3, 0));
}

}  // namespace
}  // namespace zelk
