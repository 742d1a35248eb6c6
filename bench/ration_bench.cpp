// A typical ration on our simplex core (the ration's rules) against GLPK's simplex on the same
// programme, in one run.
#include <benchmark/benchmark.h>

#include "solver/glpk_peer.h"
#include "solver/mix_lp_builder.h"
#include "solver/simplex_core.h"
#include "solver/tight_problem_fixture.h"

namespace {

// 25 feeds, 20 nutrients besides DMI, 2 ratios, 2 groups.
const zelk::MixProgramme& programme() {
  static const zelk::MixProgramme p =
      zelk::build_mix_programme(zelk::test::typical_ration_problem(5, zelk::test::MixShape{25, 20, 2, 2}));
  return p;
}

// The whole solve of a programme under the ration's rules, as the optimiser makes it.
void solve_on_our_core(benchmark::State& state, const zelk::MixProgramme& p) {
  std::size_t iterations = 0;
  for (auto _ : state) {
    const zelk::SimplexResult r = zelk::solve_lp(p.lp, zelk::kRationTolerances);
    if (!r.optimal()) state.SkipWithError("not optimal");
    iterations = r.iterations;
    benchmark::DoNotOptimize(r);
  }
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
  state.counters["iterations"] = static_cast<double>(iterations);
}

void BM_RationOurCore(benchmark::State& state) { solve_on_our_core(state, programme()); }

void BM_RationGlpk(benchmark::State& state) {
  const zelk::MixProgramme& p = programme();
  for (auto _ : state) {
    const zelk::test::GlpkOutcome g = zelk::test::solve_with_glpk(p.lp);
    if (g.status != GLP_OPT) state.SkipWithError("GLPK not optimal");
    benchmark::DoNotOptimize(g);
  }
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

// The check of an optimum against every row and bound, alone: its time must stay under 5 % of
// BM_RationOurCore's, the solve it ends.
void BM_RationOptimumCheck(benchmark::State& state) {
  const zelk::MixProgramme& p = programme();
  zelk::SimplexCore core(p.lp, zelk::kRationTolerances);
  if (!core.solve().optimal()) state.SkipWithError("not optimal");
  for (auto _ : state) benchmark::DoNotOptimize(core.first_breach());
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

// The doubt check every optimum passes (the settling engine built, its basis factorised afresh in
// long double, values and reduced costs signed): the whole of what settling costs a ration that
// needs none.
void BM_RationDoubtCheck(benchmark::State& state) {
  const zelk::MixProgramme& p = programme();
  zelk::SimplexCore core(p.lp, zelk::kRationTolerances);
  if (!core.solve().optimal()) state.SkipWithError("not optimal");
  auto doubt = [&] { return zelk::SettleEngine(p.lp, zelk::kSettleTolerances).doubt_at(core.basis()); };
  if (doubt() != zelk::Doubt::None) state.SkipWithError("in doubt");
  for (auto _ : state) benchmark::DoNotOptimize(doubt());
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

// A ration the iterations end a third too dear (an edge problem pinned down to a sliver): the
// whole solve with its settling, the rounded iterations alone, and the settling step alone.
const zelk::MixProgramme& dear_programme() {
  static const zelk::MixProgramme p =
      zelk::build_mix_programme(zelk::test::generate_edge_problem(13, zelk::test::TightVariant::Ration));
  return p;
}

void BM_DearRationSettled(benchmark::State& state) { solve_on_our_core(state, dear_programme()); }

void BM_DearRationIterationsAlone(benchmark::State& state) {
  const zelk::MixProgramme& p = dear_programme();
  for (auto _ : state) {
    zelk::SimplexCore core(p.lp, zelk::kRationTolerances);
    benchmark::DoNotOptimize(core.solve());
  }
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

// The settling engine alone, warm-started from the basis the rounded iterations ended at.
void BM_DearRationSettleStep(benchmark::State& state) {
  const zelk::MixProgramme& p = dear_programme();
  zelk::SimplexCore core(p.lp, zelk::kRationTolerances);
  core.solve();
  for (auto _ : state) {
    zelk::SettleEngine wide(p.lp, zelk::kSettleTolerances);
    if (!wide.warm_start(core.basis())) state.SkipWithError("singular");
    const zelk::SimplexResult s = wide.solve();
    if (!s.optimal()) state.SkipWithError("not settled");
    benchmark::DoNotOptimize(s);
  }
  state.counters["rows"] = static_cast<double>(p.lp.num_rows());
}

BENCHMARK(BM_RationOurCore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RationDoubtCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DearRationSettled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DearRationIterationsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DearRationSettleStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RationOptimumCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RationGlpk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
