/*
 * Maps reads and writes by section and key onto the whole text of the file. Each read loads the
 * file again and parses it with the ini helpers. Each write builds the complete new text and hands
 * it to write_text. Nothing is cached between calls, so each call sees the file as it is on disk
 * at that moment.
 */
#include "controls/io/inifile.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

#include "core/file_helpers.h"
#include "core/turkish_text.h"
#include "platform/sys/ini_file.h"

namespace zelk {
namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& text) {
  // Only blanks and tabs are trimmed; a text made only of them gives an empty string.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

fs::path INIFILE::path() const {
  const fs::path name(file_name_);
  // A name with any folder part, relative or absolute, is used as given; only a bare name goes
  // under GETWINDOWSDIR().
  if (name.has_parent_path()) return name;
  return fs::path(GETWINDOWSDIR()) / name;
}

std::optional<std::string> INIFILE::read_text() const {
  std::ifstream in(path(), std::ios::binary);
  // nullopt tells an unreadable or missing file apart from an empty one.
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool INIFILE::write_text(const std::string& text) const {
  const fs::path file = path();
  std::error_code ec;
  // An error in making the folder is ignored; the write that follows decides the result.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  return write_file_atomically(file, text);
}

bool INIFILE::CREATE() {
  // The name is trimmed and uppercased first, so " win " is refused too.
  if (upper_ascii(trimmed(file_name_)) == "WIN") return false;
  std::error_code ec;
  // An existing regular file is left as it is and counts as success.
  if (fs::is_regular_file(path(), ec)) return true;
  return write_text({});
}

std::string INIFILE::GETSTRING(const std::string& section, const std::string& key) {
  const auto text = read_text();
  if (!text) return {};
  return ini_value(*text, section, key).value_or(std::string());
}

std::string INIFILE::GETSTRINGUPPER(const std::string& section, const std::string& key) {
  return upper_ascii(GETSTRING(section, key));
}

std::int32_t INIFILE::GETINT(const std::string& section, const std::string& key) {
  const std::string value = GETSTRING(section, key);
  std::int32_t number = 0;
  const char* first = value.data();
  // A leading '+' is skipped because from_chars does not accept it. A value with no number leaves
  // 0; "12abc" stops at the letter and gives 12.
  if (!value.empty() && value.front() == '+') ++first;
  std::from_chars(first, value.data() + value.size(), number);
  return number;
}

bool INIFILE::GETLOGIC(const std::string& section, const std::string& key) {
  const std::string value = GETSTRINGUPPER(section, key);
  return value == "TRUE" || value == "ON" || value == "YES";
}

std::vector<std::pair<std::string, std::string>> INIFILE::GETSECTION(const std::string& section) {
  const auto text = read_text();
  if (!text) return {};
  auto entries = ini_entries(*text, section);
  // Each value is read again through GETSTRING, so an override of it applies here too, at the cost
  // of one file read per key.
  for (auto& [key, value] : entries) value = GETSTRING(section, key);
  return entries;
}

bool INIFILE::SETSTRING(const std::string& section, const std::string& key,
                        const std::optional<std::string>& value) {
  const std::string before = read_text().value_or(std::string());
  // nullopt passes through as a request to remove the key.
  const std::optional<std::string_view> v = value ? std::optional<std::string_view>(*value) : std::nullopt;
  const std::string after = ini_with_value(before, section, key, v);
  if (after == before) {
    // Nothing to change is success only when the file already says what was asked.
    const auto now = ini_value(before, section, key);
    // Example: asking to write " 5 " when the file already holds 5 gives TRUE, because the
    // comparison uses the trimmed value.
    return value ? now && *now == trimmed(*value) : !now;
  }
  return write_text(after);
}

bool INIFILE::SETINT(const std::string& section, const std::string& key, std::int32_t value) {
  return SETSTRING(section, key, std::to_string(value));
}

bool INIFILE::SETLOGIC(const std::string& section, const std::string& key, bool value) {
  return SETSTRING(section, key, std::string(value ? "TRUE" : "FALSE"));
}

bool INIFILE::DELETEENTRY(const std::string& section, const std::string& key) {
  return SETSTRING(section, key, std::nullopt);
}

bool INIFILE::DELETESECTION(const std::string& section) {
  const auto before = read_text();
  // A missing file has no section to remove, so this counts as success.
  if (!before) return true;
  const std::string after = ini_without_section(*before, section);
  // Unchanged text counts as success and is not written.
  return after == *before || write_text(after);
}

}  // namespace zelk
