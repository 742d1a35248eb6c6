/*
 * Tests of the feed value calculations: estimate_feed_values filling empty nutrient cells from the
 * cells that have values, convert_to_dry_matter with dry_matter_value, and DCAD_CALC. rows_of
 * builds nutrient rows from abbreviation/value pairs, each value stored as a 4-decimal cell and an
 * empty value as 11 blanks. values_of reads the cells back trimmed, keyed by abbreviation, so the
 * expectations are exact text. An estimate that is zero or less, or whose input row is present but
 * empty, leaves the cell blank.
 */
#include "library/feed_estimates.h"

#include <gtest/gtest.h>

#include <map>

#include "core/number_cells.h"
#include "library/library_rows.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// Rows of the given abbreviations with values ("" empty), every nutrient with 4 decimals and unit "%".
std::vector<NutrientRow> rows_of(const std::vector<std::pair<std::string, std::string>>& values, int decimals = 4) {
  std::vector<NutrientRow> rows;
  int num = 0;
  for (const auto& [a, v] : values) {
    NutrientRow row;
    row.NUM = ++num;
    row.ABRRE = a;
    row.UNIT = "%";
    row.DECIM = decimals;
    // number_cell always gets 4 here, whatever the decimals argument; the blank of 11 spaces has
    // the width of a cell.
    row.AVALUE = v.empty() ? std::string(11, ' ') : number_cell(std::stod(v), 4);
    rows.push_back(row);
  }
  return rows;
}

// Keyed by abbreviation, so a repeated abbreviation keeps its last row's value.
std::map<std::string, std::string> values_of(const std::vector<NutrientRow>& rows) {
  std::map<std::string, std::string> out;
  for (const auto& r : rows) out[r.ABRRE] = trim_blanks(r.AVALUE);
  return out;
}

struct EstimateCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> rows;
  bool concentrate;
  std::map<std::string, std::string> expected;  // only the cells checked
};

class FeedEstimates : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(FeedEstimates, FillEmptyCellsWithPositiveEstimates) {
  auto rows = rows_of(GetParam().rows);
  estimate_feed_values(rows, GetParam().concentrate);
  const auto got = values_of(rows);
  // map::at throws for a missing abbreviation, so an expected cell that the rows lack fails the
  // test.
  for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(got.at(key), value) << key;
}

const std::vector<std::pair<std::string, std::string>> kProximate = {
    {"DM", "90"}, {"CP", "20"}, {"EE", "3"}, {"CF", "5"}, {"ASH", "6"},  {"DCP", ""},
    {"TDN", ""},  {"DE", ""},   {"ME_RU", ""}, {"NE_M", ""}, {"NE_G", ""}, {"NE_L", ""}};

// Worked ME from ADF: 10 gives 3.715 - 0.4587 = 3.2563, and 30 gives 2.3390. ADF 90 gives 3.715 -
// 4.1283 < 0, so that ME_RU stays blank. NFC is 100 - (20 + 3 + 6 + 30) = 41. A typed DE stays,
// and an empty ADF row stops the concentrate TDN from CF.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedEstimates,
    ::testing::Values(
        EstimateCase{"Proximate", kProximate, false,
                     {{"DCP", "15.0000"}, {"DE", "2.9875"}, {"TDN", "67.7583"}, {"ME_RU", "3.0639"},
                      {"NE_M", "2.0841"}, {"NE_G", "1.4182"}, {"NE_L", "1.5401"}}},
        EstimateCase{"ProximateConcentrate", kProximate, true, {{"ME_RU", "2.9535"}}},
        EstimateCase{"TypedDeStays",
                     {{"DM", "90"}, {"CP", "20"}, {"EE", "3"}, {"CF", "5"}, {"ASH", "6"}, {"TDN", ""}, {"DE", "3.1"}},
                     false,
                     {{"TDN", "67.7583"}, {"DE", "3.1000"}}},
        EstimateCase{"AdfOnly",
                     {{"ADF", "30"}, {"TDN", ""}, {"ME_RU", ""}, {"NE_L", ""}},
                     false,
                     {{"TDN", "62.6300"}, {"ME_RU", "2.3390"}, {"NE_L", "1.4144"}}},
        EstimateCase{"NdfWithoutAdfAndTdnRows", {{"NDF", "50"}, {"ME_RU", ""}}, false, {{"ME_RU", "2.3829"}}},
        // Without a TDN row the ME from ADF is the one the TDN chain gives: 3.715 - 0.04587 ADF.
        EstimateCase{"AdfMeInMegacalories", {{"ADF", "10"}, {"ME_RU", ""}}, false, {{"ME_RU", "3.2563"}}},
        EstimateCase{"AdfMeAsTheTdnChainAt20", {{"ADF", "20"}, {"ME_RU", ""}}, false, {{"ME_RU", "2.7976"}}},
        EstimateCase{"AdfMeAsTheTdnChainAt30", {{"ADF", "30"}, {"ME_RU", ""}}, false, {{"ME_RU", "2.3390"}}},
        EstimateCase{"NoEstimateOfZeroOrLess",
                     {{"CP", "2"}, {"DCP", ""}, {"ADF", "90"}, {"ME_RU", ""}}, false,
                     {{"DCP", ""}, {"ME_RU", ""}}},
        EstimateCase{"EmptyAdfRowBlocksTheConcentrateTdn", {{"CF", "5"}, {"ADF", ""}, {"TDN", ""}}, true, {{"TDN", ""}}},
        EstimateCase{"ConcentrateTdnFromFibre", {{"CF", "5"}, {"TDN", ""}}, true, {{"TDN", "76.2600"}}},
        EstimateCase{"NetEnergyFromAnExistingMe", {{"ME_RU", "3.0639"}, {"NE_M", ""}, {"NE_G", ""}}, false,
                     {{"NE_M", "2.0841"}, {"NE_G", "1.4182"}}},
        EstimateCase{"Nfc", {{"CP", "20"}, {"EE", "3"}, {"ASH", "6"}, {"NDF", "30"}, {"NFC", ""}}, false,
                     {{"NFC", "41.0000"}}}),
    test::RowName());

TEST(DryMatterConversion, ConvertsTypedValuesAndLeavesBlanks) {
  // Rows with 2 decimals: values are divided by 0.88 and rounded to 2 before being written at 4
  // (EE 3.5 / 0.88 = 3.977 → 3.98, CA 0.33 / 0.88 = 0.375 → 0.38); DM itself and the blank P are
  // kept.
  auto rows = rows_of({{"DM", "88"}, {"CP", "17.6"}, {"EE", "3.5"}, {"CA", "0.33"}, {"P", ""}}, 2);
  const auto dm = dry_matter_value(rows, "DM");
  ASSERT_TRUE(dm);
  convert_to_dry_matter(rows, "DM", *dm, 4);
  const auto got = values_of(rows);
  EXPECT_EQ(got.at("DM"), "88.0000");
  EXPECT_EQ(got.at("CP"), "20.0000");
  EXPECT_EQ(got.at("EE"), "3.9800");
  EXPECT_EQ(got.at("CA"), "0.3800");
  EXPECT_EQ(got.at("P"), "");
  // There is no dry-matter value when the DM row is empty or absent.
  EXPECT_FALSE(dry_matter_value(rows_of({{"DM", ""}, {"CP", "1"}}), "DM"));
  EXPECT_FALSE(dry_matter_value(rows_of({{"CP", "1"}}), "DM"));
}

TEST(Dcad, SameResultInPercentAndInGramsPerKilogram) {
  // The typed DCAD of 5 is overwritten; values in g/kg are ten times those in percent and give the
  // same 169.2010.
  auto percent = rows_of({{"POTASIUM", "1.2"}, {"SODIUM", "0.3"}, {"CHLORINE", "0.4"}, {"SULFUR", "0.25"}, {"DCAD", "5"}});
  DCAD_CALC(percent);
  EXPECT_EQ(values_of(percent).at("DCAD"), "169.2010");
  auto grams = rows_of({{"POTASIUM", "12"}, {"SODIUM", "3"}, {"CHLORINE", "4"}, {"SULFUR", "2.5"}, {"DCAD", ""}});
  for (auto& r : grams) r.UNIT = "g/kg";
  DCAD_CALC(grams);
  EXPECT_EQ(values_of(grams).at("DCAD"), "169.2010");
  // "POTASSIUM" is not the abbreviation DCAD_CALC looks up, so DCAD stays blank.
  auto misspelt = rows_of({{"POTASSIUM", "1.2"}, {"SODIUM", "0.3"}, {"CHLORINE", "0.4"}, {"SULFUR", "0.25"}, {"DCAD", ""}});
  DCAD_CALC(misspelt);
  EXPECT_EQ(values_of(misspelt).at("DCAD"), "");
}

}  // namespace
}  // namespace zelk
