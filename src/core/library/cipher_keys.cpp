/*
 * Gives the cipher keys, reading each one from the [Keys] section of the per-user keys.ini and
 * falling back to a built-in default for each setting.
 */
#include "core/library/cipher_keys.h"

#include <cstdlib>

#include "core/library/feed_library_layouts.h"
#include "platform/sys/ini_file.h"

namespace zelk {
namespace {

constexpr const char* kNrcOpenerSetting = "NRC2001Opener";
constexpr const char* kNrcOpenerDefault = "KWPB";
constexpr const char* kStoreSetting = "SettingsStore";
constexpr const char* kStoreDefault = "ZELK27K";

std::string setting_or(std::string_view name, const char* fallback) {
  // The file is read again on every call, so edits take effect without a restart; a missing file
  // or line gives the fallback.
  return read_ini_value(cipher_key_file(), "Keys", name).value_or(fallback);
}

}  // namespace

std::filesystem::path cipher_key_file() {
  std::filesystem::path config;
  // An empty XDG_CONFIG_HOME counts as unset; with neither variable set, the result is the
  // relative path ZELK_Did27I/keys.ini.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    config = std::filesystem::path(home) / ".config";
  }
  return config / "ZELK_Did27I" / "keys.ini";
}

std::string library_cipher_key(std::string_view table_file) {
  const FeedLibraryInfo* info = feed_library_by_file(table_file);
  // A table outside the feed library list gets the empty key.
  if (info == nullptr) return {};
  return setting_or(info->key_setting, info->default_key);
}

std::string nrc2001_opener_key() { return setting_or(kNrcOpenerSetting, kNrcOpenerDefault); }

std::string settings_store_key() { return setting_or(kStoreSetting, kStoreDefault); }

}  // namespace zelk
