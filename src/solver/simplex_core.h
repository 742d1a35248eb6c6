// The one simplex engine beneath the three least-cost optimisers.
//
// A revised two-phase simplex with an explicit dense basis inverse, updated by one eta step per
// exchange. Every quantity of an iteration is rounded to a fixed number of decimals and cleaned of
// tiny values by the rules of the calling optimiser (simplex_tolerances.h): the reports show the
// figures this arithmetic gives, so the steps keep it exactly.
//
// The engine is one template on its number type. SimplexCore (double) runs the prescribed rounded
// iterations; SettleEngine (long double) is the same iterations unrounded, on the programme scaled
// by powers of two, under the settling set of tolerances: the step that decides the ends the
// rounded arithmetic leaves in doubt. Stop, progress, the pivot rules and every guard below are
// written once for both.
//
// The engine owns its working copy of the programme, the basis and the status; the optimisers only
// translate their problem into an LpProblem and the SimplexResult back. It builds the standard form
// itself, in the column order every optimiser uses: the caller's columns, one surplus column per
// lower-limit row (row order), then one starting basic column per row (row order): an artificial
// column for a fixed or lower-limit row, a slack column for an upper-limit row.
//
// Pivot rules: the entering column has the most negative reduced cost, the lowest column on ties;
// the leaving row has the smallest ratio and, among equal ratios, the lowest basic column; artificial
// columns never enter. Each guard below exists because a programme broke without it:
//  - a row whose limit is negative is multiplied by -1 first (its kind turns round), because the ratio
//    test never repairs a negative starting value of an artificial or slack column and a feasible
//    programme with, say, a negative lower limit would end "unbounded";
//  - optimality is decided by the reduced costs alone, so no price (1.0 included) can look like an
//    artificial's cost;
//  - an artificial column still basic at 0.0 in phase 2 leaves as soon as the entering column would
//    move it, so it never grows and quietly breaks its row;
//  - after a long run of degenerate exchanges the entering column is the lowest one with a negative
//    reduced cost (Bland's rule), so a cycling programme still ends; an iteration cap ends the rest;
//  - an infeasible end exposes no cost, multipliers or reduced costs: they would be phase-1 figures;
//  - every entry above the zero tolerance may pivot, and a basic value at zero gives a step of zero;
//    a basic value a hair below zero (rounding noise) counts as 0.0 instead of being driven further
//    down. A pivot below the pivot tolerance is taken only when a fresh inverse gives it too: noise
//    of 1e-9 .. 1e-8 where the true entry is 0.0 made the basis singular;
//  - the inverse is rebuilt from the basis columns every few dozen exchanges, and the basic values
//    with it, because an inverse updated for ever piles up rounding errors until large programmes
//    break their rows and the ration rules never settle;
//  - a phase ends, and a programme is unbounded, only when a fresh inverse says so too, and the
//    verdict follows that inverse: an end on the updated one left improving columns waiting and
//    called feasible rations infeasible;
//  - phase 1 ends feasible only when every basic artificial stands at 0.0, as the values are cleaned,
//    and no other basic column stands below zero by more than noise (1e-8 of its row's size, at
//    most 1): phase 1 prices such a column at -1 (a composite phase 1), and only a step that raises
//    it to zero stops on its row.
//    The fresh values turn the signs that steps past cleaned entries leave behind (an artificial
//    below zero on a lower row is surplus, never back; a fixed row's overshoot turns its
//    artificial), phase 2 hands a column below zero back to phase 1, and artificials still basic at
//    zero leave the basis before phase 2;
//  - among ratios equal once rounded, only those least before rounding count: the step taken is the
//    unrounded one; a leaving value a hair below zero steps as 0.0; and a pivot below 1e-3 of the
//    column's largest entry gives way to a sound row within noise of the same step (Harris);
//  - a reduced cost within rounding noise of the threshold counts only when a fresh inverse confirms
//    it, and a basis that comes round again turns on Bland's rule whether the steps move or not;
//    round again under it, only clear reduced costs count (infeasible rations swapped twin feeds on
//    -2.6e-9 on every fresh inverse until the iteration cap);
//  - phase 1 that comes round a third time, on clear reduced costs, with fresh values that keep the
//    infeasibility the circle had (within 1 %) and clearly above zero (a hundred times noise) ends
//    "infeasible", and one whose fresh values are feasible passes to phase 2: on bases that
//    ill-conditioned the reduced costs are no guide, and infeasible rations ran to the iteration cap;
//  - phase 1 says "infeasible" only on values corrected by their residual, and goes on where the
//    corrected values give it a column (values 2e-6 off called feasible rations infeasible);
//  - a singular basis in phase 1 (a pivot on an entry that was truly 0.0) is repaired: each caller
//    column that depends on the others leaves for the unit column of a row none pivots on;
//  - the optimum's values are corrected once by their residual on the programme's own rows (the
//    fresh ones, summed from an inverse whose tiny entries drop out, missed the optimal basis's cost);
//  - an optimum is handed back only when its values meet every row and bound within 1e-7 of the
//    row's size; one that does not is taken on once from a fresh inverse, and a second miss ends as
//    a numerical failure naming the row (reported "optima" broke the ME minimum by 41 %).
//  - an entering column that no row limits, on a fresh inverse, in phase 1 or on a programme with no
//    cost below 0, carries a reduced cost of noise (neither objective can fall without end): it sits
//    out until the next exchange instead of ending the solve "unbounded";
//  - an end in doubt (infeasible, unbounded, a numerical failure, the iteration cap, or an optimum
//    whose figures fail the optimum's self-check, or whose basis, factorised afresh in long double
//    on the scaled programme, breaks a sign against the size of its row or its column's cost) is
//    settled by the long double engine, and its verdict stands only once proved: an optimum by its
//    basis in long double, an infeasible end by Farkas multipliers; else it is solved again from
//    the starting basis, and then under Bland's rule. The figures of a settled optimum are this
//    arithmetic's at the settled basis where they pass the self-check, else the long double ones:
//    rations ended 3.4 % dear at a basis whose reduced costs were clear of zero only by their
//    rounding, "infeasible" or at the cap beside an optimum, an optimum missed an equality row of
//    coefficients near 5e-6 by 6.7e-6 of its size, a compound feed of one unit "unbounded" where
//    none could be mixed, and a warm-started settle called rows of coefficients near 1e-12
//    infeasible that the starting basis solved.
// The entering and leaving scans keep the lowest position on ties, the rule of AMAX and AMIN.
//
// No exception leaves the engine. It polls for Stop at the start of every iteration, and between the
// exchanges of a phase switch.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "solver/dense_inverse.h"
#include "solver/lp_problem.h"
#include "solver/simplex_result.h"
#include "solver/simplex_rounding.h"
#include "solver/simplex_tolerances.h"

namespace zelk {

class ProgressWindow;

// Why a basis an optimum stands at may not be optimal: its values break a sign (Values), or its
// reduced costs do, or its inverse is too ill-conditioned to tell (Prices).
enum class Doubt { None, Values, Prices };

// How a solve is watched: the progress window with its Stop button, or a plain stop callback, or
// both. The window's stop_requested() is read at the start of every iteration and its counter()
// called every second one (the count runs on across solves for the whole program run).
struct SimplexControl {
  ProgressWindow* progress = nullptr;
  std::function<bool()> stop_requested;
};

template <typename Real>
class SimplexEngine {
 public:
  SimplexEngine(const LpProblem& lp, const SimplexTolerances& tolerances);

  // Runs the iterations to their end. Never throws.
  SimplexResult solve(const SimplexControl& control = {}) noexcept;

  // The entering column is the lowest one with a negative reduced cost from the first iteration on
  // (Bland's rule), not only after a run of degenerate steps.
  void choose_lowest_column_first() { lowest_column_first_ = true; }

  // The iteration cap of this programme (passes of the loop).
  std::size_t iteration_cap() const { return iteration_cap_; }

  // The standard form as built, before any iteration: every column's current-phase cost, the basic
  // column of every row, and whether a column is artificial (columns counted from 0).
  const std::vector<Real>& column_costs() const { return ACOSTS; }
  const std::vector<std::size_t>& basis() const { return ABASIS; }
  bool is_artificial(std::size_t column) const { return is_artificial_[column] != 0; }

  // The check an optimum passes before it is handed back: the first row, or else column, that the
  // current basic values break by more than 1e-7 of the row's size; none when every one holds.
  std::optional<SimplexBreach> first_breach() const;

  // Phase 2 from the given basis (per row position, columns of the standard form) with a fresh
  // inverse, as if the iterations had reached it; solve() then goes on from there. False when the
  // basis is singular to the inverse's arithmetic.
  bool adopt_basis(const std::vector<std::size_t>& basis);
  // The iterations from the given basis, whatever its values: phase 1 where they break a sign or
  // leave an artificial column off zero, else phase 2; a basis singular to this arithmetic is
  // repaired as phase 1 repairs one. False when even that fails.
  bool warm_start(const std::vector<std::size_t>& basis);
  // Why the given basis may not be optimal in this engine's arithmetic (see Doubt), judged by the
  // doubt tolerances of its set on its scaled programme; None when its values and reduced costs hold
  // their signs.
  Doubt doubt_at(const std::vector<std::size_t>& basis);
  // The optimum at the current basis with no exchange: priced, its values corrected by their
  // residual (kept as computed, however small, where asked: an amount of 5.6e-16 meets a limit of
  // 2.5e-16), and checked against every row; a numerical failure when a row breaks.
  SimplexResult optimum_here(bool keep_tiny_values = false);
  // The result of the given end at the current basis (its values as an unsolved point).
  SimplexResult conclude(SimplexStatus status) const { return make_result(status); }
  // Whether the given basis proves the programme infeasible in this engine's arithmetic: multipliers
  // y that no column can follow (y·a_j <= 0 for every column but the artificial ones, within
  // doubt_value of the terms) and that the limits follow clearly (y·b above doubt_value of the
  // limits' own terms). Farkas's lemma then leaves no x >= 0 that meets every row.
  bool infeasibility_certain(const std::vector<std::size_t>& basis);

 private:
  enum class End { None, Optimal, Infeasible, Unbounded };

  SimplexResult iterate(const SimplexControl& control) noexcept;  // solve() with its control installed

  // Set-up of the standard form and the unit starting basis.
  bool build_columns(const LpProblem& lp);
  void scale_programme();  // powers of two by rows, columns and costs (sets that scale)
  void perturb_limits();   // inequality limits moved outward (sets that perturb)
  void build_starting_basis();
  // The given basis in place of the current one, every guard of the iterations as at their start and
  // every artificial column as built.
  bool restart_at(const std::vector<std::size_t>& basis);

  // What the ratio test found: a row to exchange, or the end (unbounded).
  enum class Step { Exchange, End };

  // One iteration, in the order the driver calls them.
  bool DOCOUNT(const SimplexControl& control);
  // Stop asked for during a step that runs long without passing the iteration loop's poll; the loop
  // then ends as stopped.
  bool stop_heard_within();
  const SimplexControl* control_ = nullptr;
  bool stop_heard_ = false;
  void CALC_SPROD();    // pricing: multipliers, candidate columns, reduced costs
  void price_all();     // every multiplier and reduced cost afresh
  void price_changes(); // only those the last exchange can have changed
  void reprice(bool every_column);  // reduced costs of all candidates, or of the stale ones
  bool GIR_VEKTOR();    // entering column, or the end of a phase
  std::size_t choose_entering() const;  // position among the candidates, candidate_count_ for none
  Step CIKAN_VEKTOR();  // FTRAN of the entering column, ratio test, eta column, basis exchange
  void ftran(std::size_t column);       // alpha_ := B^-1 · the column
  Step ratio_test();                    // sets NLEAVEROW on an exchange
  void exchange(std::size_t leave);     // eta column, pivot row and the basis lists
  void drive_out_artificials();         // at the phase switch, artificials at 0.0 leave the basis
  void switch_to_phase2();              // artificials out, phase-2 costs
  void refine_phase1_values();          // residual-corrected values, their signs and prices
  void note_basis();                    // a basis seen before turns on Bland's rule
  void turn_unit_column(std::size_t position, std::size_t other);
  void repair_lower_rows();
  void back_to_phase1();
  bool mark_negative_values();  // phase 1: basic columns below zero priced at -1; whether any cost changed
  void start_phase(bool phase1);                // the phase-1 costs and artificial columns once more  // a row or column the basic values break
  void CALC_BRINV();    // rank-one update of the basis inverse
  void CALC_NEW_ABI();  // new basic values

  bool ZEROVALUE() const;   // every basic artificial column stands at 0.0
  bool has_negative_values() const;  // a basic column other than an artificial stands below zero
  bool feasible_values() const { return ZEROVALUE() && !has_negative_values(); }
  Real phase_objective() const;     // the current phase's objective at the current values
  bool clearly_infeasible() const;    // an infeasibility far above the rounding noise
  Real noise(std::size_t position) const;  // how far below zero the basic value may be noise
  bool below_noise(std::size_t position) const { return AXB[position] < -noise(position); }
  void SETARTIAITOZERO();   // phase switch: the artificial columns drop out of the matrix
  Real CLEANZERO(Real value) const;
  Real apply(QuantityRule rule, Real value) const;

  // A fresh inverse and fresh basic values from the basis columns, rounded as the updates round.
  bool inverse_is_stale() const { return tol_.reinvert_interval > 0 && exchanges_since_rebuild_ > 0; }
  bool rebuild_inverse();  // false when the basis is singular and cannot be repaired
  bool invert_structural_block();
  Real fill_structural_block(Real* c) const;
  bool repair_singular_basis();  // phase 1: dependent caller columns leave for unit columns
  void assemble_inverse();      // B^-1 from the block's inverse and the unit columns
  void recompute_basic_values();
  // A proof judges every value as computed: cleaned to 0.0, a row of limit 7.6e-16 left short by
  // all of it passed for met.
  bool keep_tiny_values_ = false;
  QuantityRule value_rule() const {
    return keep_tiny_values_ ? QuantityRule{tol_.basic_value.rounding, false} : tol_.basic_value;
  }
  void round_fresh_inverse();  // the fresh inverse rounded as the updates round, its bits marked
  bool factorise_here();       // a fresh inverse and values of the current basis, nothing repaired
  void refine_basic_values();  // the optimum's values corrected by their residual
  void mark_row(std::size_t row);  // ABINV_bits_ of one row from its entries
  void mark_columns();             // column_bits_of_ from ABINV_bits_
  Real reduced_cost_sum(std::size_t column) const;

  SimplexResult make_result(SimplexStatus status) const;

  // |v| > tolerance: v, else 0.0. A product with a masked factor adds nothing to a sum, as a skipped
  // term would, and needs no branch.
  Real masked(Real v) const { return lanes::keep_if(std::fabs(v) > eps_, v); }

  SimplexTolerances tol_;
  QuantityRounder rounder_;
  Real eps_;          // tol_.zero_tolerance
  std::size_t m_ = 0;   // rows
  std::size_t n_ = 0;   // the caller's columns
  std::size_t N_ = 0;   // all columns
  bool valid_ = false;

  // The programme in standard form, column-wise: only non-zero coefficients are stored, in row order.
  // col_masked_ holds the same values with those not above the zero tolerance as 0.0, for products.
  std::vector<std::size_t> col_start_;
  std::vector<std::size_t> col_row_;
  std::vector<Real> col_value_;
  std::vector<Real> col_masked_;
  std::vector<Real> unit_sign_;       // per added column: its one coefficient before any zeroing
  std::vector<std::size_t> surplus_of_row_;  // per row: its surplus column, max() when it has none
  std::vector<std::size_t> artificial_of_row_;  // per row: its starting unit column (artificial or slack)
  std::vector<Real> row_sign_;        // -1.0 where the caller's row was turned round
  std::vector<LpRowKind> row_kind_;     // each row's kind after turning
  std::vector<Real> rhs_;             // right-hand sides after turning
  // Per row: the scale of its rounding noise, the larger of its limit and coefficients, at most 1 (not
  // its size: the noise of a 10-decimal sum does not shrink with the row).
  std::vector<Real> row_noise_scale_;
  // The powers of two the programme was scaled by (all 1 unless the set scales): x_j = x'_j·column_factor_,
  // b_i = b'_i / row_factor_, c_j = c'_j / (cost_factor_·column_factor_).
  std::vector<Real> row_factor_;
  std::vector<Real> column_factor_;
  Real cost_factor_ = 1;
  // Every phase-2 cost is >= 0, so the objective is bounded below on x >= 0: a column that no row
  // limits can only carry a reduced cost of noise. It sits out (barred_) until the next exchange.
  bool costs_bounded_ = false;
  std::vector<unsigned char> barred_;
  bool any_barred_ = false;
  // Exchanges in a row that leave the phase's objective where it was before the iterations end in
  // doubt (0: never); the run so far, the objective after the last exchange, the lowest of the
  // phase and the exchanges since.
  bool stalled();
  std::size_t stall_limit_ = 0;
  std::size_t stalled_exchanges_ = 0;
  Real last_objective_ = std::numeric_limits<Real>::infinity();
  Real lowest_objective_ = std::numeric_limits<Real>::infinity();
  std::size_t exchanges_since_lowest_ = 0;
  std::vector<unsigned char> is_artificial_;
  std::vector<long> basis_position_;    // position of a basic column, -1 when not basic

  std::vector<Real> ACOSTS;           // costs of the current phase
  std::vector<Real> APRICES;          // phase-2 costs
  std::vector<std::size_t> ABASIS;      // basic column per position
  std::vector<Real> ACB;              // cost of each basic column
  std::vector<Real> AXB;              // value of each basic column
  ZeroedArray<Real> ABINV;            // m x m, row-major
  // One bit per entry of ABINV, words_ words per row, clear only where the entry is 0.0: the products
  // walk the set bits alone, since an inverse row holds a few dozen non-zeros out of hundreds. An
  // update sets the bits of the old pivot row; a rebuild clears those whose entries went to 0.0.
  std::vector<std::uint64_t> ABINV_bits_;
  std::vector<std::uint64_t> old_row_bits_;
  std::size_t words_ = 0;
  // The same non-zeros by column of ABINV (words_ words per column): FTRAN and the repricing of single
  // multipliers walk a column. A bit may stand on a 0.0; a product with it adds nothing.
  std::vector<std::uint64_t> column_bits_of_;
  std::vector<std::uint64_t> eta_bits_;     // the positions of eta_nz_
  std::vector<std::uint64_t> priced_bits_;  // the positions of priced_positions_
  std::vector<Real> API;              // multipliers π = -c_B·B^-1
  std::vector<Real> pi_masked_;       // API with the entries not above the tolerance as 0.0
  std::vector<std::size_t> priced_positions_;  // positions whose |c_B| is above the tolerance
  // Every pricing after an exchange could start afresh; only the multipliers of the columns of the
  // old pivot row change (no other entry of the inverse, and no other cost, did), and only the reduced
  // costs of columns with an entry on a row whose multiplier changed. The rest would come out of the
  // same sums of the same terms, so they stay. A phase switch or a rebuild prices everything again.
  bool price_all_next_ = true;
  std::vector<Real> reduced_cost_of_;       // per column, rounded, valid for non-basic columns
  std::vector<unsigned char> stale_;          // per column: its reduced cost must be summed again
  std::vector<std::size_t> row_start_;        // the columns with an entry above the tolerance on
  std::vector<std::size_t> row_column_;       // each row, artificial columns left out
  std::vector<std::size_t> repriced_;         // work space: the stale columns and their sums
  std::vector<Real> repriced_value_;
  std::vector<std::size_t> ACANDIDATES; // non-basic, non-artificial columns, ascending
  std::vector<Real> AREDCOSTS;        // parallel to ACANDIDATES
  std::size_t candidate_count_ = 0;
  std::vector<Real> alpha_;           // entering column in basis terms
  std::vector<Real> ratio_;           // ratio per position, computed once per ratio test
  std::vector<unsigned char> ratio_ok_; // whether the position takes part in the ratio test
  std::vector<Real> eta_;             // eta column of the exchange
  std::vector<std::size_t> eta_nz_;     // positions whose eta entry is above the tolerance
  std::size_t eta_nz_count_ = 0;
  std::vector<std::size_t> old_row_nz_; // row r of the inverse before the exchange: its entries
  std::vector<Real> old_row_value_;   // above the tolerance, and their values
  std::size_t old_row_nz_count_ = 0;
  std::size_t NENTERCOL = 0;
  std::size_t NLEAVEROW = 0;
  Real NPIVOT = 0.0;

  bool LPHASE1 = true;
  bool LPHASECHANGED = false;
  bool LFIRSTITER = true;
  End end_ = End::None;

  bool bland_ = false;
  bool bland_forced_ = false;           // a basis came round again: Bland's rule until the phase ends
  bool lowest_column_first_ = false;    // Bland's entering rule throughout
  // A reduced cost below minus this makes a column eligible: the zero tolerance, or the confirming
  // band once a basis came round twice under Bland's rule.
  Real entry_threshold_ = 0.0;
  bool refined_ = false;
  // A basis came round a third time under Bland's rule on clear reduced costs; the phase-1
  // objective when it came round the second time.
  bool cycling_ = false;
  bool repaired_ = false;  // the last fresh inverse repaired a singular basis into a new one
  std::uint64_t repaired_basis_ = 0;  // the basis the last repair gave
  Real cycle_sum_ = 0.0;
  int returns_to_phase1_ = 0;                // an optimum breaking a row was taken on once already
  std::optional<SimplexBreach> broken_;
  // The bases met so far, by a key that XORs one random word per basic column, in an open-addressing
  // table sized once.
  static std::uint64_t column_key(std::size_t column) {
    std::uint64_t z = column + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t basis_hash_ = 0;
  ZeroedArray<std::uint64_t> seen_bases_;
  std::size_t seen_count_ = 0;
  std::size_t degenerate_run_ = 0;
  std::size_t degenerate_run_limit_ = 0;
  std::size_t iteration_cap_ = 0;
  std::size_t exchange_budget_ = 0;  // passes after which the iterations end in doubt (0: none)
  std::size_t exchanges_since_rebuild_ = 0;

  // Work space of the rebuild, sized once: the basis positions of caller columns, the rows no unit
  // column covers, and the square block of the one by the other with its inverse.
  std::vector<std::size_t> structural_;
  std::vector<std::size_t> free_rows_;
  std::vector<long> free_index_;        // per row: its place among free_rows_, -1 when covered
  std::vector<long> unit_position_;     // per row: the position of the unit column on it, -1 if none
  ScratchArray<Real> block_;
  ScratchArray<Real> block_inverse_;
  // S of the rebuild by covered row: the basic caller columns' entries on it, in structural order
  // (covered_start_[r] .. covered_start_[r + 1]: structural position and value), so that each entry
  // of S·C^-1 is one sum held in a register instead of a row of sums stored at every term.
  std::vector<std::size_t> covered_start_;
  std::vector<std::size_t> covered_term_;
  std::vector<Real> covered_value_;
};

// The prescribed iterations, rounded as each optimiser rounds them.
using SimplexCore = SimplexEngine<double>;
// The settling step: the same iterations in long double, unrounded, on the scaled programme.
using SettleEngine = SimplexEngine<long double>;
extern template class SimplexEngine<double>;
extern template class SimplexEngine<long double>;

// Whether Stop was asked for, by the progress window or the callback.
bool stop_asked(const SimplexControl& control);

// One solve in one call; a numerical failure is solved once more from the start with the lowest
// improving column entering throughout, and its optimum, if it has one, is the answer. An end still
// in doubt (see above) is settled by the SettleEngine under the variant's settling set. Every
// optimum handed back passes check_optimal at the set's figure_check share, and its rows hold within
// doubt_value of their size, wherever the settle proved its verdict. Every loop of it polls the
// control, and so does every step between them.
SimplexResult solve_lp(const LpProblem& lp, const SimplexTolerances& tolerances,
                       const SimplexControl& control = {}) noexcept;

}  // namespace zelk
