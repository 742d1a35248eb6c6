#include "library/library_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/data/failing_files.h"
#include "core/library/library_codes.h"
#include "core/turkish_text.h"
#include "library/library_editor.h"
#include "library/library_fixture.h"
#include "support/dbfread.h"
#include "support/fake_retry_clock.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

std::unique_ptr<LibraryEditor> open_editor(FeedLibrary library) {
  test::set_kind(library);
  auto editor = std::make_unique<LibraryEditor>();
  EXPECT_TRUE(editor->open(test::library_file(library), test::definition_file(library)));
  return editor;
}

// A cell that changes its length moves the cells after it and leaves the ones before it.
TEST(LibraryRowCells, SetKeepsEveryOtherCell) {
  struct Case {
    std::size_t cell;
    const char* text;
    std::vector<std::string> cells;
  };
  for (const Case& c : {Case{0, "Arpa şığ", {"Arpa şığ", "", "     90.0000", "T"}},
                        Case{1, "Yem", {"12", "Yem", "     90.0000", "T"}},
                        Case{2, "", {"12", "", "", "T"}},
                        Case{3, "", {"12", "", "     90.0000", ""}},
                        Case{5, "F", {"12", "", "     90.0000", "T", "", "F"}}}) {
    LibraryRow row{"12", "", "     90.0000", "T"};
    row.set(c.cell, c.text);
    std::vector<std::string> cells;
    for (std::size_t j = 0; j < row.size(); ++j) cells.emplace_back(row[j]);
    EXPECT_EQ(cells, c.cells) << c.cell << " " << c.text;
    LibraryRow built;
    for (const std::string& cell : c.cells) built.push_back(cell);
    EXPECT_TRUE(row == built) << c.cell << " " << c.text;
  }
}

class LibrarySaveRoundTrip : public ::testing::TestWithParam<FeedLibrary> {};

// Every kind: a cell set to its own value and saved gives the same table, bar the header date, and
// an independent reader sees the same records.
TEST_P(LibrarySaveRoundTrip, SavingUnchangedRowsGivesTheSameTable) {
  const FeedLibrary library = GetParam();
  test::write_layout_library(library, 4);
  const std::string path = test::library_file(library);
  const std::string before = test::bytes_without_date(path);
  const auto records_before = test::dbfread_records(path);

  auto editor = open_editor(library);
  ASSERT_EQ(editor->row_count(), 4);
  editor->set_cell(2, 2, editor->cell(2, 2));
  editor->RMCHANGE = true;
  recorder().expect("The changes were saved successfully!");
  editor->KAYDET();

  EXPECT_FALSE(editor->RMCHANGE);
  EXPECT_TRUE(editor->LRMSAVED);
  EXPECT_EQ(test::bytes_without_date(path), before);
  EXPECT_EQ(test::dbfread_records(path), records_before);
  EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LibrarySaveRoundTrip,
                         ::testing::Values(FeedLibrary::DryMatter, FeedLibrary::AirDry, FeedLibrary::Inra2018,
                                           FeedLibrary::Nasem21, FeedLibrary::Nrc2001),
                         [](const auto& info) { return std::string(feed_library_info(info.param).table_file).substr(0, 5); });

// An air-dry library of `count` feeds written record by record through the server, with its
// definitions: Turkish names, both logicals, every nutrient cell a number but, with `blank_every`,
// every that-many-th cell blank (a logical then has no value).
void write_air_dry_library(int count, int blank_every) {
  const FeedLibrary library = FeedLibrary::AirDry;
  const FieldList fields = feed_library_fields(library);
  std::vector<std::vector<std::string>> rows;
  char cell[32];
  for (int r = 1; r <= count; ++r) {
    std::vector<std::string> row;
    for (std::size_t j = 0; j < fields.size(); ++j) {
      const DbfField& f = fields[j];
      const bool blank = blank_every > 0 && (r + static_cast<int>(j)) % blank_every == 0;
      if (f.type == 'N') {
        row.push_back(std::to_string(r));
      } else if (f.type == 'L') {
        row.push_back(blank ? "" : r % 2 ? "T" : "F");
      } else if (f.name == "YM_ADI") {
        row.push_back("Yem şığ İĞÜ " + std::to_string(r));
      } else if (f.name == "GRUBU") {
        row.push_back(r % 3 ? "Kesif" : "Kaba");
      } else if (!blank) {
        std::snprintf(cell, sizeof cell, "%11.4f", r * 1.75 - static_cast<double>(j));
        row.push_back(cell);
      } else {
        row.push_back("");
      }
    }
    rows.push_back(row);
  }
  test::write_library(library, fields, rows);
  test::write_definitions(test::definition_file(library), test::layout_definitions(library));
}

// A library of many blocks with every cell filled: saved unchanged, it is the same file byte for byte
// as the one written record by record through the server.
TEST(LibrarySave, FullLibraryOfManyBlocksComesBackByteForByte) {
  const FeedLibrary library = FeedLibrary::AirDry;
  write_air_dry_library(150, 0);
  const std::string path = test::library_file(library);
  const std::string before = test::bytes_without_date(path);
  ASSERT_GT(before.size(), 2u * 64 * 1024);

  auto editor = open_editor(library);
  ASSERT_EQ(editor->row_count(), 150);
  editor->RMCHANGE = true;
  recorder().expect("The changes were saved successfully!");
  editor->KAYDET();

  EXPECT_EQ(test::bytes_without_date(path), before);
}

// The bytes a save writes, kept in a checked file: the rows the editor holds may change shape, the
// saved library may not. A library of more than one block with blank and filled cells of every
// type, edited by an insert, a delete and typed cells, is saved and compared bar the header date.
TEST(LibrarySave, EditedLibraryIsWrittenAsTheCheckedFile) {
  const FeedLibrary library = FeedLibrary::AirDry;
  write_air_dry_library(70, 7);

  auto editor = open_editor(library);
  ASSERT_EQ(editor->row_count(), 70);
  const int name = editor->table().field_pos("YM_ADI");
  const int stock = editor->table().field_pos("STOKDA");
  const int cp = editor->table().field_pos("CP");
  EXPECT_EQ(editor->INSBLNKYM(10), 10);
  editor->set_cell(10, name, utf8_pad_right("Yeni yem Çç", 30));
  editor->set_cell(10, cp, editor->normalise_cell(cp, "12.345"));
  editor->set_cell(10, stock, "T");
  EXPECT_EQ(editor->DODELETE(40), 40);
  editor->set_cell(3, cp, editor->normalise_cell(cp, "-0.5"));
  editor->FDELETE(5, cp);
  editor->set_cell(6, stock, "");
  recorder().expect("The changes were saved successfully!");
  editor->KAYDET();

  const std::string saved = test::bytes_without_date(test::library_file(library));
  const std::filesystem::path golden = test::fixture("library") / "edited_air_dry_library.dbf";
  if (std::getenv("ZELK_WRITE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << saved;
  const std::string expected = test::read_bytes(golden.string());
  ASSERT_GT(expected.size(), 64u * 1024);
  const auto differs = std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end());
  EXPECT_TRUE(saved == expected) << "sizes " << saved.size() << " and " << expected.size() << ", first difference at byte "
                                 << (differs.first - saved.begin());
}

TEST(LibrarySave, NrcValuesReadBackThroughItsOpenersKey) {
  test::write_layout_library(FeedLibrary::Nrc2001, 2);
  auto editor = open_editor(FeedLibrary::Nrc2001);
  const int dm = editor->table().field_pos("DM");
  editor->set_cell(2, dm, "    88.1234");
  editor->RMCHANGE = true;
  recorder().expect("saved successfully");
  editor->KAYDET();

  auto again = open_editor(FeedLibrary::Nrc2001);
  EXPECT_EQ(again->cell(2, dm), "    88.1234");
  EXPECT_EQ(again->cell(1, dm), "    90.0000");
}

struct CountCase {
  const char* name;
  int records;
  int rows;
};

class LibrarySaveCounts : public ::testing::TestWithParam<CountCase> {};

// The table ends with exactly the rows, in their order, whatever it held before.
TEST_P(LibrarySaveCounts, TableEndsWithTheRows) {
  const CountCase c = GetParam();
  test::write_layout_library(FeedLibrary::DryMatter, c.records);
  auto editor = open_editor(FeedLibrary::DryMatter);
  auto& rows = editor->table().rows;
  rows.clear();
  for (int r = 1; r <= c.rows; ++r) {
    LibraryRow row = blank_row(editor->table().fields);
    row.set(0, std::to_string(r));
    row.set(1, utf8_pad_right("Yem ş " + std::to_string(r), 30));
    rows.push_back(row);
  }
  editor->RMCHANGE = true;
  recorder().expect("saved successfully");
  editor->KAYDET();

  const auto records = test::dbfread_records(test::library_file(FeedLibrary::DryMatter));
  ASSERT_EQ(static_cast<int>(records.size()), c.rows);
  for (int r = 1; r <= c.rows; ++r) EXPECT_EQ(records[static_cast<std::size_t>(r - 1)][1], "Yem ş " + std::to_string(r));
}

INSTANTIATE_TEST_SUITE_P(Cases, LibrarySaveCounts,
                         ::testing::Values(CountCase{"TenRecordsSevenRows", 10, 7}, CountCase{"SevenRecordsTenRows", 7, 10},
                                           CountCase{"NoRows", 5, 0}, CountCase{"EmptyTableThreeRows", 0, 3}),
                         test::RowName());

// A file system that fails at one point of the save.
class SaveFaults final : public DbfFileSystem {
 public:
  test::FailingFileSystem inner;
  std::string fail_rename_to;
  std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) override {
    return inner.open(path, kind, error);
  }
  IoResult rename(const std::string& from, const std::string& to) override {
    if (!fail_rename_to.empty() && to == fail_rename_to) return {EIO, 0};
    return inner.rename(from, to);
  }
  IoResult remove(const std::string& path) override { return inner.remove(path); }
};

struct FaultCase {
  const char* name;
  int feeds;  // enough for several blocks of records where a later block's write fails
  int fail_writes_from;
  bool fail_sync;
  bool fail_rename;
};

class LibrarySaveFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LibrarySaveFaults, FailureLeavesTheLibraryAsItWas) {
  const FaultCase c = GetParam();
  test::write_layout_library(FeedLibrary::AirDry, c.feeds);
  const std::string path = test::library_file(FeedLibrary::AirDry);
  const std::string before = test::read_bytes(path);
  test::set_kind(FeedLibrary::AirDry);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(path, test::definition_file(FeedLibrary::AirDry)));
  editor.set_cell(3, 2, utf8_pad_right("Changed", 30));
  editor.RMCHANGE = true;

  SaveFaults faults;
  faults.inner.fail_writes_from = c.fail_writes_from;
  faults.inner.fail_sync = c.fail_sync;
  if (c.fail_rename) faults.fail_rename_to = path;
  editor.file_system = &faults;
  recorder().expect("MATNRC7.DBF file could not be saved! : ");
  editor.KAYDET();

  EXPECT_TRUE(editor.RMCHANGE);
  EXPECT_FALSE(editor.LRMSAVED);
  EXPECT_EQ(test::read_bytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
  // The library is free again: a later save goes through.
  editor.file_system = nullptr;
  recorder().expect("saved successfully");
  editor.KAYDET();
  EXPECT_FALSE(editor.RMCHANGE);
}

INSTANTIATE_TEST_SUITE_P(Points, LibrarySaveFaults,
                         ::testing::Values(FaultCase{"FirstWrite", 6, 1, false, false},
                                           FaultCase{"MidRecords", 200, 2, false, false},
                                           FaultCase{"Sync", 6, 0, true, false},
                                           FaultCase{"RenameOverLibrary", 6, 0, false, true}),
                         test::RowName());

TEST(LibrarySave, MissingLibraryKeepsTheEdits) {
  test::write_layout_library(FeedLibrary::Inra2018, 2);
  auto editor = open_editor(FeedLibrary::Inra2018);
  std::filesystem::remove(test::library_file(FeedLibrary::Inra2018));
  editor->RMCHANGE = true;
  recorder().expect("IFUSKUMAD.DBF file not found..!");
  editor->KAYDET();
  EXPECT_TRUE(editor->RMCHANGE);
}

// A dry-matter library of 1,001 feeds from elsewhere: its three-digit codes stop at 999, so rows 1,000
// and 1,001 have none. Opening says so; every save is refused in the words of a refused row and
// writes nothing, until the rows fit again.
TEST(LibrarySave, RowsPastTheCodeColumnAreRefusedUntilTheyFit) {
  test::write_layout_library(FeedLibrary::DryMatter, 1001);
  const std::string path = test::library_file(FeedLibrary::DryMatter);
  const std::string before = test::read_bytes(path);
  recorder().expect("MATKUMAD7.DBF holds 1001 feed ingredients, but its feed codes stop at 999.");
  auto editor = open_editor(FeedLibrary::DryMatter);
  ASSERT_EQ(editor->row_count(), 1001);
  ASSERT_EQ(recorder().boxes().size(), 1u);

  editor->set_cell(3, 2, utf8_pad_right("Changed", 30));
  editor->RMCHANGE = true;
  for (int deleted = 0; deleted < 2; ++deleted) {
    const auto rows = editor->table().rows;
    recorder().expect(kLibraryFullText);
    editor->KAYDET();
    EXPECT_TRUE(editor->RMCHANGE);
    EXPECT_FALSE(editor->LRMSAVED);
    EXPECT_EQ(editor->table().rows, rows);
    EXPECT_EQ(test::read_bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
    editor->DODELETE(1);
  }
  recorder().expect("saved successfully");
  editor->KAYDET();
  const auto records = test::dbfread_records(path);
  ASSERT_EQ(records.size(), 999u);
  EXPECT_EQ(records.front()[1], "Changed");
  EXPECT_EQ(records.back()[0], "999");
  EXPECT_EQ(records.back()[1], "YM_ İş 1001");
}

// A NASEM library keeps its rows' own codes: one its column cannot hold refuses the save.
TEST(LibrarySave, NasemCodeTooWideForItsColumnIsRefused) {
  test::write_layout_library(FeedLibrary::Nasem21, 3);
  const std::string path = test::library_file(FeedLibrary::Nasem21);
  const std::string before = test::read_bytes(path);
  auto editor = open_editor(FeedLibrary::Nasem21);
  const int code = editor->table().field_pos("FD_INDEX");
  editor->set_cell(2, code, "10000");
  editor->RMCHANGE = true;
  recorder().expect(kLibraryFullText);
  editor->KAYDET();
  EXPECT_TRUE(editor->RMCHANGE);
  EXPECT_EQ(test::read_bytes(path), before);
  editor->set_cell(2, code, "9999");
  recorder().expect("saved successfully");
  editor->KAYDET();
  EXPECT_EQ(test::dbfread_records(path)[1][static_cast<std::size_t>(code - 1)], "9999");
}

TEST(LibraryOpen, MissingDefinitionsOpenNothing) {
  test::write_layout_library(FeedLibrary::Nasem21, 2);
  std::filesystem::remove(test::definition_file(FeedLibrary::Nasem21));
  test::set_kind(FeedLibrary::Nasem21);
  LibraryEditor editor;
  recorder().expect("NASEMBMDESC.DBF file not found..!");
  EXPECT_FALSE(editor.open(test::library_file(FeedLibrary::Nasem21), test::definition_file(FeedLibrary::Nasem21)));
}

}  // namespace
}  // namespace zelk
