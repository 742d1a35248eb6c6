// What a whole solve costs beyond its rounded iterations, and how long the Stop button can go
// unheard, on the largest problems a problem file holds (85 feeds, 80 nutrient rows, ratios and
// groups): the ration file slow_solve.ZVD as the two ration optimisers build it, and the boundary,
// tight and edge generators' rations and compound feeds at that size.
//
// Per problem it times the rounded iterations alone (SimplexCore::solve) and the whole solve
// (solve_lp: the iterations and any settling in wider arithmetic), each the fastest of up to three
// runs, and the longest stretch of the whole solve without a Stop poll (its start and its end count
// as polls: a Stop pressed before the first or after the last one is heard no sooner). Per family it
// reports, as counters and on standard error, the optima whose figures fail the optimum's self-check
// (rows within 1e-7 of their size, prices within 1e-6), the slowest whole solve and the longest
// stretch without a poll; the targets are none, under 0.25 s and under 50 ms. Problems that miss one
// are named on standard error. The worst whole / (2 x rounded + 50 ms) is reported beside them: the
// rounded iterations' budget now hands long walks to the settling step, so it is no target.
//
// Run by hand on one core, never as a timed test: taskset -c N build/bench/bench/full_size_solve_bench.
// ZELK_FULL_SIZE_PROBLEMS sets the problems per generated family (30), ZELK_FULL_SIZE_FIRST the
// first seed (1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "platform/dbf/dbf_table.h"
#include "solver/ration_optimizer.h"
#include "solver/ration_optimizer_state.h"
#include "solver/simplex_check.h"
#include "solver/simplex_core.h"
#include "solver/tight_problem_fixture.h"

namespace {

using namespace zelk;
using namespace zelk::test;
// The thread's own processor time: on a shared machine the wall clock also counts the time the
// solve waited for a core, which is no cost of the solve.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec));
  }
};

// 85 feeds and 79 nutrients besides the amount row (DMI or WEIGHT): the file format's largest.
const MixShape kFullSize{.feeds = 85, .nutrients = 79, .ratios = 10, .groups = 4};

constexpr double kSlack = 0.05;        // seconds a whole solve may take beyond twice its iterations
constexpr double kSlowest = 0.25;      // seconds
constexpr double kLongestGap = 0.05;   // seconds without a Stop poll
constexpr int kRuns = 3;               // a problem's figures are the fastest of this many runs...
constexpr double kLongRun = 1.0;       // ...unless one takes longer than this (seconds)

std::uint64_t env_number(const char* name, std::uint64_t otherwise) {
  if (const char* n = std::getenv(name)) return std::strtoull(n, nullptr, 10);
  return otherwise;
}

struct Run {
  double seconds = 0.0;
  double longest_gap = 0.0;
  SimplexResult result;
};

// One call of `solve` under a Stop callback that never asks to stop and keeps the longest stretch
// between two polls.
Run timed(const std::function<SimplexResult(const SimplexControl&)>& solve) {
  Run run;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  SimplexControl control;
  control.stop_requested = [&] {
    const Clock::time_point now = Clock::now();
    run.longest_gap = std::max(run.longest_gap, std::chrono::duration<double>(now - last).count());
    last = now;
    return false;
  };
  run.result = solve(control);
  const Clock::time_point end = Clock::now();
  run.longest_gap = std::max(run.longest_gap, std::chrono::duration<double>(end - last).count());
  run.seconds = std::chrono::duration<double>(end - start).count();
  return run;
}

struct Figures {
  double rounded = 0.0;      // the rounded iterations alone
  double whole = 0.0;        // the whole solve
  double longest_gap = 0.0;  // of the whole solve
  SimplexResult result;      // of the whole solve
  SimplexStatus rounded_end = SimplexStatus::Stopped;
  std::size_t rounded_iterations = 0;
  double ratio() const { return whole / (2.0 * rounded + kSlack); }
};

// The fastest of up to kRuns runs of each.
Figures measure(const LpProblem& lp, const SimplexTolerances& tolerances) {
  Figures f;
  Run rounded, whole;
  for (int k = 0; k < kRuns && (k == 0 || rounded.seconds < kLongRun); ++k) {
    const Run r = timed([&](const SimplexControl& c) { return SimplexCore(lp, tolerances).solve(c); });
    if (k == 0 || r.seconds < rounded.seconds) rounded = r;
  }
  for (int k = 0; k < kRuns && (k == 0 || whole.seconds < kLongRun); ++k) {
    const Run r = timed([&](const SimplexControl& c) { return solve_lp(lp, tolerances, c); });
    if (k == 0 || r.seconds < whole.seconds) whole = r;
  }
  f.rounded = rounded.seconds;
  f.rounded_end = rounded.result.status;
  f.rounded_iterations = rounded.result.iterations;
  f.whole = whole.seconds;
  f.longest_gap = whole.longest_gap;
  f.result = std::move(whole.result);
  return f;
}

struct FamilyReport {
  double problems = 0, optimal = 0, infeasible = 0, other = 0, settled = 0, most_rows = 0, most_columns = 0;
  double self_check_fails = 0;  // optima whose figures fail the optimum's self-check
  double worst_ratio = 0, slowest = 0, longest_gap = 0;
  std::string worst_ratio_at, slowest_at, longest_gap_at;
  std::vector<std::string> misses;

  void add(const std::string& label, const LpProblem& lp, const Figures& f) {
    ++problems;
    most_rows = std::max(most_rows, static_cast<double>(lp.num_rows()));
    most_columns = std::max(most_columns, static_cast<double>(lp.num_columns));
    optimal += f.result.optimal() ? 1 : 0;
    infeasible += f.result.status == SimplexStatus::Infeasible ? 1 : 0;
    other += f.result.optimal() || f.result.status == SimplexStatus::Infeasible ? 0 : 1;
    settled += f.result.settled ? 1 : 0;
    const bool fails = f.result.optimal() && !(check_primal_feasible(lp, f.result.solution->x, 1e-7).ok() &&
                                               check_optimal(lp, *f.result.solution, 1e-6).ok());
    self_check_fails += fails ? 1 : 0;
    if (f.ratio() > worst_ratio) {
      worst_ratio = f.ratio();
      worst_ratio_at = label;
    }
    if (f.whole > slowest) {
      slowest = f.whole;
      slowest_at = label;
    }
    if (f.longest_gap > longest_gap) {
      longest_gap = f.longest_gap;
      longest_gap_at = label;
    }
    if (fails || f.whole >= kSlowest || f.longest_gap >= kLongestGap) {
      std::ostringstream m;
      m << label << ": status " << static_cast<int>(f.result.status) << (f.result.settled ? " settled" : "")
        << (fails ? " (fails the optimum's self-check)" : "")
        << ", rounded " << f.rounded * 1e3 << " ms (status " << static_cast<int>(f.rounded_end) << " after "
        << f.rounded_iterations << " iterations), whole " << f.whole * 1e3 << " ms, ratio " << f.ratio()
        << ", longest gap " << f.longest_gap * 1e3 << " ms";
      misses.push_back(m.str());
    }
  }

  void publish(benchmark::State& state, const std::string& family) const {
    for (std::size_t k = 0; k < misses.size() && k < 20; ++k) std::cerr << "  " << misses[k] << "\n";
    std::cerr << family << ": " << problems << " problems (optimal " << optimal << ", infeasible " << infeasible
              << ", other " << other << ", settled " << settled << ", failing the self-check " << self_check_fails
              << "), worst whole / (2 x rounded + 50 ms) "
              << worst_ratio << " (" << worst_ratio_at << "), slowest whole solve " << slowest * 1e3 << " ms ("
              << slowest_at << "), longest stretch without a Stop poll " << longest_gap * 1e3 << " ms ("
              << longest_gap_at << "), " << misses.size() << " missing a target\n";
    state.counters["problems"] = problems;
    state.counters["most_rows"] = most_rows;
    state.counters["most_columns"] = most_columns;
    state.counters["optimal"] = optimal;
    state.counters["infeasible"] = infeasible;
    state.counters["other"] = other;
    state.counters["settled"] = settled;
    state.counters["self_check_fails"] = self_check_fails;
    state.counters["worst_ratio"] = worst_ratio;
    state.counters["slowest_s"] = slowest;
    state.counters["longest_gap_s"] = longest_gap;
    state.counters["missing_targets"] = static_cast<double>(misses.size());
  }
};

template <typename Generate>
void run_family(benchmark::State& state, const std::string& family, const SimplexTolerances& tolerances,
                Generate generate) {
  FamilyReport report;
  const std::uint64_t first = env_number("ZELK_FULL_SIZE_FIRST", 1);
  const std::uint64_t count = env_number("ZELK_FULL_SIZE_PROBLEMS", 30);
  for (auto _ : state) {
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
      const MixProgramme programme = build_mix_programme(generate(seed));
      if (programme.status != MixBuildStatus::Ok) continue;
      report.add("seed " + std::to_string(seed), programme.lp, measure(programme.lp, tolerances));
    }
  }
  report.publish(state, family);
}

// A progress window whose Stop is pressed before the first iteration: the optimiser builds its
// programme and ends "stopped", producing nothing, and the programme is left in its state.
class StoppedAtOnce final : public ProgressWindow {
 public:
  void show() override {}
  void hide() override {}
  void counter() override {}
  bool stop_requested() const override { return true; }
  void cap_and_mess_change() override {}
  void remove_stop_button() override {}
  unsigned count() const override { return 0; }
  std::string line() const override { return {}; }
};

class QuietNotice final : public NoticeWindow {
 public:
  void set_text(const std::string&) override {}
  std::string text() const override { return {}; }
  void show() override {}
  void hide() override {}
};

class StopAtOnceChannel final : public UserChannel {
 public:
  BoxAnswer message(const MessageBoxSpec& box) override { return box.default_answer; }
  void tone(int, int) override {}
  std::unique_ptr<ProgressWindow> open_progress(WindowHandle) override { return std::make_unique<StoppedAtOnce>(); }
  std::unique_ptr<NoticeWindow> open_notice(WindowHandle) override { return std::make_unique<QuietNotice>(); }
  void process_events() override {}
  void pause_ms(int) override {}
};

// The programme an optimiser builds from a problem file, loaded as the shell loads it.
template <typename Optimizer>
std::optional<LpProblem> programme_of_file(const std::string& file) {
  StopAtOnceChannel channel;
  ScopedUserChannel scope(channel);
  active_problem().reset();
  DbfTable table;
  if (!table.open(std::string(FIXTURE_DIR) + "/problems/" + file)) return std::nullopt;
  if (AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET != 1) return std::nullopt;
  const Optimizer optimizer(WindowHandle{}, true);
  LpProblem lp = optimizer.state().programme.lp;
  active_problem().reset();
  return lp;
}

void BM_SlowSolveFile(benchmark::State& state) {
  FamilyReport report;
  const std::optional<LpProblem> nrc = programme_of_file<GR_OPTIMIZER>("slow_solve.ZVD");
  const std::optional<LpProblem> inra = programme_of_file<ZTMR_OPTIMIZER_INR>("slow_solve.ZVD");
  if (!nrc || !inra) {
    state.SkipWithError("slow_solve.ZVD did not load");
    return;
  }
  for (auto _ : state) {
    report.add("NRC keys", *nrc, measure(*nrc, kRationTolerances));
    report.add("INRA keys", *inra, measure(*inra, kInraRationTolerances));
  }
  report.publish(state, "slow_solve.ZVD");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_SlowSolveFile", BM_SlowSolveFile)->Iterations(1)->Unit(benchmark::kSecond);
  for (const GeneratedFamily& family : kGeneratedFamilies) {
    const std::string name = std::string("BM_FullSize") + family.key;
    benchmark::RegisterBenchmark(name.c_str(), [&family](benchmark::State& state) {
      run_family(state, family.name, *family.tolerances, [&family](std::uint64_t seed) { return family.generate(seed, kFullSize); });
    })->Iterations(1)->Unit(benchmark::kSecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
