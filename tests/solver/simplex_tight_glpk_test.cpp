// Our simplex against GLPK on tight, degenerate programmes, the compound-feed and the ration rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "solver/glpk_peer.h"
#include "solver/simplex_check.h"
#include "solver/simplex_core.h"
#include "solver/tight_problem_fixture.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

struct TightRow {
  const char* name;
  TightVariant variant;
  const SimplexTolerances* tolerances;
  double agree;  // relative agreement of the cost
};

void PrintTo(const TightRow& row, std::ostream* os) { *os << row.name; }

// The problems run in this test; ZELK_TIGHT_PROBLEMS raises the count for a longer check.
std::uint64_t problem_count() {
  if (const char* n = std::getenv("ZELK_TIGHT_PROBLEMS")) return std::strtoull(n, nullptr, 10);
  return 10000;
}

// How far a reported optimum may stand off a row: 1e-7 of the row's size, as the core checks itself.
constexpr double kRowAgree = 1e-7;
// Every optimum handed back passes the optimum's self-check: its rows within kRowAgree of their
// size, and its prices (signs, complementary slackness, equal objectives) within 1e-6.
constexpr double kOptimumCheck = 1e-6;
SimplexCheckReport check_the_optimum(const LpProblem& lp, const SimplexSolution& solution) {
  SimplexCheckReport report = check_primal_feasible(lp, solution.x, kRowAgree);
  const SimplexCheckReport prices = check_optimal(lp, solution, kOptimumCheck);
  report.faults.insert(report.faults.end(), prices.faults.begin(), prices.faults.end());
  return report;
}

class SimplexTightAgainstGlpk : public ::testing::TestWithParam<TightRow> {};

TEST_P(SimplexTightAgainstGlpk, StatusAndCostAgreeWithTheExactPeer) {
  const TightRow& row = GetParam();
  int optimal = 0, infeasible = 0, refereed = 0, compared = 0;
  std::vector<std::string> failures;
  for (std::uint64_t seed = 1; seed <= problem_count(); ++seed) {
    const MixProgramme programme = build_mix_programme(generate_tight_problem(seed, row.variant));
    if (programme.status != MixBuildStatus::Ok) continue;
    const LpProblem& lp = programme.lp;
    ++compared;
    const SimplexResult ours = solve_lp(lp, *row.tolerances);
    GlpkOutcome peer = solve_with_glpk(lp);
    auto agrees = [&](const GlpkOutcome& g) {
      if (ours.status != glpk_end(g.status)) return false;
      if (!ours.optimal()) return true;
      return std::fabs(ours.solution->objective - g.objective) <= row.agree * std::max(1.0, std::fabs(g.objective));
    };
    if (!agrees(peer)) {
      // Floating point against floating point: the exact simplex decides.
      ++refereed;
      peer = solve_with_glpk(lp, true);
      if (!agrees(peer)) {
        std::ostringstream f;
        f << "seed " << seed << ": ours " << static_cast<int>(ours.status) << " "
          << (ours.optimal() ? ours.solution->objective : 0.0) << " after " << ours.iterations
          << " iterations, exact GLPK " << peer.status << " " << peer.objective;
        failures.push_back(f.str());
      }
    }
    if (ours.optimal()) {
      const SimplexCheckReport check = check_the_optimum(lp, *ours.solution);
      if (!check.ok()) failures.push_back("seed " + std::to_string(seed) + ": the optimum breaks " + check.text());
    }
    optimal += ours.optimal() ? 1 : 0;
    infeasible += ours.status == SimplexStatus::Infeasible ? 1 : 0;
  }
  for (std::size_t k = 0; k < failures.size() && k < 20; ++k) ADD_FAILURE() << failures[k];
  EXPECT_TRUE(failures.empty()) << failures.size() << " of " << compared << " disagree";
  EXPECT_GE(compared, static_cast<int>(problem_count() * 9 / 10));
  EXPECT_GE(optimal, compared / 4) << "the generator must give optima";
  EXPECT_GE(infeasible, compared / 20) << "and infeasible problems";
  std::cout << row.name << ": " << compared << " problems, optimal " << optimal << ", infeasible " << infeasible
            << ", refereed by the exact simplex " << refereed << "\n";
}

// The INRA ration's programmes are built as the NRC ration's; each runs under its own variant's rules.
const TightRow kTightRows[] = {TightRow{"MixFeed", TightVariant::MixFeed, &kMixFeedTolerances, 1e-7},
                               TightRow{"Ration", TightVariant::Ration, &kRationTolerances, 1e-7},
                               TightRow{"InraRation", TightVariant::Ration, &kInraRationTolerances, 1e-7}};

INSTANTIATE_TEST_SUITE_P(Variants, SimplexTightAgainstGlpk, ::testing::ValuesIn(kTightRows), test::RowName());

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Tight programmes on which the core went wrong before its mends, each with the end GLPK's exact
// simplex gives. Under the ration rules: a group cap equal to its members' minimums and fixed amount
// ended "infeasible"; rounding noise of about -1e-9 in the reduced costs swapped two feeds until the
// iteration cap.
struct KnownCase {
  const char* label;
  std::uint64_t seed;
  TightVariant variant;
  const SimplexTolerances* tolerances;
};

void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.label; }

class SimplexTightKnownCases : public ::testing::TestWithParam<KnownCase> {};

TEST_P(SimplexTightKnownCases, EndAsTheExactPeerDoes) {
  const KnownCase& c = GetParam();
  const LpProblem lp = build_mix_programme(generate_tight_problem(c.seed, c.variant)).lp;
  SimplexCore core(lp, *c.tolerances);
  const SimplexResult ours = core.solve();
  const GlpkOutcome exact = solve_with_glpk(lp, true);
  ASSERT_EQ(ours.status, glpk_end(exact.status)) << "after " << ours.iterations << " iterations";
  EXPECT_LT(ours.iterations, core.iteration_cap() / 10);
  if (ours.optimal()) {
    EXPECT_NEAR(ours.solution->objective, exact.objective, 2e-5 * std::max(1.0, exact.objective));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SimplexTightKnownCases,
    ::testing::Values(KnownCase{"GroupCapAtTheMinimumsSolves1542", 1542, TightVariant::Ration, &kRationTolerances},
                      KnownCase{"GroupCapAtTheMinimumsSolves1559", 1559, TightVariant::Ration, &kRationTolerances},
                      KnownCase{"NoiseSwapsEndInfeasible282", 282, TightVariant::Ration, &kRationTolerances},
                      KnownCase{"NoiseSwapsEndInfeasible367", 367, TightVariant::Ration, &kRationTolerances},
                      KnownCase{"NoiseSwapsEndInfeasible398", 398, TightVariant::MixFeed, &kMixFeedTolerances}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Rations on the edge of what can be fed (generate_boundary_ration), refereed by GLPK's exact simplex
// wherever GLPK's floating point and ours differ. What the core guarantees holds for every problem: a
// reported optimum meets its rows, is never the optimum of an infeasible ration and costs what the
// exact optimum costs. What it cannot yet guarantee is counted: a few of these rations still end as
// a numerical failure, "infeasible" or at the iteration cap where the exact simplex finds an optimum;
// their share may not grow. ZELK_BOUNDARY_RATIONS sets the count (the full check runs 10,000).
std::uint64_t boundary_count() {
  if (const char* n = std::getenv("ZELK_BOUNDARY_RATIONS")) return std::strtoull(n, nullptr, 10);
  return 120;
}

TEST(SimplexBoundaryRations, OptimaMeetTheirRowsAndAgreeWithExactArithmetic) {
  int compared = 0, optimal = 0, infeasible = 0, refereed = 0, unsettled = 0, thin = 0;
  std::vector<std::string> faults;
  for (std::uint64_t seed = 1; seed <= boundary_count(); ++seed) {
    const MixProgramme programme = build_mix_programme(generate_boundary_ration(seed));
    if (programme.status != MixBuildStatus::Ok) continue;
    const LpProblem& lp = programme.lp;
    ++compared;
    EXPECT_GE(lp.num_rows(), 40u) << "seed " << seed;
    const RefereedSolve o = solve_refereed(lp, kRationTolerances, 1e-7);
    refereed += o.refereed ? 1 : 0;
    optimal += o.ours.optimal() ? 1 : 0;
    infeasible += o.ours.status == SimplexStatus::Infeasible ? 1 : 0;
    std::ostringstream f;
    f << "seed " << seed << ": ours " << static_cast<int>(o.ours.status) << " "
      << (o.ours.optimal() ? o.ours.solution->objective : 0.0) << ", GLPK " << o.referee.status << " "
      << o.referee.objective << (o.refereed ? " (exact)" : "") << (o.thin ? " (thin)" : "");
    if (o.ours.optimal()) {
      const SimplexCheckReport check = check_the_optimum(lp, *o.ours.solution);
      // Within 1e-6 of the exact cost always; 1e-7 counts as agreement. A thin ration may be
      // infeasible by less than its limits' rounding: its optimum need only meet its rows.
      const bool near = o.thin || (glpk_end(o.referee.status) == SimplexStatus::Optimal &&
                                   std::fabs(o.ours.solution->objective - o.referee.objective) <=
                                       1e-6 * std::max(1.0, std::fabs(o.referee.objective)));
      if (!check.ok() || !near) faults.push_back(f.str() + " " + check.text());
    }
    thin += o.thin ? 1 : 0;
    if (!o.agrees && !o.thin) {
      ++unsettled;
      std::cout << "unsettled " << f.str() << "\n";
    }
  }
  for (std::size_t k = 0; k < faults.size() && k < 20; ++k) ADD_FAILURE() << faults[k];
  EXPECT_TRUE(faults.empty()) << faults.size() << " wrong optima of " << compared;
  EXPECT_LE(unsettled * 100, compared * 2) << "of " << compared;
  EXPECT_GE(optimal, compared / 4) << "the generator must give optima";
  EXPECT_GE(infeasible, compared / 10) << "and infeasible rations";
  std::cout << compared << " boundary rations, optimal " << optimal << ", infeasible " << infeasible
            << ", refereed by the exact simplex " << refereed << ", thin " << thin << ", not agreeing "
            << unsettled << "\n";
}

// Boundary rations the core answered wrongly before its mends, each now as the exact simplex ends.
struct BoundaryCase {
  const char* label;
  std::uint64_t seed;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.label; }

class SimplexBoundaryKnownCases : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(SimplexBoundaryKnownCases, EndAsExactArithmeticDoes) {
  const LpProblem lp = build_mix_programme(generate_boundary_ration(GetParam().seed)).lp;
  const SimplexResult ours = solve_lp(lp, kRationTolerances);
  const GlpkOutcome exact = solve_with_glpk(lp, true);
  ASSERT_EQ(ours.status, glpk_end(exact.status)) << "after " << ours.iterations << " iterations";
  if (ours.optimal()) {
    EXPECT_NEAR(ours.solution->objective, exact.objective, 1e-7 * std::max(1.0, exact.objective));
    const SimplexCheckReport check = check_the_optimum(lp, *ours.solution);
    EXPECT_TRUE(check.ok()) << check.text();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SimplexBoundaryKnownCases,
    // Ended "infeasible" where an optimum exists (pivots on noise, artificials left below zero);
    // reported an optimum with a feed at -2.3e-5 kg; reported optima of infeasible rations: one
    // with a feed at -0.32 kg, one breaking a row by 0.47, one at a cost of 10.26.
    // Then: phase 1 ended "infeasible" on a basis with feeds at -5.7e-7 kg that it priced at 0.0
    // (156), or handed such a basis to phase 2, which ended as a numerical failure (911); a surplus
    // and its artificial changed places at every fresh inverse until the iteration cap (999); ties
    // of ratios rounded to 0.0 took the step of the larger unrounded one (53, 455); a pivot of
    // 1.1e-9 on a fresh inverse made the basis singular (888); pivots of 2e-6 beside entries of
    // order 1 left bases so ill-conditioned that feasible rations ended "infeasible" (29, 552) and
    // an infeasible one at the iteration cap (1201); a mineral row in % short by 3.6e-9 passed as
    // noise while a sound pivot was sought, for a cost 1e-6 below the exact optimum (786); the exact
    // optimal basis reported with values 1.3e-7 and 4e-6 off its cost (241, 3778).
    // Then: phase 1 on infeasible rations went round a circle of ill-conditioned bases on clear
    // reduced costs until the iteration cap (619, 1043, 1048) or a numerical failure (9600); phase 1
    // ended "infeasible" on fresh values 2e-6 off, an artificial at 1.1e-6 whose row truly held
    // (592, 1220); a pivot on an entry that was truly 0.0 left a singular basis that the fresh
    // inverse refused, and the updated one, kept, ended feasible rations "infeasible" or as a
    // numerical failure (2580, 8363); the most negative reduced cost led through bases so
    // ill-conditioned that phase 2 kept breaking rows, a numerical failure where the lowest
    // improving column from the start finds the optimum (3444, 6091).
    ::testing::Values(BoundaryCase{"FeasibleNotInfeasible2", 2}, BoundaryCase{"FeasibleNotInfeasible126", 126},
                      BoundaryCase{"NoNegativeFeedInAnOptimum65", 65}, BoundaryCase{"InfeasibleNotOptimal22", 22},
                      BoundaryCase{"InfeasibleNotOptimal91", 91}, BoundaryCase{"InfeasibleNotOptimal167", 167},
                      BoundaryCase{"NegativeFeedsPricedInPhase1_156", 156},
                      BoundaryCase{"NegativeFeedsPricedInPhase1_911", 911},
                      BoundaryCase{"NoiseTurnsNoUnitColumnBack999", 999},
                      BoundaryCase{"UnroundedRatioBreaksTies53", 53},
                      BoundaryCase{"UnroundedRatioBreaksTies455", 455},
                      BoundaryCase{"NoPivotOnANoiseEntry888", 888},
                      BoundaryCase{"SmallPivotGivesWay29", 29}, BoundaryCase{"SmallPivotGivesWay552", 552},
                      BoundaryCase{"SmallPivotGivesWay1201", 1201},
                      BoundaryCase{"NoiseIsTheRowsOwnSize786", 786},
                      BoundaryCase{"OptimumValuesRefined241", 241}, BoundaryCase{"OptimumValuesRefined3778", 3778},
                      BoundaryCase{"PhaseOneCircleEndsInfeasible619", 619},
                      BoundaryCase{"PhaseOneCircleEndsInfeasible1043", 1043},
                      BoundaryCase{"PhaseOneCircleEndsInfeasible1048", 1048},
                      BoundaryCase{"PhaseOneCircleEndsInfeasible9600", 9600},
                      BoundaryCase{"InfeasibleOnlyOnRefinedValues592", 592},
                      BoundaryCase{"InfeasibleOnlyOnRefinedValues1220", 1220},
                      BoundaryCase{"SingularBasisRepaired2580", 2580},
                      BoundaryCase{"SingularBasisRepaired8363", 8363},
                      BoundaryCase{"FailureRetriedOnTheLowestColumn3444", 3444},
                      BoundaryCase{"FailureRetriedOnTheLowestColumn6091", 6091}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Edge problems (generate_edge_problem): small programmes pinned down to one ration or none by
// equations, ratios held at one value and limits at the edge of what the feeds reach. Every end
// that is not a verdict exact arithmetic confirms is a fault, apart from thin problems (feasible
// or not by less than their limits' rounding). ZELK_EDGE_PROBLEMS sets the count; the full check
// (10,000 of each) is in bench/ration_boundary_check_bench.cpp.
std::uint64_t edge_count() {
  if (const char* n = std::getenv("ZELK_EDGE_PROBLEMS")) return std::strtoull(n, nullptr, 10);
  return 120;
}

class SimplexEdgeProblems : public ::testing::TestWithParam<TightRow> {};

TEST_P(SimplexEdgeProblems, EndAsExactArithmeticDoes) {
  const TightRow& row = GetParam();
  int compared = 0, optimal = 0, infeasible = 0;
  std::vector<std::string> faults;
  for (std::uint64_t seed = 1; seed <= edge_count(); ++seed) {
    const MixProgramme programme = build_mix_programme(generate_edge_problem(seed, row.variant));
    if (programme.status != MixBuildStatus::Ok) continue;
    ++compared;
    const RefereedSolve o = solve_refereed(programme.lp, *row.tolerances, row.agree);
    optimal += o.ours.optimal() ? 1 : 0;
    infeasible += o.ours.status == SimplexStatus::Infeasible ? 1 : 0;
    std::ostringstream f;
    f << "seed " << seed << ": ours " << static_cast<int>(o.ours.status) << " "
      << (o.ours.optimal() ? o.ours.solution->objective : 0.0) << ", GLPK " << o.referee.status << " "
      << o.referee.objective << (o.refereed ? " (exact)" : "");
    if (!o.agrees && !o.thin) faults.push_back(f.str());
    if (o.ours.optimal()) {
      const SimplexCheckReport check = check_the_optimum(programme.lp, *o.ours.solution);
      if (!check.ok()) faults.push_back(f.str() + " breaks " + check.text());
    }
  }
  for (std::size_t k = 0; k < faults.size() && k < 20; ++k) ADD_FAILURE() << faults[k];
  EXPECT_GE(optimal, compared / 5) << "the generator must give optima";
  EXPECT_GE(infeasible, compared / 5) << "and infeasible problems";
  std::cout << row.name << ": " << compared << " edge problems, optimal " << optimal << ", infeasible " << infeasible
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(Variants, SimplexEdgeProblems, ::testing::ValuesIn(kTightRows), test::RowName());

}  // namespace
}  // namespace zelk::test
