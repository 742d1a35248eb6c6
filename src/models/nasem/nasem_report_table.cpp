#include "models/nasem/nasem_report_table.h"

#include "models/requirement_rows.h"

namespace zelk::nasem::cell {

std::string label(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string centred(std::string_view text, int width) {
  if (static_cast<int>(text.size()) >= width) return label(text, width);
  const int left = (width - static_cast<int>(text.size())) / 2;
  return label(std::string(static_cast<std::size_t>(left), ' ') + std::string(text), width);
}

std::string right(std::string_view text, int width) {
  if (static_cast<int>(text.size()) >= width) return std::string(text);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

std::string number(double value, int width, int decimals) { return fixed_width_number(value, width, decimals); }

std::string blank(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

std::string rule(int width, bool first) { return std::string(static_cast<std::size_t>(width + (first ? 0 : 1)), '_'); }

}  // namespace zelk::nasem::cell

namespace zelk::nasem {

ReportRow rule_row(const std::vector<int>& widths) {
  ReportRow row;
  for (std::size_t i = 0; i < widths.size(); ++i) row.push_back(cell::rule(widths[i], i == 0));
  return row;
}

}  // namespace zelk::nasem
