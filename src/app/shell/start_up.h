// The program's run from its first step to the shell: process conventions, one running copy, folders,
// settings, the start checks, the log-on, the shell at its stored place and the file named as the first
// argument. Every step that can end the start returns the reason; tests drive it with a scripted log-on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk {

class SSHELLWINDOW;
class ShellHost;

// The name of the lock that keeps a second copy from running.
inline constexpr const char* kSingleInstanceName = "ZELK27E";

class QVAPP {
 public:
  // Steps up to the shown shell; null when the start ended (another copy runs, the settings could not
  // be read, the log-on was cancelled). `args` are the process arguments, program first. The shell
  // is the running program's host until it is destroyed.
  std::unique_ptr<SSHELLWINDOW> START(const std::vector<std::string>& args,
                                      const std::string& program_folder = {});

  // TRUE when this is the only running copy; otherwise the warning "ZELK_Did 2.7I program working on
  // the system." + "It can be on the task bar!" and FALSE. The lock is held for the process's life.
  static bool CHECKSINGLEINSTANCE(const std::string& name);

  // The check for a newer program at start when the settings ask for it; the update subsystem fills
  // it. It takes no account or password: the update source is its own business.
  static inline std::function<void()> BRINGINFILESFROMWEB;

  // The update address: read from "ZELK.INI" at start when the check is on; a write drops trailing
  // "/" and stores it at once.
  static std::string UPDATEURL();
  static void UPDATEURL(const std::string& url);

  // The file named as the first argument: a problem file (".ZVD" in any letter case) opens as with
  // Open, a ration-evaluation file (".MAK") is not in this version; anything else is ignored.
  static void open_first_argument(ShellHost& shell, const std::vector<std::string>& args);

 private:
  bool INITIALIZE();
};

// Numbers are read and written with "." whatever the user's language (Qt sets the C library's locale
// from the environment when it starts; this resets LC_NUMERIC), dates show as dd/mm/yyyy.
void set_process_conventions();

}  // namespace zelk
