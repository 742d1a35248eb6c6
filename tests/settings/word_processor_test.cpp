/*
 * Checks how a word processor is found on PATH and started through HASWORDPAD, RUNWORDPAD and
 * word_processor_command. The fixture points PATH at a fresh bin folder under the test home, so
 * only scripts a test installs there can be found, and restores PATH afterwards. Each installed
 * script writes the arguments it was given, one a line, to args.txt, and wait_for_args polls for
 * that file so a test sees the exact argument list.
 */
#include "settings/word_processor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "settings/external_programs.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

class WordProcessor : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    bin_ = test::home_dir() / "bin";
    fs::create_directories(bin_);
    // PATH is replaced rather than extended, which keeps installed programs out and makes the
    // missing case hold.
    setenv("PATH", bin_.c_str(), 1);
  }
  void TearDown() override { setenv("PATH", saved_path_.c_str(), 1); }

  // A stand-in word processor that writes its arguments, one a line, into a file.
  fs::path install_fake(const std::string& program) {
    const fs::path script = bin_ / program;
    // The script writes args.txt.tmp and then moves it onto args.txt, so args.txt appears only
    // when complete and is never read half written.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                          << (test::home_dir() / "args.txt").string() << ".tmp\"\n/bin/mv \""
                          << (test::home_dir() / "args.txt").string() << ".tmp\" \""
                          << (test::home_dir() / "args.txt").string() << "\"\n";
    // owner_all includes the execute bit that a PATH search needs.
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }

  std::string wait_for_args() {
    const fs::path args = test::home_dir() / "args.txt";
    // Polls up to 200 times 20 ms, about 4 s, since the program is not waited for; if the file
    // never appears the result is an empty string.
    for (int i = 0; i < 200 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(args);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string saved_path_;
  fs::path bin_;
};

TEST_F(WordProcessor, MissingOneIsReported) {
  EXPECT_FALSE(HASWORDPAD());
  test::recorder().expect("WordPad bulunamadı!");
  EXPECT_FALSE(RUNWORDPAD("rapor.rtf"));
  EXPECT_EQ(test::recorder().boxes().at(0).caption, "Hata...");
}

TEST_F(WordProcessor, FileIsOneArgumentNeverAShellCommand) {
  install_fake("libreoffice");
  EXPECT_TRUE(HASWORDPAD());
  const std::string file = (test::home_dir() / "Süt raporu; touch hacked.rtf").string();
  EXPECT_TRUE(RUNWORDPAD(file));
  // The name holds a blank and a semicolon; it must arrive whole as the one argument after
  // --writer, and no hacked.rtf may appear in the home or the current folder.
  EXPECT_EQ(wait_for_args(), "--writer\n" + file + "\n");
  EXPECT_FALSE(fs::exists(test::home_dir() / "hacked.rtf"));
  EXPECT_FALSE(fs::exists("hacked.rtf"));
}

TEST_F(WordProcessor, WriterComesFirst) {
  install_fake("abiword");
  const fs::path writer = install_fake("lowriter");
  // With both lowriter and abiword on PATH the command is lowriter alone, given by its full path.
  EXPECT_EQ(word_processor_command(), std::vector<std::string>{writer.string()});
}

// WordPad is found and started through the one list of word processors that the launcher maps
// write.exe and wordpad.exe to, so the two can never disagree about what is installed.
TEST_F(WordProcessor, SharesTheLaunchersCandidateList) {
  const fs::path words = install_fake("calligrawords");
  EXPECT_TRUE(HASWORDPAD());
  EXPECT_EQ(word_processor_command(), std::vector<std::string>{words.string()});
  EXPECT_EQ(word_processor_command(), external_program_command(ExternalProgram::WordProcessor));
  // An empty file name starts the program with no arguments, so args.txt is expected to be empty.
  EXPECT_TRUE(RUNWORDPAD(""));
  EXPECT_EQ(wait_for_args(), "");
}

}  // namespace
}  // namespace zelk
