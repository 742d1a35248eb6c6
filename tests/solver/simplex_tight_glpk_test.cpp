// Our simplex against GLPK on tight, degenerate programmes, the compound-feed and the ration rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "solver/glpk_peer.h"
#include "solver/simplex_core.h"
#include "solver/tight_problem_fixture.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

SimplexStatus status_of(int glpk_status) {
  if (glpk_status == GLP_OPT) return SimplexStatus::Optimal;
  if (glpk_status == GLP_NOFEAS) return SimplexStatus::Infeasible;
  if (glpk_status == GLP_UNBND) return SimplexStatus::Unbounded;
  return SimplexStatus::Failed;
}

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
      if (ours.status != status_of(g.status)) return false;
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

INSTANTIATE_TEST_SUITE_P(Variants, SimplexTightAgainstGlpk,
                         // The INRA ration runs on the NRC ration's rules (one row, two names).
                         ::testing::Values(TightRow{"MixFeed", TightVariant::MixFeed, &kMixFeedTolerances, 1e-6},
                                           TightRow{"Ration", TightVariant::Ration, &kRationTolerances, 2e-5}),
                         test::RowName());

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
  ASSERT_EQ(ours.status, status_of(exact.status)) << "after " << ours.iterations << " iterations";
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
