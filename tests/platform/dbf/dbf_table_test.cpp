/*
 * Tests for the DbfTable layer: creating tables from field lists, reading and writing values,
 * moving the record pointer, deleting, packing, locking and copying. Most tests create a file
 * under the test home directory, open it and drive one DbfTable. Some then check the file with
 * Python's dbfread or build it with Python's dbf, so the format is judged by a second reader or
 * writer. Field positions passed to put and get count from 1, while fields() is indexed from 0. A
 * global switch turns the hiding of deleted records on and off, and the HideDeleted fixture
 * restores it after each test.
 */
#include "platform/dbf/dbf_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::home_dir;
using test::kPython;
using test::run_python;

// Every table is placed directly under the test home directory, so tests that reuse a name such as
// mixed.dbf overwrite the same file.
std::string table_path(const std::string& name) { return (home_dir() / name).string(); }

// Each entry gives name, type, width and decimals. YMADI appears twice on purpose, so the tests
// can show that name lookup takes the first one, and YMBMAT is 1024 characters wide.
const std::vector<DbfField> kMixed = {
    {"YMADI", 'C', 30, 0}, {"YMBMAT", 'C', 1024, 0}, {"MIKTAR", 'N', 11, 4},
    {"STOK", 'L', 1, 0},   {"YMADI", 'C', 5, 0},     {"TARIH", 'D', 8, 0},
};

// Reads a table with python3-dbfread and prints one line per field description, then one line per
// record with the values joined by "|" (duplicate names kept by reading records as lists).
const char* kDbfreadDump = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], recfactory=list)
for f in t.fields:
    print('F', f.name, f.type, f.length, f.decimal_count)
for rec in t:
    print('R' + '|'.join(repr(v) for _, v in rec))
)";

// The second record sets only MIKTAR and STOK, so its blank character fields come back as '' and
// its blank date as None.
TEST(DbfTable, WritesWhatDbfreadReadsBack) {
  const auto path = table_path("mixed.dbf");
  ASSERT_FALSE(DbfTable::create(path, kMixed));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  const std::string turkish = "ıİşğçöü ŞĞÇÖÜ";
  const std::string long_text = std::string(1000, 'x') + "son";
  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.put("YMADI", turkish));
  // Position 2 is YMBMAT, which holds the 1003-character text whole.
  ASSERT_TRUE(t.put(2, long_text));
  ASSERT_TRUE(t.put("MIKTAR", 2.675));
  ASSERT_TRUE(t.put("STOK", true));
  // Position 5 is the second YMADI, which can only be reached by position because a name lookup
  // stops at the first YMADI.
  ASSERT_TRUE(t.put(5, std::string("dup")));
  ASSERT_TRUE(t.put("TARIH", DbfDate{2024, 2, 29}));
  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.put("MIKTAR", -12.5));
  ASSERT_TRUE(t.put("STOK", false));
  ASSERT_TRUE(t.close());

  // run_python passes the path as sys.argv[1] and returns the exit code together with everything
  // the script printed.
  auto out = run_python(kDbfreadDump, {path});
  ASSERT_EQ(out.exit_code, 0) << out.output;
  EXPECT_EQ(out.output,
            "F YMADI C 30 0\n"
            "F YMBMAT C 1024 0\n"
            "F MIKTAR N 11 4\n"
            "F STOK L 1 0\n"
            "F YMADI C 5 0\n"
            "F TARIH D 8 0\n"
            "R'" + turkish + "'|'" + long_text + "'|2.675|True|'dup'|datetime.date(2024, 2, 29)\n"
            "R''|''|-12.5|False|''|None\n");
}

// Widths count characters, so text with multi-byte UTF-8 letters is padded by letter count.
TEST(DbfTable, ReadsBackItsOwnValuesWithWidthsInCharacters) {
  const auto path = table_path("mixed.dbf");
  ASSERT_FALSE(DbfTable::create(path, kMixed));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  ASSERT_TRUE(t.append());
  // The lower-case name still finds YMADI.
  ASSERT_TRUE(t.put("ymadi", std::string("Ağırlık")));
  ASSERT_TRUE(t.put("MIKTAR", 1.5));
  // go_top moves back to the record just appended, so the gets below read what the puts stored.
  ASSERT_TRUE(t.go_top());
  // Padded to 30 characters, not 30 bytes of UTF-8.
  EXPECT_EQ(t.get_string("YMADI"), "Ağırlık" + std::string(23, ' '));
  // 1.5 with 4 decimals gives the six characters "1.5000", right-aligned behind five spaces to
  // fill width 11.
  EXPECT_EQ(t.get_string("MIKTAR"), "     1.5000");
  EXPECT_EQ(t.get_number("MIKTAR"), 1.5);
  EXPECT_FALSE(t.get_number(2));  // blank text is no number
  // A blank logical field gives no value: get_logical is empty and get reports an empty value.
  EXPECT_FALSE(t.get_logical("STOK"));
  EXPECT_TRUE(is_empty(t.get("STOK")));
  EXPECT_TRUE(is_empty(t.get("TARIH")));
  // get_raw returns the stored bytes, one per letter. The UTF-8 form of "Ağırlık" takes 10 bytes,
  // so the raw form is not the UTF-8 text.
  EXPECT_EQ(t.get_raw(1).substr(0, 7), "A\xF0\xFDrl\xFDk");
}

// field_pos counts from 1 and gives 0 for an unknown name, and field_name gives "" for a position
// past the 6 fields.
TEST(DbfTable, FindsFieldsByNameIgnoringCaseAndTakesTheFirstDuplicate) {
  const auto path = table_path("mixed.dbf");
  ASSERT_FALSE(DbfTable::create(path, kMixed));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  EXPECT_EQ(t.field_count(), 6);
  EXPECT_EQ(t.field_pos("ymadi"), 1);
  EXPECT_EQ(t.field_pos("Miktar"), 3);
  EXPECT_EQ(t.field_pos("NOPE"), 0);
  EXPECT_EQ(t.field_name(5), "YMADI");
  EXPECT_EQ(t.field_name(7), "");
  // fields() is a plain vector, so index 1 is the second field.
  EXPECT_EQ(t.fields()[1], (DbfField{"YMBMAT", 'C', 1024, 0}));
}

// A name or position that does not exist fails quietly: no status is set and the table is not
// marked broken, unlike a type mismatch.
TEST(DbfTable, MissingColumnGivesNoValueAndWritesNothing) {
  const auto path = table_path("mixed.dbf");
  ASSERT_FALSE(DbfTable::create(path, kMixed));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  ASSERT_TRUE(t.append());
  EXPECT_TRUE(is_empty(t.get("NOPE")));
  EXPECT_FALSE(t.put("NOPE", std::string("x")));
  EXPECT_FALSE(t.put(0, std::string("x")));
  EXPECT_FALSE(t.has_status());
  EXPECT_FALSE(t.broken());
}

// Putting text into a numeric field sets a status captioned "Write", yet a following put of the
// right type still works.
TEST(DbfTable, WrongTypeFailsWithStatusButKeepsTheTableUsable) {
  const auto path = table_path("mixed.dbf");
  ASSERT_FALSE(DbfTable::create(path, kMixed));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  ASSERT_TRUE(t.append());
  EXPECT_FALSE(t.put("MIKTAR", std::string("12")));
  EXPECT_EQ(t.status().caption, "Write");
  EXPECT_TRUE(t.put("MIKTAR", 12.0));
  EXPECT_FALSE(t.broken());
}

// The table is built by Python's dbf package as a db3 file in code page cp1254, so reading it
// tests compatibility with another writer.
TEST(DbfTable, ReadsATableWrittenByAnotherWriter) {
  const auto path = table_path("other.dbf");
  auto made = run_python(R"(
import sys, dbf, datetime
t = dbf.Table(sys.argv[1], 'NAME C(20); QTY N(8,2); OK L; DT D', codepage='cp1254', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append(('Şeker ığdır', 12.5, True, datetime.date(2024, 2, 29)))
t.append(('Arpa', None, False, None))
t.close()
)", {path});
  ASSERT_EQ(made.exit_code, 0) << made.output;
  DbfTable t;
  ASSERT_TRUE(t.open(path)) << t.status().description;
  EXPECT_EQ(t.record_count(), 2u);
  EXPECT_EQ(t.fields()[1], (DbfField{"QTY", 'N', 8, 2}));
  // "Şeker ığdır" is 11 characters, padded with 9 spaces to width 20.
  EXPECT_EQ(t.get_string("NAME"), "Şeker ığdır" + std::string(9, ' '));
  EXPECT_EQ(t.get_number("QTY"), 12.5);
  EXPECT_EQ(t.get_logical("OK"), true);
  EXPECT_EQ(t.get_date(4), (DbfDate{2024, 2, 29}));
  ASSERT_TRUE(t.skip());
  EXPECT_EQ(t.get_string(1), "Arpa" + std::string(16, ' '));
  // QTY was written as None, so it reads back as an empty value rather than zero.
  EXPECT_TRUE(is_empty(t.get("QTY")));
  EXPECT_EQ(t.get_logical("OK"), false);
  EXPECT_FALSE(t.get_date(4));
  // Skipping past the second and last record reaches eof.
  ASSERT_TRUE(t.skip());
  EXPECT_TRUE(t.eof());
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

using test::home_dir;

// KOD is 6 characters wide, so "R1" reads back as "R1" followed by four spaces.
const std::vector<DbfField> kSmall = {{"KOD", 'C', 6, 0}, {"SAY", 'N', 5, 0}};

// A table of n records whose KOD is "R1", "R2", ... and SAY the record number.
std::string make_small(int n, const std::string& name = "small.dbf") {
  const auto path = (home_dir() / name).string();
  EXPECT_FALSE(DbfTable::create(path, kSmall));
  DbfTable t;
  EXPECT_TRUE(t.open(path));
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(t.append());
    // The results of these puts are not checked.
    t.put("KOD", "R" + std::to_string(i));
    t.put("SAY", static_cast<double>(i));
  }
  EXPECT_TRUE(t.close());
  return path;
}

// Starts from go_top and leaves t at eof. Each key is KOD cut at its first space, so "R1    "
// becomes "R1". A value with no space is kept whole, because find returns npos.
std::vector<std::string> walk(DbfTable& t) {
  std::vector<std::string> keys;
  for (t.go_top(); !t.eof(); t.skip()) {
    std::string k = t.get_string("KOD");
    keys.push_back(k.substr(0, k.find(' ')));
  }
  return keys;
}

// Hiding deleted records is a process-wide switch. The fixture turns it off before each test and
// puts the earlier value back afterwards, so tests cannot affect each other through it.
class HideDeleted : public ::testing::Test {
 protected:
  void TearDown() override { set_hide_deleted(previous_); }
  // The initializer runs when the fixture is built, before the test body. set_hide_deleted returns
  // the setting it replaced.
  bool previous_ = set_hide_deleted(false);
};

// With 0 records the pointer sits at record 1, which is one past the end, so eof and bof are both
// true. A get gives a blank of the field's width, and a put fails with a "Write" status.
TEST(DbfNavigation, EmptyTableIsAtBothEnds) {
  const auto path = make_small(0);
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  EXPECT_TRUE(t.eof());
  EXPECT_TRUE(t.bof());
  EXPECT_EQ(t.recno(), 1u);
  EXPECT_EQ(t.record_count(), 0u);
  EXPECT_EQ(t.get_string("KOD"), "      ");
  EXPECT_FALSE(t.put("KOD", std::string("x")));
  EXPECT_EQ(t.status().caption, "Write");
}

TEST(DbfNavigation, SkipsBothWaysAndStopsAtTheEnds) {
  const auto path = make_small(3);
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  EXPECT_EQ(t.recno(), 1u);
  EXPECT_FALSE(t.bof());
  // Skipping back from the first record sets bof but leaves the pointer on record 1.
  t.skip(-1);
  EXPECT_TRUE(t.bof());
  EXPECT_EQ(t.recno(), 1u);
  t.skip(2);
  EXPECT_EQ(t.recno(), 3u);
  t.skip();
  // Skipping past record 3 gives eof at record 4, which is the count plus one.
  EXPECT_TRUE(t.eof());
  EXPECT_EQ(t.recno(), 4u);
  t.skip(-1);
  EXPECT_FALSE(t.eof());
  EXPECT_EQ(t.recno(), 3u);
  t.go_to(2);
  EXPECT_EQ(t.get_number("SAY"), 2.0);
  // go_to past the last record lands at eof instead of failing.
  t.go_to(9);
  EXPECT_TRUE(t.eof());
  t.go_bottom();
  EXPECT_EQ(t.recno(), 3u);
}

// Records 1 and 3 are deleted. Walks include them until hiding is switched on, but go_to still
// reaches a hidden record.
TEST_F(HideDeleted, TheSwitchHidesDeletedRecordsFromWalksButNotFromGoTo) {
  const auto path = make_small(4);
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  t.go_to(1);
  ASSERT_TRUE(t.delete_record());
  t.go_to(3);
  ASSERT_TRUE(t.delete_record());
  EXPECT_TRUE(t.deleted());
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R1", "R2", "R3", "R4"}));
  set_hide_deleted(true);
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R2", "R4"}));
  t.go_bottom();
  // From record 4, the first backward skip passes over the hidden record 3 and stops on 2.
  t.skip(-1);
  EXPECT_EQ(t.recno(), 2u);
  // The only record before 2 is the hidden record 1, so the skip sets bof and stays on 2.
  t.skip(-1);
  EXPECT_TRUE(t.bof());
  EXPECT_EQ(t.recno(), 2u);
  t.go_to(3);
  EXPECT_TRUE(t.deleted());
  ASSERT_TRUE(t.recall());
  // Once recalled, record 3 shows in walks again.
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R2", "R3", "R4"}));
}

// Of 5 records, 2 and 4 are deleted. pack keeps 3, zap keeps none, and the packed file must still
// read correctly after it is closed.
TEST_F(HideDeleted, PackRemovesDeletedRecordsAndZapRemovesAll) {
  const auto path = make_small(5);
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  for (std::uint32_t n : {2u, 4u}) {
    t.go_to(n);
    t.delete_record();
  }
  ASSERT_TRUE(t.pack());
  EXPECT_EQ(t.record_count(), 3u);
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R1", "R3", "R5"}));
  ASSERT_TRUE(t.close());
  // A second reader counts the packed records in the file on disk.
  auto out = test::run_python("import sys, dbfread; print(len(dbfread.DBF(sys.argv[1])))", {path});
  EXPECT_EQ(out.output, "3\n");
  ASSERT_TRUE(t.open(path));
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R1", "R3", "R5"}));
  // After zap the table stays open and usable: it is empty, at eof, and takes a new append.
  ASSERT_TRUE(t.zap());
  EXPECT_EQ(t.record_count(), 0u);
  EXPECT_TRUE(t.eof());
  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.put("KOD", std::string("NEW")));
  ASSERT_TRUE(t.close());
  ASSERT_TRUE(t.open(path));
  EXPECT_EQ(walk(t), (std::vector<std::string>{"NEW"}));
  // No temporary files are left behind.
  int files = 0;
  // Any temporary file named from the table would start with "small.dbf", so finding exactly 1
  // such file means none were left.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(home_dir())) {
    if (e.path().filename().string().starts_with("small.dbf")) ++files;
  }
  EXPECT_EQ(files, 1);
}

// An exclusive open blocks every other open, including a shared one, until it is closed. A
// DbfTable whose open failed can be opened again.
TEST(DbfOpen, SecondExclusiveOpenFailsWithAStatus) {
  const auto path = make_small(1);
  DbfTable first;
  ASSERT_TRUE(first.open(path));
  DbfTable second;
  EXPECT_FALSE(second.open(path));
  EXPECT_EQ(second.status().caption, "Open");
  EXPECT_EQ(second.status().description, "The table is in use by another user.");
  EXPECT_FALSE(second.is_open());
  DbfTable shared;
  EXPECT_FALSE(shared.open(path, {.shared = true}));
  first.close();
  EXPECT_TRUE(second.open(path));
}

TEST(DbfOpen, ExclusiveOpenIsRefusedToAnotherProcess) {
  const auto path = make_small(1);
  DbfTable first;
  ASSERT_TRUE(first.open(path));
  // flock from another process: the same lock the layer takes.
  auto out = test::run_python(R"(
import sys, fcntl
f = open(sys.argv[1], 'rb')
try:
    fcntl.flock(f, fcntl.LOCK_SH | fcntl.LOCK_NB)
    print('locked')
except OSError:
    print('busy')
)", {path});
  EXPECT_EQ(out.output, "busy\n");
}

// Two shared opens can coexist, but together they block an exclusive open. Once a has committed, b
// sees the appended record.
TEST(DbfOpen, SharedOpensCoexistAndSeeEachOthersAppends) {
  const auto path = make_small(1);
  DbfTable a, b;
  ASSERT_TRUE(a.open(path, {.shared = true}));
  ASSERT_TRUE(b.open(path, {.shared = true}));
  DbfTable exclusive;
  EXPECT_FALSE(exclusive.open(path));
  ASSERT_TRUE(a.append());
  ASSERT_TRUE(a.put("KOD", std::string("FROM_A")));
  ASSERT_TRUE(a.commit());
  EXPECT_EQ(b.record_count(), 2u);
  b.go_to(2);
  EXPECT_EQ(b.get_string("KOD"), "FROM_A");
  // The new record is locked by its appender; b can lock record 1 but not 2.
  EXPECT_TRUE(b.lock_record(1));
  EXPECT_FALSE(b.lock_record(2));
  EXPECT_EQ(b.status().caption, "Lock");
  a.unlock();
  EXPECT_TRUE(b.lock_record(2));
  // pack needs an exclusive open, so a shared open gets a status explaining that.
  EXPECT_FALSE(b.pack());
  EXPECT_EQ(b.status().description, "The table must be open exclusively.");
}

TEST(DbfOpen, ReadOnlyOpenRefusesWrites) {
  const auto path = make_small(1);
  DbfTable t;
  // A read-only open refuses append with a status and refuses put. close still succeeds.
  ASSERT_TRUE(t.open(path, {.shared = true, .read_only = true}));
  EXPECT_FALSE(t.append());
  EXPECT_EQ(t.status(), (DbfStatus{"Append", "The table is open for reading only."}));
  EXPECT_FALSE(t.put("KOD", std::string("x")));
  EXPECT_TRUE(t.close());
}

TEST(DbfOpen, MissingFileGivesTheSystemErrorText) {
  DbfTable t;
  EXPECT_FALSE(t.open((home_dir() / "nothing.dbf").string()));
  // The description is the system's text for the failed open.
  EXPECT_EQ(t.status(), (DbfStatus{"Open", "No such file or directory"}));
}

TEST(DbfOpen, FindsTheFileInAnotherLetterCaseAndWithBackslashes) {
  std::filesystem::create_directories(home_dir() / "Data");
  make_small(2, "Data/Matkumad7.dbf");
  DbfTable t;
  // The asked path differs from the file on disk in letter case and uses a backslash. open still
  // finds Data/Matkumad7.dbf.
  ASSERT_TRUE(t.open((home_dir() / "DATA\\MATKUMAD7.DBF").string())) << t.status().description;
  EXPECT_EQ(t.record_count(), 2u);
}

TEST(DbfCreate, RefusesBadFieldListsAndTablesInUse) {
  const auto path = (home_dir() / "bad.dbf").string();
  // create returns an empty optional on success and a status on failure. An empty field list is
  // refused with the caption "Create".
  EXPECT_EQ(DbfTable::create(path, {})->caption, "Create");
  // The other refusals are a name with a non-ASCII letter, type 'M', and two fields whose widths
  // add up to 80000.
  EXPECT_TRUE(DbfTable::create(path, {{"ÇOK", 'C', 5, 0}}));
  EXPECT_TRUE(DbfTable::create(path, {{"NAME", 'M', 10, 0}}));
  EXPECT_TRUE(DbfTable::create(path, {{"A", 'C', 40000, 0}, {"B", 'C', 40000, 0}}));
  // None of the refused creates leaves a file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  const auto small = make_small(1);
  DbfTable open;
  ASSERT_TRUE(open.open(small));
  // Creating over a table that is open is refused, and the open table keeps its record.
  auto err = DbfTable::create(small, kSmall);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->description, "The table is in use by another user.");
  EXPECT_EQ(open.record_count(), 1u);
}

TEST(DbfAppendFrom, CopiesByFieldNameCuttingAndPaddingWidths) {
  // The wide problem file copied into its narrow ration copy keeps 11-character numbers whole.
  const auto wide = (home_dir() / "wide.dbf").string();
  const auto narrow = (home_dir() / "narrow.dbf").string();
  // The two tables share their fields by name, in a different order and letter case. ONLY and
  // EXTRA appear in one table only, and widths and decimals differ.
  ASSERT_FALSE(DbfTable::create(wide, {{"YMADI", 'C', 30, 0}, {"YMSABIT", 'C', 12, 0}, {"ONLY", 'C', 3, 0},
                                        {"SAY", 'N', 8, 3}}));
  ASSERT_FALSE(DbfTable::create(narrow, {{"SAY", 'N', 6, 1}, {"ymsabit", 'C', 11, 0}, {"YMADI", 'C', 30, 0},
                                          {"EXTRA", 'L', 1, 0}}));
  DbfTable src, dst;
  ASSERT_TRUE(src.open(wide));
  for (int i = 0; i < 3; ++i) {
    src.append();
    src.put("YMADI", "Yem " + std::to_string(i) + " ş");
    src.put("YMSABIT", std::string("    12.3456 "));
    src.put("SAY", 1.25 + i);
  }
  // Record 2 of the source is deleted, and the copy must carry that deletion over.
  src.go_to(2);
  src.delete_record();
  ASSERT_TRUE(dst.open(narrow));
  ASSERT_TRUE(dst.append_from(src));
  ASSERT_EQ(dst.record_count(), 3u);
  dst.go_to(1);
  // The 12-character source value is cut to the target width of 11, which drops its trailing
  // space.
  EXPECT_EQ(dst.get_string("YMSABIT"), "    12.3456");
  EXPECT_EQ(dst.get_string("YMADI"), "Yem 0 ş" + std::string(23, ' '));
  // 1.25 in N(8,3) is copied into N(6,1), where it rounds half up to "1.3", right-aligned in 6
  // characters.
  EXPECT_EQ(dst.get_string("SAY"), "   1.3");
  // EXTRA has no source field, so it stays blank.
  EXPECT_TRUE(is_empty(dst.get("EXTRA")));
  dst.go_to(2);
  EXPECT_TRUE(dst.deleted());
}

TEST(DbfCopy, CopiesEveryRecordIntoANewFile) {
  const auto path = make_small(3);
  const auto copy = (home_dir() / "copy.dbf").string();
  // copy_table returns no status on success. The copy has the same field list and the same
  // records.
  ASSERT_FALSE(DbfTable::copy_table(path, copy));
  DbfTable t;
  ASSERT_TRUE(t.open(copy));
  EXPECT_EQ(walk(t), (std::vector<std::string>{"R1", "R2", "R3"}));
  EXPECT_EQ(t.fields(), kSmall);
  // A missing source file fails with an "Open" status.
  EXPECT_EQ(DbfTable::copy_table((home_dir() / "none.dbf").string(), copy)->caption, "Open");
}

// A count of 2^32-1 is the most the header can hold: a further append would wrap it to 0 and the
// record after it would land on the first one. The file is sparse, so it takes no real space.
TEST(DbfTable, RefusesAnAppendPastTheLargestCount) {
  const auto path = table_path("full.dbf");
  ASSERT_FALSE(DbfTable::create(path, {{"A", 'C', 1, 0}}));
  std::uintmax_t header = 0;
  {
    DbfTable t;
    ASSERT_TRUE(t.open(path));
    // Just after create the file holds the header and one end-of-file byte, so the file size minus
    // 1 is the header size.
    header = fs::file_size(path) - 1;  // the end-of-file byte follows the header
  }
  {
    // Bytes 4 to 7 of a DBF header hold the record count. Writing four 0xFF bytes sets the count
    // to 2^32-1.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    const char count[4] = {'\xff', '\xff', '\xff', '\xff'};
    f.seekp(4);
    f.write(count, 4);
  }
  // Each record takes 2 bytes, a deletion flag plus the one character of A, so 2^32-1 records need
  // header + 2*(2^32-1) bytes, plus 1 end byte.
  fs::resize_file(path, header + 0xFFFFFFFFull * 2 + 1);
  const auto size = fs::file_size(path);
  // The limit must hold for both exclusive and shared opens.
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared" : "exclusive");
    DbfTable t;
    ASSERT_TRUE(t.open(path, {.shared = shared})) << t.status().description;
    EXPECT_EQ(t.record_count(), 0xFFFFFFFFu);
    EXPECT_FALSE(t.append());
    EXPECT_EQ(t.status().caption, "Append");
    EXPECT_EQ(t.record_count(), 0xFFFFFFFFu);
    EXPECT_TRUE(t.close());
    // The file size is unchanged, so the refused append wrote nothing.
    EXPECT_EQ(fs::file_size(path), size);
  }
}

// name labels the test row, and text is the expected output of format_number for value, width and
// decimals.
struct NumberCase {
  const char* name;
  double value;
  int width;
  int decimals;
  const char* text;
};

class DbfNumberFormat : public ::testing::TestWithParam<NumberCase> {};

// format_number returns the text right-aligned in the given width.
TEST_P(DbfNumberFormat, RightAlignsAndRoundsHalfUp) {
  const auto& c = GetParam();
  EXPECT_EQ(format_number(c.value, c.width, c.decimals), c.text);
}

// Notes on some rows. 2.675 is stored in binary slightly off, yet it still rounds up to 2.68.
// -0.0001 rounds to zero and prints without a minus sign. 123456 needs 6 characters but has 5, so
// it prints as five stars. 9.9995 carries into "10.000". The nearest double to 123456789012345678
// prints as ...680.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbfNumberFormat,
    ::testing::Values(NumberCase{"Plain", 1.5, 11, 4, "     1.5000"},
                      NumberCase{"HalfUpSurvivesBinary", 2.675, 6, 2, "  2.68"},
                      NumberCase{"NegativeHalfAwayFromZero", -2.675, 6, 2, " -2.68"},
                      NumberCase{"NoDecimals", 41.5, 5, 0, "   42"},
                      NumberCase{"NegativeZeroLosesSign", -0.0001, 6, 2, "  0.00"},
                      NumberCase{"ExactFit", -123.45, 7, 2, "-123.45"},
                      NumberCase{"TooWideGivesStars", 123456.0, 5, 0, "*****"},
                      NumberCase{"NotANumberGivesStars", std::nan(""), 4, 1, "****"},
                      NumberCase{"LargeValueGainsNoUnit", 1e9, 20, 4, "     1000000000.0000"},
                      NumberCase{"HalfCarriesThroughNines", 9.9995, 7, 3, " 10.000"},
                      NumberCase{"BeyondDoublePrecisionStillFits", 1e16, 20, 0, "   10000000000000000"},
                      NumberCase{"HugeFitsItsWidth", 123456789012345678.0, 20, 1, "123456789012345680.0"},
                      NumberCase{"TinyRoundsToZero", 5e-324, 6, 2, "  0.00"},
                      NumberCase{"HalfOfLastDecimalOfTiny", 0.005, 5, 2, " 0.01"}),
    test::RowName());

}  // namespace
}  // namespace zelk
