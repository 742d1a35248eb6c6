/*
 * Tests the path by which a solved mix becomes a feed-library record. NISBI_MUHTEV_HESAPLA turns
 * contents stated relative to another nutrient into absolute levels, and transfer_rows pairs the
 * problem's nutrients with library fields. convert_transfer_rows and CALC_NEW_FIELD_VALUE then
 * bring each level to a dry-matter basis in the library's unit, and CALC_NE_VALUES fills the net
 * energies, group and price. Refusals are checked through the recorder, which expects each error
 * box text in turn. Levels are 11-character strings, so expectations compare padded or trimmed
 * text.
 */
#include "formulation/solution_transfer.h"

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;
using problem_text::trim;

// Returns "?" for a missing name so that a dropped nutrient fails the comparison instead of
// matching an empty level.
std::string level_of(const NutrientLevels& levels, const std::string& name) {
  for (const auto& [n, v] : levels)
    if (n == name) return v;
  return "?";
}

TEST(SolutionTransfer, RelativeContentsBecomeAbsoluteAfreshEachRun) {
  const NutrientLevels solved = {{"CP", "    20.0000"}, {"DCP", "    70.0000"}, {"RUP", "    40.0000"},
                                 {"NDF", "    30.0000"}, {"E_NDF", "    50.0000"}, {"CA", "     1.0000"}};
  // DCP, RUP and E_NDF are percentages of another level: 70 % of CP 20 is 14, 40 % of CP 20 is 8,
  // 50 % of NDF 30 is 15; CA is not relative and stays as it is.
  const NutrientLevels once = NISBI_MUHTEV_HESAPLA(solved);
  EXPECT_EQ(level_of(once, "DCP"), "    14.0000");
  EXPECT_EQ(level_of(once, "RUP"), "     8.0000");
  EXPECT_EQ(level_of(once, "E_NDF"), "    15.0000");
  EXPECT_EQ(level_of(once, "CA"), "     1.0000");
  EXPECT_EQ(NISBI_MUHTEV_HESAPLA(solved), once) << "a second run after the same solve";

  // With CP blank the relative contents have no base, so every level comes back as given.
  const NutrientLevels blank_cp = {{"CP", std::string(11, ' ')}, {"DCP", "    70.0000"}, {"E_NDF", "    50.0000"}};
  EXPECT_EQ(NISBI_MUHTEV_HESAPLA(blank_cp), blank_cp);
}

struct ConversionCase {
  const char* name;
  const char* field;
  const char* unit1;
  const char* level;
  const char* unit2;
  std::string expected;  // trimmed
};

class FieldConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(FieldConversion, BringsTheLevelToDryMatterAndTheLibraryUnit) {
  const ConversionCase& c = GetParam();
  // Every case converts at a dry matter of 88 %.
  const std::string v = CALC_NEW_FIELD_VALUE("88", c.field, c.unit1, c.level, c.unit2);
  EXPECT_EQ(trim(v), c.expected);
  // Non-empty results other than DM are padded to 11 characters, while DM comes back as given.
  if (!c.expected.empty() && std::string(c.field) != "DM") {
    EXPECT_EQ(v.size(), 11u);
  }
}

// Worked at DM 88: CP 17.6 / 0.88 = 20 %; CA 0.88 % becomes 1 %, that is 10 g/kg or 0.01 kg/kg; ME
// 2640 kcal becomes 3000, that is 3 Mcal or 3000 × 4.184 / 1000 = 12.5523 MJ; B12 4400000 ng/kg
// becomes 5000000, that is 0.005 g/kg.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldConversion,
    ::testing::Values(ConversionCase{"ProteinPercent", "CP", "%", "17.6", "%", "20.0000"},
                      ConversionCase{"CalciumToGramsPerKg", "CA", "%", "0.88", "G/KG", "10.0000"},
                      ConversionCase{"PercentToKgPerKg", "CA", "%", "0.88", "KG/KG", "0.0100"},
                      ConversionCase{"PercentToMgPerKg", "ZN", "%", "0.0088", "MG/KG", "100.0000"},
                      ConversionCase{"PercentToNanogramsIsTenToTheTen", "B12", "%", "0.0000088", "NG/KG", "100000.0000"},
                      ConversionCase{"KcalToMcal", "ME_RU", "KCAL/KG", "2640", "MCAL/KG", "3.0000"},
                      ConversionCase{"KcalToMjoule", "ME_RU", "KCAL/KG", "2640", "MJUL/KG", "12.5523"},
                      ConversionCase{"NanogramsToGramsIsTenToTheNine", "B12", "NG/KG", "4400000", "G/KG", "0.0050"},
                      ConversionCase{"UnitsCompareInUpperCase", "ME_RU", "MCal/Kg", "2.64", "MCAL/KG", "3.0000"},
                      ConversionCase{"UnknownPairKeepsTheValue", "X", "PPM", "8.8", "IU/KG", "10.0000"},
                      ConversionCase{"PercentToOtherIsEmpty", "X", "%", "8.8", "IU/KG", ""},
                      ConversionCase{"NanogramsToOtherIsEmpty", "X", "NG/KG", "8.8", "MG/KG", ""},
                      ConversionCase{"KcalToOtherIsEmpty", "X", "KCAL/KG", "8.8", "KJ/KG", ""},
                      ConversionCase{"DmIsCarriedUnchanged", "DM", "%", "88.1234", "G/KG", "88.1234"}),
    test::RowName());

TransferRow row(const char* name, const char* unit1, const char* value, const char* unit2) {
  // Both names are the same and the converted value starts as 11 spaces, so a row is complete once
  // its units and value are.
  return {name, unit1, value, name, unit2, std::string(11, ' ')};
}

TEST(SolutionTransfer, CalculateFillsCompleteRowsOnly) {
  TransferArray rows = {row("CP", "%", "    17.6000", "%"), row("DM", "%", "    88.0000", "%"),
                        row("CA", "%", "     0.8800", "G/KG"), row("P", "", "     0.5000", "G/KG")};
  // P has no first unit, so this row is incomplete and keeps its preset value.
  rows[3].SLE_VALUE2 = "     7.0000";
  // true means every complete row was converted; the error box, if any, has no owner window.
  ASSERT_TRUE(convert_transfer_rows(WindowHandle{}, rows));
  EXPECT_EQ(rows[0].SLE_VALUE2, "    20.0000");
  EXPECT_EQ(rows[1].SLE_VALUE2, "88.0000");
  EXPECT_EQ(rows[2].SLE_VALUE2, "    10.0000");
  EXPECT_EQ(rows[3].SLE_VALUE2, "     7.0000") << "an incomplete row keeps its value";
}

struct DmRefusal {
  const char* name;
  TransferArray rows;
  const char* text;
};

class TransferRefusal : public ::testing::TestWithParam<DmRefusal> {};

TEST_P(TransferRefusal, ShowsTheErrorBoxAndChangesNothing) {
  TransferArray rows = GetParam().rows;
  // The copy shows that a refusal leaves every value as before, including rows that come ahead of
  // the failing one.
  const TransferArray before = rows;
  recorder().expect(GetParam().text);
  EXPECT_FALSE(convert_transfer_rows(WindowHandle{}, rows));
  EXPECT_EQ(recorder().boxes().back().icon, BoxIcon::Stop);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].SLE_VALUE2, before[i].SLE_VALUE2);
}

// In the B12 case, 88 % at DM 88 is 100 %, and times 10^10 for ng/kg that is 10^12, which does not
// fit an 11-character cell, so the box names that row.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferRefusal,
    ::testing::Values(
        DmRefusal{"NoDmRow", {row("CP", "%", "17.6", "%")}, "Dry Matter (DM, %) Not in Solution!"},
        DmRefusal{"BlankDm", {row("CP", "%", "17.6", "%"), row("DM", "%", "           ", "%")},
                  "Dry Matter (DM, %) Not in Solution!"},
        DmRefusal{"ZeroDm", {row("CP", "%", "17.6", "%"), row("DM", "%", "     0.0000", "%")},
                  "Dry Matter (DM, %) Not in Solution!"},
        DmRefusal{"TooWideNamesItsRow", {row("CP", "%", "17.6", "%"), row("DM", "%", "88", "%"), row("B12", "%", "88", "NG/KG")},
                  "B12"}),
    test::RowName());

TEST(SolutionTransfer, RowsPairNutrientsWithLibraryFieldsAskingOnlyForTheUnknown) {
  // The first pair lists the library's fields and units, the second the problem's nutrients and
  // units.
  const TransferSources src{{"DM", "CP", "CA", "ME_RU"},
                            {"%", "%", "G/KG", "MCAL/KG"},
                            {"DM", "CP", "WEIGHT", "CALCIUM", "XYZ", "ME"},
                            {"%", "%", "KG", "%", "%", "KCAL/KG"}};
  // CALCIUM has a trailing space here, yet its row reads CALCIUM, so names are compared trimmed.
  const NutrientLevels levels = {{"DM", "88"}, {"CP", "17.6"}, {"WEIGHT", "100"},
                                 {"CALCIUM ", "0.88"}, {"XYZ", "1"}, {"ME", "2640"}};
  std::vector<std::string> asked;
  // The callback is asked only about nutrients with no library field of the same name, and it
  // always receives the full field list.
  const TransferArray rows = transfer_rows(levels, src, [&](const std::string& n, const std::vector<std::string>& f) {
    asked.push_back(n);
    EXPECT_EQ(f, src.library_fields);
    if (n == "CALCIUM") return MateAnswer{MateAnswer::Kind::Ok, "CA"};
    if (n == "ME") return MateAnswer{MateAnswer::Kind::Ok, "ME_RU"};
    // Skip drops the nutrient's row, so XYZ is asked about but yields no row.
    return MateAnswer{MateAnswer::Kind::Skip, ""};
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"CALCIUM", "XYZ", "ME"})) << "WEIGHT is left out without a question";
  // Four rows remain: DM, CP, CALCIUM paired with CA, and ME paired with ME_RU.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2].SLE_NAME1, "CALCIUM");
  EXPECT_EQ(rows[2].SLE_UNIT1, "%");
  EXPECT_EQ(rows[2].SLE_NAME2, "CA");
  EXPECT_EQ(rows[2].SLE_UNIT2, "G/KG");
  EXPECT_EQ(rows[3].SLE_NAME2, "ME_RU");
  EXPECT_EQ(rows[3].SLE_UNIT1, "KCAL/KG");
  // Rows are only paired here; the converted value stays blank until Calculate.
  EXPECT_EQ(rows[3].SLE_VALUE2, std::string(11, ' '));

  // A Cancel answer yields no rows at all.
  EXPECT_TRUE(transfer_rows(levels, src, [](const std::string&, const std::vector<std::string>&) {
                return MateAnswer{MateAnswer::Kind::Cancel, ""};
              }).empty());
}

TEST(SolutionTransfer, NetEnergiesFillOnlyBlankFieldsThenGroupAndPrice) {
  const std::string blank(11, ' ');
  // The checks below address fields by index: GRUBU, FIATI, ME_RU, NE_M, NE_G.
  LibraryRecordFields rec = {{"GRUBU", blank}, {"FIATI", blank}, {"ME_RU", "     3.0000"}, {"NE_M", blank}, {"NE_G", blank}};
  // ME_RU 3.0 gives NE_M 2.0315 and NE_G 1.3734; the second argument becomes FIATI, so 0.4567 is
  // written as 0.457, and the blank group becomes Concentrate.
  CALC_NE_VALUES(rec, 0.4567);
  EXPECT_EQ(rec[3].second, "     2.0315");
  EXPECT_EQ(rec[4].second, "     1.3734");
  EXPECT_EQ(rec[0].second, "Concentrate");
  EXPECT_EQ(rec[1].second, "      0.457");

  LibraryRecordFields kept = {{"GRUBU", blank}, {"FIATI", blank}, {"ME_RU", "     3.0000"}, {"NE_M", "     1.9000"}, {"NE_G", blank}};
  // A non-blank NE_M is kept, while the blank NE_G is still derived.
  CALC_NE_VALUES(kept, 1);
  EXPECT_EQ(kept[3].second, "     1.9000") << "a transferred NE_M stays";
  EXPECT_EQ(kept[4].second, "     1.3734");

  // Without ME_RU no energy is derived, but the group and the price are still filled.
  LibraryRecordFields no_me = {{"GRUBU", blank}, {"FIATI", blank}, {"ME_RU", blank}, {"NE_M", blank}};
  CALC_NE_VALUES(no_me, 2);
  EXPECT_EQ(no_me[3].second, blank);
  EXPECT_EQ(no_me[0].second, "Concentrate");
  EXPECT_EQ(no_me[1].second, "      2.000");
}

}  // namespace
}  // namespace zelk
