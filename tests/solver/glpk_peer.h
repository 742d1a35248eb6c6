// GLPK as an independent solver of the same programme: the peer our simplex is checked against.
#pragma once

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/lp_problem.h"
#include "solver/simplex_result.h"

namespace zelk::test {

struct GlpkOutcome {
  int status = GLP_UNDEF;  // GLP_OPT, GLP_NOFEAS, GLP_UNBND, ...
  double objective = 0.0;
  std::vector<double> x;
  std::vector<double> column_dual;  // GLPK's reduced costs d_j = c_j - y·a_j
  std::vector<double> row_dual;     // GLPK's y: >= 0 on a binding lower row of a minimisation
};

// One glp_simplex run, presolve off, iterations capped, on a fresh problem object; with `exact`,
// GLPK's simplex in rational arithmetic (glp_exact) on the same binary numbers, the referee where
// floating point doubts. glp_exact takes a number that is not whole as the simplest fraction within
// 1e-10 of it, which moved a ration's limits enough to call an infeasible one feasible; every row,
// and the costs, are therefore scaled by a power of two (exact) until all their numbers are whole,
// which it takes as they are.
// `move` shifts every limit by move · max(1, |limit|): outward when positive (a fixed row becomes a
// range), inward when negative (a fixed row, and a lower and an upper row on the same terms at the
// same limit, stay as they are: an equation has no inside).
// The power of two that makes v a whole number (0 for one that is whole already).
inline int whole_shift(double v) {
  if (v == 0.0 || v == std::floor(v)) return 0;
  int e = 0;
  std::frexp(v, &e);
  return std::max(0, 53 - e);
}

// How far a solve may go, for the sweeps that referee thousands of programmes. From GLPK's first
// basis the exact simplex took 23 s on a badly scaled programme of 150 rows and over a minute on one
// of 600; `warm` starts it from the floating-point simplex's last basis instead, from which it needed
// 0.05 s and 1 s (the verdict is the exact simplex's either way, only its path is shorter).
// `seconds` caps each run of either simplex (0: no cap); a run cut short ends GLP_UNDEF.
struct GlpkLimits {
  bool warm = false;
  double seconds = 0.0;
};

inline GlpkOutcome solve_with_glpk(const LpProblem& lp, bool exact = false, double move = 0.0,
                                   const GlpkLimits& limits = {}) {
  const int rows = static_cast<int>(lp.num_rows());
  const int cols = static_cast<int>(lp.num_columns);
  std::vector<bool> pinned(rows, false);
  for (int i = 0; move < 0.0 && i < rows; ++i) {
    for (int k = i + 1; k < rows; ++k) {
      if (lp.kind[i] == LpRowKind::Fixed || lp.kind[k] == LpRowKind::Fixed || lp.kind[i] == lp.kind[k]) continue;
      if (std::fabs(lp.rhs[i] - lp.rhs[k]) > -move * std::max(1.0, std::fabs(lp.rhs[i]))) continue;
      bool same = true;
      for (int j = 0; j < cols && same; ++j) same = lp.at(i, j) == lp.at(k, j);
      if (same) pinned[i] = pinned[k] = true;
    }
  }
  std::vector<double> lower(rows, 0.0);
  std::vector<double> upper(rows, 0.0);
  std::vector<int> type(rows, GLP_FX);
  for (int i = 0; i < rows; ++i) {
    const double b = lp.rhs[i];
    const double d = pinned[i] ? 0.0 : move * std::max(1.0, std::fabs(b));
    if (lp.kind[i] == LpRowKind::Fixed) {
      type[i] = d > 0.0 ? GLP_DB : GLP_FX;
      lower[i] = b - std::max(d, 0.0);
      upper[i] = b + std::max(d, 0.0);
    } else if (lp.kind[i] == LpRowKind::Lower) {
      type[i] = GLP_LO;
      lower[i] = b - d;
    } else {
      type[i] = GLP_UP;
      upper[i] = b + d;
    }
  }
  // Per row, and for the costs, the power of two that makes every number whole (exact runs only).
  std::vector<int> row_shift(rows, 0);
  int cost_shift = 0;
  // A shift never takes the row's largest number past 2^1000: a row spanning more than that keeps
  // GLPK's fractions.
  auto room = [](double v) {
    int e = 0;
    std::frexp(v, &e);
    return v == 0.0 ? 1000 : 1000 - e;
  };
  if (exact) {
    for (int i = 0; i < rows; ++i) {
      int most = std::min(room(lower[i]), room(upper[i]));
      row_shift[i] = std::max(whole_shift(lower[i]), whole_shift(upper[i]));
      for (int j = 0; j < cols; ++j) {
        row_shift[i] = std::max(row_shift[i], whole_shift(lp.at(i, j)));
        most = std::min(most, room(lp.at(i, j)));
      }
      row_shift[i] = std::min(row_shift[i], most);
    }
    int most = 1000;
    for (int j = 0; j < cols; ++j) {
      cost_shift = std::max(cost_shift, whole_shift(lp.cost[j]));
      most = std::min(most, room(lp.cost[j]));
    }
    cost_shift = std::min(cost_shift, most);
  }
  // A problem object of the programme with each row and the costs shifted as given.
  auto load = [&](const std::vector<int>& shift_of_row, int shift_of_cost) {
    glp_prob* q = glp_create_prob();
    glp_set_obj_dir(q, GLP_MIN);
    if (rows > 0) glp_add_rows(q, rows);
    if (cols > 0) glp_add_cols(q, cols);
    for (int i = 0; i < rows; ++i) {
      const int shift = shift_of_row[i];
      glp_set_row_bnds(q, i + 1, type[i], std::ldexp(lower[i], shift), std::ldexp(upper[i], shift));
    }
    for (int j = 0; j < cols; ++j) {
      glp_set_col_bnds(q, j + 1, GLP_LO, 0.0, 0.0);
      glp_set_obj_coef(q, j + 1, std::ldexp(lp.cost[j], shift_of_cost));
    }
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0.0};
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < cols; ++j) {
        if (lp.at(i, j) != 0.0) {
          ia.push_back(i + 1);
          ja.push_back(j + 1);
          ar.push_back(std::ldexp(lp.at(i, j), shift_of_row[i]));
        }
      }
    }
    glp_load_matrix(q, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    return q;
  };
  glp_prob* p = load(row_shift, cost_shift);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.presolve = GLP_OFF;
  parm.msg_lev = GLP_MSG_OFF;
  // GLPK's floating-point simplex went round for ever on one boundary ration's edge search (seed
  // 9676): past this many iterations it gives up, and the outcome is GLP_UNDEF. No programme of the
  // tests' sizes needs a fraction of it.
  parm.it_lim = 50000;
  const int time_cap = limits.seconds > 0.0 ? static_cast<int>(std::ceil(limits.seconds * 1000.0)) : 0;
  if (time_cap > 0) parm.tm_lim = time_cap;
  GlpkOutcome out;
  int rc = 0;
  if (exact) {
    glp_smcp exact_parm;
    glp_init_smcp(&exact_parm);
    exact_parm.msg_lev = GLP_MSG_OFF;
    if (time_cap > 0) exact_parm.tm_lim = time_cap;
    // The floating-point run goes on the programme as it is, scaled by GLPK (on the shifted rows,
    // whose numbers reach 2^100, it gave up at once); only its basis crosses over. A basis the exact
    // simplex refuses sends it back to the first basis, as a cold run starts.
    if (limits.warm) {
      glp_prob* q = load(std::vector<int>(rows, 0), 0);
      const int talk = glp_term_out(GLP_OFF);  // the scaling reports on the terminal whatever msg_lev says
      glp_scale_prob(q, GLP_SF_AUTO);
      glp_term_out(talk);
      glp_simplex(q, &parm);
      for (int i = 1; i <= rows; ++i) glp_set_row_stat(p, i, glp_get_row_stat(q, i));
      for (int j = 1; j <= cols; ++j) glp_set_col_stat(p, j, glp_get_col_stat(q, j));
      glp_delete_prob(q);
    }
    rc = glp_exact(p, &exact_parm);
    if (limits.warm && (rc == GLP_EBADB || rc == GLP_ESING)) {
      glp_std_basis(p);
      rc = glp_exact(p, &exact_parm);
    }
  } else {
    rc = glp_simplex(p, &parm);
  }
  if (rc == 0) {
    out.status = glp_get_status(p);
    out.objective = std::ldexp(glp_get_obj_val(p), -cost_shift);
    for (int j = 1; j <= cols; ++j) {
      out.x.push_back(glp_get_col_prim(p, j));
      out.column_dual.push_back(std::ldexp(glp_get_col_dual(p, j), -cost_shift));
    }
    for (int i = 1; i <= rows; ++i) out.row_dual.push_back(std::ldexp(glp_get_row_dual(p, i), row_shift[i - 1] - cost_shift));
  }
  glp_delete_prob(p);
  return out;
}

// GLPK's end in our terms.
inline SimplexStatus glpk_end(int glpk_status) {
  if (glpk_status == GLP_OPT) return SimplexStatus::Optimal;
  if (glpk_status == GLP_NOFEAS) return SimplexStatus::Infeasible;
  if (glpk_status == GLP_UNBND) return SimplexStatus::Unbounded;
  return SimplexStatus::Failed;
}

}  // namespace zelk::test
