/*
 * Finds the user's folders from environment variables, falling back to paths under the home
 * folder. An XDG variable counts only when it holds an absolute path, so an empty or relative one
 * gives the default. The documents folder also reads the XDG_DOCUMENTS_DIR line of user-dirs.dirs
 * in the config folder. Results have no trailing "/", except a root "/".
 */
#include "platform/sys/known_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace zelk {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Stops at one character, so "/" stays "/" rather than becoming empty.
std::string without_trailing_slash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The documents line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents". Only "$HOME/..." and
// absolute paths are valid there; anything else is ignored.
std::string documents_from_user_dirs() {
  // A missing file leaves the stream failed, the loop never runs, and the empty text comes back.
  std::ifstream in(config_home_folder() + "/user-dirs.dirs");
  std::string line;
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
    // Quotes are removed only when they stand at both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // "$HOME/Documents" gives the home folder plus "/Documents"; a line that fits neither form
    // falls through to later lines.
    if (value.rfind("$HOME", 0) == 0) return without_trailing_slash(home_folder() + value.substr(5));
    if (!value.empty() && value.front() == '/') return without_trailing_slash(value);
  }
  return {};
}

}  // namespace

std::string home_folder() {
  std::string home = env("HOME");
  // The password database is asked only when HOME is unset or empty.
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) home = pw->pw_dir;
  }
  return without_trailing_slash(home);
}

std::string state_home_folder() {
  const std::string state = env("XDG_STATE_HOME");
  if (!state.empty() && state.front() == '/') return without_trailing_slash(state);
  return home_folder() + "/.local/state";
}

std::string config_home_folder() {
  const std::string config = env("XDG_CONFIG_HOME");
  if (!config.empty() && config.front() == '/') return without_trailing_slash(config);
  return home_folder() + "/.config";
}

std::string user_program_folder() { return config_home_folder() + "/ZELK"; }

std::string FABGETFOLDERPATH(int csidl) {
  if (csidl == kCsidlPersonal) {
    const std::string direct = env("XDG_DOCUMENTS_DIR");
    if (!direct.empty() && direct.front() == '/') return without_trailing_slash(direct);
    const std::string listed = documents_from_user_dirs();
    if (!listed.empty()) return listed;
    return home_folder() + "/Documents";
  }
  if (csidl == kCsidlLocalAppData) {
    const std::string data = env("XDG_DATA_HOME");
    if (!data.empty() && data.front() == '/') return without_trailing_slash(data);
    return home_folder() + "/.local/share";
  }
  return {};
}

std::string MYDOCUMENTQV() { return FABGETFOLDERPATH(kCsidlPersonal); }

std::string GETPROGFOLDERPATH() { return user_program_folder(); }

}  // namespace zelk
