/*
 * Checks PRINTQUICK, which collects text, margins and printer control codes in a private buffer
 * file and hands that file to the lp spooler. A spy replaces the process spawner, so each test
 * sees the command line and the buffer's bytes at the moment printing starts.
 */
#include "controls/io/print_quick.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/folders.h"
#include "platform/sys/process_spawner.h"
#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Records the print command and keeps what the buffer held when the spooler was started.
class PrintSpy final : public ProcessSpawner {
 public:
  // Installs itself as the spawner for its own lifetime and puts the previous one back on
  // destruction.
  PrintSpy() : previous_(install_process_spawner(this)) {}
  ~PrintSpy() override { install_process_spawner(previous_); }
  int spawn(const std::vector<std::string>& argv, pid_t& pid) override {
    started.push_back(argv);
    // The buffer is the last argument; it is read now because PRINTIT removes it after starting
    // the spooler.
    printed = test::read_file(argv.back());
    // Starts /bin/true detached, so a real process id comes back without anything being printed.
    return spawn_detached({"/bin/true"}, pid);
  }
  std::vector<std::vector<std::string>> started;
  std::string printed;

 private:
  ProcessSpawner* previous_;
};

TEST(PrintQuick, CollectsMarginsLinesAndControlCodes) {
  struct Case {
    const char* name;
    void (*fill)(PRINTQUICK&);
    std::string bytes;
  };
  // The default margin is five blanks at the start of each output. QQOUT adds no line end, and
  // SKIPLINES(0) leaves only the margin.
  const Case cases[] = {
      {"QoutKeepsMargin", [](PRINTQUICK& p) { p.QOUT("ABC"); }, "     ABC\r\n"},
      {"EachQqoutGetsMargin", [](PRINTQUICK& p) { p.QQOUT("ABC").QQOUT("DEF"); }, "     ABC     DEF"},
      {"NoMargin", [](PRINTQUICK& p) { p.MARGIN(0); p.QOUT("ABC"); }, "ABC\r\n"},
      {"SkipThree", [](PRINTQUICK& p) { p.SKIPLINES(3); }, "     \r\n\r\n\r\n"},
      {"SkipNone", [](PRINTQUICK& p) { p.SKIPLINES(0); }, "     "},
      {"EjectOnly", [](PRINTQUICK& p) { p.EJECTPAGE(false); }, "\f"},
      {"Reset", [](PRINTQUICK& p) { p.RESETPRINTER(); }, "\x1b" "E"},
      {"Number", [](PRINTQUICK& p) { p.MARGIN(0); p.QOUT(12.5); }, "12.5\r\n"},
  };
  for (const Case& c : cases) {
    PrintSpy spy;
    PRINTQUICK p;
    c.fill(p);
    // The false argument leaves out the eject that PRINTIT adds by default.
    EXPECT_TRUE(p.PRINTIT("LPT1", false)) << c.name;
    EXPECT_EQ(spy.printed, c.bytes) << c.name;
  }
}

TEST(PrintQuick, PrintsThroughTheSpoolerAndRemovesItsBuffer) {
  PrintSpy spy;
  PRINTQUICK p;
  const std::string buffer = p.buffer_path();
  ASSERT_FALSE(buffer.empty());
  EXPECT_TRUE(buffer.starts_with(CTEMPPATH));
  struct stat st {};
  ASSERT_EQ(::stat(buffer.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // nobody else reads the job

  p.MARGIN(0);
  p.QOUT("X");
  EXPECT_TRUE(p.PRINTIT());
  EXPECT_EQ(spy.printed, "X\r\n\f\r");  // the eject comes by default
  ASSERT_EQ(spy.started.size(), 1u);
  // The job goes to lp as raw data, silently, to the default destination.
  EXPECT_EQ(spy.started[0], (std::vector<std::string>{"lp", "-s", "-o", "raw", buffer}));
  EXPECT_FALSE(std::filesystem::exists(buffer));
  EXPECT_FALSE(p.PRINTIT());  // one object prints one job

  PRINTQUICK queue;
  queue.PRINTIT("office-laser");
  // A named queue is passed with -d right after the program name.
  EXPECT_EQ(spy.started[1][1], "-d");
  EXPECT_EQ(spy.started[1][2], "office-laser");
}

TEST(PrintQuick, AnUnprintedJobLeavesNoFile) {
  std::string buffer;
  {
    PRINTQUICK p;
    p.QOUT("never printed");
    buffer = p.buffer_path();
    ASSERT_TRUE(std::filesystem::exists(buffer));
  }
  // Destroying an unprinted object removes its buffer.
  EXPECT_FALSE(std::filesystem::exists(buffer));
}

TEST(PrintQuick, TwoJobsKeepTheirOwnBuffers) {
  PRINTQUICK a;
  PRINTQUICK b;
  EXPECT_NE(a.buffer_path(), b.buffer_path());
}

}  // namespace
}  // namespace zelk
