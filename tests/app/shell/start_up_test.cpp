/*
 * Tests the program start through QVAPP. A scripted answer to the modal log-on dialog is queued
 * before START. The tests then check the shell window it returns, the single-instance lock, and
 * how the first command-line argument is opened. The fixture resets OAKTSERVER before each test
 * and releases the single-instance lock after it, so a lock held after one test's start cannot
 * refuse the next. The argument tests swap the DOOPENFILE command or the child-window factories
 * for the duration of a call and restore them straight after.
 */
#include "app/shell/start_up.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <filesystem>

#include "shell_api/empty_shell_menu.h"
#include "app/shell/sshell_window.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/command_seams.h"
#include "core/folders.h"
#include "core/system_helpers.h"
#include "formulation/nrc2001_ration.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "operations/ops_fixture.h"
#include "operations/ui/isletme_gir_dlg.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::recorder;

class StartUp : public test::OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    OAKTSERVER.reset();
  }
  // The single-instance lock is released here so the next test's START or CHECKSINGLEINSTANCE is
  // not refused by this one.
  void TearDown() override { release_app_lock(kSingleInstanceName); }

  static void log_on_as_default_user() {
    // The answer must be queued before START, because START shows the log-on dialog modally and
    // only returns once the script has typed the password and clicked PBTAMAM.
    test::modal_script().then(
        [](QDialog& d) {
          // A reference dynamic_cast throws std::bad_cast if another dialog comes up first, so a
          // wrong dialog fails the test instead of being answered blindly.
          auto& dialog = dynamic_cast<ISLETMEGIRDLG&>(d);
          dialog.SLE_PWORD->setText(QStringLiteral("KM57"));
          dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
        },
        "log-on");
  }
  // Names and modification times of everything in a folder tree.
  static std::vector<std::pair<std::string, fs::file_time_type>> listing(const fs::path& folder) {
    std::vector<std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) out.emplace_back(e.path().string(), e.last_write_time());
    // Directory iteration order is unspecified, so sorting lets two listings of the same tree
    // compare equal.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(StartUp, FirstStartLogsOnIntoTheShellAndLeavesTheProgramFolderAlone) {
  const fs::path program = test::home_dir() / "install";
  fs::create_directories(program);
  std::ofstream(program / "zelk") << "the program";
  // This snapshot is compared after the start at the end of the test, proving START added, removed
  // or rewrote nothing in the program folder.
  const auto before = listing(program);
  log_on_as_default_user();
  QVAPP app;
  std::unique_ptr<SSHELLWINDOW> shell = app.START({(program / "zelk").string()}, program.string());
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell_host(), shell.get());
  EXPECT_TRUE(shell->isVisible());
  EXPECT_EQ(shell->windowTitle().toStdString(), kShellTitle);
  int grayed = 0;
  // Only Command rows are counted; rows of any other kind are skipped whatever their state.
  for (const MenuItemDesc& item : EMPTYSHELLMENU().items)
    if (item.kind == MenuRowKind::Command && !shell->is_enabled(item.id)) ++grayed;
  EXPECT_EQ(grayed, 20);
  EXPECT_TRUE(shell->left_pane_shown());
  EXPECT_EQ(CPROGDIR, program.string());
  // Data files such as KULLANICIID.DBF go under program_data_dir, not the program folder, which is
  // why the listing below stays unchanged.
  EXPECT_TRUE(fs::exists(fs::path(program_data_dir) / "KULLANICIID.DBF"));
  EXPECT_EQ(listing(program), before);
  // Destroying the shell must clear the shell host registration, or later code would reach a dead
  // window.
  shell.reset();
  EXPECT_EQ(shell_host(), nullptr);
}

TEST_F(StartUp, CancelledLogOnEndsTheStart) {
  test::modal_script().then([](QDialog& d) { d.reject(); }, "log-on");
  QVAPP app;
  EXPECT_EQ(app.START({"zelk"}, test::program_dir().string()), nullptr);
}

// A second copy is refused while the first holds the lock, also from another process; once that
// process is killed the lock is free again.
TEST_F(StartUp, SecondCopyIsRefusedUntilTheFirstIsGone) {
  set_start_folders(test::program_dir().string());
  // This path must match the one CHECKSINGLEINSTANCE locks, so the child's flock is the lock the
  // check meets.
  const std::string lock = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/zelk-" + kSingleInstanceName + ".lock";
  // The pipe makes the parent wait until the child really holds the lock; without it the check
  // could run first and pass.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  if (first == 0) {
    const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    // _exit skips the parent's atexit handlers and stdio flushing inherited through fork, so the
    // child cannot disturb the test runner.
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    if (write(ready[1], "1", 1) != 1) _exit(1);
    // The child sleeps holding the lock until the parent kills it.
    pause();
    _exit(0);
  }
  // With the parent's write end closed, a child that exits without writing makes read return 0 and
  // the assert fail instead of hanging.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  recorder().expect("ZELK_Did 2.7I program working on the system.\nIt can be on the task bar!");
  EXPECT_FALSE(QVAPP::CHECKSINGLEINSTANCE(kSingleInstanceName));
  EXPECT_EQ(recorder().boxes().at(0).caption, "Warning...");
  EXPECT_FALSE(recorder().boxes().at(0).has_owner);
  // SIGKILL gives the child no cleanup, yet the kernel drops a flock when the process's
  // descriptors close, so the lock frees anyway.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_TRUE(QVAPP::CHECKSINGLEINSTANCE(kSingleInstanceName));
}

// One row per first argument: the file passed, the mode expected to reach DOOPENFILE and the item
// expected in the not-available list.
struct ArgumentCase {
  const char* name;
  const char* file;
  const char* opened_mode;     // "" when nothing opens
  const char* not_available;   // "" when no box
};

class FirstArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(FirstArgument, OpensProblemFilesOnly) {
  test::RecordingShellHost host;
  std::string mode;
  shell_commands().DOOPENFILE = [&](ShellHost&, const std::string& file, const std::string& m) {
    EXPECT_EQ(file, GetParam().file);
    mode = m;
    return true;
  };
  QVAPP::open_first_argument(host, {"zelk", GetParam().file});
  // The lambda captures the local mode by reference, so it is removed before the test returns and
  // cannot dangle into later tests.
  shell_commands().DOOPENFILE = nullptr;
  EXPECT_EQ(mode, GetParam().opened_mode);
  if (*GetParam().not_available == '\0') EXPECT_TRUE(host.not_available_items.empty());
  else EXPECT_EQ(host.not_available_items, std::vector<std::string>{GetParam().not_available});
}

// A ration file named at start opens in the NRC 2001 ration evaluation window, which the program has.
TEST_F(StartUp, RationFileArgumentOpensInTheEvaluationWindow) {
  // The saved factories are restored at the next step so the registered window does not leak into
  // RationFileWithoutItsWindow, which needs it absent.
  const auto saved_factories = child_window_factories();
  register_nrc2001_evaluation_window();
  fs::create_directories(CDATAPATH);
  const std::string path = CDATAPATH + "/COW.MAK";
  // DbfTable::create reports success with a false value, so this asserts that the empty ration
  // file was written.
  ASSERT_FALSE(DbfTable::create(path, nrc01::ration_file_fields()));
  test::RecordingShellHost host;
  QVAPP::open_first_argument(host, {"zelk", path});
  child_window_factories() = saved_factories;
  auto* window = qobject_cast<ORNEK_COZ_WIND*>(host.GETDATAWINDOW("ORNEK_COZ_WIND"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(fs::path(window->ration_path()).filename(), "COW.MAK");
  EXPECT_FALSE(host.left_pane) << "the navigation pane is hidden";
  EXPECT_TRUE(host.not_available_items.empty());
  delete window;
}

// Files ending in .ZVD open in mode E whatever their letter case. A .MAK file with no evaluation
// window registered opens nothing and names NRC-2001 Dairy as not available. Other files are
// ignored without a box.
INSTANTIATE_TEST_SUITE_P(
    Files, FirstArgument,
    ::testing::Values(ArgumentCase{"ProblemFile", "/data/KARMA.ZVD", "E", ""},
                      ArgumentCase{"ProblemFileLowerCase", "/data/süt yemi.zvd", "E", ""},
                      ArgumentCase{"RationFileWithoutItsWindow", "/data/COW.MAK", "", "NRC-2001 Dairy"},
                      ArgumentCase{"OtherFile", "/data/REPORT.TXT", "", ""}),
    test::RowName());

}  // namespace
}  // namespace zelk
