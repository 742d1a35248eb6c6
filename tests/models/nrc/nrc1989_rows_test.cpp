// Requirement rows and animal descriptions of the three NRC 1989 animal types.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/nrc/nrc1989_model.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

// Inputs shared by the three types. Live weight is 300, 600 or 800 kg by type, and gain is 700 g
// except for the bull at 0. The cow fields are filled for every type; the descriptions show which
// of them each type uses.
Nrc1989Inputs inputs(int type) {
  Nrc1989Inputs in;
  in.type = type, in.energy = 1.00;
  in.live_weight = type == 1 ? 300 : type == 2 ? 600 : 800;
  in.gain = 700, in.size_class = 1;
  in.milk = 30, in.milk_fat = 3.5, in.pregnancies = 3, in.feed_status = 1;
  if (type == 3) in.gain = 0;
  return in;
}

// The constructor computes the model, then build_rows fills the rows and descriptions these tests
// read.
NUTREQESTIMATE rows_of(const Nrc1989Inputs& in) {
  NUTREQESTIMATE model(in);
  model.build_rows();
  return model;
}

// Strips blanks at both ends. An all-blank cell becomes empty, since find_last_not_of gives npos
// and npos + 1 wraps to 0.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// Units are compared exactly as stored, case and spelling included, once trimmed.
struct RowTable {
  const char* name;
  int type;
  std::vector<std::pair<std::string, std::string>> rows;  // name, unit as stored
};

// Rows are checked by position, so order is part of each table. The cow lists ADF before NDF and
// RDP before RUP; the growing animal and the bull list them the other way round. Only the cow has
// NE_L and DCAD.
const RowTable kTables[] = {
    {"Growing",
     1,
     {{"DMI", "Kg/Day"},
      {"DM", "%"},
      {"TDN", "Kg/Day"},
      {"NE_M", "Mcal/Day"},
      {"NE_G", "Mcal/Day"},
      {"ME_RU", "Mcal/Day"},
      {"NDF", "Kg/Day"},
      {"ADF", "Kg/Day"},
      {"CP", "g/Day"},
      {"RUP", "g/Day"},
      {"RDP", "g/Day"},
      {"CALCIUM", "g/Day"},
      {"PHOSPHORUS", "g/Day"},
      {"VIT-A", "IU/Day"},
      {"VIT-D", "IU/Day"}}},
    {"Cow",
     2,
     {{"DMI", "Kg/Day"},
      {"DM", "%"},
      {"TDN", "Kg/Gün"},
      {"NE_L", "Mcal/Gün"},
      {"ME_RU", "Mcal/Gün"},
      {"ADF", "Kg/Day"},
      {"NDF", "Kg/Day"},
      {"CP", "g/Day"},
      {"RDP", "g/Day"},
      {"RUP", "g/Day"},
      {"CALCIUM", "g/Day"},
      {"PHOSPHORUS", "g/DAy"},
      {"DCAD", "mEq/Day"},
      {"VIT-A", "IU/Day"},
      {"VIT-D", "IU/Day"}}},
    {"Bull",
     3,
     {{"DMI", "Kg/Day"},
      {"DM", "%"},
      {"TDN", "Kg/Day"},
      {"NE_M", "Mcal/Day"},
      {"ME_RU", "Mcal/Day"},
      {"NDF", "Kg/Day"},
      {"ADF", "Kg/Day"},
      {"CP", "g/Day"},
      {"RUP", "g/Day"},
      {"RDP", "g/Day"},
      {"CALCIUM", "g/Day"},
      {"PHOSPHORUS", "g/Day"},
      {"VIT-A", "IU/Day"},
      {"VIT-D", "IU/Day"}}},
};

void PrintTo(const RowTable& t, std::ostream* os) { *os << t.name; }

class Nrc1989Rows : public ::testing::TestWithParam<RowTable> {};

// Names and units in their order; DMI is the only fixed value, DM and DCAD carry no value, every
// other row a lower limit with three decimals; a crude-protein row named as the library names it.
TEST_P(Nrc1989Rows, NamesUnitsAndCells) {
  const RowTable& table = GetParam();
  const NUTREQESTIMATE model = rows_of(inputs(table.type));
  ASSERT_TRUE(model.LDDEG);
  ASSERT_EQ(model.ABMREQM.size(), table.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const CellRow& row = model.ABMREQM[i];
    SCOPED_TRACE(table.rows[i].first);
    ASSERT_EQ(row.size(), 5u);
    // Padding with 15 blanks and cutting to 15 turns "DMI" into "DMI" followed by 12 blanks, and
    // would cut a longer name.
    EXPECT_EQ(row[0], (table.rows[i].first + std::string(15, ' ')).substr(0, 15));
    EXPECT_EQ(trimmed(row[1]), table.rows[i].second);
    const bool dcad = table.rows[i].first == "DCAD";
    // Units stand right in their 11 characters, DCAD's left.
    EXPECT_EQ(row[1].front() == ' ', !dcad);
    const bool blank = table.rows[i].first == "DM" || dcad;
    const bool fixed = table.rows[i].first == "DMI";
    // Each row fills at most one of the three value columns, and this model never uses column 4.
    EXPECT_EQ(row[2] == kBlankCell, !fixed);
    EXPECT_EQ(row[3] == kBlankCell, blank || fixed);
    EXPECT_EQ(row[4], kBlankCell);
    const std::string& value = fixed ? row[2] : row[3];
    if (!blank) {
      // An 11-character cell with its point at index 7 has exactly three decimals, as in "
      // 18.970".
      ASSERT_EQ(value.size(), 11u);
      EXPECT_EQ(value[7], '.') << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Nrc1989Rows, ::testing::ValuesIn(kTables),
                         test::RowName());

TEST(Nrc1989Rows, CellsOfTheWorkedCow) {
  const NUTREQESTIMATE model = rows_of(inputs(2));
  // Indices follow the Cow table: 0 DMI, 3 NE_L, 7 CP, 10 CALCIUM, 13 VIT-A.
  const RowList& r = model.ABMREQM;
  EXPECT_EQ(r[0][2], "     18.970");   // DMI 18.97 at two decimals
  EXPECT_EQ(r[3][3], "     30.340");   // NE_L
  EXPECT_EQ(r[10][3], "    113.400");  // calcium at one decimal
  EXPECT_EQ(r[13][3], "  45600.000");  // vitamin A, a whole number
  EXPECT_EQ(r[7][3].substr(7), ".000");  // crude protein rounded to g first
}

// The growing animal lists weight, gain and, for size class 1, "FEMALE LARGE BREED". The bull has
// no breed line. The cow's nine lines give milk, pregnancy and feeding instead of gain.
TEST(Nrc1989Rows, Descriptions) {
  EXPECT_EQ(rows_of(inputs(1)).AANIDESC,
            (std::vector<std::string>{"TYPE: YOUNG CATTLE", "ENERGY CONCENTRATION (Fed/NRC Est.): 1.00",
                                      "LIVE WEIGHT (L.W. Kg): 300", "LIVE WEIGHT GAIN (g/Day): 700",
                                      "FEMALE LARGE BREED"}));
  EXPECT_EQ(rows_of(inputs(2)).AANIDESC,
            (std::vector<std::string>{"TYPE: PREGNANT & LACTATING COW", "ENERGY CONCENTRATION (Fed/NRC Est.): 1.00",
                                      "LIVE WEIGHT (L.W. Kg): 600", "MILK YIELD (Kg/Day): 30",
                                      "MILK FAT TEST (%): 3.50", "DAYS IN PREGNANCY: 0", "NUMBER OF LACTATIONS: 3",
                                      "FEED NEL/REQUIREMENT NEL RATIO: 1.00",
                                      "WEIGHT CHANGE IN LACTATION (Kg): 0.000"}));
  EXPECT_EQ(rows_of(inputs(3)).AANIDESC,
            (std::vector<std::string>{"TYPE: ADULT BULL", "ENERGY CONCENTRATION (Fed/NRC Est.): 1.00",
                                      "LIVE WEIGHT (L.W. Kg): 800", "LIVE WEIGHT GAIN (g/Day): 0"}));
}

TEST(Nrc1989Rows, CowShortOfEnergyDescribesHerLossAndHeldPregnancies) {
  Nrc1989Inputs in = inputs(2);
  // Fed below need with five pregnancies, the cow's description prints the pregnancies held to 3,
  // the ratio as given and a negative weight change.
  in.feed_status = 2, in.nel_ratio = 0.9, in.pregnancies = 5;
  const std::vector<std::string> lines = rows_of(in).AANIDESC;
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "NUMBER OF LACTATIONS: 3");
  EXPECT_EQ(lines[7], "FEED NEL/REQUIREMENT NEL RATIO: 0.90");
  // rfind from position 0 can only match at the start, so this asserts that the line begins with
  // the negative prefix.
  EXPECT_EQ(lines[8].rfind("WEIGHT CHANGE IN LACTATION (Kg): -0.", 0), 0u) << lines[8];
}

}  // namespace
}  // namespace zelk::nrc
