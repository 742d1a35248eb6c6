// GLPK as an independent solver of the same programme: the peer our simplex is checked against.
#pragma once

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/lp_problem.h"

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
// floating point doubts.
// `move` shifts every limit by move · max(1, |limit|): outward when positive (a fixed row becomes a
// range), inward when negative (a fixed row, and a lower and an upper row on the same terms at the
// same limit, stay as they are: an equation has no inside).
inline GlpkOutcome solve_with_glpk(const LpProblem& lp, bool exact = false, double move = 0.0) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MIN);
  const int rows = static_cast<int>(lp.num_rows());
  const int cols = static_cast<int>(lp.num_columns);
  if (rows > 0) glp_add_rows(p, rows);
  if (cols > 0) glp_add_cols(p, cols);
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
  for (int i = 0; i < rows; ++i) {
    const double b = lp.rhs[i];
    const double d = pinned[i] ? 0.0 : move * std::max(1.0, std::fabs(b));
    if (lp.kind[i] == LpRowKind::Fixed) {
      glp_set_row_bnds(p, i + 1, d > 0.0 ? GLP_DB : GLP_FX, b - std::max(d, 0.0), b + std::max(d, 0.0));
    } else if (lp.kind[i] == LpRowKind::Lower) {
      glp_set_row_bnds(p, i + 1, GLP_LO, b - d, 0.0);
    } else {
      glp_set_row_bnds(p, i + 1, GLP_UP, 0.0, b + d);
    }
  }
  for (int j = 0; j < cols; ++j) {
    glp_set_col_bnds(p, j + 1, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(p, j + 1, lp.cost[j]);
  }
  std::vector<int> ia{0};
  std::vector<int> ja{0};
  std::vector<double> ar{0.0};
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      if (lp.at(i, j) != 0.0) {
        ia.push_back(i + 1);
        ja.push_back(j + 1);
        ar.push_back(lp.at(i, j));
      }
    }
  }
  glp_load_matrix(p, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.presolve = GLP_OFF;
  parm.msg_lev = GLP_MSG_OFF;
  // GLPK's floating-point simplex went round for ever on one boundary ration's edge search (seed
  // 9676): past this many iterations it gives up, and the outcome is GLP_UNDEF. No programme of the
  // tests' sizes needs a fraction of it.
  parm.it_lim = 50000;
  GlpkOutcome out;
  int rc = 0;
  if (exact) {
    glp_smcp exact_parm;
    glp_init_smcp(&exact_parm);
    exact_parm.msg_lev = GLP_MSG_OFF;
    rc = glp_exact(p, &exact_parm);
  } else {
    rc = glp_simplex(p, &parm);
  }
  if (rc == 0) {
    out.status = glp_get_status(p);
    out.objective = glp_get_obj_val(p);
    for (int j = 1; j <= cols; ++j) {
      out.x.push_back(glp_get_col_prim(p, j));
      out.column_dual.push_back(glp_get_col_dual(p, j));
    }
    for (int i = 1; i <= rows; ++i) out.row_dual.push_back(glp_get_row_dual(p, i));
  }
  glp_delete_prob(p);
  return out;
}

}  // namespace zelk::test
