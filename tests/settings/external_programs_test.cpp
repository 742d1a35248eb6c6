/*
 * Checks how Windows program paths given to a TKTASK launcher, or named directly as an
 * ExternalProgram kind, become the argument list of a desktop program found on PATH. Each test
 * fills a private folder with tiny executable shell scripts and, through ScopedPath, makes that
 * folder the whole PATH, so lookups see only those names. The parameterised cases feed a command
 * line and an installed set and compare launch_argv(). The other tests call
 * external_program_command, installed_program_command, find_executable and launch_external, the
 * last with a RecordingSpawner that records each start instead of running it, and then
 * windows_program_kind's name matching.
 */
#include "settings/external_programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "settings/tk_task.h"
#include "support/recording_channel.h"
#include "support/recording_spawner.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Points PATH at a folder of the test's own for the life of the scope.
class ScopedPath {
 public:
  // Saves the current PATH before replacing it; when PATH was unset, old_ stays empty and the
  // destructor sets PATH to an empty string.
  explicit ScopedPath(const fs::path& folder) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", folder.c_str(), 1);
  }
  // Runs on scope exit, so PATH is restored even when an ASSERT leaves the test body early.
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// Creates the folder, writes a script that only exits with code 0 and gives the owner all rights,
// so a PATH search finds it as an executable; returns its full path.
fs::path fake_program(const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  const fs::path file = folder / name;
  std::ofstream(file) << "#!/bin/sh\nexit 0\n";
  fs::permissions(file, fs::perms::owner_all);
  return file;
}

struct MappingCase {
  const char* name;
  const char* command_line;   // what a window assigns to the launcher
  std::vector<std::string> installed;
  std::vector<std::string> expected;  // program names; the first is looked up in the fake PATH
};

class ExternalPrograms : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ExternalPrograms, WindowsProgramStartsTheFirstInstalledEquivalent) {
  const fs::path bin = test::home_dir() / "bin";
  fs::create_directories(bin);
  for (const std::string& name : GetParam().installed) fake_program(bin, name);
  ScopedPath path(bin);
  TKTASK task;
  task.COMMANDLINE(GetParam().command_line);
  std::vector<std::string> expected = GetParam().expected;
  // Only the first name becomes a full path, and only when that file exists in bin. In the
  // calculator case kcalc is expected even though xcalc was created first, so creation order does
  // not decide the pick. For "/usr/bin/env", joining an absolute path yields that path itself, so
  // the entry is unchanged.
  if (fs::exists(bin / expected.front())) expected.front() = (bin / expected.front()).string();
  EXPECT_EQ(task.launch_argv(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ExternalPrograms,
    ::testing::Values(
        MappingCase{"calculator", "C:\\WINDOWS\\system32\\calc.exe", {"xcalc", "kcalc"}, {"kcalc"}},
        MappingCase{"notepad_alone", "C:\\WINDOWS\\NOTEPAD.EXE", {"mousepad", "gedit"}, {"gedit"}},
        MappingCase{"notepad_with_words", "C:\\WINDOWS\\NOTEPAD.EXE a b", {"kwrite"}, {"kwrite", "a", "b"}},
        MappingCase{"wordpad_needs_option", "C:\\WINDOWS\\WRITE.EXE x", {"libreoffice"},
                    {"libreoffice", "--writer", "x"}},
        MappingCase{"nothing_installed_opens_the_file", "C:\\WINDOWS\\WRITE.EXE x", {"xdg-open"},
                    {"xdg-open", "x"}},
        MappingCase{"other_program_unchanged", "/usr/bin/env X", {"kcalc"}, {"/usr/bin/env", "X"}}),
    test::RowName());

TEST(ExternalProgramsCommand, FallsBackToXdgOpenWithoutAnyCandidate) {
  const fs::path bin = test::home_dir() / "empty";
  fs::create_directories(bin);
  ScopedPath path(bin);
  // With an empty folder as PATH nothing is found, not even sh, yet the calculator command still
  // comes back as a bare "xdg-open" and not as an empty list.
  EXPECT_EQ(external_program_command(ExternalProgram::Calculator), std::vector<std::string>{"xdg-open"});
  EXPECT_FALSE(installed_program_command(ExternalProgram::WordProcessor).has_value());
  EXPECT_FALSE(find_executable("sh").has_value());
}

// The calculator buttons start no file: with no calculator installed the user is told, and the
// desktop's opener is not started without a file to open.
TEST(ExternalProgramsLaunch, NoProgramAndNoFileSaysSoAndStartsNothing) {
  // Nothing runs here: the spawner keeps each would-be argv in started, and the only program on
  // PATH is xdg-open.
  test::RecordingSpawner spawner;
  const fs::path bin = test::home_dir() / "only-opener";
  fake_program(bin, "xdg-open");
  ScopedPath path(bin);
  // Each expected box text is registered before the launch that shows it.
  test::recorder().expect("No calculator was found on your system!");
  EXPECT_FALSE(launch_external(ExternalProgram::Calculator));
  test::recorder().expect("No text editor was found on your system!");
  EXPECT_FALSE(launch_external(ExternalProgram::TextEditor));
  EXPECT_TRUE(spawner.started.empty());
  // With a file, the opener still gets it.
  EXPECT_TRUE(launch_external(ExternalProgram::WordProcessor, "/tmp/r.txt"));
  ASSERT_EQ(spawner.started_named("xdg-open").size(), 1u);
  EXPECT_EQ(spawner.started_named("xdg-open")[0].back(), "/tmp/r.txt");
  // Two boxes in all, one for each launch that had neither a program nor a file; the launch with a
  // file shows none.
  EXPECT_EQ(test::recorder().boxes().size(), 2u);
}

TEST(ExternalProgramsLaunch, InstalledCalculatorStartsWithoutArguments) {
  test::RecordingSpawner spawner;
  const fs::path bin = test::home_dir() / "calc-bin";
  const fs::path calculator = fake_program(bin, "galculator");
  ScopedPath path(bin);
  EXPECT_TRUE(launch_external(ExternalProgram::Calculator));
  // Exactly one start is recorded: the calculator's full path with no arguments.
  EXPECT_EQ(spawner.started, (std::vector<std::vector<std::string>>{{calculator.string()}}));
}

TEST(ExternalProgramsCommand, NotepadPathIsOneArgument) {
  const fs::path bin = test::home_dir() / "bin";
  fake_program(bin, "gedit");
  // A real file whose folder and name hold blanks and non-ASCII letters, so the split must keep
  // the path as one argument.
  const fs::path report = test::home_dir() / "My Reports" / "Sonuç raporu.txt";
  fs::create_directories(report.parent_path());
  std::ofstream(report) << "x";
  ScopedPath path(bin);
  TKTASK task;
  task.COMMANDLINE("C:\\WINDOWS\\NOTEPAD.EXE " + report.string());
  EXPECT_EQ(task.launch_argv(), (std::vector<std::string>{(bin / "gedit").string(), report.string()}));
  EXPECT_TRUE(launch_external(ExternalProgram::TextEditor, report.string()));
}

TEST(ExternalProgramsCommand, WindowsNamesAreRecognisedInAnyForm) {
  // Matching ignores the folder, the kind of slash, letter case and a missing ".exe";
  // "notepad++.exe" and a bare ".exe" match no kind.
  EXPECT_EQ(windows_program_kind("calc"), ExternalProgram::Calculator);
  EXPECT_EQ(windows_program_kind("C:/Windows/System32/CALC.EXE"), ExternalProgram::Calculator);
  EXPECT_EQ(windows_program_kind("c:\\windows\\wordpad.exe"), ExternalProgram::WordProcessor);
  EXPECT_EQ(windows_program_kind("Notepad.Exe"), ExternalProgram::TextEditor);
  EXPECT_FALSE(windows_program_kind("notepad++.exe").has_value());
  EXPECT_FALSE(windows_program_kind(".exe").has_value());
}

}  // namespace
}  // namespace zelk
