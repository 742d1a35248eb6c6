/*
 * Formats the numbers that fill requirement cells and description lines, and checks kept input
 * arrays. fixed_width_number is the common step; requirement_cell and description_number
 * post-process its text.
 */
#include "models/requirement_rows.h"

#include <cmath>
#include <cstdio>

#include "core/number_cells.h"

namespace zelk {

namespace {

std::string format_fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Half up on the magnitude, with the same tolerance for binary representation error as MROUND.
  const double magnitude = std::fabs(value) * scale;
  double whole = std::floor(magnitude);
  // A fraction within 1e-10 below 0.5 counts as a tie. Ties round up on the magnitude: for
  // example, 1.25 at 1 decimal gives magnitude 12.5 and whole 13, so 1.3, and -1.25 gives -1.3.
  if (magnitude - whole - 0.5 > -1e-10) whole += 1.0;
  double rounded = whole / scale;
  // The sign goes back only on a non-zero result, so a negative value that rounds to zero prints
  // without a minus.
  if (value < 0 && rounded != 0.0) rounded = -rounded;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

std::string pad(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

}  // namespace

std::string fixed_width_number(double value, int width, int decimals) {
  std::string text;
  // Tries the requested decimals first and drops one per pass until the text fits. For example,
  // 123.456 in width 5 with 2 decimals gives "123.46" (6 wide), then "123.5". If even 0 decimals
  // is too wide, the loop ends with the whole-number text.
  for (int d = decimals; d >= 0; --d) {
    text = format_fixed(value, d);
    if (static_cast<int>(text.size()) <= width) break;
  }
  // Right-aligns with leading blanks; a text wider than the field is left as it is.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string requirement_cell(double value, int width, int decimals, int cell_decimals) {
  // SDAYA would blank a NaN, and a blank is "no limit": the hand-over must see it to refuse it.
  if (!std::isfinite(value)) {
    // A non-finite value becomes a mark right-aligned in 11 columns, the width of a cell.
    const std::string mark = std::isnan(value) ? "NaN" : value > 0 ? "Inf" : "-Inf";
    return std::string(11 - mark.size(), ' ') + mark;
  }
  return SDAYA(fixed_width_number(value, width, decimals), cell_decimals);
}

std::string description_number(double value, int width, int decimals) {
  std::string text = fixed_width_number(value, width, decimals);
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

CellRow requirement_row(std::string_view name, std::string_view unit, const std::optional<std::string>& fixed,
                        const std::optional<std::string>& lower, const std::optional<std::string>& upper) {
  // Name and unit are padded but never cut; a missing limit becomes kBlankCell.
  return {pad(name, 15), pad(unit, 11), fixed.value_or(kBlankCell), lower.value_or(kBlankCell),
          upper.value_or(kBlankCell)};
}

std::optional<std::vector<std::string>> read_kept_array(const std::vector<std::string>& kept,
                                                        const std::vector<KeptElement>& layout) {
  // A count mismatch, or a comma in any element, rejects the whole array.
  if (kept.size() != layout.size()) return std::nullopt;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::string& text = kept[i];
    if (text.find(',') != std::string::npos) return std::nullopt;
    // An element allowed to be empty skips its kind check only when it is actually empty.
    if (text.empty() && layout[i].may_be_empty) continue;
    switch (layout[i].kind) {
      case KeptElement::Kind::Flag:
        if (text != ".T." && text != ".F.") return std::nullopt;
        break;
      case KeptElement::Kind::Item: {
        // Item numbers must be 1 to 4 digits, which keeps stoi from overflowing, and must then lie
        // within 1..items.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 4)
          return std::nullopt;
        const int item = std::stoi(text);
        if (item < 1 || item > layout[i].items) return std::nullopt;
        break;
      }
      case KeptElement::Kind::Text:
        break;
    }
  }
  return kept;
}

}  // namespace zelk
