#include "core/library/cipher_keys.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "core/library/feed_library_layouts.h"

namespace zelk {
namespace {

constexpr const char* kNrcOpenerSetting = "NRC2001Opener";
constexpr const char* kNrcOpenerDefault = "KWPB";
constexpr const char* kStoreSetting = "SettingsStore";
constexpr const char* kStoreDefault = "ZELK27K";

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The value of `name` in section [Keys], when the file gives one.
std::optional<std::string> read_setting(std::string_view name) {
  std::ifstream in(cipher_key_file());
  if (!in) return std::nullopt;
  std::string line;
  bool in_keys = false;
  while (std::getline(in, line)) {
    const std::string text = trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text.front() == '[') {
      in_keys = text == "[Keys]";
      continue;
    }
    const auto eq = text.find('=');
    if (!in_keys || eq == std::string::npos) continue;
    if (trim(text.substr(0, eq)) == name) return trim(text.substr(eq + 1));
  }
  return std::nullopt;
}

std::string setting_or(std::string_view name, const char* fallback) {
  return read_setting(name).value_or(fallback);
}

}  // namespace

std::filesystem::path cipher_key_file() {
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    config = std::filesystem::path(home) / ".config";
  }
  return config / "ZELK_Did27I" / "keys.ini";
}

std::string library_cipher_key(std::string_view table_file) {
  const FeedLibraryInfo* info = feed_library_by_file(table_file);
  if (info == nullptr) return {};
  return setting_or(info->key_setting, info->default_key);
}

std::string nrc2001_opener_key() { return setting_or(kNrcOpenerSetting, kNrcOpenerDefault); }

std::string settings_store_key() { return setting_or(kStoreSetting, kStoreDefault); }

}  // namespace zelk
