// The full check of the ration optimiser against exact arithmetic, run by hand (it takes minutes):
// 10,000 boundary rations, the tight and the edge compound-feed and ration problems, each solved by our core
// and by GLPK, refereed by GLPK's exact simplex wherever the two differ. The counters say how many
// agree, apart from thin ones (feasible or not by less than their limits' rounding, counted apart);
// an optimum that breaks a row, or is wrong, fails the run, and so does an end without a verdict
// (a numerical failure, the iteration cap) where exact arithmetic gives one, and so does an optimum
// whose figures fail the optimum's self-check (prices included); the faults are listed
// on standard error. Beside the verdicts it counts the optima that were settled in wider arithmetic
// (each costs a second solve, so their share is the price of the check's rigour to every user) and
// names the slowest whole solve. ZELK_BOUNDARY_RATIONS sets the last seed, ZELK_BOUNDARY_FIRST the
// first. The tests run the same check at a size that fits CI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/simplex_check.h"
#include "solver/tight_problem_fixture.h"

namespace {

using namespace zelk;
using namespace zelk::test;

// The first seed (ZELK_BOUNDARY_FIRST), to look at one problem again.
std::uint64_t first() {
  if (const char* n = std::getenv("ZELK_BOUNDARY_FIRST")) return std::strtoull(n, nullptr, 10);
  return 1;
}

std::uint64_t count() {
  if (const char* n = std::getenv("ZELK_BOUNDARY_RATIONS")) return std::strtoull(n, nullptr, 10);
  return 10000;
}

template <typename Generate>
void run_check(benchmark::State& state, const SimplexTolerances& tolerances, Generate generate) {
  double compared = 0, optimal = 0, infeasible = 0, refereed = 0, thin = 0, disagreeing = 0, wrong_optima = 0;
  double no_verdict = 0;  // a numerical failure or the iteration cap where exact arithmetic decides
  double settled_optima = 0, slowest = 0;
  double self_check_fails = 0;  // optima whose figures fail the optimum's self-check
  std::uint64_t slowest_seed = 0;
  std::vector<std::string> faults;
  for (auto _ : state) {
    for (std::uint64_t seed = first(); seed <= count(); ++seed) {
      const MixProgramme programme = build_mix_programme(generate(seed));
      if (programme.status != MixBuildStatus::Ok) continue;
      ++compared;
      const RefereedSolve o = solve_refereed(programme.lp, tolerances, 1e-7);
      if (o.seconds > slowest) {
        slowest = o.seconds;
        slowest_seed = seed;
      }
      refereed += o.refereed ? 1 : 0;
      thin += o.thin ? 1 : 0;
      disagreeing += o.agrees || o.thin ? 0 : 1;
      const SimplexStatus exact = glpk_end(o.referee.status);
      const bool decided = exact == SimplexStatus::Optimal || exact == SimplexStatus::Infeasible;
      const bool none = decided && !o.ours.optimal() && o.ours.status != SimplexStatus::Infeasible;
      no_verdict += none ? 1 : 0;
      std::ostringstream f;
      f << "seed " << seed << ": ours " << static_cast<int>(o.ours.status) << " "
        << (o.ours.optimal() ? o.ours.solution->objective : 0.0) << ", GLPK " << o.referee.status << " "
        << o.referee.objective << (o.refereed ? " (exact)" : "") << (o.thin ? " (thin)" : "");
      if (none || (!o.agrees && !o.thin)) faults.push_back(f.str());
      infeasible += o.ours.status == SimplexStatus::Infeasible ? 1 : 0;
      if (!o.ours.optimal()) continue;
      ++optimal;
      settled_optima += o.ours.settled ? 1 : 0;
      const bool meets = check_primal_feasible(programme.lp, o.ours.solution->x, 1e-7).ok();
      const bool near = o.thin || (glpk_end(o.referee.status) == SimplexStatus::Optimal &&
                                   std::fabs(o.ours.solution->objective - o.referee.objective) <=
                                       1e-6 * std::max(1.0, std::fabs(o.referee.objective)));
      wrong_optima += meets && near ? 0 : 1;
      if (!(meets && near)) faults.push_back(f.str() + (meets ? " wrong cost" : " breaks a row"));
      const SimplexCheckReport prices = check_optimal(programme.lp, *o.ours.solution, 1e-6);
      self_check_fails += prices.ok() ? 0 : 1;
      if (!prices.ok()) faults.push_back(f.str() + " fails the optimum's self-check: " + prices.faults.front());
    }
  }
  for (std::size_t k = 0; k < faults.size() && k < 30; ++k) std::cerr << faults[k] << "\n";
  std::cerr << compared << " problems, optimal " << optimal << ", infeasible " << infeasible
            << ", refereed " << refereed << ", thin " << thin << ", disagreeing " << disagreeing << ", no verdict "
            << no_verdict << ", wrong optima " << wrong_optima << ", failing the self-check " << self_check_fails
            << ", optima re-solved " << settled_optima << " ("
            << 100.0 * settled_optima / std::max(1.0, optimal) << " %), slowest solve " << slowest * 1e3
            << " ms (seed " << slowest_seed << ")\n";
  state.counters["problems"] = compared;
  state.counters["optimal"] = optimal;
  state.counters["infeasible"] = infeasible;
  state.counters["no_verdict"] = no_verdict;
  state.counters["refereed"] = refereed;
  state.counters["thin"] = thin;
  state.counters["disagreeing"] = disagreeing;
  state.counters["wrong_optima"] = wrong_optima;
  state.counters["self_check_fails"] = self_check_fails;
  state.counters["resolved_share"] = settled_optima / std::max(1.0, optimal);
  state.counters["slowest_s"] = slowest;
  if (wrong_optima > 0) state.SkipWithError("an optimum breaks a row or misses the exact cost");
  if (no_verdict > 0) state.SkipWithError("no verdict where exact arithmetic gives one");
  if (self_check_fails > 0) state.SkipWithError("an optimum's figures fail the optimum's self-check");
}

}  // namespace

int main(int argc, char** argv) {
  for (const GeneratedFamily& family : kGeneratedFamilies) {
    const std::string name = std::string("BM_") + family.key + "AgainstExactArithmetic";
    benchmark::RegisterBenchmark(name.c_str(), [&family](benchmark::State& state) {
      run_check(state, *family.tolerances, [&family](std::uint64_t seed) { return family.generate(seed, std::nullopt); });
    })->Iterations(1)->Unit(benchmark::kSecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
