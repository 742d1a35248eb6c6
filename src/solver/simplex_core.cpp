#include "solver/simplex_core.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/channel/user_channel.h"
#include "solver/dense_inverse.h"
#include "solver/simplex_check.h"
#include "solver/simplex_lanes.h"

namespace zelk {
namespace {

// The iteration counter behind the progress line runs on for the whole program run: a solve that
// ends after an odd number of iterations leaves the next one's first counter() one iteration early.
unsigned g_progress_tick = 0;

// bits[w] bit b = holds(64·w + b) for the first count positions, one word at a time in a register: an
// OR into memory per position waits on the store before it.
template <typename Holds>
void set_bits(std::uint64_t* bits, std::size_t count, Holds holds) {
  for (std::size_t start = 0; start < count; start += 64) {
    const std::size_t end = std::min(count, start + 64);
    std::uint64_t word = 0;
    for (std::size_t j = start; j < end; ++j) word |= std::uint64_t{holds(j)} << (j - start);
    bits[start / 64] = word;
  }
}

// Equal to the last bit, signs of zeros included.
bool same_value(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same_value(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

template <typename Real>
SimplexEngine<Real>::SimplexEngine(const LpProblem& lp, const SimplexTolerances& tolerances)
    : tol_(tolerances), rounder_(tolerances), eps_(tolerances.zero_tolerance) {
  try {
    valid_ = build_columns(lp);
    if (valid_) build_starting_basis();
  } catch (...) {
    valid_ = false;
  }
}

template <typename Real>
Real SimplexEngine<Real>::apply(QuantityRule rule, Real value) const { return rounder_(rule, value); }

template <typename Real>
Real SimplexEngine<Real>::CLEANZERO(Real value) const { return rounder_.clean(value); }

// ---- set-up ------------------------------------------------------------------------------------

template <typename Real>
bool SimplexEngine<Real>::build_columns(const LpProblem& lp) {
  m_ = lp.num_rows();
  n_ = lp.num_columns;
  if (lp.cost.size() != n_ || lp.rhs.size() != m_ || lp.matrix.size() != m_ * n_) return false;
  for (const double c : lp.cost) {
    if (!std::isfinite(c)) return false;
  }
  for (const double v : lp.matrix) {
    if (!std::isfinite(v)) return false;
  }
  row_sign_.assign(m_, 1.0);
  rhs_.resize(m_);
  std::vector<LpRowKind> kind(lp.kind);
  for (std::size_t i = 0; i < m_; ++i) {
    if (!std::isfinite(lp.rhs[i])) return false;
    rhs_[i] = lp.rhs[i];
    if (rhs_[i] < 0.0) {
      row_sign_[i] = -1.0;
      rhs_[i] = -rhs_[i];
      if (kind[i] == LpRowKind::Lower) {
        kind[i] = LpRowKind::Upper;
      } else if (kind[i] == LpRowKind::Upper) {
        kind[i] = LpRowKind::Lower;
      }
    }
  }
  row_kind_ = kind;
  std::size_t lower_rows = 0;
  for (LpRowKind k : kind) lower_rows += k == LpRowKind::Lower ? 1 : 0;
  N_ = n_ + lower_rows + m_;

  col_start_.assign(1, 0);
  col_start_.reserve(N_ + 1);
  is_artificial_.assign(N_, 0);
  APRICES.assign(N_, 0.0);
  ACOSTS.assign(N_, 0.0);
  std::size_t nonzeros = 0;
  for (const double v : lp.matrix) nonzeros += v != 0.0 ? 1 : 0;
  col_row_.reserve(nonzeros + N_ - n_);
  col_value_.reserve(nonzeros + N_ - n_);
  for (std::size_t j = 0; j < n_; ++j) {
    for (std::size_t i = 0; i < m_; ++i) {
      if (lp.at(i, j) == 0.0) continue;
      col_row_.push_back(i);
      col_value_.push_back(lp.at(i, j) * row_sign_[i]);
    }
    col_start_.push_back(col_row_.size());
    APRICES[j] = lp.cost[j];
  }
  unit_sign_.assign(N_ - n_, 0.0);
  auto unit_column = [&](std::size_t row, Real value) {
    unit_sign_[col_start_.size() - 1 - n_] = value;
    col_row_.push_back(row);
    col_value_.push_back(value);
    col_start_.push_back(col_row_.size());
  };
  surplus_of_row_.assign(m_, std::numeric_limits<std::size_t>::max());
  for (std::size_t i = 0; i < m_; ++i) {
    if (kind[i] != LpRowKind::Lower) continue;
    surplus_of_row_[i] = col_start_.size() - 1;
    unit_column(i, -1.0);  // surplus
  }
  ABASIS.resize(m_);
  artificial_of_row_.assign(m_, 0);
  for (std::size_t i = 0; i < m_; ++i) {
    const std::size_t column = col_start_.size() - 1;
    unit_column(i, 1.0);
    ABASIS[i] = column;
    artificial_of_row_[i] = column;
    if (kind[i] != LpRowKind::Upper) {
      is_artificial_[column] = 1;
      ACOSTS[column] = kArtificialCost;
    }
  }
  scale_programme();
  perturb_limits();
  for (std::size_t i = 0; i < m_; ++i) {
    if (tol_.surplus_start && kind[i] == LpRowKind::Lower && rhs_[i] <= 0.0) ABASIS[i] = surplus_of_row_[i];
  }
  // Each row's noise scale up to 1: its limit or its largest coefficient. A mineral row in % has a
  // scale of 1e-3 and a shadow price to match; noise of one is no noise of the other.
  row_noise_scale_.assign(m_, 0.0);
  for (std::size_t k = 0; k < col_start_[n_]; ++k) {
    row_noise_scale_[col_row_[k]] = std::max(row_noise_scale_[col_row_[k]], std::fabs(col_value_[k]));
  }
  for (std::size_t i = 0; i < m_; ++i) row_noise_scale_[i] = std::min(Real{1}, std::max(row_noise_scale_[i], rhs_[i]));
  costs_bounded_ = std::none_of(APRICES.begin(), APRICES.end(), [](Real c) { return c < 0; });
  col_masked_.resize(col_value_.size());
  for (std::size_t k = 0; k < col_value_.size(); ++k) col_masked_[k] = masked(col_value_[k]);
  // The same entries by row, for the columns a changed multiplier touches.
  row_start_.assign(m_ + 1, 0);
  for (std::size_t j = 0; j < N_; ++j) {
    if (is_artificial_[j]) continue;
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) row_start_[col_row_[k] + 1] += col_masked_[k] != 0.0;
  }
  for (std::size_t i = 0; i < m_; ++i) row_start_[i + 1] += row_start_[i];
  row_column_.resize(row_start_[m_]);
  std::vector<std::size_t> fill(row_start_.begin(), row_start_.end() - 1);
  for (std::size_t j = 0; j < N_; ++j) {
    if (is_artificial_[j]) continue;
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
      if (col_masked_[k] != 0.0) row_column_[fill[col_row_[k]]++] = j;
    }
  }
  return true;
}

template <typename Real>
void SimplexEngine<Real>::build_starting_basis() {
  make_fresh(ABINV, m_ * m_);
  words_ = (m_ + 63) / 64;
  ABINV_bits_.assign(m_ * words_, 0);
  column_bits_of_.assign(m_ * words_, 0);
  for (std::size_t i = 0; i < m_; ++i) {
    // A surplus column starts basic only on a row whose limit is 0.0: its -1 stands on the diagonal.
    ABINV[i * m_ + i] = unit_sign_[ABASIS[i] - n_];
    if (ABASIS[i] != artificial_of_row_[i]) LFIRSTITER = false;
    ABINV_bits_[i * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
    column_bits_of_[i * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
  }
  old_row_bits_.assign(words_, 0);
  eta_bits_.assign(words_, 0);
  priced_bits_.assign(words_, 0);
  basis_position_.assign(N_, -1);
  ACB.resize(m_);
  AXB.resize(m_);
  for (std::size_t i = 0; i < m_; ++i) {
    basis_position_[ABASIS[i]] = static_cast<long>(i);
    ACB[i] = ACOSTS[ABASIS[i]];
    AXB[i] = ABASIS[i] == artificial_of_row_[i] ? rhs_[i] : -rhs_[i] + Real{0};
  }
  // Every work array is sized here: the iterations allocate nothing.
  API.assign(m_, 0.0);
  pi_masked_.assign(m_, 0.0);
  priced_positions_.reserve(m_);
  ACANDIDATES.assign(N_, 0);
  AREDCOSTS.assign(N_, 0.0);
  reduced_cost_of_.assign(N_, 0.0);
  stale_.assign(N_, 0);
  repriced_.assign(N_, 0);
  repriced_value_.assign(N_, 0.0);
  alpha_.assign(m_, 0.0);
  ratio_.assign(m_, 0.0);
  ratio_ok_.assign(m_, 0);
  eta_.assign(m_, 0.0);
  eta_nz_.assign(m_, 0);
  old_row_nz_.assign(m_, 0);
  old_row_value_.assign(m_, 0.0);
  structural_.reserve(m_);
  free_rows_.reserve(m_);
  free_index_.assign(m_, -1);
  unit_position_.assign(m_, -1);
  make_fresh(block_, m_ * m_);
  make_fresh(block_inverse_, m_ * m_);
  covered_start_.assign(m_ + 2, 0);
  covered_term_.resize(col_start_[n_]);
  covered_value_.resize(col_start_[n_]);
  basis_hash_ = 0;
  for (std::size_t i = 0; i < m_; ++i) basis_hash_ ^= column_key(ABASIS[i]);
  const std::size_t dimension = m_ + N_;
  degenerate_run_limit_ = std::max<std::size_t>(static_cast<std::size_t>(tol_.min_degenerate_run), dimension);
  iteration_cap_ = static_cast<std::size_t>(tol_.iterations_per_dimension) * dimension +
                   static_cast<std::size_t>(tol_.iteration_allowance);
  exchange_budget_ = static_cast<std::size_t>(tol_.exchange_budget_per_dimension) * (m_ + n_);
  entry_threshold_ = eps_;
  std::size_t slots = 64;
  while (slots < 2 * std::min<std::size_t>(iteration_cap_, 1u << 16)) slots *= 2;
  make_fresh(seen_bases_, slots);
  seen_count_ = 0;
  barred_.assign(N_, 0);
  any_barred_ = false;
  stall_limit_ = tol_.stall_passes > 0 ? m_ + n_ + static_cast<std::size_t>(tol_.stall_passes) : 0;
}

// Whether the phase's objective (the basic costs times the basic values) has stood still, within
// the stall's hair of itself, for the stall limit of exchanges in a row, or gone a few times that
// without a new lowest value (phase 1 going round on noise: its infeasibility up and down for
// thousands of exchanges).
template <typename Real>
bool SimplexEngine<Real>::stalled() {
  if (stall_limit_ == 0) return false;
  const Real objective = phase_objective();
  const Real hair = Real(tol_.stall_hair) * std::max(Real{1}, std::fabs(objective));
  stalled_exchanges_ = std::fabs(objective - last_objective_) <= hair ? stalled_exchanges_ + 1 : 0;
  // Half-way, Bland's rule takes over for the rest of the phase: a stall of degenerate steps is what
  // it ends, and the long double iterations stalled where it had not yet started.
  if (2 * stalled_exchanges_ > stall_limit_) bland_forced_ = true;
  last_objective_ = objective;
  if (objective < lowest_objective_ - hair) {
    lowest_objective_ = objective;
    exchanges_since_lowest_ = 0;
  } else {
    ++exchanges_since_lowest_;
  }
  return stalled_exchanges_ > stall_limit_ ||
         exchanges_since_lowest_ > static_cast<std::size_t>(tol_.stall_without_lowest) * stall_limit_;
}

// Rows, columns and costs by powers of two, so that a zero test of the iterations judges each value
// against its own size: a row of coefficients near 5e-6 (energy in Mcal per gram) missed by 3e-10 is
// short by 6.7e-6 of itself, no noise. Geometric means of each row's and column's entries, a few
// times over, then every row's largest entry to 1, as LP codes scale; the costs by one power, their
// largest to 1. Powers of two change no digit of a coefficient.
template <typename Real>
void SimplexEngine<Real>::scale_programme() {
  row_factor_.assign(m_, Real{1});
  column_factor_.assign(n_, Real{1});
  cost_factor_ = 1;
  if (tol_.scaling_passes <= 0) return;
  auto power_of_two = [](Real f) {
    return std::isfinite(f) && f > 0 ? std::ldexp(Real{1}, static_cast<int>(std::lround(std::log2(f)))) : Real{1};
  };
  // The entries' magnitudes, the caller's doubles as they are (times +-1) at this point.
  std::vector<double> magnitude(col_start_[n_]);
  for (std::size_t k = 0; k < magnitude.size(); ++k) magnitude[k] = std::fabs(static_cast<double>(col_value_[k]));
  std::vector<Real> low(m_), high(m_);
  auto row_ranges = [&] {
    std::fill(low.begin(), low.end(), std::numeric_limits<Real>::infinity());
    std::fill(high.begin(), high.end(), Real{0});
    for (std::size_t j = 0; j < n_; ++j) {
      const Real column = column_factor_[j];
      for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
        const std::size_t r = col_row_[k];
        const Real a = Real(magnitude[k]) * row_factor_[r] * column;
        if (a < low[r]) low[r] = a;
        if (a > high[r]) high[r] = a;
      }
    }
  };
  for (int pass = 0; pass < tol_.scaling_passes; ++pass) {
    row_ranges();
    for (std::size_t i = 0; i < m_; ++i) {
      if (high[i] > 0) row_factor_[i] /= std::sqrt(low[i] * high[i]);
    }
    for (std::size_t j = 0; j < n_; ++j) {
      // Rounding keeps order, so the least and largest entry times the column's factor are the least
      // and largest of the entries times it.
      Real lo = std::numeric_limits<Real>::infinity();
      Real hi = 0;
      for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
        const Real a = Real(magnitude[k]) * row_factor_[col_row_[k]];
        if (a < lo) lo = a;
        if (a > hi) hi = a;
      }
      lo *= column_factor_[j];
      hi *= column_factor_[j];
      if (hi > 0) column_factor_[j] /= std::sqrt(lo * hi);
    }
  }
  row_ranges();
  for (std::size_t i = 0; i < m_; ++i) {
    if (high[i] > 0) row_factor_[i] /= high[i];
    row_factor_[i] = power_of_two(row_factor_[i]);
  }
  for (Real& f : column_factor_) f = power_of_two(f);
  for (std::size_t j = 0; j < n_; ++j) {
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
      col_value_[k] *= row_factor_[col_row_[k]] * column_factor_[j];
    }
    APRICES[j] *= column_factor_[j];
  }
  for (std::size_t i = 0; i < m_; ++i) rhs_[i] *= row_factor_[i];
  Real largest_cost = 0;
  for (std::size_t j = 0; j < n_; ++j) largest_cost = std::max(largest_cost, std::fabs(APRICES[j]));
  if (largest_cost > 0) cost_factor_ = power_of_two(1 / largest_cost);
  for (std::size_t j = 0; j < n_; ++j) APRICES[j] *= cost_factor_;
}

// Every inequality's limit moved outward by a small share of itself (at least of 1, on the scaled
// programme), a different share for each row: the vertices where many rows meet at once split
// apart, and the exchanges that moved nothing move a little. A programme with every feed, nutrient
// and ratio at both limits went 700 exchanges at one infeasibility, and its stall rule ended it.
template <typename Real>
void SimplexEngine<Real>::perturb_limits() {
  if (!(tol_.limit_perturbation > 0)) return;
  for (std::size_t i = 0; i < m_; ++i) {
    if (row_kind_[i] == LpRowKind::Fixed) continue;
    const Real share = Real(column_key(i) >> 11) * Real(0x1p-53);  // in [0, 1), fixed per row
    const Real move = Real(tol_.limit_perturbation) * (1 + share) * std::max(Real{1}, std::fabs(rhs_[i]));
    rhs_[i] += row_kind_[i] == LpRowKind::Upper ? move : -move;
  }
}

// ---- the iteration steps -------------------------------------------------------------------------

template <typename Real>
bool SimplexEngine<Real>::DOCOUNT(const SimplexControl& control) {
  if (stop_asked(control)) return false;
  if (++g_progress_tick >= 2) {
    g_progress_tick = 0;
    if (control.progress != nullptr) control.progress->counter();
  }
  return true;
}

template <typename Real>
bool SimplexEngine<Real>::stop_heard_within() {
  if (!stop_heard_ && control_ != nullptr && stop_asked(*control_)) stop_heard_ = true;
  return stop_heard_;
}

template <typename Real>
void SimplexEngine<Real>::CALC_SPROD() {
  if (price_all_next_) {
    price_all();
  } else {
    price_changes();
  }
  price_all_next_ = false;
  // The columns that are neither basic nor artificial, ascending, with their reduced costs.
  candidate_count_ = 0;
  for (std::size_t j = 0; j < N_; ++j) {
    if (basis_position_[j] >= 0 || is_artificial_[j]) continue;
    ACANDIDATES[candidate_count_] = j;
    AREDCOSTS[candidate_count_] = reduced_cost_of_[j];
    ++candidate_count_;
  }
}

// d_j = c_j + π·a_j, summed in row order.
template <typename Real>
Real SimplexEngine<Real>::reduced_cost_sum(std::size_t column) const {
  Real d = ACOSTS[column];
  for (std::size_t k = col_start_[column]; k < col_start_[column + 1]; ++k) d += col_masked_[k] * pi_masked_[col_row_[k]];
  return d;
}

template <typename Real>
void SimplexEngine<Real>::price_all() {
  // π = -c_B·B^-1, walked by the rows of the inverse whose cost counts: each π_j still sums its
  // terms in position order, and a masked entry subtracts nothing.
  priced_positions_.clear();
  for (std::size_t i = 0; i < m_; ++i) {
    if (std::fabs(ACB[i]) > eps_) priced_positions_.push_back(i);
  }
  std::fill(API.begin(), API.end(), 0.0);
  Real* const pi = API.data();
  const Real eps = eps_;
  for (const std::size_t i : priced_positions_) {
    const Real cb = ACB[i];
    const Real* const row = &ABINV[i * m_];
    const std::uint64_t* const bits = &ABINV_bits_[i * words_];
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t j = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        pi[j] -= lanes::keep_if(std::fabs(row[j]) > eps, cb * row[j]);
      }
    }
  }
  rounder_.round_all(tol_.multiplier, pi, m_);
  for (std::size_t j = 0; j < m_; ++j) pi_masked_[j] = masked(pi[j]);

  reprice(true);
}

template <typename Real>
void SimplexEngine<Real>::price_changes() {
  // The exchange rewrote the inverse on the columns of the old pivot row alone, and changed the basic
  // cost of the pivot position, whose row is 0.0 elsewhere, before as after (a masked entry).
  const Real eps = eps_;
  const Real* const cb = ACB.data();
  set_bits(priced_bits_.data(), m_, [&](std::size_t i) { return std::fabs(cb[i]) > eps; });
  for (std::size_t c = 0; c < old_row_nz_count_; ++c) {
    const std::size_t j = old_row_nz_[c];
    const std::uint64_t* const bits = &column_bits_of_[j * words_];
    Real pi = 0.0;
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w] & priced_bits_[w]; left != 0; left &= left - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        const Real b = ABINV[i * m_ + j];
        pi -= lanes::keep_if(std::fabs(b) > eps, ACB[i] * b);
      }
    }
    API[j] = apply(tol_.multiplier, pi);
    const Real now = masked(API[j]);
    if (same_value(now, pi_masked_[j])) continue;
    pi_masked_[j] = now;
    for (std::size_t e = row_start_[j]; e < row_start_[j + 1]; ++e) stale_[row_column_[e]] = 1;
  }
  reprice(false);
}

template <typename Real>
void SimplexEngine<Real>::reprice(bool every_column) {
  // Reduced costs of the candidate columns (all of them, or those marked stale), rounded in one pass.
  std::size_t count = 0;
  for (std::size_t j = 0; j < N_; ++j) {
    if (!every_column && !stale_[j]) continue;
    stale_[j] = 0;
    if (basis_position_[j] >= 0 || is_artificial_[j]) continue;
    repriced_[count] = j;
    repriced_value_[count] = reduced_cost_sum(j);
    ++count;
  }
  rounder_.round_all(tol_.reduced_cost, repriced_value_.data(), count);
  for (std::size_t k = 0; k < count; ++k) reduced_cost_of_[repriced_[k]] = repriced_value_[k];
}

template <typename Real>
bool SimplexEngine<Real>::GIR_VEKTOR() {
  // The most negative reduced cost below minus the zero tolerance enters, the first (lowest column)
  // on ties; under Bland's rule the first such one does.
  if (LPHASE1 && tol_.feasible_ends_phase1 && feasible_values()) {
    switch_to_phase2();
    return true;
  }
  std::size_t chosen = choose_entering();
  // A reduced cost that passes the threshold by no more than rounding noise (about -1.2e-9 where the
  // true value is 0) counts only when a fresh inverse gives it again: taken at face value, two
  // feeds swapped back and forth on it, each swap moving a little, until the iteration cap. And a
  // phase ends only when a fresh inverse finds no column either: the updated one carries the
  // rounding of every exchange since the last rebuild, and ended phases early on it.
  const bool doubtful = chosen == candidate_count_ || AREDCOSTS[chosen] > -tol_.confirm_band;
  if (doubtful && inverse_is_stale()) {
    rebuild_inverse();
    CALC_SPROD();
    chosen = choose_entering();
  }
  if (chosen < candidate_count_) {
    NENTERCOL = ACANDIDATES[chosen];
    return true;
  }
  if (!LPHASE1) {
    end_ = End::Optimal;
    return false;
  }
  if (!feasible_values()) {
    // The verdict stands on values corrected by their residual: on an ill-conditioned basis the
    // fresh ones missed by 2e-6, an artificial at 1.1e-6 whose row truly held and feeds at 1.2e-7
    // that truly stood below zero, and a feasible ration ended "infeasible". Where the corrected
    // values give phase 1 a column to take, it goes on.
    refine_phase1_values();
    CALC_SPROD();
    chosen = choose_entering();
    if (chosen < candidate_count_) {
      NENTERCOL = ACANDIDATES[chosen];
      return true;
    }
  }
  if (!feasible_values()) {
    end_ = End::Infeasible;
    return false;
  }
  switch_to_phase2();
  return true;
}

// Phase switch. Artificial columns still basic (at 0.0) leave first, each for a column that can
// pivot on its row; one that cannot leave stands on a redundant row, with cost 0.0 and a zero column.
template <typename Real>
void SimplexEngine<Real>::switch_to_phase2() {
  drive_out_artificials();
  SETARTIAITOZERO();
  start_phase(false);
  LPHASECHANGED = true;
}

// Phase-1 values corrected by their residual, with the signs and prices they imply.
template <typename Real>
void SimplexEngine<Real>::refine_phase1_values() {
  refine_basic_values();
  repair_lower_rows();
  mark_negative_values();
  price_all_next_ = true;
}

// The costs of a phase from the current basis on, priced afresh, with the cycling guards reset.
template <typename Real>
void SimplexEngine<Real>::start_phase(bool phase1) {
  LPHASE1 = phase1;
  if (phase1) {
    for (std::size_t j = 0; j < N_; ++j) ACOSTS[j] = is_artificial_[j] ? kArtificialCost : 0.0;
  } else {
    ACOSTS = APRICES;
  }
  for (std::size_t i = 0; i < m_; ++i) ACB[i] = ACOSTS[ABASIS[i]];
  mark_negative_values();
  price_all_next_ = true;
  bland_ = false;
  bland_forced_ = false;
  cycling_ = false;
  entry_threshold_ = eps_;
  degenerate_run_ = 0;
  // Both tables are all clear already when nothing was noted or barred (the doubt check starts a
  // phase on a fresh engine, and the table of bases runs to a megabyte on large programmes).
  if (seen_count_ > 0) std::fill(seen_bases_.begin(), seen_bases_.end(), 0);
  seen_count_ = 0;
  if (any_barred_) std::fill(barred_.begin(), barred_.end(), 0);
  any_barred_ = false;
  last_objective_ = std::numeric_limits<Real>::infinity();
  lowest_objective_ = std::numeric_limits<Real>::infinity();
  stalled_exchanges_ = 0;
  exchanges_since_lowest_ = 0;
}

template <typename Real>
std::size_t SimplexEngine<Real>::choose_entering() const {
  std::size_t chosen = candidate_count_;
  const bool first = bland_ || lowest_column_first_;
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    if (AREDCOSTS[k] >= -entry_threshold_ || (any_barred_ && barred_[ACANDIDATES[k]])) continue;
    if (chosen == candidate_count_ || AREDCOSTS[k] < AREDCOSTS[chosen]) chosen = k;
    if (first) break;
  }
  return chosen;
}

template <typename Real>
void SimplexEngine<Real>::drive_out_artificials() {
  const Real pivot_min = std::max<Real>(eps_, tol_.pivot_tolerance);
  for (std::size_t r = 0; r < m_; ++r) {
    if (!is_artificial_[ABASIS[r]]) continue;
    // The row's own surplus column is the artificial column negated: the exchange only turns the
    // sign of the inverse's row (most artificials at zero stand on the rows x_j >= 0).
    const std::size_t own_row = col_row_[col_start_[ABASIS[r]]];
    const std::size_t surplus = surplus_of_row_[own_row];
    if (surplus < N_ && basis_position_[surplus] < 0) {
      turn_unit_column(r, surplus);
      continue;
    }
    // Row r of B^-1 times each candidate column: the entry it would pivot on.
    const Real* const inverse_row = &ABINV[r * m_];
    std::size_t best_column = N_;
    Real best = pivot_min;
    for (std::size_t j = 0; j < N_; ++j) {
      if (basis_position_[j] >= 0 || is_artificial_[j]) continue;
      Real entry = 0.0;
      for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) entry += inverse_row[col_row_[k]] * col_masked_[k];
      if (std::fabs(entry) > best) {
        best = std::fabs(entry);
        best_column = j;
      }
    }
    if (best_column == N_) continue;
    // Hundreds of rows may each take an exchange here, on the largest programmes a tenth of a second
    // between two polls of the iteration loop.
    if (stop_heard_within()) return;
    NENTERCOL = best_column;
    ftran(best_column);
    if (!(std::fabs(alpha_[r]) > pivot_min)) continue;
    exchange(r);
    CALC_BRINV();
    CALC_NEW_ABI();
    ++exchanges_since_rebuild_;
  }
}

// Position r holds the artificial or the surplus column of a lower-limit row; the other one, its
// negative, takes its place: the inverse's row and the basic value turn their sign.
template <typename Real>
void SimplexEngine<Real>::turn_unit_column(std::size_t r, std::size_t other) {
  Real* const inverse = &ABINV[r * m_];
  for (std::size_t j = 0; j < m_; ++j) inverse[j] = -inverse[j] + 0.0;
  AXB[r] = -AXB[r] + 0.0;
  basis_position_[ABASIS[r]] = -1;
  stale_[ABASIS[r]] = 1;
  basis_hash_ ^= column_key(ABASIS[r]) ^ column_key(other);
  ABASIS[r] = other;
  ACB[r] = ACOSTS[other];
  basis_position_[other] = static_cast<long>(r);
  price_all_next_ = true;
}

// On a lower-limit row a·x - s + a' = b, an artificial a' below zero is surplus (the row holds by
// |a'| more than s says): the surplus column takes over with the value turned positive. Steps past
// entries that rounding cleaned to 0.0 leave such signs behind, and the fresh basic values show
// them. A surplus below zero is a shortfall that phase 1 prices like any other column below zero;
// it never turns back into the artificial: on a basis whose fresh values carry noise of 1e-7 the
// pair changed places at every fresh inverse, and an infeasible ration swapped two feeds until the
// iteration cap.
template <typename Real>
void SimplexEngine<Real>::repair_lower_rows() {
  if (!LPHASE1 && returns_to_phase1_ < tol_.phase1_returns) {
    // In phase 2 a fixed row's artificial off zero, or any other column below zero by more than
    // noise (a surplus short, a feed below zero, a slack of a broken upper limit), is a limit the
    // ration breaks: phase 1 takes it up again from this basis.
    for (std::size_t r = 0; r < m_; ++r) {
      const std::size_t column = ABASIS[r];
      if (AXB[r] == 0.0) continue;
      const bool negative = below_noise(r) && is_artificial_[column] == 0;
      const bool artificial_off =
          is_artificial_[column] != 0 && surplus_of_row_[col_row_[col_start_[column]]] >= N_;
      if (artificial_off || negative) {
        back_to_phase1();
        break;
      }
    }
  }
  for (std::size_t r = 0; r < m_; ++r) {
    if (!(AXB[r] < 0.0) || ABASIS[r] < n_) continue;
    const std::size_t column = ABASIS[r];
    const std::size_t row = col_row_[col_start_[column]];
    const std::size_t surplus = surplus_of_row_[row];
    const std::size_t artificial = artificial_of_row_[row];
    if (surplus < N_ && column == artificial && basis_position_[surplus] < 0) {
      turn_unit_column(r, surplus);
    } else if (LPHASE1 && column == artificial && is_artificial_[column]) {
      // A fixed row overshot: its artificial turns round (a·x - a' = b), so that phase 1 drives the
      // excess back to zero as it does a shortfall.
      const std::size_t k = col_start_[column];
      col_value_[k] = -col_value_[k];
      col_masked_[k] = -col_masked_[k];
      unit_sign_[column - n_] = -unit_sign_[column - n_];
      Real* const inverse = &ABINV[r * m_];
      for (std::size_t j = 0; j < m_; ++j) inverse[j] = -inverse[j] + 0.0;
      AXB[r] = -AXB[r] + 0.0;
    }
  }
}

template <typename Real>
void SimplexEngine<Real>::back_to_phase1() {
  ++returns_to_phase1_;
  for (std::size_t j = n_; j < N_; ++j) {
    if (!is_artificial_[j]) continue;
    const std::size_t k = col_start_[j];
    col_value_[k] = unit_sign_[j - n_];
    col_masked_[k] = masked(col_value_[k]);
  }
  start_phase(true);
}

// A repeated basis means the exchanges go round in a circle (with steps that move or not): from then
// on Bland's rule chooses, which cannot cycle.
template <typename Real>
void SimplexEngine<Real>::note_basis() {
  if (seen_bases_.empty()) return;
  const std::size_t mask = seen_bases_.size() - 1;
  const std::uint64_t key = basis_hash_ | 1;  // 0 marks an empty slot
  for (std::size_t slot = static_cast<std::size_t>(key) & mask;; slot = (slot + 1) & mask) {
    if (seen_bases_[slot] == key) {
      // A third round, on clear reduced costs alone: in phase 1 the driver weighs the infeasibility
      // the cycle keeps.
      if (LPHASE1 && entry_threshold_ == tol_.confirm_band) {
        cycling_ = true;
        return;
      }
      // Round again under Bland's rule: the reduced costs that drive it are rounding noise (twin
      // feeds each a hair cheaper than the other on every fresh inverse), and only clear ones count
      // until the phase ends.
      if (bland_forced_) {
        entry_threshold_ = tol_.confirm_band;
        cycle_sum_ = phase_objective();
      }
      bland_forced_ = true;
      bland_ = true;
      return;
    }
    if (seen_bases_[slot] == 0) {
      if (++seen_count_ * 2 > seen_bases_.size()) {
        // Full enough: forget the old ones rather than grow inside the loop.
        std::fill(seen_bases_.begin(), seen_bases_.end(), 0);
        seen_count_ = 1;
      }
      seen_bases_[slot] = key;
      return;
    }
  }
}

// Phase 1 ends feasible when every basic artificial column stands at 0.0. The basic values are
// cleaned below the zero tolerance, and the phase ends only on a fresh inverse, so rounding noise
// is 0.0 here already; any value left is a limit the ration cannot meet.
template <typename Real>
bool SimplexEngine<Real>::ZEROVALUE() const {
  for (std::size_t i = 0; i < m_; ++i) {
    if (is_artificial_[ABASIS[i]] && AXB[i] != 0.0) return false;
  }
  return true;
}

template <typename Real>
bool SimplexEngine<Real>::has_negative_values() const {
  for (std::size_t i = 0; i < m_; ++i) {
    if (!is_artificial_[ABASIS[i]] && below_noise(i)) return true;
  }
  return false;
}

// The current phase's objective at the current values: in phase 1 the basic artificials and the
// shortfall of every column phase 1 prices below zero, in phase 2 the cost.
template <typename Real>
Real SimplexEngine<Real>::phase_objective() const {
  Real sum = 0.0;
  for (std::size_t i = 0; i < m_; ++i) sum += ACB[i] * AXB[i];
  return sum;
}

// A basic artificial above, or another basic column below zero by, a hundred times the noise of its
// row: an infeasibility no rounding of the iterations explains.
template <typename Real>
bool SimplexEngine<Real>::clearly_infeasible() const {
  for (std::size_t i = 0; i < m_; ++i) {
    const Real clear = Real(tol_.clearly_infeasible) * noise(i);
    if (is_artificial_[ABASIS[i]] ? AXB[i] > clear : AXB[i] < -clear) return true;
  }
  return false;
}

template <typename Real>
Real SimplexEngine<Real>::noise(std::size_t position) const {
  const std::size_t column = ABASIS[position];
  return tol_.negative_mark * (column < n_ ? Real{1} : row_noise_scale_[col_row_[col_start_[column]]]);
}

template <typename Real>
void SimplexEngine<Real>::SETARTIAITOZERO() {
  for (std::size_t j = 0; j < N_; ++j) {
    if (!is_artificial_[j]) continue;
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
      col_value_[k] = 0.0;
      col_masked_[k] = 0.0;
    }
  }
}

template <typename Real>
typename SimplexEngine<Real>::Step SimplexEngine<Real>::CIKAN_VEKTOR() {
  ftran(NENTERCOL);
  Step step = ratio_test();
  // A pivot below the pivot tolerance is taken only when a fresh inverse gives it too: sums rounded
  // to 10 decimals leave entries of 1e-9 .. 1e-8 where the true one is 0.0, and a pivot on one of
  // those makes the basis singular (the next rebuild found amounts of 1e8).
  if (step == Step::Exchange && std::fabs(alpha_[NLEAVEROW]) < tol_.pivot_tolerance && inverse_is_stale()) {
    rebuild_inverse();
    ftran(NENTERCOL);
    step = ratio_test();
  }
  if (step == Step::Exchange) exchange(NLEAVEROW);
  return step;
}

template <typename Real>
void SimplexEngine<Real>::ftran(std::size_t q) {
  // FTRAN. Until the first exchange the inverse is the unit matrix and the column is taken as stored.
  if (LFIRSTITER) {
    std::fill(alpha_.begin(), alpha_.end(), 0.0);
    for (std::size_t k = col_start_[q]; k < col_start_[q + 1]; ++k) alpha_[col_row_[k]] = col_value_[k];
    LFIRSTITER = false;
  } else {
    // alpha_i sums B^-1[i, j]·a_j over the column's entries in row order, where both are non-zero; a
    // masked inverse entry adds nothing. Taken column by column of the inverse, each alpha_i still
    // adds its terms in row order, with one pass per entry of a_q instead of one per row of B^-1.
    std::fill(alpha_.begin(), alpha_.end(), 0.0);
    Real* const alpha = alpha_.data();
    const Real eps = eps_;
    for (std::size_t k = col_start_[q]; k < col_start_[q + 1]; ++k) {
      const Real a = col_masked_[k];
      if (a == 0.0) continue;
      const std::size_t j = col_row_[k];
      const Real* const column = &ABINV[j];
      const std::uint64_t* const bits = &column_bits_of_[j * words_];
      for (std::size_t w = 0; w < words_; ++w) {
        for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
          const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
          const Real b = column[i * m_];
          alpha[i] += lanes::keep_if(std::fabs(b) > eps, b) * a;
        }
      }
    }
    rounder_.round_all(tol_.alpha, alpha_.data(), m_);
  }
}

template <typename Real>
typename SimplexEngine<Real>::Step SimplexEngine<Real>::ratio_test() {
  // Ratio test: every entry above the zero tolerance is a candidate. The smallest ratio leaves; among
  // equal ratios the lowest basic column.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t leave = kNone;
  Real best = 0.0;
  auto ratio_of = [&](std::size_t i, Real& ratio) {
    const Real a = alpha_[i];
    // A column phase 1 prices below zero limits the step only where the step raises it to zero; a
    // step that lowers it further is paid for in the phase-1 cost.
    if (LPHASE1 && AXB[i] < 0.0 && below_noise(i)) {
      if (!(a < -eps_)) return false;
      ratio = apply(tol_.ratio, AXB[i] / a);
      return ratio >= 0.0;
    }
    if (a > eps_) {
      // A basic value at zero gives the ratio 0.0: the step moves nothing. One a hair below zero can
      // only be rounding noise (no row starts negative) and counts as zero, so that no step drives it
      // further down.
      ratio = AXB[i] <= eps_ ? 0.0 : apply(tol_.ratio, AXB[i] / a);
      return ratio >= 0.0;
    }
    // A basic artificial at 0.0 must leave before phase 2 can move it off its row.
    if (!LPHASE1 && a < -eps_ && is_artificial_[ABASIS[i]]) {
      ratio = 0.0;
      return true;
    }
    return false;
  };
  // A row whose entry lies below the pivot tolerance limits the step only where the step would
  // otherwise take its value below zero by more than the tolerance: pivots on such entries, mostly
  // rounding noise of a true 0.0, made the basis singular.
  Real sound_best = std::numeric_limits<Real>::infinity();
  for (std::size_t i = 0; i < m_; ++i) {
    Real ratio = 0.0;
    ratio_ok_[i] = ratio_of(i, ratio);
    ratio_[i] = ratio;
    if (ratio_ok_[i] && std::fabs(alpha_[i]) >= tol_.pivot_tolerance) sound_best = std::min(sound_best, ratio);
  }
  for (std::size_t i = 0; i < m_; ++i) {
    if (ratio_ok_[i] && std::fabs(alpha_[i]) < tol_.pivot_tolerance) {
      ratio_ok_[i] = std::max(AXB[i], Real{0}) - sound_best * alpha_[i] < -noise(i);
    }
    if (ratio_ok_[i] && (leave == kNone || ratio_[i] < best)) {
      leave = i;
      best = ratio_[i];
    }
  }
  if (leave == kNone) {
    end_ = End::Unbounded;
    return Step::End;
  }
  // Among equal ratios the lowest basic column leaves, unless another of them has an entry more than
  // twice its own: degenerate steps tie many rows at 0.0, and the lowest basic column among them
  // pivoted on entries of 1e-8 that made the basis singular (one boundary ration in twelve ended
  // wrong; one in thirty with this rule). Under Bland's rule the lowest basic column leaves, as the
  // rule needs to end a cycle.
  // Ratios are rounded to 10 decimals and cleaned below 1e-9, so a step of 5e-10 ties with one of
  // 2e-10; the step taken is the unrounded one, and it took the row with the smaller one 1.3e-6
  // below zero. Only the rows whose unrounded ratio is the least take part in the choice.
  auto unrounded = [&](std::size_t i) {
    const Real a = alpha_[i];
    if (a > 0.0) return std::max(AXB[i], Real{0}) / a;
    return AXB[i] < 0.0 ? AXB[i] / a : 0.0;
  };
  auto tied = [&](std::size_t i) { return ratio_ok_[i] && std::fabs(ratio_[i] - best) < tol_.equal_tolerance; };
  Real least = std::numeric_limits<Real>::infinity();
  for (std::size_t i = 0; i < m_; ++i) {
    if (tied(i)) least = std::min(least, unrounded(i));
  }
  leave = kNone;
  std::size_t largest = kNone;
  for (std::size_t i = 0; i < m_; ++i) {
    if (!tied(i) || unrounded(i) > least) continue;
    if (largest == kNone || std::fabs(alpha_[i]) > std::fabs(alpha_[largest])) largest = i;
    if (leave == kNone || ABASIS[i] < ABASIS[leave]) leave = i;
  }
  if (!bland_ && std::fabs(alpha_[leave]) < 0.5 * std::fabs(alpha_[largest])) leave = largest;
  // A pivot far smaller than the column's other entries makes the next basis ill-conditioned (an
  // entry of 2.3e-6 beside ones of order 1 gave reduced costs of -2.9e8). Where a row with a sound
  // entry would stop the step within noise of the least ratio, that row leaves instead, and the
  // rows it passes stand below zero by no more than their noise (Harris's ratio test, held to such
  // pivots).
  if (!bland_) {
    Real biggest = 0.0;
    for (std::size_t i = 0; i < m_; ++i) {
      if (ratio_ok_[i]) biggest = std::max(biggest, std::fabs(alpha_[i]));
    }
    if (std::fabs(alpha_[leave]) < tol_.small_pivot_share * biggest) {
      Real reach = std::numeric_limits<Real>::infinity();
      for (std::size_t i = 0; i < m_; ++i) {
        const Real a = alpha_[i];
        const bool raised = LPHASE1 && AXB[i] < 0.0 && below_noise(i);
        if (!ratio_ok_[i] && !(raised ? a < -eps_ : a > eps_)) continue;
        const Real hair = noise(i);
        reach = std::min(reach, a > 0.0 ? (std::max(AXB[i], Real{0}) + hair) / a : (AXB[i] - hair) / a);
      }
      for (std::size_t i = 0; i < m_; ++i) {
        if (ratio_ok_[i] && unrounded(i) <= reach && std::fabs(alpha_[i]) > std::fabs(alpha_[leave])) leave = i;
      }
    }
  }
  const bool degenerate = std::fabs(best) < tol_.equal_tolerance;
  degenerate_run_ = degenerate ? degenerate_run_ + 1 : 0;
  bland_ = bland_forced_ || degenerate_run_ >= degenerate_run_limit_;
  NLEAVEROW = leave;
  return Step::Exchange;
}

template <typename Real>
void SimplexEngine<Real>::exchange(std::size_t leave) {
  const std::size_t q = NENTERCOL;
  NLEAVEROW = leave;
  NPIVOT = alpha_[leave];
  assert(std::fabs(NPIVOT) > eps_);
  const Real pivot = NPIVOT;
  for (std::size_t i = 0; i < m_; ++i) eta_[i] = -(alpha_[i] / pivot);
  eta_[leave] = 1.0 / pivot;
  rounder_.round_all(tol_.eta, eta_.data(), m_);
  std::size_t eta_count = 0;
  for (std::size_t i = 0; i < m_; ++i) {
    eta_nz_[eta_count] = i;
    eta_count += std::fabs(eta_[i]) > eps_ ? 1 : 0;
  }
  eta_nz_count_ = eta_count;
  // The bits word by word in a register: an OR into memory per position waits on the one before.
  const Real eps = eps_;
  const Real* const eta = eta_.data();
  set_bits(eta_bits_.data(), m_, [&](std::size_t i) { return std::fabs(eta[i]) > eps; });

  // Keep the old pivot row's entries above the tolerance and clear the row: the update rebuilds it
  // as old / pivot.
  Real* pivot_row = &ABINV[leave * m_];
  set_bits(old_row_bits_.data(), m_, [&](std::size_t j) { return std::fabs(pivot_row[j]) > eps; });
  std::size_t nz = 0;
  for (std::size_t j = 0; j < m_; ++j) {
    old_row_nz_[nz] = j;
    old_row_value_[nz] = pivot_row[j];
    nz += std::fabs(pivot_row[j]) > eps_ ? 1 : 0;
    pivot_row[j] = 0.0;
  }
  old_row_nz_count_ = nz;
  std::fill_n(&ABINV_bits_[leave * words_], words_, 0);
  const std::uint64_t leave_bit = ~(std::uint64_t{1} << (leave % 64));
  for (std::size_t j = 0; j < m_; ++j) column_bits_of_[j * words_ + leave / 64] &= leave_bit;

  if (any_barred_) {
    std::fill(barred_.begin(), barred_.end(), 0);
    any_barred_ = false;
  }
  basis_position_[ABASIS[leave]] = -1;
  stale_[ABASIS[leave]] = 1;  // priced again when it next is a candidate
  basis_hash_ ^= column_key(ABASIS[leave]) ^ column_key(q);
  ACB[leave] = ACOSTS[q];
  ABASIS[leave] = q;
  basis_position_[q] = static_cast<long>(leave);
}

template <typename Real>
void SimplexEngine<Real>::CALC_BRINV() {
  // Only rows with an eta entry and columns of the old pivot row above the tolerance change. All the
  // products are rounded in one pass, then added; an update not above the tolerance is skipped, and
  // no stored entry is ever below the tolerance but 0.0, so adding 0.0 in its place is the same.
  const std::size_t count = old_row_nz_count_;
  const Real* const old_value = old_row_value_.data();
  const std::size_t* const old_index = old_row_nz_.data();
  Real* const update = block_.data();  // the rebuild's work space, free between rebuilds
  for (std::size_t k = 0; k < eta_nz_count_; ++k) {
    const Real e = eta_[eta_nz_[k]];
    Real* const products = update + k * count;
    for (std::size_t c = 0; c < count; ++c) products[c] = e * old_value[c];
  }
  rounder_.round_all(tol_.inverse_update, update, eta_nz_count_ * count);
  const Real eps = eps_;
  for (std::size_t c = 0; c < count; ++c) {
    std::uint64_t* const bits = &column_bits_of_[old_index[c] * words_];
    for (std::size_t w = 0; w < words_; ++w) bits[w] |= eta_bits_[w];
  }
  for (std::size_t k = 0; k < eta_nz_count_; ++k) {
    const std::size_t i = eta_nz_[k];
    lanes::add_cleaned(&ABINV[i * m_], old_index, update + k * count, count, eps);
    std::uint64_t* const bits = &ABINV_bits_[i * words_];
    for (std::size_t w = 0; w < words_; ++w) bits[w] |= old_row_bits_[w];
  }
}

template <typename Real>
void SimplexEngine<Real>::CALC_NEW_ABI() {
  // x := E·x with E the unit matrix whose column r is the eta column: x_r becomes e_r·x_r and every
  // other x_i becomes x_i + e_i·x_r, each from the old values.
  // A leaving value a hair below zero took part in the ratio test as 0.0, and the step is that of a
  // zero: divided by a small pivot, the hair became the entering column's value (a feed at -8e-7).
  const std::size_t r = NLEAVEROW;
  const bool hair = AXB[r] < 0.0 && !below_noise(r) && ratio_[r] == 0.0;
  const Real xr = masked(hair ? 0.0 : AXB[r]);
  Real* const x = AXB.data();
  const Real* const eta = eta_.data();
  const Real eps = eps_;
  const Real new_r = lanes::keep_if(std::fabs(eta[r]) > eps, eta[r]) * xr;
  for (std::size_t i = 0; i < m_; ++i) {
    x[i] = (0.0 + lanes::keep_if(std::fabs(x[i]) > eps, x[i])) + lanes::keep_if(std::fabs(eta[i]) > eps, eta[i]) * xr;
  }
  x[r] = new_r;
  rounder_.round_all(tol_.basic_value, x, m_);
  if (mark_negative_values()) price_all_next_ = true;
}

// Phase 1 prices a basic column standing below zero at -1 (the composite phase 1): the steps then
// raise it as they lower the artificials, and the phase ends feasible only when neither is left.
// Such values come from steps past entries that rounding cleaned to 0.0 and from fresh inverses;
// priced at 0.0 they were invisible, and phase 1 ended "infeasible" on a basis that was no vertex
// (feeds at -5.7e-7 kg) or swapped two columns on a degenerate row until the iteration cap.
template <typename Real>
bool SimplexEngine<Real>::mark_negative_values() {
  if (!LPHASE1) return false;
  bool changed = false;
  for (std::size_t i = 0; i < m_; ++i) {
    const std::size_t column = ABASIS[i];
    // A value at or above zero is below no noise: its row's size is not looked up.
    const Real cost = is_artificial_[column] ? kArtificialCost : AXB[i] < 0.0 && below_noise(i) ? -1.0 : 0.0;
    changed |= cost != ACB[i];
    ACB[i] = cost;
  }
  return changed;
}

// ---- rebuilding the inverse ----------------------------------------------------------------------

// Gaussian elimination on the basis matrix B, in two steps. The surplus, artificial and slack columns
// are signed unit columns, each on its own row, so they eliminate without arithmetic; what remains is
// the square block of the basic caller columns on the rows no unit column covers (C), inverted with
// partial pivoting. With the unit columns' coefficients D (±1) and the caller columns' entries on the
// covered rows S:
//   row of a caller column's position:  C^-1 on the free rows, 0.0 on the covered ones;
//   row of a unit column on row r:       D_r on r, and -D_r·(S·C^-1)[r] on the free rows.
// Artificial columns keep their unit coefficient here even after the phase switch zeroed them: the
// inverse is that of the basis as the exchanges built it. When the block turns out singular the
// updated inverse is kept.
template <typename Real>
bool SimplexEngine<Real>::rebuild_inverse() {
  exchanges_since_rebuild_ = 0;
  price_all_next_ = true;
  if (!invert_structural_block()) {
    if (!LPHASE1 || !repair_singular_basis() || !invert_structural_block()) return false;
    // The same repair once more is no new start: a noise pivot took the same column in again.
    repaired_ = basis_hash_ != repaired_basis_;
    repaired_basis_ = basis_hash_;
  }
  assemble_inverse();
  // The basic values from the exact inverse: rounded to 10 decimals its entries would carry an error
  // of up to 1e-10 times every right-hand side into each value, enough to lift an artificial column
  // standing at 0.0 off zero. Then the inverse is rounded as the updates round, and cleaned as every
  // stored entry is.
  recompute_basic_values();
  repair_lower_rows();
  mark_negative_values();
  round_fresh_inverse();
  return true;
}

template <typename Real>
bool SimplexEngine<Real>::factorise_here() {
  exchanges_since_rebuild_ = 0;
  price_all_next_ = true;
  if (!invert_structural_block()) return false;
  assemble_inverse();
  recompute_basic_values();
  round_fresh_inverse();
  return true;
}

template <typename Real>
void SimplexEngine<Real>::round_fresh_inverse() {
  const QuantityRule rule{tol_.inverse_update.rounding, true};
  for (std::size_t i = 0; i < m_; ++i) {
    Real* const entries = &ABINV[i * m_];
    const std::uint64_t* const bits = &ABINV_bits_[i * words_];
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t j = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        entries[j] = apply(rule, entries[j]);
      }
    }
    mark_row(i);
  }
  mark_columns();
}

// B^-1 from C^-1 (block_inverse_) and the unit columns, as the comment above says; every row's bits
// marked.
template <typename Real>
void SimplexEngine<Real>::assemble_inverse() {
  const std::size_t k = structural_.size();
  // Each entry is written once, on the free rows' columns and a unit column's own row, and is 0.0
  // elsewhere: the entries written alone turn a -0.0 into 0.0 (as the rounding would make it) and
  // mark their bits. A pass over all m x m entries cost the doubt check more than its elimination.
  // No step stores a -0.0 and every non-zero has its bit, so clearing the marked entries clears all.
  for (std::size_t i = 0; i < m_; ++i) {
    Real* const entries = &ABINV[i * m_];
    const std::uint64_t* const bits = &ABINV_bits_[i * words_];
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        entries[w * 64 + static_cast<std::size_t>(std::countr_zero(left))] = 0.0;
      }
    }
  }
  assert(std::all_of(ABINV.begin(), ABINV.end(), [](Real v) { return v == 0.0 && !std::signbit(v); }));
  std::fill(ABINV_bits_.begin(), ABINV_bits_.end(), 0);
  auto put = [&](std::size_t p, std::size_t j, Real v) {
    v += 0.0;
    ABINV[p * m_ + j] = v;
    ABINV_bits_[p * words_ + j / 64] |= std::uint64_t{v != 0.0} << (j % 64);
  };
  for (std::size_t f = 0; f < k; ++f) {
    const Real* const inverse_row = &block_inverse_[f * k];
    for (std::size_t g = 0; g < k; ++g) put(structural_[f], free_rows_[g], inverse_row[g]);
  }
  // S by covered row, then each entry of S·C^-1 summed over its row's terms in structural order and
  // signed into place.
  std::size_t* const start = covered_start_.data();
  std::fill(covered_start_.begin(), covered_start_.end(), 0);
  for (std::size_t f = 0; f < k; ++f) {
    const std::size_t column = ABASIS[structural_[f]];
    for (std::size_t e = col_start_[column]; e < col_start_[column + 1]; ++e) {
      if (unit_position_[col_row_[e]] >= 0) ++start[col_row_[e] + 2];
    }
  }
  for (std::size_t r = 2; r < m_ + 2; ++r) start[r] += start[r - 1];
  for (std::size_t f = 0; f < k; ++f) {
    const std::size_t column = ABASIS[structural_[f]];
    for (std::size_t e = col_start_[column]; e < col_start_[column + 1]; ++e) {
      const std::size_t r = col_row_[e];
      if (unit_position_[r] < 0) continue;
      const std::size_t t = start[r + 1]++;
      covered_term_[t] = f;
      covered_value_[t] = col_value_[e];
    }
  }
  for (std::size_t r = 0; r < m_; ++r) {
    if (unit_position_[r] < 0) continue;
    const std::size_t p = static_cast<std::size_t>(unit_position_[r]);
    const Real d = unit_sign_[ABASIS[p] - n_];
    put(p, r, d);
    for (std::size_t g = 0; g < k; ++g) {
      Real sum = 0.0;
      for (std::size_t t = start[r]; t < start[r + 1]; ++t) {
        sum += covered_value_[t] * block_inverse_[covered_term_[t] * k + g];
      }
      put(p, free_rows_[g], -d * sum);
    }
  }
}

template <typename Real>
void SimplexEngine<Real>::mark_columns() {
  std::fill(column_bits_of_.begin(), column_bits_of_.end(), 0);
  for (std::size_t i = 0; i < m_; ++i) {
    const std::uint64_t* const bits = &ABINV_bits_[i * words_];
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t j = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        column_bits_of_[j * words_ + i / 64] |= bit;
      }
    }
  }
}

template <typename Real>
void SimplexEngine<Real>::mark_row(std::size_t row) {
  const Real* const entries = &ABINV[row * m_];
  set_bits(&ABINV_bits_[row * words_], m_, [&](std::size_t j) { return entries[j] != 0.0; });
}

template <typename Real>
bool SimplexEngine<Real>::invert_structural_block() {
  structural_.clear();
  free_rows_.clear();
  std::fill(unit_position_.begin(), unit_position_.end(), -1);
  for (std::size_t p = 0; p < m_; ++p) {
    const std::size_t column = ABASIS[p];
    if (column < n_) {
      structural_.push_back(p);
      continue;
    }
    const std::size_t r = col_row_[col_start_[column]];
    if (unit_position_[r] >= 0) return false;  // two unit columns on one row: singular
    unit_position_[r] = static_cast<long>(p);
  }
  for (std::size_t r = 0; r < m_; ++r) {
    free_index_[r] = -1;
    if (unit_position_[r] >= 0) continue;
    free_index_[r] = static_cast<long>(free_rows_.size());
    free_rows_.push_back(r);
  }
  const std::size_t k = structural_.size();
  if (free_rows_.size() != k) return false;

  // C, then its inverse beside it.
  Real* const c = block_.data();
  Real* const inv = block_inverse_.data();
  const Real singular = fill_structural_block(c) * tol_.singular_share;
  // inv then holds C^-1: its row f belongs to structural position f, its column g to free row g.
  return gauss_jordan_inverse(c, inv, k, singular);
}

// C, the basic caller columns (structural position f) on the rows no unit column covers (free row
// g), at c[g·k + f]; returns its largest magnitude.
template <typename Real>
Real SimplexEngine<Real>::fill_structural_block(Real* c) const {
  const std::size_t k = structural_.size();
  std::fill(c, c + k * k, 0.0);
  Real largest = 0.0;
  for (std::size_t f = 0; f < k; ++f) {
    const std::size_t column = ABASIS[structural_[f]];
    for (std::size_t e = col_start_[column]; e < col_start_[column + 1]; ++e) {
      const long g = free_index_[col_row_[e]];
      if (g < 0) continue;
      c[static_cast<std::size_t>(g) * k + f] = col_value_[e];
      largest = std::max(largest, std::fabs(col_value_[e]));
    }
  }
  return largest;
}

// Phase 1 on a singular basis: a pivot on an entry the updated inverse gave where the true one is 0.0
// (2.8e-5 beside entries of 1e3) left basic columns that depend on the others, the fresh inverse
// failed, and the updated one, kept, ended a feasible ration "infeasible". Each dependent caller
// column leaves for the starting unit column (artificial or slack) of a row no basic column pivots
// on, and phase 1 goes on from there. Called after invert_structural_block failed on the block.
template <typename Real>
bool SimplexEngine<Real>::repair_singular_basis() {
  const std::size_t k = structural_.size();
  if (free_rows_.size() != k) return false;
  Real* const c = block_inverse_.data();
  // Elimination with partial pivoting, as the inversion does it: a column without a pivot depends
  // on those before it, and the rows no column pivoted on are left for the unit columns.
  const Real singular = fill_structural_block(c) * tol_.singular_share;
  std::vector<unsigned char> row_used(k, 0);
  std::vector<std::size_t> dependent;
  for (std::size_t f = 0; f < k; ++f) {
    std::size_t best = k;
    for (std::size_t g = 0; g < k; ++g) {
      if (!row_used[g] && (best == k || std::fabs(c[g * k + f]) > std::fabs(c[best * k + f]))) best = g;
    }
    if (best == k || !(std::fabs(c[best * k + f]) > singular)) {
      dependent.push_back(f);
      continue;
    }
    row_used[best] = 1;
    for (std::size_t g = 0; g < k; ++g) {
      if (row_used[g]) continue;
      const Real factor = c[g * k + f] / c[best * k + f];
      if (factor == 0.0) continue;
      for (std::size_t j = f; j < k; ++j) c[g * k + j] -= factor * c[best * k + j];
    }
  }
  if (dependent.empty()) return false;
  std::size_t g = 0;
  for (const std::size_t f : dependent) {
    while (row_used[g]) ++g;
    row_used[g] = 1;
    const std::size_t p = structural_[f];
    const std::size_t unit = artificial_of_row_[free_rows_[g]];
    basis_position_[ABASIS[p]] = -1;
    stale_[ABASIS[p]] = 1;
    basis_hash_ ^= column_key(ABASIS[p]) ^ column_key(unit);
    ABASIS[p] = unit;
    ACB[p] = ACOSTS[unit];
    basis_position_[unit] = static_cast<long>(p);
  }
  return true;
}

template <typename Real>
void SimplexEngine<Real>::recompute_basic_values() {
  // x_B = B^-1·b with the sums of every other product of the iteration: masked factors, one rounding.
  // Terms on a 0.0 entry of the inverse add nothing: the row's bits lead to the others.
  for (std::size_t p = 0; p < m_; ++p) {
    const Real* const row = &ABINV[p * m_];
    const std::uint64_t* const bits = &ABINV_bits_[p * words_];
    Real s = 0.0;
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        s += masked(row[i]) * masked(rhs_[i]);
      }
    }
    AXB[p] = s;
  }
  rounder_.round_all(value_rule(), AXB.data(), m_);
}

// The values of the optimal basis once more, corrected by the residual of the programme's own rows:
// on a basis of near-twin feeds and minerals in % the fresh values, summed from an inverse whose
// entries below 1e-9 drop out, missed the basis's exact cost by 4e-6 while the basis itself was the
// exact optimum. Only the values handed back change; the iterations keep their arithmetic.
template <typename Real>
void SimplexEngine<Real>::refine_basic_values() {
  std::vector<Real> residual(rhs_);
  for (std::size_t p = 0; p < m_; ++p) {
    const std::size_t column = ABASIS[p];
    // In phase 1 the artificial columns are part of the rows; after it they are zero columns.
    if (AXB[p] == 0.0 || (is_artificial_[column] && !LPHASE1)) continue;
    for (std::size_t k = col_start_[column]; k < col_start_[column + 1]; ++k) {
      residual[col_row_[k]] -= col_value_[k] * AXB[p];
    }
  }
  // Each correction sums its row's terms in position order; a 0.0 entry adds nothing, and the
  // row's bits lead to the others.
  for (std::size_t p = 0; p < m_; ++p) {
    const Real* const row = &ABINV[p * m_];
    const std::uint64_t* const bits = &ABINV_bits_[p * words_];
    Real correction = 0.0;
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        correction += row[i] * residual[i];
      }
    }
    AXB[p] += correction;
  }
  rounder_.round_all(value_rule(), AXB.data(), m_);
}

// ---- driver --------------------------------------------------------------------------------------

template <typename Real>
SimplexResult SimplexEngine<Real>::solve(const SimplexControl& control) noexcept {
  control_ = &control;
  stop_heard_ = false;
  SimplexResult result = iterate(control);
  control_ = nullptr;
  return result;
}

template <typename Real>
SimplexResult SimplexEngine<Real>::iterate(const SimplexControl& control) noexcept {
  try {
    if (!valid_) return make_result(SimplexStatus::Failed);
    std::size_t passes = 0;
    auto stopped = [&] {
      SimplexResult result = make_result(SimplexStatus::Stopped);
      result.iterations = passes;
      return result;
    };
    for (;;) {
      // The cap ends the iterations unsolved; the budget, far below it, ends a walk that long in doubt
      // for the settling step to finish (full-size rations went 2,000-3,000 exchanges before their
      // stall, a tenth of a second and more, where the settling step needed a hundred).
      if (passes >= iteration_cap_ || (exchange_budget_ > 0 && passes >= exchange_budget_)) {
        SimplexResult capped = make_result(SimplexStatus::IterationLimit);
        capped.iterations = passes;
        return capped;
      }
      if (!DOCOUNT(control)) return stopped();
      ++passes;
      CALC_SPROD();
      Step step = Step::Exchange;
      const bool ended = !GIR_VEKTOR();
      if (stop_heard_) return stopped();
      if (!ended && !LPHASECHANGED) step = CIKAN_VEKTOR();
      if (step == Step::End && inverse_is_stale()) {
        // No row limits the entering column on the updated inverse: a fresh one decides.
        end_ = End::None;
        rebuild_inverse();
        continue;
      }
      if (step == Step::End && (LPHASE1 || costs_bounded_)) {
        // No row limits it on a fresh inverse either, yet the objective cannot fall without end
        // (phase 1, or no cost below 0): its reduced cost is noise, and it sits out until the next
        // exchange. A compound feed of one unit ended "unbounded" on it.
        end_ = End::None;
        barred_[NENTERCOL] = 1;
        any_barred_ = true;
        continue;
      }
      if (ended || step == Step::End) {
        if (inverse_is_stale()) rebuild_inverse();
        if (end_ != End::Optimal) break;
        refine_basic_values();
        // An optimum is reported only when its own values meet every row. One that does not is
        // taken on once from a fresh inverse; a second miss is a numerical failure.
        broken_ = first_breach();
        if (!broken_) break;
        if (refined_) {
          SimplexResult failed = make_result(SimplexStatus::NumericalFailure);
          failed.iterations = passes;
          return failed;
        }
        refined_ = true;
        end_ = End::None;
        rebuild_inverse();
        continue;
      }
      if (LPHASECHANGED) {
        LPHASECHANGED = false;
        continue;
      }
      CALC_BRINV();
      CALC_NEW_ABI();
      note_basis();
      ++exchanges_since_rebuild_;
      if (stalled()) {
        if (LPHASE1 && feasible_values()) {
          // Phase 1 went round at an infeasibility of 0 (the long double iterations of an edge
          // ration, hundreds of steps that move nothing): the values are feasible, phase 2 goes on.
          switch_to_phase2();
          LPHASECHANGED = false;
          continue;
        }
        // The phase's objective has stood still for a long run of exchanges: an end in doubt, as
        // the cap is, decided by the settling step from here (an edge ration went through 26,000
        // exchanges of phase 1 at one infeasibility, 15 s, before the cap).
        SimplexResult capped = make_result(SimplexStatus::IterationLimit);
        capped.iterations = passes;
        return capped;
      }
      if (cycling_ && LPHASE1) {
        // Phase 1 goes round a circle of bases on clear reduced costs: on a basis this ill-conditioned
        // they are no guide (the steps raise the infeasibility as often as they lower it). When fresh
        // values, corrected by their residual, keep the infeasibility the circle had (within 1 %) and
        // clearly above zero, no step of it reaches a feasible ration: the end is "infeasible"
        // (infeasible rations ran to the iteration cap). A basis the fresh inverse had to repair is a
        // new start, and fresh values far from the updated ones are no circle's.
        cycling_ = false;
        repaired_ = false;
        rebuild_inverse();
        refine_phase1_values();
        if (feasible_values()) {
          // The circle stands on a feasible ration: phase 1 is done.
          switch_to_phase2();
          LPHASECHANGED = false;
          continue;
        }
        const Real sum = phase_objective();
        const bool unchanged = std::fabs(sum - cycle_sum_) <= Real(tol_.cycle_unchanged) * cycle_sum_;
        if (!repaired_ && unchanged && clearly_infeasible()) {
          end_ = End::Infeasible;
          break;
        }
        cycle_sum_ = sum;
        continue;
      }
      if (tol_.reinvert_interval > 0 &&
          exchanges_since_rebuild_ >= static_cast<std::size_t>(tol_.reinvert_interval)) {
        rebuild_inverse();
      }
    }
    SimplexStatus status = SimplexStatus::Optimal;
    broken_.reset();
    if (end_ == End::Infeasible) status = SimplexStatus::Infeasible;
    if (end_ == End::Unbounded) status = SimplexStatus::Unbounded;
    SimplexResult result = make_result(status);
    result.iterations = passes;
    return result;
  } catch (...) {
    return SimplexResult{SimplexStatus::Failed, 0, std::nullopt, std::nullopt, std::nullopt};
  }
}

// The first caller row, or else the first column, that the basic values break by more than the
// rounding of the iterations can explain: the breach share (1e-7 in the rounded sets) of the row's
// size and the rounding's absolute noise, or a value below minus the share. Computed from the
// programme itself, unrounded.
template <typename Real>
std::optional<SimplexBreach> SimplexEngine<Real>::first_breach() const {
  const Real share = tol_.breach_share;
  std::vector<Real> level(m_, 0.0);
  std::vector<Real> size(m_, 0.0);  // the largest term
  std::vector<Real> x(n_, 0.0);
  for (std::size_t i = 0; i < m_; ++i) {
    if (ABASIS[i] < n_) x[ABASIS[i]] = AXB[i];
  }
  for (std::size_t j = 0; j < n_; ++j) {
    if (x[j] < -share) return SimplexBreach{false, j, static_cast<double>(x[j] * column_factor_[j])};
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
      const Real term = col_value_[k] * x[j];
      level[col_row_[k]] += term;
      size[col_row_[k]] = std::max(size[col_row_[k]], std::fabs(term));
    }
  }
  for (std::size_t i = 0; i < m_; ++i) {
    const Real gap = level[i] - rhs_[i];
    const Real allowed = share * row_size(rhs_[i], size[i]) + Real(tol_.breach_noise) * row_factor_[i];
    const LpRowKind kind = row_kind_[i];
    const bool broken = kind == LpRowKind::Fixed   ? std::fabs(gap) > allowed
                        : kind == LpRowKind::Lower ? gap < -allowed
                                                   : gap > allowed;
    if (broken) return SimplexBreach{true, i, static_cast<double>(gap * row_sign_[i] / row_factor_[i])};
  }
  return std::nullopt;
}

template <typename Real>
bool SimplexEngine<Real>::restart_at(const std::vector<std::size_t>& basis) {
  if (!valid_ || basis.size() != m_) return false;
  std::fill(basis_position_.begin(), basis_position_.end(), -1);
  basis_hash_ = 0;
  for (std::size_t p = 0; p < m_; ++p) {
    if (basis[p] >= N_ || basis_position_[basis[p]] >= 0) return false;
    ABASIS[p] = basis[p];
    basis_position_[basis[p]] = static_cast<long>(p);
    basis_hash_ ^= column_key(basis[p]);
  }
  // Every artificial column its unit coefficient +1 as built (a fixed row's overshoot turns it, the
  // phase switch zeroes it).
  for (std::size_t j = n_; j < N_; ++j) {
    if (!is_artificial_[j]) continue;
    unit_sign_[j - n_] = 1.0;
    col_value_[col_start_[j]] = 1.0;
    col_masked_[col_start_[j]] = masked(col_value_[col_start_[j]]);
  }
  LFIRSTITER = false;
  LPHASECHANGED = false;
  LPHASE1 = true;  // the artificial columns stand in the rows until a phase switch
  keep_tiny_values_ = false;
  end_ = End::None;
  refined_ = false;
  broken_.reset();
  cycling_ = false;
  repaired_ = false;
  returns_to_phase1_ = 0;
  exchanges_since_rebuild_ = 0;
  std::fill(stale_.begin(), stale_.end(), 1);
  return true;
}

template <typename Real>
bool SimplexEngine<Real>::adopt_basis(const std::vector<std::size_t>& basis) {
  if (!restart_at(basis)) return false;
  // Phase 2's matrix: the artificial columns are zero columns, their unit coefficient kept for the
  // inverse. One factorisation and no repair: a value this arithmetic puts below zero stays for
  // the check of the optimum to judge, priced with the phase-2 costs (a repair sent the basis back
  // to phase 1, and its figures came out at the phase-1 prices 0 and 1).
  SETARTIAITOZERO();
  start_phase(false);
  return factorise_here();
}

template <typename Real>
bool SimplexEngine<Real>::warm_start(const std::vector<std::size_t>& basis) {
  if (!restart_at(basis)) return false;
  start_phase(true);
  if (!rebuild_inverse()) return false;
  if (feasible_values()) {
    // Feasible already: phase 2 from here, as the phase switch of the iterations would go on.
    switch_to_phase2();
    LPHASECHANGED = false;
  }
  return true;
}

template <typename Real>
Doubt SimplexEngine<Real>::doubt_at(const std::vector<std::size_t>& basis) {
  if (!restart_at(basis)) return Doubt::Prices;
  // A basis singular to long double on the scaled programme is no verdict.
  if (!invert_structural_block()) return Doubt::Prices;
  assemble_inverse();
  keep_tiny_values_ = true;
  recompute_basic_values();
  refine_basic_values();
  // Values on the scaled programme, where each row's largest coefficient is about 1: a caller
  // column's in its own units; a surplus, slack or artificial column's against its row's size (a
  // row of coefficients near 5e-6 missed by 3e-10 is short by 6.7e-6 of itself).
  std::vector<Real> largest_term(m_, Real{0});
  for (std::size_t p = 0; p < m_; ++p) {
    const std::size_t column = ABASIS[p];
    if (column >= n_) continue;
    // An amount within the arithmetic's own epsilon of zero (scaled amounts are about 1) is a
    // degenerate one's noise (1e-38), no term of a row; 1e-18 meeting a limit of 7.6e-16 is one.
    const Real amount = std::fabs(AXB[p]) <= std::numeric_limits<Real>::epsilon() ? Real{0} : AXB[p];
    for (std::size_t k = col_start_[column]; k < col_start_[column + 1]; ++k) {
      largest_term[col_row_[k]] = std::max(largest_term[col_row_[k]], std::fabs(col_value_[k] * amount));
    }
  }
  for (std::size_t p = 0; p < m_; ++p) {
    const std::size_t column = ABASIS[p];
    Real size = 1;
    if (column >= n_) {
      const std::size_t row = col_row_[col_start_[column]];
      size = row_size(rhs_[row], largest_term[row]);
      if (size == 0) size = 1;  // nothing on the row at all: its value is its own measure
    }
    const Real v = AXB[p] / size;
    const bool artificial = is_artificial_[column] != 0;
    if ((artificial ? std::fabs(v) : -v) > tol_.doubt_value) return Doubt::Values;
  }
  // A basis that ill-conditioned is no verdict: the rounded inverse called one optimal whose inverse
  // had entries of 1e17 (a third too dear).
  for (std::size_t p = 0; p < m_; ++p) {
    const Real* const row = &ABINV[p * m_];
    const std::uint64_t* const bits = &ABINV_bits_[p * words_];
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t left = bits[w]; left != 0; left &= left - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(left));
        if (std::fabs(row[i]) > tol_.doubt_inverse) return Doubt::Prices;
      }
    }
  }
  // Reduced costs of phase 2, the costs scaled to a largest of 1: a caller column's against its own
  // cost and the terms its reduced cost is summed from (a reduced cost of -9e-10 on a feed that
  // costs 200 is no sign), a surplus or slack column's (a row's price) against the largest cost.
  SETARTIAITOZERO();
  start_phase(false);
  mark_columns();
  CALC_SPROD();
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    if (!(AREDCOSTS[k] < 0)) continue;
    const std::size_t column = ACANDIDATES[k];
    Real size = 1;
    if (column < n_) {
      size = std::fabs(ACOSTS[column]);
      Real terms = 0;
      for (std::size_t e = col_start_[column]; e < col_start_[column + 1]; ++e) {
        terms += std::fabs(col_masked_[e] * pi_masked_[col_row_[e]]);
      }
      size = std::max(size, terms);
    }
    if (AREDCOSTS[k] < -tol_.doubt_reduced_cost * size) return Doubt::Prices;
  }
  return Doubt::None;
}

template <typename Real>
bool SimplexEngine<Real>::infeasibility_certain(const std::vector<std::size_t>& basis) {
  if (!restart_at(basis) || !invert_structural_block()) return false;
  assemble_inverse();
  keep_tiny_values_ = true;
  recompute_basic_values();
  refine_basic_values();
  start_phase(true);
  // y = c_B·B^-1 with each basic artificial costed by the sign of its value, every other column
  // at 0.0: y·b is then the artificials' total distance from zero. Any y would do; this one is
  // what phase 1 ended on.
  for (std::size_t i = 0; i < m_; ++i) ACB[i] = is_artificial_[ABASIS[i]] ? (AXB[i] < 0 ? -1 : 1) : 0;
  mark_columns();
  price_all_next_ = true;
  CALC_SPROD();
  // The program's multipliers are π = -y and a column's reduced cost d_j = -y·a_j.
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    const std::size_t column = ACANDIDATES[k];
    Real terms = 0;
    for (std::size_t e = col_start_[column]; e < col_start_[column + 1]; ++e) {
      terms += std::fabs(col_masked_[e] * pi_masked_[col_row_[e]]);
    }
    if (AREDCOSTS[k] < -Real(tol_.doubt_value) * terms) return false;
  }
  // y·b against the same share of its terms, each limit at least 1: on the scaled programme a
  // row's largest coefficient is 1, so a limit below 1 moved by a share of its row's size moves y·b
  // by no more than that.
  Real yb = 0;
  Real yb_terms = 0;
  for (std::size_t i = 0; i < m_; ++i) {
    yb -= API[i] * rhs_[i];
    yb_terms += std::fabs(API[i]) * std::max(Real{1}, std::fabs(rhs_[i]));
  }
  return yb > Real(tol_.doubt_value) * yb_terms;
}

template <typename Real>
SimplexResult SimplexEngine<Real>::optimum_here(bool keep_tiny_values) {
  keep_tiny_values_ = keep_tiny_values;
  if (LPHASE1) {
    SETARTIAITOZERO();
    start_phase(false);
  }
  price_all_next_ = true;
  CALC_SPROD();
  refine_basic_values();
  broken_ = first_breach();
  return make_result(broken_ ? SimplexStatus::NumericalFailure : SimplexStatus::Optimal);
}

// Figures in the caller's units: a scaled programme's values, prices and reduced costs unscaled.
template <typename Real>
SimplexResult SimplexEngine<Real>::make_result(SimplexStatus status) const {
  SimplexResult result;
  result.status = status;
  result.breach = broken_;
  if (status != SimplexStatus::Optimal && status != SimplexStatus::Infeasible &&
      status != SimplexStatus::Unbounded) {
    return result;
  }
  std::vector<double> x(n_, 0.0);
  std::vector<bool> basic(n_, false);
  for (std::size_t i = 0; i < m_; ++i) {
    if (ABASIS[i] < n_) {
      x[ABASIS[i]] = static_cast<double>(AXB[i] * column_factor_[ABASIS[i]]) + 0.0;  // no -0.0
      basic[ABASIS[i]] = true;
    }
  }
  if (status != SimplexStatus::Optimal) {
    result.unsolved_point = UnsolvedPoint{std::move(x), std::move(basic)};
    return result;
  }
  SimplexSolution solution;
  solution.objective = 0.0;
  for (std::size_t j = 0; j < n_; ++j) {
    solution.objective += static_cast<double>(APRICES[j] / (cost_factor_ * column_factor_[j])) * x[j];
  }
  solution.reduced_cost.assign(n_, 0.0);
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    const std::size_t j = ACANDIDATES[k];
    if (j < n_) solution.reduced_cost[j] = static_cast<double>(AREDCOSTS[k] / (cost_factor_ * column_factor_[j])) + 0.0;
  }
  solution.shadow_price.resize(m_);
  for (std::size_t i = 0; i < m_; ++i) {
    solution.shadow_price[i] = static_cast<double>(API[i] * row_sign_[i] * row_factor_[i] / cost_factor_) + 0.0;
  }
  solution.x = std::move(x);
  solution.basic = std::move(basic);
  result.solution = std::move(solution);
  return result;
}

template class SimplexEngine<double>;
template class SimplexEngine<long double>;

namespace {

bool ends_in_doubt(SimplexStatus status) {
  switch (status) {
    case SimplexStatus::Optimal:
    case SimplexStatus::Infeasible:
    case SimplexStatus::Unbounded:
    case SimplexStatus::NumericalFailure:
    case SimplexStatus::IterationLimit:
      return true;
    default:
      return false;
  }
}

// Figures that may be handed back: they pass the optimum's self-check, and every row holds within
// the breach share of its size of the arithmetic that computed them (values rounded to 10 decimals
// miss a row in % by 38 x 5e-11; unrounded ones hold it to the doubt share).
bool figures_hold(const LpProblem& lp, const SimplexResult& result, const SimplexTolerances& arithmetic) {
  return result.optimal() && check_primal_feasible(lp, result.solution->x, arithmetic.breach_share).ok() &&
         check_optimal(lp, *result.solution, arithmetic.figure_check).ok();
}

// How a settling attempt starts: from the basis the rounded iterations ended at, from the starting
// basis, or from the starting basis with the lowest improving column entering throughout (Bland's
// rule, which cannot cycle); the first two in double first, a fifth of the time of long double, and
// then in long double. The double ones solve the programme with its limits moved apart first
// (limit_perturbation), then the programme itself from the basis found there: on programmes with
// every limit both ways, hundreds of exchanges in a row moved nothing, and the stall rule ended
// every start; perturbed, the same programme needs one exchange after its first solve. Every
// verdict is proved in long double whatever found it.
enum class SettleStart { QuickWarm, QuickCold, Warm, Cold, Lowest };
constexpr SettleStart kSettleStarts[] = {SettleStart::QuickWarm, SettleStart::QuickCold, SettleStart::Warm,
                                         SettleStart::Cold, SettleStart::Lowest};
constexpr bool in_double(SettleStart start) { return start == SettleStart::QuickWarm || start == SettleStart::QuickCold; }
constexpr bool from_rounded_basis(SettleStart start) { return start == SettleStart::QuickWarm || start == SettleStart::Warm; }

// Two costs within the given share of the larger of 1 and the second.
bool costs_agree(double a, double b, double share) { return !(std::fabs(a - b) > share * std::max(1.0, std::fabs(b))); }

// The settling step. An end of the rounded iterations in doubt (infeasible, unbounded, a numerical
// failure, the iteration cap or budget, or an optimum whose figures fail the optimum's self-check, or
// whose basis breaks a sign or is ill-conditioned in long double on the scaled programme) is solved
// once more by the same iterations unrounded on the scaled programme. Each verdict found there is
// proved before it stands: an optimum by its basis holding every sign in long double, an infeasible
// end by the multipliers it ended on (Farkas); an attempt whose verdict is not proved gives way to
// the next start. At a proved optimum the figures are the rounded arithmetic's at that basis where
// they pass the self-check, else the unrounded ones. Stop is heard between every two steps.
class Settler {
 public:
  Settler(SimplexCore& core, const LpProblem& lp, const SimplexTolerances& tolerances, const SimplexControl& control)
      : core_(core),
        lp_(lp),
        tolerances_(tolerances),
        wide_tolerances_(*tolerances.settle),
        control_(control),
        judge_(lp, wide_tolerances_) {}

  SimplexResult run(SimplexResult result) {
    iterations_ = result.iterations;
    if (stop_asked(control_)) return stopped();
    const std::vector<std::size_t> rounded_basis = core_.basis();
    Doubt doubt = Doubt::Values;
    if (result.optimal()) {
      doubt = judge_.doubt_at(rounded_basis);
      if (doubt == Doubt::None) {
        if (figures_hold(lp_, result, tolerances_)) return result;
        // The basis is the optimum's, but values rounded to 10 decimals miss a row of small size
        // (a bound of 2.6e-6 kg by 1.7e-11): the long double figures at the same basis.
        if (stop_asked(control_)) return stopped();
        if (SimplexResult wide = wide_figures(rounded_basis); figures_hold(lp_, wide, wide_tolerances_)) {
          return ended(std::move(wide));
        }
        doubt = Doubt::Prices;
      }
    }
    if (stop_asked(control_)) return stopped();
    if (result.status == SimplexStatus::Infeasible && judge_.infeasibility_certain(rounded_basis)) return result;
    // The rounded optimum's values hold in long double: the programme is feasible whatever an
    // attempt below ends with.
    const bool feasible = result.optimal() && doubt == Doubt::Prices;
    std::optional<SimplexResult> optimum;
    std::vector<std::size_t> optimum_basis;
    std::optional<SimplexStatus> other_end;
    // Whether some start ended at an optimum whose values break a row, and whether any reached a
    // verdict (an optimum, an infeasible or an unbounded end).
    bool some_optimum_broke = false;
    bool some_verdict = false;
    std::optional<SimplexStatus> first_verdict;  // the first unproved optimum or infeasible end
    double first_cost = 0.0;
    bool first_in_long_double = false;
    auto same_verdict = [&](SimplexStatus verdict, const SimplexResult& settled) {
      if (settled.status != verdict) return false;
      return !settled.optimal() || costs_agree(first_cost, settled.solution->objective, tolerances_.agree_cost_share);
    };
    for (const SettleStart start : kSettleStarts) {
      if (stop_asked(control_)) return stopped();
      std::vector<std::size_t> basis;
      const bool quick = in_double(start);
      SimplexResult settled = quick ? attempt<SimplexEngine<double>>(start, rounded_basis, basis)
                                    : attempt<SettleEngine>(start, rounded_basis, basis);
      iterations_ += settled.iterations;
      if (settled.status == SimplexStatus::Stopped) return ended(std::move(settled));
      some_optimum_broke |= settled.status == SimplexStatus::NumericalFailure;
      some_verdict |= settled.optimal() || settled.status == SimplexStatus::Infeasible ||
                      settled.status == SimplexStatus::Unbounded;
      if (stop_asked(control_)) return stopped();
      if (settled.optimal()) {
        if (judge_.doubt_at(basis) == Doubt::None) return figures_at(basis, std::move(settled), result);
      } else if (settled.status == SimplexStatus::Infeasible) {
        if (!feasible && judge_.infeasibility_certain(basis)) return infeasible(result);
      }
      // A verdict no proof settles stands on the edge of the programme's limits (thin: either
      // verdict is right there). Two starts that reach it, one of them in long double, decide it;
      // the other starts would only cost a thousand exchanges more to say the same.
      if (first_verdict && same_verdict(*first_verdict, settled) && (first_in_long_double || !quick)) {
        if (settled.optimal()) return figures_at(basis, std::move(settled), result);
        if (!feasible) return infeasible(result);
      }
      if (!first_verdict && (settled.optimal() || settled.status == SimplexStatus::Infeasible)) {
        first_verdict = settled.status;
        first_cost = settled.optimal() ? settled.solution->objective : 0.0;
        first_in_long_double = !quick;
      }
      if (settled.optimal()) {
        if (!optimum || !quick) {
          optimum = std::move(settled);
          optimum_basis = basis;
        }
      } else if (settled.status == SimplexStatus::Infeasible) {
        if (!other_end) other_end = settled.status;
      } else if (settled.status == SimplexStatus::Unbounded && !other_end) {
        other_end = settled.status;
      }
    }
    // No start proved its verdict: the programme stands on the edge of its limits, where either
    // verdict is as good. An optimum found is handed back before any other end.
    if (optimum) return figures_at(optimum_basis, std::move(*optimum), result);
    // No start reached a verdict, and some ended at a basis whose best values still break a row by
    // more than the doubt share of its size: a limit of 6e-13 beside coefficients of 1e3 on feeds a
    // total of 0 holds at 0.0. No ration meets that row, and the rounded "optimum" at 0.0 was no
    // answer.
    const bool no_ration = other_end == SimplexStatus::Infeasible || (!some_verdict && some_optimum_broke);
    if (feasible) {
      // The rounded basis holds its values in long double; its long double prices may hold too
      // where only its conditioning was in doubt. Where neither set of prices holds, and the
      // settling step found no feasible ration, the programme is feasible by a hair at most (an edge
      // compound feed: infeasible in exact arithmetic, feasible with its limits moved 1e-9 out), and
      // "no feasible ration" is as right as an optimum whose prices are noise of 1e5.
      if (figures_hold(lp_, result, tolerances_)) return ended(std::move(result));
      if (SimplexResult wide = wide_figures(rounded_basis); figures_hold(lp_, wide, wide_tolerances_)) {
        return ended(std::move(wide));
      }
      if (!no_ration) return ended(std::move(result));
    }
    if (no_ration) return infeasible(result);
    if (other_end == SimplexStatus::Unbounded) return ended(core_.conclude(SimplexStatus::Unbounded));
    return ended(std::move(result));
  }

 private:
  // One attempt under the settling set, in the engine's own number type; its end, and in `basis`
  // the basis it ended at.
  template <typename Engine>
  SimplexResult attempt(SettleStart start, const std::vector<std::size_t>& rounded_basis,
                        std::vector<std::size_t>& basis) {
    const bool warm = from_rounded_basis(start);
    std::vector<std::size_t> from = warm ? rounded_basis : std::vector<std::size_t>{};
    std::size_t iterations = 0;
    if (in_double(start)) {
      SimplexTolerances apart = wide_tolerances_;
      apart.limit_perturbation = wide_tolerances_.quick_perturbation;
      Engine perturbed(lp_, apart);
      if (stop_asked(control_)) return stopped();
      if (warm && !perturbed.warm_start(from)) return perturbed.conclude(SimplexStatus::Failed);
      const SimplexResult first = perturbed.solve(control_);
      if (first.status == SimplexStatus::Stopped) return first;
      iterations = first.iterations;
      from = perturbed.basis();
      if (stop_asked(control_)) return stopped();
    }
    Engine engine(lp_, wide_tolerances_);
    if (stop_asked(control_)) return stopped();
    if (!from.empty() && !engine.warm_start(from)) return engine.conclude(SimplexStatus::Failed);
    if (start == SettleStart::Lowest) engine.choose_lowest_column_first();
    SimplexResult result = engine.solve(control_);
    result.iterations += iterations;
    basis = engine.basis();
    return result;
  }

  SimplexResult ended(SimplexResult r) const {
    r.iterations = iterations_;
    r.settled = true;
    return r;
  }
  SimplexResult stopped() const {
    SimplexResult r;
    r.status = SimplexStatus::Stopped;
    return ended(std::move(r));
  }
  // An infeasible end at the rounded iterations' last point, whose values mark the limits it breaks.
  SimplexResult infeasible(SimplexResult& result) const {
    if (result.status == SimplexStatus::Infeasible) return ended(std::move(result));
    return ended(core_.conclude(SimplexStatus::Infeasible));
  }
  // The long double figures at a basis.
  SimplexResult wide_figures(const std::vector<std::size_t>& basis) {
    if (!judge_.adopt_basis(basis)) return judge_.conclude(SimplexStatus::Failed);
    return judge_.optimum_here(true);
  }

  // The figures of a proved optimum: the rounded optimum's own where it costs the same and they
  // pass the self-check (a degenerate vertex has many bases), else the rounded arithmetic's at the
  // settled basis, else the settling engine's own, else long double ones at the basis.
  SimplexResult figures_at(const std::vector<std::size_t>& basis, SimplexResult settled, SimplexResult& result) {
    if (result.optimal() &&
        costs_agree(result.solution->objective, settled.solution->objective, tolerances_.settled_cost_share) &&
        figures_hold(lp_, result, tolerances_)) {
      return ended(std::move(result));
    }
    if (stop_asked(control_)) return stopped();
    if (core_.adopt_basis(basis)) {
      SimplexResult here = core_.optimum_here();
      if (figures_hold(lp_, here, tolerances_)) return ended(std::move(here));
    }
    if (figures_hold(lp_, settled, wide_tolerances_)) return ended(std::move(settled));
    if (stop_asked(control_)) return stopped();
    if (SimplexResult wide = wide_figures(basis); figures_hold(lp_, wide, wide_tolerances_)) return ended(std::move(wide));
    return ended(std::move(settled));
  }

  SimplexCore& core_;
  const LpProblem& lp_;
  const SimplexTolerances& tolerances_;
  const SimplexTolerances& wide_tolerances_;
  const SimplexControl& control_;
  SettleEngine judge_;  // proves verdicts, in long double on the scaled programme
  std::size_t iterations_ = 0;
};

SimplexResult settle(SimplexCore& core, SimplexResult result, const LpProblem& lp, const SimplexTolerances& tolerances,
                     const SimplexControl& control) {
  if (tolerances.settle == nullptr || !ends_in_doubt(result.status)) return result;
  return Settler(core, lp, tolerances, control).run(std::move(result));
}

}  // namespace

bool stop_asked(const SimplexControl& control) {
  if (control.progress != nullptr && control.progress->stop_requested()) return true;
  return control.stop_requested && control.stop_requested();
}

SimplexResult solve_lp(const LpProblem& lp, const SimplexTolerances& tolerances,
                       const SimplexControl& control) noexcept {
  try {
    SimplexCore core(lp, tolerances);
    SimplexResult result = core.solve(control);
    if (result.status != SimplexStatus::NumericalFailure) return settle(core, std::move(result), lp, tolerances, control);
    // A numerical failure is tried once more from the starting basis, the entering column always the
    // lowest one that improves: the most negative reduced cost had led through bases so
    // ill-conditioned that phase 2 kept breaking rows (boundary rations whose exact optimum exists).
    // Only an optimum that passes the same check, or a stop, replaces the failure.
    SimplexCore again(lp, tolerances);
    again.choose_lowest_column_first();
    SimplexResult second = again.solve(control);
    second.iterations += result.iterations;
    if (second.status == SimplexStatus::Stopped) return second;
    if (second.optimal()) return settle(again, std::move(second), lp, tolerances, control);
    return settle(core, std::move(result), lp, tolerances, control);
  } catch (...) {
    return SimplexResult{SimplexStatus::Failed, 0, std::nullopt, std::nullopt, std::nullopt};
  }
}

}  // namespace zelk
