/*
 * Tests of path lookup by letter case: find_existing_path returns the spelling actually on disk
 * for a path asked in any case and with backslashes, resolve_path keeps a new file name inside a
 * folder that exists, and a bare name is looked up through the search folders in order.
 */
#include "platform/dbf/path_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::home_dir;

// Creates the parent folders and a one-byte file.
void touch(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

struct LookupCase {
  const char* name;
  const char* on_disk;  // relative to HOME
  const char* asked;    // relative to HOME, as a stored name would give it
};

class FindExistingPath : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindExistingPath, FindsTheFileInAnyLetterCase) {
  const auto& c = GetParam();
  touch(home_dir() / c.on_disk);
  // The file is asked for in a different spelling, and the answer must be the name as it is on
  // disk.
  const auto hit = find_existing_path(home_dir().string() + "/" + c.asked);
  ASSERT_TRUE(hit);
  EXPECT_EQ(*hit, home_dir().string() + "/" + c.on_disk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindExistingPath,
    ::testing::Values(LookupCase{"Exact", "Data/EX1.ZVD", "Data/EX1.ZVD"},
                      LookupCase{"FileCase", "Data/example1.zvd", "Data/EXAMPLE1.ZVD"},
                      LookupCase{"FolderAndFileCase", "Isletme/Abc/Data/x.dbf", "ISLETME/ABC/data/X.DBF"},
                      LookupCase{"Backslashes", "Isletme/Abc/y.dbf", "Isletme\\ABC\\Y.DBF"},
                      LookupCase{"TurkishLetters", "Yem/şeker ığdır.zvd", "YEM/ŞEKER IĞDIR.ZVD"},
                      LookupCase{"DottedCapitalI", "isletme.dbf", "İSLETME.DBF"}),
    test::RowName());

TEST(FindExistingPathMissing, GivesNothing) {
  touch(home_dir() / "Data/a.dbf");
  EXPECT_FALSE(find_existing_path(home_dir().string() + "/Data/b.dbf"));
  EXPECT_FALSE(find_existing_path(home_dir().string() + "/Nope/a.dbf"));
  // An empty path gives no match.
  EXPECT_FALSE(find_existing_path(""));
}

TEST(ResolvePath, KeepsANewNameInTheExistingFolder) {
  std::filesystem::create_directories(home_dir() / "Html_Out");
  // Only HTML_OUT exists, as Html_Out. The folder takes its spelling from disk, while the new file
  // name is kept as given.
  EXPECT_EQ(resolve_path(home_dir().string() + "\\HTML_OUT\\New.html"), home_dir().string() + "/Html_Out/New.html");
}

TEST(SearchPath, BareNamesAreFoundInTheSearchFolders) {
  touch(home_dir() / "prog/KULLANICIID.DBF");
  touch(home_dir() / "root/ZPRO_ISLETME.DBF");
  const auto previous = search_path();
  // The folders are tried in order. The missing first folder is skipped, and the previous search
  // path is restored at the end of the test.
  set_search_path({(home_dir() / "missing").string(), (home_dir() / "prog").string(), (home_dir() / "root").string()});
  EXPECT_EQ(resolve_with_search_path("kullaniciid.dbf"), (home_dir() / "prog/KULLANICIID.DBF").string());
  EXPECT_EQ(resolve_with_search_path("ZPRO_ISLETME.DBF"), (home_dir() / "root/ZPRO_ISLETME.DBF").string());
  // A name found in no folder comes back unchanged.
  EXPECT_EQ(resolve_with_search_path("NONE.DBF"), "NONE.DBF");
  set_search_path(previous);
}

}  // namespace
}  // namespace zelk
