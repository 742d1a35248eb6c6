// GLPK as an independent solver of the same programme: the peer our simplex is checked against.
#pragma once

#include <glpk.h>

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

// One glp_simplex run, presolve off, on a fresh problem object; with `exact`, GLPK's simplex in
// rational arithmetic (glp_exact) on the same binary numbers, the referee where floating point doubts.
inline GlpkOutcome solve_with_glpk(const LpProblem& lp, bool exact = false) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MIN);
  const int rows = static_cast<int>(lp.num_rows());
  const int cols = static_cast<int>(lp.num_columns);
  if (rows > 0) glp_add_rows(p, rows);
  if (cols > 0) glp_add_cols(p, cols);
  for (int i = 0; i < rows; ++i) {
    const double b = lp.rhs[i];
    const int type = lp.kind[i] == LpRowKind::Fixed ? GLP_FX : lp.kind[i] == LpRowKind::Lower ? GLP_LO : GLP_UP;
    glp_set_row_bnds(p, i + 1, type, b, b);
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
