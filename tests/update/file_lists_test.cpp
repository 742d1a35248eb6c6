/*
 * Checks the helpers the update window builds its lists from: GETDIR turns raw listing rows into
 * display rows, setup_rows keeps only the setup archive, list_cell renders one column of a row,
 * GETSIZE finds a size by exact name, ADJUSTNAME shortens long folder paths and ListSort orders
 * rows by the column last clicked. Rows are built by hand, so no server is involved.
 */
#include "update/file_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelk {
namespace {

// Builds a plain file row with no size text and attribute "A"; the time defaults to 10:00:00 so
// only the sort check varies it.
ListingRow file(const char* name, std::uint64_t size, ListingDate date, const char* time = "10:00:00") {
  return {name, size, "", date, time, "A"};
}

TEST(FileLists, EachListKeepsOnlyTheSetupFileAndShowsItsParts) {
  const std::vector<ListingRow> listing = {{"..", 0, "", {2020, 1, 1}, "01:00:00", "D"},
                                           {".hidden", 0, "", {2020, 1, 1}, "01:00:00", "D"},
                                           {"sub", 0, "", {2020, 1, 1}, "01:00:00", "D"},
                                           file("ZEK27-setup.tar.gz", 5000, {2021, 3, 4}),
                                           file("a.b.exe", 7, {2021, 3, 4})};
  // Five rows in, four out: one of the two dot folders is dropped, the folder follows as "[sub]"
  // and the setup archive comes after it.
  const auto display = GETDIR(listing);
  ASSERT_EQ(display.size(), 4u);
  EXPECT_EQ(display[0].date, (ListingDate{2020, 1, 1}));
  EXPECT_EQ(display[1].name, "[sub]");
  const auto kept = setup_rows(listing, "ZEK27-setup.tar.gz");
  ASSERT_EQ(kept.size(), 1u);
  // The name column ends at the first dot, so "ZEK27-setup.tar.gz" splits into "ZEK27-setup" and
  // "tar.gz", as "a.b.exe" splits into "a" and "b.exe".
  EXPECT_EQ(list_cell(kept[0], ListColumn::NAME), "ZEK27-setup");
  EXPECT_EQ(list_cell(kept[0], ListColumn::EXT), "tar.gz");
  EXPECT_EQ(list_cell(kept[0], ListColumn::SIZE), "5000");
  // Dates print day first: {2021, 3, 4} gives "04/03/2021".
  EXPECT_EQ(list_cell(kept[0], ListColumn::DATE), "04/03/2021");
  EXPECT_EQ(list_cell(display[2], ListColumn::NAME), "ZEK27-setup");
  EXPECT_EQ(list_cell(display[1], ListColumn::NAME), "[sub]");
  EXPECT_EQ(list_cell(display[1], ListColumn::EXT), "");
  EXPECT_EQ(list_cell(display[1], ListColumn::SIZE), "<Dir>");
  EXPECT_EQ(list_cell(file("a.b.exe", 1, {}), ListColumn::NAME), "a");
  EXPECT_EQ(list_cell(file("a.b.exe", 1, {}), ListColumn::EXT), "b.exe");
  EXPECT_TRUE(setup_rows({file("other.gz", 1, {})}, "ZEK27-setup.tar.gz").empty());
  EXPECT_EQ(GETSIZE(listing, "ZEK27-setup.tar.gz"), 5000u);
  EXPECT_EQ(GETSIZE(listing, "none"), 0u);
}

// The size is the named file's, whichever of the archive and its signature the server lists first.
TEST(FileLists, TheSizeIsOfTheExactName) {
  const ListingRow sig = file("ZEK27-setup.tar.gz.sig", 93, {2021, 3, 4});
  const ListingRow archive = file("ZEK27-setup.tar.gz", 5000, {2021, 3, 4});
  EXPECT_EQ(GETSIZE({sig, archive}, "ZEK27-setup.tar.gz"), 5000u);
  EXPECT_EQ(GETSIZE({archive, sig}, "ZEK27-setup.tar.gz"), 5000u);
  // Only the exact name counts: the signature alone gives 0, and so does a prefix of the archive's
  // name.
  EXPECT_EQ(GETSIZE({sig}, "ZEK27-setup.tar.gz"), 0u);
  EXPECT_EQ(GETSIZE({archive}, "ZEK27-setup"), 0u);
}

TEST(FileLists, LongFoldersAreShownByTheirEnd) {
  const std::string path(45, 'p');
  // 45 characters at width 40 keep the last 41 behind "...".
  EXPECT_EQ(ADJUSTNAME(path, 40), "..." + std::string(41, 'p'));
  EXPECT_EQ(ADJUSTNAME("short", 40), "short");
}

TEST(FileLists, ColumnClicksSortAndDatesSortByTheCalendar) {
  std::vector<ListingRow> rows = {file("b.gz", 30, {2021, 1, 2}), file("a.gz", 10, {2020, 12, 3}),
                                  file("c.gz", 20, {2021, 1, 2}, "09:00:00")};
  const auto names = [&](const ListSort& sort) {
    // A stable sort keeps equal rows in the order of the previous sort, which the last click
    // relies on.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) { return sort.compare(x, y) < 0; });
    std::string out;
    for (const auto& r : rows) out += r.name.substr(0, 1);
    return out;
  };
  ListSort sort;
  EXPECT_EQ(names(sort), "abc");
  sort.click(ListColumn::NAME);
  EXPECT_EQ(names(sort), "cba");  // the list starts by name ascending: a first click goes descending
  sort.click(ListColumn::SIZE);
  // Size ascending gives a (10), c (20), b (30); the second click reverses it to b, c, a.
  EXPECT_EQ(names(sort), "acb");
  sort.click(ListColumn::SIZE);
  EXPECT_EQ(names(sort), "bca");
  sort.click(ListColumn::DATE);
  // 03/12/2020 before 02/01/2021 although its text is greater; equal dates by time.
  EXPECT_EQ(names(sort), "acb");
  sort.click(ListColumn::ATTR);
  // Every row has attribute "A", so all compare equal and the date order stays.
  EXPECT_EQ(names(sort), "acb");
}

}  // namespace
}  // namespace zelk
