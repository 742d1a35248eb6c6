// Small programmes written the way a textbook writes them.
#pragma once

#include <initializer_list>
#include <vector>

#include "solver/lp_problem.h"

namespace zelk::test {

// One constraint row: its coefficients per column, its kind and its right-hand side.
struct RowSpec {
  std::vector<double> coefficients;
  LpRowKind kind;
  double rhs;
};

// Rows are added in list order, so the i-th RowSpec becomes row i of the programme.
inline LpProblem make_lp(std::vector<double> cost, std::initializer_list<RowSpec> rows) {
  LpProblem lp(std::move(cost));
  for (const RowSpec& r : rows) lp.add_row(r.coefficients, r.kind, r.rhs);
  return lp;
}

// Aliases that let rows be written as =, >= and <=.
inline constexpr LpRowKind kEq = LpRowKind::Fixed;
inline constexpr LpRowKind kGe = LpRowKind::Lower;
inline constexpr LpRowKind kLe = LpRowKind::Upper;

}  // namespace zelk::test
