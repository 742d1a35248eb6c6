/*
 * Checks three report helpers against a temporary home folder. SETOZET switches the seven report
 * tables between a state where only table 1 is in use and a state where all seven are.
 * RFILEANDTEXT writes report text to disk and remembers it in CSONRAPDOSYA and CSONRAPMETIN.
 * problem_file_name and problem_file_dir split a problem file path into its name and folder.
 * Message boxes go to recorder(), and a test that expects a box calls recorder().expect with its
 * text before the call that shows it.
 */
#include "core/problem/report_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::home_dir;
using test::recorder;

TEST(Setozet, SummaryLeavesOnlyTableOneInUse) {
  SETOZET(false);
  // A row added while switched off must be gone after SETOZET(true), so switching on clears the
  // table contents rather than only hiding them.
  report_rows(3)->push_back({"x"});
  SETOZET(true);
  EXPECT_TRUE(LOZETKISA);
  ASSERT_TRUE(AOZETBAS1.has_value());
  EXPECT_TRUE(AOZETBAS1->empty());
  EXPECT_TRUE(AOZETSAT1.has_value() && AOZETSAT1->empty());
  // Tables 2 to 7 become absent (no value), which is not the same as present and empty.
  for (int n = 2; n <= 7; ++n) {
    EXPECT_FALSE(report_heading(n).has_value()) << n;
    EXPECT_FALSE(report_rows(n).has_value()) << n;
  }
  SETOZET(false);
  EXPECT_FALSE(LOZETKISA);
  for (int n = 1; n <= 7; ++n) {
    EXPECT_TRUE(report_heading(n).has_value() && report_heading(n)->empty()) << n;
    EXPECT_TRUE(report_rows(n).has_value() && report_rows(n)->empty()) << n;
  }
}

TEST(Rfileandtext, WritesTheTextUnchangedAndRemembersIt) {
  fs::create_directories(home_dir() / "Raporlar");
  const fs::path path = home_dir() / "Raporlar" / "Çiftlik raporu.TXT";
  // CRLF line ends and Turkish letters check that the text reaches the file byte for byte, with no
  // line-end or encoding change.
  const std::string text = "Yem: Arpa ığüşöç\r\nTotal   12.500";
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, path.string(), text));
  EXPECT_EQ(test::read_file(path), text);
  EXPECT_EQ(CSONRAPDOSYA, path.string());
  EXPECT_EQ(CSONRAPMETIN, text);

  // Empty text still succeeds and truncates the existing file to zero bytes rather than removing
  // it.
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, path.string(), ""));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left beside the report";
}

TEST(Rfileandtext, FailureKeepsThePreviousReport) {
  const fs::path good = home_dir() / "good.TXT";
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, good.string(), "first"));
  recorder().expect("Report file creation failed...\r\n\r\nThen try again...");
  // A folder cannot be made under a file.
  EXPECT_FALSE(RFILEANDTEXT(WindowHandle{}, (good / "r.TXT").string(), "second"));
  EXPECT_EQ(recorder().boxes().back().caption, "Hata...");
  EXPECT_EQ(recorder().boxes().back().icon, BoxIcon::Stop);
  // A failed write leaves both remembered values at the last successful report.
  EXPECT_EQ(CSONRAPDOSYA, good.string());
  EXPECT_EQ(CSONRAPMETIN, "first");
}

// A fresh install has no Temp_Data, and a user may delete a report folder: it is made, owner-only, by
// the write itself.
TEST(Rfileandtext, MissingFoldersAreMadeOwnerOnly) {
  const fs::path root = home_dir() / "Veri kökü";
  const fs::path path = root / "Temp_Data" / "ZTMR_SBIH.TXT";
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, path.string(), "rapor"));
  EXPECT_EQ(test::read_file(path), "rapor");
  for (const fs::path& folder : {root, root / "Temp_Data"}) {
    // Masking with perms::all keeps only the nine rwx bits, so each folder must be exactly
    // owner_all (0700).
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
  // An existing folder keeps its permissions.
  fs::permissions(root / "Temp_Data", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, path.string(), "yeni"));
  EXPECT_EQ(fs::status(root / "Temp_Data").permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST(Rfileandtext, ReadOnlyFolderFailsWithoutTouchingTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  const fs::path folder = home_dir() / "locked";
  fs::create_directories(folder);
  ASSERT_TRUE(RFILEANDTEXT(WindowHandle{}, (folder / "r.TXT").string(), "old"));
  // 0500 lets the folder be entered and listed but not written, so no new entry can be made in it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  recorder().expect("Report file creation failed");
  EXPECT_FALSE(RFILEANDTEXT(WindowHandle{}, (folder / "r.TXT").string(), "new"));
  fs::permissions(folder, fs::perms::owner_all);
  // The old content is intact, so a failed write does not truncate or replace the existing report.
  EXPECT_EQ(test::read_file(folder / "r.TXT"), "old");
}

struct NameCase {
  const char* label;
  const char* path;
  const char* name;
  const char* dir;
};
class ProblemFileName : public ::testing::TestWithParam<NameCase> {};
TEST_P(ProblemFileName, SplitsNameAndFolder) {
  EXPECT_EQ(problem_file_name(GetParam().path), GetParam().name);
  EXPECT_EQ(problem_file_dir(GetParam().path), GetParam().dir);
}
// Backslashes come back as forward slashes in the folder, only the last extension is dropped
// (x.y.ZVD gives x.y), a dot in a folder name is not taken as an extension, and a bare name has an
// empty folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProblemFileName,
    ::testing::Values(NameCase{"Windows", "D:\\Rations\\Winter.ZVD", "Winter", "D:/Rations"},
                      NameCase{"Linux", "/home/u/Kış Rasyonu.ZVD", "Kış Rasyonu", "/home/u"},
                      NameCase{"TwoDots", "/a/b.c/x.y.ZVD", "x.y", "/a/b.c"},
                      NameCase{"NoFolder", "Yaz.ZVD", "Yaz", ""}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace zelk
