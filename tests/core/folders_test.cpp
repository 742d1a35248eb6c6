#include "core/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

TEST(SetStartFolders, WritableProgramFolderIsKept) {
  set_start_folders(test::program_dir().string() + "/");
  EXPECT_EQ(CPROGDIR, test::program_dir().string());
  EXPECT_EQ(CPROGDRIVE, "");
  EXPECT_EQ(CDATAROOT, (test::home_dir() / "Documents" / "ZELK_Did27I SysData").string());
  EXPECT_EQ(CTEMPPATH, CDATAROOT + "/Temp_Data");
}

TEST(SetStartFolders, UnwritableProgramFolderMovesToThePerUserFolder) {
  // A folder that does not exist stands for one the user cannot write (tests may run as root, who
  // writes everywhere).
  set_start_folders((test::home_dir() / "no such install").string());
  EXPECT_EQ(CPROGDIR, (test::home_dir() / ".config" / "ZELK").string());
  EXPECT_TRUE(fs::is_directory(CPROGDIR));
}

TEST(SetStartFolders, DocumentsFolderFromUserDirs) {
  unsetenv("XDG_DOCUMENTS_DIR");
  std::ofstream(test::home_dir() / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n";
  set_start_folders(test::program_dir().string());
  EXPECT_EQ(CDATAROOT, (test::home_dir() / "Belgeler" / "ZELK_Did27I SysData").string());
}

TEST(SetStartFolders, ExecutableFolderIsKnown) {
  EXPECT_TRUE(fs::is_directory(executable_folder()));
}

struct WindowsFolderCase {
  const char* name;
  const char* windows;
  bool under_home;  // false: not a drive path, only normalised
  const char* expected;
};

class LinuxFolderFor : public ::testing::TestWithParam<WindowsFolderCase> {};

TEST_P(LinuxFolderFor, MapsDrivePathsUnderHome) {
  const auto& c = GetParam();
  const std::string expected = c.under_home ? test::home_dir().string() + c.expected : std::string(c.expected);
  EXPECT_EQ(linux_folder_for(c.windows), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinuxFolderFor,
    ::testing::Values(WindowsFolderCase{"DataFolder", "C:\\ZELK_PData", true, "/ZELK_PData"},
                      WindowsFolderCase{"SubFolder", "C:\\ZELK_PData\\RMD_YedE\\", true, "/ZELK_PData/RMD_YedE"},
                      WindowsFolderCase{"TurkishNames", "d:\\Yedek İşlem\\ığ", true, "/Yedek İşlem/ığ"},
                      WindowsFolderCase{"DriveRoot", "C:\\", true, ""},
                      WindowsFolderCase{"LinuxPathStays", "/srv/veri", false, "/srv/veri"},
                      WindowsFolderCase{"RelativeNormalised", "Veri\\Alt", false, "Veri/Alt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk
