/*
 * Serves the NASEM ration window. Animal records are converted to and from token lists and display
 * lines. The pane's footers (total amount, total share and cost) are computed from its text cells,
 * and amounts are converted between dry-matter and as-fed bases. From a total, shares are derived,
 * and from shares, amounts. Dry-matter intake is estimated from the animal or from the ration's
 * fibre. Run arrays and requirement rows are built from the model's report tables. Pane rows,
 * footers and changed are shared state, as are the Intake fields TDMFED, TAFFED and RDMPERC. The
 * conversions set amount_footer and then call shares_from_amounts, which reads it first.
 */
#include "formulation/nasem_ration.h"

#include <algorithm>
#include <cmath>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/nasem/nasem_inputs.h"
#include "models/record_values.h"
#include "models/requirement_rows.h"

namespace zelk::nasem_eval {

namespace {

// n is 1-based as record_item counts; the text is trimmed.
std::string element_text(const AnimalRecord& record, std::size_t n) {
  return problem_text::trim(text_of(record_item(record, n)));
}

bool is_flag(const std::string& token) { return token == ".T." || token == ".F."; }

bool listed(const std::vector<std::string>& list, const std::string& token) {
  return std::find(list.begin(), list.end(), token) != list.end();
}

double read(const std::string& cell) { return cell_value(cell); }

}  // namespace

// ---- Animal description record ----

std::vector<std::string> description_lines(const AnimalRecord& r) {
  // The type is compared exactly and untrimmed; any other type gives no lines.
  const std::string type = text_of(record_item(r, 1));
  auto e = [&](std::size_t n) { return element_text(r, n); };
  if (type == "Calf") {
    return {"Type: Calf", "Calf Birth Weight (Kg): " + e(17), "Env. Temperature (oC): " + e(12)};
  }
  if (type == "Heifer") {
    return {"Type: Heifer",
            "Age (month): " + e(5),
            "Genotype: " + e(2),
            "Live Weight (Kg): " + e(6),
            "Condition Score (CS): " + e(7),
            "Days in Pregnancy: " + e(11)};
  }
  if (type == "Lactating Cow") {
    return {"Type: Pregnant/Lact. Cow",   "Age (month): " + e(5),
            "Genotype: " + e(2),          "Live Weight (Kg): " + e(6),
            "Condition Score (CS): " + e(7), "Milk Prod. Period (day): " + e(9),
            "Milk Yield (Kg/day): " + e(21), "Milk Fat (%): " + e(24),
            "Days in Pregnancy: " + e(11)};
  }
  if (type == "Dry Cow") {
    return {"Type: Dry Cow",
            "Genotype: " + e(2),
            "Age (Month): " + e(5),
            "Live Weight (Kg): " + e(6),
            "Condition Score (CS): " + e(7),
            "Number of Days in Pregnancy: " + e(11)};
  }
  return {};
}

std::string description_text(bool dm_base, const std::vector<std::string>& lines) {
  // The first token carries the basis flag; description_from_tokens reads it back from the same
  // place.
  std::vector<std::string> tokens{dm_base ? ".T." : ".F."};
  tokens.insert(tokens.end(), lines.begin(), lines.end());
  return token_list(tokens);
}

std::string record_text(const AnimalRecord& record) {
  std::vector<std::string> tokens;
  for (const DbfValue& v : record) {
    // A bool becomes ".T." or ".F.", a string is kept as is, and any other kind of value is
    // written as "nil".
    if (const auto* b = std::get_if<bool>(&v)) tokens.push_back(*b ? ".T." : ".F.");
    else if (const auto* t = std::get_if<std::string>(&v)) tokens.push_back(*t);
    else tokens.push_back("nil");
  }
  return token_list(tokens);
}

std::optional<AnimalRecord> record_from_tokens(const std::vector<std::string>& tokens) {
  // Only a list of exactly kRecordSize tokens is accepted.
  if (tokens.size() != kRecordSize) return std::nullopt;
  // These 1-based positions must each hold ".T." or ".F."; any other token rejects the whole list.
  for (std::size_t flag : {4, 13, 18, 23, 25, 26, 29, 30}) {
    if (!is_flag(tokens[flag - 1])) return std::nullopt;
  }
  // Tokens 1, 2 and 14 must appear in kAnimalTypes, kBreeds and kTopographies respectively.
  if (!listed(kAnimalTypes, tokens[0]) || !listed(kBreeds, tokens[1]) || !listed(kTopographies, tokens[13])) {
    return std::nullopt;
  }
  AnimalRecord record;
  for (const std::string& token : tokens) {
    // "nil" becomes a default-constructed value; every other token, flags included, is stored from
    // its text.
    if (token == "nil") record.emplace_back();
    else record.emplace_back(token);
  }
  return record;
}

DescriptionTokens description_from_tokens(const std::vector<std::string>& tokens) {
  DescriptionTokens out;
  // Without a leading flag, or with no tokens, flag_missing is set and every token is taken as a
  // line.
  if (!tokens.empty() && is_flag(tokens.front())) {
    out.dm_base = tokens.front() == ".T.";
    out.lines.assign(tokens.begin() + 1, tokens.end());
  } else {
    out.flag_missing = true;
    out.lines = tokens;
  }
  return out;
}

// ---- The ration pane ----

double RationPane::dry_matter(std::size_t i) const {
  // FD_DM's 0-based field position plus one, as record_item counts; a row without a record gives
  // 0.
  return i < records.size() ? number_of(record_item(records[i], field_position(fields, "FD_DM") + 1)) : 0.0;
}

std::string typed_cell(std::string_view text, int decimals) { return SDAYA2(text, decimals, decimals); }

std::string cell11(double x, int decimals) { return number_cell(MROUND(x, decimals), decimals); }

namespace {

double sum_of(const RationPane& pane, std::string SampleRationRow::*column) {
  double sum = 0;
  for (const SampleRationRow& row : pane.rows) sum += read(row.*column);
  return sum;
}

std::string footer(double total, int decimals) {
  const double rounded = MROUND(total, decimals);
  // A total that rounds to 0 shows as the blank cell, so 0.004 at 2 decimals shows nothing.
  return rounded == 0.0 ? kBlankCell : cell11(rounded, decimals);
}

}  // namespace

// KAYMIKT and KAYYUZDE only return the totals and leave the footers untouched.
std::string KAYMIKT(const RationPane& pane) { return cell11(sum_of(pane, &SampleRationRow::amount), 3); }
std::string KAYYUZDE(const RationPane& pane) { return cell11(sum_of(pane, &SampleRationRow::percent), 2); }

// Sets the footer (blank when the sum is 0) but returns the formatted sum even when it is 0.
std::string CALCTOTMAD(RationPane& pane) {
  const double sum = sum_of(pane, &SampleRationRow::amount);
  pane.amount_footer = sum == 0.0 ? kBlankCell : cell11(sum, 3);
  return cell11(sum, 3);
}

void CALCTOTPRC(RationPane& pane) { pane.share_footer = footer(sum_of(pane, &SampleRationRow::percent), 2); }

void CALCTOTPRIC(RationPane& pane, bool dm_base) {
  double sum = 0;
  for (std::size_t i = 0; i < pane.rows.size(); ++i) {
    const SampleRationRow& row = pane.rows[i];
    // Rows with a blank price add nothing.
    if (problem_text::is_blank(row.price)) continue;
    double as_fed = read(row.amount);
    if (dm_base) {
      const double dm = pane.dry_matter(i);
      // On a dry-matter basis the amount is turned to as fed first: 4.4 kg dry matter at 88 % is 5
      // kg, and at a price of 0.3 this gives 1.50. A feed without dry matter costs 0.
      as_fed = dm == 0.0 ? 0.0 : as_fed / (dm / 100.0);
    }
    // Each product is rounded to 2 decimals before it is added.
    sum += MROUND(read(row.price) * as_fed, 2);
  }
  pane.cost_footer = footer(sum, 2);
}

bool shares_from_amounts(RationPane& pane, bool dm_base, const Intake& intake) {
  // The total is the amount footer first. On a dry-matter basis TDMFED and then the row sum stand
  // in for it. As fed, TDMFED / (RDMPERC / 100) stands in (18 at 50 % gives 36), and then TAFFED.
  double total = read(pane.amount_footer);
  if (dm_base) {
    if (total == 0.0 && intake.TDMFED != 0.0) total = intake.TDMFED;
    if (total == 0.0) total = sum_of(pane, &SampleRationRow::amount);
  } else {
    // Without the ration's dry matter the intake cannot be turned to as fed: the as-fed total decides.
    if (total == 0.0 && intake.RDMPERC != 0.0) total = intake.TDMFED / (intake.RDMPERC / 100.0);
    if (total == 0.0 && intake.TAFFED != 0.0) total = intake.TAFFED;
  }
  // With no total, nothing is changed and the answer is false.
  if (total == 0.0) return false;
  double shares = 0;
  for (SampleRationRow& row : pane.rows) {
    // Amount over total: 3 of 12 gives 25.00.
    const double share = read(row.amount) / total * 100.0;
    row.percent = cell11(share, 2);
    // The dry-matter basis adds the exact shares, the as-fed basis the rounded ones (99.99 for thirds).
    shares += dm_base ? share : MROUND(share, 2);
  }
  pane.share_footer = footer(shares, 2);
  pane.changed = true;
  return true;
}

std::optional<std::string> CALCACTDM(RationPane& pane, double tdmfed) {
  double total = read(pane.amount_footer);
  if (total == 0.0 && tdmfed != 0.0) total = tdmfed;
  // Returns the message for the user, with nothing changed, when neither the footer nor tdmfed
  // gives a total.
  if (total == 0.0) return kEnterIngredientAmounts;
  // The share footer must read exactly 100, so shares of 99.99 are refused.
  if (read(pane.share_footer) != 100.0) return kSharesTo100;
  // 25 % of 18 gives 4.500.
  for (SampleRationRow& row : pane.rows) row.amount = cell11(read(row.percent) / 100.0 * total, 3);
  pane.changed = true;
  return std::nullopt;
}

namespace {

// Converts every amount with its feed's dry matter; the total of the unrounded new amounts.
template <typename Convert>
double convert(RationPane& pane, Convert f) {
  // The total sums the unrounded new amounts before rounding to 3, so it can differ from the sum
  // of the shown cells.
  double total = 0;
  for (std::size_t i = 0; i < pane.rows.size(); ++i) {
    const double amount = f(read(pane.rows[i].amount), pane.dry_matter(i));
    pane.rows[i].amount = cell11(amount, 3);
    total += amount;
  }
  total = MROUND(total, 3);
  pane.amount_footer = cell11(total, 3);
  pane.changed = true;
  return total;
}

}  // namespace

void CONVTODM(RationPane& pane, Intake& intake) {
  if (pane.rows.empty()) return;
  // Amount × DM fraction: 5 kg at 88 % gives 4.400; the new total becomes TDMFED before the shares
  // are rebuilt.
  intake.TDMFED = convert(pane, [](double amount, double dm) { return amount * (dm / 100.0); });
  shares_from_amounts(pane, true, intake);
}

void CONVTOAF(RationPane& pane, Intake& intake) {
  if (pane.rows.empty()) return;
  // Amount ÷ DM fraction; a feed without dry matter becomes 0.
  const double total = convert(pane, [](double amount, double dm) { return dm == 0.0 ? 0.0 : amount / (dm / 100.0); });
  intake.TAFFED = total;
  // Feeds without dry matter give no as-fed total to relate the intake to: RDMPERC stays.
  if (intake.TDMFED != 0.0 && total != 0.0) intake.RDMPERC = MROUND(intake.TDMFED / total * 100.0, 2);
  shares_from_amounts(pane, false, intake);
}

// ---- Intake ----

double dmi_from_animal(const AnimalRecord& record) {
  // All inputs come from the model inputs derived from the record.
  const nasem::NasemInputs in = nasem::nasem_inputs_from_description(record);
  const double lactose = in.Trg_MilkLacp;
  // Milk energy per kg from Trg_MilkFatp, Trg_MilkTPp / 0.93 and Trg_MilkLacp; a lactose of 0 uses
  // the fixed term 0.192 instead.
  const double ne_milk =
      0.0929 * in.Trg_MilkFatp + 0.0547 * (in.Trg_MilkTPp / 0.93) + (lactose == 0.0 ? 0.192 : 0.0395 * lactose);
  const double milk_e = ne_milk * in.Trg_MilkProd;
  // The herd's parity term: 1 for cows past their first lactation, less with first-parity cows.
  const double p = std::max(in.An_Parity_rl - 1.0, 0.0);
  const double first = (3.7 + 5.7 * p) + 0.305 * milk_e + 0.022 * in.An_BW + (-0.689 - 1.87 * p) * in.An_BCS;
  // This factor rises toward 1 with An_LactDay. At day 0 with p = 1 it is 1 - 0.348 = 0.652.
  const double second = 1.0 - (0.212 + 0.136 * p) * std::pow(2.71828, -0.053 * in.An_LactDay);
  return MROUND(first * second, 3);
}

std::optional<double> dmi_from_fibre(const RationPane& pane, const std::vector<double>& dm_amounts,
                                     const std::vector<bool>& forage, const std::vector<std::string>& fields,
                                     double milk) {
  auto column = [&](std::string_view name) -> std::optional<std::size_t> {
    const std::size_t at = field_position(fields, name);
    // Gives the 1-based position, or nullopt when the library has no such field, so that nutrient
    // reads 0 for every feed.
    return at < fields.size() ? std::optional(at + 1) : std::nullopt;
  };
  const auto ndf_at = column("FD_NDF"), adf_at = column("FD_ADF"), dndf_at = column("FD_DNDF48");
  double total = 0, ndf = 0, adf = 0, forage_ndf = 0, forage_dndf = 0;
  // Runs over the shorter of the records and the dry-matter amounts.
  for (std::size_t i = 0; i < pane.records.size() && i < dm_amounts.size(); ++i) {
    const SampleRecord& rec = pane.records[i];
    const double dm = dm_amounts[i];
    auto value = [&](const std::optional<std::size_t>& at) { return at ? number_of(record_item(rec, *at)) : 0.0; };
    const double feed_ndf = value(ndf_at) / 100.0 * dm;
    total += dm;
    ndf += feed_ndf;
    adf += value(adf_at) / 100.0 * dm;
    if (i < forage.size() && forage[i]) {
      forage_ndf += feed_ndf;
      // DNDF48 is % of the feed's NDF, not of its dry matter.
      forage_dndf += value(dndf_at) / 100.0 * feed_ndf;
    }
  }
  // Returns no estimate without dry matter, NDF or forage NDF; this also keeps the three divisions
  // below from dividing by zero.
  if (total <= 0.0 || ndf <= 0.0 || forage_ndf <= 0.0) return std::nullopt;
  // Forage NDF as % of the ration's dry matter: 5 kg in 20 kg gives 25.
  const double for_ndf = forage_ndf / total * 100.0;
  const double for_ndfd = forage_dndf / forage_ndf * 100.0;
  const double r = adf / ndf;
  // for_ndf, the ADF/NDF ratio r, the forage NDF digestibility and milk are combined with
  // interaction terms and rounded to 3 decimals.
  const double dmi = 12.0 - 0.107 * for_ndf + 8.17 * r + 0.0253 * for_ndfd - 0.328 * (r - 0.602) * (for_ndfd - 48.3) +
                     0.225 * milk + 0.0039 * (for_ndfd - 48.3) * (milk - 33.1);
  return MROUND(dmi, 3);
}

RunArrays DM_AF_PRI_ARR_CALC(const RationPane& pane, bool dm_base, double tdmfed) {
  RunArrays out;
  // Prices are taken on either basis, one per row.
  for (const SampleRationRow& row : pane.rows) out.APRICE.push_back(read(row.price));
  if (dm_base) {
    const double footer_total = read(pane.amount_footer);
    // On a dry-matter basis the amounts and shares are taken as shown, and the amount footer gives
    // TDMFED unless it is 0.
    out.TDMFED = footer_total != 0.0 ? footer_total : tdmfed;
    for (const SampleRationRow& row : pane.rows) {
      out.ADMAMOUNT.push_back(read(row.amount));
      out.ADMPERC.push_back(read(row.percent));
    }
    return out;
  }
  for (std::size_t i = 0; i < pane.rows.size(); ++i) {
    // As fed, each amount is turned to dry matter (5 kg at 88 % gives 4.4) and the shares are
    // recomputed from their total, 0 when that total is 0.
    const double dm = read(pane.rows[i].amount) * (pane.dry_matter(i) / 100.0);
    out.TDMFED += dm;
    out.ADMAMOUNT.push_back(dm);
  }
  for (double dm : out.ADMAMOUNT) out.ADMPERC.push_back(out.TDMFED == 0.0 ? 0.0 : dm / out.TDMFED * 100.0);
  return out;
}

std::vector<std::string> missing_model_fields(const std::vector<std::string>& fields,
                                              const std::vector<std::string>& definitions) {
  // The model's feed names, types and concentrate shares, and the window's dry matter; every nutrient
  // column is named by a definition, and one the library lacks would read as 0 in every feed.
  std::vector<std::string> needed = {"FD_NAME", "FD_TYPE", "FD_CONC", "FD_DM"};
  for (const std::string& name : definitions) {
    // Definitions are trimmed, and blank ones are skipped.
    if (!problem_text::trim(name).empty()) needed.push_back(problem_text::trim(name));
  }
  return missing_fields(fields, needed);
}

// ---- Requirement rows ----

namespace {

double content(const nasem::ReportTable& table, std::string_view label) {
  for (const nasem::ReportRow& row : table) {
    // The first row whose trimmed first cell equals the label gives its second cell; with no such
    // row the content is 0.
    if (row.size() >= 2 && problem_text::trim(row[0]) == label) return cell_value(row[1]);
  }
  return 0.0;
}

double vitamin(const nasem::ReportTable& table, std::string_view item) {
  for (const nasem::ReportRow& row : table) {
    // The same search, reading the fourth cell of the vitamin table.
    if (row.size() >= 4 && problem_text::trim(row[0]) == item) return cell_value(row[3]);
  }
  return 0.0;
}

// A null label gives a row with no lower bound, and an upper of 0 gives none above.
struct RowSpec {
  const char* name;
  const char* unit;
  const char* label;   // diet-summary row, or a vitamin item with `vitamin_row`
  double factor;       // of TDMFED: 1 for energy, 0.01 for % DM to kg, 10 for % DM to g
  int width, decimals;
  double upper;        // fraction of the intake for the upper limit; 0 none
  bool vitamin_row = false;
};

}  // namespace

std::optional<RowList> requirement_rows(std::string_view type, const nasem::ReportTable& macro,
                                        const nasem::ReportTable& vitamins, double tdmfed) {
  const bool calf = type == "Calf", heifer = type == "Heifer", lactating = type == "Lactating Cow",
             dry = type == "Dry Cow";
  // Only these four animal types get rows.
  if (!calf && !heifer && !lactating && !dry) return std::nullopt;
  const double intake = tdmfed;
  std::vector<RowSpec> specs;
  // The DM and TDN rows carry only a name and unit, with no bounds.
  specs.push_back({"DM", "%", nullptr, 0, 0, 0, 0});
  if (calf) {
    specs.push_back({"ME_RU", "Mcal/day", "ME, Mcal/kg", 1, 6, 2, 0});
  } else {
    specs.push_back({"TDN", "Kg/day", nullptr, 0, 0, 0, 0});
    if (heifer) specs.push_back({"ME", "Mcal/day", "ME, Mcal/kg", 1, 5, 2, 0});
    else specs.push_back({"NE_L", "Mcal/day", "NEL, Mcal/kg", 1, 5, 2, 0});
    specs.push_back({"NDF", "Kg/day", "NDF, % DM", 0.01, 5, 2, 0});
    specs.push_back({"ADF", "Kg/day", "ADF, % DM", 0.01, 5, 2, 0});
  }
  // Factor 10 turns % DM into g per kg; with 20 kg of intake, CP at 16 % DM gives 16 × 10 × 20 =
  // 3200 g.
  specs.push_back({"CP", "g/day", "CP, % DM", 10, 5, 0, 0});
  if (!calf) {
    specs.push_back({"RDP", "g/day", "RDP, % DM", 10, 5, 0, 0});
    specs.push_back({"RUP", "g/day", "RUP, base, % DM", 10, 5, 0, 0});
  }
  specs.push_back({"CALCIUM", "g/day", "Ca, % DM", 10, 5, 1, calf ? 0.018 : 0.01});
  specs.push_back({"PHOSPHORUS", "g/day", "P, % DM", 10, 5, 1, 0.01});
  specs.push_back({"MAGNESIUM", "g/day", "Mg, % DM", 10, 5, 1, 0.004});
  specs.push_back({"POTASSIUM", "g/day", "K, % DM", 10, 5, 1, 0.03});
  specs.push_back({"SODIUM", "g/day", "Na, % DM", 10, 5, 1, 0.01});
  specs.push_back({"CHLORINE", "g/day", "Cl, % DM", 10, 5, 1, 0});
  specs.push_back({"SULFUR", "g/day", "S, % DM", 10, 5, 1, 0.004});

  RowList rows;
  // The intake row is always first and has no bounds.
  rows.push_back(requirement_row("DMI", "Kg/day", requirement_cell(intake, 5, 2), std::nullopt, std::nullopt));
  for (const RowSpec& s : specs) {
    std::optional<std::string> lower, upper;
    // Content × factor × intake, so an energy density of 1.6 Mcal/kg at 20 kg gives 32.00.
    if (s.label) lower = requirement_cell(content(macro, s.label) * s.factor * tdmfed, s.width, s.decimals);
    // Intake × fraction × 1000 as grams. With 20 kg, calcium's 0.01 gives 200.0, or 360.0 with a
    // calf's 0.018.
    if (s.upper != 0.0) upper = requirement_cell(intake * s.upper * 1000.0, 5, 1);
    rows.push_back(requirement_row(s.name, s.unit, std::nullopt, lower, upper));
  }
  if (lactating || dry) {
    // The ration's DCAD supply bounds a lactating cow from below and a dry cow from above.
    const std::string dcad = requirement_cell(content(macro, "DCAD, meq/kg") * tdmfed, 5, 1);
    rows.push_back(requirement_row("DCAD", "meq/day", std::nullopt, lactating ? std::optional(dcad) : std::nullopt,
                                   dry ? std::optional(dcad) : std::nullopt));
  }
  // Vitamin rows take the vitamin table's value as it is, not scaled by intake.
  rows.push_back(requirement_row("VIT-A", "IU/day", std::nullopt, requirement_cell(vitamin(vitamins, "A"), 6, 0),
                                 std::nullopt));
  rows.push_back(requirement_row("VIT-D", "IU/day", std::nullopt, requirement_cell(vitamin(vitamins, "D"), 6, 0),
                                 std::nullopt));
  rows.push_back(requirement_row("VIT-E", "IU/day", std::nullopt, requirement_cell(vitamin(vitamins, "E"), 5, 0),
                                 std::nullopt));
  return rows;
}

}  // namespace zelk::nasem_eval
