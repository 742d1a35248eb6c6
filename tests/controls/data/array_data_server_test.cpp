/*
 * Exercises ARRAYSERVER, which gives record-style navigation and field access over a vector of
 * ArrayRow that the caller owns, shaped by a list of DbfField. The rows are held by reference, and
 * the tests read the vector directly to see when an edit reaches it. The checks cover record
 * numbers and BOF/EOF, deleted marks and hiding them, notices to registered clients and refusals
 * from them, seek, sort, filter, and import and export as SDF, delimited text and DBF tables. The
 * fixture switches the global hide-deleted setting off for each test and restores it afterwards,
 * so only SETDELETED hides rows here.
 */
#include "controls/data/array_data_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dbf/dbf_table.h"
#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Records every notice and refuses moves on request.
class RecordingClient final : public ArrayServerClient {
 public:
  // Records every code and the field name of each field-change notice. It answers false only to an
  // intent to move while refuse is set; every other notice gets std::nullopt, meaning no answer.
  std::optional<bool> NOTIFY(ARRAYSERVER&, int code, const std::string& description) override {
    codes.push_back(code);
    if (code == kArrayFieldChange) fields.push_back(description);
    if (code == kArrayIntentToMove && refuse) return false;
    return std::nullopt;
  }
  std::vector<int> codes;
  std::vector<std::string> fields;
  bool refuse = false;
};

// Widths 5, 6, 8 and 1, so an SDF line is 20 characters plus CR LF, which makes 22. QTY has two
// decimals, so 1 is written as "  1.00".
const std::vector<DbfField> kStruct = {{"NAME", 'C', 5, 0}, {"QTY", 'N', 6, 2}, {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0}};

std::vector<ArrayRow> numbered(int n) {
  std::vector<ArrayRow> rows;
  // Row i is named "R" followed by i, holds quantity i and the date 2024-01-i, and its logical
  // field is true for even i.
  for (int i = 1; i <= n; ++i) rows.push_back({std::string("R") + std::to_string(i), double(i), DbfDate{2024, 1, i}, i % 2 == 0});
  return rows;
}

// Expects NAME to hold a std::string; std::get throws bad_variant_access otherwise.
std::string name(const ARRAYSERVER& s) { return std::get<std::string>(s.FIELDGET("NAME")); }

class ArrayData : public ::testing::Test {
 protected:
  // set_hide_deleted returns the old setting, which TearDown puts back.
  void SetUp() override { previous_hide_ = set_hide_deleted(false); }
  void TearDown() override { set_hide_deleted(previous_hide_); }
  bool previous_hide_ = false;
};

TEST_F(ArrayData, EmptyServerRefusesEdits) {
  std::vector<ArrayRow> rows;
  ARRAYSERVER s(kStruct, rows);
  // With no rows the server still reports record 1, with BOF and EOF both set.
  EXPECT_EQ(s.RECCOUNT(), 0u);
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_TRUE(s.BOF());
  EXPECT_TRUE(s.EOF_());
  EXPECT_EQ(s.FIELDGET("NAME"), DbfValue(std::string()));
  EXPECT_EQ(s.FIELDPUT("NAME", std::string("x")), DbfValue(std::string()));
  // GOTOP succeeds even with no rows and leaves EOF set.
  EXPECT_TRUE(s.GOTOP());
  EXPECT_TRUE(s.EOF_());
}

TEST_F(ArrayData, FieldsByNumberNameAndSymbol) {
  std::vector<ArrayRow> rows = numbered(1);
  ARRAYSERVER s(kStruct, rows);
  // Field numbers start at 1. 0, and 5 with only four fields, both give 0.
  EXPECT_EQ(s.FIELDPOS(0), 0);
  EXPECT_EQ(s.FIELDPOS(5), 0);
  EXPECT_EQ(s.FIELDPOS(2), 2);
  EXPECT_EQ(s.FIELDPOS("QTY"), 2);
  EXPECT_EQ(s.FIELDPOS("qty"), 0);  // a text compares exactly
  // A FieldSymbol matches regardless of case, unlike a plain string.
  EXPECT_EQ(s.FIELDPOS(FieldSymbol{"qty"}), 2);
  EXPECT_EQ(s.FIELDLEN("NAME"), 5);
  EXPECT_EQ(s.FIELDNAME(3), "DAY");
  EXPECT_EQ(s.FIELDNAME("NONE"), "");
  EXPECT_EQ(s.DEFAULTVALUE("NAME"), DbfValue(std::string()));
  // DEFAULTVALUE gives an empty text, while EMPTYROW pads it to the field's width of five blanks.
  EXPECT_EQ(s.EMPTYROW()[0], DbfValue(std::string(5, ' ')));
  EXPECT_EQ(s.DEFAULTVALUE("NONE"), DbfValue());
  // Numbers are formatted to width 6 with two decimals, and dates as day.month.year.
  EXPECT_EQ(s.FIELDGETFORMATTED("QTY"), DbfValue(std::string("  1.00")));
  EXPECT_EQ(s.FIELDGETFORMATTED("DAY"), DbfValue(std::string("01.01.2024")));
  // Values the field cannot hold are refused.
  EXPECT_EQ(s.FIELDPUT("QTY", std::string("many")), DbfValue(0.0));
  EXPECT_EQ(s.FIELDPUT("NAME", std::string("too long")), DbfValue(std::string()));
}

TEST_F(ArrayData, CopiedBufferReachesTheRowsOnTheNextMoveAppendedRowAtOnce) {
  std::vector<ArrayRow> rows = numbered(5);
  ARRAYSERVER s(kStruct, rows);
  RecordingClient client;
  s.REGISTER(&client);
  s.GOTO(3);
  // The client hears of the NAME change at once, but rows[2] keeps "R3" until the move to record 5
  // writes the buffer back.
  s.FIELDPUT("NAME", std::string("X3"));
  EXPECT_EQ(client.fields, std::vector<std::string>{"NAME"});
  EXPECT_EQ(rows[2][0], DbfValue(std::string("R3")));
  s.GOTO(5);
  EXPECT_EQ(rows[2][0], DbfValue(std::string("X3")));

  // An appended row behaves differently: a put on it is in rows.back() at once. It is record 6 and
  // its QTY starts at 0.0.
  EXPECT_TRUE(s.APPEND());
  s.FIELDPUT("NAME", std::string("NEW"));
  EXPECT_EQ(rows.back()[0], DbfValue(std::string("NEW")));
  EXPECT_EQ(s.RECNO(), 6u);
  EXPECT_EQ(rows.back()[1], DbfValue(0.0));
}

// The rows stay the caller's: one appended after construction, short of fields, is taken in padded and
// without a mark, and every operation that reaches it stays inside it.
TEST_F(ArrayData, RowAppendedByTheCallerIsTakenIn) {
  std::vector<ArrayRow> rows = numbered(2);
  ARRAYSERVER s(kStruct, rows);
  // RECCOUNT follows the vector, so a row the caller pushes counts at once as record 3.
  rows.push_back({std::string("NEW")});
  EXPECT_EQ(s.RECCOUNT(), 3u);
  ASSERT_TRUE(s.GOBOTTOM());
  EXPECT_EQ(s.RECNO(), 3u);
  EXPECT_EQ(name(s), "NEW");
  EXPECT_EQ(s.FIELDGET("QTY"), DbfValue(0.0));
  EXPECT_EQ(s.FIELDGET("OK"), DbfValue(false));
  EXPECT_FALSE(s.DELETED());
  // A row the server never saw can take a deleted mark.
  EXPECT_TRUE(s.DELETE());
  EXPECT_TRUE(s.DELETED());
  EXPECT_TRUE(s.APPEND());  // the server's own row comes after it, its mark in step
  EXPECT_EQ(s.RECNO(), 4u);
  EXPECT_FALSE(s.DELETED());
  // Back on record 3, its mark is still set after the append, so marks stay matched to their rows.
  EXPECT_TRUE(s.GOTO(3));
  EXPECT_TRUE(s.DELETED());

  // This row gives only NAME and QTY, so COPYSDF has to pad the other fields to full width.
  rows.push_back({std::string("LAST"), 1.5});
  const std::string sdf = (test::home_dir() / "taken.sdf").string();
  ASSERT_TRUE(s.COPYSDF(sdf));
  const std::string text = test::read_file(sdf);
  EXPECT_EQ(text.size(), 5u * 22u);  // every line whole: 5 + 6 + 8 + 1 characters and CR LF
  EXPECT_NE(text.find("LAST   1.50        F\r\n"), std::string::npos) << text;
  // The sort puts the blank appended row first. With hiding on, the scan skips the marked NEW row.
  ASSERT_TRUE(s.SORT("NAME"));
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_TRUE(s.SETDELETED(true));
  std::vector<std::string> seen;
  for (s.GOTOP(); !s.EOF_(); s.SKIP()) seen.push_back(name(s));
  EXPECT_EQ(seen, (std::vector<std::string>{"", "LAST", "R1", "R2"}));  // NEW stays deleted
}

TEST_F(ArrayData, AppendStopsAt65535Rows) {
  // 65534 empty rows: one APPEND reaches 65535 and the next is refused.
  std::vector<ArrayRow> rows(65534, ArrayRow{});
  ARRAYSERVER s(kStruct, rows);
  EXPECT_TRUE(s.APPEND());
  EXPECT_FALSE(s.APPEND());
  EXPECT_EQ(s.RECCOUNT(), 65535u);
  EXPECT_EQ(rows[0].size(), 4u);  // short rows are padded to the structure
}

TEST_F(ArrayData, PackRemovesTheCurrentRow) {
  std::vector<ArrayRow> rows = numbered(3);
  ARRAYSERVER s(kStruct, rows);
  // PACK removes the current row whether or not it is marked. Record 2 then holds R3, the former
  // record 3.
  s.GOTO(2);
  s.PACK();
  EXPECT_EQ(s.RECNO(), 2u);
  EXPECT_EQ(name(s), "R3");
  s.PACK();  // the last row: onto the new last row
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_EQ(name(s), "R1");
  // Removing the only row leaves record 0 with BOF and EOF both set, and the caller's vector
  // empty.
  s.PACK();
  EXPECT_EQ(s.RECNO(), 0u);
  EXPECT_TRUE(s.EOF_());
  EXPECT_TRUE(s.BOF());
  EXPECT_TRUE(rows.empty());
}

TEST_F(ArrayData, SuspendedNotificationsNeverRefuse) {
  std::vector<ArrayRow> rows = numbered(2);
  ARRAYSERVER s(kStruct, rows);
  RecordingClient client;
  client.refuse = true;
  s.REGISTER(&client);
  // Without suspension the refusing client's false is passed back.
  EXPECT_EQ(s.NOTIFY(kArrayIntentToMove), false);
  // SUSPENDNOTIFICATION returns the server, so the calls chain. While suspended, an intent to move
  // is answered true without asking the clients, and other notices get std::nullopt.
  s.SUSPENDNOTIFICATION().SUSPENDNOTIFICATION();
  EXPECT_EQ(s.NOTIFY(kArrayIntentToMove), true);
  EXPECT_EQ(s.NOTIFY(kArrayRecordChange), std::nullopt);
  s.RESETNOTIFICATION();
  EXPECT_EQ(s.NOTIFY(kArrayIntentToMove), true);  // two suspends need two resets
  s.RESETNOTIFICATION();
  EXPECT_EQ(s.NOTIFY(kArrayIntentToMove), false);
  // A refused move changes nothing; a refused skip reloads the row.
  client.codes.clear();
  // The refused move leaves the server on record 1, and the only notice sent is the intent to
  // move.
  s.GOTO(2);
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_EQ(client.codes, std::vector<int>{kArrayIntentToMove});
  s.FIELDPUT("NAME", std::string("EDIT"));
  // The refused skip drops the buffered "EDIT" and reloads R1 from the rows.
  s.SKIP(1);
  EXPECT_EQ(name(s), "R1");
  EXPECT_FALSE(s.DELETE() && s.DELETED() == false);
}

struct MoveCase {
  const char* name;
  std::vector<int> marked;   // rows marked deleted
  bool hide;
  int from;
  int skip;                  // 0: GOTOP, 99: GOBOTTOM, 98: only the GOTO
  // For five rows, 6 is the EOF position, one past the last row.
  std::uint32_t recno;
  bool bof;
  bool eof;
};

class ArrayMoves : public ArrayData, public ::testing::WithParamInterface<MoveCase> {};

// Marks the listed rows, sets hiding, goes to from, then makes the move that skip selects, and
// checks where it lands.
TEST_P(ArrayMoves, SkipPastHiddenRows) {
  const MoveCase& c = GetParam();
  std::vector<ArrayRow> rows = numbered(5);
  ARRAYSERVER s(kStruct, rows);
  for (int r : c.marked) {
    s.GOTO(r);
    s.DELETE();
  }
  s.SETDELETED(c.hide);
  s.GOTO(c.from);
  if (c.skip == 0) s.GOTOP();
  else if (c.skip == 99) s.GOBOTTOM();
  else if (c.skip != 98) s.SKIP(c.skip);
  EXPECT_EQ(s.RECNO(), c.recno);
  EXPECT_EQ(s.BOF(), c.bof);
  EXPECT_EQ(s.EOF_(), c.eof);
}

// With hiding on, SKIP(-5) from 3 stays on 3 with BOF set, while with rows shown it stops at 1.
// With every row hidden, both top and bottom go to 6 with EOF. GOTO reaches a hidden row directly.
const MoveCase kMoves[] = {
    {"HiddenSkipForward", {2, 3}, true, 1, 1, 4, false, false},
    {"HiddenSkipBack", {2, 3}, true, 4, -1, 1, false, false},
    {"HiddenSkipBackFromFirst", {2, 3}, true, 1, -1, 1, true, false},
    {"ShownSkipForward", {2, 3}, false, 1, 1, 2, false, false},
    {"ScanningBackStaysAtStart", {}, true, 3, -5, 3, true, false},
    {"DirectBackStopsAtOne", {}, false, 3, -5, 1, true, false},
    {"TopPastMarkedFirst", {1}, true, 4, 0, 2, false, false},
    {"BackFromFirstVisible", {1}, true, 2, -1, 2, true, false},
    {"AllHiddenTop", {1, 2, 3, 4, 5}, true, 3, 0, 6, false, true},
    {"AllHiddenBottom", {1, 2, 3, 4, 5}, true, 3, 99, 6, true, true},
    {"ForwardPastEnd", {}, false, 4, 3, 6, false, true},
    {"BackPastStart", {}, false, 4, -10, 1, true, false},
    {"GotoMarkedRow", {3}, true, 3, 98, 3, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ArrayMoves, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrayData, GotoEdgesAndSkipZero) {
  std::vector<ArrayRow> rows = numbered(5);
  ARRAYSERVER s(kStruct, rows);
  RecordingClient client;
  s.REGISTER(&client);
  // GOTO(0) lands on record 1 with BOF set. GOTO(99) lands on 6, one past the five rows, with EOF
  // set.
  s.GOTO(0);
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_TRUE(s.BOF());
  s.GOTO(2);
  s.GOTO(99);
  EXPECT_EQ(s.RECNO(), 6u);
  EXPECT_TRUE(s.EOF_());
  client.codes.clear();
  s.SKIP(0);  // at the end: stays, one record-change notice
  EXPECT_EQ(client.codes, (std::vector<int>{kArrayIntentToMove, kArrayRecordChange}));
  s.GOTO(2);
  client.codes.clear();
  // Inside the rows, SKIP(0) sends two record-change notices after the intent to move, one more
  // than at the end.
  s.SKIP(0);
  EXPECT_EQ(client.codes, (std::vector<int>{kArrayIntentToMove, kArrayRecordChange, kArrayRecordChange}));
}

TEST_F(ArrayData, RowsKeepTheirValuesWhenTopSkipsAHiddenFirstRow) {
  std::vector<ArrayRow> rows = numbered(5);
  ARRAYSERVER s(kStruct, rows);
  // With row 1 hidden, GOTOP from 4 lands on R2, and rows 1 and 4 must keep their own names.
  s.GOTO(1);
  s.DELETE();
  s.SETDELETED(true);
  s.GOTO(4);
  s.GOTOP();
  EXPECT_EQ(name(s), "R2");
  EXPECT_EQ(rows[0][0], DbfValue(std::string("R1")));
  EXPECT_EQ(rows[3][0], DbfValue(std::string("R4")));
}

TEST_F(ArrayData, SeekSortAndFilter) {
  std::vector<ArrayRow> rows = {{std::string("PEAR"), 3.0}, {std::string("APPLE"), 1.0}, {std::string("APRICOT"), 2.0}};
  ARRAYSERVER s({{"NAME", 'C', 10, 0}, {"QTY", 'N', 4, 0}}, rows);
  // A text seek matches the start of the first field in row order: "AP" finds APPLE at record 2.
  // The predicate finds QTY 2.0 at record 3, and a miss leaves the server on 4, past the end.
  EXPECT_TRUE(s.SEEK(DbfValue(std::string("AP"))));
  EXPECT_EQ(s.RECNO(), 2u);
  EXPECT_TRUE(s.SEEK([](const ArrayRow& r) { return std::get<double>(r[1]) > 1.5 && std::get<double>(r[1]) < 2.5; }));
  EXPECT_EQ(s.RECNO(), 3u);
  EXPECT_FALSE(s.SEEK(DbfValue(std::string("Z"))));
  EXPECT_EQ(s.RECNO(), 4u);

  // A hidden first match: on to the next visible row.
  s.GOTO(2);
  s.DELETE();
  s.SETDELETED(true);
  EXPECT_TRUE(s.SEEK(DbfValue(std::string("APP"))));
  EXPECT_EQ(s.RECNO(), 3u);
  s.SETDELETED(false);

  // Sorting on QTY reorders the caller's vector to APPLE, APRICOT, PEAR. Sorting on an unknown
  // field returns true and keeps that order.
  EXPECT_TRUE(s.SORT("QTY"));
  EXPECT_EQ(rows[0][0], DbfValue(std::string("APPLE")));
  EXPECT_EQ(rows[2][0], DbfValue(std::string("PEAR")));
  s.GOTO(1);
  EXPECT_TRUE(s.DELETED());  // the mark went with its row
  EXPECT_TRUE(s.SORT("NONE"));
  EXPECT_EQ(rows[0][0], DbfValue(std::string("APPLE")));

  // The filter reads the current row through DATA() and RECNO(). Setting it moves to the first row
  // that passes, APRICOT with 2.0, and keeps the text as the label.
  EXPECT_TRUE(s.SETFILTER([](ARRAYSERVER& server, std::vector<ArrayRow>&) {
    return std::get<double>(server.DATA()[server.RECNO() - 1][1]) > 1.0;
  }, "QTY > 1"));
  EXPECT_EQ(s.RECNO(), 2u);
  EXPECT_EQ(s.FILTER(), "QTY > 1");
  EXPECT_TRUE(s.CLEARFILTER());
  EXPECT_EQ(s.RECNO(), 1u);
  s.FILTER(std::string("QTY > 99"));  // a text sets nothing: filters are callables only
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_EQ(s.FILTER(), "");

  std::vector<ArrayRow> none;
  ARRAYSERVER empty(kStruct, none);
  // SETFILTER fails on an empty server, while CLEARFILTER still succeeds.
  EXPECT_FALSE(empty.SETFILTER([](ARRAYSERVER&, std::vector<ArrayRow>&) { return true; }));
  EXPECT_TRUE(empty.CLEARFILTER());

  // The block evaluates its callable against the bound server. After DESTROY, ODB is null and EVAL
  // gives false.
  FILTERBLOCK block(&s, [](ARRAYSERVER& server) { return server.RECCOUNT() == 3; });
  EXPECT_TRUE(block.EVAL());
  block.DESTROY();
  EXPECT_EQ(block.ODB, nullptr);
  EXPECT_FALSE(block.EVAL());
}

TEST_F(ArrayData, TextFilesOutAndBackIn) {
  std::vector<ArrayRow> rows = {{std::string("ab"), 3.5, DbfDate{2024, 5, 10}, true}};
  ARRAYSERVER s(kStruct, rows);
  const std::string sdf = (test::home_dir() / "rows.sdf").string();
  const std::string csv = (test::home_dir() / "rows.txt").string();
  ASSERT_TRUE(s.COPYSDF(sdf));
  // SDF writes fixed widths with no separators: "ab" padded to 5, 3.5 as "  3.50", the date as
  // 20240510 and the logical as T. The delimited file uses the same widths separated by commas,
  // with no quotes.
  EXPECT_EQ(test::read_file(sdf), "ab     3.5020240510T\r\n");
  ASSERT_TRUE(s.COPYDELIMITED(csv));
  EXPECT_EQ(test::read_file(csv), "ab   ,  3.50,20240510,T\r\n");

  // The re-imported row is appended and becomes the current record.
  ASSERT_TRUE(s.APPENDSDF(sdf));
  ASSERT_EQ(s.RECCOUNT(), 2u);
  EXPECT_EQ(rows[1][0], DbfValue(std::string("ab   ")));  // a text comes back at its field's length
  EXPECT_EQ(rows[1][1], rows[0][1]);
  EXPECT_EQ(rows[1][2], rows[0][2]);  // dates come back as they were written
  EXPECT_EQ(rows[1][3], rows[0][3]);
  EXPECT_EQ(s.RECNO(), 2u);

  // A shorter old file leaves no tail: the export replaces the file whole.
  std::ofstream(sdf, std::ios::binary) << std::string(200, 'x');
  ASSERT_TRUE(s.COPYSDF(sdf));
  // Two rows of 22 characters each, so 44.
  EXPECT_EQ(test::read_file(sdf).size(), 44u);
}

TEST_F(ArrayData, DelimitedAndSdfLines) {
  std::vector<ArrayRow> rows;
  ARRAYSERVER s(kStruct, rows);
  const std::string file = (test::home_dir() / "in.txt").string();
  // Four lines, one of them empty: an unquoted comma line, an empty line, a quoted line whose
  // second value holds a comma, and a "|" line.
  std::ofstream(file, std::ios::binary) << "x,2\r\n\r\n\"a\",\"b,c\",\"20240101\",\"t\"\r\nq|7\r\n";
  ASSERT_TRUE(s.APPENDDELIMITED(file));
  // The empty line adds no row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], DbfValue(std::string("x    ")));
  EXPECT_EQ(rows[0][1], DbfValue(2.0));
  EXPECT_EQ(rows[0][2], DbfValue(DbfDate{}));  // fields past the line keep their blank values
  EXPECT_EQ(rows[1][0], DbfValue(std::string("a    ")));
  EXPECT_EQ(rows[1][1], DbfValue(0.0));           // "b,c" is no number
  EXPECT_EQ(rows[1][2], DbfValue(DbfDate{2024, 1, 1}));
  EXPECT_EQ(rows[1][3], DbfValue(true));
  EXPECT_EQ(rows[2][1], DbfValue(7.0));           // after a quoted line, "|" splits

  // SDF reading cuts by width: "abc  " fills NAME, the next six characters give QTY 1, and the
  // missing logical reads as false.
  std::ofstream(file, std::ios::binary) << "abc     1\r\n";
  ASSERT_TRUE(s.APPENDSDF(file));
  EXPECT_EQ(rows.back()[0], DbfValue(std::string("abc  ")));
  EXPECT_EQ(rows.back()[1], DbfValue(1.0));
  EXPECT_EQ(rows.back()[3], DbfValue(false));

  // Field 4 is the logical one. Only a single T, t, Y or y reads as true, so "yes" is false.
  for (const auto& [text, value] : std::vector<std::pair<std::string, bool>>{
           {"T", true}, {"t", true}, {"Y", true}, {"y", true}, {"F", false}, {"N", false}, {"yes", false}, {"", false}}) {
    EXPECT_EQ(s.STRING2USUAL(text, 4), DbfValue(value)) << text;
  }
}

TEST_F(ArrayData, FailedImportLeavesTheServerAsItWas) {
  std::vector<ArrayRow> rows = numbered(2);
  // The second line has three values for two fields, so the import fails. The valid first line is
  // not kept either: the count stays 2 and the record stays 1.
  ARRAYSERVER s({{"A", 'C', 3, 0}, {"B", 'C', 3, 0}}, rows);
  s.GOTO(1);
  const std::string file = (test::home_dir() / "bad.txt").string();
  std::ofstream(file, std::ios::binary) << "a,b\r\na,b,c\r\n";
  EXPECT_FALSE(s.APPENDDELIMITED(file));
  EXPECT_FALSE(s.error_text().empty());
  EXPECT_EQ(s.RECCOUNT(), 2u);
  EXPECT_EQ(s.RECNO(), 1u);
  EXPECT_TRUE(s.APPENDSDF((test::home_dir() / "missing.txt").string()));  // nothing to read: nothing done
  EXPECT_EQ(s.RECCOUNT(), 2u);
  // Notifications run again after the failure.
  RecordingClient client;
  s.REGISTER(&client);
  s.GOTO(2);
  EXPECT_FALSE(client.codes.empty());
}

TEST_F(ArrayData, TablesInAndOut) {
  std::vector<DbfField> with_memo = kStruct;
  // The memo is declared 10 wide, but the table gets a character field 18 wide, the length of "a
  // longer memo text".
  with_memo.push_back({"NOTE", 'M', 10, 0});
  std::vector<ArrayRow> rows = numbered(2);
  rows[0].push_back(std::string("a longer memo text"));
  rows[1].push_back(std::string("short"));
  ARRAYSERVER s(with_memo, rows);
  const std::string table = (test::home_dir() / "OUT.DBF").string();
  ASSERT_TRUE(s.COPYDB(table)) << s.error_text();
  // Reads the table back with the Python dbfread package; field index 4 is NOTE.
  const auto read = test::run_python(
      "import dbfread,sys\n"
      "t=dbfread.DBF(sys.argv[1])\n"
      "print([(f.name,f.type,f.length) for f in t.fields][4])\n"
      "for r in t: print(r['NAME'], r['QTY'], r['DAY'], r['OK'], r['NOTE'])\n",
      {table});
  EXPECT_EQ(read.output,
            "('NOTE', 'C', 18)\n"
            "R1 1.0 2024-01-01 False a longer memo text\n"
            "R2 2.0 2024-01-02 True short\n");
  ASSERT_TRUE(s.COPYDB(table));  // an existing table gets the rows after its own
  std::vector<ArrayRow> back;
  // Fields are matched by name. MISSING has no column in the table and stays empty, and the four
  // rows are the two written twice.
  ARRAYSERVER in({{"NAME", 'C', 5, 0}, {"MISSING", 'N', 3, 0}}, back);
  ASSERT_TRUE(in.APPENDDB(table));
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[3][0], DbfValue(std::string("R2   ")));  // the table's text as stored
  EXPECT_TRUE(is_empty(back[3][1]));  // a field the table lacks stays empty
}

}  // namespace
}  // namespace zelk
