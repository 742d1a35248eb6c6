// Our simplex against GLPK on a few hundred generated compound-feed programmes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "solver/glpk_peer.h"
#include "solver/mix_lp_builder.h"
#include "solver/mix_problem_fixture.h"
#include "solver/simplex_check.h"
#include "solver/simplex_core.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

// Relative agreement with the peer, per variant (set by the running test).
double g_agree = 1e-6;

bool close(double a, double b) { return std::fabs(a - b) <= g_agree * std::max(1.0, std::fabs(b)); }

SimplexStatus glpk_status(int status) {
  if (status == GLP_OPT) return SimplexStatus::Optimal;
  if (status == GLP_NOFEAS) return SimplexStatus::Infeasible;
  if (status == GLP_UNBND) return SimplexStatus::Unbounded;
  return SimplexStatus::Failed;
}

// A row "x_j >= 0" only repeats the sign of x_j: every feed without a lower limit gets one. Its
// shadow price and the feed's reduced cost share one figure between them, so neither is unique.
bool is_sign_row(const LpProblem& lp, std::size_t i, std::size_t* column) {
  if (lp.kind[i] != LpRowKind::Lower || lp.rhs[i] != 0.0) return false;
  std::size_t nonzeros = 0;
  for (std::size_t j = 0; j < lp.num_columns; ++j) {
    if (lp.at(i, j) == 0.0) continue;
    if (lp.at(i, j) != 1.0) return false;
    *column = j;
    ++nonzeros;
  }
  return nonzeros == 1;
}

double activity(const LpProblem& lp, std::size_t i, const std::vector<double>& x) {
  double s = 0.0;
  for (std::size_t j = 0; j < lp.num_columns; ++j) s += lp.at(i, j) * x[j];
  return s;
}

// The optimum leaves the sign rows aside; it is primal non-degenerate when exactly as many of the
// remaining variables (columns, surplus and slack of inequality rows) are positive as there are
// remaining rows. Then the shadow prices are unique.
bool nondegenerate(const LpProblem& lp, const std::vector<double>& x) {
  constexpr double kPositive = 1e-7;
  std::size_t rows = 0;
  std::size_t positive = 0;
  for (double v : x) positive += v > kPositive ? 1 : 0;
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    std::size_t column;
    if (is_sign_row(lp, i, &column)) continue;
    ++rows;
    if (lp.kind[i] == LpRowKind::Fixed) continue;
    const double slack = std::fabs(activity(lp, i, x) - lp.rhs[i]);
    positive += slack > kPositive * std::max(1.0, std::fabs(lp.rhs[i])) ? 1 : 0;
  }
  return positive == rows;
}

// Alternative optima: a non-basic column or inequality row of the peer with a zero reduced cost.
bool unique_optimum(const LpProblem& lp, const GlpkOutcome& g) {
  constexpr double kZero = 1e-9;
  for (std::size_t j = 0; j < lp.num_columns; ++j) {
    if (g.x[j] <= kZero && std::fabs(g.column_dual[j]) <= kZero) return false;
  }
  return true;
}

struct Tally {
  int optimal = 0, infeasible = 0, unbounded = 0, degenerate = 0, duals_compared = 0;
};

void compare_one(std::uint64_t seed, MixCase kind, const SimplexTolerances& tolerances, Tally& tally) {
  MixShape shape;
  FixtureRandom size(seed);
  shape.feeds = size.integer(6, 24);
  shape.nutrients = size.integer(2, 10);
  shape.ratios = size.integer(0, 3);
  shape.groups = size.integer(0, 3);
  const MixProgramme programme = build_mix_programme(generate_mix_problem(seed, shape, kind));
  ASSERT_EQ(programme.status, MixBuildStatus::Ok);
  const LpProblem& lp = programme.lp;

  const SimplexResult ours = solve_lp(lp, tolerances);
  const GlpkOutcome peer = solve_with_glpk(lp);
  ASSERT_EQ(ours.status, glpk_status(peer.status));
  const SimplexCheckReport check = check_result(lp, ours, g_agree);
  ASSERT_TRUE(check.ok()) << check.text();
  if (ours.status == SimplexStatus::Infeasible) ++tally.infeasible;
  if (ours.status == SimplexStatus::Unbounded) ++tally.unbounded;
  if (!ours.optimal()) return;
  ++tally.optimal;

  const SimplexSolution& s = *ours.solution;
  EXPECT_TRUE(close(s.objective, peer.objective)) << s.objective << " vs " << peer.objective;
  if (unique_optimum(lp, peer)) {
    for (std::size_t k = 0; k < programme.nutrient_rows; ++k) {
      const auto& row = programme.nutrient_matrix[k];
      double level = 0.0;
      double peer_level = 0.0;
      for (std::size_t j = 0; j < lp.num_columns; ++j) {
        level += row[j] * s.x[j];
        peer_level += row[j] * peer.x[j];
      }
      EXPECT_TRUE(close(level, peer_level)) << programme.rows[k].name << ": " << level << " vs " << peer_level;
    }
  }
  if (!nondegenerate(lp, peer.x)) {
    ++tally.degenerate;
    return;
  }
  ++tally.duals_compared;
  std::vector<double> combined = s.reduced_cost;
  std::vector<double> peer_combined = peer.column_dual;
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    std::size_t column;
    if (is_sign_row(lp, i, &column)) {
      combined[column] -= s.shadow_price[i];  // d_j - π_i: the gap without the sign row's share
      peer_combined[column] += peer.row_dual[i];
      continue;
    }
    // The program's shadow price is the negated Lagrange multiplier.
    EXPECT_TRUE(close(s.shadow_price[i], -peer.row_dual[i]))
        << "row " << i << ": " << s.shadow_price[i] << " vs " << -peer.row_dual[i];
  }
  // What a feed must cost less to come in (its "max price" gap), net of its sign row.
  for (std::size_t j = 0; j < lp.num_columns; ++j) {
    EXPECT_TRUE(close(combined[j], peer_combined[j])) << "feed " << j << ": " << combined[j] << " vs " << peer_combined[j];
  }
}

struct VariantRow {
  const char* name;
  const SimplexTolerances* tolerances;
  double agree;
};

// The listing shows the variant's name instead of the row's bytes.
void PrintTo(const VariantRow& row, std::ostream* os) { *os << row.name; }

class SimplexAgainstGlpk : public ::testing::TestWithParam<VariantRow> {};

TEST_P(SimplexAgainstGlpk, StatusCostLevelsAndShadowPricesAgree) {
  Tally tally;
  g_agree = GetParam().agree;
  const MixCase kinds[] = {MixCase::Feasible, MixCase::Feasible, MixCase::Degenerate, MixCase::Degenerate,
                           MixCase::Infeasible, MixCase::Feasible, MixCase::Degenerate, MixCase::Unbounded};
  for (std::uint64_t seed = 1; seed <= 320; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    compare_one(seed, kinds[seed % 8], *GetParam().tolerances, tally);
    if (HasFatalFailure()) return;
  }
  // The generator must really have produced every kind of end.
  EXPECT_GE(tally.optimal, 150);
  EXPECT_GE(tally.infeasible, 30);
  EXPECT_GE(tally.unbounded, 30);
  EXPECT_GE(tally.degenerate, 40);
  EXPECT_GE(tally.duals_compared, 30);
  std::ostringstream summary;
  summary << "optimal " << tally.optimal << ", infeasible " << tally.infeasible << ", unbounded " << tally.unbounded
          << ", degenerate optima " << tally.degenerate << ", shadow prices compared " << tally.duals_compared;
  RecordProperty("tally", summary.str());
  std::cout << summary.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Variants, SimplexAgainstGlpk,
                         // The ration variants round eta columns and updates with MROUND, which cuts
                         // negative values toward zero, and never clean them: their figures drift by a
                         // few 1e-6 over a solve, where the compound-feed rules stay within 1e-6.
                         ::testing::Values(VariantRow{"MixFeed", &kMixFeedTolerances, 1e-6},
                                           VariantRow{"Ration", &kRationTolerances, 2e-5},
                                           VariantRow{"InraRation", &kInraRationTolerances, 2e-5}),
                         test::RowName());

// Large programmes (200 feeds, 80 nutrients, over 300 rows). An inverse only ever updated piled up
// its rounding errors here: rows broke by more than 0.5, and the ration rules ran into the cap.
struct LargeRow {
  const char* name;
  std::uint64_t seed;
  const SimplexTolerances* tolerances;
  double dual_agree;  // the multipliers keep each variant's drift, as in the peer test above
};

// Relative agreement of cost and rows with the peer on the large programmes, for every variant: the
// values come from a freshly rebuilt inverse, whatever the rounding of the updates.
constexpr double kLargeAgree = 1e-6;

void PrintTo(const LargeRow& row, std::ostream* os) { *os << row.name; }

// How far a row's activity lies on the wrong side of its limit (0.0 when the row holds).
double row_breach(const LpProblem& lp, std::size_t i, const std::vector<double>& x) {
  const double gap = activity(lp, i, x) - lp.rhs[i];
  if (lp.kind[i] == LpRowKind::Fixed) return std::fabs(gap);
  return lp.kind[i] == LpRowKind::Lower ? std::max(0.0, -gap) : std::max(0.0, gap);
}

class SimplexLargeAgainstGlpk : public ::testing::TestWithParam<LargeRow> {};

TEST_P(SimplexLargeAgainstGlpk, FinishesOptimalWithTheCostAndRowsOfThePeer) {
  const LargeRow& row = GetParam();
  const MixProgramme programme = build_mix_programme(typical_mix_problem(row.seed, MixShape{200, 80, 3, 3}));
  ASSERT_EQ(programme.status, MixBuildStatus::Ok);
  const LpProblem& lp = programme.lp;
  ASSERT_GT(lp.num_rows(), 300u);
  const GlpkOutcome peer = solve_with_glpk(lp);
  ASSERT_EQ(peer.status, GLP_OPT);

  SimplexCore core(lp, *row.tolerances);
  const SimplexResult ours = core.solve();
  ASSERT_EQ(ours.status, SimplexStatus::Optimal) << "after " << ours.iterations << " of " << core.iteration_cap();
  const SimplexSolution& s = *ours.solution;
  const double relative = std::fabs(s.objective - peer.objective) / std::max(1.0, std::fabs(peer.objective));
  EXPECT_LE(relative, kLargeAgree) << s.objective << " vs " << peer.objective;
  double worst = 0.0;
  std::size_t worst_row = 0;
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    const double breach = row_breach(lp, i, s.x) / std::max(1.0, std::fabs(lp.rhs[i]));
    if (breach > worst) {
      worst = breach;
      worst_row = i;
    }
  }
  EXPECT_LE(worst, kLargeAgree) << "row " << worst_row;
  for (std::size_t j = 0; j < lp.num_columns; ++j) EXPECT_GE(s.x[j], -kLargeAgree) << "feed " << j;
  const SimplexCheckReport check = check_optimal(lp, s, row.dual_agree);
  EXPECT_TRUE(check.ok()) << check.text();
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SimplexLargeAgainstGlpk,
    ::testing::Values(LargeRow{"MixFeed11", 11, &kMixFeedTolerances, 1e-6},
                      LargeRow{"MixFeed12", 12, &kMixFeedTolerances, 1e-6},
                      LargeRow{"MixFeed13", 13, &kMixFeedTolerances, 1e-6},
                      LargeRow{"Ration11", 11, &kRationTolerances, 2e-5},
                      LargeRow{"Ration13", 13, &kRationTolerances, 2e-5},
                      LargeRow{"InraRation12", 12, &kInraRationTolerances, 2e-5}),
    test::RowName());

}  // namespace
}  // namespace zelk::test
