// The process launcher: starts an external program and lets its owner ask later whether it still runs
// and with what code it ended. The launch never waits for the program, and the program lives on after
// the launcher is gone.
//
// The program is started from an argument list, never through a shell: each argument reaches the
// program whole, whatever blanks or shell characters it holds. A command-line text (`COMMANDLINE`) is
// still accepted; it is split without a shell (see split_command_line) and its letter case is kept for
// the start, although `COMMANDLINE` reports it upper-cased. Windows program names (calc.exe,
// notepad.exe, write.exe, wordpad.exe) start the installed Linux equivalent (external_programs.h).
//
// A child that ends is reaped: by `ISTASK` while the launcher lives, otherwise by a reaper that waits
// for exactly that child, so no finished program is left a zombie and no other child is touched.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/process_spawner.h"

namespace zelk {

// The system's text for the last failed system call (errno); empty when errno is 0.
std::string LASTPROCERRORASTEXT();

// Splits a command-line text into program and arguments without a shell. A quoted first word is the
// program (quotes removed); otherwise the first word is. When the rest of the line names an existing
// file ("\" read as "/"), it is one argument, as the Windows editors took it; otherwise the rest is split
// at blanks, with double quotes grouping blanks into one argument.
std::vector<std::string> split_command_line(std::string_view line);

enum class WaitOutcome { Exited, TimedOut, NotStarted };

class TKTASK {
 public:
  // What a running program reports as its exit code.
  static constexpr std::uint32_t kStillActive = 259;

  TKTASK() = default;
  ~TKTASK();
  TKTASK(const TKTASK&) = delete;
  TKTASK& operator=(const TKTASK&) = delete;

  // Empty text is ignored. Stores the text upper-cased as the command line and the task name; the
  // program started is the text as given, split by split_command_line.
  void COMMANDLINE(std::string_view text);
  const std::string& COMMANDLINE() const { return command_line_; }
  // Empty text is ignored; stored unchanged. `LAUNCH1` starts it without arguments.
  void TASKNAME(std::string_view text);
  const std::string& TASKNAME() const { return task_name_; }
  // Kept for the started program's window title; Linux programs choose their own.
  void TITLE(std::string_view text) { title_ = std::string(text); }
  const std::string& TITLE() const { return title_; }

  // The program and its arguments, each passed whole. Replaces a command line set before; the command
  // line then reads as the list joined with blanks, upper-cased.
  void set_program(std::string program, std::vector<std::string> arguments);

  // Starts the command line; nothing when it is empty. A refused start keeps the system's text.
  void LAUNCH();
  // Starts the task name as a program without arguments.
  TKTASK& LAUNCH1();
  TKTASK& CREATE();

  // TRUE while the program runs (code 259) and when it ended with a code other than 0.
  bool ISTASK();
  bool STILLRUNNING() { return ISTASK(); }
  bool RUNNING() { return STILLRUNNING(); }
  std::uint32_t RETURNCODE();
  pid_t TASKID() const { return pid_; }
  pid_t PROCESSID() const { return TASKID(); }
  // Linux has no separate first thread id: the main thread's id is the process id.
  pid_t THREADID() const { return pid_; }
  pid_t HANDLE() const { return pid_; }

  // Waits until the started program ends, at most `timeout`; `while_waiting` runs between two looks
  // (the caller lets window events through there). After Exited, RETURNCODE() is the program's code.
  WaitOutcome wait_for_exit(std::chrono::milliseconds timeout, const std::function<void()>& while_waiting = {});
  // Kills the started program and everything it started in its process group (each start has a
  // session and group of its own), and reaps it. Nothing when it already ended.
  void kill_process_group();

  // The program and arguments that `LAUNCH` starts, Windows programs already mapped.
  std::vector<std::string> launch_argv() const;
  // The system's text for the last refused start; empty when none was refused.
  const std::string& last_error_text() const { return last_error_; }

 private:
  void start(const std::vector<std::string>& argv);
  void release_child();

  std::uint32_t exit_code_ = 0;
  std::string task_name_;
  std::string task_program_;       // the task name as given, for LAUNCH1
  std::string last_error_;
  std::string title_;
  std::string command_line_;       // upper-cased, as reported
  std::vector<std::string> argv_;  // what LAUNCH starts, letter case kept
  pid_t pid_ = 0;
  bool reaped_ = false;
  std::uint32_t final_code_ = 0;
};

}  // namespace zelk
