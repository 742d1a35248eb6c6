// The least-cost solve of a daily ration (problem type "G"). Amounts are kilograms of dry matter per
// animal and day. GR_OPTIMIZER solves a ration under the NRC nutrient keys (requirement system 1),
// ZTMR_OPTIMIZER_INR one under the INRA keys (system 2); both are the one RationOptimizer pipeline
// with their own variant row (ration_variant.h).
//
// Built as KY_OPTIMIZER is: one object does one solve, all of it in its constructor. It copies the
// active problem with its unit conversions and dry-matter costs, drops the feeds that cannot take
// part, builds the linear programme, iterates on the shared simplex core with the ration's rules
// under the progress window (Stop is read at every iteration), and then either hands the results to
// the formulation windows (to_grid TRUE: rows of the active problem and the GA_*_COZUM arrays) or
// asks for the report parameters and writes the summary or detailed report (to_grid FALSE, the
// shell's Solve). The creator reads RESULT() and LOPTI and sets G_COZUM_DURUM from them.
//
// A solve without an optimum still produces results, with every broken limit marked "*"; its cost is
// the prices times the amounts shown. A solve stopped by the user produces nothing, silently.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/channel/user_channel.h"
#include "solver/ky_optimizer.h"
#include "solver/ration_variant.h"
#include "solver/simplex_tolerances.h"

namespace zelk {

struct GrOptions {
  // Report date, time, problem file and producer lines, as for the compound feed.
  KyReportContext report;
  // The core's rules; the variant's own when none is given.
  std::optional<SimplexTolerances> tolerances = std::nullopt;
};

class RationOptimizer {
 public:
  RationOptimizer(WindowHandle oOwner, bool lToGrid, const RationVariant& variant, GrOptions options);
  ~RationOptimizer();
  RationOptimizer(const RationOptimizer&) = delete;
  RationOptimizer& operator=(const RationOptimizer&) = delete;

  // 1 when results were produced (to_grid: rows and result arrays; else: the report file), else 0.
  int RESULT() const;
  // TRUE when the iterations ended at an optimum (the exported _LOPTI).
  bool LOPTI = false;

  // How the iterations ended; Stopped also when they never started (a pre-check failed).
  SimplexStatus status() const;
  // The report file written, empty when none.
  const std::string& report_file() const;

  // The solver's working state, kept until the object goes (for tests and diagnostics).
  struct State;
  const State& state() const { return *s_; }

 private:
  std::unique_ptr<State> s_;
};

class GR_OPTIMIZER : public RationOptimizer {
 public:
  GR_OPTIMIZER(WindowHandle oOwner, bool lToGrid, GrOptions options = {})
      : RationOptimizer(oOwner, lToGrid, kNrcRation, std::move(options)) {}
};

class ZTMR_OPTIMIZER_INR : public RationOptimizer {
 public:
  ZTMR_OPTIMIZER_INR(WindowHandle oOwner, bool lToGrid, GrOptions options = {})
      : RationOptimizer(oOwner, lToGrid, kInraRation, std::move(options)) {}
};

}  // namespace zelk
