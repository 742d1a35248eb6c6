/*
 * Finds an installed word processor by searching PATH for a fixed list of programs in order of
 * preference, and starts it on a file without waiting for it. When none is found, RUNWORDPAD shows
 * an error box through the user channel and returns false.
 */
#include "platform/sys/word_processor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/channel/user_channel.h"

namespace zelk {
namespace {

std::string find_on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path == nullptr ? "/usr/local/bin:/usr/bin:/bin" : path;
  std::size_t start = 0;
  // Empty entries (from "::" or a trailing colon) are skipped rather than meaning the current
  // folder; the first executable match wins.
  while (start <= dirs.size()) {
    const auto end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + program;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

void error_box(const std::string& text) {
  MessageBoxSpec box;
  box.caption = "Hata...";
  box.text = text;
  user_channel().message(box);
}

// Starts a program detached (through an intermediate child, so no zombie is left) and does not wait.
bool start_detached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      // execv does not search PATH, so args[0] must be a full path, which find_on_path supplies.
      execv(args[0], args.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Only the intermediate child is reaped; true means the grandchild was forked, not that the
  // program started.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> word_processor_command() {
  if (std::string p = find_on_path("lowriter"); !p.empty()) return {p};
  if (std::string p = find_on_path("libreoffice"); !p.empty()) return {p, "--writer"};
  if (std::string p = find_on_path("abiword"); !p.empty()) return {p};
  return {};
}

bool HASWORDPAD() { return !word_processor_command().empty(); }

bool RUNWORDPAD(const std::string& file) {
  if (!HASWORDPAD()) {
    error_box("WordPad bulunamadı!");
    return false;
  }
  std::vector<std::string> command = word_processor_command();
  if (command.empty()) {
    error_box("WordPad yolu bulunamadı!");
    return false;
  }
  if (!file.empty()) command.push_back(file);
  // The result of the start is not checked, so true means only that a command was found.
  start_detached(command);
  return true;
}

}  // namespace zelk
