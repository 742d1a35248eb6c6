// A typical INRA ration on our simplex core (the INRA ration's rules) against GLPK's simplex on the
// same programme, in one run.
#include <benchmark/benchmark.h>

#include "solver/glpk_peer.h"
#include "solver/inra_test_problem.h"
#include "solver/simplex_core.h"

namespace {

// Six feeds, six nutrient rows and DMI's upper half, two ratios, feed limits, two activity groups.
const zelk::LpProblem& programme() {
  static const zelk::LpProblem lp = zelk::test::typical_inra_lp();
  return lp;
}

void BM_InraRationOurCore(benchmark::State& state) {
  const zelk::LpProblem& lp = programme();
  std::size_t iterations = 0;
  for (auto _ : state) {
    const zelk::SimplexResult r = zelk::solve_lp(lp, zelk::kInraRationTolerances);
    if (!r.optimal()) state.SkipWithError("not optimal");
    iterations = r.iterations;
    benchmark::DoNotOptimize(r);
  }
  state.counters["rows"] = static_cast<double>(lp.num_rows());
  state.counters["iterations"] = static_cast<double>(iterations);
}

void BM_InraRationGlpk(benchmark::State& state) {
  const zelk::LpProblem& lp = programme();
  for (auto _ : state) {
    const zelk::test::GlpkOutcome g = zelk::test::solve_with_glpk(lp);
    if (g.status != GLP_OPT) state.SkipWithError("GLPK not optimal");
    benchmark::DoNotOptimize(g);
  }
  state.counters["rows"] = static_cast<double>(lp.num_rows());
}

BENCHMARK(BM_InraRationOurCore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InraRationGlpk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
