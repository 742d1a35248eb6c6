// What a simplex solve hands back.
//
// Only an optimal end carries a solution. An infeasible end stops at a phase-1 basis whose costs are
// the artificial penalties, not the prices, so its "cost", multipliers and reduced costs mean nothing
// to the user; an unbounded end has no optimum either. Those ends expose only the values of the last
// basis, under a name that says what they are for: marking the limits the mix breaks.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zelk {

enum class SimplexStatus {
  Optimal,
  Infeasible,      // phase 1 ended with an artificial column basic at a value other than 0.0
  Unbounded,       // the ratio test found no row that limits the entering column
  Stopped,         // the user asked to stop; nothing is produced
  IterationLimit,  // the iteration cap was reached: not solved
  Failed,          // the programme was malformed (sizes disagree, a number not finite) or memory ran out
  // The last basis passed every optimality test, but its own values break a row (or leave a column
  // below zero) by more than the rounding of the iterations explains, even from a fresh inverse:
  // never reported as an optimum.
  NumericalFailure,
};

// What a NumericalFailure broke: a row of the caller's programme, or a column below zero.
struct SimplexBreach {
  bool row = true;
  std::size_t index = 0;  // the caller's row or column
  double by = 0.0;        // the row's level less its limit, or the column's value
};

// The optimum. Every vector is indexed by the caller's own columns or rows (those of LpProblem).
struct SimplexSolution {
  double objective = 0.0;           // cost · x, unrounded
  std::vector<double> x;            // value per column
  std::vector<bool> basic;          // column is in the final basis (a basic column may be at 0.0)
  // Reduced cost per column in the program's sign convention d_j = c_j + π·a_j, as the final pricing
  // computed it; 0.0 for basic columns. A non-basic column's d_j >= 0 at an optimum.
  std::vector<double> reduced_cost;
  // Shadow price per row in the program's sign convention π = -c_B·B^-1: at an optimum a binding
  // lower limit has π <= 0, a binding upper limit π >= 0.
  std::vector<double> shadow_price;
};

// The values of the last basis of a solve that ended infeasible or unbounded: per column, 0.0 when
// not basic. Not a solution: it may break limits, and that is its only use.
struct UnsolvedPoint {
  std::vector<double> x;
  std::vector<bool> basic;
};

struct SimplexResult {
  SimplexStatus status = SimplexStatus::Stopped;
  std::size_t iterations = 0;           // passes of the iteration loop
  std::optional<SimplexSolution> solution;      // set only when status is Optimal
  std::optional<UnsolvedPoint> unsolved_point;  // set only when Infeasible or Unbounded
  std::optional<SimplexBreach> breach;          // set only when NumericalFailure
  // The rounded iterations ended in doubt and the programme was solved once more in wider arithmetic.
  bool settled = false;

  bool optimal() const { return status == SimplexStatus::Optimal; }
};

}  // namespace zelk
