/*
 * Decides what text may go to xdg-open and starts it. link_argument accepts an address by its
 * scheme, or an existing path made absolute; open_link_target passes that one argument through
 * spawn_process, so an installed test spawner sees it too.
 */
#include "platform/sys/link_target.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "platform/sys/process_spawner.h"

namespace zelk {

namespace {

bool starts_with_scheme(std::string_view text, std::string_view scheme) {
  if (text.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
  }
  return true;
}

bool has_control_character(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

std::optional<std::string> link_argument(std::string_view text) {
  if (text.empty() || text.front() == '-' || has_control_character(text)) return std::nullopt;
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (starts_with_scheme(text, scheme)) {
      // An address with a space is refused.
      if (text.find(' ') != std::string_view::npos) return std::nullopt;
      return std::string(text);
    }
  }
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(std::string(text)), error);
  // The error_code overloads keep a failing lookup from throwing; it counts as not existing.
  if (error || !std::filesystem::exists(path, error) || error) return std::nullopt;
  return path.lexically_normal().string();
}

bool open_link_target(std::string_view text) {
  const std::optional<std::string> argument = link_argument(text);
  if (!argument) return false;
  pid_t pid = 0;
  if (spawn_process({"xdg-open", *argument}, pid) != 0) return false;
  // xdg-open hands the link on and ends; reap it so no finished child lingers.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace zelk
