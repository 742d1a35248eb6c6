// The numbers that steer the simplex iterations, named once per optimiser.
//
// The three least-cost optimisers (compound feed, NRC ration, INRA ration) share one iteration engine
// but not its arithmetic: each rounds every quantity of an iteration to a fixed number of decimals and
// cleans tiny values to 0.0 by its own rule, and the figures their reports show depend on it. So the
// engine never writes a tolerance itself; it reads the variant's row below.
//
// Each variant also names the set its settling step runs under: the same engine in long double on the
// programme scaled by powers of two, nothing rounded, for the ends the rounded iterations leave in doubt.
#pragma once

namespace zelk {

// How a quantity is rounded to `decimals`.
enum class SimplexRounding {
  HalfAwayFromZero,  // MROUND2: symmetric
  HalfUpCutNegative, // MROUND: half up with a 1e-10 window, negative values cut toward zero
  None,              // kept as computed: the settling step's arithmetic
};

// The rounding of one quantity and whether magnitudes below the zero tolerance then become 0.0.
struct QuantityRule {
  SimplexRounding rounding;
  bool clean_zero;
  bool operator==(const QuantityRule&) const = default;
};

struct SimplexTolerances {
  // Magnitudes not above this are skipped as factors of every product and never pivot; values
  // strictly below it are stored as 0.0 by the cleaning step.
  double zero_tolerance;
  // Decimals of every rounding inside an iteration.
  int decimals;
  // Two reals closer than this count as equal: ratio-test ties, the zero test of basic artificials.
  double equal_tolerance;

  QuantityRule multiplier;      // simplex multipliers
  QuantityRule reduced_cost;    // reduced costs of the candidate columns
  QuantityRule alpha;           // entering column in basis terms (from the second ratio test on)
  QuantityRule ratio;           // ratio-test values
  QuantityRule eta;             // eta column of the exchange
  QuantityRule inverse_update;  // entries of the rank-one update of the basis inverse
  QuantityRule basic_value;     // new basic values

  // Entries of the entering column below this pivot only when a fresh inverse gives them too, and
  // an artificial at zero leaves before phase 2 only for a column with an entry above it. Sums
  // rounded to 10 decimals leave noise well above 1e-9 where the true entry is 0.0 (twin rows, long
  // runs of updates); pivoting on it made the basis singular and gave negative amounts.
  double pivot_tolerance;
  // Degenerate exchanges in a row after which the entering column is chosen by the lowest index
  // (Bland's rule) until a step moves again; the Dantzig choice alone may cycle for ever. The run
  // allowed grows with the programme: rows + columns, but never fewer than this.
  int min_degenerate_run;
  // Iterations allowed per row and column of the programme, plus a fixed allowance; past the cap the
  // solve ends as not solved instead of running until the user gives up.
  int iterations_per_dimension;
  int iteration_allowance;
  // Exchanges after which the basis inverse is computed afresh from the basis columns. Each eta step
  // adds its rounding error to the inverse; left alone over hundreds of exchanges it broke rows of a
  // 300-row programme by more than 0.5. The values of the results come from one more rebuild. 0
  // never rebuilds.
  int reinvert_interval;

  // Exchanges in a row that leave the phase's objective where it was, beyond one per row and caller
  // column, after which the iterations end in doubt as at the cap (0: never): a phase that has
  // stalled is settled from where it stands instead of running on to the cap.
  int stall_passes = 50;

  // Reduced costs closer than this to the entry threshold are confirmed by a fresh inverse before they
  // count: in the rounded arithmetic the scale of the pivot tolerance, above the rounding noise of sums
  // of 10-decimal products (1e-8 still let a tight infeasible ration run to the cap).
  double confirm_band = 1e-6;
  // A basic value further below zero than this times its row's size (1 for a caller column) is no
  // noise: phase 1 prices it (composite phase 1) and phase 2 hands it back to phase 1. Held to the
  // absolute 1e-8, a mineral row in % short by 3.6e-9 passed as noise and the cost came out 1e-6
  // below the exact optimum.
  double negative_mark = 1e-8;
  // A leaving row whose entry is below this share of the largest entry of the entering column gives
  // way to a sound one within noise of the same step (Harris).
  double small_pivot_share = 1e-3;
  // A pivot of the basis block below this share of its largest entry counts as 0.0: the block is
  // singular.
  double singular_share = 1e-13;
  // An optimum is handed back only when its values meet every row within this share of the row's size
  // (its limit or its largest term, at least 1) and no column stands below minus it.
  double breach_share = 1e-7;
  // Phase 1 ends as soon as its values are feasible, even where a column could still enter on a
  // step that moves nothing (the settling step went hundreds of such steps at an infeasibility of 0).
  bool feasible_ends_phase1 = false;
  // Scale the programme's rows, columns and costs by powers of two before the iterations, so that
  // each tolerance above judges a quantity against its own size (exact: no coefficient changes
  // but for its exponent).
  bool scaled = false;
  // The settling step's own set (nullptr: none). An end of these iterations in doubt is solved once
  // more under it, and so are optima whose basis, recomputed under it, breaks a sign:
  const SimplexTolerances* settle = nullptr;
  // a basic value below minus this, or an artificial column off zero by more, as a share of its
  // row's own size on the scaled programme;
  double doubt_value = 1e-9;
  // a reduced cost below minus this share of its column's cost and terms (of the largest cost for a
  // surplus or slack column), on the scaled programme;
  double doubt_reduced_cost = 1e-9;
  // an entry of the scaled basis inverse above this: a basis that ill-conditioned is no verdict.
  double doubt_inverse = 1e10;

  bool operator==(const SimplexTolerances&) const = default;
};

// The artificial column's phase-1 cost.
inline constexpr double kArtificialCost = 1.0;

// The settling step (every variant): long double on the scaled programme, nothing rounded, so that
// the zero tests below are shares of each quantity's own size. Noise of long double (1e-19) grows
// with the conditioning of a basis; 1e-13 leaves six digits for it. Warm-started from the basis the
// rounded iterations ended at, it needs few exchanges: its cap is a tenth of theirs.
inline constexpr SimplexTolerances kSettleTolerances{
    .zero_tolerance = 1e-13,
    .decimals = 0,
    .equal_tolerance = 1e-15,
    .multiplier = {SimplexRounding::None, false},
    .reduced_cost = {SimplexRounding::None, false},
    .alpha = {SimplexRounding::None, false},
    .ratio = {SimplexRounding::None, false},
    .eta = {SimplexRounding::None, false},
    .inverse_update = {SimplexRounding::None, false},
    .basic_value = {SimplexRounding::None, true},
    .pivot_tolerance = 1e-9,
    .min_degenerate_run = 50,
    .iterations_per_dimension = 5,
    .iteration_allowance = 200,
    .reinvert_interval = 50,
    .confirm_band = 1e-10,
    .negative_mark = 1e-10,
    .small_pivot_share = 1e-3,
    .singular_share = 1e-16,
    .breach_share = 1e-9,
    .feasible_ends_phase1 = true,
    .scaled = true,
    // A row broken by more than 1e-9 of its size is broken: at 1e-6, optima that exact arithmetic
    // finds infeasible, or dearer, stood. A reduced cost of -1e-8 of its column's cost moves the
    // cost by no more than the reports show; at -1e-9 most boundary rations it judged were solved
    // again for the same cost.
    .doubt_value = 1e-9,
    .doubt_reduced_cost = 1e-8,
    .doubt_inverse = 1e10,
};

// Compound feed (KY_OPTIMIZER): every quantity MROUND2 to 10 decimals, then cleaned below 1e-9.
inline constexpr SimplexTolerances kMixFeedTolerances{
    .zero_tolerance = 1e-9,
    .decimals = 10,
    .equal_tolerance = 1e-15,
    .multiplier = {SimplexRounding::HalfAwayFromZero, true},
    .reduced_cost = {SimplexRounding::HalfAwayFromZero, true},
    .alpha = {SimplexRounding::HalfAwayFromZero, true},
    .ratio = {SimplexRounding::HalfAwayFromZero, true},
    .eta = {SimplexRounding::HalfAwayFromZero, true},
    .inverse_update = {SimplexRounding::HalfAwayFromZero, true},
    .basic_value = {SimplexRounding::HalfAwayFromZero, true},
    .pivot_tolerance = 1e-6,
    .min_degenerate_run = 50,
    .iterations_per_dimension = 50,
    .iteration_allowance = 1000,
    .reinvert_interval = 50,
    .settle = &kSettleTolerances,
};

// NRC ration (GR_OPTIMIZER): reduced costs, eta column and update rounded with MROUND, the last two
// left uncleaned.
inline constexpr SimplexTolerances kRationTolerances{
    .zero_tolerance = 1e-9,
    .decimals = 10,
    .equal_tolerance = 1e-15,
    .multiplier = {SimplexRounding::HalfAwayFromZero, true},
    .reduced_cost = {SimplexRounding::HalfUpCutNegative, true},
    .alpha = {SimplexRounding::HalfAwayFromZero, true},
    .ratio = {SimplexRounding::HalfAwayFromZero, true},
    .eta = {SimplexRounding::HalfUpCutNegative, false},
    .inverse_update = {SimplexRounding::HalfUpCutNegative, false},
    .basic_value = {SimplexRounding::HalfAwayFromZero, true},
    .pivot_tolerance = 1e-6,
    .min_degenerate_run = 50,
    .iterations_per_dimension = 50,
    .iteration_allowance = 1000,
    .reinvert_interval = 50,
    .settle = &kSettleTolerances,
};

// INRA ration (ZTMR_OPTIMIZER_INR): today the same rules as the NRC ration; its own name so that a rule
// of one ration variant can change without touching the other.
inline constexpr SimplexTolerances kInraRationTolerances = kRationTolerances;

// A ratio row's coefficient a_A - r·a_B smaller than this in magnitude is written as 0.0 when the
// compound-feed programme is built.
inline constexpr double kMixRatioCoefficientZero = 1e-8;

}  // namespace zelk
