// The numbers that steer the simplex iterations, named once per optimiser.
//
// The three least-cost optimisers (compound feed, NRC ration, INRA ration) share one iteration engine
// but not its arithmetic: each runs the prescribed rounded iterations, which round every quantity of
// an iteration to 10 decimals and clean tiny values to 0.0 by the optimiser's own rule, and the
// figures their reports show depend on it. So the engine never writes a tolerance itself; it reads
// the variant's row below, and each row names every number it uses.
//
// Each variant also names the set its settling step runs under, for the ends the rounded iterations
// leave in doubt: the same engine, nothing rounded, on the programme scaled by powers of two, in
// double and then in long double, every verdict proved in long double before it stands.
#pragma once

#include <algorithm>
#include <cmath>

namespace zelk {

// A row's size: the larger of its limit's magnitude and its largest term's (coefficient times value)
// at the values judged. Every share of a row in this file (a break, a figure's miss, the doubt of a
// basis) is a share of this one size; it is the same on the programme as given and on the
// programme scaled by powers of two, since both sides of a row scale alike and a column's factor
// cancels in its terms. No floor: a row of coefficients near 1e-11 with a limit near 1e-9 broken by
// 4e-10 is broken by 40 % of itself, however small that is beside a kilogram.
template <typename Real>
Real row_size(Real limit, Real largest_term) {
  return std::max(std::fabs(limit), largest_term);
}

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
  // Two reals closer than this count as equal: ratio-test ties and steps that move nothing.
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
  int stall_passes;
  // The objective stands still while it moves by no more than this share of itself (at least 1).
  double stall_hair;
  // Half-way through that run Bland's rule takes over; and this many times the run without a new
  // lowest objective (phase 1 going up and down on noise) is a stall too.
  int stall_without_lowest;
  // Exchanges in all, per row and caller column, beyond which the iterations end in doubt as at the
  // cap (0: never): a walk that long at the price of a dense inverse is better finished by the
  // settling step, whose scaled programme needs a fraction of the steps.
  int exchange_budget_per_dimension;

  // Reduced costs closer than this to the entry threshold are confirmed by a fresh inverse before they
  // count: in the rounded arithmetic the scale of the pivot tolerance, above the rounding noise of sums
  // of 10-decimal products (1e-8 still let a tight infeasible ration run to the cap).
  double confirm_band;
  // A basic value further below zero than this times its row's noise scale (its limit or largest
  // coefficient, at most 1; 1 for a caller column) is no noise: phase 1 prices it (composite phase 1) and phase 2 hands it back to phase 1. Held to the
  // absolute 1e-8, a mineral row in % short by 3.6e-9 passed as noise and the cost came out 1e-6
  // below the exact optimum.
  double negative_mark;
  // A leaving row whose entry is below this share of the largest entry of the entering column gives
  // way to a sound one within noise of the same step (Harris).
  double small_pivot_share;
  // A pivot of the basis block below this share of its largest entry counts as 0.0: the block is
  // singular.
  double singular_share;
  // The iterations end an optimum only when its values meet every row within this share of the
  // row's size, plus the absolute noise their own rounding leaves in a sum (values to 10 decimals
  // miss a mineral row of size 1e-3 by 1e-10), and no column stands below minus the share. What
  // is handed back is held to the doubt share besides (figure_check).
  double breach_share;
  double breach_noise;
  // Phase 1 ends as soon as its values are feasible, even where a column could still enter on a
  // step that moves nothing (the settling step went hundreds of such steps at an infeasibility of 0).
  bool feasible_ends_phase1;
  // Scale the programme's rows, columns and costs by powers of two before the iterations, so that
  // each tolerance above judges a quantity against its own size (exact: no coefficient changes
  // but for its exponent): this many passes of geometric means of rows and columns (0: none).
  int scaling_passes;
  // The starting basis takes the surplus column, at zero, on a lower row whose limit is 0.0 (a feed's
  // own x >= 0, a ratio): feasible as it stands, where an artificial at zero costs phase 1 a
  // degenerate exchange each.
  bool surplus_start;
  // Every inequality's limit moved outward by this share of itself (at least of 1 on the scaled
  // programme), times a factor between 1 and 2 fixed per row (0: none). Only a start of the settling
  // step solves such a programme, for a basis the exact one starts from.
  double limit_perturbation;
  // The perturbation of the settling step's first two starts (settling sets only).
  double quick_perturbation;
  // The settling step's own set (nullptr: none). An end of these iterations in doubt is solved once
  // more under it, and so are optima whose basis, recomputed under it, breaks a sign:
  const SimplexTolerances* settle;
  // a basic value below minus this, or an artificial column off zero by more, as a share of its
  // row's size (a caller column's in its own scaled units);
  double doubt_value;
  // a reduced cost below minus this share of its column's cost and terms (of the largest cost for a
  // surplus or slack column), on the scaled programme;
  double doubt_reduced_cost;
  // an entry of the scaled basis inverse above this: a basis that ill-conditioned is no verdict.
  double doubt_inverse;
  // Figures handed back must pass the optimum's self-check (feasibility, price signs, complementary
  // slackness, equal objectives) at this share; rounded figures that fail it are doubt like a
  // broken row. Their rows must hold within the breach share of their size besides (no noise
  // allowance): a basis the settling step proved is the optimum's to the doubt share, and where
  // the rounded arithmetic's values at it miss a row of small size, its own values are handed back.
  double figure_check;
  // An optimum of the rounded iterations whose cost is the settled one's within this share stands
  // with its own figures: a degenerate vertex has many bases.
  double settled_cost_share;
  // Two settling starts whose unproved optima cost the same within this share agree.
  double agree_cost_share;

  // The engine's fixed rules of thumb, each a number a programme once needed:
  // how far (a share) fresh values may put a circle's phase-1 objective from the one it had and
  // still be the same circle's,
  double cycle_unchanged;
  // the multiple of a row's noise that is clearly no rounding,
  double clearly_infeasible;
  // and how often phase 2 hands a broken limit back to phase 1 before the check at the end reports it.
  int phase1_returns;

  bool operator==(const SimplexTolerances&) const = default;
};

// The artificial column's phase-1 cost.
inline constexpr double kArtificialCost = 1.0;

// The settling step (every variant): the scaled programme, nothing rounded, so that the zero tests
// below are shares of each quantity's own size; its first starts in double, on the programme with
// its limits moved apart by quick_perturbation, its later ones and every proof in long double. Noise
// of long double (1e-19) grows with the conditioning of a basis; 1e-13 leaves six digits for it.
// Started from the basis the rounded iterations ended at, or from a lower row's surplus column where
// its limit is 0.0, it needs few exchanges: its cap is a tenth of theirs.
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
    .stall_passes = 50,
    .stall_hair = 1e-12,
    .stall_without_lowest = 2,
    .exchange_budget_per_dimension = 0,
    .confirm_band = 1e-10,
    .negative_mark = 1e-10,
    .small_pivot_share = 1e-3,
    .singular_share = 1e-16,
    .breach_share = 1e-9,
    .breach_noise = 0.0,
    .feasible_ends_phase1 = true,
    .scaling_passes = 4,
    .surplus_start = true,
    .limit_perturbation = 0.0,
    .quick_perturbation = 1e-6,
    .settle = nullptr,
    // A row broken by more than 1e-9 of its size is broken: at 1e-6, optima that exact arithmetic
    // finds infeasible, or dearer, stood. A reduced cost of -1e-8 of its column's cost moves the
    // cost by no more than the reports show; at -1e-9 most boundary rations it judged were solved
    // again for the same cost.
    .doubt_value = 1e-9,
    .doubt_reduced_cost = 1e-8,
    .doubt_inverse = 1e10,
    .figure_check = 1e-6,
    .settled_cost_share = 1e-9,
    .agree_cost_share = 1e-7,
    .cycle_unchanged = 1e-2,
    .clearly_infeasible = 100.0,
    .phase1_returns = 3,
};

// The rules every rounded variant shares but for the roundings of its quantities.
inline constexpr SimplexTolerances rounded_variant(QuantityRule multiplier, QuantityRule reduced_cost,
                                                   QuantityRule alpha, QuantityRule ratio, QuantityRule eta,
                                                   QuantityRule inverse_update, QuantityRule basic_value) {
  return SimplexTolerances{
      .zero_tolerance = 1e-9,
      .decimals = 10,
      .equal_tolerance = 1e-15,
      .multiplier = multiplier,
      .reduced_cost = reduced_cost,
      .alpha = alpha,
      .ratio = ratio,
      .eta = eta,
      .inverse_update = inverse_update,
      .basic_value = basic_value,
      .pivot_tolerance = 1e-6,
      .min_degenerate_run = 50,
      .iterations_per_dimension = 50,
      .iteration_allowance = 1000,
      .reinvert_interval = 50,
      .stall_passes = 50,
      .stall_hair = 1e-12,
      .stall_without_lowest = 2,
      .exchange_budget_per_dimension = 3,
      .confirm_band = 1e-6,
      .negative_mark = 1e-8,
      .small_pivot_share = 1e-3,
      .singular_share = 1e-13,
      .breach_share = 1e-7,
      .breach_noise = 1e-7,
      .feasible_ends_phase1 = false,
      .scaling_passes = 0,
      .surplus_start = false,
      .limit_perturbation = 0.0,
      .quick_perturbation = 0.0,
      .settle = &kSettleTolerances,
      .doubt_value = 1e-9,
      .doubt_reduced_cost = 1e-8,
      .doubt_inverse = 1e10,
      .figure_check = 1e-6,
      .settled_cost_share = 1e-9,
      .agree_cost_share = 1e-7,
      .cycle_unchanged = 1e-2,
      .clearly_infeasible = 100.0,
      .phase1_returns = 3,
  };
}

inline constexpr QuantityRule kHalfAwayCleaned{SimplexRounding::HalfAwayFromZero, true};
inline constexpr QuantityRule kHalfUpCleaned{SimplexRounding::HalfUpCutNegative, true};
inline constexpr QuantityRule kHalfUpKept{SimplexRounding::HalfUpCutNegative, false};

// Compound feed (KY_OPTIMIZER): every quantity MROUND2 to 10 decimals, then cleaned below 1e-9.
inline constexpr SimplexTolerances kMixFeedTolerances =
    rounded_variant(kHalfAwayCleaned, kHalfAwayCleaned, kHalfAwayCleaned, kHalfAwayCleaned, kHalfAwayCleaned,
                    kHalfAwayCleaned, kHalfAwayCleaned);

// NRC ration (GR_OPTIMIZER): reduced costs, eta column and update rounded with MROUND, the last two
// left uncleaned.
inline constexpr SimplexTolerances kRationTolerances =
    rounded_variant(kHalfAwayCleaned, kHalfUpCleaned, kHalfAwayCleaned, kHalfAwayCleaned, kHalfUpKept, kHalfUpKept,
                    kHalfAwayCleaned);

// INRA ration (ZTMR_OPTIMIZER_INR): today the same rules as the NRC ration; its own name so that a rule
// of one ration variant can change without touching the other.
inline constexpr SimplexTolerances kInraRationTolerances = kRationTolerances;

// A ratio row's coefficient a_A - r·a_B smaller than this in magnitude is written as 0.0 when the
// compound-feed programme is built.
inline constexpr double kMixRatioCoefficientZero = 1e-8;

}  // namespace zelk
