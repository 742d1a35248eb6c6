// Our simplex core (through the compound-feed builder) against GLPK's simplex on the same programme.
#include <benchmark/benchmark.h>

#include "solver/glpk_peer.h"
#include "solver/mix_lp_builder.h"
#include "solver/mix_problem_fixture.h"
#include "solver/simplex_core.h"

namespace {

using zelk::test::MixShape;

// Both problems are built on the first call and kept as statics, so BM_OurCore and BM_Glpk with
// the same argument solve the same inputs.
const zelk::MixInputs& problem(bool large) {
  static const zelk::MixInputs typical = zelk::test::typical_mix_problem(7, MixShape{40, 30, 3, 3});
  static const zelk::MixInputs big = zelk::test::typical_mix_problem(11, MixShape{200, 80, 3, 3});
  return large ? big : typical;
}

void BM_OurCore(benchmark::State& state) {
  const zelk::MixInputs& in = problem(state.range(0) != 0);
  std::size_t iterations = 0;
  for (auto _ : state) {
    // The programme is rebuilt inside the timed loop, so BM_OurCore's time includes building the
    // LP from the inputs, while BM_Glpk builds it once outside the loop and times the solve alone.
    const zelk::MixProgramme p = zelk::build_mix_programme(in);
    const zelk::SimplexResult r = zelk::solve_lp(p.lp, zelk::kMixFeedTolerances);
    if (!r.optimal()) state.SkipWithError("not optimal");
    // Only the last iteration's count survives; it is reported as a counter after the loop.
    iterations = r.iterations;
    benchmark::DoNotOptimize(r);
  }
  // Built once more, outside the timing, only to report its row count.
  const zelk::MixProgramme p = zelk::build_mix_programme(in);
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
  state.counters["iterations"] = static_cast<double>(iterations);
}

void BM_Glpk(benchmark::State& state) {
  const zelk::MixProgramme p = zelk::build_mix_programme(problem(state.range(0) != 0));
  for (auto _ : state) {
    const zelk::test::GlpkOutcome g = zelk::test::solve_with_glpk(p.lp);
    if (g.status != GLP_OPT) state.SkipWithError("GLPK not optimal");
    benchmark::DoNotOptimize(g);
  }
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

// 0: typical (40 feeds, 30 nutrients, 3 ratios, 3 groups); 1: large (200 feeds, 80 nutrients).
BENCHMARK(BM_OurCore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Glpk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
