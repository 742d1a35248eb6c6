/*
 * Acts as the process spawner for its lifetime: each start is recorded, desktop programs are
 * replaced by /bin/true or by a shell that exits with code 4, and every other program is started
 * for real.
 */
#include "support/recording_spawner.h"

#include <array>
#include <string_view>

namespace zelk::test {
namespace {

// Strips the folder: "/usr/bin/xdg-open" gives "xdg-open"; a name without a slash is returned
// unchanged.
std::string base_name(const std::string& program) {
  const auto slash = program.rfind('/');
  return slash == std::string::npos ? program : program.substr(slash + 1);
}

bool only_recorded(const std::string& program) {
  static constexpr std::array<std::string_view, 24> kDesktop = {
      "xdg-open",  "gnome-text-editor", "gedit",   "kate",       "kwrite",       "mousepad",
      "pluma",     "xed",               "featherpad", "leafpad", "geany",        "lowriter",
      "libreoffice", "abiword",         "calligrawords", "gnome-calculator", "kcalc", "galculator",
      "mate-calc", "qalculate-gtk",     "qalculate-qt", "xcalc",  "soffice",      "evince"};
  const std::string name = base_name(program);
  for (std::string_view d : kDesktop) {
    if (name == d) return true;
  }
  return false;
}

}  // namespace

// Installing in the member initializer keeps the spawner it replaced, which the destructor puts
// back.
RecordingSpawner::RecordingSpawner() : previous_(install_process_spawner(this)) {}

RecordingSpawner::~RecordingSpawner() { install_process_spawner(previous_); }

int RecordingSpawner::spawn(const std::vector<std::string>& argv, pid_t& pid) {
  started.push_back(argv);
  if (!argv.empty() && only_recorded(argv.front())) {
    if (failing.count(base_name(argv.front())) != 0) {
      // With failing_after "2" this runs sh -c "sleep 2; exit 4", so the caller sees the failure
      // only after the delay.
      return spawn_detached({"/bin/sh", "-c", "sleep " + failing_after + "; exit 4"}, pid);
    }
    return spawn_detached({"/bin/true"}, pid);
  }
  return spawn_detached(argv, pid);
}

std::vector<std::vector<std::string>> RecordingSpawner::started_named(const std::string& program) const {
  std::vector<std::vector<std::string>> out;
  for (const auto& argv : started) {
    if (!argv.empty() && base_name(argv.front()) == program) out.push_back(argv);
  }
  return out;
}

}  // namespace zelk::test
