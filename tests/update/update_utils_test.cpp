/*
 * Tests the text and listing helpers of the update code: trimming path ends, parsing listing
 * dates, month names and sizes, building attribute strings, splitting paths, listing a local
 * folder, storing the update address in an ini file, and ordering rows for display. The two
 * parameterised suites name their rows through test::RowName. Tests that depend on local time set
 * a ZoneAwayFromUtc and read wall_clock_now, and their expected date and time columns are written
 * against those values.
 */
#include "update/update_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/sys/local_date.h"
#include "support/row_name.h"
#include "support/test_env.h"
#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

// A row names a helper through its function pointer, with input and expected output; name becomes
// the test's name.
struct TextCase {
  const char* name;
  std::string (*fn)(std::string_view);
  const char* in;
  const char* out;
};
class UpdatePathText : public ::testing::TestWithParam<TextCase> {};

TEST_P(UpdatePathText, TrimsAndMendsTheEnd) { EXPECT_EQ(GetParam().fn(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Texts, UpdatePathText,
    ::testing::Values(TextCase{"NoForwardSlashTrimsAndDropsAll", NOFORWARDSLASH, "  https://a.example/u// ", "https://a.example/u"},
                      TextCase{"NoForwardSlashKeepsHttpAlone", NOFORWARDSLASH, "http://", "http://"},
                      TextCase{"NoForwardSlashKeepsHttpsAlone", NOFORWARDSLASH, " https:// ", "https://"},
                      TextCase{"AddForwardSlashOnce", ADDFORWARDSLASH, "https://a//", "https://a/"},
                      TextCase{"AddBackslashFolds", ADDBACKSLASH, "C:\\ZEK-Setup\\\\", "C:\\ZEK-Setup\\"},
                      TextCase{"AddBackslashAppends", ADDBACKSLASH, "C:\\ZEK-Setup", "C:\\ZEK-Setup\\"},
                      TextCase{"AddBackslashOfEmpty", ADDBACKSLASH, "", "\\"},
                      TextCase{"NoBackslash", NOBACKSLASH, " C:\\a\\\\ ", "C:\\a"},
                      TextCase{"StripDayWithComma", STRIPDAYFROM, "MONDAY, JANUARY 12, 2009", "JANUARY 12, 2009"},
                      TextCase{"StripDayNone", STRIPDAYFROM, "JANUARY 12", "JANUARY 12"}),
    test::RowName());

struct DateCase {
  const char* name;
  const char* text;
  const char* separator;
  ListingDate date;
};
class HttpDate : public ::testing::TestWithParam<DateCase> {};

// The separator splits the text into parts, which covers both "12-JAN-2009" with "-" and "JANUARY
// 12, 2009" with " ".
TEST_P(HttpDate, ReadsBothListingForms) { EXPECT_EQ(HTTPDATE2DATE(GetParam().text, GetParam().separator), GetParam().date); }

// Text that cannot be a date gives an empty ListingDate rather than a wrapped or partial value.
// The cases are a missing separator, an unknown month, no year, and a day or year that is huge,
// infinite or not a number.
INSTANTIATE_TEST_SUITE_P(Texts, HttpDate,
                         ::testing::Values(DateCase{"DayMonthYear", "12-JAN-2009", "-", {2009, 1, 12}},
                                           DateCase{"MonthDayYear", "JANUARY 12, 2009", " ", {2009, 1, 12}},
                                           DateCase{"NoSeparator", "12JAN2009", "-", {}},
                                           DateCase{"UnknownMonth", "12-XYZ-2009", "-", {}},
                                           DateCase{"MonthMissingYear", "12-JAN", "-", {}},
                                           DateCase{"HugeDay", "1e300-JAN-2009", "-", {}},
                                           DateCase{"HugeYear", "12-JAN-1e300", "-", {}},
                                           DateCase{"HugeDayAfterMonth", "JANUARY 1e300, 2009", " ", {}},
                                           DateCase{"NotANumber", "12-JAN-nan", "-", {}},
                                           DateCase{"Infinite", "inf-JAN-2009", "-", {}}),
                         test::RowName());

TEST(UpdateUtils, MonthNamesAndSizesReadAsTheListingsMeanThem) {
  EXPECT_EQ(CMONTH2NUM("MA"), 3);  // MARCH comes before MAY
  EXPECT_EQ(CMONTH2NUM(" may "), 5);
  EXPECT_EQ(CMONTH2NUM("XYZ"), 0);
  // "M" multiplies by 1024000 and "k" by 1024, so 2M is 2048000 and 10k is 10240; a plain number
  // is taken as is and "-" gives 0.
  EXPECT_EQ(MAKEFILESIZE("2M"), 2u * 1024000u);
  EXPECT_EQ(MAKEFILESIZE("10k"), 10240u);
  EXPECT_EQ(MAKEFILESIZE("1234"), 1234u);
  EXPECT_EQ(MAKEFILESIZE("-"), 0u);
  // A size that does not fit is unknown.
  EXPECT_EQ(MAKEFILESIZE("4194303k"), 4294966272u);
  for (const char* huge : {"5000000M", "1e300", "4294967296", "inf", "nan", "1e300k"})
    EXPECT_EQ(MAKEFILESIZE(huge), 0u) << huge;
  // The letters come out in the fixed order A, D, H, R, S whatever order the flags are combined
  // in.
  EXPECT_EQ(FILEATTRIBFROMDWORD(kAttrSystem | kAttrReadOnly | kAttrHidden | kAttrFolder | kAttrArchive), "ADHRS");
  EXPECT_EQ(XINETERRORMSG(0), "");
  // Zero gives no text; any other code is written after "Internet Error".
  EXPECT_EQ(XINETERRORMSG(12345), "Internet Error 12345");
  // Only the last dot part is the extension, so "setup.tar.gz" splits into "setup.tar" and ".gz";
  // drive and folder keep their separators.
  const SplitPath parts = MYSPLITPATH("C:\\a\\b\\setup.tar.gz");
  EXPECT_EQ(parts.drive, "C:");
  EXPECT_EQ(parts.folder, "\\a\\b\\");
  EXPECT_EQ(parts.name, "setup.tar");
  EXPECT_EQ(parts.extension, ".gz");
}

TEST(UpdateUtils, FolderListingGivesSizesAndFindsNamesWithoutRegardToCase) {
  // The folder name holds non-ASCII letters, so the listing is exercised on such a path.
  const fs::path folder = test::home_dir() / "ZEK-Setup şğ";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "ZEK27-setup.tar.gz", std::ios::binary) << std::string(5000, 'x');
  std::ofstream(folder / "other.txt") << "x";
  test::ZoneAwayFromUtc zone;
  fs::last_write_time(folder / "ZEK27-setup.tar.gz", std::chrono::file_clock::from_sys(wall_clock_now()));
  // A name in different case still finds the file, and the row reports the name as it is on disk.
  const auto one = OURDIRAPI((folder / "zek27-SETUP.tar.gz").string());
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "ZEK27-setup.tar.gz");
  EXPECT_EQ(one[0].size, 5000u);
  EXPECT_EQ(one[0].attributes, "A");
  EXPECT_EQ(one[0].date, (ListingDate{2025, 2, 28}));  // the local date of the file's time
  EXPECT_EQ(one[0].time, "17:00:00");
  const auto all = OURDIRAPI((folder / "*.*").string());
  std::vector<std::string> names;
  for (const auto& r : all) names.push_back(r.name);
  // "*.*" also lists "." and "..", and the folder "sub" is listed too, last here and marked "D".
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "ZEK27-setup.tar.gz", "other.txt", "sub"}));
  EXPECT_EQ(all.back().attributes, "D");
  // A missing folder, or a pattern that matches nothing, gives an empty list rather than an error
  // row.
  EXPECT_TRUE(OURDIRAPI((test::home_dir() / "missing" / "*.*").string()).empty());
  EXPECT_TRUE(OURDIRAPI((folder / "*.exe").string()).empty());
}

TEST(UpdateUtils, TheUpdateAddressIsKeptInTheIniFileOfTheProgram) {
  EXPECT_EQ(XGETINISTRING("ZProE_Update", "UpdateURL", "ZELK.INI"), "");
  // The address is trimmed by NOFORWARDSLASH before it is stored, so the stored value loses its
  // blanks and trailing slashes.
  EXPECT_TRUE(PUTINISTRING("ZProE_Update", "UpdateURL", "ZELK.INI", NOFORWARDSLASH(" https://u.example/zelk// ")));
  // Section and key are found regardless of case.
  EXPECT_EQ(XGETINISTRING("zproe_update", "updateurl", "ZELK.INI"), "https://u.example/zelk");
  // The key is the line's whole name: "URL" is not a part of "UpdateURL".
  EXPECT_EQ(XGETINISTRING("ZProE_Update", "URL", "ZELK.INI", true), "");
}

TEST(UpdateUtils, DisplayListPutsTheParentThenFoldersThenFiles) {
  const std::vector<ListingRow> rows = {{"a.exe", 10, "", {2009, 1, 2}, "10:00:00", "A"},
                                        {".", 0, "", {2009, 1, 1}, "09:00:00", "D"},
                                        {"sub", 0, "", {2009, 1, 3}, "11:00:00", "D"},
                                        {"..", 0, "", {2008, 5, 6}, "08:00:00", "D"},
                                        {"[x]", 0, "", {2009, 1, 4}, "12:00:00", "D"}};
  // "." is dropped and ".." becomes the "[..]" row with "<Dir>", keeping its date and time.
  // Folders get brackets, except a name already in brackets, and come before files.
  const auto list = GETHTTPDIR(rows);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], (ListingRow{"[..]", 0, "<Dir>", {2008, 5, 6}, "08:00:00", "D"}));
  EXPECT_EQ(list[1].name, "[sub]");
  EXPECT_EQ(list[2].name, "[x]");
  EXPECT_EQ(list[3].name, "a.exe");
  test::ZoneAwayFromUtc zone;
  // With no rows at all, a parent row is still made, dated from the current wall clock on the
  // local calendar.
  const auto bare = GETHTTPDIR({});
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].date, (ListingDate{2025, 2, 28}));  // a parent row made up now, on the local calendar
  EXPECT_EQ(bare[0].time, "17:00:00");
  EXPECT_EQ(bare[0].attributes, "D");
}

}  // namespace
}  // namespace zelk
