/*
 * Gives every test case a throwaway world: a gtest listener makes a temporary root before each
 * case, points HOME, the XDG variables, TMPDIR and the program's folder globals into it, and
 * installs a fresh RecordingChannel as user channel. After the case it fails the test for unused
 * box expectations, restores the previous channel and deletes the root. Helpers locate and copy
 * fixtures and run outside programs, collecting their output.
 */
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "core/folders.h"
#include "solver/programme_results.h"
#include "support/recording_channel.h"

namespace fs = std::filesystem;

namespace zelk::test {
namespace {

fs::path g_home;
fs::path g_program;
RecordingChannel* g_recorder = nullptr;

class EnvironmentListener final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    std::string pattern = (fs::temp_directory_path() / "zelk-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    // Without a private root the test would write to real folders, so the run stops outright.
    if (made == nullptr) std::abort();
    root_ = made;
    g_home = root_ / "home";
    g_program = root_ / "program";
    const fs::path docs = g_home / "Documents";
    for (const auto& dir : {g_home, g_program, docs, g_home / ".config", g_home / ".local/share",
                            g_home / ".cache", root_ / "runtime"}) {
      fs::create_directories(dir);
    }
    // Owner-only access, as the XDG base-directory rules require of the runtime folder.
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    setenv("HOME", g_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (g_home / ".cache").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    setenv("TMPDIR", root_.c_str(), 1);

    // Tests keep the program folder and the per-user program files in one folder unless they say otherwise.
    CPROGDIR = g_program.string();
    program_data_dir = g_program.string();
    CPROGDRIVE.clear();
    CDATAROOT = (docs / "ZELK_Did27I SysData").string();
    CISLKODU = "Base";
    CISLPATH = CDATAROOT;
    CDATAPATH = CDATAROOT + "/Data";
    CTEMPPATH = CDATAROOT + "/Temp_Data";

    // Each test solves afresh: a programme solved by an earlier test is not taken as already solved.
    forget_last_solve();

    recorder_ = std::make_unique<RecordingChannel>();
    g_recorder = recorder_.get();
    // The channel it replaces is kept so OnTestEnd can put it back.
    previous_ = install_user_channel(g_recorder);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& left : g_recorder->unused_expectations()) {
      ADD_FAILURE() << "expected message box never shown: " << left;
    }
    install_user_channel(previous_);
    g_recorder = nullptr;
    recorder_.reset();
    std::error_code ignored;
    // Setting ZELK_KEEP_TEST_FILES keeps the root on disk after the case.
    if (!std::getenv("ZELK_KEEP_TEST_FILES")) fs::remove_all(root_, ignored);
    unsetenv("TMPDIR");
  }

 private:
  fs::path root_;
  std::unique_ptr<RecordingChannel> recorder_;
  UserChannel* previous_ = nullptr;
};

}  // namespace

const fs::path& home_dir() { return g_home; }
const fs::path& program_dir() { return g_program; }

RecordingChannel& recorder() {
  // Called outside a running test, when no recorder is installed, the run aborts.
  if (g_recorder == nullptr) std::abort();
  return *g_recorder;
}

fs::path fixture(const std::string& sub) { return fs::path(FIXTURE_DIR) / sub; }

fs::path copy_fixture(const std::string& sub) {
  const fs::path from = fixture(sub);
  // e.g. sub "lib/feeds.dbf" is copied to <HOME>/fixtures/lib/feeds.dbf, and write permission is
  // added to everything under <HOME>/fixtures/lib.
  const fs::path to = g_home / "fixtures" / sub;
  fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Fixtures are read-only in the tree; the copies are the test's to change.
  for (const auto& entry : fs::recursive_directory_iterator(to.parent_path())) {
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  }
  return to;
}

CommandResult run_command(const std::vector<std::string>& argv) {
  CommandResult result;
  int pipe_fds[2];
  // An empty argv or a failed pipe returns exit code -1 and no output without starting anything.
  if (argv.empty() || pipe(pipe_fds) != 0) return result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // A test program run from a sharded test is a run of its own: the parent's shard would filter
    // its cases away.
    for (const char* name : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"}) unsetenv(name);
    // execv does no PATH search, so argv[0] must be a path; 127 reports that it could not be
    // started.
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  std::array<char, 4096> buffer;
  ssize_t n;
  while ((n = read(pipe_fds[0], buffer.data(), buffer.size())) > 0) result.output.append(buffer.data(), n);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal reports -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

CommandResult run_python(const std::string& code, const std::vector<std::string>& args) {
  std::vector<std::string> argv{kPython, "-c", code};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_command(argv);
}

// Google Test takes ownership of the appended listener.
void install_test_environment() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentListener);
}

}  // namespace zelk::test
