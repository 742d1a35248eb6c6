/*
 * Trimming and number padding for the blank-padded fields of the tables.
 */
#include "operations/ops_text.h"

namespace zelk {

std::string ops_trim(std::string_view text) {
  // Only the space character counts as a blank, so tabs are kept. An empty or all-blank text gives
  // an empty string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ops_rtrim(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

std::string ops_right_number(long number, int width) {
  std::string digits = std::to_string(number);
  // Example: 7 in width 2 gives " 7"; 123 in width 2 stays "123".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

}  // namespace zelk
