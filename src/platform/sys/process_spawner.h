// Where every start of an outside program goes. The running program spawns; a test installs a spawner
// that records what would have started.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zelk {

class ProcessSpawner {
 public:
  virtual ~ProcessSpawner() = default;
  // Starts the program and returns 0 with its process id, or an errno value.
  virtual int spawn(const std::vector<std::string>& argv, pid_t& pid) = 0;
};
// Installs a spawner and returns the previous one; nullptr puts the real one back.
ProcessSpawner* install_process_spawner(ProcessSpawner* spawner);
// Starts through the installed spawner: 0 with the process id, or an errno value.
int spawn_process(const std::vector<std::string>& argv, pid_t& pid);
// The real start: posix_spawnp from an argument list (no shell), in a session of its own, with no
// terminal input and none of our open files.
int spawn_detached(const std::vector<std::string>& argv, pid_t& pid);
// Starts through the installed spawner and waits for the program to end: its exit code, or -1 when it
// could not start or did not end normally.
int run_process(const std::vector<std::string>& argv);

}  // namespace zelk
