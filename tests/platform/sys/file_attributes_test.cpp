/*
 * Tests the mapping between attribute letters and bit masks in both directions, then
 * FILEATTRIBUTES objects built from a path on disk. The constructor fills DWATTRIBUTES and its
 * letter form CATTRIBUTES. CLEARRO and FASET change the file's permission bits and update those
 * fields, and they return false when the path does not exist. Here hidden follows from a leading
 * dot in the name and read-only from missing write permission.
 */
#include "platform/sys/file_attributes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

struct LettersCase {
  const char* name;
  const char* letters;
  std::uint32_t bits;
};

class String2dw : public ::testing::TestWithParam<LettersCase> {};

TEST_P(String2dw, LettersToBits) { EXPECT_EQ(FILEATTRIBUTES::STRING2DW(GetParam().letters), GetParam().bits); }

// N counts only when alone; with any other letter it adds nothing. Lower-case r and s are letters
// of their own, and "Or" gives the single bit 0x400. Unknown letters add nothing, so "Ex?" gives
// only 0x40.
INSTANTIATE_TEST_SUITE_P(Table, String2dw,
                         ::testing::Values(LettersCase{"ReadOnlyHidden", "RH", 0x3},
                                           LettersCase{"NormalAlone", "N", 0x80},
                                           LettersCase{"NormalWithOthers", "NR", 0x1},
                                           LettersCase{"Empty", "", 0x0},
                                           LettersCase{"CaseSensitive", "rs", 0x600},
                                           LettersCase{"DeviceAndUnknown", "Ex?", 0x40},
                                           LettersCase{"ReparseBothLetters", "Or", 0x400}),
                         test::RowName());

// Letters come out in one fixed order, the one the all-bits value shows, whatever order the bits
// were set in. A mask holding only the normal bit writes no letters.
TEST(Dw2string, BitsToLettersInTheirOrder) {
  EXPECT_EQ(FILEATTRIBUTES::DW2STRING(0x21), "AR");
  EXPECT_EQ(FILEATTRIBUTES::DW2STRING(0x400), "Or");
  EXPECT_EQ(FILEATTRIBUTES::DW2STRING(0x80), "");
  EXPECT_EQ(FILEATTRIBUTES::DW2STRING(kInvalidFileAttributes), "TCAOSHDRrs");
}

class FileAttributesOnDisk : public ::testing::Test {
 protected:
  // Creates a one-byte file under the test home and returns its path.
  fs::path make(const std::string& name) {
    const fs::path p = test::home_dir() / name;
    std::ofstream(p) << "x";
    return p;
  }
  // Clears write permission for owner, group and others, the state that FILEATTRIBUTES reports as
  // R.
  static void make_read_only(const fs::path& p) {
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
};

TEST_F(FileAttributesOnDisk, ReadsTheFileState) {
  EXPECT_EQ(FILEATTRIBUTES(make("yem.dbf").string()).DWATTRIBUTES, kAttrNormal);
  const fs::path hidden = make(".gizli.dbf");
  make_read_only(hidden);
  const FILEATTRIBUTES attributes(hidden.string());
  EXPECT_EQ(attributes.DWATTRIBUTES, kAttrHidden | kAttrReadOnly);
  EXPECT_EQ(attributes.CATTRIBUTES, "HR");
  EXPECT_EQ(FILEATTRIBUTES(test::home_dir().string()).CATTRIBUTES, "D");
  const FILEATTRIBUTES missing((test::home_dir() / "yok").string());
  EXPECT_EQ(missing.DWATTRIBUTES, kInvalidFileAttributes);
}

TEST_F(FileAttributesOnDisk, ClearroMakesTheFileWritable) {
  const fs::path file = make("Şeker.DBF");
  make_read_only(file);
  // The file is found although the name differs in letter case, Turkish Ş against ş included.
  FILEATTRIBUTES attributes((test::home_dir() / "şeker.dbf").string());  // found in another case
  EXPECT_EQ(attributes.CATTRIBUTES, "R");
  EXPECT_TRUE(attributes.CLEARRO());
  EXPECT_EQ(attributes.DWATTRIBUTES, kAttrNormal);
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(FileAttributesOnDisk, FasetReadOnlyRemovesEveryWriteBit) {
  const fs::path file = make("kilit.txt");
  FILEATTRIBUTES attributes(file.string());
  // Only R shows afterwards, since A sets nothing visible here. Every write bit is removed while
  // owner read stays.
  EXPECT_TRUE(attributes.FASET("RA"));
  EXPECT_EQ(attributes.CATTRIBUTES, "R");
  const auto perms = fs::status(file).permissions();
  EXPECT_EQ(perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perms::none);
  EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none);
}

TEST_F(FileAttributesOnDisk, MissingFileChangesNothing) {
  FILEATTRIBUTES attributes((test::home_dir() / "yok.dbf").string());
  EXPECT_FALSE(attributes.CLEARRO());
  EXPECT_FALSE(attributes.FASET("R"));
  EXPECT_EQ(attributes.DWATTRIBUTES, kInvalidFileAttributes);
  // A failed lookup must not create the file either.
  EXPECT_FALSE(fs::exists(test::home_dir() / "yok.dbf"));
}

}  // namespace
}  // namespace zelk
