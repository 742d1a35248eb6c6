/*
 * Fixed-width text helpers for the result lists and reports. Most of them hand the work to
 * problem_text or result_cell; right(), the marked cells, the multiplier cells and the
 * highest-price cells are worked out here. Widths count UTF-8 characters through utf8_length and
 * utf8_left, so a Turkish feed name pads like an ASCII one. report_text joins the lines into one
 * text of 100-character lines.
 */
#include "solver/ky_optimizer_text.h"

#include <vector>

#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "solver/result_cells.h"

namespace zelk::ky_text {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string dashes(std::size_t n) { return std::string(n, '-'); }

std::string left(std::string_view s, std::size_t w) { return problem_text::pad_right(s, w); }

std::string right(std::string_view s, std::size_t w) {
  const std::size_t n = utf8_length(s);
  if (n >= w) return utf8_left(s, w);
  return blanks(w - n) + std::string(s);
}

std::string centre(std::string_view s, std::size_t w) { return problem_text::centre(s, w); }

std::string num(double x, int w, int d) { return problem_text::str_num(x, w, d); }

std::string alltrim(std::string_view s) { return problem_text::trim(s); }

std::string F3(double v) { return result_cell(v, 3); }
std::string F4(double v) { return result_cell(v, 4); }
std::string F5(double v) { return result_cell(v, 5); }

std::string Marked(std::string_view text, std::string_view mark) {
  // Both parts are trimmed first, so kMark's leading blanks do not push the star away from the
  // number: Marked("  1.500", kMark) gives "*1.500", right-aligned in 11.
  return right(alltrim(mark) + alltrim(text), 11);
}

std::string Shadow(double y) {
  // Only an exact 0.0 takes the zero text; any negative value, however small, prints as "< 0.0000"
  // instead of its number.
  if (y < 0.0) return right("< 0.0000", 11);
  if (y == 0.0) return right("0.0000", 11);
  return F4(y);
}

std::string MaxPrice(double v) {
  if (v < 0.0) return right("< 0.000", 11);
  if (v == 0.0) return right("0.000", 11);
  return F3(v);
}


std::string report_line(std::string_view s) { return left(s, 100); }

std::string report_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += report_line(line) + "\r\n";
  return text;
}

}  // namespace zelk::ky_text
