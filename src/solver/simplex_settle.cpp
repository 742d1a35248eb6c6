#include "solver/simplex_settle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/dense_inverse.h"

namespace zelk {
namespace {

using Real = long double;

// Long double carries about 19 digits. A quantity is taken as zero when it lies within this share
// of the sum of the magnitudes it was summed from: that leaves 8 digits for the conditioning of a
// basis before noise can pass for a sign.
constexpr Real kRelative = 1e-11L;
// The noise of long double a value or reduced cost may carry, as a share of its size (at least its
// column's own size, or 1 for a reduced cost),
// before the basis it comes from is too ill-conditioned to judge.
constexpr Real kTrusted = 1e-9L;
// An entry of the entering column below this share of its largest one never pivots.
constexpr Real kPivotShare = 1e-12L;
// Exchanges between fresh factorisations.
constexpr std::size_t kRefactorInterval = 32;
// Phase 2 hands a value below zero back to phase 1 at most this often.
constexpr int kPhase1Returns = 3;
// Steps in a row that move nothing, after which the lowest improving column enters (Bland's rule).
constexpr std::size_t kDegenerateRun = 50;

// A basis of the standard form with its inverse, values and prices, all in long double.
class PreciseBasis {
 public:
  explicit PreciseBasis(const StandardForm& form)
      : f_(form), m_(form.rows), inverse_(m_ * m_), values_(m_), value_bound_(m_), prices_(m_),
        floor_(form.columns(), 1.0L) {
    // A surplus, slack or artificial is measured in its row's units: a mineral row in % has a size
    // of 1e-7, and its shortfall of 1e-12 is no noise there.
    std::vector<Real> row_size(m_, 0.0L);
    for (std::size_t i = 0; i < m_; ++i) row_size[i] = fabsl(static_cast<Real>(form.rhs[i]));
    for (std::size_t k = 0; k < form.start[form.caller_columns]; ++k) {
      row_size[form.row[k]] = std::max(row_size[form.row[k]], fabsl(static_cast<Real>(form.value[k])));
    }
    for (std::size_t j = form.caller_columns; j < form.columns(); ++j) floor_[j] = row_size[form.row[form.start[j]]];
  }

  std::vector<std::size_t> basis;

  // B^-1 and fresh values; false when B is singular. The surplus, slack and artificial columns are
  // signed unit columns, each on its own row, so that only the block of the basic caller columns on
  // the rows no unit column covers (C) needs elimination; with S the caller columns' entries on the
  // covered rows and D the unit coefficients, B^-1 = [C^-1 0; -D^-1·S·C^-1 D^-1].
  bool factorise() {
    std::vector<std::size_t> structural;
    std::vector<long> unit_on_row(m_, -1);
    for (std::size_t p = 0; p < m_; ++p) {
      const std::size_t j = basis[p];
      if (j < f_.caller_columns) {
        structural.push_back(p);
        continue;
      }
      const std::size_t r = f_.row[f_.start[j]];
      if (unit_on_row[r] >= 0) return false;  // two unit columns on one row
      unit_on_row[r] = static_cast<long>(p);
    }
    std::vector<std::size_t> free_rows;
    std::vector<long> free_index(m_, -1);
    for (std::size_t r = 0; r < m_; ++r) {
      if (unit_on_row[r] >= 0) continue;
      free_index[r] = static_cast<long>(free_rows.size());
      free_rows.push_back(r);
    }
    const std::size_t k = structural.size();
    if (free_rows.size() != k) return false;
    std::vector<Real> c(k * k, 0.0L);
    for (std::size_t f = 0; f < k; ++f) {
      const std::size_t j = basis[structural[f]];
      for (std::size_t e = f_.start[j]; e < f_.start[j + 1]; ++e) {
        const long g = free_index[f_.row[e]];
        if (g >= 0) c[static_cast<std::size_t>(g) * k + f] = f_.value[e];
      }
    }
    std::vector<Real> c_inverse;
    if (!invert(c, k, c_inverse)) return false;
    std::fill(inverse_.begin(), inverse_.end(), 0.0L);
    for (std::size_t f = 0; f < k; ++f) {
      for (std::size_t g = 0; g < k; ++g) inverse_[structural[f] * m_ + free_rows[g]] = c_inverse[f * k + g];
    }
    std::vector<Real> acc(k);
    for (std::size_t r = 0; r < m_; ++r) {
      if (unit_on_row[r] < 0) continue;
      const std::size_t p = static_cast<std::size_t>(unit_on_row[r]);
      const Real d = 1.0L / static_cast<Real>(f_.value[f_.start[basis[p]]]);
      std::fill(acc.begin(), acc.end(), 0.0L);
      for (std::size_t f = 0; f < k; ++f) {
        const std::size_t j = basis[structural[f]];
        for (std::size_t e = f_.start[j]; e < f_.start[j + 1]; ++e) {
          if (f_.row[e] != r) continue;
          const Real a = f_.value[e];
          for (std::size_t g = 0; g < k; ++g) acc[g] += a * c_inverse[f * k + g];
        }
      }
      inverse_[p * m_ + r] = d;
      for (std::size_t g = 0; g < k; ++g) inverse_[p * m_ + free_rows[g]] = -d * acc[g];
    }
    compute_values();
    return true;
  }

  // Gauss-Jordan with partial pivoting on the k x k matrix a; false when it is singular.
  static bool invert(std::vector<Real>& a, std::size_t k, std::vector<Real>& inverse) {
    inverse.resize(k * k);
    return gauss_jordan_inverse(a.data(), inverse.data(), k, Real{0});
  }

  // x_B = B^-1·b and, per value, the sum of the magnitudes it came from.
  void compute_values() {
    for (std::size_t p = 0; p < m_; ++p) {
      Real s = 0.0L;
      Real bound = 0.0L;
      for (std::size_t i = 0; i < m_; ++i) {
        const Real term = inverse_[p * m_ + i] * static_cast<Real>(f_.rhs[i]);
        s += term;
        bound += fabsl(term);
      }
      values_[p] = s;
      value_bound_[p] = bound;
    }
  }

  // y = c_B·B^-1 for the costs of the basic columns, by position.
  void price(const std::vector<Real>& basic_cost) {
    std::fill(prices_.begin(), prices_.end(), 0.0L);
    for (std::size_t p = 0; p < m_; ++p) {
      const Real c = basic_cost[p];
      if (c == 0.0L) continue;
      for (std::size_t i = 0; i < m_; ++i) prices_[i] += c * inverse_[p * m_ + i];
    }
  }

  // d_j = c_j - y·a_j; `scale` gets the sum of the magnitudes it came from.
  Real reduced_cost(const std::vector<Real>& cost, std::size_t j, Real& scale) const {
    Real d = cost[j];
    scale = fabsl(d);
    for (std::size_t k = f_.start[j]; k < f_.start[j + 1]; ++k) {
      const Real term = prices_[f_.row[k]] * static_cast<Real>(f_.value[k]);
      d -= term;
      scale += fabsl(term);
    }
    return d;
  }

  // alpha = B^-1·a_q, and per entry the sum of the magnitudes it came from.
  void ftran(std::size_t q, std::vector<Real>& alpha, std::vector<Real>& bound) const {
    for (std::size_t p = 0; p < m_; ++p) {
      Real s = 0.0L;
      Real b = 0.0L;
      for (std::size_t k = f_.start[q]; k < f_.start[q + 1]; ++k) {
        const Real term = inverse_[p * m_ + f_.row[k]] * static_cast<Real>(f_.value[k]);
        s += term;
        b += fabsl(term);
      }
      alpha[p] = s;
      bound[p] = b;
    }
  }

  // Column q enters at position r: the inverse and the values by one elimination step.
  void exchange(std::size_t q, std::size_t r, const std::vector<Real>& alpha) {
    const Real pivot = alpha[r];
    Real* const pivot_row = &inverse_[r * m_];
    for (std::size_t k = 0; k < m_; ++k) pivot_row[k] /= pivot;
    const Real step = values_[r] / pivot;
    for (std::size_t p = 0; p < m_; ++p) {
      if (p == r || alpha[p] == 0.0L) continue;
      Real* const row = &inverse_[p * m_];
      for (std::size_t k = 0; k < m_; ++k) row[k] -= alpha[p] * pivot_row[k];
      values_[p] -= alpha[p] * step;
    }
    values_[r] = step;
    value_bound_[r] /= fabsl(pivot);
    basis[r] = q;
  }

  Real value(std::size_t p) const { return values_[p]; }
  // Whether a basic value is zero within the precision of its sum, and never of less than that of
  // its column's own size: a value at zero summed from tiny terms carries the noise of the inverse
  // all the same.
  bool zero(std::size_t p) const { return fabsl(values_[p]) <= noise(p); }
  bool below_zero(std::size_t p) const { return values_[p] < -noise(p); }
  Real size(std::size_t p) const { return floor_[basis[p]]; }
  Real noise(std::size_t p) const { return kRelative * std::max(value_bound_[p], floor_[basis[p]]); }

 private:
  const StandardForm& f_;
  std::size_t m_;
  std::vector<Real> inverse_;  // m x m, row-major, row p for basis position p
  std::vector<Real> values_;
  std::vector<Real> value_bound_;
  std::vector<Real> prices_;
  std::vector<Real> floor_;  // per column: the least size its noise is measured against
};

// The two-phase simplex on a PreciseBasis. Artificial columns never enter; in phase 2 one still
// basic (at zero, on a row the others repeat) leaves at the first step that would move it.
class PreciseSimplex {
 public:
  explicit PreciseSimplex(const StandardForm& form, bool lowest_first = false)
      : lowest_first_(lowest_first), f_(form), m_(form.rows), N_(form.columns()), basis_(form), basic_(N_, 0), cost_(N_, 0.0L),
        basic_cost_(m_, 0.0L), alpha_(m_), alpha_bound_(m_) {
    basis_.basis = form.unit_of_row;
    for (const std::size_t j : basis_.basis) basic_[j] = 1;
    cap_ = 10 * (m_ + N_) + 200;
  }

  SettledProgramme run() {
    SettledProgramme out;
    if (!basis_.factorise()) return out;
    start_phase(true);
    for (;;) {
      const Iteration it = iterate();
      if (it == Iteration::Failed) return out;
      if (it == Iteration::Unbounded) {
        out.end = phase1_ ? SettledEnd::Undecided : SettledEnd::Unbounded;
        return out;
      }
      if (it == Iteration::Exchanged) continue;
      if (phase1_) {
        if (!feasible()) {
          out.end = SettledEnd::Infeasible;
          return out;
        }
        start_phase(false);
        continue;
      }
      if (!feasible()) {
        // The steps of phase 2 left a value below zero: phase 1 takes it up again from here.
        if (++returns_ > kPhase1Returns) return out;
        start_phase(true);
        continue;
      }
      out.end = SettledEnd::Optimal;
      out.basis = basis_.basis;
      for (std::size_t p = 0; p < m_; ++p) out.objective += cost_[basis_.basis[p]] * basis_.value(p);
      return out;
    }
  }

 private:
  enum class Iteration { Exchanged, PhaseEnd, Unbounded, Failed };

  // Phase 1 is composite: it prices an artificial off zero at +1 and any basic value below zero
  // at -1, so that it can start from a basis whose values break a sign.
  void start_phase(bool phase1) {
    phase1_ = phase1;
    for (std::size_t j = 0; j < N_; ++j) {
      cost_[j] = f_.artificial[j] ? (phase1 ? 1.0L : 0.0L) : (phase1 ? 0.0L : static_cast<Real>(f_.cost[j]));
    }
    degenerate_ = 0;
  }

  void basic_costs() {
    for (std::size_t p = 0; p < m_; ++p) {
      const bool artificial = f_.artificial[basis_.basis[p]] != 0;
      basic_cost_[p] = !phase1_                  ? cost_[basis_.basis[p]]
                       : basis_.below_zero(p)    ? -1.0L
                       : artificial              ? 1.0L
                                                 : 0.0L;
    }
  }

  bool feasible() const {
    for (std::size_t p = 0; p < m_; ++p) {
      if (basis_.below_zero(p) || (f_.artificial[basis_.basis[p]] && !basis_.zero(p))) return false;
    }
    return true;
  }

  Iteration iterate() {
    if (++passes_ > cap_) return Iteration::Failed;
    std::size_t q = choose_entering();
    if (q == N_ && since_factorised_ > 0) {
      // A phase ends only on a fresh factorisation.
      if (!refactorise()) return Iteration::Failed;
      q = choose_entering();
    }
    if (q == N_) return Iteration::PhaseEnd;
    basis_.ftran(q, alpha_, alpha_bound_);
    const std::size_t r = choose_leaving();
    if (r == m_) return Iteration::Unbounded;
    degenerate_ = basis_.zero(r) ? degenerate_ + 1 : 0;
    basic_[basis_.basis[r]] = 0;
    basis_.exchange(q, r, alpha_);
    basic_[q] = 1;
    if (++since_factorised_ >= kRefactorInterval && !refactorise()) return Iteration::Failed;
    return Iteration::Exchanged;
  }

  bool refactorise() {
    since_factorised_ = 0;
    return basis_.factorise();
  }

  // The most negative reduced cost, or the lowest improving column after a run of steps that moved
  // nothing; N_ for none.
  std::size_t choose_entering() {
    basic_costs();
    basis_.price(basic_cost_);
    const bool bland = lowest_first_ || degenerate_ >= kDegenerateRun;
    std::size_t chosen = N_;
    Real best = 0.0L;
    for (std::size_t j = 0; j < N_; ++j) {
      if (basic_[j] || f_.artificial[j]) continue;
      Real scale = 0.0L;
      const Real d = basis_.reduced_cost(cost_, j, scale);
      if (!(d < -kRelative * scale)) continue;
      // Compared per unit of their scale, so that a row in % does not lose to one in Mcal.
      const Real relative = d / scale;
      if (chosen == N_ || relative < best) {
        chosen = j;
        best = relative;
      }
      if (bland) break;
    }
    return chosen;
  }

  // The smallest ratio; among ratios within noise of it the largest entry, or under Bland's rule
  // the lowest basic column. m_ for none (unbounded).
  std::size_t choose_leaving() const {
    // An entry pivots when it stands clear of the noise of its own sum and of the column's largest
    // entry: an inverse carries the rounding of every step since its factorisation, and a pivot on
    // 1e-17 where the entry was truly 0.0 broke the basis.
    Real largest = 0.0L;
    for (std::size_t p = 0; p < m_; ++p) largest = std::max(largest, fabsl(alpha_[p]));
    auto pivots = [&](std::size_t p) {
      const Real a = fabsl(alpha_[p]);
      return a > kRelative * alpha_bound_[p] && a > kPivotShare * largest;
    };
    // A value below zero (phase 1 pays for it) limits the step only where the step raises it to
    // zero; any other value where the step lowers it.
    auto limits = [&](std::size_t p) {
      if (!pivots(p)) return false;
      return phase1_ && basis_.below_zero(p) ? alpha_[p] < 0.0L : alpha_[p] > 0.0L;
    };
    auto ratio = [&](std::size_t p) {
      return basis_.below_zero(p) ? basis_.value(p) / alpha_[p] : std::max(basis_.value(p), 0.0L) / alpha_[p];
    };
    Real least = std::numeric_limits<Real>::infinity();
    for (std::size_t p = 0; p < m_; ++p) {
      // An artificial still basic in phase 2 stands at zero and must not move.
      if (!phase1_ && pivots(p) && f_.artificial[basis_.basis[p]]) return p;
      if (limits(p)) least = std::min(least, ratio(p));
    }
    if (least == std::numeric_limits<Real>::infinity()) return m_;
    const bool bland = degenerate_ >= kDegenerateRun;
    std::size_t chosen = m_;
    for (std::size_t p = 0; p < m_; ++p) {
      if (!limits(p)) continue;
      if (ratio(p) > least * (1.0L + kRelative)) continue;
      if (chosen == m_) {
        chosen = p;
      } else if (bland ? basis_.basis[p] < basis_.basis[chosen] : alpha_[p] > alpha_[chosen]) {
        chosen = p;
      }
    }
    return chosen;
  }

  bool lowest_first_;
  const StandardForm& f_;
  std::size_t m_;
  std::size_t N_;
  PreciseBasis basis_;
  std::vector<unsigned char> basic_;
  std::vector<Real> cost_;
  std::vector<Real> basic_cost_;
  std::vector<Real> alpha_;
  std::vector<Real> alpha_bound_;
  bool phase1_ = true;
  int returns_ = 0;
  std::size_t degenerate_ = 0;
  std::size_t since_factorised_ = 0;
  std::size_t passes_ = 0;
  std::size_t cap_ = 0;
};

}  // namespace

SettledProgramme settle_programme(const StandardForm& form) {
  try {
    SettledProgramme settled = PreciseSimplex(form).run();
    if (settled.end != SettledEnd::Undecided) return settled;
    // Once more with the lowest improving column throughout: the largest reduced cost had led to a
    // basis singular even in long double.
    return PreciseSimplex(form, true).run();
  } catch (...) {
    return {};
  }
}

Doubt optimum_doubt(const StandardForm& form, const std::vector<std::size_t>& basis) {
  try {
    PreciseBasis b(form);
    b.basis = basis;
    if (!b.factorise()) return Doubt::Prices;
    // Values below zero, or an artificial off it, beyond the noise of long double: on a programme
    // pinned down to a sliver, a basis whose values break a sign by 1e-9 can cost a third more than
    // the optimum and still pass every check of the rounded iterations.
    for (std::size_t p = 0; p < form.rows; ++p) {
      if (b.below_zero(p) || (form.artificial[basis[p]] && !b.zero(p))) return Doubt::Values;
      // A basis so ill-conditioned that long double cannot tell a value to 1e-9 is no verdict: the
      // rounded inverse called one optimal whose inverse had entries of 1e17 (a third too dear).
      if (b.noise(p) > kTrusted * std::max(fabsl(b.value(p)), b.size(p))) return Doubt::Prices;
    }
    std::vector<Real> cost(form.columns(), 0.0L);
    std::vector<unsigned char> basic(form.columns(), 0);
    for (std::size_t j = 0; j < form.columns(); ++j) cost[j] = form.artificial[j] ? 0.0L : form.cost[j];
    std::vector<Real> basic_cost(form.rows);
    for (std::size_t p = 0; p < form.rows; ++p) {
      basic[basis[p]] = 1;
      basic_cost[p] = cost[basis[p]];
    }
    b.price(basic_cost);
    for (std::size_t j = 0; j < form.columns(); ++j) {
      if (basic[j] || form.artificial[j]) continue;
      Real scale = 0.0L;
      const Real d = b.reduced_cost(cost, j, scale);
      if (d < -kRelative * scale || kRelative * scale > kTrusted * std::max(fabsl(d), 1.0L)) return Doubt::Prices;
    }
    return Doubt::None;
  } catch (...) {
    return Doubt::Prices;
  }
}

}  // namespace zelk
