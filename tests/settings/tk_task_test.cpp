/*
 * Exercises TKTASK, which turns a command line, or a program with an argument list, into a child
 * process and reports on it. Tests set the program with COMMANDLINE or set_program and call
 * LAUNCH, then poll RETURNCODE until it leaves kStillActive; wait_for_exit and kill_process_group
 * cover waiting with a limit and ending a whole process group. argv_recorder scripts write the
 * arguments they received to a file, so a test compares exactly what reached the child. /proc is
 * read to see that ended children were reaped. split_command_line's cases pin how a line is cut
 * into words without a shell.
 */
#include "settings/tk_task.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A script that writes each argument on a line of "<script>.out" (renamed into place when complete)
// and ends with the code given in its name's file, so a test reads exactly what arrived.
fs::path argv_recorder(const fs::path& folder, int exit_code = 0) {
  fs::create_directories(folder);
  const fs::path script = folder / "record args";
  // The script's name holds a blank, so its path must travel as one argument. It writes to
  // "$0.tmp" and then renames, so "<script>.out" never appears half written; printf prints an
  // empty argument as an empty line.
  std::ofstream(script) << "#!/bin/sh\n"
                        << "printf '%s\\n' \"$@\" > \"$0.tmp\"\n"
                        << "mv \"$0.tmp\" \"$0.out\"\n"
                        << "exit " << exit_code << "\n";
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

std::vector<std::string> read_lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  // One entry per line, so an empty argument comes back as an empty string.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Polls until the launched program has ended; its code is then final.
void wait_until_ended(TKTASK& task) {
  // Looks every 10 ms for up to 20 s; the ASSERT after the loop fails when the child still runs at
  // the deadline.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (task.RETURNCODE() == TKTASK::kStillActive && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_NE(task.RETURNCODE(), TKTASK::kStillActive) << "the program did not end";
}

TEST(Tktask, FreshLauncherStartsNothingAndReportsNothing) {
  TKTASK task;
  // An empty line with nothing set before it: LAUNCH starts nothing, and every query gives its
  // empty value, including 0 for RETURNCODE rather than kStillActive.
  task.COMMANDLINE("");
  task.LAUNCH();
  EXPECT_EQ(task.TASKID(), 0);
  EXPECT_FALSE(task.ISTASK());
  EXPECT_FALSE(task.RUNNING());
  EXPECT_EQ(task.RETURNCODE(), 0u);
  EXPECT_TRUE(task.last_error_text().empty());
  EXPECT_TRUE(task.COMMANDLINE().empty());
}

TEST(Tktask, CommandLineReadsUpperCasedButStartsAsWritten) {
  TKTASK task;
  task.TASKNAME("MixedCase");
  EXPECT_EQ(task.TASKNAME(), "MixedCase");
  task.COMMANDLINE("c:\\windows\\system32\\foo.exe");
  EXPECT_EQ(task.COMMANDLINE(), "C:\\WINDOWS\\SYSTEM32\\FOO.EXE");
  EXPECT_EQ(task.TASKNAME(), "C:\\WINDOWS\\SYSTEM32\\FOO.EXE");
  // Reading gives upper case, and setting the line also replaced TASKNAME; an empty string does
  // not clear the stored line.
  task.COMMANDLINE("");
  EXPECT_EQ(task.COMMANDLINE(), "C:\\WINDOWS\\SYSTEM32\\FOO.EXE");
  // The start keeps the letter case, with the folders in "/" form.
  EXPECT_EQ(task.launch_argv(), std::vector<std::string>{"c:/windows/system32/foo.exe"});
}

TEST(Tktask, ArgumentsArriveWholeWithoutAShell) {
  const fs::path script = argv_recorder(test::home_dir() / "bin");
  const fs::path marker = test::home_dir() / "pwned";
  const std::vector<std::string> arguments{
      "a report with blanks.txt", "$(touch " + marker.string() + ")", "`id` | cat; *", "Şeker İçerik ğı", ""};
  TKTASK task;
  task.set_program(script.string(), arguments);
  task.LAUNCH();
  ASSERT_TRUE(task.last_error_text().empty()) << task.last_error_text();
  wait_until_ended(task);
  EXPECT_EQ(read_lines(script.string() + ".out"), arguments);
  EXPECT_FALSE(fs::exists(marker));
}

TEST(Tktask, ReportPathWithBlanksInACommandLineIsOneArgumentInItsOwnCase) {
  const fs::path script = argv_recorder(test::home_dir() / "bin");
  // The script path is quoted and the report path is not, yet the report arrives as one argument
  // in its own case. Compare words_when_no_such_file below, where blanks do split.
  const fs::path report = test::home_dir() / "Temp Data" / "Rapor Şubat.TXT";
  fs::create_directories(report.parent_path());
  std::ofstream(report) << "report\n";
  TKTASK task;
  task.COMMANDLINE("\"" + script.string() + "\" " + report.string());
  task.LAUNCH();
  wait_until_ended(task);
  EXPECT_EQ(read_lines(script.string() + ".out"), std::vector<std::string>{report.string()});
}

struct ExitCase {
  const char* name;
  int exit_code;
  bool istask;
};

class TktaskExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TktaskExit, EndedProgramGivesItsCode) {
  const fs::path script = argv_recorder(test::home_dir() / "bin", GetParam().exit_code);
  TKTASK task;
  task.set_program(script.string(), {});
  task.LAUNCH();
  wait_until_ended(task);
  // Compared as the unsigned value RETURNCODE gives; 255 is the largest exit code a process can
  // report.
  EXPECT_EQ(task.RETURNCODE(), static_cast<std::uint32_t>(GetParam().exit_code));
  // In these cases ISTASK and STILLRUNNING are false for code 0 and true for 3 and 255.
  EXPECT_EQ(task.ISTASK(), GetParam().istask);
  EXPECT_EQ(task.STILLRUNNING(), GetParam().istask);
}

INSTANTIATE_TEST_SUITE_P(Codes, TktaskExit,
                         ::testing::Values(ExitCase{"zero", 0, false}, ExitCase{"three", 3, true},
                                           ExitCase{"max", 255, true}),
                         test::RowName());

TEST(Tktask, RunningProgramReportsStillActiveUntilItEnds) {
  TKTASK task;
  // A 30 s sleep is still running during the checks; TASKID is the child's pid and equals
  // PROCESSID.
  task.set_program("/bin/sleep", {"30"});
  task.LAUNCH();
  ASSERT_GT(task.TASKID(), 0);
  EXPECT_EQ(task.PROCESSID(), task.TASKID());
  EXPECT_TRUE(task.RUNNING());
  EXPECT_EQ(task.RETURNCODE(), TKTASK::kStillActive);
  ASSERT_EQ(kill(task.TASKID(), SIGTERM), 0);
  wait_until_ended(task);
  // Ended by SIGTERM, so the code is 128 plus the signal number, 143 on Linux.
  EXPECT_EQ(task.RETURNCODE(), 128u + SIGTERM);
}

TEST(Tktask, RefusedStartKeepsTheSystemTextAndShowsNothing) {
  TKTASK task;
  // The path names no file, so the start fails: the system's reason is kept in last_error_text,
  // TASKID stays 0 and no box is shown.
  task.COMMANDLINE((test::home_dir() / "no such program").string());
  task.LAUNCH();
  EXPECT_FALSE(task.last_error_text().empty());
  EXPECT_EQ(task.TASKID(), 0);
  EXPECT_FALSE(task.ISTASK());
  EXPECT_TRUE(test::recorder().boxes().empty());
}

// A reaped child leaves /proc; a zombie stays there until its parent waits for it.
bool gone_within(pid_t pid, std::chrono::seconds limit) {
  // Looks every 20 ms until the pid's /proc entry is gone or the limit passes.
  const fs::path entry = "/proc/" + std::to_string(pid);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (fs::exists(entry) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
  return !fs::exists(entry);
}

TEST(Tktask, DroppedLauncherLeavesNoZombie) {
  pid_t pid = 0;
  {
    TKTASK task;
    // The launcher is destroyed while the 0.2 s sleep still runs, so the test needs the child
    // reaped after its TKTASK is gone.
    task.set_program("/bin/sleep", {"0.2"});
    task.LAUNCH();
    pid = task.TASKID();
    ASSERT_GT(pid, 0);
  }
  EXPECT_TRUE(gone_within(pid, 20s)) << "child left unreaped";
}

TEST(Tktask, SecondLaunchReplacesTheFirstAndBothAreReaped) {
  TKTASK task;
  task.set_program("/bin/sleep", {"0.1"});
  task.LAUNCH();
  const pid_t first = task.TASKID();
  // Relaunching gives a new pid. Only the second child is waited for through the task, so the
  // first must be reaped by the launcher itself.
  task.LAUNCH();
  const pid_t second = task.TASKID();
  ASSERT_NE(first, second);
  wait_until_ended(task);
  EXPECT_TRUE(gone_within(first, 20s)) << "first child left unreaped";
}

TEST(Tktask, WaitForExitGivesTheCodeAndLetsTheCallerRunBetweenLooks) {
  TKTASK task;
  task.set_program("/bin/sh", {"-c", "sleep 0.2; exit 4"});
  task.LAUNCH();
  int looks = 0;
  // The callback runs between looks; looks > 0 shows it ran during the 0.2 s sleep. A TKTASK that
  // never launched gives NotStarted.
  EXPECT_EQ(task.wait_for_exit(20s, [&] { ++looks; }), WaitOutcome::Exited);
  EXPECT_EQ(task.RETURNCODE(), 4u);
  EXPECT_GT(looks, 0);
  TKTASK never;
  EXPECT_EQ(never.wait_for_exit(1s), WaitOutcome::NotStarted);
}

// A program that outlives its time is ended with every process it started.
TEST(Tktask, TimedOutProgramIsKilledWithItsGroup) {
  const fs::path child = test::home_dir() / "child.pid";
  TKTASK task;
  // The shell starts a background sleep, writes its pid to child.pid and waits for it, so the
  // shell outlives the 300 ms limit.
  task.set_program("/bin/sh", {"-c", "sleep 600 & echo $! > '" + child.string() + "'; wait"});
  task.LAUNCH();
  EXPECT_EQ(task.wait_for_exit(300ms), WaitOutcome::TimedOut);
  // Ending the group makes the code 128 + SIGKILL, 137 on Linux.
  task.kill_process_group();
  EXPECT_EQ(task.RETURNCODE(), 128u + SIGKILL);
  pid_t pid = 0;
  std::ifstream(child) >> pid;
  ASSERT_GT(pid, 0);
  bool gone = false;
  // Up to 100 looks 20 ms apart, about 2 s. The grandchild counts as gone when its stat file
  // cannot be read or its third field, the state, is Z.
  for (int i = 0; i < 100 && !gone; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    gone = !(stat >> id >> name >> state) || state == "Z";
    if (!gone) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(gone);
}

struct SplitCase {
  const char* name;
  const char* line;
  std::vector<std::string> argv;
};

class SplitCommandLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, SplitsWithoutAShell) {
  EXPECT_EQ(split_command_line(GetParam().line), GetParam().argv);
}

// Double quotes group blanks and are removed; $, ;, | and & are plain text cut only at blanks. A
// line of blanks gives no words, and a backslashed Windows path stays one word.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCommandLine,
    ::testing::Values(
        SplitCase{"empty", "   ", {}},
        SplitCase{"program_only", "C:\\WINDOWS\\NOTEPAD.EXE", {"C:\\WINDOWS\\NOTEPAD.EXE"}},
        SplitCase{"quoted_program", "\"/opt/my tool/run\" -x", {"/opt/my tool/run", "-x"}},
        SplitCase{"words_when_no_such_file", "prog  a b", {"prog", "a", "b"}},
        SplitCase{"quotes_group_blanks", "prog \"a b\" c", {"prog", "a b", "c"}},
        SplitCase{"shell_text_is_plain", "prog $(rm -rf x);|&", {"prog", "$(rm", "-rf", "x);|&"}}),
    test::RowName());

}  // namespace
}  // namespace zelk
