/*
 * Checks byte by byte, so UTF-8 letters pass, and "a..b" passes because only a whole "." or ".."
 * is refused.
 */
#include "core/data/safe_file_name.h"

namespace zelk {

bool is_safe_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace zelk
