/*
 * Routes every program start through one replaceable spawner. current_spawner holds a pointer that
 * starts at the real spawner, which calls spawn_detached; install_process_spawner swaps it.
 * run_process starts through that pointer and waits for the exit.
 */
#include "platform/sys/process_spawner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace zelk {
namespace {

class RealSpawner final : public ProcessSpawner {
 public:
  int spawn(const std::vector<std::string>& argv, pid_t& pid) override { return spawn_detached(argv, pid); }
};

RealSpawner& real_spawner() {
  static RealSpawner spawner;
  return spawner;
}

ProcessSpawner*& current_spawner() {
  static ProcessSpawner* spawner = &real_spawner();
  return spawner;
}

}  // namespace

ProcessSpawner* install_process_spawner(ProcessSpawner* spawner) {
  ProcessSpawner* previous = current_spawner();
  current_spawner() = spawner != nullptr ? spawner : &real_spawner();
  // The real spawner is reported as nullptr, so passing the returned value back restores it.
  return previous == &real_spawner() ? nullptr : previous;
}

int spawn_detached(const std::vector<std::string>& argv, pid_t& pid) {
  // An empty list has no program to start and gives EINVAL.
  if (argv.empty()) return EINVAL;
  std::vector<char*> args;
  // posix_spawnp takes char*; the pointers stay valid while argv lives, which spans the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // The started program gets none of our open files, no terminal input, and a session of its own, so
  // it outlives the program as a Windows process would, and its whole group can be ended at once.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  // An empty mask and default handling for every signal, so the child inherits no blocked or
  // ignored signals.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  // posix_spawnp looks args[0] up on PATH; rc is 0 or an errno value.
  const int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return rc;
}

int spawn_process(const std::vector<std::string>& argv, pid_t& pid) { return current_spawner()->spawn(argv, pid); }

int run_process(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  if (spawn_process(argv, pid) != 0) return -1;
  int status = 0;
  pid_t got;
  do {
    got = waitpid(pid, &status, 0);
  } while (got < 0 && errno == EINTR);
  // Only a normal exit gives its code; a death by signal, or a wait that fails, gives -1.
  return got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zelk
