// An INRA ration names each feed row "CODE-Name": the library's INRA code, "-" and the feed's name.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

inline std::string inra_feed_row_name(std::string_view code, std::string_view name) {
  return std::string(code) + "-" + std::string(name);
}
// The code: the text before the first "-" (the whole text when it has none).
inline std::string inra_feed_code(std::string_view shown) { return std::string(shown.substr(0, shown.find('-'))); }
// The name: the text after the first "-" (the whole text when it has none).
inline std::string inra_feed_name_part(std::string_view shown) {
  const auto dash = shown.find('-');
  return std::string(dash == std::string_view::npos ? shown : shown.substr(dash + 1));
}

}  // namespace zelk
