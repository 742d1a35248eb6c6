// Fixed-width texts of the compound-feed results and reports. Widths count characters, never UTF-8
// bytes: feed names carry Turkish letters and the columns must stay aligned.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/result_cells.h"

namespace zelk::ky_text {

std::string blanks(std::size_t n);
std::string dashes(std::size_t n);
// Padded with blanks on the right, or cut, to w characters.
std::string left(std::string_view s, std::size_t w);
// Padded with blanks on the left to w characters; a longer text keeps its first w characters.
std::string right(std::string_view s, std::size_t w);
// Centred in w characters, the odd blank on the right.
std::string centre(std::string_view s, std::size_t w);
// The number rounded half up to d decimals, right-aligned in w characters.
std::string num(double x, int w, int d);
// Leading and trailing blanks dropped.
std::string alltrim(std::string_view s);

// 11-character cells of the result lists.
inline const std::string kB11(11, ' ');
inline const std::string kB7(7, ' ');
inline const std::string kMark = "      *";
std::string F3(double v);
std::string F4(double v);
std::string F5(double v);
// The value with the mark's "*" directly in front of it, right-aligned in 11.
std::string Marked(std::string_view text, std::string_view mark);
// A multiplier: "< 0.0000" below 0, "0.0000" at 0, else four decimals; right-aligned in 11.
std::string Shadow(double y);
// A highest price: "< 0.000" below 0, "0.000" at 0, else three decimals; right-aligned in 11.
std::string MaxPrice(double v);
// The number of a result text, "*" and blanks ignored: the one reader of every optimiser.
using zelk::result_value;

// A report line: padded or cut to 100 characters.
std::string report_line(std::string_view s);
// The lines joined, each followed by CR LF.
std::string report_text(const std::vector<std::string>& lines);

}  // namespace zelk::ky_text
