/*
 * Fills estimates into a one-feed form's nutrient rows and rescales them to the dry-matter basis,
 * working in place on the caller's vector. The anonymous Scan indexes the rows by trimmed
 * abbreviation once. estimate_feed_values then reads and writes through it in a fixed order:
 * digestible protein, TDN and DE, ME_RU, the net energies, and NFC. Later steps read the cells
 * that earlier steps wrote, so reordering them changes the results. DCAD_CALC and the dry-matter
 * helpers scan the rows themselves.
 */
#include "library/feed_estimates.h"

#include <algorithm>
#include <map>

#include "core/net_energy.h"
#include "core/number_cells.h"
#include "library/library_rows.h"

namespace zelk {
namespace {

// Text of blanks only counts as empty, so a cell holding spaces still receives an estimate.
bool empty_cell(const std::string& text) { return trim_blanks(text).empty(); }

// The rows of the keys the estimates read and write; the last row of a key counts.
class Scan {
 public:
  // Later rows overwrite earlier ones in the map, so for a repeated abbreviation only the last row
  // is read and written. Keys match exactly after trimming, with letter case kept.
  explicit Scan(std::vector<NutrientRow>& rows) : rows_(rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) at_[trim_blanks(rows[i].ABRRE)] = i;
  }
  NutrientRow* row(const std::string& key) {
    const auto it = at_.find(key);
    return it == at_.end() ? nullptr : &rows_[it->second];
  }
  bool has(const std::string& key) { return row(key) != nullptr; }
  // The row's value; 0 when absent or empty.
  double value(const std::string& key) {
    const NutrientRow* r = row(key);
    return r == nullptr ? 0.0 : cell_value(r->AVALUE);
  }
  bool filled(const std::string& key) {
    const NutrientRow* r = row(key);
    return r != nullptr && !empty_cell(r->AVALUE);
  }
  bool open(const std::string& key) {
    const NutrientRow* r = row(key);
    return r != nullptr && empty_cell(r->AVALUE);
  }
  // Writes an estimate into an empty row (rule 1); returns the value written, 0 when none.
  double estimate(const std::string& key, double value) {
    NutrientRow* r = row(key);
    // Rounding comes before the sign check, so 0.00004 rounds to 0 and is not written. The value
    // returned is the rounded one, which callers build on.
    const double rounded = MROUND(value, 4);
    if (r == nullptr || !empty_cell(r->AVALUE) || rounded <= 0.0) return 0.0;
    r->AVALUE = number_cell(rounded, 4);
    return rounded;
  }

 private:
  std::vector<NutrientRow>& rows_;
  std::map<std::string, std::size_t, std::less<>> at_;
};

}  // namespace

// Only the first matching row counts: when its value is 0, empty or negative the result is
// nothing, and later rows are not examined.
std::optional<double> dry_matter_value(const std::vector<NutrientRow>& rows, const std::string& abbreviation) {
  for (const NutrientRow& row : rows) {
    if (!same_field_name(trim_blanks(row.ABRRE), abbreviation)) continue;
    const double dm = cell_value(row.AVALUE);
    if (dm > 0.0) return dm;
    return std::nullopt;
  }
  return std::nullopt;
}

// dm must be above 0, as dry_matter_value guarantees. Only the first dry-matter row is skipped, so
// a second row with that abbreviation is converted too. Example: CP 18 with dm 90 becomes 18 / 90
// × 100 = 20, rounded to the row's DECIM.
void convert_to_dry_matter(std::vector<NutrientRow>& rows, const std::string& dm_abbreviation, double dm, int shown) {
  bool dm_seen = false;
  for (NutrientRow& row : rows) {
    if (!dm_seen && same_field_name(trim_blanks(row.ABRRE), dm_abbreviation)) {
      dm_seen = true;
      continue;
    }
    if (empty_cell(row.AVALUE)) continue;
    row.AVALUE = number_cell(MROUND(cell_value(row.AVALUE) / dm * 100.0, row.DECIM), shown);
  }
}

// An empty vector also gives true.
bool all_values_empty(const std::vector<NutrientRow>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const NutrientRow& r) { return empty_cell(r.AVALUE); });
}

// Example: crude protein 20 gives 0.9 × 20 − 3 = 15.
double CALC_DP(double cp) { return 0.9 * cp - 3.0; }

void estimate_feed_values(std::vector<NutrientRow>& rows, bool concentrate) {
  Scan s(rows);
  // Missing or empty rows read as 0, which the positivity checks below treat as unknown. These
  // values are read once, so estimates written below do not change them; steps that need a fresh
  // value call s.value or s.filled again.
  const double DM = s.value("DM"), CP = s.value("CP"), EE = s.value("EE"), CF = s.value("CF"),
               ASH = s.value("ASH"), NDF = s.value("NDF");
  if (s.open("DCP") && s.filled("CP")) s.estimate("DCP", CALC_DP(CP));

  double nDE = 0.0;
  double nTDN = 0.0;
  // Exactly one TDN route is taken. The proximate equation is used when all five inputs are
  // positive. Otherwise, a library with an ADF row at all uses the ADF equation, even when that
  // row is empty, so the crude-fibre route is then never reached. Only without an ADF row does a
  // concentrate use crude fibre.
  if (s.open("TDN")) {
    if (DM > 0 && CP > 0 && EE > 0 && CF > 0 && ASH > 0) {
      const double NFE = DM - (CP + EE + CF + ASH);
      nDE = (0.0229 * CP + 0.0349 * EE + 0.0091 * CF + 0.00017 * NFE * NFE + 0.005 * NFE - 0.068) / 0.453;
      // nTDN is the value actually written, 0 when estimate refused it; NE_L below reads it.
      nTDN = s.estimate("TDN", MROUND(nDE / 0.04409, 4));
      // A DE the user typed is kept.
      s.estimate("DE", nDE);
    } else if (s.has("ADF")) {
      if (s.filled("ADF")) s.estimate("TDN", 93.53 - 1.03 * s.value("ADF"));
    } else if (concentrate && s.filled("CF")) {
      s.estimate("TDN", 81.41 - 1.03 * s.value("CF"));
    }
  }

  // The proximate ME equations do not need DM; the concentrate and forage forms differ.
  if (s.open("ME_RU")) {
    if (CP > 0 && EE > 0 && CF > 0 && ASH > 0) {
      s.estimate("ME_RU", concentrate
                              ? (11.78 + 0.0654 * CP + 0.0665 * EE * EE - 0.0414 * EE * CF - 0.118 * ASH) / 4.184
                              : (3260 + 0.455 * CP + 3.517 * EE - 4.037 * CF) * ((100 - ASH) * 0.01) / 1000);
    } else {
      // In this branch DE comes from the TDN cell, whether typed or written above by the ADF or
      // crude-fibre route. Example: TDN 70 gives DE 3.0863, and ME_RU −0.45 + 1.01 × 3.0863 =
      // 2.6672 after rounding.
      if (nDE == 0.0 && s.filled("TDN")) nDE = s.value("TDN") * 0.04409;
      if (nDE > 0) {
        s.estimate("ME_RU", -0.45 + 1.01 * nDE);
      } else if (s.has("ADF")) {
        // Through the same TDN and DE chain as above, so a feed gets one ME whichever row it has.
        if (s.filled("ADF")) s.estimate("ME_RU", -0.45 + 1.01 * 0.04409 * (93.53 - 1.03 * s.value("ADF")));
      } else if (s.filled("NDF")) {
        s.estimate("ME_RU", (3381.9 - 19.98 * NDF) / 1000);
      }
    }
  }

  // The cell is read again, so both a typed ME_RU and one estimated just above feed the net
  // energies; each net energy still lands only in an empty cell.
  if (s.filled("ME_RU")) {
    const double ME = s.value("ME_RU");
    s.estimate("NE_M", net_energy_maintenance(ME));
    s.estimate("NE_G", net_energy_gain(ME));
  }
  if (s.open("NE_L")) {
    // Example: TDN 70 gives NE_L 0.0245 × 70 − 0.12 = 1.595.
    if (nTDN == 0.0 && s.filled("TDN")) nTDN = s.value("TDN");
    if (nTDN > 0) s.estimate("NE_L", 0.0245 * nTDN - 0.12);
  }
  // Example: NDF 40, CP 18, EE 4 and ash 8 give NFC 30. A sum of 100 or more gives 0 or less,
  // which is not written.
  if (CP > 0 && EE > 0 && ASH > 0 && NDF > 0) s.estimate("NFC", 100 - (NDF + CP + EE + ASH));
}

void DCAD_CALC(std::vector<NutrientRow>& rows) {
  double K = 0, Na = 0, Cl = 0, S = 0;
  NutrientRow* dcad = nullptr;
  for (NutrientRow& row : rows) {
    const std::string a = trim_blanks(row.ABRRE);
    // A "%" value is multiplied by 10 before the divisions; other units are taken as they are. A
    // repeated abbreviation keeps its last row.
    const double v = cell_value(row.AVALUE) * (trim_blanks(row.UNIT) == "%" ? 10.0 : 1.0);
    if (a == "POTASIUM") K = v;
    else if (a == "SODIUM") Na = v;
    else if (a == "CHLORINE") Cl = v;
    else if (a == "SULFUR") S = v;
    else if (a == "DCAD") dcad = &row;
  }
  // Unlike estimate, this writes over a filled DCAD cell and also writes negative results.
  if (dcad == nullptr || K <= 0 || Na <= 0 || Cl <= 0 || S <= 0) return;
  // Example: K 1.2%, Na 0.2%, Cl 0.3% and S 0.2% become 12, 2, 3 and 2, giving 1000 × (12/39 +
  // 2/23 − 3/35.5 − 2/16) ≈ 185.1418.
  dcad->AVALUE = number_cell(MROUND(1000 * (K / 39 + Na / 23 - Cl / 35.5 - S / 16), 4), 4);
}

}  // namespace zelk
