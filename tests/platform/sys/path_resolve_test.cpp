#include "platform/sys/path_resolve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

TEST(NormalizePath, BackslashesBecomeSlashes) {
  EXPECT_EQ(normalize_path("C:\\Data\\Yem.zvd"), "C:/Data/Yem.zvd");
  EXPECT_EQ(normalize_path("/a/b"), "/a/b");
  EXPECT_EQ(normalize_path(""), "");
}

struct LookupCase {
  const char* name;
  const char* on_disk;  // relative to the test's root folder
  const char* asked;
};

// Every case works under a folder with a non-ASCII name, so the lookup crosses such a name from
// the root down.
class ResolvePath : public ::testing::TestWithParam<LookupCase> {
 protected:
  fs::path root() const { return test::home_dir() / "kök"; }
};

TEST_P(ResolvePath, FindsTheFileInAnyLetterCase) {
  const LookupCase& c = GetParam();
  const fs::path real = root() / c.on_disk;
  fs::create_directories(real.parent_path());
  std::ofstream(real) << "x";
  EXPECT_EQ(sys::resolve_path(root().string() + "/" + c.asked), real.string());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolvePath,
    ::testing::Values(LookupCase{"Exact", "MATKUMAD7.DBF", "MATKUMAD7.DBF"},
                      LookupCase{"LowerAsked", "MATKUMAD7.DBF", "matkumad7.dbf"},
                      LookupCase{"StoredBackslashes", "Base/Data/YEM.ZVD", "base\\data\\yem.zvd"},
                      LookupCase{"DottedCapital", "İŞLEM/İNEK.ZVD", "işlem/inek.zvd"},
                      LookupCase{"DotlessI", "KIRMIZI/ILIK.DBF", "kırmızı/ılık.dbf"},
                      LookupCase{"IWrittenPlain", "ISLAK.DBF", "islak.dbf"},
                      LookupCase{"SAndGBreve", "Şeker Ğ/yağ.txt", "ŞEKER ğ/YAĞ.TXT"},
                      LookupCase{"BlanksInNames", "Feed Data/Süt Yemi.zvd", "FEED DATA/SÜT YEMİ.ZVD"}),
    test::RowName());

TEST_F(ResolvePath, MissingPartsKeepTheirWrittenCase) {
  fs::create_directories(root() / "Data");
  // DATA matches the existing Data folder, and the missing Yeni.ZVD keeps its written case after
  // it. When no part exists, the text comes back as written.
  EXPECT_EQ(sys::resolve_path(root().string() + "/DATA/Yeni.ZVD"), (root() / "Data" / "Yeni.ZVD").string());
  EXPECT_EQ(sys::resolve_path(root().string() + "/Yok/Alt/a.dbf"), root().string() + "/Yok/Alt/a.dbf");
  EXPECT_EQ(sys::resolve_path(""), "");
}

TEST_F(ResolvePath, PrefersTheTurkishUpperCaseMatch) {
  fs::create_directories(root());
  std::ofstream(root() / "İL.DBF") << "dotted";
  std::ofstream(root() / "IL.DBF") << "plain";
  // Both files exist. il resolves to İL because İ is i's Turkish upper case, and ıl resolves to
  // IL.
  EXPECT_EQ(sys::resolve_path(root().string() + "/il.dbf"), (root() / "İL.DBF").string());
  EXPECT_EQ(sys::resolve_path(root().string() + "/ıl.dbf"), (root() / "IL.DBF").string());
}

}  // namespace
}  // namespace zelk
