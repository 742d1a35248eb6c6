// Hard linear programmes for the simplex engine, in the shapes our optimisers hand it, and the plain
// text form they travel in (tests/fixtures/solver/hard/).
//
// The text form: `rows M columns N`, `cost c1 .. cN`, then one line per row `K rhs a1 .. aN` with K = F
// (=), L (>=) or U (<=), every number in C hex-float notation, so that a programme read back is the
// same doubles bit for bit. Every column is >= 0.
//
// The generators build each programme around a known mix x0 that meets every row (save the few made
// infeasible on purpose, past the edge of what the feeds reach), then make it hard in the way one
// family of real programmes is hard: rows in units a million times apart, equations, ratio rows
// whose terms cancel, prices below zero held by a row of tiny coefficients, Klee-Minty cubes, and the
// largest programme the problem files hold. The rows come in the order the optimisers write them:
// the amount row, the nutrients' lower (or fixed) rows, their upper rows, the ratio rows, a lower row
// for every feed (x_j >= 0 included, as written), the feeds' upper rows, the group rows.
//
// Numbers of a given order are drawn as a power of ten from a table times a uniform factor, never
// through std::pow: its last bit differs between libraries, and a limit set from it would move a
// programme across its edge on one machine only.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "solver/glpk_peer.h"
#include "solver/lp_problem.h"
#include "solver/simplex_result.h"
#include "solver/tight_problem_fixture.h"

namespace zelk::test {

// ---------------------------------------------------------------------------------------------------
// The text form.

// One number of the text form. from_chars, not strtod: a locale with a decimal comma must not change
// what a file says. from_chars takes hex digits without their "0x", so the prefix is checked here.
inline std::optional<double> parse_hex_number(const std::string& token) {
  std::size_t at = 0;
  const bool negative = !token.empty() && (token[0] == '-' || token[0] == '+');
  if (negative) at = 1;
  if (token.compare(at, 2, "0x") != 0 && token.compare(at, 2, "0X") != 0) return std::nullopt;
  at += 2;
  double v = 0.0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data() + at, end, v, std::chars_format::hex);
  if (ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
  return token[0] == '-' ? -v : v;
}

inline std::string hex_number(double v) {
  char buf[64];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::hex);
  (void)ec;
  return (std::signbit(v) ? "-0x" : "0x") + std::string(buf, ptr);
}

[[noreturn]] inline void malformed_programme(const std::string& name, int line, const std::string& what) {
  throw std::runtime_error(name + ": line " + std::to_string(line) + ": " + what);
}

// Reads a programme of the text form; a malformed one throws std::runtime_error naming `name`, the
// line and what is wrong, never a programme that is half read.
inline LpProblem read_hex_programme(std::istream& in, const std::string& name) {
  int line_no = 0;
  auto fail = [&](const std::string& what) { malformed_programme(name, line_no, what); };
  auto next_line = [&](const char* what) {
    std::string line;
    if (!std::getline(in, line)) {
      ++line_no;
      fail(std::string("the file ends before ") + what);
    }
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    return tokens;
  };
  auto count = [&](const std::string& token, const char* what) {
    std::size_t used = 0;
    long v = -1;
    try {
      v = std::stol(token, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != token.size() || v < 0 || v > 1000000) fail(std::string("bad ") + what + " '" + token + "'");
    return static_cast<std::size_t>(v);
  };
  auto number = [&](const std::string& token, const char* what) {
    const std::optional<double> v = parse_hex_number(token);
    if (!v) fail(std::string("bad ") + what + " '" + token + "' (a finite hex float is expected)");
    return *v;
  };

  const std::vector<std::string> head = next_line("its size");
  if (head.size() != 4 || head[0] != "rows" || head[2] != "columns") fail("expected 'rows M columns N'");
  const std::size_t m = count(head[1], "row count");
  const std::size_t n = count(head[3], "column count");
  const std::vector<std::string> costs = next_line("its costs");
  if (costs.empty() || costs[0] != "cost") fail("expected 'cost' and the costs");
  if (costs.size() != n + 1) fail(std::to_string(costs.size() - 1) + " costs for " + std::to_string(n) + " columns");
  std::vector<double> cost;
  for (std::size_t j = 0; j < n; ++j) cost.push_back(number(costs[j + 1], "cost"));
  LpProblem lp(std::move(cost));
  std::vector<double> a(n);
  for (std::size_t i = 0; i < m; ++i) {
    const std::vector<std::string> row = next_line("all its rows");
    if (row.size() != n + 2) fail(std::to_string(row.size()) + " fields where a row has " + std::to_string(n + 2));
    LpRowKind kind = LpRowKind::Fixed;
    if (row[0] == "F") {
      kind = LpRowKind::Fixed;
    } else if (row[0] == "L") {
      kind = LpRowKind::Lower;
    } else if (row[0] == "U") {
      kind = LpRowKind::Upper;
    } else {
      fail("row kind '" + row[0] + "' is none of F, L, U");
    }
    const double rhs = number(row[1], "right-hand side");
    for (std::size_t j = 0; j < n; ++j) a[j] = number(row[j + 2], "coefficient");
    lp.add_row(a, kind, rhs);
  }
  for (std::string rest; std::getline(in, rest);) {
    ++line_no;
    if (rest.find_first_not_of(" \t\r") != std::string::npos) fail("text after the last row");
  }
  return lp;
}

inline LpProblem read_hex_programme(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  return read_hex_programme(in, path);
}

inline void write_hex_programme(const LpProblem& lp, std::ostream& out) {
  out << "rows " << lp.num_rows() << " columns " << lp.num_columns << "\ncost";
  for (double c : lp.cost) out << ' ' << hex_number(c);
  out << '\n';
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    out << (lp.kind[i] == LpRowKind::Fixed   ? 'F'
            : lp.kind[i] == LpRowKind::Lower ? 'L'
                                             : 'U')
        << ' ' << hex_number(lp.rhs[i]);
    for (std::size_t j = 0; j < lp.num_columns; ++j) out << ' ' << hex_number(lp.at(i, j));
    out << '\n';
  }
}

inline bool write_hex_programme(const LpProblem& lp, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  write_hex_programme(lp, out);
  out.close();
  return static_cast<bool>(out);
}

inline const char* status_name(SimplexStatus status) {
  switch (status) {
    case SimplexStatus::Optimal: return "optimal";
    case SimplexStatus::Infeasible: return "infeasible";
    case SimplexStatus::Unbounded: return "unbounded";
    case SimplexStatus::Stopped: return "stopped";
    case SimplexStatus::IterationLimit: return "iteration limit";
    case SimplexStatus::Failed: return "failed";
    case SimplexStatus::NumericalFailure: return "numerical failure";
  }
  return "?";
}

// ---------------------------------------------------------------------------------------------------
// A feed programme in the optimisers' own terms, before it becomes rows.

struct RowLimits {
  std::optional<double> fix, lower, upper;
};

struct FeedProgramme {
  struct Row {
    std::vector<double> a;
    RowLimits limits;
  };
  // top·x / bottom·x held between limits, written as (top - r·bottom)·x against 0.
  struct Ratio {
    std::vector<double> top, bottom;
    RowLimits limits;
  };
  std::vector<double> cost;
  RowLimits total;  // the sum of the feeds
  std::vector<Row> nutrients;
  std::vector<Ratio> ratios;
  std::vector<RowLimits> feeds;  // per feed
  std::vector<Row> groups;       // memberships 0/1

  int size() const { return static_cast<int>(cost.size()); }

  LpProblem rows() const {
    const std::size_t nf = cost.size();
    LpProblem lp(cost);
    auto ratio_row = [&](const Ratio& r, double value) {
      std::vector<double> a(nf);
      for (std::size_t j = 0; j < nf; ++j) a[j] = r.top[j] - value * r.bottom[j];
      return a;
    };
    const std::vector<double> ones(nf, 1.0);
    if (total.fix) lp.add_row(ones, LpRowKind::Fixed, *total.fix);
    if (total.lower) lp.add_row(ones, LpRowKind::Lower, *total.lower);
    if (total.upper) lp.add_row(ones, LpRowKind::Upper, *total.upper);
    for (const Row& n : nutrients) {
      if (n.limits.fix) lp.add_row(n.a, LpRowKind::Fixed, *n.limits.fix);
      if (n.limits.lower) lp.add_row(n.a, LpRowKind::Lower, *n.limits.lower);
    }
    for (const Row& n : nutrients) {
      if (n.limits.upper) lp.add_row(n.a, LpRowKind::Upper, *n.limits.upper);
    }
    for (const Ratio& r : ratios) {
      if (r.limits.fix) lp.add_row(ratio_row(r, *r.limits.fix), LpRowKind::Fixed, 0.0);
      if (r.limits.lower) lp.add_row(ratio_row(r, *r.limits.lower), LpRowKind::Lower, 0.0);
      if (r.limits.upper) lp.add_row(ratio_row(r, *r.limits.upper), LpRowKind::Upper, 0.0);
    }
    std::vector<double> unit(nf, 0.0);
    for (std::size_t j = 0; j < nf; ++j) {
      unit.assign(nf, 0.0);
      unit[j] = 1.0;
      if (feeds[j].fix) {
        lp.add_row(unit, LpRowKind::Fixed, *feeds[j].fix);
      } else {
        lp.add_row(unit, LpRowKind::Lower, feeds[j].lower.value_or(0.0));
      }
    }
    for (std::size_t j = 0; j < nf; ++j) {
      unit.assign(nf, 0.0);
      unit[j] = 1.0;
      if (feeds[j].upper) lp.add_row(unit, LpRowKind::Upper, *feeds[j].upper);
    }
    for (const Row& g : groups) {
      if (g.limits.fix) lp.add_row(g.a, LpRowKind::Fixed, *g.limits.fix);
      if (g.limits.lower) lp.add_row(g.a, LpRowKind::Lower, *g.limits.lower);
      if (g.limits.upper) lp.add_row(g.a, LpRowKind::Upper, *g.limits.upper);
    }
    return lp;
  }
};

// ---------------------------------------------------------------------------------------------------
// Drawing numbers.

// 10^e for e in -14 .. 7, each the double nearest the decimal (a literal, not a computed power).
inline double decade(int e) {
  static constexpr double kDecades[] = {1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                        1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,  1e3,  1e4,  1e5,  1e6,  1e7};
  return kDecades[std::clamp(e, -14, 7) + 14];
}

// A number of the order 10^lo .. 10^(hi+1). Two draws in one expression would come in an order the
// compiler chooses: every draw here is a statement of its own.
inline double of_order(FixtureRandom& rnd, int lo, int hi) {
  const double d = decade(rnd.integer(lo, hi));
  return d * rnd.uniform(1.0, 10.0);
}

// The same, of either sign.
inline double signed_order(FixtureRandom& rnd, int lo, int hi) {
  const double sign = rnd.chance(0.5) ? 1.0 : -1.0;
  return sign * of_order(rnd, lo, hi);
}

// An index drawn by weight.
inline int weighted(FixtureRandom& rnd, const std::vector<double>& weights) {
  double sum = 0.0;
  for (double w : weights) sum += w;
  double at = rnd.uniform(0.0, sum);
  int k = 0;
  for (double w : weights) {
    if (at < w) return k;
    at -= w;
    ++k;
  }
  return k - 1;
}

// A price as a price list gives it: four decimals.
inline double list_price(FixtureRandom& rnd, double lo, double hi) {
  return std::round(rnd.uniform(lo, hi) * 1e4) / 1e4;
}

// The kinds of nutrient, by the order of a feed's content per kilogram in the unit the nutrient is
// entered in: a share (protein, fibre as a fraction), energy in Mcal, a major mineral, a trace element,
// a vitamin in IU, and a row of coefficients from 1e-12 to 1e-8 (a contaminant in tonnes per kg).
enum class NutrientKind { Share, Energy, Mineral, Trace, Vitamin, Tiny };

inline std::vector<double> content_row(FixtureRandom& rnd, int nf, NutrientKind kind, double zero_share = 0.15) {
  int lo = -2, hi = -2;
  if (kind == NutrientKind::Share) lo = -3, hi = -2;
  if (kind == NutrientKind::Energy) lo = 0, hi = 0;
  if (kind == NutrientKind::Mineral) lo = -5, hi = -4;
  if (kind == NutrientKind::Trace) lo = -7, hi = -6;
  if (kind == NutrientKind::Vitamin) lo = 2, hi = 3;
  if (kind == NutrientKind::Tiny) lo = -12, hi = -8;
  const int e = rnd.integer(lo, hi);
  const double order = decade(e) * rnd.uniform(1.0, 10.0);
  // Table values carry five significant digits (rows of the tiny kind are products and carry all).
  const double step = kind == NutrientKind::Tiny ? 0.0 : decade(e - 4);
  std::vector<double> row(nf, 0.0);
  for (double& a : row) {
    if (rnd.chance(zero_share)) continue;
    a = order * rnd.uniform(0.2, 5.0);
    if (step > 0.0) a = std::round(a / step) * step;
  }
  return row;
}

// The shapes of a row's limits around x0's level: a lower limit somewhere below, an upper above, a
// band a given share wide (tight bands make nutrient rows nearly equations), a limit that binds at
// x0, an equation, and no limit at all.
enum class LimitShape { Lower, Upper, Band, AtLevel, Fixed, None };

inline RowLimits limits_around(FixtureRandom& rnd, double level, LimitShape shape, double band = 1e-3) {
  const double size = std::fabs(level);
  RowLimits l;
  if (shape == LimitShape::Lower) l.lower = level - size * rnd.uniform(0.0, 0.4);
  if (shape == LimitShape::Upper) l.upper = level + size * rnd.uniform(0.0, 0.4);
  if (shape == LimitShape::Band) {
    l.lower = level - size * band * rnd.uniform(0.2, 1.0);
    l.upper = level + size * band * rnd.uniform(0.2, 1.0);
  }
  if (shape == LimitShape::AtLevel) (rnd.chance(0.7) ? l.lower : l.upper) = level;
  if (shape == LimitShape::Fixed) l.fix = level;
  return l;
}

inline LimitShape usual_shape(FixtureRandom& rnd) {
  return static_cast<LimitShape>(weighted(rnd, {0.35, 0.2, 0.25, 0.08, 0.02, 0.1}));
}

// A feed's own limits around its amount in x0: a few minimums below it, caps above it (on feeds x0
// leaves out, caps anywhere up to `cap_to`).
inline RowLimits feed_limits(FixtureRandom& rnd, double amount, double cap_to) {
  RowLimits l;
  if (amount > 0.0 && rnd.chance(0.15)) l.lower = std::floor(amount * rnd.uniform(0.3, 1.0) * 1000.0) / 1000.0;
  if (rnd.chance(0.25)) {
    l.upper = amount > 0.0 ? std::ceil(amount * rnd.uniform(1.0, 1.6) * 100.0) / 100.0
                           : std::round(rnd.uniform(0.02, 1.0) * cap_to * 100.0) / 100.0;
  }
  return l;
}

// The most (raise) or least level of row `a` over the programme's other rows, by GLPK in floating
// point; none where it has no such level.
inline std::optional<double> row_edge(const FeedProgramme& p, const std::vector<double>& a, bool raise) {
  LpProblem lp = p.rows();
  for (std::size_t j = 0; j < lp.num_columns; ++j) lp.cost[j] = raise ? -a[j] : a[j];
  const GlpkOutcome g = solve_with_glpk(lp);
  if (g.status != GLP_OPT) return std::nullopt;
  return raise ? -g.objective : g.objective;
}

// Moves one nutrient's limit to the edge of what the other rows allow, then by `share` of its size
// beyond it (share > 0: infeasible) or inside it (share < 0: a hair-thin region). Its other limits
// go, so that the edge is the other rows' alone. False (the limits as they were) where there is none.
inline bool move_to_edge(FixtureRandom& rnd, FeedProgramme& p, int nutrient, double share) {
  FeedProgramme::Row& n = p.nutrients[nutrient];
  const RowLimits kept = n.limits;
  n.limits = {};
  const bool raise = rnd.chance(0.6);
  const std::optional<double> edge = row_edge(p, n.a, raise);
  if (!edge) {
    n.limits = kept;
    return false;
  }
  double size = std::fabs(*edge);
  for (double v : n.a) size = std::max(size, std::fabs(v) * 1e-3);
  const double gap = share * size;
  if (raise) {
    n.limits.lower = *edge + gap;
  } else {
    n.limits.upper = *edge - gap;
  }
  return true;
}

// Now and then a nutrient past its edge by 1e-4 .. 1e-3 of its size: infeasible by a clear margin.
inline void maybe_past_edge(FixtureRandom& rnd, FeedProgramme& p, double chance) {
  if (p.nutrients.empty() || !rnd.chance(chance)) return;
  const int i = rnd.integer(0, static_cast<int>(p.nutrients.size()) - 1);
  move_to_edge(rnd, p, i, of_order(rnd, -4, -4));
}

// Nutrient rows of the given kinds with limits of the usual shapes around x0's levels.
inline void add_nutrient(FixtureRandom& rnd, FeedProgramme& p, const std::vector<double>& x0, std::vector<double> a,
                         LimitShape shape, double band = 1e-3) {
  const double level = level_of(a, x0);
  // A row x0 gives nothing of can only be capped.
  if (level == 0.0 && shape != LimitShape::None) shape = LimitShape::Upper;
  RowLimits l = limits_around(rnd, level, shape, band);
  if (level == 0.0 && shape == LimitShape::Upper)
    l.upper = level_of(a, std::vector<double>(a.size(), 1.0)) * rnd.uniform(0.5, 5.0);
  p.nutrients.push_back({std::move(a), l});
}

inline FeedProgramme priced_feeds(FixtureRandom& rnd, int nf, double lo = 0.05, double hi = 2.5) {
  FeedProgramme p;
  for (int j = 0; j < nf; ++j) p.cost.push_back(rnd.chance(0.05) ? 1.0 : list_price(rnd, lo, hi));
  p.feeds.assign(nf, {});
  return p;
}

// The amount of a programme: 100 (a compound feed in percent), a day's ration of 8 to 25 kg of dry
// matter between limits or fixed, or a batch of 1e4 to 1e6 kg.
enum class AmountKind { Percent, Ration, Batch };

inline double set_amount(FixtureRandom& rnd, FeedProgramme& p, AmountKind kind) {
  if (kind == AmountKind::Percent) {
    p.total.fix = 100.0;
    return 100.0;
  }
  if (kind == AmountKind::Batch) {
    const double batch = std::round(of_order(rnd, 4, 5) / 10.0) * 10.0;
    p.total.fix = batch;
    return batch;
  }
  const double dm = rnd.integer(8, 25);
  if (rnd.chance(0.4)) {
    p.total.fix = dm;
  } else {
    p.total.lower = dm * 0.9;
    p.total.upper = 30.0;
  }
  return dm;
}

inline std::vector<double> membership(FixtureRandom& rnd, int nf, double share) {
  std::vector<double> m(nf, 0.0);
  for (double& v : m) v = rnd.chance(share) ? 1.0 : 0.0;
  return m;
}

// Ratios between nutrients of different units (so that top - r·bottom spans orders of magnitude) and
// between shares of feeds (forage to concentrate). Now and then a feed x0 leaves out sits on the
// ratio's limit within 1e-7 .. 1e-12 of itself: its coefficient all but cancels.
inline void add_ratios(FixtureRandom& rnd, FeedProgramme& p, const std::vector<double>& x0, int count, bool both) {
  const int nf = p.size();
  const int nn = static_cast<int>(p.nutrients.size());
  for (int r = 0; r < count; ++r) {
    FeedProgramme::Ratio ratio;
    int a = -1;
    if (nn >= 2 && rnd.chance(0.8)) {
      a = rnd.integer(0, nn - 1);
      const int b = (a + rnd.integer(1, nn - 1)) % nn;
      ratio.top = p.nutrients[a].a;
      ratio.bottom = p.nutrients[b].a;
    } else {
      ratio.top = membership(rnd, nf, 0.3);
      ratio.bottom.assign(nf, 0.0);
      for (int j = 0; j < nf; ++j) ratio.bottom[j] = ratio.top[j] == 0.0 && rnd.chance(0.6) ? 1.0 : 0.0;
    }
    const double top = level_of(ratio.top, x0);
    const double bottom = level_of(ratio.bottom, x0);
    if (top <= 0.0 || bottom <= 0.0) continue;
    const double r0 = top / bottom;
    const int shape = both ? 2 + rnd.integer(0, 2) : weighted(rnd, {0.3, 0.25, 0.2, 0.15, 0.1});
    if (shape == 0) ratio.limits.lower = r0 * rnd.uniform(0.5, 1.0);
    if (shape == 1) ratio.limits.upper = r0 * rnd.uniform(1.0, 1.5);
    if (shape == 2) ratio.limits = {std::nullopt, r0 * rnd.uniform(0.8, 1.0), r0 * rnd.uniform(1.0, 1.25)};
    if (shape == 3) {
      const double hair = of_order(rnd, -7, -4);
      ratio.limits = {std::nullopt, r0 * (1.0 - hair), r0 * (1.0 + hair)};
    }
    if (shape == 4) ratio.limits = {std::nullopt, r0, r0};  // held at one value by two rows
    if (rnd.chance(0.3)) {
      const double r = ratio.limits.lower ? *ratio.limits.lower : *ratio.limits.upper;
      for (int j = 0; j < nf; ++j) {
        if (x0[j] != 0.0 || ratio.bottom[j] == 0.0) continue;
        ratio.top[j] = r * ratio.bottom[j] * (1.0 + signed_order(rnd, -12, -8));
        if (a >= 0) p.nutrients[a].a[j] = ratio.top[j];  // the nutrient's own row says so too
        break;
      }
    }
    p.ratios.push_back(std::move(ratio));
  }
}

// Groups of feeds between limits around x0's amounts in them (`both`: every one with both limits).
inline void add_groups(FixtureRandom& rnd, FeedProgramme& p, const std::vector<double>& x0, int count, bool both) {
  const int nf = p.size();
  for (int g = 0; g < count; ++g) {
    std::vector<double> m = membership(rnd, nf, rnd.uniform(0.1, 0.35));
    const double amount = level_of(m, x0);
    RowLimits l;
    const int shape = both ? 2 : weighted(rnd, {0.4, 0.3, 0.3});
    if (shape != 1) l.upper = std::ceil(amount * rnd.uniform(1.0, 1.3) * 10.0) / 10.0 + (amount == 0.0 ? 1.0 : 0.0);
    if (shape != 0) l.lower = std::floor(amount * rnd.uniform(0.5, 1.0) * 10.0) / 10.0;
    p.groups.push_back({std::move(m), l});
  }
}

// A known mix of `total` over lo .. hi draws of the feeds (a feed drawn twice gets more). Not
// known_mix: it counts a feed drawn twice twice over in the sum it divides by, so that its mix falls
// short of its total, and its callers' seeds pin it as it is.
inline std::vector<double> mix_of(FixtureRandom& rnd, int nf, double total, int lo, int hi) {
  std::vector<double> x0(nf, 0.0);
  double weight = 0.0;
  for (int k = rnd.integer(std::min(lo, nf), std::min(hi, nf)); k > 0; --k) {
    const int j = rnd.integer(0, nf - 1);
    const double share = rnd.uniform(0.2, 1.0);
    x0[j] += share;
    weight += share;
  }
  for (double& v : x0) v *= total / weight;
  return x0;
}

inline void add_feed_limits(FixtureRandom& rnd, FeedProgramme& p, const std::vector<double>& x0, double total) {
  for (int j = 0; j < p.size(); ++j) p.feeds[j] = feed_limits(rnd, x0[j], total * 0.6);
}

// ---------------------------------------------------------------------------------------------------
// The families.

// Badly scaled rows: a nutrient in IU beside one as a share, a premix 1e3 .. 1e5 times richer in the
// vitamins and trace elements than any other feed, trace elements at 1e-6, rows scaled by 1e-7 .. 1e6,
// rows of coefficients 1e-12 .. 1e-8 with limits to match; 20 to 85 feeds.
inline LpProblem scaled_programme(FixtureRandom& rnd) {
  const int nf = rnd.chance(0.5) ? 85 : rnd.integer(20, 60);
  const int emphasis = rnd.integer(0, 4);  // IU beside shares, premix, trace, row scaling, tiny rows
  const int premixes = emphasis == 1 || rnd.chance(0.25) ? rnd.integer(1, 3) : 0;
  FeedProgramme p = priced_feeds(rnd, nf);
  const int amount_kind = weighted(rnd, {0.8, 0.1, 0.1});  // percent, a ration's dry matter, no amount row
  const double total =
      amount_kind == 2 ? 100.0 : set_amount(rnd, p, amount_kind == 0 ? AmountKind::Percent : AmountKind::Ration);
  // Premixes are the last feeds: dear, used at a fraction of a percent.
  std::vector<double> premix_amount(premixes);
  double premix_total = 0.0;
  for (double& a : premix_amount) {
    a = total * rnd.uniform(0.002, 0.01);
    premix_total += a;
  }
  std::vector<double> x0 = mix_of(rnd, nf - premixes, total - premix_total, 4, 15);
  for (double a : premix_amount) x0.push_back(a);
  for (int k = 0; k < premixes; ++k) p.cost[nf - premixes + k] = list_price(rnd, 5.0, 900.0);

  const int nn = rnd.integer(6, nf >= 80 ? 30 : 22);
  for (int i = 0; i < nn; ++i) {
    // Weights of the kinds (share, energy, mineral, trace, vitamin, tiny) per emphasis.
    static const std::vector<double> weights[] = {
        {4, 1, 1, 0.5, 4, 0}, {3, 1, 1, 2, 3, 0}, {3, 1, 2, 4, 1, 0}, {3, 1, 1, 1, 1, 0}, {3, 1, 1, 1, 1, 3}};
    const auto kind = static_cast<NutrientKind>(weighted(rnd, weights[emphasis]));
    std::vector<double> a = content_row(rnd, nf, kind);
    double richest = 0.0;
    for (int j = 0; j < nf - premixes; ++j) richest = std::max(richest, a[j]);
    for (int k = 0; k < premixes; ++k) {
      double& v = a[nf - premixes + k];
      const bool rich = kind == NutrientKind::Vitamin || kind == NutrientKind::Trace || kind == NutrientKind::Mineral;
      v = rich ? richest * of_order(rnd, 3, 4) : (rnd.chance(0.5) ? 0.0 : v);
    }
    if (emphasis == 3 && rnd.chance(0.6)) {
      const double scale = of_order(rnd, -7, 5);
      for (double& v : a) v *= scale;
    }
    const LimitShape shape = usual_shape(rnd);
    add_nutrient(rnd, p, x0, std::move(a), shape, of_order(rnd, -5, -3));
  }
  add_feed_limits(rnd, p, x0, total);
  for (int k = 0; k < premixes; ++k) {
    const int j = nf - premixes + k;
    p.feeds[j].upper = x0[j] * rnd.uniform(1.2, 3.0);
    if (rnd.chance(0.3)) p.feeds[j].lower = x0[j] * rnd.uniform(0.2, 0.9);
  }
  maybe_past_edge(rnd, p, 0.08);
  return p.rows();
}

// Fixed totals: the amount fixed, nutrients fixed at x0's level, some of those equations written
// again in another unit (scaled by 1e-12 .. 1e-3 or 1e3 .. 1e6, rounded on the way, so near-parallel
// rather than parallel), the amount again in tonnes, feeds and groups fixed; 8 to 40 feeds.
inline LpProblem equality_programme(FixtureRandom& rnd) {
  const int nf = rnd.integer(8, 40);
  FeedProgramme p = priced_feeds(rnd, nf);
  const double total = set_amount(rnd, p, static_cast<AmountKind>(weighted(rnd, {0.6, 0.2, 0.2})));
  if (!p.total.fix) p.total = {total, std::nullopt, std::nullopt};
  std::vector<double> x0 = mix_of(rnd, nf, total, 3, 10);
  const int nn = rnd.integer(5, 16);
  for (int i = 0; i < nn; ++i) {
    const auto kind = static_cast<NutrientKind>(weighted(rnd, {3, 1, 2, 1, 1, 0}));
    const LimitShape shape = rnd.chance(0.35) ? LimitShape::Fixed : usual_shape(rnd);
    add_nutrient(rnd, p, x0, content_row(rnd, nf, kind), shape);
  }
  // A twin in floating point is near-parallel to its row, not parallel: exact arithmetic finds most
  // programmes with one infeasible by about 1e-17 (thin), as equality_40014 is. Two in five have them.
  const int twins = rnd.chance(0.4) ? rnd.integer(1, 4) : 0;
  for (int k = 0; k < twins; ++k) {
    const FeedProgramme::Row& of = p.nutrients[rnd.integer(0, nn - 1)];
    if (!of.limits.fix) continue;
    const double scale = rnd.chance(0.75) ? decade(-rnd.integer(3, 12)) : decade(rnd.integer(3, 6));
    FeedProgramme::Row twin = of;
    for (double& v : twin.a) v *= scale;
    *twin.limits.fix *= scale;
    p.nutrients.push_back(std::move(twin));
  }
  if (rnd.chance(0.1))
    p.nutrients.push_back({std::vector<double>(nf, 1e-3), {total * 1e-3, std::nullopt, std::nullopt}});
  add_feed_limits(rnd, p, x0, total);
  for (int j = 0; j < nf; ++j) {
    if (!rnd.chance(0.1)) continue;
    p.feeds[j] = {};
    if (rnd.chance(0.5)) {
      p.feeds[j].fix = x0[j];
    } else {
      p.feeds[j].lower = p.feeds[j].upper = x0[j];  // fixed through two rows
    }
  }
  add_groups(rnd, p, x0, rnd.integer(0, 2), false);
  for (FeedProgramme::Row& g : p.groups) {
    if (rnd.chance(0.5)) g.limits = {level_of(g.a, x0), std::nullopt, std::nullopt};
  }
  if (rnd.chance(0.08) && nn > 0) {
    // A fixed nutrient out of reach by a clear margin.
    const int i = rnd.integer(0, nn - 1);
    if (move_to_edge(rnd, p, i, of_order(rnd, -4, -4))) {
      RowLimits& l = p.nutrients[i].limits;
      l = {l.lower ? l.lower : l.upper, std::nullopt, std::nullopt};
    }
  }
  return p.rows();
}

// Ratio rows: between nutrients of different units, feed shares, bands a hair wide, ratios held at
// one value, coefficients that all but cancel; 15 to 50 feeds.
inline LpProblem ratio_programme(FixtureRandom& rnd) {
  const int nf = rnd.integer(15, 50);
  FeedProgramme p = priced_feeds(rnd, nf);
  const double total = set_amount(rnd, p, rnd.chance(0.6) ? AmountKind::Percent : AmountKind::Ration);
  std::vector<double> x0 = mix_of(rnd, nf, total, 3, 12);
  const int nn = rnd.integer(6, 16);
  for (int i = 0; i < nn; ++i) {
    const auto kind = static_cast<NutrientKind>(weighted(rnd, {3, 1, 2, 1, 2, 0}));
    std::vector<double> a = content_row(rnd, nf, kind);
    const LimitShape shape = rnd.chance(0.3) ? LimitShape::None : usual_shape(rnd);
    add_nutrient(rnd, p, x0, std::move(a), shape);
  }
  add_ratios(rnd, p, x0, rnd.integer(3, 12), false);
  add_feed_limits(rnd, p, x0, total);
  add_groups(rnd, p, x0, rnd.integer(0, 2), false);
  maybe_past_edge(rnd, p, 0.08);
  return p.rows();
}

// Prices below zero (a by-product the mill is paid to take): each such feed is held only by a row of
// tiny coefficients (1e-13 .. 1e-8, a contaminant), below the engine's zero test in places; some by an
// ordinary cap with a small coefficient, a few by nothing (unbounded). Mostly no amount row, as
// programmes that state only nutrient minimums have; 20 to 60 feeds.
inline LpProblem negative_cost_programme(FixtureRandom& rnd) {
  const int nf = rnd.integer(20, 60);
  FeedProgramme p = priced_feeds(rnd, nf);
  const double total = 100.0;
  if (rnd.chance(0.3)) p.total.lower = total;
  std::vector<double> x0 = mix_of(rnd, nf, total, 4, 12);
  const int nn = rnd.integer(6, 14);
  for (int i = 0; i < nn; ++i) {
    const auto kind = static_cast<NutrientKind>(weighted(rnd, {3, 2, 2, 1, 1, 0}));
    std::vector<double> a = content_row(rnd, nf, kind);
    const auto shape = static_cast<LimitShape>(weighted(rnd, {0.6, 0.1, 0.2, 0.1}));
    add_nutrient(rnd, p, x0, std::move(a), shape);
  }
  add_feed_limits(rnd, p, x0, total);
  // Feeds x0 leaves out, so that x0 stays a mix of the programme.
  std::vector<int> unused;
  for (int j = 0; j < nf; ++j) {
    if (x0[j] == 0.0) unused.push_back(j);
  }
  const int negatives = rnd.integer(1, 3);
  for (int k = 0; k < negatives && !unused.empty(); ++k) {
    const int j = unused[rnd.integer(0, static_cast<int>(unused.size()) - 1)];
    if (p.cost[j] < 0.0) continue;
    p.cost[j] = -list_price(rnd, 0.01, 0.3);
    p.feeds[j] = {};
    // Nothing but the holding row caps it.
    for (FeedProgramme::Row& n : p.nutrients) {
      if (n.limits.upper || n.limits.fix) n.a[j] = 0.0;
    }
    const int hold = weighted(rnd, {0.6, 0.15, 0.15, 0.1});
    std::vector<double> a(nf, 0.0);
    const double amount = rnd.uniform(1.0, 500.0);
    if (hold == 0) {  // a tiny row on the feed alone
      a[j] = of_order(rnd, -13, -9);
      p.nutrients.push_back({a, {std::nullopt, std::nullopt, a[j] * amount}});
    } else if (hold == 1) {  // a tiny row with the other feeds at their usual order
      a = content_row(rnd, nf, NutrientKind::Trace, 0.5);
      a[j] = of_order(rnd, -13, -9);
      p.nutrients.push_back({a, {std::nullopt, std::nullopt, level_of(a, x0) + a[j] * amount}});
    } else if (hold == 2) {  // an ordinary cap where the feed has a small coefficient
      a = content_row(rnd, nf, NutrientKind::Share, 0.2);
      a[j] = of_order(rnd, -8, -6);
      p.nutrients.push_back({a, {std::nullopt, std::nullopt, level_of(a, x0) * rnd.uniform(1.0, 1.3) + a[j] * amount}});
    }
    // hold == 3: nothing holds it.
  }
  return p.rows();
}

// Klee-Minty cubes, on which a simplex entering the column of the most negative reduced cost walks
// round a number of vertices exponential in d: d columns with costs 1, 1/2, 1/4, ..., row i
//   sum_{j<i} 2^(i-j+1) x_j + x_i >= sum_{j<i} 2^(i-j+1) u_j · f,   x_j <= u_j = base^j,
// or the classic form, the same rows as caps at base^i and the costs -1, -1/2, ... (a maximisation).
// Now and then each column is in its own unit (scaled by a power of ten). d from 8 to 30.
inline LpProblem cube_programme(FixtureRandom& rnd) {
  const int d = rnd.integer(8, 30);
  const int base = rnd.integer(3, 7);
  const bool classic = rnd.chance(0.35);
  const double f = rnd.chance(0.4) ? 1.0 : rnd.uniform(0.5, 1.0);
  std::vector<double> u(d), unit(d, 1.0), cost(d);
  double power = 1.0;
  for (int j = 0; j < d; ++j) {
    power *= base;
    u[j] = power;
    cost[j] = (classic ? -1.0 : 1.0) * std::ldexp(1.0, -j);
  }
  if (rnd.chance(0.3)) {
    for (double& s : unit) s = decade(rnd.integer(-3, 3));
  }
  // x_j = unit_j · y_j: y_j is the column the programme states.
  for (int j = 0; j < d; ++j) cost[j] *= unit[j];
  LpProblem lp(cost);
  std::vector<double> a(d);
  for (int i = 0; i < d; ++i) {
    double rhs = 0.0;
    for (int j = 0; j < d; ++j) {
      const double coefficient = j < i ? std::ldexp(1.0, i - j + 1) : (j == i ? 1.0 : 0.0);
      a[j] = coefficient * unit[j];
      if (j < i) rhs += coefficient * u[j];
    }
    if (classic) {
      lp.add_row(a, LpRowKind::Upper, u[i]);
    } else {
      lp.add_row(a, LpRowKind::Lower, rhs * f);
    }
  }
  if (!classic) {
    for (int j = 0; j < d; ++j) {
      a.assign(d, 0.0);
      a[j] = unit[j];
      lp.add_row(a, LpRowKind::Upper, u[j]);
    }
  }
  return lp;
}

// Full size: 85 feeds, 79 nutrients, 10 ratios and 4 groups, as large as users' programmes come.
inline LpProblem full_size_programme(FixtureRandom& rnd) {
  const int nf = 85;
  FeedProgramme p = priced_feeds(rnd, nf);
  const double total = set_amount(rnd, p, rnd.chance(0.6) ? AmountKind::Percent : AmountKind::Ration);
  std::vector<double> x0 = mix_of(rnd, nf, total, 8, 25);
  for (int i = 0; i < 79; ++i) {
    const auto kind = static_cast<NutrientKind>(weighted(rnd, {4, 1, 2, 1, 1, 0.2}));
    std::vector<double> a = content_row(rnd, nf, kind);
    const LimitShape shape = usual_shape(rnd);
    add_nutrient(rnd, p, x0, std::move(a), shape, of_order(rnd, -4, -2));
  }
  add_ratios(rnd, p, x0, 10, false);
  add_feed_limits(rnd, p, x0, total);
  add_groups(rnd, p, x0, 4, false);
  maybe_past_edge(rnd, p, 0.08);
  return p.rows();
}

// The largest programme the problem files hold: 85 feeds and 80 nutrients, every one with both
// limits, and dozens of ratios and groups with both limits: about 600 rows.
inline LpProblem max_format_programme(FixtureRandom& rnd) {
  const int nf = 85;
  FeedProgramme p = priced_feeds(rnd, nf);
  const double total = set_amount(rnd, p, AmountKind::Percent);
  std::vector<double> x0 = mix_of(rnd, nf, total, 10, 30);
  for (int i = 0; i < 80; ++i) {
    const auto kind = static_cast<NutrientKind>(weighted(rnd, {4, 1, 2, 1, 1, 0}));
    std::vector<double> a = content_row(rnd, nf, kind);
    RowLimits l;
    const double level = level_of(a, x0);
    l.lower = level * rnd.uniform(rnd.chance(0.3) ? 0.999 : 0.7, 1.0);
    l.upper = level * rnd.uniform(1.0, rnd.chance(0.3) ? 1.001 : 1.3);
    p.nutrients.push_back({std::move(a), l});
  }
  add_ratios(rnd, p, x0, rnd.integer(24, 60), true);
  add_groups(rnd, p, x0, rnd.integer(24, 84), true);
  for (int j = 0; j < nf; ++j) {
    RowLimits& l = p.feeds[j];
    l.lower = x0[j] > 0.0 && rnd.chance(0.3) ? std::floor(x0[j] * rnd.uniform(0.3, 1.0) * 1000.0) / 1000.0 : 0.0;
    l.upper = x0[j] > 0.0 ? std::ceil(x0[j] * rnd.uniform(1.0, 2.0) * 100.0) / 100.0
                          : (rnd.chance(0.6) ? 2.0 : std::round(rnd.uniform(2.0, 4.0) * 100.0) / 100.0);
  }
  maybe_past_edge(rnd, p, 0.08);
  return p.rows();
}

// Mixed: degenerate vertices, near-parallel rows, hair-thin regions, many groups, negative limits,
// big batches and corners, each over an ordinary programme of 5 to 50 feeds.
enum class MixedKind { Degenerate, NearParallel, HairThin, Groups, NegativeLimits, BigBatch, Corner };

inline LpProblem mixed_programme(FixtureRandom& rnd) {
  const auto kind = static_cast<MixedKind>(rnd.integer(0, 6));
  const int nf = rnd.integer(5, 50);
  FeedProgramme p = priced_feeds(rnd, nf);
  AmountKind amount = static_cast<AmountKind>(weighted(rnd, {0.6, 0.3, 0.1}));
  if (kind == MixedKind::BigBatch) amount = AmountKind::Batch;
  const double total = set_amount(rnd, p, amount);
  std::vector<double> x0 = mix_of(rnd, nf, total, 2, 12);
  const int nn = rnd.integer(3, 25);
  for (int i = 0; i < nn; ++i) {
    const auto nutrient = static_cast<NutrientKind>(weighted(rnd, {3, 1, 2, 0.5, 1, 0}));
    std::vector<double> a = content_row(rnd, nf, nutrient);
    if (kind == MixedKind::BigBatch && rnd.chance(0.5)) {
      for (double& v : a) v *= 1e3;  // grams where the other rows are kilograms
    }
    LimitShape shape = usual_shape(rnd);
    if (kind == MixedKind::Degenerate && rnd.chance(0.5)) shape = LimitShape::AtLevel;
    add_nutrient(rnd, p, x0, std::move(a), shape, of_order(rnd, -4, -2));
  }
  if (kind == MixedKind::NegativeLimits) {
    // Balances: cations less anions (some feeds below zero), limits below zero in places.
    for (int k = rnd.integer(1, 3); k > 0; --k) {
      std::vector<double> a = content_row(rnd, nf, NutrientKind::Energy, 0.3);
      for (double& v : a) v *= rnd.chance(0.4) ? -of_order(rnd, 0, 2) : of_order(rnd, 0, 1);
      add_nutrient(rnd, p, x0, std::move(a), static_cast<LimitShape>(rnd.integer(0, 3)), 1e-2);
    }
  }
  if (rnd.chance(0.4)) add_ratios(rnd, p, x0, rnd.integer(1, 4), false);
  add_groups(rnd, p, x0, kind == MixedKind::Groups ? rnd.integer(3, 8) : (rnd.chance(0.4) ? rnd.integer(1, 3) : 0),
             false);
  add_feed_limits(rnd, p, x0, total);

  if (kind == MixedKind::Degenerate) {
    // Rows written twice, feeds held at their amounts, nutrients only unused feeds carry capped at 0.
    for (int k = rnd.integer(1, 4); k > 0; --k) p.nutrients.push_back(p.nutrients[rnd.integer(0, nn - 1)]);
    for (int j = 0; j < nf; ++j) {
      if (x0[j] > 0.0 && rnd.chance(0.3)) p.feeds[j].lower = x0[j];
    }
    std::vector<double> a(nf, 0.0);
    for (int j = 0; j < nf; ++j) a[j] = x0[j] == 0.0 && rnd.chance(0.3) ? rnd.uniform(0.5, 5.0) : 0.0;
    p.nutrients.push_back({a, {std::nullopt, std::nullopt, 0.0}});
  }
  if (kind == MixedKind::NearParallel) {
    // A row and its twin with every term moved by 1e-12 .. 1e-7 of itself, limited from both sides
    // of x0's level: a wedge between two near-parallel planes.
    for (int k = rnd.integer(2, 6); k > 0; --k) {
      FeedProgramme::Row& of = p.nutrients[rnd.integer(0, nn - 1)];
      const double level = level_of(of.a, x0);
      if (level <= 0.0) continue;
      std::vector<double> twin = of.a;
      for (double& v : twin) v *= 1.0 + signed_order(rnd, -12, -8);
      of.limits = {std::nullopt, level * (1.0 - of_order(rnd, -10, -6)), std::nullopt};
      const double twin_level = level_of(twin, x0);
      p.nutrients.push_back({twin, {std::nullopt, std::nullopt, twin_level * (1.0 + of_order(rnd, -10, -6))}});
    }
  }
  if (kind == MixedKind::HairThin) {
    for (int k = rnd.integer(2, 5); k > 0; --k) {
      FeedProgramme::Row& n = p.nutrients[rnd.integer(0, nn - 1)];
      const double level = level_of(n.a, x0);
      if (level == 0.0) continue;
      const double hair = of_order(rnd, -11, -7) * std::fabs(level);
      n.limits = {std::nullopt, level - hair, level + hair};
    }
    // One limit at the edge of what the rest allows, a hair inside or a hair beyond.
    if (rnd.chance(0.5)) {
      const int i = rnd.integer(0, nn - 1);
      move_to_edge(rnd, p, i, signed_order(rnd, -11, -7));
    }
  }
  if (kind == MixedKind::Groups) {
    // A group capped at exactly its members' minimums, each a number of sixty-fourths of the amount.
    FeedProgramme::Row g{std::vector<double>(nf, 0.0), {}};
    double cap = 0.0;
    for (int j = rnd.integer(0, nf - 1), k = rnd.integer(1, std::min(5, nf)); k > 0; --k, j = (j + 1) % nf) {
      g.a[j] = 1.0;
      p.feeds[j] = {};
      p.feeds[j].lower = sixty_fourths(rnd, 1, 4) * total / 16.0;
      cap += *p.feeds[j].lower;
    }
    g.limits.upper = cap;
    if (rnd.chance(0.3)) g.limits.lower = cap;
    p.groups.push_back(g);
  }
  if (kind == MixedKind::Corner) {
    // Feeds out of stock capped at 0, and as many binding rows as feeds in use: x0 is a vertex.
    int used = 0;
    for (int j = 0; j < nf; ++j) {
      if (x0[j] == 0.0 && rnd.chance(0.7)) p.feeds[j] = {std::nullopt, std::nullopt, 0.0};
      used += x0[j] > 0.0 ? 1 : 0;
    }
    for (int k = 0; k < used - 1 && k < nn; ++k) {
      FeedProgramme::Row& n = p.nutrients[k];
      const double level = level_of(n.a, x0);
      n.limits = {};
      (rnd.chance(0.5) ? n.limits.lower : n.limits.upper) = level;
    }
  }
  maybe_past_edge(rnd, p, 0.08);
  LpProblem lp = p.rows();
  if (kind == MixedKind::NegativeLimits) {
    // Some rows stated the other way round: -a·x <= -b for a·x >= b.
    for (std::size_t i = 0; i < lp.num_rows(); ++i) {
      if (lp.kind[i] == LpRowKind::Fixed || !rnd.chance(0.3)) continue;
      lp.kind[i] = lp.kind[i] == LpRowKind::Lower ? LpRowKind::Upper : LpRowKind::Lower;
      lp.rhs[i] = -lp.rhs[i];
      for (std::size_t j = 0; j < lp.num_columns; ++j) lp.at(i, j) = -lp.at(i, j);
    }
  }
  return lp;
}

enum class HardFamily { Scaled, FixedTotals, Ratios, NegativeCosts, Cubes, FullSize, MaxFormat, Mixed };

// Deterministic by seed: the same programme on every machine and standard library. Each family draws
// from its own stream, so that seed 7 of one family is no twin of seed 7 of another.
inline LpProblem generate_hard_programme(HardFamily family, std::uint64_t seed) {
  FixtureRandom rnd(seed ^ ((static_cast<std::uint64_t>(family) + 1) << 40));
  switch (family) {
    case HardFamily::Scaled: return scaled_programme(rnd);
    case HardFamily::FixedTotals: return equality_programme(rnd);
    case HardFamily::Ratios: return ratio_programme(rnd);
    case HardFamily::NegativeCosts: return negative_cost_programme(rnd);
    case HardFamily::Cubes: return cube_programme(rnd);
    case HardFamily::FullSize: return full_size_programme(rnd);
    case HardFamily::MaxFormat: return max_format_programme(rnd);
    case HardFamily::Mixed: return mixed_programme(rnd);
  }
  return LpProblem{};
}

template <HardFamily family>
LpProblem generated(std::uint64_t seed) {
  return generate_hard_programme(family, seed);
}

// The families the hard-programme check sweeps, each with its count of seeds (1 .. count); `key`
// names it on the command line and in file names.
struct HardFamilyRow {
  const char* key;
  const char* name;
  LpProblem (*generate)(std::uint64_t seed);
  std::uint64_t count;
};

inline const HardFamilyRow kHardFamilies[] = {
    {"scaled", "badly scaled rows", generated<HardFamily::Scaled>, 200},
    {"equality", "fixed totals", generated<HardFamily::FixedTotals>, 150},
    {"ratio", "ratio rows", generated<HardFamily::Ratios>, 150},
    {"negcost", "costs below zero", generated<HardFamily::NegativeCosts>, 120},
    {"cube", "long-walk cubes", generated<HardFamily::Cubes>, 60},
    {"full", "full size", generated<HardFamily::FullSize>, 120},
    {"maxfmt", "max format", generated<HardFamily::MaxFormat>, 30},
    {"mixed", "mixed bag", generated<HardFamily::Mixed>, 940},
};

}  // namespace zelk::test
