#include "platform/sys/ini_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zelk {
namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> ini_value(std::string_view text, std::string_view section, std::string_view name) {
  bool in_section = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      in_section = line.size() == section.size() + 2 && line.back() == ']' &&
                   line.substr(1, section.size()) == section;
      continue;
    }
    const auto eq = line.find('=');
    if (!in_section || eq == std::string_view::npos) continue;
    if (trim(line.substr(0, eq)) == name) return std::string(trim(line.substr(eq + 1)));
  }
  return std::nullopt;
}

std::optional<std::string> read_ini_value(const std::filesystem::path& file, std::string_view section,
                                          std::string_view name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ini_value(text, section, name);
}

}  // namespace zelk
