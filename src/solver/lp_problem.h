// A linear programme in the plain form every optimiser hands to the simplex core:
//
//   minimise   cost · x
//   subject to row i:  a_i · x  (=, >= or <=)  rhs_i      for every row
//              x >= 0
//
// The core itself adds the surplus, artificial and slack columns, so a caller states only its own
// columns and rows. The matrix is dense and row-major because the callers build it row by row and
// most rows touch most columns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zelk {

enum class LpRowKind { Fixed, Lower, Upper };  // a·x = rhs, a·x >= rhs, a·x <= rhs

struct LpProblem {
  std::size_t num_columns = 0;
  std::vector<double> cost;       // one per column
  std::vector<LpRowKind> kind;    // one per row
  std::vector<double> rhs;        // one per row
  std::vector<double> matrix;     // rows x num_columns, row-major

  std::size_t num_rows() const { return kind.size(); }
  double at(std::size_t row, std::size_t column) const { return matrix[row * num_columns + column]; }
  double& at(std::size_t row, std::size_t column) { return matrix[row * num_columns + column]; }
  bool operator==(const LpProblem&) const = default;

  // Starts an empty programme over `columns` columns with the given costs.
  explicit LpProblem(std::vector<double> column_cost = {})
      : num_columns(column_cost.size()), cost(std::move(column_cost)) {}

  // Appends a row and returns its index; missing coefficients are 0.0, surplus ones are ignored.
  std::size_t add_row(const std::vector<double>& coefficients, LpRowKind row_kind, double right_side) {
    const std::size_t taken = std::min(coefficients.size(), num_columns);
    matrix.insert(matrix.end(), coefficients.begin(), coefficients.begin() + static_cast<std::ptrdiff_t>(taken));
    matrix.resize(matrix.size() + num_columns - taken, 0.0);
    kind.push_back(row_kind);
    rhs.push_back(right_side);
    return kind.size() - 1;
  }
};

}  // namespace zelk
