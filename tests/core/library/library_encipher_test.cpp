/*
 * Checks encipher_plain_library, which rewrites a plain feed library so its nutrient block is
 * stored enciphered while the program's openers still read the original values. Helpers write a
 * plain library with DbfTable, read the stored rows back with DbfTable, and read served rows
 * through the library's opener via ORMSERVER. Comparing stored rows before the rewrite with served
 * rows after it shows that every value survives. Other tests cover a second run leaving the file
 * untouched, ISRMCRYPT telling plain text from enciphered text, missing, busy and read-only files,
 * injected write, sync and rename faults, and convert_plain_libraries running all five.
 */
#include "core/library/library_encipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/data_openers.h"
#include "core/data/failing_files.h"
#include "core/folders.h"
#include "core/library/crypt.h"
#include "support/dbfread.h"
#include "support/fake_retry_clock.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using test::recorder;

// The table file of the library inside CISLPATH.
std::string library_path(FeedLibrary library) { return CISLPATH + "/" + feed_library_info(library).table_file; }

// A cell of the library's nutrient block, record r, nutrient k (from 0).
std::string cell(int r, int k) {
  // Worked example: r=1, k=2 gives "12" + "." + "2" + "5" = "12.25"; (1+2) % 7 == 3 makes it
  // "-12.25", and 5 spaces right-align it in the 11-character nutrient width.
  std::string text = std::to_string(r * 10 + k) + "." + std::to_string(k % 10) + "5";
  if ((r + k) % 7 == 3) text = "-" + text;
  return std::string(11 - text.size(), ' ') + text;
}

// Writes a plain library with `records` records: code, names and numbers in every column; the first
// record's first sampled value is negative, which must not pass for enciphered.
void write_plain_library(FeedLibrary library, int records, bool blank_first_sample = false) {
  fs::create_directories(CISLPATH);
  const FieldList fields = feed_library_fields(library);
  // The create call's result is asserted false here for a table that is then opened, so a false
  // result means success.
  ASSERT_FALSE(DbfTable::create(library_path(library), fields));
  DbfTable t;
  ASSERT_TRUE(t.open(library_path(library)));
  // dm is the 1-based position of the dry-matter column; every character cell from there on
  // belongs to the nutrient block.
  const int dm = t.field_pos(feed_library_info(library).dry_matter_column);
  for (int r = 0; r < records; ++r) {
    ASSERT_TRUE(t.append());
    for (int pos = 1; pos <= t.field_count(); ++pos) {
      const DbfField& f = fields[static_cast<std::size_t>(pos - 1)];
      // Numeric fields get r + 1, so the code column counts 1, 2 and so on; logical fields
      // alternate; nutrient cells take cell(); key text cells take the first three letters of the
      // field name, some non-ASCII text and the record index.
      if (f.type == 'N') {
        t.put(pos, static_cast<double>(r + 1));
      } else if (f.type == 'L') {
        t.put(pos, r % 2 == 0);
      } else if (pos >= dm) {
        t.put(pos, cell(r, pos - dm));
      } else {
        t.put(pos, f.name.substr(0, 3) + " ığ " + std::to_string(r));
      }
    }
    // Position 9 always lies in the nutrient block, since no library has more than 8 key columns
    // (dm is 5 to 9).
    if (r == 0) t.put(9, std::string("     -1.250"));
    // Blanking the character cells at positions 8 to 16 of the first record leaves nothing there
    // to tell plain from enciphered, so the plain values of later records must still be found.
    if (r == 0 && blank_first_sample) {
      for (int pos = 8; pos <= 16; ++pos) {
        if (fields[static_cast<std::size_t>(pos - 1)].type == 'C') t.put(pos, std::string());
      }
    }
  }
  ASSERT_TRUE(t.close());
}

// Reads every field of every record exactly as stored, with no deciphering, through an exclusive
// read-only open.
std::vector<std::vector<DbfValue>> plain_rows(FeedLibrary library) {
  std::vector<std::vector<DbfValue>> rows;
  DbfTable t;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
  // returning void.
  EXPECT_TRUE(t.open(library_path(library), {.shared = false, .read_only = true}));
  for (t.go_top(); !t.eof(); t.skip()) {
    std::vector<DbfValue> row;
    for (int pos = 1; pos <= t.field_count(); ++pos) row.push_back(t.get(pos));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Dispatches to the opener the program uses for each library: the two regular libraries share
// RMDATAFOPEN with a path, while the other three openers take no argument.
bool open_with_opener(FeedLibrary library) {
  switch (library) {
    case FeedLibrary::DryMatter:
    case FeedLibrary::AirDry:
      return RMDATAFOPEN(library_path(library));
    case FeedLibrary::Nrc2001:
      return NRCFLIBOPEN();
    case FeedLibrary::Inra2018:
      return FUSRMDFOPEN();
    case FeedLibrary::Nasem21:
      return NASRMDFOPEN();
  }
  return false;
}

// Every row as the program reads it: through the library's opener.
std::vector<std::vector<DbfValue>> served_rows(FeedLibrary library) {
  std::vector<std::vector<DbfValue>> rows;
  // The opener leaves its table in ORMSERVER, and FIELDGET returns the values the program sees.
  EXPECT_TRUE(open_with_opener(library));
  for (ORMSERVER->go_top(); !ORMSERVER->eof(); ORMSERVER->skip()) {
    std::vector<DbfValue> row;
    for (int pos = 1; pos <= ORMSERVER->field_count(); ++pos) row.push_back(ORMSERVER->FIELDGET(pos));
    rows.push_back(std::move(row));
  }
  // Releasing the server closes the table, so later byte reads and rewrites do not meet it open.
  ORMSERVER.reset();
  return rows;
}

// The rewrite's work file carries ".enciphering" in its name; none may be left in the folder after
// success or failure.
void expect_no_leftovers() {
  for (const auto& entry : fs::directory_iterator(CISLPATH)) {
    EXPECT_EQ(entry.path().filename().string().find(".enciphering"), std::string::npos) << entry.path();
  }
}

class LibraryEncipher : public ::testing::TestWithParam<FeedLibrary> {
 protected:
  // Also releases the server when an assertion stopped a test before served_rows could do so.
  void TearDown() override { ORMSERVER.reset(); }
};

TEST_P(LibraryEncipher, PlainLibraryReadsBackTheSameValuesEnciphered) {
  const FeedLibrary library = GetParam();
  write_plain_library(library, 4);
  const auto before = plain_rows(library);

  ASSERT_TRUE(encipher_plain_library(library));
  EXPECT_TRUE(recorder().boxes().empty());
  // The served rows equal the stored rows written before the rewrite, value for value.
  EXPECT_EQ(served_rows(library), before);
  expect_no_leftovers();

  // On disk the nutrient block holds no number any more.
  const auto stored = plain_rows(library);
  ASSERT_EQ(stored.size(), before.size());
  DbfTable t;
  ASSERT_TRUE(t.open(library_path(library), {.shared = false, .read_only = true}));
  const int dm = t.field_pos(feed_library_info(library).dry_matter_column);
  for (std::size_t r = 0; r < stored.size(); ++r) {
    // The dry-matter cell differs from its plain text and no longer parses as a number; skip()
    // keeps the table in step with r.
    EXPECT_NE(stored[r][static_cast<std::size_t>(dm - 1)], before[r][static_cast<std::size_t>(dm - 1)]);
    EXPECT_FALSE(t.get_number(dm).has_value());
    t.skip();
  }
  t.close();
  EXPECT_EQ(test::dbfread_layout(library_path(library), test::kWithDecimals),
            test::layout_text(feed_library_fields(library), test::kWithDecimals));
  // The header still matches the declared layout and the record count stays at 4.
  EXPECT_EQ(test::dbfread_records(library_path(library)).size(), 4u);

  // A second log-on finds it enciphered and leaves every byte alone.
  const std::string bytes = test::read_file(library_path(library));
  ASSERT_TRUE(encipher_plain_library(library));
  EXPECT_EQ(test::read_file(library_path(library)), bytes);
}

TEST_P(LibraryEncipher, BlankFirstRecordDoesNotHideThePlainValuesBelow) {
  const FeedLibrary library = GetParam();
  write_plain_library(library, 3, /*blank_first_sample=*/true);
  const auto before = plain_rows(library);
  ASSERT_TRUE(encipher_plain_library(library));
  EXPECT_EQ(served_rows(library), before);
  const std::string bytes = test::read_file(library_path(library));
  ASSERT_TRUE(encipher_plain_library(library));
  EXPECT_EQ(test::read_file(library_path(library)), bytes) << "enciphered once, not twice";
}

TEST_P(LibraryEncipher, EmptyLibraryStaysEmpty) {
  const FeedLibrary library = GetParam();
  // A library with no records still succeeds and stays without records.
  write_plain_library(library, 0);
  ASSERT_TRUE(encipher_plain_library(library));
  EXPECT_TRUE(plain_rows(library).empty());
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryEncipher,
                         ::testing::Values(FeedLibrary::DryMatter, FeedLibrary::Nrc2001, FeedLibrary::AirDry,
                                           FeedLibrary::Inra2018, FeedLibrary::Nasem21),
                         [](const auto& info) {
                           // Names each instance by the library's kind text followed by its enum
                           // value as an integer.
                           return std::string(feed_library_info(info.param).kind) +
                                  std::to_string(static_cast<int>(info.param));
                         });

TEST(LibraryEncipherKey, NrcLibraryIsWrittenWithTheNrcOpenersKey) {
  write_plain_library(FeedLibrary::Nrc2001, 1);
  ASSERT_TRUE(encipher_plain_library(FeedLibrary::Nrc2001));
  DbfTable t;
  ASSERT_TRUE(t.open(library_path(FeedLibrary::Nrc2001)));
  // The first record's DM cell is cell(0, 0), "0.05" right-aligned in 11 characters, stored as
  // Crypt of that text with the key the NRC opener uses.
  EXPECT_EQ(t.get_raw(t.field_pos("DM")), Crypt(cell(0, 0), "KWPB"));
  // Plain columns as they were.
  EXPECT_EQ(t.get_string("FEEDNAME").substr(0, 10), "FEE ığ 0");
}

// text is a sample cell and enciphered the verdict ISRMCRYPT must give for it.
struct SampleCase {
  const char* name;
  const char* text;
  bool enciphered;
};

class IsRmCrypt : public ::testing::TestWithParam<SampleCase> {};

TEST_P(IsRmCrypt, TellsEncipheredFromPlainNumbers) {
  EXPECT_EQ(ISRMCRYPT(GetParam().text), GetParam().enciphered);
}

// Empty text and runs of digits, dots and a leading minus count as plain; a stray letter is enough
// to count as enciphered.
INSTANTIATE_TEST_SUITE_P(Samples, IsRmCrypt,
                         ::testing::Values(SampleCase{"Empty", "", false},
                                           SampleCase{"ThreeValues", "12.53.200.45", false},
                                           SampleCase{"Negative", "-1.2512.5", false},
                                           SampleCase{"Letters", "12.5x", true},
                                           SampleCase{"Enciphered", "\xC3\x87\xC5\x9E", true}),
                         test::RowName());

// --- Failures -----------------------------------------------------------------------------------

TEST(LibraryEncipherFailure, MissingLibraryIsReported) {
  // The folder exists but holds no table: an Information box with the "Warning..." caption is
  // shown, and no file is created.
  fs::create_directories(CISLPATH);
  recorder().expect("IFUSKUMAD.DBF file not found..!");
  EXPECT_FALSE(encipher_plain_library(FeedLibrary::Inra2018));
  EXPECT_EQ(recorder().boxes()[0].caption, "Warning...");
  EXPECT_EQ(recorder().boxes()[0].icon, BoxIcon::Information);
  EXPECT_FALSE(fs::exists(library_path(FeedLibrary::Inra2018)));
}

TEST(LibraryEncipherFailure, LibraryInUseIsLeftAsItIs) {
  write_plain_library(FeedLibrary::DryMatter, 2);
  const std::string bytes = test::read_file(library_path(FeedLibrary::DryMatter));
  DbfTable holder;
  ASSERT_TRUE(holder.open(library_path(FeedLibrary::DryMatter)));
  // While another handle holds the table, the failure is reported with this message prefix and the
  // file stays byte-for-byte as written.
  recorder().expect("MATKUMAD7.DBF data file could not be opened: ");
  EXPECT_FALSE(encipher_plain_library(FeedLibrary::DryMatter));
  holder.close();
  EXPECT_EQ(test::read_file(library_path(FeedLibrary::DryMatter)), bytes);
}

TEST(LibraryEncipherFailure, ReadOnlyLibraryIsMadeWritable) {
  write_plain_library(FeedLibrary::AirDry, 1);
  // Owner write permission is removed first; a successful run leaves the file writable again.
  fs::permissions(library_path(FeedLibrary::AirDry), fs::perms::owner_write, fs::perm_options::remove);
  ASSERT_TRUE(encipher_plain_library(FeedLibrary::AirDry));
  EXPECT_NE(fs::status(library_path(FeedLibrary::AirDry)).permissions() & fs::perms::owner_write, fs::perms::none);
}

// Each case makes one step of the rewrite fail through FailingFileSystem: a write from
// fail_writes_from on, the sync, or the rename; box is the message prefix expected.
struct FaultCase {
  const char* name;
  int fail_writes_from;
  bool fail_sync;
  bool fail_rename;
  const char* box;  // the message the failure shows
};

class LibraryEncipherFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LibraryEncipherFault, OriginalStaysReadableAndUnchanged) {
  const auto& c = GetParam();
  test::FakeRetryClock clock;
  write_plain_library(FeedLibrary::Inra2018, 5);
  const std::string bytes = test::read_file(library_path(FeedLibrary::Inra2018));
  const auto before = plain_rows(FeedLibrary::Inra2018);
  test::FailingFileSystem files;
  files.fail_writes_from = c.fail_writes_from;
  files.fail_sync = c.fail_sync;
  files.fail_rename = c.fail_rename;
  // The failure box is answered with Cancel, so the call gives up and returns false.
  recorder().expect(c.box, BoxAnswer::Cancel);

  // Passing &files routes the rewrite through the failing file system; the default run at the end
  // uses the real one.
  EXPECT_FALSE(encipher_plain_library(FeedLibrary::Inra2018, &files));
  // After any fault the original file keeps its bytes, reads back the same rows and has no work
  // file beside it.
  EXPECT_EQ(test::read_file(library_path(FeedLibrary::Inra2018)), bytes);
  EXPECT_EQ(plain_rows(FeedLibrary::Inra2018), before);
  expect_no_leftovers();

  // The next log-on converts it.
  ASSERT_TRUE(encipher_plain_library(FeedLibrary::Inra2018));
  EXPECT_EQ(served_rows(FeedLibrary::Inra2018), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LibraryEncipherFault,
    ::testing::Values(FaultCase{"CreateFails", 1, false, false, "IFUSKUMAD.DBF file could not be enciphered! : "},
                      FaultCase{"ThirdRecordFails", 4, false, false, "Adding record:"},
                      FaultCase{"SyncFails", 0, true, false, "IFUSKUMAD.DBF file could not be enciphered! : "},
                      FaultCase{"RenameFails", 0, false, true, "IFUSKUMAD.DBF file could not be enciphered! : "}),
    test::RowName());

// Only the Nasem21 library exists, so the other four each report "not found", giving four boxes
// and one progress window, and the run still goes on to convert Nasem21.
TEST(ConvertPlainLibraries, RunsTheFiveUnderAProgressWindowWithoutStop) {
  fs::create_directories(CISLPATH);
  write_plain_library(FeedLibrary::Nasem21, 2);
  for (const char* missing : {"MATKUMAD7.DBF file not found..!", "ZNRC01KUMAD.DBF file not found..!",
                              "MATNRC7.DBF file not found..!", "IFUSKUMAD.DBF file not found..!"}) {
    recorder().expect(missing);
  }
  const auto before = plain_rows(FeedLibrary::Nasem21);
  convert_plain_libraries({});
  EXPECT_EQ(recorder().progress_windows_opened(), 1u);
  EXPECT_EQ(recorder().boxes().size(), 4u);
  EXPECT_EQ(served_rows(FeedLibrary::Nasem21), before);
  ORMSERVER.reset();
}

}  // namespace
}  // namespace zelk
