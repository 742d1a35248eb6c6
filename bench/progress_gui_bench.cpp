// The progress window through a solve of an 85-feed ration: 539 steps, each asking the window to show
// its count. Every step shown and painted (interval 0) against the window's own rate of at most one
// update per 50 ms. The spinning step stands for the simplex work between two counts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>

#include "platform/gui/actalert.h"

namespace {

constexpr int kSteps = 539;

void BM_ProgressWindowOfASolve(benchmark::State& state) {
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  for (auto _ : state) {
    zelk::ACTALERT window(&owner);
    window.update_interval_ms = static_cast<int>(state.range(0));
    window.show();
    for (int step = 0; step < kSteps; ++step) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(60);
      while (std::chrono::steady_clock::now() < until) {
      }
      window.COUNTER();
    }
    window.hide();
  }
  state.counters["steps"] = kSteps;
}
BENCHMARK(BM_ProgressWindowOfASolve)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
