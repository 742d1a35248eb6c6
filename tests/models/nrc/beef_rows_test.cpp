// The NRC beef model's requirement rows (order, names, units, cells) and animal descriptions.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/nrc/beef_model.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

// The odd values show the descriptions' rounding. 12.6 months reads as 13, 450.6 kg as 451, and
// 600 as "600.0" in the descriptions below. A calf weight of 33 reads as "33.00" and a peak time
// of 8.5 as "8.500".
BeefInputs animal(int type) {
  BeefInputs in;
  in.NHAYTIP = type;
  in.age_months = 12.6, in.gender_item = 2, in.CCINSIYET = "Oxen";
  in.NCANAG = 450.6, in.NBSAGIR = 600, in.NICAARTISI = 1.2, in.breeds = {2, 1, 11, 1};
  in.pregnancy_days = 120, in.milk_days = 60, in.NPIKSUTVERIMI = 8, in.NPIKVERIMZAMANI = 8.5;
  in.NSUTYAGI = 4.01, in.NSUTPPROTEINI = 3.4, in.NSUTSNF = 8.3, in.NDKULYASI = 15, in.NBUZAGARALIGI = 12;
  in.NBEKBUZDOGAG = 33;
  return in;
}

// Collects each row's first cell, its 15-wide padded name.
std::vector<std::string> names_of(const RowList& rows) {
  std::vector<std::string> names;
  for (const CellRow& row : rows) names.push_back(row[0]);
  return names;
}

// Pads a name to the 15 characters the name cells use, so it can be compared with them directly.
std::string padded(const char* name) { return std::string(name) + std::string(15 - std::string(name).size(), ' '); }

struct RowCase {
  const char* name;
  int type;
  std::size_t rows;
  // The case's row count, E_NDF place and NE_G flag, which the type test below checks.
  int endf_at;  // 1-based place of "E_NDF"
  bool has_neg;
};

class BeefRows : public ::testing::TestWithParam<RowCase> {};

// `build_rows` must set LDDEG. Every row has five cells, an 11-wide unit and a blank last cell.
// Only DMI carries its value in column 2 and leaves column 3 blank. DM and TDN leave both value
// columns blank, and every other row fills column 3 alone.
TEST_P(BeefRows, OrderAndCountByType) {
  NR_BEEF_CATLE m(animal(GetParam().type));
  m.build_rows();
  EXPECT_TRUE(m.LDDEG);
  const std::vector<std::string> names = names_of(m.ABMREQM);
  ASSERT_EQ(names.size(), GetParam().rows);
  EXPECT_EQ(names[static_cast<std::size_t>(GetParam().endf_at - 1)], padded("E_NDF"));
  EXPECT_EQ(std::count(names.begin(), names.end(), padded("NE_G")), GetParam().has_neg ? 1 : 0);
  EXPECT_EQ(names.front(), padded("DMI"));
  EXPECT_EQ(names.back(), padded("VIT-D"));
  for (const CellRow& row : m.ABMREQM) {
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[1].size(), 11u);
    EXPECT_EQ(row[4], std::string(11, ' ')) << row[0];
    const bool valueless = row[0] == padded("DM") || row[0] == padded("TDN");
    const bool is_dmi = row[0] == padded("DMI");
    EXPECT_EQ(row[2] == std::string(11, ' '), !is_dmi) << row[0];
    EXPECT_EQ(row[3] == std::string(11, ' '), valueless || is_dmi) << row[0];
  }
}

// Checked case by case, a type has 18 rows exactly when it has an NE_G row, and 17 without one.
// E_NDF falls at place 6 for both cows, 7 for the young animal and the bull, and 10 for the
// heifer.
INSTANTIATE_TEST_SUITE_P(Types, BeefRows,
                         ::testing::Values(RowCase{"YoungFattening", kYoungFattening, 18, 7, true},
                                           RowCase{"MilkingCow", kMilkingCow, 17, 6, false},
                                           RowCase{"DryCow", kDryCow, 17, 6, false},
                                           RowCase{"BreedingHeifer", kBreedingHeifer, 18, 10, true},
                                           RowCase{"BreedingBull", kBreedingBull, 18, 7, true}),
                         test::RowName());

// When no row matches, it returns a reference to a function-static empty row, so the reference
// outlives the call.
const CellRow& row_named(const RowList& rows, const char* name) {
  for (const CellRow& row : rows) {
    if (row[0] == padded(name)) return row;
  }
  static const CellRow kNone;
  return kNone;
}

// Each row rounds to its own number of decimals and then prints three, right-aligned in 11
// characters. CP 1234.6 becomes 1235.000, DMI 9.876 becomes 9.880 and calcium 12.34 becomes
// 12.300. Sodium 5.40 becomes 5.000, E_NDF 0.001 becomes 0.000, and RUP keeps its sign as
// -120.000.
TEST(BeefRowCells, RoundAtTheRowsDecimalsThenShowThree) {
  NR_BEEF_CATLE m(animal(kYoungFattening));
  m.NCPREQ = 1234.6, m.NDMI = 9.876, m.NENDF = 0.001, m.NRDPREQ = 456.6, m.NCAREQ = 12.34, m.AMINVIT[3] = 5.40;
  m.NRUPREQ = -120.4;
  m.RR_GROW_FINISH();
  const RowList& r = m.ABMREQM;
  EXPECT_EQ(row_named(r, "CP")[3], "   1235.000");
  EXPECT_EQ(row_named(r, "DMI")[2], "      9.880");
  EXPECT_EQ(row_named(r, "E_NDF")[3], "      0.000");
  EXPECT_EQ(row_named(r, "RDP")[3], "    457.000");
  EXPECT_EQ(row_named(r, "CALCIUM")[3], "     12.300");
  EXPECT_EQ(row_named(r, "SODIUM")[3], "      5.000");
  EXPECT_EQ(row_named(r, "RUP")[3], "   -120.000");
  EXPECT_EQ(row_named(r, "DMI")[0], "DMI            ");
  EXPECT_EQ(row_named(r, "DMI")[1], "Kg/Day     ");
  EXPECT_EQ(row_named(r, "VIT-A")[1], "IU/Day     ");
}

// `VMIN_REQUIRS` runs before `RR_GROW_FINISH` so the rows read the amounts it computed. With a DMI
// of 8, the 17600 for vitamin A and the 2200 for vitamin D work out to 2200 and 275 IU per kg of
// dry matter.
TEST(BeefRowCells, VitaminsAreDailyAmounts) {
  NR_BEEF_CATLE m(animal(kYoungFattening));
  m.NDMI = 8;
  m.VMIN_REQUIRS();
  m.RR_GROW_FINISH();
  EXPECT_EQ(row_named(m.ABMREQM, "VIT-A")[3], "  17600.000");
  EXPECT_EQ(row_named(m.ABMREQM, "VIT-D")[3], "   2200.000");
}

TEST(BeefDescriptions, LinesOfEachType) {
  NR_BEEF_CATLE young(animal(kYoungFattening));
  EXPECT_EQ(young.DESC_GROW_FINISH(),
            (std::vector<std::string>{"TYPE: YOUNG/FATTENING CATTLE", "GENDER: Oxen", "AGE (month): 13",
                                      "LIVE WEIGHT (Kg): 451", "WEIGHT GAIN (Kg/Day): 1.200",
                                      "TARGET END OF FATT./ADULT WEIGHT (Kg): 600.0", "TARGET FATNESS LEVEL (%): 28",
                                      "GENOTYPE: Angus X Hereford"}));
  NR_BEEF_CATLE cow(animal(kMilkingCow));
  const std::vector<std::string> cow_lines = cow.DESC_BEEF_COW();
  // Milking and dry cows share one twelve-line description; the labels are matched exactly as they
  // are spelled.
  ASSERT_EQ(cow_lines.size(), 12u);
  EXPECT_EQ(cow_lines[0], "TYPE: PREGNANT/LACTATING/DRY COW");
  EXPECT_EQ(cow_lines[4], "CALF BIRTH WEIGHT (Kg): 33.00");
  EXPECT_EQ(cow_lines[5], "CAVLVING INTERVAL (month): 12");
  EXPECT_EQ(cow_lines[7], "PEAK YIELD TIME (Week): 8.500");
  EXPECT_EQ(cow_lines[11], "GENOTTYPE: Angus X Hereford");
  EXPECT_EQ(NR_BEEF_CATLE(animal(kDryCow)).DESC_BEEF_COW().size(), 12u);
  NR_BEEF_CATLE heifer(animal(kBreedingHeifer));
  const std::vector<std::string> heifer_lines = heifer.DESC_PREG_RHEIFERS();
  ASSERT_EQ(heifer_lines.size(), 8u);
  EXPECT_EQ(heifer_lines[1], "LIVE WEIGHT (Kg): 451");
  EXPECT_EQ(heifer_lines[2], "AGE (month): 13");
  EXPECT_EQ(heifer_lines[5], "AGE FOR USE IN BREEDING (month): 15.00");
  NR_BEEF_CATLE bull(animal(kBreedingBull));
  // For the bull, `build_rows` stores the description in AANIDESC, which the test reads instead of
  // calling a description method.
  bull.build_rows();
  EXPECT_EQ(bull.AANIDESC, (std::vector<std::string>{"TYPE: BREEDING BULL", "AGE (month): 13",
                                                      "LIVE WEIGHT (Kg): 451", "WEIGHT GAIN (Kg/Day): 1.200",
                                                      "ADULT WEIGHT (Kg): 600.0", "GENOTYPE: Angus X Hereford"}));
}

// An empty gender and a breed system of 0 leave their labels with nothing after them, and an age
// of 10 prints as "10".
TEST(BeefDescriptions, EmptyGenderLeavesTheLabel) {
  BeefInputs in = animal(kYoungFattening);
  in.CCINSIYET = "", in.age_months = 10, in.breeds.system = 0;
  const std::vector<std::string> lines = NR_BEEF_CATLE(in).DESC_GROW_FINISH();
  EXPECT_EQ(lines[1], "GENDER: ");
  EXPECT_EQ(lines[2], "AGE (month): 10");
  EXPECT_EQ(lines[7], "GENOTYPE: ");
}

}  // namespace
}  // namespace zelk::nrc
