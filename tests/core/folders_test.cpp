/*
 * Checks how set_start_folders lays out the program, data-home, data-root and temporary folders
 * from the program folder and the user's environment. It also checks that older files are carried
 * into the data home once without touching the program folder. Finally it checks how
 * linux_folder_for turns Windows drive paths into paths under home.
 */
#include "core/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

TEST(SetStartFolders, ProgramFolderIsOnlyReadAndTheFilesItWritesLiveInTheDataHome) {
  // The trailing slash given here must not appear in CPROGDIR.
  set_start_folders(test::program_dir().string() + "/");
  EXPECT_EQ(CPROGDIR, test::program_dir().string());
  EXPECT_EQ(program_data_dir, (test::home_dir() / ".local/share/ZELK_Did27I").string());
  EXPECT_TRUE(fs::is_directory(program_data_dir));
  EXPECT_EQ(CPROGDRIVE, "");
  EXPECT_EQ(CDATAROOT, (test::home_dir() / "Documents" / "ZELK_Did27I SysData").string());
  // Temporary data lives inside the data root, not in a system-wide temporary folder.
  EXPECT_EQ(CTEMPPATH, CDATAROOT + "/Temp_Data");
}

// Files an earlier build kept beside the program, or in its per-user folder, move into the data home
// once: a later start keeps the copy even when the old file changed, and nothing else is taken.
TEST(SetStartFolders, EarlierProgramFilesAreCarriedOverOnce) {
  const fs::path program = test::program_dir();
  const fs::path old_config = test::home_dir() / ".config" / "ZELK";
  fs::create_directories(old_config);
  std::ofstream(program / "KULLANICIID.DBF") << "users v1";
  std::ofstream(program / "kullidx.cdx") << "index";
  // The executable also sits in the program folder and must not be carried over.
  std::ofstream(program / "zelk" ) << "the executable";
  std::ofstream(old_config / "ZELK_Did27I.ZSF") << "settings";
  std::ofstream(old_config / "ZELK.INI") << "[ZProE_Update]";
  // Lists names with their write times, sorted, so any change of a file or its time in the program
  // folder shows up in the comparison.
  const auto program_listing = [&] {
    std::vector<std::pair<std::string, fs::file_time_type>> listing;
    for (const auto& e : fs::directory_iterator(program)) listing.emplace_back(e.path().filename(), e.last_write_time());
    std::sort(listing.begin(), listing.end());
    return listing;
  };
  const auto before = program_listing();
  set_start_folders(program.string());
  const fs::path data = program_data_dir;
  for (const char* name : {"KULLANICIID.DBF", "kullidx.cdx", "ZELK_Did27I.ZSF", "ZELK.INI"})
    EXPECT_TRUE(fs::exists(data / name)) << name;
  EXPECT_FALSE(fs::exists(data / "zelk"));
  EXPECT_EQ(program_listing(), before);

  // The old file changes after the first carry-over; the second start must keep the copy already
  // made.
  std::ofstream(program / "KULLANICIID.DBF") << "users v2";
  set_start_folders(program.string());
  std::ifstream copy(data / "KULLANICIID.DBF");
  std::string text;
  std::getline(copy, text);
  EXPECT_EQ(text, "users v1");
}

TEST(SetStartFolders, DocumentsFolderFromUserDirs) {
  // With the variable unset, the Documents folder comes from user-dirs.dirs, with $HOME expanded
  // to the test home.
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
  // For drive rows the drive part is replaced by the test home, so C:\ZELK_PData becomes home +
  // /ZELK_PData; other rows only have backslashes turned into slashes.
  const std::string expected = c.under_home ? test::home_dir().string() + c.expected : std::string(c.expected);
  EXPECT_EQ(linux_folder_for(c.windows), expected);
}

// A drive root maps to the home folder itself, and a trailing backslash is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, LinuxFolderFor,
    ::testing::Values(WindowsFolderCase{"DataFolder", "C:\\ZELK_PData", true, "/ZELK_PData"},
                      WindowsFolderCase{"SubFolder", "C:\\ZELK_PData\\RMD_YedE\\", true, "/ZELK_PData/RMD_YedE"},
                      WindowsFolderCase{"TurkishNames", "d:\\Yedek İşlem\\ığ", true, "/Yedek İşlem/ığ"},
                      WindowsFolderCase{"DriveRoot", "C:\\", true, ""},
                      WindowsFolderCase{"LinuxPathStays", "/srv/veri", false, "/srv/veri"},
                      WindowsFolderCase{"RelativeNormalised", "Veri\\Alt", false, "Veri/Alt"}),
    test::RowName());

}  // namespace
}  // namespace zelk
