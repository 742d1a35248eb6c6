// The NRC beef model's requirement rows and animal descriptions.
#include <functional>
#include <string_view>

#include "models/nrc/beef_model.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

// A template for one requirement row: add_rows finds it by name and formats its value with
// requirement_cell using width and decimals.
struct BeefRow {
  const char* name;
  const char* unit;
  bool fixed;                                    // the value is the fixed cell, else the lower limit
  std::function<double(const NR_BEEF_CATLE&)> value;  // none: the row carries no value
  // Width and decimals are only used when value is set. DM and TDN carry 0 and 0 and never format.
  int width, decimals;
};

// The table is built once on the first call and then shared. Only DMI is fixed, so every other
// value lands in the lower-limit cell.
const std::vector<BeefRow>& beef_rows() {
  using M = NR_BEEF_CATLE;
  static const std::vector<BeefRow> rows = {
      {"DMI", "Kg/Day", true, [](const M& m) { return m.NDMI; }, 5, 2},
      {"DM", "%", false, nullptr, 0, 0},
      {"TDN", "Kg/Day", false, nullptr, 0, 0},
      {"ME_RU", "Mcal/Day", false, [](const M& m) { return m.NMERU; }, 6, 2},
      {"NE_M", "Mcal/Day", false, [](const M& m) { return m.NNEMREQ; }, 5, 2},
      {"NE_G", "Mcal/Day", false, [](const M& m) { return m.NNEGREQ; }, 5, 2},
      {"E_NDF", "Kg/Day", false, [](const M& m) { return m.NENDF; }, 5, 2},
      {"CP", "g/Day", false, [](const M& m) { return m.NCPREQ; }, 5, 0},
      {"RDP", "g/Day", false, [](const M& m) { return m.NRDPREQ; }, 5, 0},
      {"RUP", "g/Day", false, [](const M& m) { return m.NRUPREQ; }, 5, 0},
      {"CALCIUM", "g/Day", false, [](const M& m) { return m.NCAREQ; }, 5, 1},
      {"PHOSPHORUS", "g/Day", false, [](const M& m) { return m.NPREQ; }, 5, 1},
      {"POTASSIUM", "g/Day", false, [](const M& m) { return m.AMINVIT[2]; }, 6, 0},
      {"SODIUM", "g/Day", false, [](const M& m) { return m.AMINVIT[3]; }, 6, 0},
      {"SULFUR", "g/Day", false, [](const M& m) { return m.AMINVIT[4]; }, 6, 0},
      {"MAGNESIUM", "g/Day", false, [](const M& m) { return m.AMINVIT[1]; }, 6, 0},
      // The unit is per day: the table's figures per kg of dry matter times the intake.
      {"VIT-A", "IU/Day", false, [](const M& m) { return m.vitamin_a_per_day(); }, 6, 0},
      {"VIT-D", "IU/Day", false, [](const M& m) { return m.vitamin_d_per_day(); }, 6, 0},
  };
  return rows;
}

// This is a linear search by exact name. A name not in the table returns the first row, DMI.
const BeefRow& beef_row(std::string_view name) {
  for (const BeefRow& s : beef_rows()) {
    if (name == s.name) return s;
  }
  return beef_rows().front();
}

// The days are divided as a double, so 45 days gives 1.5 months before formatting.
std::string age_months(unsigned days) { return description_number(days / 30.0, 4, 0); }


}  // namespace

// ABMREQM is cleared first, so each call replaces the rows, and the list order becomes the row
// order. A row's cell goes into the fixed slot or the lower-limit slot and never both, and the
// third slot is always empty. LDDEG is set only after every row is added.
void NR_BEEF_CATLE::add_rows(const std::vector<const char*>& names) {
  ABMREQM.clear();
  for (const char* name : names) {
    const BeefRow& s = beef_row(name);
    std::optional<std::string> cell;
    if (s.value) cell = requirement_cell(s.value(*this), s.width, s.decimals);
    ABMREQM.push_back(requirement_row(s.name, s.unit, s.fixed ? cell : std::nullopt, s.fixed ? std::nullopt : cell,
                                      std::nullopt));
  }
  LDDEG = true;
}

// Milking and dry cows share one row set. An unknown type leaves ABMREQM, AANIDESC and LDDEG as
// they were.
void NR_BEEF_CATLE::build_rows() {
  switch (NHAYTIP) {
    case kYoungFattening: RR_GROW_FINISH(); break;
    case kMilkingCow:
    case kDryCow: RR_BEEF_COW(); break;
    case kBreedingHeifer: RR_PREG_RHEIFER(); break;
    case kBreedingBull: RR_GBREED_BULL(); break;
    default: break;
  }
}

void NR_BEEF_CATLE::RR_GROW_FINISH() {
  add_rows({"DMI", "DM", "TDN", "ME_RU", "NE_M", "NE_G", "E_NDF", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS",
            "POTASSIUM", "SODIUM", "SULFUR", "MAGNESIUM", "VIT-A", "VIT-D"});
  AANIDESC = DESC_GROW_FINISH();
}

// The cow set has no NE_G row, which matches the cow report with no gain line.
void NR_BEEF_CATLE::RR_BEEF_COW() {
  add_rows({"DMI", "DM", "TDN", "ME_RU", "NE_M", "E_NDF", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS",
            "POTASSIUM", "SODIUM", "SULFUR", "MAGNESIUM", "VIT-A", "VIT-D"});
  AANIDESC = DESC_BEEF_COW();
}

// The heifer set keeps NE_G but moves E_NDF after RUP, so its rows sit in a different order from
// the other three.
void NR_BEEF_CATLE::RR_PREG_RHEIFER() {
  add_rows({"DMI", "DM", "TDN", "ME_RU", "NE_M", "NE_G", "CP", "RDP", "RUP", "E_NDF", "CALCIUM", "PHOSPHORUS",
            "POTASSIUM", "SODIUM", "SULFUR", "MAGNESIUM", "VIT-A", "VIT-D"});
  AANIDESC = DESC_PREG_RHEIFERS();
}

void NR_BEEF_CATLE::RR_GBREED_BULL() {
  add_rows({"DMI", "DM", "TDN", "ME_RU", "NE_M", "NE_G", "E_NDF", "CP", "RDP", "RUP", "CALCIUM", "PHOSPHORUS",
            "POTASSIUM", "SODIUM", "SULFUR", "MAGNESIUM", "VIT-A", "VIT-D"});
  AANIDESC = DESC_BREED_BULL();
}

// Each description line pairs a label with a formatted model field. The text fields are trimmed
// before they are joined.
std::vector<std::string> NR_BEEF_CATLE::DESC_GROW_FINISH() const {
  return {"TYPE: YOUNG/FATTENING CATTLE",
          "GENDER: " + problem_text::trim(CCINSIYET),
          "AGE (month): " + age_months(NYAS),
          "LIVE WEIGHT (Kg): " + description_number(NCANAG, 5, 0),
          "WEIGHT GAIN (Kg/Day): " + description_number(NICAARTISI, 5, 3),
          "TARGET END OF FATT./ADULT WEIGHT (Kg): " + description_number(NBSAGIR, 5, 3),
          "TARGET FATNESS LEVEL (%): " + description_number(NHEDYAGDUZ, 2, 0),
          "GENOTYPE: " + problem_text::trim(CGENOTIP)};
}

// The calving-age line is left out: the model holds no calving age.
std::vector<std::string> NR_BEEF_CATLE::DESC_BEEF_COW() const {
  // One description serves pregnant, lactating and dry cows alike, since the type line names all
  // three.
  return {"TYPE: PREGNANT/LACTATING/DRY COW",
          "AGE (month): " + age_months(NYAS),
          "LIVE WEIGHT (Kg): " + description_number(NCANAG, 5, 0),
          "ADULT LIVE WEIGHT (Kg): " + description_number(NBSAGIR, 5, 3),
          "CALF BIRTH WEIGHT (Kg): " + description_number(NBEKBUZDOGAG, 5, 3),
          "CAVLVING INTERVAL (month): " + description_number(NBUZAGARALIGI, 2, 0),
          "PEAK MILK YIELD (Kg): " + description_number(NPIKSUTVERIMI, 5, 3),
          "PEAK YIELD TIME (Week): " + description_number(NPIKVERIMZAMANI, 5, 3),
          "MILK FAT (%): " + description_number(NSUTYAGI, 5, 3),
          "MILK PROTEIN (%): " + description_number(NSUTPPROTEINI, 5, 3),
          "MILK DM RATIO (%): " + description_number(NSUTSNF, 5, 3),
          "GENOTTYPE: " + problem_text::trim(CGENOTIP)};
}

// The type line reads pregnant whatever pregnant() would return.
std::vector<std::string> NR_BEEF_CATLE::DESC_PREG_RHEIFERS() const {
  return {"TYPE: PREGNANT BREEDING HEIFER",
          "LIVE WEIGHT (Kg): " + description_number(NCANAG, 5, 0),
          "AGE (month): " + age_months(NYAS),
          "WEIGHT GAIN (Kg/Day): " + description_number(NICAARTISI, 5, 3),
          "CALF BIRTH WEIGHT (Kg): " + description_number(NBEKBUZDOGAG, 5, 3),
          "AGE FOR USE IN BREEDING (month): " + description_number(NDKULYASI, 5, 3),
          "ADULT WEIGHT (Kg): " + description_number(NBSAGIR, 5, 3),
          "GENOTYPE: " + problem_text::trim(CGENOTIP)};
}

std::vector<std::string> NR_BEEF_CATLE::DESC_BREED_BULL() const {
  return {"TYPE: BREEDING BULL",
          "AGE (month): " + age_months(NYAS),
          "LIVE WEIGHT (Kg): " + description_number(NCANAG, 5, 0),
          "WEIGHT GAIN (Kg/Day): " + description_number(NICAARTISI, 5, 3),
          "ADULT WEIGHT (Kg): " + description_number(NBSAGIR, 5, 3),
          "GENOTYPE: " + problem_text::trim(CGENOTIP)};
}

}  // namespace zelk::nrc
