/*
 * Reads a file whole as raw bytes and turns it into UTF-8 text: bytes that are valid UTF-8 are
 * kept as they are, and any other bytes go through cp1254_to_utf8.
 */
#include "reports/pad_text_file.h"

#include <fstream>
#include <sstream>

#include "platform/dbf/cp1254.h"
#include "platform/text/utf8.h"

namespace zelk {

std::optional<std::string> read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::optional<std::string> read_report_text(const std::string& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes) return std::nullopt;
  // The mark is cut before the check, so neither branch returns its three bytes.
  if (bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
  if (is_valid_utf8(*bytes)) return bytes;
  return cp1254_to_utf8(*bytes);
}

}  // namespace zelk
