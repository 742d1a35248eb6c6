/*
 * Covers how LOGFILE names its file, appends to it, backs it up on a fresh start, waits for other
 * writers and falls back to standard error. It also checks the layout of DUMPERROR's records, the
 * version lookup of loaded shared libraries and the fixed error and type texts. The naming test
 * runs a second time through a copy of this program placed under a folder with a dot in its name.
 */
#include "controls/io/log_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

std::string home(const std::string& name) { return (test::home_dir() / name).string(); }

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A program under a folder with a dot (~/.local/bin/zelk) names its log after its own file, not after
// the folder's dot: this test program, linked there, runs the naming test above.
TEST(LogFile, ProgramUnderADottedFolderLogsBesideItself) {
  const fs::path bin = test::home_dir() / ".local" / "bin";
  fs::create_directories(bin);
  std::error_code ec;
  // A hard link is tried first; if it cannot be made, the program file is copied instead.
  fs::create_hard_link(PROGRAMPATH(true), bin / "zelk", ec);
  if (ec) fs::copy_file(PROGRAMPATH(true), bin / "zelk", ec);
  ASSERT_FALSE(ec) << ec.message();
  // Runs only the naming test inside the linked program, and counts the run as passed only when
  // that one test passed.
  const auto run =
      test::run_command({(bin / "zelk").string(), "--gtest_filter=LogFile.NamesFollowTheProgramOrTheGivenName"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
}

TEST(LogFile, NamesFollowTheProgramOrTheGivenName) {
  // PROGRAMPATH(true) is the full path; PROGRAMPATH(false) is only the file name after the folder,
  // which ends with a slash.
  const std::string program = PROGRAMPATH(true);
  const std::string folder = FOLDEROFPATH(program);
  ASSERT_TRUE(folder.ends_with("/"));
  EXPECT_EQ(PROGRAMPATH(false), program.substr(folder.size()));

  struct Case {
    std::optional<std::string> name;
    bool log_folder;
    std::string fname;
  };
  const std::string logs = SERVERLOGFOLDER();
  EXPECT_TRUE(logs.starts_with(test::home_dir().string())) << logs;  // per user, never a machine folder
  EXPECT_TRUE(logs.ends_with("/ZELK_Did27I/log")) << logs;
  const std::string dir = home("Logs");
  const std::string dotted = home("My.Logs");
  fs::create_directories(dir);
  fs::create_directories(dotted);
  // Each row gives the name passed, whether the log goes to the log folder, and the expected file.
  // The extension becomes .log, a relative name lies in the program folder, and the log folder
  // keeps only the base name.
  const Case cases[] = {
      {std::nullopt, false, program + ".log"},                 // the test program has no extension
      {std::string("trace.txt"), false, folder + "trace.log"},
      {dir + "/trace", false, dir + "/trace.log"},
      {dotted + "/trace", false, home("My.log")},               // the last dot counts, also in a folder
      {dir + "/calc.exe", true, logs + "/calc.log"},
      {std::nullopt, true, logs + "/" + PROGRAMPATH(false) + ".log"},
  };
  for (const Case& c : cases) {
    LOGFILE log(c.name, c.log_folder);
    EXPECT_EQ(log.FNAME(), c.fname) << c.name.value_or("(program)");
    // The server path stays the program's folder whatever the log name.
    EXPECT_EQ(log.SERVERPATH(), folder);
    EXPECT_TRUE(log.LOG2FILE());
    // Each row's file is removed so the next row starts without it.
    fs::remove(log.FNAME());
  }
  LOGFILE log(dir + "/x.txt");
  EXPECT_EQ(log.LOGPATH(), dir);
}

TEST(LogFile, StartingAnewBacksTheOldLogUp) {
  const std::string app = home("app.log");
  write(app, "old line\r\n");
  // By default an existing log is kept and each message is appended with CR LF.
  LOGFILE kept(home("app.exe"));
  EXPECT_TRUE(kept.DEBUGMSG("more"));
  EXPECT_EQ(test::read_file(app), "old line\r\nmore\r\n");

  // With the third argument false, the old log is copied to a .bak file and then emptied.
  LOGFILE fresh(home("app.exe"), false, false);
  EXPECT_EQ(fresh.BACKUPNAME(), home("app.bak"));
  EXPECT_EQ(test::read_file(home("app.bak")), "old line\r\nmore\r\n");
  EXPECT_EQ(test::read_file(app), "");

  // Without an old log there is nothing to back up: the log is created and BACKUPNAME stays empty.
  LOGFILE created(home("new.exe"), false, false);
  EXPECT_TRUE(fs::exists(home("new.log")));
  EXPECT_EQ(created.BACKUPNAME(), "");
  EXPECT_FALSE(fs::exists(home("new.bak")));
}

TEST(LogFile, DebugMessagesWaitForAnotherWriterAndFallBackToStandardError) {
  LOGFILE log(home("busy.exe"));
  // A second descriptor takes an exclusive flock on the log, which the object has to wait for.
  const int holder = ::open(log.FNAME().c_str(), O_RDWR);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_FALSE(log.DEBUGMSG("while held"));  // ten tries, then skipped
  ::close(holder);
  EXPECT_TRUE(log.DEBUGMSG("after"));
  EXPECT_EQ(test::read_file(log.FNAME()), "after\r\n");

  // Messages now go to standard error and the file stays as it was; an empty message returns
  // false.
  log.LOG2FILE(false);
  EXPECT_FALSE(log.DEBUGMSG(""));
  EXPECT_TRUE(log.DEBUGMSG("to standard error"));
  EXPECT_EQ(test::read_file(log.FNAME()), "after\r\n");
}

// Fills every field of the record as for a failed table open, with fixed values so the dump can be
// compared with the golden file.
ErrorRecord sample_error() {
  ErrorRecord e;
  e.SUBSYSTEM = std::string("DBFCDX");
  e.SUBCODE = 1012LL;
  e.GENCODE = 21;
  e.STACK = std::string("OPENLIBRARY (Line: 12)\r\nSTART (Line: 3)\r\nMAIN (Line: 1)\r\n");
  e.OSCODE = 2LL;
  e.ARGTYPE = 7;
  e.FUNCPTR = 0LL;
  e.ARGNUM = 1LL;
  e.FUNCSYM = std::string("DBUSEAREA");
  e.SEVERITY = 2LL;
  e.CANDEFAULT = true;
  e.CANRETRY = true;
  e.CANSUBSTITUTE = false;
  e.OPERATION = std::string("Open");
  e.DESCRIPTION = std::string("The file was not found.");
  e.FILENAME = std::string("ZEKFEED.DBF");
  e.TRIES = 1LL;
  e.FILEHANDLE = -1LL;
  e.SUBCODETEXT = std::string("");
  e.ARG = std::string("ZEKFEED");
  e.ARGTYPEREQ = 7;
  e.MAXSIZE = 0LL;
  e.SUBSTITUTETYPE = 0;
  e.CALLFUNCSYM = std::string("DBUSEAREA");
  return e;
}

// The date line changes each run; everything else is fixed.
std::string without_time(std::string dump) {
  // Replaces each DD.MM.YYYY hh:mm:ss stamp with a fixed placeholder.
  return std::regex_replace(dump, std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"), "DD.MM.YYYY hh:mm:ss");
}

TEST(LogFile, ErrorDumpLayout) {
  LOGFILE log(home("dump.exe"));
  ErrorRecord e = sample_error();
  log.DUMPERROR(e);
  e.SUBCODE = 5333LL;  // a system exception: the hexadecimal rows
  e.OSCODE = 0xC0000005LL;
  e.FUNCPTR = 0x401000LL;
  e.FUNCSYM = 16LL;
  e.ARGTYPE = 1;
  e.STACK.reset();
  log.DUMPERROR(e);
  e.STACK = std::string("\r\nhidden");  // a stack that begins with a line break gives no line
  log.DUMPERROR(e);
  // The golden file holds all three dumps in the order they were written.
  test::expect_golden(without_time(test::read_file(log.FNAME())), test::fixture("controls") / "error_dump.txt");
}

TEST(LogFile, LibraryVersionsOfLoadedLibrariesOnly) {
  // The library is already loaded into this test program, so its version can be found.
  WINDLLVERSION loaded("libstdc++.so");
  EXPECT_EQ(loaded.MAJORVERSION, 6u);  // libstdc++.so.6.0.N
  EXPECT_GT(loaded.BUILD, 0u);
  EXPECT_FALSE(loaded.ISWINNT());

  // A library that is not loaded reports zeros and keeps its name.
  WINDLLVERSION absent("libnever-loaded.so");
  EXPECT_EQ(absent.MAJORVERSION, 0u);
  EXPECT_EQ(absent.MINORVERSION, 0u);
  EXPECT_EQ(absent.BUILD, 0u);
  EXPECT_EQ(absent.DLL(), "libnever-loaded.so");
}

TEST(LogFile, StandardTexts) {
  EXPECT_EQ(error_code_text(5), "Zero divide");
  // Unknown numbers fall back to a general text, or to TYPE and the number.
  EXPECT_EQ(error_code_text(999), "Unknown error");
  EXPECT_EQ(value_type_name(7), "STRING");
  EXPECT_EQ(value_type_name(99), "TYPE 99");
}

}  // namespace
}  // namespace zelk
