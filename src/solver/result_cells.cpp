/*
 * Strips every "*" from a result text before trimming and parsing it, and writes results as
 * 11-character cells.
 */
#include "solver/result_cells.h"

#include "core/problem/problem_text.h"

namespace zelk {

double result_value(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != '*') plain += c;
  }
  return problem_text::val(problem_text::trim(plain));
}

std::string result_cell(double value, int decimals) { return problem_text::str_num(value, 11, decimals); }

std::string difference_cell(double current, double other) {
  // Only when both values are exactly 0 is the cell blank; a tiny non-zero difference still prints
  // a number.
  if (current == 0.0 && other == 0.0) return std::string(11, ' ');
  return result_cell(current - other, 3);
}

}  // namespace zelk
