// The shared requirement cell and the kept-array reader.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/requirement_rows.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// A value, the field width and decimals it is rounded to, the decimals the cell is written with,
// and the expected 11-character cell.
struct CellCase {
  const char* name;
  double value;
  int width, decimals, cell_decimals;
  const char* cell;
};

const CellCase kCells[] = {
    {"Rounded", 27.3456, 5, 2, 3, "     27.350"},
    {"WholeNumber", 250, 5, 0, 3, "    250.000"},
    {"FourDecimalCell", 1.2345, 5, 2, 4, "     1.2300"},
    {"TieRoundsUp", 2.675, 5, 2, 3, "      2.680"},
    {"Zero", 0, 5, 2, 3, "      0.000"},
    {"NegativeKeepsSign", -0.5, 5, 2, 3, "     -0.500"},
    {"FatDropsOneDecimal", 400, 5, 2, 3, "    400.000"},
    {"FatDropsBothDecimals", 1000, 5, 2, 3, "   1000.000"},
    {"PotassiumAboveItsField", 1023.46, 5, 1, 3, "   1023.000"},
    {"WiderThanFieldStaysWhole", 123456, 5, 0, 3, " 123456.000"},
    {"VitaminA", 71500, 6, 0, 3, "  71500.000"},
};

class RequirementCell : public ::testing::TestWithParam<CellCase> {};

// Zero and negative values still give a written cell, never blanks.
TEST_P(RequirementCell, WritesTheValueNeverBlank) {
  const CellCase& c = GetParam();
  EXPECT_EQ(requirement_cell(c.value, c.width, c.decimals, c.cell_decimals), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Cells, RequirementCell, ::testing::ValuesIn(kCells),
                         test::RowName());

// The name is padded to 15 characters and the unit to 11. The cell uses three decimals when none
// are given, and each missing optional cell becomes 11 blanks.
TEST(RequirementRow, PadsNameAndUnitAndBlanksMissingCells) {
  const CellRow row = requirement_row("DMI", "Kg/Day", requirement_cell(20, 5, 2), std::nullopt, std::nullopt);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0], "DMI            ");
  EXPECT_EQ(row[1], "Kg/Day     ");
  EXPECT_EQ(row[2], "     20.000");
  EXPECT_EQ(row[3], std::string(11, ' '));
  EXPECT_EQ(row[4], std::string(11, ' '));
}

// The blanks are trimmed, and a value wider than its width is kept whole (123 at width 2).
TEST(RequirementRow, DescriptionNumbersLoseTheirBlanks) {
  EXPECT_EQ(description_number(3.5, 5, 2), "3.50");
  EXPECT_EQ(description_number(3, 2, 0), "3");
  EXPECT_EQ(description_number(123, 2, 0), "123");
}

struct KeptCase {
  const char* name;
  std::vector<std::string> kept;
  bool accepted;
};

// An item chosen from 4, a text, and a flag.
const std::vector<KeptElement> kLayout = {
    {KeptElement::Kind::Item, 4}, {KeptElement::Kind::Text}, {KeptElement::Kind::Flag}};

// Accepted only with exactly three elements, an item from 1 to 4 written as a number, a flag that
// is exactly ".T." or ".F.", and a text without a comma.
const KeptCase kKept[] = {
    {"Valid", {"2", "650.0", ".T."}, true},
    {"EmptyArray", {}, false},
    {"TooFewElements", {"2", "650.0"}, false},
    {"TooManyElements", {"2", "650.0", ".F.", "x"}, false},
    {"ItemPastList", {"5", "650.0", ".T."}, false},
    {"ItemZero", {"0", "650.0", ".T."}, false},
    {"ItemNotANumber", {"Dry Cow", "650.0", ".T."}, false},
    {"FlagOtherThanTrueOrFalse", {"2", "650.0", "T"}, false},
    {"TextWithComma", {"2", "62,5", ".T."}, false},
};

class KeptArray : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptArray, OpensDefaultsUnlessTheLayoutHolds) {
  EXPECT_EQ(read_kept_array(GetParam().kept, kLayout).has_value(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Arrays, KeptArray, ::testing::ValuesIn(kKept),
                         test::RowName());

}  // namespace
}  // namespace zelk
