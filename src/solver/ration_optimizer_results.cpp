// The results of a finished ration solve: the four result lists, the result columns of the
// problem's rows and the ration totals.
#include <cmath>

#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "solver/ration_optimizer_state.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"
#include "solver/result_cells.h"

namespace zelk {

using namespace ky_text;

namespace {

// Two decimals in an 11-wide cell; used for the DM share of each feed and the dry-matter
// percentage of each group.
std::string F2(double v) { return num(v, 11, 2); }

// A multiplier or highest price: "< 0.000" below 0, "0.000" at 0, else three decimals; blank when
// there is none.
std::string price3(const std::optional<double>& y) { return y ? MaxPrice(*y) : kB11; }

}  // namespace

// Rows at or past nutrient_rows are ratio, feed or group rows and get 1.0. A nutrient row takes
// unit_factor of its source nutrient, or 1.0 when the source index lies outside inputs.nutrients.
double RationOptimizer::State::row_factor(std::size_t row) const {
  if (row >= programme.nutrient_rows) return 1.0;
  const std::size_t source = programme.rows[row].source;
  return source < inputs.nutrients.size() ? inputs.nutrients[source].unit_factor : 1.0;
}

// An index past the rows gives no limit instead of reading out of range.
std::optional<double> RationOptimizer::State::ACTSINVALUE(std::size_t row) const {
  if (row >= programme.rows.size()) return std::nullopt;
  return programme.rows[row].limit;
}

// An index past the rows gives the blank seven-character kB7. Otherwise limit_mark decides, and it
// is given LOPTI, so the same level may be marked differently after a solve that did not reach its
// optimum.
std::string RationOptimizer::State::ISARETVARMI(std::size_t row, double level, double limit, int decimals) const {
  if (row >= programme.rows.size()) return kB7;
  return limit_mark(programme.rows[row], LOPTI, level, limit, decimals);
}

// DM, and WATER when variant->water_level is set, come from the totals AUTOSOLUTION sets in its
// feed pass, so this must run after that pass. Example: 10 kg DM in 25 kg as fed gives q = 0.4, DM
// 40 and WATER 60. A quotient of 0 gives 0 for both, not 100 for WATER.
double RationOptimizer::State::nutrient_level(std::size_t row, int decimals) const {
  const std::string& name = programme.rows[row].name;
  if (name == "DM" || (name == "WATER" && variant->water_level)) {
    const double q = RDIV(total_dm, total_as_fed);
    if (name == "DM") return q != 0.0 ? q * 100.0 : 0.0;
    return q != 0.0 ? 100.0 - q * 100.0 : 0.0;
  }
  // Every other nutrient row, and WATER when the variant does not derive it, is the matrix row
  // summed against x with the row's unit factor.
  return level_sum(programme.nutrient_matrix[row], x, row_factor(row), decimals);
}

// Group rows reach group_matrix through their group_row and are summed with factor 1.0.
double RationOptimizer::State::group_level(std::size_t row, int decimals) const {
  return level_sum(programme.group_matrix[programme.rows[row].group_row], x, 1.0, decimals);
}

// Both sides are summed at 12 decimals before dividing. Only the quotient is rounded, to 3
// decimals, and a zero quotient is returned as plain 0.0.
double RationOptimizer::State::ratio_value(const MixReportRow& row) const {
  const double a = level_sum(programme.nutrient_matrix[row.numerator_row], x, row_factor(row.numerator_row), 12);
  const double b =
      level_sum(programme.nutrient_matrix[row.denominator_row], x, row_factor(row.denominator_row), 12);
  const double v = RDIV(a, b);
  return v != 0.0 ? MROUND(v, 3) : 0.0;
}

std::optional<double> RationOptimizer::State::multiplier(const MixReportRow& row) const {
  return row_multiplier(programme, result, row);
}

// The reduced cost is per kg of dry matter; per kg as fed it is that times the DM fraction.
std::optional<double> RationOptimizer::State::max_price(std::size_t column) const {
  const std::optional<double> d = unused_reduced_cost(programme, result, column);
  if (!d) return std::nullopt;
  double r = *d;
  if (has_dm) {
    r = RDIV(r, 100.0);
    if (r != 0.0) r *= ADMPCT[column];
  }
  // With a DM row: price 2.0, reduced cost 0.5 and DM 80 % give r = 0.5 / 100 × 80 = 0.4 and a
  // highest price of 1.6. Without a DM row the reduced cost is subtracted as it is. Taking the
  // absolute value makes the reduced cost's sign irrelevant.
  return MROUND2(AFIAT[column] - std::fabs(r), 10);
}

// The four lists are cleared first, so a repeated call starts from empty. The passes depend on
// their order: the feed pass sets total_dm, total_as_fed and p.NTOTDM, which nutrient_level and
// ADDRESULTS4 read. Feed-limit marks are added to AYMCOZUM before ADDRESULTS1 copies it into the
// problem.
void RationOptimizer::State::AUTOSOLUTION() {
  AYMCOZUM.clear();
  ABMCOZUM.clear();
  ABMOCOZUM.clear();
  AYMGCOZUM.clear();
  ActiveProblem& p = active_problem();

  // Feeds. The cost is what the amounts shown cost at their prices, whatever the end of the solve.
  total_dm = 0.0;
  total_as_fed = 0.0;
  daily_cost = 0.0;
  // Each column yields one row of four cells: amount, DM share (filled below), amount as fed, and
  // highest price. A basic column fills the first three and leaves the price blank; a non-basic
  // column fills only the price.
  for (std::size_t j = 0; j < x.size(); ++j) {
    std::string amount = kB11;
    std::string as_fed_text = kB11;
    std::string max = kB11;
    if (basic[j]) {
      amount = F3(MROUND(x[j], 3));
      total_dm += x[j];
      daily_cost += programme.feed_costs[j] * x[j];
      // As fed = DM amount × 100 / DM %, so 2 kg DM at 80 % is 2.5 kg. Without a DM row it stays
      // 0.
      const double as_fed = has_dm ? RDIV(100.0, ADMPCT[j]) * x[j] : 0.0;
      total_as_fed += as_fed;
      as_fed_text = F3(MROUND(as_fed, 3));
    } else {
      max = price3(max_price(j));
    }
    AYMCOZUM.push_back({amount, kB11, as_fed_text, max});
  }
  // The previous total is replaced only when the outgoing one is nonzero.
  if (p.NTOTDM != 0.0) NPREVTOTDM = p.NTOTDM;
  p.NTOTDM = MROUND(total_dm, 3);
  NTOTASFED = MROUND(total_as_fed, 3);
  double share_sum = 0.0;
  // Shares need the finished total, hence a second pass. Each share is taken from the rounded
  // amount text, and rows with a blank amount keep a blank share. Example: 3.333 and 6.667 of 10
  // give 33.33 and 66.67. NTOTDMPERC rounds the sum of the unrounded shares once.
  for (SolveResultRow& row : AYMCOZUM) {
    if (problem_text::is_blank(row[0])) continue;
    double s = RDIV(result_value(row[0]), total_dm);
    if (s != 0.0) s *= 100.0;
    share_sum += s;
    row[1] = F2(MROUND(s, 2));
  }
  NTOTDMPERC = MROUND(share_sum, 2);
  // The previous cost follows the same rule: it moves to NONCMALIYET only when the outgoing cost
  // is nonzero.
  if (p.NCOZMALIYET != 0.0) NONCMALIYET = p.NCOZMALIYET;
  // NCOZSAY must rise before the ADDRESULTS calls. From the second solve on, they copy the current
  // result column into the old-result column before writing.
  p.NCOZSAY += 1;
  p.NCOZMALIYET = MROUND(daily_cost, 3);
  p.LPARMCHG = true;

  // Nutrients, in the unit the user entered.
  for (std::size_t i = 0; i < programme.nutrient_rows; ++i) {
    const MixReportRow& row = programme.rows[i];
    const double level = nutrient_level(i, 12);
    std::string shadow = kB11;
    std::string mark = kB7;
    if (row.limit) {
      shadow = price3(multiplier(row));
      mark = ISARETVARMI(i, level, *row.limit * row_factor(i), 3);
    }
    ABMCOZUM.push_back({Marked(F3(MROUND(level, 3)), mark), shadow});
  }
  ADDRESULTS2();

  for (std::size_t i = programme.nutrient_rows; i < programme.rows.size(); ++i) {
    const MixReportRow& row = programme.rows[i];
    if (row.section != MixRowSection::Ratio) continue;
    // ratio_value already rounds to 3 decimals, so the value is formatted without another MROUND.
    const double v = ratio_value(row);
    std::string shadow = kB11;
    std::string mark = kB7;
    if (row.limit) {
      shadow = price3(multiplier(row));
      mark = ISARETVARMI(i, v, *row.limit, 3);
    }
    ABMOCOZUM.push_back({Marked(F3(v), mark), shadow});
  }
  ADDRESULTS3();

  // Feed-limit rows add no list entry. They only append their mark to the amount cell of column
  // row.source, and only when the mark contains '*'.
  for (std::size_t i = programme.nutrient_rows; i < programme.rows.size(); ++i) {
    const MixReportRow& row = programme.rows[i];
    if (row.section != MixRowSection::Feed || !row.limit) continue;
    const std::string mark = ISARETVARMI(i, x[row.source], *row.limit, 3);
    if (mark.find('*') != std::string::npos) AYMCOZUM[row.source][0] = Marked(AYMCOZUM[row.source][0], mark);
  }
  ADDRESULTS1();

  for (std::size_t i = programme.nutrient_rows; i < programme.rows.size(); ++i) {
    const MixReportRow& row = programme.rows[i];
    if (row.section != MixRowSection::Group) continue;
    // Group totals are summed at 12 decimals and rounded to 3 only for display.
    const double total = group_level(i, 12);
    std::string shadow = kB11;
    std::string mark = kB7;
    if (row.limit) {
      shadow = price3(multiplier(row));
      mark = ISARETVARMI(i, total, *row.limit, 3);
    }
    AYMGCOZUM.push_back({Marked(F3(MROUND(total, 3)), mark), shadow});
  }
  ADDRESULTS4();
}

// Feed rows. A feed that did not take part (out of stock, no price, no DM %) shows no amount.
void RationOptimizer::State::ADDRESULTS1() {
  namespace fc = feed_col;
  namespace g = feed_col::g;
  ActiveProblem& p = active_problem();
  // The fed-ration totals are reset on every call and accumulate below only when a fed ration
  // exists.
  NFEDDIFF = 0.0;
  NFEDTOT = 0.0;
  std::size_t fed_rows = 0;
  // This counts problem feed rows whose fed-amount cell exists and is not blank; two or more make
  // LFEDRATION true. The count runs before the empty check, so the flag is refreshed even when
  // there are no result rows.
  for (const CellRow& row : p.AAKTYM) {
    fed_rows += row.size() > static_cast<std::size_t>(g::YMMCOZUM) && !problem_text::is_blank(row[g::YMMCOZUM]);
  }
  LFEDRATION = fed_rows >= 2;
  if (AYMCOZUM.empty()) return;

  // Each problem feed row is mapped to its result row: column c leads to input feed
  // programme.feed_source[c], and that feed to its problem row through the member feed_rows. Rows
  // that no column reaches stay null.
  std::vector<const SolveResultRow*> of_row(p.AAKTYM.size(), nullptr);
  for (std::size_t c = 0; c < programme.feed_source.size(); ++c) {
    of_row[feed_rows[programme.feed_source[c]]] = &AYMCOZUM[c];
  }
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    CellRow& row = p.AAKTYM[i];
    widen(row, g::kWidth);
    // A feed that took no part gets blank result, share, as-fed and price cells.
    if (of_row[i] == nullptr) {
      for (int c : {fc::YMACOZUM, g::YMYUZDEKM, g::YMGVERMIK, g::YMAZFIAT}) row[c] = kB11;
      continue;
    }
    const SolveResultRow& r = *of_row[i];
    // From the second solve on, the current result moves to the old-result column before it is
    // overwritten.
    if (p.NCOZSAY >= 2) row[g::YMOCOZUM] = row[fc::YMACOZUM];
    row[fc::YMACOZUM] = r[0];
    row[g::YMYUZDEKM] = r[1];
    row[g::YMGVERMIK] = r[2];
    row[g::YMAZFIAT] = r[3];
    write_differences(row, fc::YMACOZUM, g::YMOCOZUM, g::YMCFARKI, g::YMKCOZUM, g::YMKCFARKI, LKCOZYM);
    // The given-versus-fed difference is written only after a solve and only when a fed ration
    // exists. Both sides are read back from cells, so the given amount is the rounded as-fed text.
    if (p.NCOZSAY > 0 && LFEDRATION) {
      const double given = result_value(row[g::YMGVERMIK]);
      const double fed = result_value(row[g::YMMCOZUM]);
      // Halves away from zero, as the formulation windows write a difference.
      const double diff = MROUND2(given - fed, 3);
      row[g::YMMCFARKI] = difference_cell(given, fed);
      NFEDTOT += fed;
      if (!(given == 0.0 && fed == 0.0)) NFEDDIFF += diff;
    }
  }
  p.LYMCHG = true;
}

void RationOptimizer::State::ADDRESULTS2() {
  // With no nutrient results, the problem rows are left untouched.
  if (ABMCOZUM.empty()) return;
  namespace nc = nutrient_col;
  namespace g = nutrient_col::g;
  ActiveProblem& p = active_problem();
  std::vector<const SolveResultRow*> of_row(p.AAKTBM.size(), nullptr);
  // The k-th nutrient result belongs to problem row nutrient_rows[k]; the loop stops at the
  // shorter of the two lists.
  for (std::size_t k = 0; k < nutrient_rows.size() && k < ABMCOZUM.size(); ++k) of_row[nutrient_rows[k]] = &ABMCOZUM[k];
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    CellRow& row = p.AAKTBM[i];
    widen(row, g::kWidth);
    // Rows without a result get blank result and shadow-price cells.
    if (of_row[i] == nullptr) {
      row[nc::BMACOZUM] = kB11;
      row[nc::BMSPRICE] = kB11;
      continue;
    }
    if (p.NCOZSAY >= 2) row[g::BMOCOZUM] = row[nc::BMACOZUM];
    row[nc::BMACOZUM] = (*of_row[i])[0];
    row[nc::BMSPRICE] = (*of_row[i])[1];
    write_differences(row, nc::BMACOZUM, g::BMOCOZUM, g::BMCFARKI, g::BMKCOZUM, g::BMKCFARKI, LKCOZBM);
  }
  p.LBMCHG = true;
}

// Ratio rows. A ratio of an unknown nutrient has no result and keeps none; the split-off upper
// limits are written nowhere.
void RationOptimizer::State::ADDRESULTS3() { write_ratio_results(programme, ratio_rows, ABMOCOZUM); }

namespace {

// The activity group of that name: its first row named exactly so, else the first named in capitals.
std::optional<std::size_t> activity_group(const std::vector<std::string>& names, const char* name,
                                          const char* capitals) {
  // Two full passes: an exact match anywhere wins over a capitals match, even one on an earlier
  // row. Names are trimmed before comparing, and no match gives none.
  for (const char* wanted : {name, capitals}) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (problem_text::trim(names[i]) == wanted) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

void RationOptimizer::State::ADDRESULTS4() {
  if (AYMGCOZUM.empty()) return;
  namespace gc = group_col;
  namespace g = group_col::g;
  ActiveProblem& p = active_problem();
  // Rows with no group result come back null and get blank cells below.
  const std::vector<const SolveResultRow*> of_row =
      results_by_problem_row(programme, MixRowSection::Group, group_rows, AYMGCOZUM, p.AAKTGRP.size());
  const auto roughage = activity_group(p.AAKTGRPADI, "Roughage Act.", "ROUGHAGE ACT.");
  const auto concentrate = activity_group(p.AAKTGRPADI, "Concentrate Act.", "CONCENTRATE ACT.");
  for (std::size_t i = 0; i < p.AAKTGRP.size(); ++i) {
    CellRow& row = p.AAKTGRP[i];
    widen(row, g::kWidth);
    if (of_row[i] == nullptr) {
      row[gc::YMGACOZUM] = kB11;
      row[g::YMGGFIAT] = kB11;
      continue;
    }
    if (p.NCOZSAY >= 2) row[g::YMGOCOZUM] = row[gc::YMGACOZUM];
    row[gc::YMGACOZUM] = (*of_row[i])[0];
    // This is the group's share of the ration's dry matter, using p.NTOTDM as AUTOSOLUTION rounded
    // it: 4 of 10 gives 40.00. A group that activity_group did not find never equals i, so
    // NROUGHPERC and NCONCPERC then keep their earlier values.
    double s = RDIV(result_value(row[gc::YMGACOZUM]), p.NTOTDM);
    if (s != 0.0) s *= 100.0;
    s = MROUND(s, 2);
    if (roughage == i) {
      NROUGHPERC = s;
    } else if (concentrate == i) {
      NCONCPERC = s;
    }
    row[g::YMGYZDKMT] = F2(s);
    row[g::YMGGFIAT] = (*of_row[i])[1];
    write_differences(row, gc::YMGACOZUM, g::YMGOCOZUM, g::YMGCFARKI, g::YMGKCOZUM, g::YMGKCFARKI, LKCOZGRP);
  }
  p.LGRPCHG = true;
}

// The four lists are copied into the global result arrays; the state keeps its own lists as well.
void RationOptimizer::State::GETGLOBARRAYS() const {
  GA_YM_COZUM = AYMCOZUM;
  GA_BM_COZUM = ABMCOZUM;
  GA_YMG_COZUM = AYMGCOZUM;
  GA_BMO_COZUM = ABMOCOZUM;
}

}  // namespace zelk
