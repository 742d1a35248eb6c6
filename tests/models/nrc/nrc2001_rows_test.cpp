// Requirement rows and animal descriptions of the four animal types.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/nrc/nrc2001_model.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

// Heifers override age, weight, pregnancy days and wanted gain, and set LADGMODEL, as the report
// tests do.
Nrc2001Inputs base_inputs(const char* type) {
  Nrc2001Inputs in;
  in.animal_type = type;
  in.NAGE = 60, in.NBW = 650, in.NDAYSPREG = 250, in.NBCS = 3, in.NAFC = 24, in.NCI = 13;
  in.NDIM = 100, in.NLACTNO = 3, in.CBREED = "Holstein", in.NMW = 680, in.NCBW = 43;
  in.NMILK = 30, in.NMILKFAT = 3.5, in.NMILKPROT = 3.2, in.LTRUEPROT = true, in.NLACTOSE = 4.8;
  in.NTEMP = 20, in.NPREVTEMP = 20, in.CCOAT = "Clean/Dry", in.CHEATSTRESS = "None", in.NHAIRDEPTH = 0.5;
  in.night_cooling = "Yes", in.NFORNDF = 19, in.NDIETEE = 3, in.NDIETTDN = 68;
  in.NCALFLW = 45, in.NCALFTEMP = 20, in.NADGWANT = 400, in.CCALFFEED = "Breeding-Milk/Substitute feed";
  if (std::string(type) == kBreedingHeiferText) in.NAGE = 12, in.NBW = 300, in.NDAYSPREG = 0, in.NADGWANT = 0;
  if (std::string(type) == kBreedingHeiferText) in.LADGMODEL = true;
  return in;
}

std::vector<std::string> names(const RowList& rows) {
  std::vector<std::string> out;
  for (const CellRow& row : rows) {
    std::string name = row[0];
    // For an all-space name, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // name is erased to empty.
    name.erase(name.find_last_not_of(' ') + 1);
    out.push_back(name);
  }
  return out;
}

struct TypeCase {
  const char* name;
  const char* type;
  std::vector<std::string> rows;
  std::size_t description_lines;
};

// Row order depends on the type: the dry cow lists SODIUM before POTASSIUM, and the lactating cow
// the reverse. The calf has ME_RU, NE_M and NE_G in place of TDN and NE_L. There are 8, 5, 3 and 6
// description lines.
const TypeCase kTypes[] = {
    {"LactatingCow", kLactatingCowText,
     {"DMI", "DM", "TDN", "NE_L", "NDF", "ADF", "NFC", "EE", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS",
      "POTASSIUM", "SODIUM", "CHLORINE", "SULFUR", "MAGNESIUM", "DCAD", "VIT-A", "VIT-D", "VIT-E"},
     8},
    {"DryCow", kDryCowText,
     {"DMI", "DM", "TDN", "NE_L", "NDF", "ADF", "NFC", "EE", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS", "SODIUM",
      "POTASSIUM", "CHLORINE", "SULFUR", "MAGNESIUM", "DCAD", "VIT-A", "VIT-D", "VIT-E"},
     5},
    {"Calf", kCalfText,
     {"DMI", "DM", "ME_RU", "NE_M", "NE_G", "CP", "CALCIUM", "PHOSPHORUS", "MAGNESIUM", "POTASSIUM", "SODIUM",
      "CHLORINE", "SULFUR", "VIT-A", "VIT-D", "VIT-E"},
     3},
    {"Heifer", kBreedingHeiferText,
     {"DMI", "DM", "TDN", "ME_RU", "EE", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS", "MAGNESIUM", "CHLORINE",
      "POTASSIUM", "SODIUM", "SULFUR", "VIT-A", "VIT-D", "VIT-E"},
     6},
};

// Units of the dry-matter library's nutrients of the same names.
std::string unit_of(const std::string& name) {
  // rfind with position 0 below is a prefix test, so every VIT- row maps to IU/Day.
  if (name == "DMI" || name == "TDN" || name == "NDF" || name == "ADF" || name == "NFC") return "Kg/Day";
  if (name == "DM") return "%";
  if (name == "NE_L" || name == "ME_RU" || name == "NE_M" || name == "NE_G") return "Mcal/Day";
  if (name == "DCAD") return "mEq/Day";
  if (name.rfind("VIT-", 0) == 0) return "IU/Day";
  return "g/Day";
}

class Nrc2001Rows : public ::testing::TestWithParam<TypeCase> {};

TEST_P(Nrc2001Rows, NamesUnitsAndCellsInOrder) {
  NRDAIRYCATLE01 m(base_inputs(GetParam().type));
  m.build_rows();
  // LDDEG is set by build_rows for each known type. The unknown-type test below shows it stays
  // false otherwise.
  EXPECT_TRUE(m.LDDEG);
  EXPECT_EQ(names(m.ABMREQM), GetParam().rows);
  EXPECT_EQ(m.AANIDESC.size(), GetParam().description_lines);
  for (const CellRow& row : m.ABMREQM) {
    // Every row has a 15-wide name cell, followed by an 11-wide unit cell and three 11-wide value
    // cells, none of which may hold '*'.
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0].size(), 15u);
    std::string unit = row[1];
    EXPECT_EQ(unit.size(), 11u);
    unit.erase(unit.find_last_not_of(' ') + 1);
    EXPECT_EQ(unit, unit_of(names({row})[0]));
    for (int c = 2; c < 5; ++c) {
      EXPECT_EQ(row[static_cast<std::size_t>(c)].size(), 11u);
      EXPECT_EQ(row[static_cast<std::size_t>(c)].find('*'), std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Nrc2001Rows, ::testing::ValuesIn(kTypes),
                         test::RowName());

const CellRow& row_named(const NRDAIRYCATLE01& m, const std::string& name) {
  for (const CellRow& row : m.ABMREQM) {
    // Matching name plus a space keeps "DM" from matching the "DMI" row, because "DMI ..." does
    // not start with "DM ".
    if (row[0].rfind(name + " ", 0) == 0) return row;
  }
  // The throw fails the calling test when the type has no such row.
  throw std::runtime_error("no row " + name);
}

// A model with set results, as the row builders read them.
NRDAIRYCATLE01 cow_with(const char* type, double dmi) {
  // Only the type and both DMI fields are set, and MINERALCOMPUTATIONS fills the mineral values
  // that build_rows reads.
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = type;
  m.NDMI = m.NDMICALC = dmi;
  m.MINERALCOMPUTATIONS();
  return m;
}

TEST(Nrc2001RowCells, CalciumUpperLimitByType) {
  // At DMI 20, the calcium upper cell is 200 for the lactating cow and 360 for the dry cow, that
  // is 10 and 18 per kg. The other mineral upper cells are the same for both types.
  NRDAIRYCATLE01 lactating = cow_with(kLactatingCowText, 20);
  NRDAIRYCATLE01 dry = cow_with(kDryCowText, 20);
  lactating.build_rows();
  dry.build_rows();
  EXPECT_EQ(row_named(lactating, "CALCIUM")[4], "    200.000");
  EXPECT_EQ(row_named(dry, "CALCIUM")[4], "    360.000");
  for (const NRDAIRYCATLE01* m : {&lactating, &dry}) {
    EXPECT_EQ(row_named(*m, "PHOSPHORUS")[4], "    200.000");
    EXPECT_EQ(row_named(*m, "SODIUM")[4], "    200.000");
    EXPECT_EQ(row_named(*m, "MAGNESIUM")[4], "     80.000");
    EXPECT_EQ(row_named(*m, "SULFUR")[4], "     80.000");
    EXPECT_EQ(row_named(*m, "POTASSIUM")[4], "    600.000");
  }
}

TEST(Nrc2001RowCells, CowLowersALimitAtItsUpperOnce) {
  NRDAIRYCATLE01 m = cow_with(kLactatingCowText, 27);  // calcium upper 270
  m.AMINTABLE[0].col(11) = 120;                         // calcium lower 300
  // The NFC lower limit of 9.5 is above the upper limit of 9.0.
  m.NNFCMINKG = 9.5, m.NNFCMAXKG = 9.0;
  m.build_rows();
  // For the cow, a lower cell above its upper is lowered to it: calcium shows 270 in both cells.
  // NFC drops to 8.55 (0.95 × 9.0), and NNFCMINKG itself is rewritten.
  EXPECT_EQ(row_named(m, "CALCIUM")[3], "    270.000");
  EXPECT_EQ(row_named(m, "CALCIUM")[4], "    270.000");
  EXPECT_EQ(row_named(m, "NFC")[3], "      8.550");
  EXPECT_EQ(row_named(m, "NFC")[4], "      9.000");
  EXPECT_DOUBLE_EQ(m.NNFCMINKG, 8.55);
}

TEST(Nrc2001RowCells, HeiferKeepsALimitAboveItsUpper) {
  NRDAIRYCATLE01 m = cow_with(kReplacementHeifer, 10);  // calcium upper 180
  m.AMINTABLE[0].col(11) = 100;                          // calcium lower 250
  m.build_rows();
  // The heifer shows its calcium lower of 250 even though its upper is 180. Its EE cell is left
  // blank.
  EXPECT_EQ(row_named(m, "CALCIUM")[3], "    250.000");
  EXPECT_EQ(row_named(m, "EE")[3], std::string(11, ' '));
}

TEST(Nrc2001RowCells, FatRangeOfTheCowFitsItsCells) {
  NRDAIRYCATLE01 m = cow_with(kLactatingCowText, 20);
  m.NEEMINGD = 400, m.NEEMAXGD = 1000;
  m.build_rows();
  EXPECT_EQ(row_named(m, "EE")[3], "    400.000");
  EXPECT_EQ(row_named(m, "EE")[4], "   1000.000");
  NRDAIRYCATLE01 dry = cow_with(kDryCowText, 12);
  dry.build_rows();
  // The dry cow's EE row keeps its name and unit but leaves all three value cells blank.
  EXPECT_EQ(row_named(dry, "EE"), (CellRow{"EE             ", "g/Day      ", std::string(11, ' '),
                                           std::string(11, ' '), std::string(11, ' ')}));
}

TEST(Nrc2001RowCells, CalfCellsAndVitaminA) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kYoungCalf;
  m.NDMI = 1.2345;
  m.NCALFLW = 650;  // vitamin A 71.5 thousand IU
  m.MINERALCOMPUTATIONS();
  m.build_rows();
  // DMI 1.2345 is shown as 1.2300, two places kept and then padded to four.
  EXPECT_EQ(row_named(m, "DMI")[2], "     1.2300");
  EXPECT_EQ(row_named(m, "VIT-A")[3], "  71500.000");
  // With NADGWANT unset, the calf's gain line shows 0.
  EXPECT_EQ(m.AANIDESC, (std::vector<std::string>{"TYPE: CALF/VEAL", "LIVE WEIGHT (Kg): 650", "LW GAIN (g/Day): 0"}));
}

TEST(Nrc2001Descriptions, HeiferGainFromTheTarget) {
  NRDAIRYCATLE01 m = cow_with(kReplacementHeifer, 8);
  m.NTARGETADG = 0.75, m.CBREED = "Jersey ";
  m.build_rows();
  // The target gain of 0.75 kg is written into NADGWANT as 750 g. The breed text is kept with its
  // trailing space.
  EXPECT_EQ(m.AANIDESC.back(), "LW GAIN (g/Day): 750");
  EXPECT_EQ(m.NADGWANT, 750);
  EXPECT_EQ(m.AANIDESC[2], "GENOTYPE: Jersey ");
}

TEST(Nrc2001Descriptions, LactatingCowLines) {
  NRDAIRYCATLE01 m(base_inputs(kLactatingCowText));
  m.CBREED = " Holstein ";
  m.build_rows();
  // The padded breed " Holstein " is printed trimmed to "Holstein".
  EXPECT_EQ(m.AANIDESC, (std::vector<std::string>{
                            "TYPE: PREGNANT/LACT. COW", "AGE (month): 60", "GENOTTYPE: Holstein",
                            "LIVE WEIGHT (Kg): 650", "MILK PRODUCTION (Kg): 30", "MILK FAT TEST (%): 3.50",
                            "DAYS IN PREGNANCY (Day): 250", "NUMBER OF LACTATIONS: 3"}));
}

TEST(Nrc2001Rows, UnknownTypeBuildsNothing) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = "";
  m.build_rows();
  // With an empty type, LDDEG stays false and no rows are built.
  EXPECT_FALSE(m.LDDEG);
  EXPECT_TRUE(m.ABMREQM.empty());
}

}  // namespace
}  // namespace zelk::nrc
