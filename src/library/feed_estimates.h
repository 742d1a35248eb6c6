// The calculations of the one-feed forms on their nutrient rows: air-dry values to the dry-matter
// basis, the published estimates of digestible protein and energy values, non-fibre carbohydrates,
// and the cation-anion difference. Rows are found by abbreviation; a nutrient the library does not
// define is neither read nor written.
//
// Rules:
//  1. Only empty cells receive an estimate (DCAD excepted, which is recomputed whenever its four
//     inputs are positive), and an estimate of 0 or less is never written: it would be a value the
//     feed cannot have.
//  2. Every metabolisable-energy equation gives megacalories per kilogram, the unit of ME_RU.
//  3. A conversion to the dry-matter basis leaves empty cells empty and the dry-matter row as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

// One nutrient row of a record form: the definition's number, name, abbreviation, unit and decimals,
// the value the library held when the form opened (edit forms) and the value being edited.
struct NutrientRow {
  int NUM = 0;
  std::string NAME;
  std::string ABRRE;
  std::string UNIT;
  std::string OVALUE;
  std::string AVALUE;
  int DECIM = 0;
  bool operator==(const NutrientRow&) const = default;
};

// The value of the first row whose trimmed abbreviation is `abbreviation`, when it is above 0.
std::optional<double> dry_matter_value(const std::vector<NutrientRow>& rows, const std::string& abbreviation);
// HKTODM_CALC. Rule 3: every non-empty value but the dry-matter row's becomes value / dm x 100, rounded to the
// row's decimals and written with `shown` decimals.
void convert_to_dry_matter(std::vector<NutrientRow>& rows, const std::string& dm_abbreviation, double dm, int shown);

// TRUE when every value cell is empty.
bool all_values_empty(const std::vector<NutrientRow>& rows);
// Digestible crude protein from crude protein.
double CALC_DP(double cp);
// The estimates (rules 1 and 2); `concentrate` when the feed's group is "Kesif".
void estimate_feed_values(std::vector<NutrientRow>& rows, bool concentrate);
// The cation-anion difference in milliequivalents per kilogram, written into the DCAD row when
// potassium, sodium, chlorine and sulphur are all positive ("%" values count as tenths of g/kg).
void DCAD_CALC(std::vector<NutrientRow>& rows);

}  // namespace zelk
