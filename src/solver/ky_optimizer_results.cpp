// The results of a finished solve: the four result lists, the solution columns of the problem's
// rows, the cost globals and the nutrient composition of the mix.
#include <algorithm>
#include <cmath>

#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "solver/ky_optimizer.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"

namespace zelk {

using namespace ky_text;

// A row's limit. Returns nullopt for an out-of-range row or a row without a limit.
std::optional<double> KY_OPTIMIZER::ACTSINVALUE(std::size_t row) const {
  if (row >= programme_.rows.size()) return std::nullopt;
  return programme_.rows[row].limit;
}

// Rows out of range get the blank mark kB7. Otherwise limit_mark decides from LOPTI, the level,
// the limit and the decimals.
std::string KY_OPTIMIZER::ISARETVARMI(std::size_t row, double level, double limit, int decimals) const {
  if (row >= programme_.rows.size()) return kB7;
  return limit_mark(programme_.rows[row], LOPTI, level, limit, decimals);
}

// Level of one nutrient row: level_sum over that matrix row and x_, with factor 1.0, at the given
// decimals.
double KY_OPTIMIZER::nutrient_level(std::size_t nutrient_row, int decimals) const {
  return level_sum(programme_.nutrient_matrix[nutrient_row], x_, 1.0, decimals);
}

double KY_OPTIMIZER::group_level(std::size_t group_row, int decimals) const {
  return level_sum(programme_.group_matrix[group_row], x_, 1.0, decimals);
}

// A zero denominator gives 0 instead of dividing: levels 3 and 0 give 0.
double KY_OPTIMIZER::ratio_value(const MixReportRow& row, int numerator_decimals, int denominator_decimals) const {
  const double a = nutrient_level(row.numerator_row, numerator_decimals);
  const double b = nutrient_level(row.denominator_row, denominator_decimals);
  return b == 0.0 ? 0.0 : a / b;
}

std::optional<double> KY_OPTIMIZER::row_price(const MixReportRow& row) const {
  return row_multiplier(programme_, result_, row);
}

std::optional<double> KY_OPTIMIZER::unused_reduced_cost(std::size_t column) const {
  return zelk::unused_reduced_cost(programme_, result_, column);
}

// Counts Ratio rows among all rows.
std::size_t KY_OPTIMIZER::ratio_count() const {
  std::size_t n = 0;
  for (const MixReportRow& row : programme_.rows) n += row.section == MixRowSection::Ratio ? 1 : 0;
  return n;
}

std::size_t KY_OPTIMIZER::group_row_count() const {
  std::size_t n = 0;
  for (const MixReportRow& row : programme_.rows) n += row.section == MixRowSection::Group ? 1 : 0;
  return n;
}

// The highest entry price is price minus the absolute reduced cost: price 4.0 with d of 1.25 gives
// 2.75. MROUND2 rounds it at 10 decimals. Without a reduced cost the result is the blank kB11.
std::string KY_OPTIMIZER::max_price_text(std::size_t column) const {
  const std::optional<double> d = unused_reduced_cost(column);
  if (!d) return kB11;
  return MaxPrice(MROUND2(programme_.feed_prices[column] - std::fabs(*d), 10));
}

// Clears and refills the four result lists, then writes each back to the problem: nutrients, then
// ratios, then feed marks and feeds, then groups. Feed results are built first, but they are
// written only after the feed limit marks are added to them. Always returns true.
bool KY_OPTIMIZER::AUTOSOLUTION() {
  AFEEDRES.clear();
  ANUTRRES.clear();
  ARATIORES.clear();
  AGROUPRES.clear();
  ActiveProblem& p = active_problem();

  // Feeds.
  double cost = 0.0;
  double total = 0.0;
  for (std::size_t j = 0; j < x_.size(); ++j) {
    const double x = x_[j];
    // Non-basic feeds show a blank amount.
    std::string amount = kB11;
    if (feed_in_basis(j)) {
      amount = F3(MROUND(x * 100.0, 3));
      cost += programme_.feed_prices[j] * x;
    }
    // A basic feed, even one at 0, has no price at which it would enter.
    const std::string max_price = feed_in_basis(j) ? kB11 : max_price_text(j);
    // The total adds every feed's percent, basic or not.
    total += x * 100.0;
    AFEEDRES.push_back({amount, max_price});
  }

  // A solve without an optimum has no cost; the last one stays.
  if (LOPTI) {
    // The previous cost and total are saved only when nonzero, so a zero never replaces an older
    // value.
    if (p.NCOZMALIYET != 0.0) NONCMALIYET = p.NCOZMALIYET;
    if (NCOZTOPLAM != 0.0) NONCTOPLAM = NCOZTOPLAM;
    NCOZTOPLAM = MROUND(total, 3);
    p.NCOZMALIYET = MROUND(cost, 3);
    p.LPARMCHG = true;
  }
  // Counts every solve, with or without an optimum. The write-backs use a count of 2 or more to
  // move the current column into the previous one.
  p.NCOZSAY += 1;

  // Nutrients.
  AKMM_DATA.clear();
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < programme_.nutrient_rows; ++i) {
    const MixReportRow& row = programme_.rows[i];
    // 12 decimals here; the detailed report uses 14.
    const double s = nutrient_level(i, 12);
    const std::string level = F4(MROUND(s, 4));
    std::string shadow = kB11;
    std::string mark = kB7;
    if (row.limit) {
      if (const auto y = row_price(row)) shadow = Shadow(*y);
      mark = ISARETVARMI(i, s, *row.limit, 4);
    }
    // For AKMM_DATA only the first row with each name counts.
    if (std::find(seen.begin(), seen.end(), row.name) == seen.end()) {
      seen.push_back(row.name);
      ADDKMMDATA(row.name, level);
    }
    ANUTRRES.push_back({Marked(level, mark), shadow});
  }
  ADDRESULTS2();

  // Ratios, feed limits, groups: each row by its block.
  for (std::size_t i = programme_.nutrient_rows; i < programme_.rows.size(); ++i) {
    const MixReportRow& row = programme_.rows[i];
    if (row.section == MixRowSection::Ratio) {
      const double v = ratio_value(row, 14, 12);
      std::string shadow = kB11;
      std::string mark = kB7;
      if (row.limit) {
        if (const auto y = row_price(row)) shadow = Shadow(*y);
        mark = ISARETVARMI(i, v, *row.limit, 4);
      }
      ARATIORES.push_back({Marked(F4(MROUND(v, 4)), mark), shadow});
    }
  }
  ADDRESULTS3();

  for (std::size_t i = programme_.nutrient_rows; i < programme_.rows.size(); ++i) {
    const MixReportRow& row = programme_.rows[i];
    // Only feed rows with a limit are checked. The mark is added to the amount only when it holds
    // a '*'.
    if (row.section != MixRowSection::Feed || !row.limit) continue;
    const std::string mark = ISARETVARMI(i, x_[row.source], *row.limit, 5);
    if (mark.find('*') != std::string::npos) AFEEDRES[row.source][0] = Marked(AFEEDRES[row.source][0], mark);
  }
  ADDRESULTS1();

  for (std::size_t i = programme_.nutrient_rows; i < programme_.rows.size(); ++i) {
    const MixReportRow& row = programme_.rows[i];
    if (row.section != MixRowSection::Group) continue;
    const double s = group_level(row.group_row, 12);
    std::string shadow = kB11;
    std::string mark = kB7;
    if (row.limit) {
      if (const auto y = row_price(row)) shadow = Shadow(*y);
      mark = ISARETVARMI(i, s, *row.limit, 5);
    }
    AGROUPRES.push_back({Marked(F3(MROUND(s * 100.0, 3)), mark), shadow});
  }
  ADDRESULTS4();
  return true;
}

// Feed rows. A feed that did not take part (out of stock, no price) shows no amount.
void KY_OPTIMIZER::ADDRESULTS1() {
  if (AFEEDRES.empty()) return;
  namespace fc = feed_col;
  ActiveProblem& p = active_problem();
  // Maps each problem feed row to its result through feed_source and feed_rows_. Rows with no feed
  // column stay null and get blanks.
  std::vector<const SolveResultRow*> of_row(p.AAKTYM.size(), nullptr);
  for (std::size_t c = 0; c < programme_.feed_source.size(); ++c) {
    of_row[feed_rows_[programme_.feed_source[c]]] = &AFEEDRES[c];
  }
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    CellRow& row = p.AAKTYM[i];
    widen(row, fc::k::kWidth);
    if (of_row[i] == nullptr) {
      row[fc::YMACOZUM] = kB11;
      row[fc::k::YMAZFIAT] = kB11;
      continue;
    }
    // From the second solve on, the current solution moves to the previous column before it is
    // overwritten, so write_differences can compare the two.
    if (p.NCOZSAY >= 2) row[fc::k::YMOCOZUM] = row[fc::YMACOZUM];
    row[fc::YMACOZUM] = (*of_row[i])[0];
    row[fc::k::YMAZFIAT] = (*of_row[i])[1];
    write_differences(row, fc::YMACOZUM, fc::k::YMOCOZUM, fc::k::YMCFARKI, fc::k::YMKCOZUM, fc::k::YMKCFARKI,
                      LKCOZYM);
  }
  p.LYMCHG = true;
}

// Nutrient rows, with the level on a dry-matter basis beside it.
void KY_OPTIMIZER::ADDRESULTS2() {
  if (ANUTRRES.empty()) return;
  namespace nc = nutrient_col;
  ActiveProblem& p = active_problem();
  std::vector<const SolveResultRow*> of_row(p.AAKTBM.size(), nullptr);
  for (std::size_t k = 0; k < nutrient_rows_.size() && k < ANUTRRES.size(); ++k) {
    of_row[nutrient_rows_[k]] = &ANUTRRES[k];
  }
  // The DM level comes from the first row named "DM" that has a result; it stays 0 if there is
  // none.
  double dm = 0.0;
  for (std::size_t i = 0; i < p.AAKTBMADI.size(); ++i) {
    if (p.AAKTBMADI[i] == "DM" && i < of_row.size() && of_row[i] != nullptr) {
      dm = result_value((*of_row[i])[0]);
      break;
    }
  }
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    CellRow& row = p.AAKTBM[i];
    widen(row, nc::k::kWidth);
    if (of_row[i] == nullptr) {
      row[nc::BMACOZUM] = kB11;
      row[nc::BMSPRICE] = kB11;
      row[nc::k::BMKMYYUZ] = kB11;
      continue;
    }
    if (p.NCOZSAY >= 2) row[nc::k::BMOCOZUM] = row[nc::BMACOZUM];
    row[nc::BMACOZUM] = (*of_row[i])[0];
    row[nc::BMSPRICE] = (*of_row[i])[1];
    double n = result_value(row[nc::BMACOZUM]);
    const std::string name = problem_text::trim(row[nc::BMNAME]);
    // The dry-matter column is 0 when there is no DM level and 1 for WEIGHT. DM itself keeps its
    // level. Any other row gets level / DM * 100, rounded to 4: level 18 with DM 90 gives 20.0000.
    if (dm == 0.0) {
      n = 0.0;
    } else if (name == "WEIGHT") {
      n = 1.0;
    } else if (name != "DM") {
      n = MROUND(n / dm * 100.0, 4);
    }
    row[nc::k::BMKMYYUZ] = F4(n);
    write_differences(row, nc::BMACOZUM, nc::k::BMOCOZUM, nc::k::BMCFARKI, nc::k::BMKCOZUM, nc::k::BMKCFARKI,
                      LKCOZBM);
  }
  p.LBMCHG = true;
}

// Ratio rows. A ratio of an unknown nutrient has no result and keeps none.
void KY_OPTIMIZER::ADDRESULTS3() { write_ratio_results(programme_, ratio_rows_, ARATIORES); }

// Group rows.
void KY_OPTIMIZER::ADDRESULTS4() {
  if (AGROUPRES.empty()) return;
  namespace gc = group_col;
  ActiveProblem& p = active_problem();
  const std::vector<const SolveResultRow*> of_row =
      results_by_problem_row(programme_, MixRowSection::Group, group_rows_, AGROUPRES, p.AAKTGRP.size());
  for (std::size_t i = 0; i < p.AAKTGRP.size(); ++i) {
    CellRow& row = p.AAKTGRP[i];
    widen(row, gc::k::kWidth);
    if (of_row[i] == nullptr) {
      row[gc::YMGACOZUM] = kB11;
      row[gc::k::YMGGFIAT] = kB11;
      continue;
    }
    if (p.NCOZSAY >= 2) row[gc::k::YMGOCOZUM] = row[gc::YMGACOZUM];
    row[gc::YMGACOZUM] = (*of_row[i])[0];
    row[gc::k::YMGGFIAT] = (*of_row[i])[1];
    write_differences(row, gc::YMGACOZUM, gc::k::YMGOCOZUM, gc::k::YMGCFARKI, gc::k::YMGKCOZUM,
                      gc::k::YMGKCFARKI, LKCOZGRP);
  }
  p.LGRPCHG = true;
}

void KY_OPTIMIZER::ADDKMMDATA(const std::string& name, const std::string& level) {
  AKMM_DATA.emplace_back(name, level);
}

// Copies the four result lists into the global arrays.
void KY_OPTIMIZER::GETGLOBARRAYS() {
  GA_YM_COZUM = AFEEDRES;
  GA_BM_COZUM = ANUTRRES;
  GA_YMG_COZUM = AGROUPRES;
  GA_BMO_COZUM = ARATIORES;
}

}  // namespace zelk
