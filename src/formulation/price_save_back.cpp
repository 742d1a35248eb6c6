#include "formulation/price_save_back.h"

#include <string>
#include <variant>

#include "core/number_cells.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/problem_text.h"

namespace zelk {

namespace {

using problem_text::trim;

std::string text_of(const DbfValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return number_cell(*number, 4);
  return {};
}

bool is_feed_of(const CRYPTDBSERVER& library, const std::string& name, bool inra) {
  const std::string library_name = trim(text_of(library.FIELDGET("YM_ADI")));
  if (!inra) return library_name == name;
  const std::string code = inra_feed_code(name);
  return trim(text_of(library.FIELDGET("INR_FKOD"))) == code && inra_feed_row_name(code, library_name) == name;
}

// A price cell as the library's price field holds it: the grid's 11-character cell is kept when it fits;
// a narrower field (the INRA library's is 8 wide) gets the same number right-aligned in its width, with
// fewer decimals only when the number needs them. A cut cell would change the price.
std::string price_for_field(const std::string& cell, int width) {
  const std::string text = trim(cell);
  if (width <= 0 || static_cast<int>(cell.size()) <= width) return cell;
  if (static_cast<int>(text.size()) <= width) return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  const double value = cell_value(text);
  for (int decimals = 3; decimals > 0; --decimals) {
    const std::string fitted = problem_text::str_num(value, width, decimals);
    if (fitted.find('*') == std::string::npos) return fitted;
  }
  return problem_text::str_num(value, width, 0);
}

}  // namespace

std::size_t write_changed_prices(CRYPTDBSERVER& library, const RowList& rows, bool inra) {
  std::size_t written = 0;
  const int position = library.field_pos("FIATI");
  const int width = position > 0 ? library.fields()[static_cast<std::size_t>(position - 1)].width : 0;
  for (const CellRow& row : rows) {
    if (row.size() <= static_cast<std::size_t>(feed_col::YMPRICE)) continue;
    const std::string name = trim(row[feed_col::YMNAME]);
    if (name.empty()) continue;
    for (library.go_top(); !library.eof(); library.skip(1)) {
      if (!is_feed_of(library, name, inra)) continue;
      const std::string& price = row[feed_col::YMPRICE];
      if (cell_value(price) != cell_value(text_of(library.FIELDGET("FIATI"))) &&
          library.FIELDPUT("FIATI", price_for_field(price, width)))
        ++written;
      break;
    }
  }
  library.commit();
  return written;
}

}  // namespace zelk
