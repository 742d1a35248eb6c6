/*
 * Turns a command text or an argument list into the list that spawn_process starts, and follows
 * the one child started last until it is reaped. COMMANDLINE, TASKNAME and set_program fill argv_,
 * task_program_ and the reported names. LAUNCH, LAUNCH1 and CREATE pass a resolved list to start,
 * which records the pid only when the spawn succeeds. ISTASK polls without blocking and caches the
 * final code once it reaps; wait_for_exit and RETURNCODE build on it, and kill_process_group reaps
 * by force. A child the launcher drops unreaped goes to a detached thread that waits for it.
 */
#include "settings/tk_task.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/turkish_text.h"
#include "settings/external_programs.h"

namespace zelk {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Blank-separated words; a double-quoted stretch keeps its blanks and loses its quotes.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (char c : text) {
    // A quote flips quoting and marks a word as begun, so an empty pair still yields an argument:
    // a "" b gives a, an empty word, and b.
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if (is_blank(c) && !quoted) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  // An unclosed quote keeps its blanks up to the end of the text, so "a b gives one word, a b.
  if (in_word) words.push_back(std::move(word));
  return words;
}

std::string slashes(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string display_line(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& part : argv) {
    // Parts are joined by one blank; a part holding a blank or tab is wrapped in quotes, so {prog,
    // a b} reads prog "a b".
    if (!line.empty()) line += ' ';
    if (part.find_first_of(" \t") != std::string::npos) {
      line += '"' + part + '"';
    } else {
      line += part;
    }
  }
  return line;
}

// Windows program names start their Linux stand-in; other programs keep their name with "/" folders.
std::vector<std::string> resolve(const std::vector<std::string>& argv) {
  if (argv.empty()) return {};
  if (auto kind = windows_program_kind(argv.front())) {
    std::vector<std::string> resolved = external_program_command(*kind);
    resolved.insert(resolved.end(), argv.begin() + 1, argv.end());
    return resolved;
  }
  std::vector<std::string> resolved = argv;
  // Only the program gets "/" folders; arguments keep their backslashes.
  resolved.front() = slashes(resolved.front());
  return resolved;
}

// A normal exit gives its status; a death by signal gives 128 plus the signal number (SIGKILL, 9,
// gives 137); any other status gives 0.
std::uint32_t code_of(int status) {
  if (WIFEXITED(status)) return static_cast<std::uint32_t>(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return 128u + static_cast<std::uint32_t>(WTERMSIG(status));
  return 0;
}

// Waits for exactly this child on a thread of its own, so the launcher can be dropped at once and no
// other part of the program loses a child it waits for itself.
void reap_later(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    // Retries only on EINTR; any other failure ends the thread.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::string LASTPROCERRORASTEXT() {
  // errno is read once, before any further call can change it.
  const int code = errno;
  if (code == 0) return {};
  return std::strerror(code);
}

std::vector<std::string> split_command_line(std::string_view line) {
  line = trim_blanks(line);
  if (line.empty()) return {};
  std::string program;
  std::string_view rest;
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    // Without a closing quote the program is everything after the opening quote and no arguments
    // follow.
    program = std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    rest = close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
  } else {
    const std::size_t blank = line.find_first_of(" \t");
    program = std::string(line.substr(0, blank));
    // The rest starts at the blank itself; it is trimmed below.
    rest = blank == std::string_view::npos ? std::string_view{} : line.substr(blank);
  }
  std::vector<std::string> argv{program};
  rest = trim_blanks(rest);
  if (rest.empty()) return argv;
  // A failed file query counts as "not a file", so the rest is then split into words.
  std::error_code ignored;
  const std::string as_path = slashes(rest);
  // The whole rest is tried as one path: in notepad docs\my notes.txt, an existing docs/my
  // notes.txt becomes a single argument.
  if (std::filesystem::is_regular_file(as_path, ignored)) {
    argv.push_back(as_path);
    return argv;
  }
  for (std::string& word : split_words(rest)) argv.push_back(std::move(word));
  return argv;
}

// The program is not stopped; an unreaped child goes to the reaper thread.
TKTASK::~TKTASK() { release_child(); }

void TKTASK::COMMANDLINE(std::string_view text) {
  if (text.empty()) return;
  command_line_ = upper_ascii(text);
  task_name_ = command_line_;
  // LAUNCH1 after COMMANDLINE starts the whole text as one program name, arguments included.
  task_program_ = std::string(text);
  argv_ = split_command_line(text);
}

void TKTASK::TASKNAME(std::string_view text) {
  if (text.empty()) return;
  // argv_ is left as it was, so LAUNCH still starts the earlier command line.
  task_name_ = std::string(text);
  task_program_ = task_name_;
}

void TKTASK::set_program(std::string program, std::vector<std::string> arguments) {
  argv_.clear();
  argv_.push_back(std::move(program));
  for (std::string& a : arguments) argv_.push_back(std::move(a));
  command_line_ = upper_ascii(display_line(argv_));
  task_name_ = command_line_;
  task_program_ = argv_.front();
}

std::vector<std::string> TKTASK::launch_argv() const { return resolve(argv_); }

void TKTASK::LAUNCH() {
  if (argv_.empty() || argv_.front().empty()) return;
  start(resolve(argv_));
}

TKTASK& TKTASK::LAUNCH1() {
  if (!task_program_.empty()) start(resolve({task_program_}));
  return *this;
}

TKTASK& TKTASK::CREATE() {
  LAUNCH();
  return *this;
}

void TKTASK::start(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  const int rc = spawn_process(argv, pid);
  if (rc != 0) {
    // errno carries the spawn's error so LASTPROCERRORASTEXT can name it; pid_ and the earlier
    // child stay as they were.
    errno = rc;
    last_error_ = LASTPROCERRORASTEXT();
    return;
  }
  // A second start replaces the first in the launcher; the first is still reaped when it ends.
  release_child();
  pid_ = pid;
  reaped_ = false;
  final_code_ = 0;
}

void TKTASK::release_child() {
  // reaped_ becomes true even with no child, so ISTASK stops polling until the next start.
  if (pid_ != 0 && !reaped_) reap_later(pid_);
  reaped_ = true;
}

bool TKTASK::ISTASK() {
  if (pid_ == 0) {
    exit_code_ = 0;
    return false;
  }
  if (!reaped_) {
    int status = 0;
    pid_t got;
    do {
      got = waitpid(pid_, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    // WNOHANG returns 0 while the child still runs.
    if (got == 0) {
      exit_code_ = kStillActive;
      return true;
    }
    // A failed waitpid reports 0 and false but leaves reaped_ unset, so the next call polls again.
    if (got != pid_) {
      exit_code_ = 0;
      return false;
    }
    reaped_ = true;
    final_code_ = code_of(status);
  }
  exit_code_ = final_code_;
  // Exit code 3 gives true, code 0 gives false, and SIGTERM (15) gives 143 and true.
  return exit_code_ != 0;
}

WaitOutcome TKTASK::wait_for_exit(std::chrono::milliseconds timeout, const std::function<void()>& while_waiting) {
  if (pid_ == 0) return WaitOutcome::NotStarted;
  // The child is looked at every 50 ms.
  constexpr auto kLook = std::chrono::milliseconds(50);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (ISTASK() && exit_code_ == kStillActive) {
      // The deadline is checked before the callback, so a zero timeout returns TimedOut at the
      // first look if the program is still running.
      if (std::chrono::steady_clock::now() >= deadline) return WaitOutcome::TimedOut;
      if (while_waiting) while_waiting();
      std::this_thread::sleep_for(kLook);
      continue;
    }
    // reaped_ is unset only when waitpid failed, and that case is reported as NotStarted.
    return reaped_ ? WaitOutcome::Exited : WaitOutcome::NotStarted;
  }
}

void TKTASK::kill_process_group() {
  if (pid_ == 0 || reaped_) return;
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);
  int status = 0;
  pid_t got;
  do {
    // This wait blocks until the killed child is gone.
    got = waitpid(pid_, &status, 0);
  } while (got < 0 && errno == EINTR);
  reaped_ = true;
  // When the wait fails, the code is recorded as a SIGKILL death, 137.
  final_code_ = got == pid_ ? code_of(status) : 128u + SIGKILL;
}

std::uint32_t TKTASK::RETURNCODE() {
  // Refreshes exit_code_; it stays 0 when nothing was started.
  ISTASK();
  return exit_code_;
}

}  // namespace zelk
