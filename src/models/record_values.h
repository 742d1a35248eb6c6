// Reading the cells of a record the models are handed (an animal description, a library record): a
// number may come as a number or as the text typed, a flag as a logic value or as ".T."/".F.".
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/number_cells.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

// A number cell; a text reads its leading number, anything else (or a non-finite number) 0.
inline double number_of(const DbfValue& value) {
  if (const auto* n = std::get_if<double>(&value)) return std::isfinite(*n) ? *n : 0.0;
  if (const auto* t = std::get_if<std::string>(&value)) return cell_value(*t);
  return 0.0;
}
inline std::string text_of(const DbfValue& value) {
  if (const auto* t = std::get_if<std::string>(&value)) return *t;
  return {};
}
inline bool logical_of(const DbfValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* t = std::get_if<std::string>(&value)) return *t == ".T.";
  return false;
}
// Element `position` (from 1) of a record; past its end the empty cell.
inline const DbfValue& record_item(const std::vector<DbfValue>& items, std::size_t position) {
  static const DbfValue kEmpty;
  return position >= 1 && position <= items.size() ? items[position - 1] : kEmpty;
}

}  // namespace zelk
