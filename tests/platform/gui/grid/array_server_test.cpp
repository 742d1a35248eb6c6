/*
 * Tests ArrayServer, a cursor that walks rows owned by the caller one record at a time, reaching
 * them through a RowAdapter. TextRowsAdapter holds the test's vector of string rows by reference,
 * so writes land in that vector and direct changes to it are read back; FullRows refuses every
 * append. Records are numbered from 1, with an end position one past the last row where reads are
 * empty and writes fail. DELETE only hides a row until PACK removes it, and every registered
 * GridClient hears of each change unless notification is suspended.
 */
#include "platform/gui/grid/array_server.h"

#include <gtest/gtest.h>

#include <utility>

namespace zelk {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Three fields in this order, so FIELDPOS gives NAME 1, FIX 2 and CHK 3; CHK is the one logical
// ('L') field.
const std::vector<GridField> kFields{{"NAME", 'C', 15, 0}, {"FIX", 'C', 11, 0}, {"CHK", 'L', 1, 0}};

// Keeps each (notice, description) pair in arrival order so a test can compare the whole sequence
// at once; it accepts every notice.
class NoticeLog final : public GridClient {
 public:
  bool NOTIFY(GridNotice code, const std::string& description) override {
    log.emplace_back(code, description);
    return true;
  }
  std::vector<std::pair<GridNotice, std::string>> log;
};

// Rows that refuse to grow, as a full table would.
class FullRows final : public RowAdapter {
 public:
  // One row reading "x" everywhere, with writes and erases ignored; append returning false is what
  // makes APPEND fail here.
  int size() const override { return 1; }
  QVariant get(int, int) const override { return QString("x"); }
  void set(int, int, const QVariant&) override {}
  bool append(const std::vector<GridField>&) override { return false; }
  void erase(int) override {}
};

// Each row has two cells while kFields has three, so CHK is missing until a write grows the row.
Rows three_rows() { return {{"Arpa", "1"}, {"Buğday", "2"}, {"Mısır", "3"}}; }

// Trace: RECNO starts at 1 at the top; SKIP(2) lands on 3; one more SKIP passes the last row,
// returns false and leaves RECNO at 4 (row count plus one), the end position. GOTO(9) is out of
// range, fails and stays at the end.
TEST(ArrayServer, NavigatesByRecordNumberAndReportsTheEnds) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  EXPECT_EQ(server.RECNO(), 1);
  EXPECT_TRUE(server.at_bof());
  EXPECT_TRUE(server.SKIP(2));
  EXPECT_EQ(server.FIELDGET("NAME").toString(), QString::fromUtf8("Mısır"));
  EXPECT_FALSE(server.SKIP());
  EXPECT_TRUE(server.at_eof());
  EXPECT_EQ(server.RECNO(), 4);
  EXPECT_EQ(server.FIELDGET("NAME").toString(), QString());
  EXPECT_FALSE(server.FIELDPUT("NAME", QString("y")));  // nothing is written past the end
  EXPECT_TRUE(server.GOBOTTOM());
  EXPECT_EQ(server.RECNO(), 3);
  EXPECT_FALSE(server.GOTO(9));
  EXPECT_TRUE(server.at_eof());
}

// With no rows the top and the end coincide, so both flags hold at RECNO 1, and DELETE and RLOCK
// have no row to act on.
TEST(ArrayServer, EmptyRowsStartAtTheEnd) {
  Rows rows;
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  EXPECT_TRUE(server.at_eof());
  EXPECT_TRUE(server.at_bof());
  EXPECT_EQ(server.RECNO(), 1);
  EXPECT_FALSE(server.DELETE());
  EXPECT_FALSE(server.RLOCK());
}

// The adapter refers to `rows`, so FIELDPUT on record 2 changes rows[1] directly, and a change
// made straight to the vector is seen without any notice.
TEST(ArrayServer, WritesThroughToTheOwnersRowsWithoutACopy) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  server.GOTO(2);
  EXPECT_TRUE(server.FIELDPUT("FIX", QString("     12.500")));
  EXPECT_EQ(rows[1][1], "     12.500");
  // A row shorter than the structure reads blank and grows when written; a logical reads "T"/"F".
  EXPECT_FALSE(server.FIELDGET("CHK").toBool());
  EXPECT_TRUE(server.FIELDPUT("CHK", true));
  EXPECT_EQ(rows[1][2], "T");
  EXPECT_TRUE(server.FIELDGET("CHK").toBool());
  rows[2][0] = "Yulaf ş";
  EXPECT_EQ(server.field_at(3, 1).toString(), QString::fromUtf8("Yulaf ş"));
}

// DELETE on record 2 keeps the vector at three rows but drops 2 from visible_records and from
// navigation; PACK then erases it, and old record 3 becomes record 2.
TEST(ArrayServer, DeletedRowsAreHiddenUntilPackRemovesThem) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  server.GOTO(2);
  ASSERT_TRUE(server.DELETE());
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(server.visible_records(), (std::vector<int>{1, 3}));
  server.GOTOP();
  server.SKIP();
  EXPECT_EQ(server.RECNO(), 3);  // the deleted row is stepped over
  ASSERT_TRUE(server.PACK());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], "Mısır");
  EXPECT_EQ(server.RECNO(), 2);  // the current row keeps its place as the numbers move up
  EXPECT_EQ(server.visible_records(), (std::vector<int>{1, 2}));
}

// A refused append must neither move the cursor from record 1 nor send a notice.
TEST(ArrayServer, AppendThatFailsLeavesPositionAndSaysNothing) {
  NoticeLog log;  // outlives the server, which tells its clients when it goes
  ArrayServer server(kFields, std::make_unique<FullRows>());
  server.register_client(&log);
  EXPECT_FALSE(server.APPEND());
  EXPECT_EQ(server.RECNO(), 1);
  EXPECT_TRUE(log.log.empty());
}

// The blank row is written in full: its logical cell holds "F", not an empty string.
TEST(ArrayServer, AppendAddsABlankRowAndMakesItCurrent) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  ASSERT_TRUE(server.APPEND());
  EXPECT_EQ(server.RECNO(), 4);
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3][2], "F");
}

// One notice per change: only FieldChange names its field, and PACK is reported as FileChange.
// Changes made while suspended are not replayed on resume, and an unregistered client hears
// nothing more.
TEST(ArrayServer, TellsClientsEveryChangeUnlessSuspended) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  NoticeLog log;
  server.register_client(&log);
  server.FIELDPUT("FIX", QString("5"));
  server.APPEND();
  server.DELETE();
  server.PACK();
  using N = GridNotice;
  const std::vector<std::pair<N, std::string>> expected{
      {N::FieldChange, "FIX"}, {N::Append, ""}, {N::Delete, ""}, {N::FileChange, ""}};
  EXPECT_EQ(log.log, expected);

  log.log.clear();
  server.suspend_notification();
  server.GOTOP();
  server.FIELDPUT("FIX", QString("6"));
  server.resume_notification();
  EXPECT_TRUE(log.log.empty());
  server.unregister_client(&log);
  server.FIELDPUT("FIX", QString("7"));
  EXPECT_TRUE(log.log.empty());
}

// RLOCK locks the current row, COMMIT succeeds while the lock is held, and UNLOCK clears it.
TEST(ArrayServer, RecordLockFollowsTheCurrentRow) {
  Rows rows = three_rows();
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  EXPECT_TRUE(server.RLOCK());
  EXPECT_TRUE(server.locked());
  EXPECT_TRUE(server.COMMIT());
  server.UNLOCK();
  EXPECT_FALSE(server.locked());
}

// FIELDPOS matches names exactly, case included, and gives 0 for no match; a server with no fields
// and no adapter reports itself as not used.
TEST(ArrayServer, FieldsAreFoundByName) {
  Rows rows;
  ArrayServer server(kFields, std::make_unique<TextRowsAdapter>(rows, kFields));
  EXPECT_EQ(server.FIELDPOS("FIX"), 2);
  EXPECT_EQ(server.FIELDPOS("fix"), 0);
  EXPECT_EQ(server.FCOUNT(), 3);
  ArrayServer unusable({}, nullptr);
  EXPECT_FALSE(unusable.used());
}

}  // namespace
}  // namespace zelk
