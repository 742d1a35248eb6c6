/*
 * Checks INIFILE reading and writing of sections and keys. Each write rewrites the whole file with
 * CR LF line ends and leaves no temporary copy beside it. Names are trimmed and matched without
 * regard to case, and values are trimmed on reading. A bare file name resolves to the folder
 * GETWINDOWSDIR gives, and a missing file or refused write shows as an empty result or false.
 */
#include "controls/io/inifile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/file_helpers.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

// Reads the whole file byte for byte, so line ends are compared exactly as written.
std::string content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the file with the given text, written without any line end translation.
void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// One row: the row name, the text stored under key K, and the flag GETLOGIC must return for it.
struct LogicCase {
  const char* name;
  const char* value;
  bool flag;
};
class IniFileLogic : public ::testing::TestWithParam<LogicCase> {};

// Each value is written into a fresh file under section S before it is read back.
TEST_P(IniFileLogic, ReadsOnlyTheThreeWordsAsTrue) {
  const fs::path file = test::home_dir() / "a.ini";
  put(file, std::string("[S]\nK=") + GetParam().value + "\n");
  EXPECT_EQ(INIFILE(file.string()).GETLOGIC("S", "K"), GetParam().flag);
}

// Only yes, on and true count, in any case and with blanks around them; 1, Y, T and an empty value
// read as false.
INSTANTIATE_TEST_SUITE_P(Values, IniFileLogic,
                         ::testing::Values(LogicCase{"Yes", "yes", true}, LogicCase{"OnWithBlanks", "  On  ", true},
                                           LogicCase{"True", "true", true}, LogicCase{"One", "1", false},
                                           LogicCase{"Y", "Y", false}, LogicCase{"T", "T", false},
                                           LogicCase{"Empty", "", false}),
                         test::RowName());

TEST(IniFile, WritesReadBackThroughOneCrashSafeRewrite) {
  // The folder sub does not exist yet, so the first write must create it.
  const fs::path file = test::home_dir() / "sub" / "z.ini";
  INIFILE ini(file.string());
  EXPECT_TRUE(ini.SETINT("Num", "N", -5));
  EXPECT_TRUE(ini.SETLOGIC("Num", "On", true));
  EXPECT_TRUE(ini.SETLOGIC("Num", "Off", false));
  const std::string long_value(3000, 'x');
  EXPECT_TRUE(ini.SETSTRING("Text", "Long", long_value));
  EXPECT_TRUE(ini.SETSTRING("Text", "Blank", std::string("   ")));
  // Logical values are stored as TRUE and FALSE, and the blank value is stored as written.
  EXPECT_EQ(content(file), "[Num]\r\nN=-5\r\nOn=TRUE\r\nOff=FALSE\r\n[Text]\r\nLong=" + long_value + "\r\nBlank=   \r\n");
  EXPECT_EQ(ini.GETINT("Num", "N"), -5);
  EXPECT_EQ(ini.GETINT("Num", "missing"), 0);
  EXPECT_TRUE(ini.GETLOGIC("Num", "On"));
  EXPECT_FALSE(ini.GETLOGIC("Num", "Off"));
  EXPECT_EQ(ini.GETSTRING("Text", "Long"), long_value);  // no buffer limit
  // Reading trims the value, so three blanks come back empty.
  EXPECT_EQ(ini.GETSTRING("Text", "Blank"), "");
  // Section and key match without regard to case, and the value is returned in capitals.
  EXPECT_EQ(ini.GETSTRINGUPPER("num", "on"), "TRUE");
  const auto section = ini.GETSECTION("Num");
  ASSERT_EQ(section.size(), 3u);
  // Entries come in file order as key and value pairs.
  EXPECT_EQ(section[2], (std::pair<std::string, std::string>{"Off", "FALSE"}));
  EXPECT_TRUE(ini.DELETEENTRY("Num", "On"));
  EXPECT_TRUE(ini.DELETESECTION("Text"));
  EXPECT_EQ(content(file), "[Num]\r\nN=-5\r\nOff=FALSE\r\n");
  // Only the file itself is left in the folder: no temporary copy.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Blanks around a section or key are dropped both when it is written and when it is looked up.
TEST(IniFile, NamesWithBlanksAroundThemAreTheTrimmedNames) {
  const fs::path file = test::home_dir() / "trim.ini";
  INIFILE ini(file.string());
  EXPECT_TRUE(ini.SETSTRING("UPDATE", " Server ", std::string("v")));
  EXPECT_EQ(ini.GETSTRING("UPDATE", " Server "), "v");
  EXPECT_EQ(ini.GETSTRING("UPDATE", "Server"), "v");
  EXPECT_TRUE(ini.SETSTRING(" UPDATE\t", "Server", std::string("w")));
  EXPECT_EQ(ini.GETSTRING(" UPDATE ", "\tServer"), "w");
  EXPECT_EQ(ini.GETSECTION(" UPDATE ").size(), 1u);
  EXPECT_EQ(content(file), "[UPDATE]\r\nServer=w\r\n");
  EXPECT_TRUE(ini.DELETEENTRY(" UPDATE ", " Server "));
  EXPECT_TRUE(ini.DELETESECTION(" UPDATE "));
  EXPECT_EQ(content(file), "");
}

TEST(IniFile, ABareNameLiesInTheFolderOfTheProgramsIniFilesAndWinIsNeverCreated) {
  INIFILE bare("ZELK.INI");
  // A name without a folder is placed in the folder from GETWINDOWSDIR.
  EXPECT_EQ(bare.path(), fs::path(GETWINDOWSDIR()) / "ZELK.INI");
  EXPECT_TRUE(bare.SETSTRING("ZProE_Update", "UpdateURL", std::string("https://x")));
  EXPECT_EQ(content(fs::path(GETWINDOWSDIR()) / "ZELK.INI"), "[ZProE_Update]\r\nUpdateURL=https://x\r\n");
  // The name win, also with blanks around it, is refused, and no such file appears.
  for (const char* name : {"win", " Win "}) EXPECT_FALSE(INIFILE(name).CREATE()) << name;
  EXPECT_FALSE(fs::exists(fs::path(GETWINDOWSDIR()) / "win"));
  const fs::path made = test::home_dir() / "made.ini";
  put(made, "[A]\nx=1\n");
  EXPECT_TRUE(INIFILE(made.string()).CREATE());
  EXPECT_EQ(content(made), "[A]\nx=1\n");  // an existing file keeps its content
}

TEST(IniFile, MissingFileReadsEmptyAndAFailedWriteSaysSo) {
  INIFILE none((test::home_dir() / "none.ini").string());
  // A missing file reads as empty without failing.
  EXPECT_EQ(none.GETSTRING("S", "K"), "");
  EXPECT_TRUE(none.GETSECTION("S").empty());
  const fs::path locked = test::home_dir() / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // The superuser can write into a read-only folder, so the refusal is only checked for other
  // users.
  if (::geteuid() != 0) {
    EXPECT_FALSE(INIFILE((locked / "x.ini").string()).SETSTRING("S", "K", std::string("v")));
  }
  // Gives the folder back the write permission the step above took away.
  fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace zelk
