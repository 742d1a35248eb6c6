// Generated compound-feed problems for the peer test and the benchmark.
//
// A feasible problem is built around a known mix x0: every limit is set on the far side of x0's own
// level by a clear margin, so small arithmetic differences never flip feasibility. Infeasible ones
// add a limit no mix can reach, by a clear margin too. Problems state the sum of the amounts
// through a "WEIGHT" nutrient (1 in every feed, fixed at 1), as real problems do.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/mix_lp_builder.h"

namespace zelk::test {

// A small deterministic generator, the same on every platform.
class FixtureRandom {
 public:
  explicit FixtureRandom(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ULL;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53; }
  int integer(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }

 private:
  std::uint64_t state_;
};

enum class MixCase { Feasible, Degenerate, Infeasible, Unbounded };

struct MixShape {
  int feeds = 10;
  int nutrients = 6;  // besides WEIGHT
  int ratios = 1;
  int groups = 1;
  bool all_usable = false;  // no feed out of stock or unpriced
};

inline double level_of(const std::vector<double>& row, const std::vector<double>& x) {
  double s = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) s += row[j] * x[j];
  return s;
}

inline MixInputs generate_mix_problem(std::uint64_t seed, MixShape shape, MixCase kind) {
  FixtureRandom rnd(seed);
  MixInputs in;
  const int nf = shape.feeds;
  const bool degenerate = kind == MixCase::Degenerate;
  // Besides WEIGHT at most two fixed limits: more would pin the mix down to a point that only exact
  // arithmetic meets, and a generated problem must stay clear of such margins.
  int equalities_left = 2;
  auto take_equality = [&] { return equalities_left > 0 && equalities_left-- > 0; };

  // Feeds: a few out of stock or unpriced, prices now and then exactly 1.0.
  std::vector<bool> usable(nf, true);
  for (int j = 0; j < nf; ++j) {
    MixFeed f;
    f.name = "Feed " + std::to_string(j + 1);
    f.price = rnd.chance(0.1) ? 1.0 : rnd.uniform(0.1, 2.0);
    if (shape.all_usable) {
      // every feed goes into the programme
    } else if (j >= 3 && rnd.chance(0.08)) {
      f.in_stock = false;
      usable[j] = false;
    } else if (j >= 3 && rnd.chance(0.06)) {
      f.price.reset();
      usable[j] = false;
    }
    in.feeds.push_back(f);
  }

  // The known mix x0 over a few usable feeds.
  std::vector<double> x0(nf, 0.0);
  const int used = std::min(nf, rnd.integer(3, 6));
  double total = 0.0;
  for (int k = 0; k < used; ++k) {
    int j = rnd.integer(0, nf - 1);
    while (!usable[j]) j = (j + 1) % nf;
    x0[j] += rnd.uniform(0.2, 1.0);
    total += x0[j];
  }
  for (double& v : x0) v /= total;

  // Nutrients: WEIGHT first, then sparse compositions.
  in.nutrients.push_back({"WEIGHT", {1.0, std::nullopt, std::nullopt}});
  in.matrix.push_back(std::vector<double>(nf, 1.0));
  for (int i = 0; i < shape.nutrients; ++i) {
    std::vector<double> row(nf);
    for (double& a : row) a = rnd.chance(0.3) ? 0.0 : rnd.uniform(0.5, 50.0);
    const double level = level_of(row, x0);
    MixNutrient n;
    n.name = "N" + std::to_string(i + 1);
    const int type = rnd.integer(0, 5);
    if (type == 1 || type == 3) n.limits.lower = level * rnd.uniform(0.6, 0.9);
    if (type == 2 || type == 3) n.limits.upper = level * rnd.uniform(1.1, 1.4) + 0.1;
    if (type == 4 && take_equality()) n.limits.fix = level;
    if (type == 4 && !n.limits.fix) n.limits.upper = level * 1.5 + 0.1;
    if (type == 5) n.limits.lower = level * rnd.uniform(0.7, 0.95);
    in.nutrients.push_back(n);
    in.matrix.push_back(row);
    if (degenerate && rnd.chance(0.3)) {
      // The same row twice, with the same limits: the second always binds with the first.
      MixNutrient twin = n;
      twin.name = n.name + "b";
      in.nutrients.push_back(twin);
      in.matrix.push_back(row);
    }
  }
  if (degenerate && take_equality()) {
    // A nutrient pinned where x0 has it, from both sides: the two halves bind together.
    std::vector<double> row(nf);
    for (double& a : row) a = rnd.uniform(1.0, 10.0);
    const double level = level_of(row, x0);
    in.nutrients.push_back({"PINNED", {std::nullopt, level, level}});
    in.matrix.push_back(row);
  }

  // Feed limits around x0.
  for (int j = 0; j < nf; ++j) {
    const double share = x0[j] * 100.0;
    const int type = rnd.integer(0, 7);
    if (type == 1) in.feeds[j].limits.upper = share > 0 ? share * rnd.uniform(1.2, 2.0) : rnd.uniform(10, 60);
    if (type == 2 && share > 0) in.feeds[j].limits.lower = share * rnd.uniform(0.3, 0.8);
    if (type == 3 && share > 0) {
      in.feeds[j].limits.lower = share * 0.5;
      in.feeds[j].limits.upper = std::min(100.0, share * 1.5);
    }
    if (type == 4 && degenerate && take_equality()) in.feeds[j].limits.fix = share;
  }

  // Ratios between two nutrients that x0 holds.
  for (int r = 0; r < shape.ratios; ++r) {
    const int a = rnd.integer(1, static_cast<int>(in.nutrients.size()) - 1);
    const int b = rnd.integer(1, static_cast<int>(in.nutrients.size()) - 1);
    const double la = level_of(in.matrix[a], x0);
    const double lb = level_of(in.matrix[b], x0);
    if (a == b || lb <= 0.0 || la <= 0.0) continue;
    MixRatio ratio{" " + in.nutrients[a].name, in.nutrients[b].name + " ", {}};
    const double r0 = la / lb;
    const int type = rnd.integer(0, 3);
    if (type == 0 || type == 2) ratio.limits.lower = r0 * rnd.uniform(0.7, 0.9);
    if (type == 1 || type == 2) ratio.limits.upper = r0 * rnd.uniform(1.1, 1.3);
    if (type == 3 && take_equality()) ratio.limits.fix = r0;
    if (type == 3 && !ratio.limits.fix) ratio.limits.upper = r0 * 1.5;
    in.ratios.push_back(ratio);
  }

  // Groups of feeds.
  for (int g = 0; g < shape.groups; ++g) {
    MixGroup group;
    group.name = "Group " + std::to_string(g + 1);
    group.membership.assign(nf, 0.0);
    for (double& m : group.membership) m = rnd.chance(0.35) ? 1.0 : 0.0;
    const double share = level_of(group.membership, x0) * 100.0;
    const int type = rnd.integer(0, 3);
    if (type == 1 && share > 0) group.limits.lower = share * rnd.uniform(0.5, 0.9);
    if (type == 2) group.limits.upper = std::min(100.0, share * rnd.uniform(1.1, 1.5) + 5.0);
    if (type == 3 && share > 0) {
      group.limits.lower = share * 0.6;
      group.limits.upper = std::min(100.0, share * 1.4 + 5.0);
    }
    in.groups.push_back(group);
  }

  if (kind == MixCase::Infeasible) {
    // A nutrient level beyond the richest usable feed: no mix of one unit reaches it.
    std::vector<double> row(nf);
    double richest = 0.0;
    for (int j = 0; j < nf; ++j) {
      row[j] = rnd.uniform(1.0, 20.0);
      if (usable[j]) richest = std::max(richest, row[j]);
    }
    in.nutrients.push_back({"TOO RICH", {std::nullopt, richest * rnd.uniform(1.2, 2.0), std::nullopt}});
    in.matrix.push_back(row);
  }
  if (kind == MixCase::Unbounded) {
    // A free feed that pays to be used, with nothing holding its amount: no WEIGHT limit, no
    // composition, no group, no limit of its own.
    in.nutrients[0].limits = {};
    int j = 0;
    while (!usable[j]) ++j;
    in.feeds[j].price = -rnd.uniform(0.5, 1.0);
    in.feeds[j].limits = {};
    for (std::size_t i = 1; i < in.matrix.size(); ++i) in.matrix[i][j] = 0.0;
    for (MixGroup& g : in.groups) g.membership[j] = 0.0;
    for (MixNutrient& n : in.nutrients) {
      if (n.limits.upper && !n.limits.lower && !n.limits.fix) n.limits.upper.reset();
    }
  }
  return in;
}

// A typical problem of the given size: feasible, every nutrient limited.
inline MixInputs typical_mix_problem(std::uint64_t seed, MixShape shape) {
  shape.all_usable = true;
  MixInputs in = generate_mix_problem(seed, shape, MixCase::Feasible);
  FixtureRandom rnd(seed + 99);
  // Nutrients the generator left free get an upper limit, so every nutrient has a row.
  for (std::size_t i = 1; i < in.nutrients.size(); ++i) {
    MixLimits& l = in.nutrients[i].limits;
    if (!l.fix && !l.lower && !l.upper) {
      double level = 0.0;
      for (double a : in.matrix[i]) level = std::max(level, a);
      l.upper = level * rnd.uniform(1.0, 1.2) + 1.0;  // above every feed, so above every mix
    }
  }
  return in;
}

}  // namespace zelk::test
