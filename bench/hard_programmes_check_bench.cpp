// The hard-programme check, run by hand (minutes): every family of hard_programme_fixture.h, seeds
// 1 .. the family's count, each solved by our core under the ration's rules with its processor time
// measured, then refereed by GLPK's exact simplex (started from GLPK's floating-point basis, which
// decides a 600-row programme in about a second where a cold start took minutes).
//
// A verdict that differs from the exact one is wrong unless thin: unless moving every limit by
// kThinMove of its size (inward for a feasible programme, outward for an infeasible one) turns the
// exact verdict, so that it is the arithmetic's rather than the programme's. An optimum is wrong when
// it costs more than the exact optimum by over 1e-9 of it, unless the programme tightened so costs as
// much, or when its amounts break a row by over 1e-9 of the row's size, unless the programme is thin.
// An end with no verdict (iteration limit, numerical failure, failed, or unbounded where the exact
// optimum exists) has no answer. Each optimum also goes through the engine's own optimum self-check.
//
// Environment:
//   ZELK_HARD_FAMILY=<key>        one family only (scaled, equality, ratio, negcost, cube, full, maxfmt, mixed)
//   ZELK_HARD_FIRST, ZELK_HARD_COUNT   seeds first .. count; both at one seed print that programme's details
//   ZELK_HARD_DUMP=<dir>          write each faulty programme to <dir>/<key>_<seed>.txt (the fixture form)
//   ZELK_HARD_REFEREE_ROWS        referee programmes of at most this many rows (default: all)
//   ZELK_HARD_REFEREE_SECONDS     cap on each exact run (default 30); a programme past it is not refereed
// BM_SharedProgramme/<name> times the core (processor time) on each file of tests/fixtures/solver/hard.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/hard_programme_fixture.h"
#include "solver/simplex_check.h"
#include "solver/simplex_core.h"

namespace {

using namespace zelk;
using namespace zelk::test;

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

std::uint64_t env_number(const char* name, std::uint64_t otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : otherwise;
}

double env_seconds(const char* name, double otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtod(v, nullptr) : otherwise;
}

// The relative slack of a cost and the share of a row's size an optimum may break it by.
constexpr double kCostSlack = 1e-9;
constexpr double kRowSlack = 1e-9;
// The optimum self-check's tolerance, as the tests run it.
constexpr double kSelfCheck = 1e-6;

// A check's faults on one line, the first three of them.
std::string one_line(const SimplexCheckReport& report) {
  std::string out;
  for (std::size_t k = 0; k < report.faults.size() && k < 3; ++k) out += (k ? "; " : "") + report.faults[k];
  if (report.faults.size() > 3) out += "; ...";
  return out;
}

bool decided(int glpk_status) {
  return glpk_status == GLP_OPT || glpk_status == GLP_NOFEAS || glpk_status == GLP_UNBND;
}

enum class Fault { None, WrongVerdict, WrongCost, BreaksRow, NoAnswer };

const char* fault_name(Fault f) {
  switch (f) {
    case Fault::None: return "";
    case Fault::WrongVerdict: return "wrong verdict";
    case Fault::WrongCost: return "costs more than the exact optimum";
    case Fault::BreaksRow: return "breaks a row";
    case Fault::NoAnswer: return "no answer";
  }
  return "";
}

struct Referee {
  std::size_t rows;
  GlpkLimits limits;
};

struct Judged {
  SimplexResult ours;
  double seconds = 0.0;  // processor time of our solve
  bool refereed = false;
  GlpkOutcome exact;
  bool thin = false;
  Fault fault = Fault::None;
  std::string why;         // the check that found the fault
  std::string self_check;  // the optimum self-check's faults, empty when it passed
};

// Whether the exact verdict turns when every limit moves by kThinMove of its size.
bool verdict_thin(const LpProblem& lp, const GlpkOutcome& exact, const GlpkLimits& limits) {
  const bool feasible = exact.status != GLP_NOFEAS;
  const GlpkOutcome moved = solve_with_glpk(lp, true, feasible ? -kThinMove : kThinMove, limits);
  return decided(moved.status) && moved.status != exact.status;
}

// Our optimum costs more than the exact one: thin when the programme with its limits moved in by
// kThinMove is infeasible or costs as much as ours.
bool cost_thin(const LpProblem& lp, double ours, const GlpkOutcome& exact, const GlpkLimits& limits) {
  const GlpkOutcome tightened = solve_with_glpk(lp, true, -kThinMove, limits);
  if (tightened.status == GLP_NOFEAS) return true;
  return tightened.status == GLP_OPT &&
         ours <= tightened.objective + kCostSlack * std::max(1.0, std::fabs(exact.objective));
}

void judge_optimum(const LpProblem& lp, const Referee& referee, Judged& j) {
  const SimplexSolution& s = *j.ours.solution;
  const SimplexCheckReport self = check_optimal(lp, s, kSelfCheck);
  if (!self.ok()) j.self_check = one_line(self);
  if (j.fault != Fault::None || j.thin) return;
  if (j.refereed && j.exact.status == GLP_OPT &&
      s.objective > j.exact.objective + kCostSlack * std::max(1.0, std::fabs(j.exact.objective))) {
    j.thin = cost_thin(lp, s.objective, j.exact, referee.limits);
    if (!j.thin) {
      j.fault = Fault::WrongCost;
      return;
    }
  }
  const SimplexCheckReport rows = check_primal_feasible(lp, s.x, kRowSlack);
  if (rows.ok()) return;
  j.why = one_line(rows);
  // Unrefereed, a broken row is a fault as it stands.
  if (j.refereed && !j.thin) j.thin = verdict_thin(lp, j.exact, referee.limits);
  if (!j.thin) j.fault = Fault::BreaksRow;
}

Judged judge(const LpProblem& lp, const Referee& referee) {
  Judged j;
  const double start = thread_seconds();
  j.ours = solve_lp(lp, kRationTolerances);
  j.seconds = thread_seconds() - start;
  if (lp.num_rows() <= referee.rows) {
    j.exact = solve_with_glpk(lp, true, 0.0, referee.limits);
    j.refereed = decided(j.exact.status);
  }
  const SimplexStatus ours = j.ours.status;
  const SimplexStatus exact = j.refereed ? glpk_end(j.exact.status) : SimplexStatus::Failed;
  const bool answered =
      ours == SimplexStatus::Optimal || ours == SimplexStatus::Infeasible || ours == SimplexStatus::Unbounded;
  if (!answered || (ours == SimplexStatus::Unbounded && exact == SimplexStatus::Optimal)) {
    j.fault = Fault::NoAnswer;
  } else if (j.refereed && ours != exact) {
    j.thin = verdict_thin(lp, j.exact, referee.limits);
    if (!j.thin) j.fault = Fault::WrongVerdict;
  }
  if (j.ours.optimal()) judge_optimum(lp, referee, j);
  return j;
}

std::string describe(const HardFamilyRow& family, std::uint64_t seed, const Judged& j) {
  std::ostringstream out;
  out.precision(12);
  out << family.key << " seed " << seed << ": ours " << status_name(j.ours.status);
  if (j.ours.optimal()) out << " " << j.ours.solution->objective;
  out << " (" << j.ours.iterations << " iterations, " << j.seconds * 1e3 << " ms" << (j.ours.settled ? ", settled" : "")
      << "), exact ";
  if (!j.refereed) {
    out << "not refereed";
  } else {
    out << status_name(glpk_end(j.exact.status));
    if (j.exact.status == GLP_OPT) out << " " << j.exact.objective;
  }
  if (j.thin) out << " (thin)";
  return out.str();
}

struct Tally {
  double programmes = 0, optimal = 0, infeasible = 0, unbounded = 0;
  double exact_optimal = 0, exact_infeasible = 0, exact_unbounded = 0;
  double wrong_verdicts = 0, wrong_optima = 0, no_answer = 0, thin = 0, self_check_fails = 0, not_refereed = 0;
  double settled = 0, cpu = 0, slowest = 0;
  std::uint64_t slowest_seed = 0;

  void add(std::uint64_t seed, const Judged& j) {
    ++programmes;
    optimal += j.ours.optimal() ? 1 : 0;
    infeasible += j.ours.status == SimplexStatus::Infeasible ? 1 : 0;
    unbounded += j.ours.status == SimplexStatus::Unbounded ? 1 : 0;
    exact_optimal += j.refereed && j.exact.status == GLP_OPT ? 1 : 0;
    exact_infeasible += j.refereed && j.exact.status == GLP_NOFEAS ? 1 : 0;
    exact_unbounded += j.refereed && j.exact.status == GLP_UNBND ? 1 : 0;
    wrong_verdicts += j.fault == Fault::WrongVerdict ? 1 : 0;
    wrong_optima += j.fault == Fault::WrongCost || j.fault == Fault::BreaksRow ? 1 : 0;
    no_answer += j.fault == Fault::NoAnswer ? 1 : 0;
    thin += j.thin ? 1 : 0;
    self_check_fails += j.self_check.empty() ? 0 : 1;
    not_refereed += j.refereed ? 0 : 1;
    settled += j.ours.settled ? 1 : 0;
    cpu += j.seconds;
    if (j.seconds > slowest) {
      slowest = j.seconds;
      slowest_seed = seed;
    }
  }
  double faults() const { return wrong_verdicts + wrong_optima + no_answer + self_check_fails; }
};

bool g_any_fault = false;

void run_family(benchmark::State& state, const HardFamilyRow& family) {
  const std::uint64_t first = env_number("ZELK_HARD_FIRST", 1);
  const std::uint64_t last = env_number("ZELK_HARD_COUNT", family.count);
  const Referee referee{static_cast<std::size_t>(env_number("ZELK_HARD_REFEREE_ROWS", ~0ULL)),
                        GlpkLimits{true, env_seconds("ZELK_HARD_REFEREE_SECONDS", 30.0)}};
  const char* dump = std::getenv("ZELK_HARD_DUMP");
  if (dump && *dump) {
    std::filesystem::create_directories(dump);
  } else {
    dump = nullptr;
  }
  const bool one = first == last;
  Tally t;
  // Wrong ends first, then optima that only fail the self-check: the list is cut at 30.
  std::vector<std::string> faults, self_check_only;
  for (auto _ : state) {
    for (std::uint64_t seed = first; seed <= last; ++seed) {
      const LpProblem lp = family.generate(seed);
      const Judged j = judge(lp, referee);
      t.add(seed, j);
      const bool faulty = j.fault != Fault::None || !j.self_check.empty();
      if (one) {
        std::cerr << lp.num_rows() << " rows x " << lp.num_columns << " columns\n" << describe(family, seed, j) << "\n";
        if (!j.why.empty()) std::cerr << "  rows: " << j.why << "\n";
        if (!j.self_check.empty()) std::cerr << "  self-check: " << j.self_check << "\n";
      }
      if (!faulty) continue;
      std::string line = describe(family, seed, j);
      if (j.fault != Fault::None)
        line += std::string(": ") + fault_name(j.fault) + (j.why.empty() ? "" : " (" + j.why + ")");
      if (!j.self_check.empty()) line += "; self-check: " + j.self_check;
      (j.fault != Fault::None ? faults : self_check_only).push_back(line);
      if (dump) {
        const std::string name = std::string(family.key) + "_" + std::to_string(seed) + ".txt";
        write_hex_programme(lp, (std::filesystem::path(dump) / name).string());
      }
    }
  }
  faults.insert(faults.end(), self_check_only.begin(), self_check_only.end());
  for (std::size_t k = 0; k < faults.size() && k < 30 && !one; ++k) std::cerr << faults[k] << "\n";
  if (faults.size() > 30 && !one) std::cerr << "(" << faults.size() - 30 << " more)\n";
  std::cerr << family.name << " [" << family.key << "]: " << t.programmes << " programmes, optimal " << t.optimal
            << ", infeasible " << t.infeasible << ", unbounded " << t.unbounded << " (exact: optimal "
            << t.exact_optimal << ", infeasible " << t.exact_infeasible << ", unbounded " << t.exact_unbounded
            << "); wrong verdicts " << t.wrong_verdicts << ", wrong optima " << t.wrong_optima << ", no answer "
            << t.no_answer << ", self-check fails " << t.self_check_fails << "; thin " << t.thin << ", not refereed "
            << t.not_refereed << "; settled " << 100.0 * t.settled / std::max(1.0, t.programmes)
            << " %, processor time " << t.cpu << " s, slowest " << t.slowest * 1e3 << " ms (seed " << t.slowest_seed
            << ")\n";
  state.counters["programmes"] = t.programmes;
  state.counters["optimal"] = t.optimal;
  state.counters["infeasible"] = t.infeasible;
  state.counters["unbounded"] = t.unbounded;
  state.counters["wrong_verdicts"] = t.wrong_verdicts;
  state.counters["wrong_optima"] = t.wrong_optima;
  state.counters["no_answer"] = t.no_answer;
  state.counters["self_check_fails"] = t.self_check_fails;
  state.counters["thin"] = t.thin;
  state.counters["not_refereed"] = t.not_refereed;
  state.counters["settled_share"] = t.settled / std::max(1.0, t.programmes);
  state.counters["cpu_s"] = t.cpu;
  state.counters["slowest_s"] = t.slowest;
  state.counters["slowest_seed"] = static_cast<double>(t.slowest_seed);
  if (t.faults() > 0) g_any_fault = true;
}

// Processor time of our solve of one fixture file, the figure the shared programmes' table compares.
void run_shared(benchmark::State& state, const std::string& path) {
  const LpProblem lp = read_hex_programme(path);
  SimplexResult last;
  for (auto _ : state) {
    const double start = thread_seconds();
    last = solve_lp(lp, kRationTolerances);
    state.SetIterationTime(thread_seconds() - start);
  }
  std::ostringstream label;
  label.precision(12);
  label << status_name(last.status);
  if (last.optimal()) label << " " << last.solution->objective;
  state.SetLabel(label.str());
}

void register_shared_programmes() {
  const std::filesystem::path folder = std::filesystem::path(FIXTURE_DIR) / "solver" / "hard";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string name = "BM_SharedProgramme/" + file.stem().string();
    benchmark::RegisterBenchmark(name.c_str(),
                                 [path = file.string()](benchmark::State& state) { run_shared(state, path); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* only = std::getenv("ZELK_HARD_FAMILY");
  bool found = false;
  for (const HardFamilyRow& family : kHardFamilies) {
    if (only && *only && std::string(only) != family.key) continue;
    found = true;
    const std::string name = std::string("BM_HardProgrammes/") + family.key;
    benchmark::RegisterBenchmark(name.c_str(), [&family](benchmark::State& state) { run_family(state, family); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  if (!found) {
    std::cerr << "ZELK_HARD_FAMILY=" << only << " names no family; the keys are:";
    for (const HardFamilyRow& family : kHardFamilies) std::cerr << " " << family.key;
    std::cerr << "\n";
    return 2;
  }
  if (!only || !*only) register_shared_programmes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return g_any_fault ? 1 : 0;
}
