// The verdict of a programme settled in higher precision, for the solves that end in doubt.
//
// The iterations keep 10 decimals and clean values below 1e-9: that is what the reports print, and on
// most programmes it is exact enough. On a few tight ones (ratio rows with coefficients from 1e-7 to
// 1e4, limits at or a hair past what the feeds can reach, rows that repeat one another) it is not:
// they ended "infeasible" beside an optimum, at the iteration cap, as a numerical failure, or at a
// basis a few percent dearer than the optimum whose reduced costs were clear of zero only by their
// rounding. Such a programme is solved once more here, from the starting basis, in long double with
// a fresh dense factorisation at every few exchanges and nothing rounded; the basis it ends at is
// handed back to the iterations, which then report their own figures at it.
#pragma once

#include <cstddef>
#include <vector>

namespace zelk {

// The engine's standard form as built, before any iteration changed a sign: every column
// column-wise (rows ascending), the turned right-hand sides (all >= 0), the phase-2 costs and which
// columns are artificial. Column order is the engine's: the caller's, the surplus, the unit columns.
struct StandardForm {
  std::size_t rows = 0;
  std::size_t caller_columns = 0;
  std::vector<std::size_t> start;  // columns + 1
  std::vector<std::size_t> row;
  std::vector<double> value;
  std::vector<double> rhs;
  std::vector<double> cost;
  std::vector<unsigned char> artificial;
  std::vector<std::size_t> unit_of_row;  // each row's starting basic column (slack or artificial)

  std::size_t columns() const { return cost.size(); }
};

enum class SettledEnd { Optimal, Infeasible, Unbounded, Undecided };

struct SettledProgramme {
  SettledEnd end = SettledEnd::Undecided;
  std::vector<std::size_t> basis;  // per row position: the basic column, at an optimum
  long double objective = 0.0L;
};

// The programme solved in long double from the starting basis (two phases; the lowest improving
// column after a run of steps that move nothing). Undecided when a factorisation failed or the
// iterations did not end.
SettledProgramme settle_programme(const StandardForm& form);

// Why a basis the iterations call optimal may not be: its values (Values), or its reduced costs or
// its conditioning (Prices), computed afresh from the basis columns in long double, break their sign
// by more than the precision of that arithmetic explains, or cannot be told to 1e-9. A singular
// basis is in doubt for its prices.
enum class Doubt { None, Values, Prices };
Doubt optimum_doubt(const StandardForm& form, const std::vector<std::size_t>& basis);

}  // namespace zelk
