// Tight, degenerate problems: the kind that breaks a simplex working at a fixed number of decimals.
//
// Each one is built from a known mix x0 and then pinned down where rounding hurts most: a group whose
// cap equals its members' minimums plus a fixed amount (so the cap, the minimums and the fixed amount
// all bind at once), near-duplicate feeds (the same composition within a hair, prices within a hair),
// limits at the scale of the rounding (1e-9 .. 1e-7), duplicated rows and fixed amounts. Some are
// made infeasible by a hair or by a clear margin. The limits are sums of small binary fractions
// where they must add up exactly, so that "exactly at the cap" holds in the arithmetic too.
//
// Each generator draws its own size; given a shape, it builds a problem of that size instead (feeds,
// nutrients besides the amount row, ratio and group slots), so that the benchmarks reach the file
// format's largest problems. An unshaped problem's draws stay as they were: the tests pin its seeds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/mix_lp_builder.h"
#include "solver/mix_problem_fixture.h"

namespace zelk::test {

enum class TightVariant { MixFeed, Ration };

// A number of sixty-fourths: exact in binary, so sums of them are exact too.
inline double sixty_fourths(FixtureRandom& rnd, int lo, int hi) { return rnd.integer(lo, hi) / 64.0; }

// A known mix of `total` over `used` draws of the nf feeds (a feed drawn twice gets more).
inline std::vector<double> known_mix(FixtureRandom& rnd, int nf, double total, int used) {
  std::vector<double> x0(nf, 0.0);
  double weight = 0.0;
  for (int k = 0; k < used; ++k) {
    const int j = rnd.integer(0, nf - 1);
    x0[j] += rnd.uniform(0.2, 1.0);
    weight += x0[j];
  }
  for (double& v : x0) v *= total / weight;
  return x0;
}

// The size a generator drew, or the shape's where one is given (the draw is made either way, so
// that the rest of the problem follows from the seed as before).
inline int sized(int drawn, const std::optional<MixShape>& shape, int MixShape::*size) {
  return shape ? (*shape).*size : drawn;
}

inline MixInputs generate_tight_problem(std::uint64_t seed, TightVariant variant,
                                        const std::optional<MixShape>& shape = std::nullopt) {
  FixtureRandom rnd(seed);
  MixInputs in;
  const bool ration = variant == TightVariant::Ration;
  // A ration's amounts are kilograms of dry matter, as entered; a compound feed's limits are percent.
  in.limit_divisor = ration ? 1.0 : 100.0;
  const double scale = ration ? 1.0 : 100.0;  // one unit of amount in the units of the limits
  const int nf = sized(rnd.integer(4, 12), shape, &MixShape::feeds);
  // A shaped problem keeps to its count of nutrient rows, twins and the trace row included.
  const auto room = [&] { return !shape || in.nutrients.size() <= static_cast<std::size_t>(shape->nutrients); };

  // Feeds, some of them near-duplicates of an earlier one.
  std::vector<std::vector<double>> columns;  // per feed: its composition over the base nutrients
  const int drawn_nutrients = rnd.integer(2, 6);
  // A shaped problem leaves a sixth of its nutrient rows to twins and the trace row.
  const int base_nutrients = shape ? shape->nutrients - shape->nutrients / 6 : drawn_nutrients;
  for (int j = 0; j < nf; ++j) {
    MixFeed f;
    f.name = "Feed " + std::to_string(j + 1);
    std::vector<double> column(base_nutrients);
    if (j > 0 && rnd.chance(0.25)) {
      const int of = rnd.integer(0, j - 1);
      column = columns[of];
      const double hair = rnd.chance(0.5) ? 0.0 : rnd.uniform(-1e-9, 1e-9);
      for (double& a : column) a *= 1.0 + hair;
      f.price = *in.feeds[of].price + (rnd.chance(0.5) ? 0.0 : rnd.uniform(-1e-9, 1e-9));
    } else {
      for (double& a : column) a = rnd.chance(0.25) ? 0.0 : rnd.uniform(0.5, 40.0);
      f.price = rnd.chance(0.15) ? 1.0 : rnd.uniform(0.1, 3.0);
    }
    columns.push_back(column);
    in.feeds.push_back(f);
  }

  // The known mix: a total of one unit (compound feed) or 8 to 25 kg (ration), over a few feeds.
  const double total = ration ? rnd.integer(8, 25) : 1.0;
  const std::vector<double> x0 = known_mix(rnd, nf, total, rnd.integer(2, std::min(nf, 6)));

  // The amount row: WEIGHT fixed at one unit, or DMI between bounds around the total.
  if (ration) {
    in.nutrients.push_back({"DMI", {std::nullopt, total * 0.9, 30.0}, 1.0});
  } else {
    in.nutrients.push_back({"WEIGHT", {1.0, std::nullopt, std::nullopt}, 1.0});
  }
  in.matrix.push_back(std::vector<double>(nf, 1.0));
  for (int i = 0; i < base_nutrients; ++i) {
    std::vector<double> row(nf);
    for (int j = 0; j < nf; ++j) row[j] = columns[j][i];
    const double level = level_of(row, x0);
    MixNutrient n;
    n.name = "N" + std::to_string(i + 1);
    const int type = rnd.integer(0, 4);
    if (type == 1) n.limits.lower = level * rnd.uniform(0.7, 0.95);
    if (type == 2) n.limits.upper = level * rnd.uniform(1.05, 1.3) + 1e-3;
    if (type == 3) n.limits = {std::nullopt, level * 0.8, level * 1.2 + 1e-3};
    if (type == 4) n.limits.lower = level * (1.0 - rnd.uniform(0.0, 1e-9));  // binding within a hair
    in.nutrients.push_back(n);
    in.matrix.push_back(row);
    if (rnd.chance(0.2) && room()) {  // the same row again
      n.name += "b";
      in.nutrients.push_back(n);
      in.matrix.push_back(row);
    }
  }
  // A limit at the scale of the rounding, on a nutrient one feed carries (that feed gets no limit at
  // the rounding scale below: between the two the problem would be infeasible by less than any
  // floating-point solver's tolerance, a verdict of the arithmetic rather than of the problem).
  int trace_feed = -1;
  if (rnd.chance(0.3) && room()) {
    std::vector<double> row(nf, 0.0);
    trace_feed = rnd.integer(0, nf - 1);
    row[trace_feed] = rnd.uniform(1e-6, 1e-3);
    in.nutrients.push_back({"TRACE", {std::nullopt, rnd.uniform(1e-9, 1e-7), std::nullopt}, 1.0});
    in.matrix.push_back(row);
  }

  // The tight group: members with minimums, one with a fixed amount, and a cap of exactly their sum.
  const int members = rnd.integer(2, std::min(nf, 5));
  MixGroup group;
  group.name = "Tight";
  group.membership.assign(nf, 0.0);
  double cap = 0.0;
  const int first = rnd.integer(0, nf - members);
  for (int k = 0; k < members; ++k) {
    const int j = first + k;
    group.membership[j] = 1.0;
    // Amounts in sixty-fourths of the total (kilograms or percent of the unit).
    const double amount = sixty_fourths(rnd, 1, 6) * (ration ? 1.0 : 100.0 / 8.0) / (ration ? 1.0 : 1.0);
    if (k == 0) {
      in.feeds[j].limits.fix = amount;
    } else {
      in.feeds[j].limits.lower = amount;
    }
    cap += amount;
  }
  const int group_case = rnd.integer(0, 3);
  if (group_case == 0) group.limits.upper = cap;                         // exactly at the cap
  if (group_case == 1) group.limits.fix = cap;                           // fixed at it
  if (group_case == 2) group.limits = {std::nullopt, cap, cap};          // both limits at it
  // A hair short: infeasible, by more than a floating-point solver's feasibility tolerance (1e-7), so
  // that the verdict is the problem's and not the arithmetic's.
  if (group_case == 3) group.limits.upper = cap - rnd.uniform(1e-5, 1e-3) * scale;
  in.groups.push_back(group);
  // Another, loose group over overlapping feeds; a shaped problem fills its other group slots so.
  const auto add_loose = [&](std::string name) {
    MixGroup loose;
    loose.name = std::move(name);
    loose.membership.assign(nf, 0.0);
    for (double& m : loose.membership) m = rnd.chance(0.4) ? 1.0 : 0.0;
    loose.limits.upper = (level_of(loose.membership, x0) + cap / scale) * scale * rnd.uniform(1.0, 1.5) + scale;
    in.groups.push_back(loose);
  };
  if (rnd.chance(0.5)) add_loose("Loose");
  for (int g = static_cast<int>(in.groups.size()); shape && g < shape->groups; ++g) add_loose("Loose " + std::to_string(g));

  // Other feed limits at the rounding scale, or fixed.
  for (int j = 0; j < nf; ++j) {
    if (group.membership[j] != 0.0 || !rnd.chance(0.3)) continue;
    const int type = rnd.integer(0, 2);
    if (j == trace_feed) continue;
    if (type == 0) in.feeds[j].limits.upper = rnd.uniform(1e-9, 1e-7) * scale;
    if (type == 1) in.feeds[j].limits.lower = rnd.uniform(1e-9, 1e-7) * scale;
    if (type == 2) in.feeds[j].limits.fix = sixty_fourths(rnd, 0, 4) * (ration ? 1.0 : 100.0 / 8.0);
  }

  // A ratio that holds at x0, now and then exactly; a shaped problem fills its other ratio slots
  // with ratios between other base nutrients.
  const auto add_ratio = [&](int a, int b, double la, double lb) {
    if (la <= 0.0 || lb <= 0.0) return;
    MixRatio r{"N" + std::to_string(a), "N" + std::to_string(b), {}};
    if (rnd.chance(0.5)) {
      r.limits.lower = la / lb * rnd.uniform(0.5, 0.9);
    } else {
      r.limits.upper = la / lb * rnd.uniform(1.1, 1.5);
    }
    in.ratios.push_back(r);
  };
  if (base_nutrients >= 2 && rnd.chance(0.4)) add_ratio(1, 2, level_of(in.matrix[1], x0), level_of(in.matrix[2], x0));
  for (int k = static_cast<int>(in.ratios.size()); shape && base_nutrients >= 2 && k < shape->ratios; ++k) {
    const int a = rnd.integer(1, base_nutrients);
    const int b = 1 + (a + rnd.integer(0, base_nutrients - 2)) % base_nutrients;
    std::vector<double> row_a(nf), row_b(nf);
    for (int j = 0; j < nf; ++j) {
      row_a[j] = columns[j][a - 1];
      row_b[j] = columns[j][b - 1];
    }
    add_ratio(a, b, level_of(row_a, x0), level_of(row_b, x0));
  }
  return in;
}

}  // namespace zelk::test

namespace zelk::test {

// A typical ration of the given size: the typical compound feed of that size turned into a day's
// ration of 20 kg of dry matter (nutrient limits times 20, feed and group limits in kilograms, the
// WEIGHT row become DMI between 18 and 30 kg), solved on the ration's rules.
inline MixInputs typical_ration_problem(std::uint64_t seed, MixShape shape) {
  constexpr double kDryMatter = 20.0;
  MixInputs in = typical_mix_problem(seed, shape);
  in.limit_divisor = 1.0;
  auto scale = [](MixLimits& l, double factor) {
    for (std::optional<double>* v : {&l.fix, &l.lower, &l.upper}) {
      if (*v) **v *= factor;
    }
  };
  in.nutrients[0] = {"DMI", {std::nullopt, kDryMatter * 0.9, 30.0}, 1.0};
  for (std::size_t i = 1; i < in.nutrients.size(); ++i) scale(in.nutrients[i].limits, kDryMatter);
  for (MixFeed& f : in.feeds) scale(f.limits, kDryMatter / 100.0);
  for (MixGroup& g : in.groups) scale(g.limits, kDryMatter / 100.0);
  return in;
}

}  // namespace zelk::test

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "solver/glpk_peer.h"
#include "solver/simplex_core.h"

namespace zelk::test {

// The most (raise) or least level of a nutrient row, per feed `coefficients`, that the feeds reach
// under every other limit of the problem (by GLPK); none when the problem has no such level.
inline std::optional<double> reachable_level(const MixInputs& in, const std::vector<double>& coefficients, bool raise) {
  MixProgramme pr = build_mix_programme(in);
  if (pr.status != MixBuildStatus::Ok) return std::nullopt;
  for (std::size_t j = 0; j < pr.lp.num_columns; ++j) pr.lp.cost[j] = (raise ? -1.0 : 1.0) * coefficients[pr.feed_source[j]];
  const GlpkOutcome best = solve_with_glpk(pr.lp);
  if (best.status != GLP_OPT) return std::nullopt;
  return raise ? -best.objective : best.objective;
}

// A ration of 40 to about 140 programme rows placed on the edge of what can be fed: nutrient limits within
// 1e-6 of the feasible boundary (found by GLPK, which optimises the row's own level under every other
// limit) or past it by a clear margin, many ratio rows among them equal and near-equal ones, feed
// lower limits close to the amounts a known ration uses, trace minerals entered in % (coefficients
// below 1e-4), near-twin feeds and a few coefficients moved by 1e-9. These are the problems on which
// rounding to 10 decimals breaks first.
inline MixInputs generate_boundary_ration(std::uint64_t seed, const std::optional<MixShape>& shape = std::nullopt) {
  FixtureRandom rnd(seed);
  MixInputs in;
  in.limit_divisor = 1.0;
  const int target_rows = rnd.integer(40, 110);
  const int nf = sized(rnd.integer(8, std::min(70, target_rows - 12)), shape, &MixShape::feeds);
  const int ratio_count = sized(rnd.integer(2, std::max(2, std::min(16, (target_rows - nf) / 3))), shape, &MixShape::ratios);
  const int group_count = sized(rnd.integer(0, 3), shape, &MixShape::groups);
  // DMI is the first of the nutrients here.
  const int nutrient_count = shape ? shape->nutrients + 1 : std::max(3, target_rows - nf - ratio_count - group_count);

  // Compositions per kilogram of dry matter: a few kinds of nutrient, each in its own range.
  std::vector<std::vector<double>> matrix(nutrient_count, std::vector<double>(nf, 0.0));
  std::vector<std::string> names(nutrient_count);
  for (int i = 0; i < nutrient_count; ++i) {
    names[i] = i == 0 ? "DMI" : "N" + std::to_string(i);
    const int kind = i == 0 ? -1 : rnd.integer(0, 4);
    for (int j = 0; j < nf; ++j) {
      double& a = matrix[i][j];
      if (kind == -1) {
        a = 1.0;
      } else if (rnd.chance(0.3)) {
        a = 0.0;
      } else if (kind == 0) {
        a = rnd.uniform(0.8, 3.2);    // energy, Mcal
      } else if (kind == 1) {
        a = rnd.uniform(0.05, 0.45);  // protein after the "CP" scale
      } else if (kind == 2) {
        a = rnd.uniform(5e-4, 2e-2);  // a major mineral in %
      } else if (kind == 3) {
        a = rnd.uniform(1e-6, 5e-4);  // a trace mineral in %
      } else {
        a = rnd.uniform(0.0, 25.0);   // a vitamin after its scale
      }
    }
  }
  for (int j = 0; j < nf; ++j) {
    MixFeed f;
    f.name = "Feed " + std::to_string(j + 1);
    f.price = rnd.chance(0.1) ? 1.0 : rnd.uniform(0.05, 3.0);
    if (j > 0 && rnd.chance(0.15)) {  // a near-twin of an earlier feed
      const int of = rnd.integer(0, j - 1);
      for (int i = 1; i < nutrient_count; ++i) matrix[i][j] = matrix[i][of] * (1.0 + rnd.uniform(-1e-9, 1e-9));
      f.price = *in.feeds[of].price + (rnd.chance(0.5) ? 0.0 : rnd.uniform(-1e-9, 1e-9));
    }
    in.feeds.push_back(f);
  }
  for (auto& row : matrix) {
    for (double& a : row) {
      if (a != 0.0 && rnd.chance(0.003)) a *= 1.0 + rnd.uniform(-1e-9, 1e-9);
    }
  }

  // A known ration of 8 to 25 kg of dry matter that every limit but the boundary ones admits.
  const double total = rnd.integer(8, 25);
  const std::vector<double> x0 = known_mix(rnd, nf, total, rnd.integer(3, std::min(nf, 10)));

  for (int i = 0; i < nutrient_count; ++i) {
    MixNutrient n;
    n.name = names[i];
    const double level = level_of(matrix[i], x0);
    if (i == 0) {
      n.limits = {std::nullopt, total * rnd.uniform(0.85, 1.0), rnd.chance(0.5) ? 30.0 : total * rnd.uniform(1.0, 1.1)};
    } else {
      const int type = rnd.integer(0, 4);
      if (type == 0 || type == 2) n.limits.lower = level * rnd.uniform(0.6, 1.0);
      if (type == 1 || type == 2) n.limits.upper = level * rnd.uniform(1.0, 1.4) + 1e-9;
      if (type == 3 && rnd.chance(0.3)) n.limits.fix = level;
      if (type == 3 && !n.limits.fix) n.limits.upper = level * rnd.uniform(1.0, 1.4) + 1e-9;
      if (type == 4) n.limits.lower = level;  // binds at the known ration
    }
    in.nutrients.push_back(n);
    in.matrix.push_back(matrix[i]);
  }

  // Ratios between nutrients the known ration has, with equal and near-equal twins.
  for (int r = 0; r < ratio_count; ++r) {
    if (!in.ratios.empty() && rnd.chance(0.25)) {
      MixRatio twin = in.ratios[rnd.integer(0, static_cast<int>(in.ratios.size()) - 1)];
      // A hair apart only where one side is free: a ratio pinned at two values a hair apart would be
      // infeasible by less than any floating-point solver can tell.
      const bool pinned = twin.limits.fix || (twin.limits.lower && twin.limits.upper);
      const double hair = pinned || rnd.chance(0.5) ? 1.0 : 1.0 + rnd.uniform(-1e-9, 1e-9);
      for (std::optional<double>* v : {&twin.limits.fix, &twin.limits.lower, &twin.limits.upper}) {
        if (*v) **v *= hair;
      }
      in.ratios.push_back(twin);
      continue;
    }
    const int a = rnd.integer(1, nutrient_count - 1);
    const int b = 1 + (a - 1 + rnd.integer(1, nutrient_count - 2)) % (nutrient_count - 1);
    const double la = level_of(matrix[a], x0);
    const double lb = level_of(matrix[b], x0);
    if (la <= 0.0 || lb <= 0.0) continue;
    const double r0 = la / lb;
    MixRatio ratio{names[a], names[b], {}};
    const int type = rnd.integer(0, 3);
    if (type == 0) ratio.limits.lower = r0 * rnd.uniform(0.5, 1.0);
    if (type == 1) ratio.limits.upper = r0 * rnd.uniform(1.0, 1.5);
    if (type == 2) ratio.limits = {std::nullopt, r0 * rnd.uniform(0.8, 1.0), r0 * rnd.uniform(1.0, 1.2)};
    if (type == 3) ratio.limits = {std::nullopt, r0, r0};  // lower equal to upper
    in.ratios.push_back(ratio);
  }

  // Feed limits: lower limits close to the known amounts, caps, a few at the scale of the rounding.
  for (int j = 0; j < nf; ++j) {
    const int type = rnd.integer(0, 6);
    if (type == 0 && x0[j] > 0.0) in.feeds[j].limits.lower = x0[j] * (1.0 - rnd.uniform(0.0, 1e-6));
    if (type == 1 && x0[j] > 0.0) in.feeds[j].limits.lower = x0[j] * rnd.uniform(0.5, 1.0);
    if (type == 2) in.feeds[j].limits.upper = x0[j] > 0.0 ? x0[j] * rnd.uniform(1.0, 1.3) : rnd.uniform(0.1, 5.0);
    if (type == 3 && x0[j] == 0.0) in.feeds[j].limits.upper = rnd.uniform(1e-7, 1e-5);
  }

  for (int g = 0; g < group_count; ++g) {
    MixGroup group;
    group.name = "Group " + std::to_string(g + 1);
    group.membership.assign(nf, 0.0);
    for (double& m : group.membership) m = rnd.chance(0.3) ? 1.0 : 0.0;
    const double amount = level_of(group.membership, x0);
    if (rnd.chance(0.5)) {
      group.limits.upper = amount * rnd.uniform(1.0, 1.2) + 1e-9;
    } else {
      group.limits.lower = amount * rnd.uniform(0.7, 1.0);
    }
    in.groups.push_back(group);
  }

  // One to four nutrient limits moved onto the boundary of what the other limits allow: the best
  // level the row can reach, less a hair (within 1e-6) or past it by a clear margin (infeasible).
  const int boundary_rows = rnd.integer(1, 4);
  const bool infeasible = rnd.chance(0.3);
  for (int k = 0; k < boundary_rows; ++k) {
    const int i = rnd.integer(1, nutrient_count - 1);
    const bool raise = rnd.chance(0.6);  // a lower limit up to the most the ration can hold
    in.nutrients[i].limits = {};
    const std::optional<double> reached = reachable_level(in, matrix[i], raise);
    if (!reached) break;
    const double edge = *reached;
    const double scale = std::max(1.0, std::fabs(edge));
    const bool past = infeasible && k == boundary_rows - 1;
    const double gap = (past ? rnd.uniform(1e-5, 1e-3) : -rnd.uniform(1e-8, 1e-6)) * scale;
    if (raise) {
      in.nutrients[i].limits.lower = edge + gap;
    } else {
      in.nutrients[i].limits.upper = std::max(0.0, edge - gap);
    }
  }
  return in;
}

}  // namespace zelk::test

namespace zelk::test {

// One programme solved by our core under the ration's rules and by GLPK, and by GLPK's exact simplex
// wherever the two differ in status or in cost by more than `agree` (relative).
//
// A programme whose exact verdict turns when its limits move by kThinMove of their size (outward for
// an infeasible one, inward for a feasible one) is thin: feasible or not by less than the rounding of
// its own limits (the generator places limits from GLPK's floating-point edges, which stand up to
// 1e-7 off), so that either verdict is the arithmetic's; and one whose exact optimum moves past our
// cost when its limits move so. Thin programmes are counted apart; an optimum reported for one must
// still meet its rows.
inline constexpr double kThinMove = 1e-9;

struct RefereedSolve {
  SimplexResult ours;
  GlpkOutcome referee;
  bool agrees = false;
  bool refereed = false;
  bool thin = false;
  double seconds = 0.0;  // our whole solve, for the checks that report the slowest one
};

inline RefereedSolve solve_refereed(const LpProblem& lp, const SimplexTolerances& tolerances, double agree) {
  RefereedSolve out;
  const auto start = std::chrono::steady_clock::now();
  out.ours = solve_lp(lp, tolerances);
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto agrees = [&](const GlpkOutcome& g) {
    if (out.ours.status != glpk_end(g.status)) return false;
    if (!out.ours.optimal()) return true;
    return std::fabs(out.ours.solution->objective - g.objective) <= agree * std::max(1.0, std::fabs(g.objective));
  };
  out.referee = solve_with_glpk(lp);
  out.agrees = agrees(out.referee);
  if (!out.agrees) {
    out.refereed = true;
    out.referee = solve_with_glpk(lp, true);
    out.agrees = agrees(out.referee);
  }
  const SimplexStatus exact = glpk_end(out.referee.status);
  const SimplexStatus ours = out.ours.status;
  const bool a_verdict = ours == SimplexStatus::Optimal || ours == SimplexStatus::Infeasible ||
                         ours == SimplexStatus::NumericalFailure;
  if (!out.agrees && ours != exact && a_verdict &&
      (exact == SimplexStatus::Optimal || exact == SimplexStatus::Infeasible)) {
    const bool feasible = exact == SimplexStatus::Optimal;
    const GlpkOutcome moved = solve_with_glpk(lp, true, feasible ? -kThinMove : kThinMove);
    out.thin = (moved.status == GLP_OPT) != feasible;
  }
  // Both optimal at different costs: thin too when our cost lies between the exact optima of the
  // programme with its limits moved out and moved in by kThinMove. On a programme pinned down to a
  // sliver (a ratio held at one value through coefficients from 1e-7 to 1e4) a move of 1e-11 of a
  // limit took the exact optimum from 66.0 to 20.5; no arithmetic short of exact can tell there.
  if (!out.agrees && ours == SimplexStatus::Optimal && exact == SimplexStatus::Optimal) {
    const double cost = out.ours.solution->objective;
    const double slack = agree * std::max(1.0, std::fabs(out.referee.objective));
    const GlpkOutcome relaxed = solve_with_glpk(lp, true, kThinMove);
    const GlpkOutcome tightened = solve_with_glpk(lp, true, -kThinMove);
    const double low = relaxed.status == GLP_OPT ? relaxed.objective : out.referee.objective;
    const double high = tightened.status == GLP_OPT ? tightened.objective : out.referee.objective;
    out.thin = cost >= std::min(low, out.referee.objective) - slack && cost <= std::max(high, out.referee.objective) + slack &&
               (low < out.referee.objective - slack || high > out.referee.objective + slack);
  }
  return out;
}

}  // namespace zelk::test

namespace zelk::test {

// Small programmes pinned down at the edge, the kind exact arithmetic is needed to judge: nutrient
// rows fixed at a known mix's level, ratio rows held at one value or between two a hair apart
// (their coefficients a_A - r·a_B come out anywhere from 1e-7 to 1e4, since one nutrient is in %
// and another in units of thousands), feeds fixed at 0, groups at their members' amounts, and one
// or two nutrient limits moved to the most or least the feeds can reach under the others (found by
// GLPK), then left there, a hair inside or a hair beyond. Many end with one ration or none.
inline MixInputs generate_edge_problem(std::uint64_t seed, TightVariant variant,
                                       const std::optional<MixShape>& shape = std::nullopt) {
  FixtureRandom rnd(seed);
  MixInputs in;
  const bool ration = variant == TightVariant::Ration;
  in.limit_divisor = ration ? 1.0 : 100.0;
  const double unit = ration ? 1.0 : 100.0;  // one amount unit in the units of feed and group limits
  const int nf = sized(rnd.integer(3, 14), shape, &MixShape::feeds);
  const int nutrient_count = sized(rnd.integer(2, 7), shape, &MixShape::nutrients);

  // Each nutrient has its own magnitude, 1e-7 (a trace mineral in %) to 1e4 (a vitamin in IU).
  std::vector<std::vector<double>> matrix(nutrient_count, std::vector<double>(nf, 0.0));
  for (auto& row : matrix) {
    const double magnitude = std::pow(10.0, rnd.uniform(-7.0, 4.0));
    for (double& a : row) a = rnd.chance(0.3) ? 0.0 : magnitude * rnd.uniform(0.2, 5.0);
  }
  for (int j = 0; j < nf; ++j) {
    MixFeed f;
    f.name = "Feed " + std::to_string(j + 1);
    f.price = ration ? rnd.uniform(0.5, 50.0) : rnd.uniform(0.1, 3.0);
    in.feeds.push_back(f);
  }
  const double total = ration ? rnd.integer(8, 25) : 1.0;
  std::vector<double> x0 = known_mix(rnd, nf, total, rnd.integer(2, std::min(nf, 6)));
  // Feeds fixed at 0, now and then one the known mix would use (then the mix goes without it).
  for (int j = 0; j < nf; ++j) {
    if (!rnd.chance(0.2)) continue;
    in.feeds[j].limits.fix = 0.0;
    x0[j] = 0.0;
  }

  if (ration) {
    const bool fixed = rnd.chance(0.3);
    in.nutrients.push_back({"DMI", fixed ? MixLimits{level_of(std::vector<double>(nf, 1.0), x0), {}, {}}
                                         : MixLimits{std::nullopt, total * 0.8, 30.0}, 1.0});
  } else {
    in.nutrients.push_back({"WEIGHT", {level_of(std::vector<double>(nf, 1.0), x0), std::nullopt, std::nullopt}, 1.0});
  }
  in.matrix.push_back(std::vector<double>(nf, 1.0));
  std::vector<double> levels;
  for (int i = 0; i < nutrient_count; ++i) {
    MixNutrient n;
    n.name = "N" + std::to_string(i + 1);
    const double level = level_of(matrix[i], x0);
    levels.push_back(level);
    const int type = rnd.integer(0, 5);
    if (type == 0) n.limits.fix = level;
    if (type == 1) n.limits.lower = level;
    if (type == 2) n.limits.upper = level;
    if (type == 3) n.limits = {std::nullopt, level * (1.0 - rnd.uniform(0.0, 1e-6)), level * (1.0 + rnd.uniform(0.0, 1e-6))};
    if (type == 4) n.limits.lower = level * rnd.uniform(0.5, 1.0);
    in.nutrients.push_back(n);
    in.matrix.push_back(matrix[i]);
  }
  // Ratios between nutrients the mix has: pinned at the mix's ratio, or between two values a hair
  // (up to 1e-6) or a little apart, or on one side.
  const int ratio_count = nutrient_count >= 2 ? sized(rnd.integer(1, 3), shape, &MixShape::ratios) : 0;
  for (int r = 0; r < ratio_count; ++r) {
    const int a = rnd.integer(0, nutrient_count - 1);
    const int b = (a + rnd.integer(1, nutrient_count - 1)) % nutrient_count;
    if (levels[a] <= 0.0 || levels[b] <= 0.0) continue;
    const double r0 = levels[a] / levels[b];
    MixRatio ratio{"N" + std::to_string(a + 1), "N" + std::to_string(b + 1), {}};
    const int type = rnd.integer(0, 3);
    if (type == 0) ratio.limits = {std::nullopt, r0, r0};
    if (type == 1) ratio.limits = {std::nullopt, r0 * (1.0 - rnd.uniform(0.0, 1e-6)), r0 * (1.0 + rnd.uniform(0.0, 1e-6))};
    if (type == 2) ratio.limits = {std::nullopt, r0 * rnd.uniform(0.8, 1.0), r0 * rnd.uniform(1.0, 1.2)};
    if (type == 3) ratio.limits.upper = r0;
    in.ratios.push_back(ratio);
  }
  // A group at its members' amount, fixed or capped; now and then a second, loose one.
  const int groups = sized(rnd.integer(0, 2), shape, &MixShape::groups);
  for (int g = 0; g < groups; ++g) {
    MixGroup group;
    group.name = "Group " + std::to_string(g + 1);
    group.membership.assign(nf, 0.0);
    for (double& m : group.membership) m = rnd.chance(0.4) ? 1.0 : 0.0;
    const double amount = level_of(group.membership, x0) * unit;
    const int type = rnd.integer(0, 2);
    if (type == 0) group.limits.fix = amount;
    if (type == 1) group.limits.upper = amount;
    if (type == 2) group.limits.lower = amount * rnd.uniform(0.5, 1.0);
    in.groups.push_back(group);
  }

  // One or two nutrient limits moved to the edge of what the rest allows: exactly at it (as GLPK
  // finds it), a hair inside, or a hair beyond (infeasible by 1e-10 to 1e-6 of its size).
  const int edges = rnd.integer(1, 2);
  for (int k = 0; k < edges; ++k) {
    const int i = rnd.integer(0, nutrient_count - 1);
    const bool raise = rnd.chance(0.5);
    in.nutrients[i + 1].limits = {};
    const std::optional<double> reached = reachable_level(in, matrix[i], raise);
    if (!reached) break;
    const double edge = *reached;
    const double size = std::max(std::fabs(edge), 1e-6);
    const int where = rnd.integer(0, 2);
    const double hair = where == 0 ? 0.0 : (where == 1 ? -1.0 : 1.0) * std::pow(10.0, rnd.uniform(-10.0, -6.0)) * size;
    if (raise) {
      in.nutrients[i + 1].limits.lower = edge + hair;
    } else {
      in.nutrients[i + 1].limits.upper = std::max(0.0, edge - hair);
    }
  }
  return in;
}

}  // namespace zelk::test

namespace zelk::test {

// The generated families the boundary check and the benchmarks sweep, each under the rules of the
// optimiser that solves it; `key` names its benchmarks (BM_<key>AgainstExactArithmetic, ...).
struct GeneratedFamily {
  const char* key;
  const char* name;
  const SimplexTolerances* tolerances;
  MixInputs (*generate)(std::uint64_t seed, const std::optional<MixShape>& shape);
};

inline const GeneratedFamily kGeneratedFamilies[] = {
    {"BoundaryRations", "boundary rations", &kRationTolerances,
     [](std::uint64_t seed, const std::optional<MixShape>& shape) { return generate_boundary_ration(seed, shape); }},
    {"TightRations", "tight rations", &kRationTolerances,
     [](std::uint64_t seed, const std::optional<MixShape>& shape) {
       return generate_tight_problem(seed, TightVariant::Ration, shape);
     }},
    {"TightMixFeeds", "tight compound feeds", &kMixFeedTolerances,
     [](std::uint64_t seed, const std::optional<MixShape>& shape) {
       return generate_tight_problem(seed, TightVariant::MixFeed, shape);
     }},
    {"EdgeRations", "edge rations", &kRationTolerances,
     [](std::uint64_t seed, const std::optional<MixShape>& shape) {
       return generate_edge_problem(seed, TightVariant::Ration, shape);
     }},
    {"EdgeMixFeeds", "edge compound feeds", &kMixFeedTolerances,
     [](std::uint64_t seed, const std::optional<MixShape>& shape) {
       return generate_edge_problem(seed, TightVariant::MixFeed, shape);
     }},
};

}  // namespace zelk::test
