#include "solver/simplex_core.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/channel/user_channel.h"

namespace zelk {
namespace {

// The iteration counter behind the progress line runs on for the whole program run: a solve that
// ends after an odd number of iterations leaves the next one's first counter() one iteration early.
unsigned g_progress_tick = 0;

}  // namespace

SimplexCore::SimplexCore(const LpProblem& lp, const SimplexTolerances& tolerances)
    : tol_(tolerances), rounder_(tolerances), eps_(tolerances.zero_tolerance) {
  try {
    valid_ = build_columns(lp);
    if (valid_) build_starting_basis();
  } catch (...) {
    valid_ = false;
  }
}

double SimplexCore::apply(QuantityRule rule, double value) const { return rounder_(rule, value); }

double SimplexCore::CLEANZERO(double value) const { return rounder_.clean(value); }

// ---- set-up ------------------------------------------------------------------------------------

bool SimplexCore::build_columns(const LpProblem& lp) {
  m_ = lp.num_rows();
  n_ = lp.num_columns;
  if (lp.cost.size() != n_ || lp.rhs.size() != m_ || lp.matrix.size() != m_ * n_) return false;
  for (double c : lp.cost) {
    if (!std::isfinite(c)) return false;
  }
  for (double v : lp.matrix) {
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
  std::size_t lower_rows = 0;
  for (LpRowKind k : kind) lower_rows += k == LpRowKind::Lower ? 1 : 0;
  N_ = n_ + lower_rows + m_;

  col_start_.assign(1, 0);
  col_start_.reserve(N_ + 1);
  is_artificial_.assign(N_, false);
  APRICES.assign(N_, 0.0);
  ACOSTS.assign(N_, 0.0);
  for (std::size_t j = 0; j < n_; ++j) {
    for (std::size_t i = 0; i < m_; ++i) {
      const double a = lp.at(i, j) * row_sign_[i];
      if (a != 0.0) {
        col_row_.push_back(i);
        col_value_.push_back(a);
      }
    }
    col_start_.push_back(col_row_.size());
    APRICES[j] = lp.cost[j];
  }
  auto unit_column = [&](std::size_t row, double value) {
    col_row_.push_back(row);
    col_value_.push_back(value);
    col_start_.push_back(col_row_.size());
  };
  for (std::size_t i = 0; i < m_; ++i) {
    if (kind[i] == LpRowKind::Lower) unit_column(i, -1.0);  // surplus
  }
  ABASIS.resize(m_);
  for (std::size_t i = 0; i < m_; ++i) {
    const std::size_t column = col_start_.size() - 1;
    unit_column(i, 1.0);
    ABASIS[i] = column;
    if (kind[i] != LpRowKind::Upper) {
      is_artificial_[column] = true;
      ACOSTS[column] = kArtificialCost;
    }
  }
  return true;
}

void SimplexCore::build_starting_basis() {
  ABINV.assign(m_ * m_, 0.0);
  for (std::size_t i = 0; i < m_; ++i) ABINV[i * m_ + i] = 1.0;
  basis_position_.assign(N_, -1);
  ACB.resize(m_);
  AXB.resize(m_);
  for (std::size_t i = 0; i < m_; ++i) {
    basis_position_[ABASIS[i]] = static_cast<long>(i);
    ACB[i] = ACOSTS[ABASIS[i]];
    AXB[i] = rhs_[i];
  }
  API.assign(m_, 0.0);
  ACANDIDATES.assign(N_, 0);
  AREDCOSTS.assign(N_, 0.0);
  alpha_.assign(m_, 0.0);
  eta_.assign(m_, 0.0);
  old_row_.assign(m_, 0.0);
  old_row_nz_.assign(m_, 0);
  const std::size_t dimension = m_ + N_;
  degenerate_run_limit_ = std::max<std::size_t>(static_cast<std::size_t>(tol_.min_degenerate_run), dimension);
  iteration_cap_ = static_cast<std::size_t>(tol_.iterations_per_dimension) * dimension +
                   static_cast<std::size_t>(tol_.iteration_allowance);
}

// ---- the iteration steps -------------------------------------------------------------------------

bool SimplexCore::DOCOUNT(const SimplexControl& control) {
  if (control.progress != nullptr && control.progress->stop_requested()) return false;
  if (control.stop_requested && control.stop_requested()) return false;
  if (++g_progress_tick >= 2) {
    g_progress_tick = 0;
    if (control.progress != nullptr) control.progress->counter();
  }
  return true;
}

void SimplexCore::CALC_SPROD() {
  // π = -c_B·B^-1, walked by rows of the inverse: each π_j still sums its terms in row order.
  std::fill(API.begin(), API.end(), 0.0);
  for (std::size_t i = 0; i < m_; ++i) {
    const double cb = ACB[i];
    if (std::fabs(cb) <= eps_) continue;
    const double* row = &ABINV[i * m_];
    for (std::size_t j = 0; j < m_; ++j) {
      if (std::fabs(row[j]) > eps_) API[j] -= cb * row[j];
    }
  }
  for (double& pi : API) pi = apply(tol_.multiplier, pi);

  // d_j = c_j + π·a_j for every column that is neither basic nor artificial, ascending.
  candidate_count_ = 0;
  for (std::size_t j = 0; j < N_; ++j) {
    if (basis_position_[j] >= 0 || is_artificial_[j]) continue;
    double d = ACOSTS[j];
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) {
      const double pi = API[col_row_[k]];
      const double a = col_value_[k];
      if (std::fabs(pi) > eps_ && std::fabs(a) > eps_) d += a * pi;
    }
    ACANDIDATES[candidate_count_] = j;
    AREDCOSTS[candidate_count_] = apply(tol_.reduced_cost, d);
    ++candidate_count_;
  }
}

bool SimplexCore::GIR_VEKTOR() {
  // The most negative reduced cost enters, the first (lowest column) on ties; under Bland's rule the
  // first negative one does.
  std::size_t chosen = candidate_count_;
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    if (AREDCOSTS[k] >= -eps_) continue;
    if (chosen == candidate_count_ || AREDCOSTS[k] < AREDCOSTS[chosen]) chosen = k;
    if (bland_) break;
  }
  if (chosen < candidate_count_) {
    NENTERCOL = ACANDIDATES[chosen];
    return true;
  }
  if (!LPHASE1) {
    end_ = End::Optimal;
    return false;
  }
  if (!ZEROVALUE()) {
    end_ = End::Infeasible;
    return false;
  }
  // Phase switch: artificial columns still basic at 0.0 stay, with cost 0.0 and a zero column.
  SETARTIAITOZERO();
  LPHASE1 = false;
  ACOSTS = APRICES;
  for (std::size_t i = 0; i < m_; ++i) ACB[i] = ACOSTS[ABASIS[i]];
  LPHASECHANGED = true;
  bland_ = false;
  degenerate_run_ = 0;
  return true;
}

bool SimplexCore::ZEROVALUE() const {
  for (std::size_t i = 0; i < m_; ++i) {
    if (is_artificial_[ABASIS[i]] && std::fabs(AXB[i]) >= tol_.equal_tolerance) return false;
  }
  return true;
}

void SimplexCore::SETARTIAITOZERO() {
  for (std::size_t j = 0; j < N_; ++j) {
    if (!is_artificial_[j]) continue;
    for (std::size_t k = col_start_[j]; k < col_start_[j + 1]; ++k) col_value_[k] = 0.0;
  }
}

bool SimplexCore::CIKAN_VEKTOR() {
  const std::size_t q = NENTERCOL;
  // FTRAN. Until the first exchange the inverse is the unit matrix and the column is taken as stored.
  if (LFIRSTITER) {
    std::fill(alpha_.begin(), alpha_.end(), 0.0);
    for (std::size_t k = col_start_[q]; k < col_start_[q + 1]; ++k) alpha_[col_row_[k]] = col_value_[k];
    LFIRSTITER = false;
  } else {
    for (std::size_t i = 0; i < m_; ++i) {
      const double* row = &ABINV[i * m_];
      double s = 0.0;
      for (std::size_t k = col_start_[q]; k < col_start_[q + 1]; ++k) {
        const double a = col_value_[k];
        const double b = row[col_row_[k]];
        if (std::fabs(b) > eps_ && std::fabs(a) > eps_) s += b * a;
      }
      alpha_[i] = apply(tol_.alpha, s);
    }
  }

  // Ratio test: the smallest ratio leaves; among equal ratios the lowest basic column.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t leave = kNone;
  double best = 0.0;
  const double pivot_min = std::max(eps_, tol_.pivot_tolerance);
  auto ratio_of = [&](std::size_t i, double& ratio) {
    const double a = alpha_[i];
    if (a > pivot_min) {
      // A basic value below zero can only be rounding noise (no row starts negative): it counts as
      // 0.0, else the step would drive it further below.
      ratio = AXB[i] <= eps_ ? 0.0 : apply(tol_.ratio, AXB[i] / a);
      return ratio >= 0.0;
    }
    // A basic artificial at 0.0 must leave before phase 2 can move it off its row.
    if (!LPHASE1 && a < -pivot_min && is_artificial_[ABASIS[i]]) {
      ratio = 0.0;
      return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < m_; ++i) {
    double ratio;
    if (ratio_of(i, ratio) && (leave == kNone || ratio < best)) {
      leave = i;
      best = ratio;
    }
  }
  if (leave == kNone) {
    end_ = End::Unbounded;
    return false;
  }
  for (std::size_t i = leave + 1; i < m_; ++i) {
    double ratio;
    if (ratio_of(i, ratio) && std::fabs(ratio - best) < tol_.equal_tolerance && ABASIS[i] < ABASIS[leave]) leave = i;
  }
  const bool degenerate = std::fabs(best) < tol_.equal_tolerance;
  degenerate_run_ = degenerate ? degenerate_run_ + 1 : 0;
  bland_ = degenerate_run_ >= degenerate_run_limit_;

  NLEAVEROW = leave;
  NPIVOT = alpha_[leave];
  assert(std::fabs(NPIVOT) > pivot_min);
  for (std::size_t i = 0; i < m_; ++i) {
    eta_[i] = apply(tol_.eta, i == leave ? 1.0 / NPIVOT : -(alpha_[i] / NPIVOT));
  }

  // Keep the old pivot row and clear it: the update rebuilds it as old / pivot.
  double* pivot_row = &ABINV[leave * m_];
  std::size_t nz = 0;
  for (std::size_t j = 0; j < m_; ++j) {
    old_row_[j] = pivot_row[j];
    pivot_row[j] = 0.0;
    if (std::fabs(old_row_[j]) > eps_) old_row_nz_[nz++] = j;
  }
  old_row_nz_count_ = nz;

  basis_position_[ABASIS[leave]] = -1;
  ACB[leave] = ACOSTS[q];
  ABASIS[leave] = q;
  basis_position_[q] = static_cast<long>(leave);
  return true;
}

void SimplexCore::CALC_BRINV() {
  for (std::size_t i = 0; i < m_; ++i) {
    const double e = eta_[i];
    if (std::fabs(e) <= eps_) continue;
    double* row = &ABINV[i * m_];
    for (std::size_t k = 0; k < old_row_nz_count_; ++k) {
      const std::size_t j = old_row_nz_[k];
      const double update = apply(tol_.inverse_update, e * old_row_[j]);
      if (std::fabs(update) <= eps_) continue;
      row[j] += update;
      if (std::fabs(row[j]) < eps_) row[j] = 0.0;
    }
  }
}

void SimplexCore::CALC_NEW_ABI() {
  // x := E·x with E the unit matrix whose column r is the eta column: x_r becomes e_r·x_r and every
  // other x_i becomes x_i + e_i·x_r, each from the old values.
  const std::size_t r = NLEAVEROW;
  const double xr = AXB[r];
  const bool xr_counts = std::fabs(xr) > eps_;
  for (std::size_t i = 0; i < m_; ++i) {
    if (i == r) continue;
    double s = 0.0;
    if (std::fabs(AXB[i]) > eps_) s += AXB[i];
    if (xr_counts && std::fabs(eta_[i]) > eps_) s += eta_[i] * xr;
    AXB[i] = apply(tol_.basic_value, s);
  }
  double s = 0.0;
  if (xr_counts && std::fabs(eta_[r]) > eps_) s = eta_[r] * xr;
  AXB[r] = apply(tol_.basic_value, s);
}

// ---- driver --------------------------------------------------------------------------------------

SimplexResult SimplexCore::solve(const SimplexControl& control) noexcept {
  try {
    if (!valid_) return make_result(SimplexStatus::Failed);
    std::size_t passes = 0;
    for (;;) {
      if (passes >= iteration_cap_) {
        SimplexResult capped = make_result(SimplexStatus::IterationLimit);
        capped.iterations = passes;
        return capped;
      }
      if (!DOCOUNT(control)) {
        SimplexResult stopped = make_result(SimplexStatus::Stopped);
        stopped.iterations = passes;
        return stopped;
      }
      ++passes;
      CALC_SPROD();
      if (!GIR_VEKTOR()) break;
      if (LPHASECHANGED) {
        LPHASECHANGED = false;
        continue;
      }
      if (!CIKAN_VEKTOR()) break;
      CALC_BRINV();
      CALC_NEW_ABI();
    }
    SimplexStatus status = SimplexStatus::Optimal;
    if (end_ == End::Infeasible) status = SimplexStatus::Infeasible;
    if (end_ == End::Unbounded) status = SimplexStatus::Unbounded;
    SimplexResult result = make_result(status);
    result.iterations = passes;
    return result;
  } catch (...) {
    return SimplexResult{SimplexStatus::Failed, 0, std::nullopt, std::nullopt};
  }
}

SimplexResult SimplexCore::make_result(SimplexStatus status) const {
  SimplexResult result;
  result.status = status;
  if (status != SimplexStatus::Optimal && status != SimplexStatus::Infeasible &&
      status != SimplexStatus::Unbounded) {
    return result;
  }
  std::vector<double> x(n_, 0.0);
  std::vector<bool> basic(n_, false);
  for (std::size_t i = 0; i < m_; ++i) {
    if (ABASIS[i] < n_) {
      x[ABASIS[i]] = AXB[i] + 0.0;  // no -0.0
      basic[ABASIS[i]] = true;
    }
  }
  if (status != SimplexStatus::Optimal) {
    result.unsolved_point = UnsolvedPoint{std::move(x), std::move(basic)};
    return result;
  }
  SimplexSolution solution;
  solution.objective = 0.0;
  for (std::size_t j = 0; j < n_; ++j) solution.objective += APRICES[j] * x[j];
  solution.reduced_cost.assign(n_, 0.0);
  for (std::size_t k = 0; k < candidate_count_; ++k) {
    if (ACANDIDATES[k] < n_) solution.reduced_cost[ACANDIDATES[k]] = AREDCOSTS[k] + 0.0;
  }
  solution.shadow_price.resize(m_);
  for (std::size_t i = 0; i < m_; ++i) solution.shadow_price[i] = API[i] * row_sign_[i] + 0.0;
  solution.x = std::move(x);
  solution.basic = std::move(basic);
  result.solution = std::move(solution);
  return result;
}

SimplexResult solve_lp(const LpProblem& lp, const SimplexTolerances& tolerances,
                       const SimplexControl& control) noexcept {
  try {
    SimplexCore core(lp, tolerances);
    return core.solve(control);
  } catch (...) {
    return SimplexResult{SimplexStatus::Failed, 0, std::nullopt, std::nullopt};
  }
}

}  // namespace zelk
