/*
 * Tests of DefinitionEditor, the editor of a feed library's nutrient definitions. It covers the
 * rebuild of the library table when nutrient columns are added, deleted or slid, the rules for new
 * names and rows, building or converting a definition table, and the backup question. Each rebuild
 * test writes a library whose cells are all distinct and opens an editor on it. It then changes
 * the rows, queues the message boxes that KAYDET should show, and compares the raw bytes read back
 * by Python's dbfread with those from before. A failing file system or a second open table drives
 * the error paths, and each path must leave the old file pair and an empty Temp_Data.
 */
#include "library/definition_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/data/failing_files.h"
#include "core/folders.h"
#include "core/library/starter_data.h"
#include "library/library_backup.h"
#include "library/library_fixture.h"
#include "library/library_rebuild.h"
#include "library/library_rows.h"
#include "platform/dbf/dbf_table.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::recorder;

// A table as python3-dbfread reads it raw: "NAME:T:len" per field and each record's field bytes in hex.
struct RawTable {
  // One "NAME:T:len" string per field, taken from the script's first output line.
  std::vector<std::string> fields;
  // One vector per record, each cell being that field's raw bytes as lowercase hex, so any change
  // of even one byte shows.
  std::vector<std::vector<std::string>> records;
};

// Reads the table with dbfread rather than DbfTable, so the check does not depend on the reader
// under test. A failed script is only an EXPECT, so the caller gets whatever part of the table was
// printed.
RawTable dbfread_raw(const std::string& path) {
  // raw=True keeps the bytes undecoded, and recfactory=list turns each record into (name, value)
  // pairs in field order, which the loop unpacks.
  const auto result = test::run_python(
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], raw=True, recfactory=list)\n"
      "print('\\x1f'.join(f'{f.name}:{f.type}:{f.length}' for f in t.fields))\n"
      "for r in t:\n"
      "    print('\\x1f'.join(v.hex() for _, v in r))\n",
      {path});
  EXPECT_EQ(result.exit_code, 0) << result.output;
  RawTable table;
  std::istringstream lines(result.output);
  std::string line;
  bool header = true;
  // The first line holds the field descriptors and every later line is one record; 0x1f never
  // occurs in hex or in the descriptors, so splitting on it cannot cut a value.
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Empty cells are kept: "a\x1f\x1fb" gives {"a", "", "b"}, and a line without a separator
    // gives one cell.
    for (;;) {
      const auto cut = line.find('\x1f', start);
      cells.push_back(line.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
    if (header) table.fields = cells;
    else table.records.push_back(cells);
    header = false;
  }
  return table;
}

// A library whose every nutrient cell is distinct ("<column>.<record>"), so a value that moves to
// another column shows.
void write_distinct_library(FeedLibrary library, int records) {
  const FieldList fields = feed_library_fields(library);
  // keys counts the leading key columns, and every field from index keys on is a nutrient column.
  const int keys = library_key_columns(test::library_file(library), fields);
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= records; ++r) {
    std::vector<std::string> row(fields.size());
    for (std::size_t j = 0; j < fields.size(); ++j) {
      const DbfField& f = fields[j];
      // Nutrient cell "<j+1>.<r>": the column at index 4 in record 2 holds "5.2", so a value moved
      // to the wrong column or record differs.
      if (static_cast<int>(j) >= keys) row[j] = std::to_string(j + 1) + "." + std::to_string(r);
      else if (f.type == 'N') row[j] = r == 1 && f.width >= 4 ? "1200" : std::to_string(r);
      else if (f.type == 'L') row[j] = "T";
      else row[j] = f.name.substr(0, 3) + " İş " + std::to_string(r);
    }
    // Key cells: record 1 of a numeric field at least 4 wide gets 1200, other numeric fields get
    // the record number, logicals get "T", and text gets non-ASCII letters so multibyte bytes are
    // compared too.
    rows.push_back(row);
  }
  test::write_library(library, fields, rows);
  // The definitions come from the layout, one row per nutrient column, so the editor opens in step
  // with the library.
  test::write_definitions(test::definition_file(library), test::layout_definitions(library));
}

// The kind is set before the editor is built; a failed open is only an EXPECT, so the test goes on
// with the editor.
std::unique_ptr<DefinitionEditor> open_editor(FeedLibrary library) {
  test::set_kind(library);
  auto editor = std::make_unique<DefinitionEditor>();
  EXPECT_TRUE(editor->open(test::library_file(library), test::definition_file(library)));
  return editor;
}

// Properties with only LADEG set and SKISALTMA given; every other member keeps its default.
NutrientProperties new_abbreviation(const std::string& a) {
  NutrientProperties p;
  p.LADEG = true;
  p.SKISALTMA = a;
  return p;
}

// A missing folder counts as empty; any file left behind means a rebuild did not clean up its
// temporary copies.
bool temp_data_empty() {
  const fs::path temp = CDATAROOT + "/Temp_Data";
  return !fs::exists(temp) || fs::is_empty(temp);
}

// --- rebuild -------------------------------------------------------------------------------------

struct RebuildCase {
  const char* name;
  FeedLibrary library;
  // Changes the rows; returns the expected source column of each nutrient column afterwards, given
  // the old nutrient columns key+1 .. key+n (0: new, empty).
  std::function<std::vector<int>(DefinitionEditor&, int key, int n)> change;
};

// iota_from(5, 3) gives {5, 6, 7}; a count of 0 or less gives an empty vector.
std::vector<int> iota_from(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

class LibraryRebuild : public ::testing::TestWithParam<RebuildCase> {};

// Every kept field of every record is byte-identical, whatever the change did to the columns.
TEST_P(LibraryRebuild, KeepsEveryOtherFieldByteForByte) {
  const RebuildCase& c = GetParam();
  write_distinct_library(c.library, 3);
  const std::string lib = test::library_file(c.library);
  const RawTable before = dbfread_raw(lib);
  auto editor = open_editor(c.library);
  const int key = library_key_columns(lib, feed_library_fields(c.library));
  // n is the number of nutrient columns before the change; the lambda's sources are 1-based
  // indices into before.fields.
  const int n = static_cast<int>(before.fields.size()) - key;
  const std::vector<int> sources = c.change(*editor, key, n);

  // A save that rebuilds is expected to show these boxes; answering No to the backup question
  // keeps the backup folder out of the test.
  recorder().expect("Changes saved!");
  recorder().expect("Necessary changes were made to the Reference Matrix...");
  recorder().expect("Backup changed database files?", BoxAnswer::No);
  ASSERT_TRUE(editor->KAYDET());
  EXPECT_FALSE(editor->BMCHANGE);
  EXPECT_FALSE(editor->ALAN3DEG);

  const RawTable after = dbfread_raw(lib);
  // The column count after the save is the key columns plus one per expected source.
  ASSERT_EQ(after.fields.size(), static_cast<std::size_t>(key) + sources.size());
  ASSERT_EQ(after.records.size(), before.records.size());
  for (int k = 0; k < key; ++k) EXPECT_EQ(after.fields[k], before.fields[k]);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::size_t col = static_cast<std::size_t>(key) + i;
    if (sources[i] == 0) {
      // A new column is only checked from its first ':' on, so "NEWNUT:C:11" passes: character
      // type, width 11, whatever the stored name.
      EXPECT_EQ(after.fields[col].substr(after.fields[col].find(':')), ":C:11");
    } else {
      // sources[i] - 1 turns the 1-based column into an index; a moved column keeps its whole
      // descriptor.
      EXPECT_EQ(after.fields[col], before.fields[sources[i] - 1]) << "column " << col + 1;
    }
  }
  for (std::size_t r = 0; r < before.records.size(); ++r) {
    for (int k = 0; k < key; ++k) EXPECT_EQ(after.records[r][k], before.records[r][k]);
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const std::string& cell = after.records[r][static_cast<std::size_t>(key) + i];
      // A new column's cell is 11 blanks, since 0x20 appears 11 times.
      if (sources[i] == 0) EXPECT_EQ(cell, "2020202020202020202020");  // 11 blanks
      else EXPECT_EQ(cell, before.records[r][sources[i] - 1]) << "record " << r + 1 << " column " << key + i + 1;
    }
  }
  // The definitions follow the columns.
  std::vector<std::string> abbreviations;
  // The definition table's ABRRE values, in record order, must equal the editor's rows, so the
  // definitions are reordered along with the columns.
  for (const auto& row : editor->rows()) abbreviations.push_back(trim_blanks(row.ABRRE));
  DbfTable defs;
  ASSERT_TRUE(defs.open(test::definition_file(c.library), {.shared = true, .read_only = true}));
  std::vector<std::string> stored;
  for (defs.go_top(); !defs.eof(); defs.skip()) stored.push_back(trim_blanks(defs.get_string("ABRRE")));
  EXPECT_EQ(stored, abbreviations);
  EXPECT_TRUE(temp_data_empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LibraryRebuild,
    ::testing::Values(
        RebuildCase{"DryMatterAddAfterRowTwo", FeedLibrary::DryMatter,
                    [](DefinitionEditor& e, int key, int n) {
                      // The blank row goes in as row 3, i.e. the third nutrient; with key 2 and n
                      // 4 the sources become {3, 4, 0, 5, 6}.
                      const int r = e.INSBLNKREC(3);
                      EXPECT_EQ(r, 3);
                      EXPECT_TRUE(e.apply_properties(r, new_abbreviation("NEWNUT")));
                      std::vector<int> s = iota_from(key + 1, 2);
                      s.push_back(0);
                      for (int c = key + 3; c <= key + n; ++c) s.push_back(c);
                      return s;
                    }},
        RebuildCase{"AirDryDeleteKeepsItsKeyColumns", FeedLibrary::AirDry,
                    [](DefinitionEditor& e, int key, int n) {
                      // Deleting a nutrient that has a name asks two questions, and both are
                      // answered Yes.
                      recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
                      recorder().expect("Are you sure about what you are doing?", BoxAnswer::Yes);
                      e.BMDELETE(2);
                      // The second nutrient's column drops out; with key 4 and n 5 the sources
                      // become {5, 7, 8, 9}.
                      std::vector<int> s{key + 1};
                      for (int c = key + 3; c <= key + n; ++c) s.push_back(c);
                      return s;
                    }},
        RebuildCase{"InraSlideOnlyReordersAndKeepsTheSecondLysDI", FeedLibrary::Inra2018,
                    [](DefinitionEditor& e, int key, int n) {
                      // BMSSEC selects the last row for sliding and BMSKAYDIR(2) puts it at row 2;
                      // with key 3 and n 4 the sources become {4, 7, 5, 6}.
                      e.BMSSEC(n);
                      EXPECT_TRUE(e.slide_enabled);
                      EXPECT_EQ(e.BMSKAYDIR(2), 2);
                      std::vector<int> s{key + 1, key + n};
                      for (int c = key + 2; c < key + n; ++c) s.push_back(c);
                      return s;
                    }},
        RebuildCase{"NasemAddAtTheEnd", FeedLibrary::Nasem21,
                    [](DefinitionEditor& e, int key, int n) {
                      // BMEKLE appends after the last row, so it returns n + 1; the old columns
                      // keep their places and the new one comes last.
                      const int r = e.BMEKLE(1);
                      EXPECT_EQ(r, n + 1);
                      EXPECT_TRUE(e.apply_properties(r, new_abbreviation("FD_NEW")));
                      std::vector<int> s = iota_from(key + 1, n);
                      s.push_back(0);
                      return s;
                    }}),
    test::RowName());

// Record 1's KOD is 1200 (see write_distinct_library); the rebuild must keep KOD at N 5.0 and the
// key columns at their positions.
TEST(LibraryRebuild, AirDryCodeAboveNineHundredNinetyNineSurvives) {
  write_distinct_library(FeedLibrary::AirDry, 2);
  auto editor = open_editor(FeedLibrary::AirDry);
  editor->apply_properties(editor->BMEKLE(1), new_abbreviation("EXTRA"));
  // allow lets these boxes appear without requiring them and answers No to the backup question.
  recorder().allow("Changes saved!").allow("Necessary changes").allow("Backup changed", BoxAnswer::No);
  ASSERT_TRUE(editor->KAYDET());
  DbfTable t;
  ASSERT_TRUE(t.open(test::library_file(FeedLibrary::AirDry), {.shared = true, .read_only = true}));
  EXPECT_EQ(t.fields()[0], (DbfField{"KOD", 'N', 5, 0}));
  EXPECT_EQ(t.get_number("KOD"), 1200.0);
  EXPECT_EQ(t.field_pos("STOKDA"), 4);
  EXPECT_EQ(t.field_pos("WEIGHT"), 6);
}

// The INRA layout holds LysDI twice (checked below as two columns), and the values of the second
// one must not be replaced by those of the first.
TEST(LibraryRebuild, InraKeepsAllItsColumnsWithTheSecondLysDIValues) {
  write_distinct_library(FeedLibrary::Inra2018, 2);
  const std::string lib = test::library_file(FeedLibrary::Inra2018);
  const RawTable before = dbfread_raw(lib);
  auto editor = open_editor(FeedLibrary::Inra2018);
  // A change of the columns that touches neither copy of LysDI: a new nutrient at the end.
  editor->apply_properties(editor->BMEKLE(1), new_abbreviation("NEWINR"));
  recorder().allow("Changes saved!").allow("Necessary changes").allow("Backup changed", BoxAnswer::No);
  ASSERT_TRUE(editor->KAYDET());
  const RawTable after = dbfread_raw(lib);
  ASSERT_EQ(before.fields.size(), feed_library_fields(FeedLibrary::Inra2018).size());
  ASSERT_EQ(after.fields.size(), before.fields.size() + 1);
  std::vector<std::size_t> lys;
  for (std::size_t i = 0; i < after.fields.size(); ++i) {
    // rfind with position 0 is a prefix test, so it matches "LysDI:N:..." whatever the type and
    // width.
    if (after.fields[i].rfind("LysDI:", 0) == 0) lys.push_back(i);
  }
  ASSERT_EQ(lys.size(), 2u);
  // Each column has distinct cells, so the two LysDI cells in record 1 can only be equal if one
  // overwrote the other.
  EXPECT_NE(after.records[0][lys[0]], after.records[0][lys[1]]);
  // The new column is appended after every old one, so lys[1] is the same index in before and
  // after.
  EXPECT_EQ(after.records[1][lys[1]], before.records[1][lys[1]]);
}

// A failure at any step of the replacement leaves the pair as it was and nothing in Temp_Data.
struct PairFailure {
  const char* name;
  // A nonzero value is the rename that fails: 1 for the library move and 2 for the definitions
  // move, per the cases below.
  int fail_rename_at;  // 0: the library is held open by another table instead
  const char* message;
};

class LibraryRebuildFailure : public ::testing::TestWithParam<PairFailure> {};

TEST_P(LibraryRebuildFailure, LeavesTheOldPair) {
  const PairFailure& c = GetParam();
  write_distinct_library(FeedLibrary::DryMatter, 3);
  const std::string lib = test::library_file(FeedLibrary::DryMatter);
  const std::string def = test::definition_file(FeedLibrary::DryMatter);
  const std::string lib_before = test::read_bytes(lib);
  const std::string def_before = test::read_bytes(def);
  auto editor = open_editor(FeedLibrary::DryMatter);
  // A blank row plus an abbreviation sets a column change, so KAYDET has to replace both files.
  editor->apply_properties(editor->INSBLNKREC(2), new_abbreviation("NEWNUT"));
  test::FailingFileSystem failing;
  failing.fail_rename_at = c.fail_rename_at;
  editor->file_system = &failing;
  DbfTable other;
  if (c.fail_rename_at == 0) {
    // A second open table holds the library, so the old file cannot be deleted and the rebuild
    // stops with the message of this case.
    ASSERT_TRUE(other.open(lib, {.shared = true, .read_only = true}));
  }

  recorder().expect(c.message);
  EXPECT_FALSE(editor->KAYDET());
  // Closing after the save lets the byte comparisons below read the file.
  other.close();

  // Both flags stay set after a failed save, so the same changes can be saved again.
  EXPECT_TRUE(editor->ALAN3DEG);
  EXPECT_TRUE(editor->BMCHANGE);
  EXPECT_EQ(test::read_bytes(lib), lib_before);
  EXPECT_EQ(test::read_bytes(def), def_before);
  EXPECT_TRUE(temp_data_empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LibraryRebuildFailure,
    ::testing::Values(PairFailure{"LibraryHeldOpen", 0, "Previous RM file could not be deleted!\r\n\r\nNow I will try"},
                      PairFailure{"LibraryMove", 1, "File copy failed!"},
                      PairFailure{"DefinitionsMove", 2, "File copy failed!"}),
    test::RowName());

// Name, unit and decimals alone (LBDEG) leave ALAN3DEG false, so only "Changes saved!" appears and
// the library keeps every byte; SDESIM "03" is stored as DECIM 3.
TEST(LibraryRebuild, ADefinitionChangeAloneLeavesTheLibraryUntouched) {
  write_distinct_library(FeedLibrary::DryMatter, 2);
  const std::string lib = test::library_file(FeedLibrary::DryMatter);
  const std::string before = test::read_bytes(lib);
  auto editor = open_editor(FeedLibrary::DryMatter);
  NutrientProperties p;
  p.LBDEG = true;
  p.SBMADI = "Kuru Madde İş";
  p.SBRIM = "g/kg";
  p.SDESIM = "03";
  ASSERT_TRUE(editor->apply_properties(1, p));
  EXPECT_FALSE(editor->ALAN3DEG);
  recorder().expect("Changes saved!");
  ASSERT_TRUE(editor->KAYDET());
  EXPECT_EQ(test::read_bytes(lib), before);
  DbfTable defs;
  ASSERT_TRUE(defs.open(test::definition_file(FeedLibrary::DryMatter), {.shared = true, .read_only = true}));
  EXPECT_EQ(trim_blanks(defs.get_string("NAME")), "Kuru Madde İş");
  EXPECT_EQ(defs.get_number("DECIM"), 3.0);
  EXPECT_TRUE(temp_data_empty());
}

TEST(LibraryRebuild, AStoredNameThatCannotBeAColumnStopsTheRebuild) {
  write_distinct_library(FeedLibrary::DryMatter, 2);
  const std::string lib = test::library_file(FeedLibrary::DryMatter);
  const std::string before = test::read_bytes(lib);
  auto editor = open_editor(FeedLibrary::DryMatter);
  // The row is pushed past apply_properties's checks and the flags are set by hand, so the column
  // name is only checked during KAYDET; a leading digit and a space make it invalid.
  editor->rows().push_back({99, "Bad", "2BAD NAME", "%", 2, 0});
  editor->ALAN3DEG = editor->BMCHANGE = true;
  recorder().expect("\"2BAD NAME\" cannot be a column name");
  EXPECT_FALSE(editor->KAYDET());
  EXPECT_EQ(test::read_bytes(lib), before);
}

// --- names and rows ----------------------------------------------------------------------------------

TEST(NutrientNames, TypedAbbreviationsAndDecimals) {
  // Blanks at the ends are trimmed, letters are raised to capitals, and '/' and the inner space
  // become '_'; "ş" folds to "S".
  EXPECT_EQ(normalise_abbreviation("  dm/kg 2 "), "DM_KG_2");
  EXPECT_EQ(normalise_abbreviation("şeker"), "SEKER");
  // With the second argument true, lower-case letters are refused ("LysDI"), and with false they
  // pass; a leading digit or eleven characters fail either way.
  EXPECT_TRUE(is_column_name("DM_KG_2", true));
  EXPECT_FALSE(is_column_name("1ABC", true));
  EXPECT_FALSE(is_column_name("ABCDEFGHIJK", true));
  EXPECT_FALSE(is_column_name("LysDI", true));
  EXPECT_TRUE(is_column_name("LysDI", false));
  EXPECT_TRUE(is_column_name("Fd_DM", false));
  // Leading zeros and an all-blank text are accepted (3 and 0); a comma, a sign or 12 give no
  // value.
  EXPECT_EQ(decimals_from_text("03"), 3);
  EXPECT_EQ(decimals_from_text("   "), 0);
  EXPECT_EQ(decimals_from_text("1,5"), std::nullopt);
  EXPECT_EQ(decimals_from_text("-1"), std::nullopt);
  EXPECT_EQ(decimals_from_text("12"), std::nullopt);
}

struct RefusedName {
  const char* name;
  const char* typed;
  const char* message;
};
class NewAbbreviation : public ::testing::TestWithParam<RefusedName> {};

TEST_P(NewAbbreviation, IsRefusedAndChangesNothing) {
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  auto editor = open_editor(FeedLibrary::DryMatter);
  const int r = editor->BMEKLE(1);
  const auto rows_before = editor->rows();
  // The typed text goes through normalise_abbreviation first, so "cp" becomes "CP" and collides
  // with the existing row.
  NutrientProperties p = new_abbreviation(normalise_abbreviation(GetParam().typed));
  p.LBDEG = true;
  p.SBMADI = "New";
  recorder().expect(GetParam().message);
  // A refused name leaves the rows as they were and sets neither flag.
  EXPECT_FALSE(editor->apply_properties(r, p));
  EXPECT_EQ(editor->rows(), rows_before);
  EXPECT_FALSE(editor->BMCHANGE);
  EXPECT_FALSE(editor->ALAN3DEG);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NewAbbreviation,
    ::testing::Values(RefusedName{"StartsWithADigit", "1ABC", "cannot name a column"},
                      RefusedName{"SameAsARowInAnotherCase", "cp", "The entered nutrient is present in the reference matrix!"},
                      RefusedName{"SameAsAKeyColumn", "GRUBU", "The entered nutrient is present in the reference matrix!"}),
    test::RowName());

TEST(DefinitionRows, ReservedRowsAndRenumbering) {
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  auto editor = open_editor(FeedLibrary::DryMatter);
  const int n = editor->row_count();
  recorder().expect("DM reserved nutrient, don't delete!");
  // Row 1 (DM) is reserved: the delete keeps the cursor at 1 and shows an error box captioned
  // "Hata...".
  EXPECT_EQ(editor->BMDELETE(1), 1);
  EXPECT_EQ(recorder().boxes().back().caption, "Hata...");
  // After the blank row is inserted and deleted the count is n again, so deleting row n leaves n -
  // 1 rows and NUM is renumbered 1..count.
  EXPECT_EQ(editor->INSBLNKREC(1), 2);  // the blank row goes after "DM"
  EXPECT_EQ(editor->row_count(), n + 1);
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  EXPECT_EQ(editor->BMDELETE(2), 2);  // a blank row: one question, no flag
  EXPECT_FALSE(editor->BMCHANGE);
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  recorder().expect("Are you sure about what you are doing?", BoxAnswer::Yes);
  EXPECT_EQ(editor->BMDELETE(n), n - 1);  // the last row: the cursor goes to the new last row
  for (int i = 1; i <= editor->row_count(); ++i) EXPECT_EQ(editor->rows()[i - 1].NUM, i);
  recorder().expect("DM Reserved field, do not try to slide...");
  // Sliding row 1 is refused with a message and slide_enabled stays false.
  editor->BMSSEC(1);
  EXPECT_FALSE(editor->slide_enabled);
}

TEST(DefinitionRows, FailingGrowthLosesNoRow) {
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  auto editor = open_editor(FeedLibrary::DryMatter);
  const auto before = editor->rows();
  // can_grow returning false makes row growth fail; INSBLNKREC still returns the requested row and
  // the row list is unchanged.
  editor->can_grow = [] { return false; };
  recorder().expect("Adding record failed...\r\n\r\nThen try again later!");
  EXPECT_EQ(editor->INSBLNKREC(3), 3);
  EXPECT_EQ(editor->rows(), before);
}

TEST(DefinitionRows, ExitAfterOnlyBlankRowsRemovesThemWithoutAQuestion) {
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  auto editor = open_editor(FeedLibrary::DryMatter);
  const auto before = editor->rows();
  // The second BMEKLE reuses the blank row that the first one appended, so it returns the last row
  // instead of adding another.
  editor->BMEKLE(1);
  EXPECT_EQ(editor->BMEKLE(1), editor->row_count());  // the blank row is reused
  editor->INSBLNKREC(3);
  // Only blank rows were added, so SONKONT removes them without any box (none is queued) and
  // returns true.
  EXPECT_TRUE(editor->SONKONT());
  EXPECT_EQ(editor->rows().size(), before.size());
}

TEST(DefinitionTables, AMissingTableGetsOneRowPerLibraryColumn) {
  test::write_layout_library(FeedLibrary::Nasem21, 1);
  const std::string def = test::definition_file(FeedLibrary::Nasem21);
  fs::remove(def);
  auto editor = open_editor(FeedLibrary::Nasem21);
  const FieldList fields = feed_library_fields(FeedLibrary::Nasem21);
  const int key = library_key_columns(test::library_file(FeedLibrary::Nasem21), fields);
  // With the definition table gone, opening builds one row per nutrient column: the first row's
  // abbreviation matches the first nutrient field, and its name comes from the starter
  // definitions.
  ASSERT_EQ(editor->row_count(), static_cast<int>(fields.size()) - key);
  EXPECT_TRUE(same_field_name(trim_blanks(editor->rows()[0].ABRRE), fields[static_cast<std::size_t>(key)].name));
  const auto starters = starter_definitions(FeedLibrary::Nasem21);
  EXPECT_EQ(trim_blanks(editor->rows()[0].NAME), starters.front().NAME);

  // Without a library the table gets the one dry-matter row.
  fs::remove(def);
  fs::remove(test::library_file(FeedLibrary::Nasem21));
  auto bare = open_editor(FeedLibrary::Nasem21);
  ASSERT_EQ(bare->row_count(), 1);
  // Without a library there are no columns to copy, so the new table holds only the dry-matter
  // row, with NUM 1, unit "%" and 4 decimals.
  EXPECT_EQ(bare->rows()[0], (DefinitionRow{1, "Dry Matter", "Fd_DM", "%", 4, 0}));
}

TEST(DefinitionTables, ConversionRenumbersIntoTheStandardLayout) {
  fs::create_directories(CISLPATH);
  const std::string def = CISLPATH + "/OLDDESC.DBF";
  // An old layout: both records have NUM 7, there is an EXTRA field, and fields such as UNIT are
  // missing.
  ASSERT_FALSE(DbfTable::create(def, {{"NUM", 'N', 3, 0}, {"ABRRE", 'C', 15, 0}, {"EXTRA", 'C', 5, 0},
                                      {"NAME", 'C', 30, 0}}));
  {
    DbfTable t;
    ASSERT_TRUE(t.open(def));
    for (const char* a : {"DM", "CP"}) {
      ASSERT_TRUE(t.append());
      t.put("NUM", 7.0);
      t.put("ABRRE", std::string(a));
      t.put("NAME", std::string(a) + " adı");
    }
    ASSERT_TRUE(t.close());
  }
  recorder().expect("Necessary changes were made to the nutrient control DBF file...");
  // Conversion renumbers the rows to 1 and 2 and rewrites the table with exactly the
  // BM_CREATESTRUCT fields; the fields it lacked come back empty, and the decimals come back as
  // nullopt.
  ASSERT_TRUE(CONVERBMDBF({}, def));
  OBMSERVER.reset();
  const auto rows = read_definition_rows(def);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1], (DefinitionRow{2, "CP adı", "CP", "", std::nullopt, 0}));
  DbfTable t;
  ASSERT_TRUE(t.open(def, {.shared = true, .read_only = true}));
  EXPECT_EQ(t.fields(), BM_CREATESTRUCT());
  EXPECT_TRUE(temp_data_empty());
}

TEST(DefinitionTables, ConversionOfAnUnreadableTableChangesNothing) {
  fs::create_directories(CISLPATH);
  const std::string def = CISLPATH + "/BROKEN.DBF";
  { std::ofstream(def, std::ios::binary) << "not a table"; }
  const std::string before = test::read_bytes(def);
  recorder().expect("Could not open existing nutrient DBF file");
  EXPECT_FALSE(CONVERBMDBF({}, def));
  EXPECT_EQ(test::read_bytes(def), before);
  EXPECT_TRUE(temp_data_empty());
}

TEST(DefinitionTables, BackupQuestion) {
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  const std::string folder = library_backup_folder();
  recorder().expect("Backup changed database files?\n\nRecommended!", BoxAnswer::No);
  // Answering No copies nothing; Yes copies both files into library_backup_folder, and the library
  // copy is byte-identical.
  YEDKLNSINMI({}, "MATKUMAD7.DBF", "ZTMRBMDESC7.DBF");
  EXPECT_TRUE(fs::is_empty(folder));
  recorder().expect("Backup changed database files?", BoxAnswer::Yes);
  YEDKLNSINMI({}, "MATKUMAD7.DBF", "ZTMRBMDESC7.DBF");
  EXPECT_EQ(test::read_bytes(folder + "/MATKUMAD7.DBF"), test::read_bytes(test::library_file(FeedLibrary::DryMatter)));
  EXPECT_TRUE(fs::exists(folder + "/ZTMRBMDESC7.DBF"));
}

}  // namespace
}  // namespace zelk
