/*
 * Tests index orders on a DbfTable. Covered cases: unique and non-unique field orders walked in
 * code-page byte order; seek in prefix, exact and soft modes; go_top and go_bottom skipping hidden
 * deleted records; orders following appends, edits and deletes; reopening an index file; refusing
 * foreign ones; a second shared opener seeing another's append. The fixture makes eight records,
 * including a duplicate A1 and Turkish initials, and labels each FEED_TYPE with its record number.
 */
#include "platform/dbf/dbf_order.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dbf/dbf_table.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::home_dir;

const std::vector<DbfField> kRegistry = {{"FEED_TYPE", 'C', 10, 0}, {"FEED_KOD", 'C', 20, 0}};

class DbfOrders : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (home_dir() / "ZEKFEEDKOD.DBF").string();
    index_ = (home_dir() / "FEEDKODX.CDX").string();
    ASSERT_FALSE(DbfTable::create(path_, kRegistry));
    ASSERT_TRUE(t_.open(path_));
    // Records 1 to 8 in order: B2, A1, C3, A1, ŞEKER, ÇAYIR, ÜRE, İNEK.
    for (const char* code : {"B2", "A1", "C3", "A1", "ŞEKER", "ÇAYIR", "ÜRE", "İNEK"}) add(code);
  }
  void TearDown() override { set_hide_deleted(previous_); }

  void add(const std::string& code) {
    ASSERT_TRUE(t_.append());
    ASSERT_TRUE(t_.put("FEED_KOD", code));
    // Written after append, so recno is already the new record's number, giving rec1 to rec8.
    ASSERT_TRUE(t_.put("FEED_TYPE", "rec" + std::to_string(t_.recno())));
  }
  std::vector<std::string> walk() {
    std::vector<std::string> out;
    for (t_.go_top(); !t_.eof(); t_.skip()) {
      std::string k = t_.get_string("FEED_KOD");
      while (!k.empty() && k.back() == ' ') k.pop_back();
      out.push_back(k + "@" + std::to_string(t_.recno()));
    }
    return out;
  }

  // The initializer runs before SetUp, so the switch is off for every test and TearDown puts back
  // the value it had before.
  bool previous_ = set_hide_deleted(false);
  std::string path_, index_;
  DbfTable t_;
};

TEST_F(DbfOrders, UniqueOrderWalksKeysInCodePageOrderKeepingTheFirstRecord) {
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("FEEDKODX", "FEED_KOD", true)}));
  EXPECT_TRUE(std::filesystem::exists(index_));
  // Windows-1254 byte order: Ç (C7) < Ü (DC) < İ (DD) < Ş (DE).
  EXPECT_EQ(walk(), (std::vector<std::string>{"A1@2", "B2@1", "C3@3", "ÇAYIR@6", "ÜRE@7", "İNEK@8", "ŞEKER@5"}));
  t_.go_bottom();
  EXPECT_EQ(t_.recno(), 5u);
  // From ŞEKER at the bottom, two steps back in key order pass İNEK@8 and land on ÜRE@7.
  t_.skip(-2);
  EXPECT_EQ(t_.recno(), 7u);
}

TEST_F(DbfOrders, NonUniqueOrderKeepsEveryRecordInRecordOrderWithinAKey) {
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("ALL", "FEED_KOD", false)}));
  auto w = walk();
  ASSERT_GE(w.size(), 2u);
  EXPECT_EQ(w[0], "A1@2");
  // The two A1 records come in record order, 2 before 4.
  EXPECT_EQ(w[1], "A1@4");
}

struct SeekCase {
  const char* name;
  const char* key;
  bool soft;
  bool exact;
  bool found;
  std::uint32_t recno;  // 0 = end of file
};

class DbfSeek : public DbfOrders, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(DbfSeek, FindsPositionsAndReportsFound) {
  const auto& c = GetParam();
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("FEEDKODX", "FEED_KOD", true)}));
  // Arguments are key, soft, exact. A failed non-soft seek leaves the table at end of file, which
  // recno 0 stands for.
  EXPECT_EQ(t_.seek(c.key, c.soft, c.exact), c.found);
  EXPECT_EQ(t_.found(), c.found);
  if (c.recno == 0) {
    EXPECT_TRUE(t_.eof());
  } else {
    EXPECT_EQ(t_.recno(), c.recno);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DbfSeek,
    ::testing::Values(SeekCase{"ExactKeyFindsFirstOfDuplicates", "A1", false, false, true, 2},
                      SeekCase{"StoredPaddedValueFindsIt", "B2                  ", false, false, true, 1},
                      SeekCase{"PrefixMatches", "ŞEK", false, false, true, 5},
                      SeekCase{"PrefixDoesNotMatchExactly", "ŞEK", false, true, false, 0},
                      SeekCase{"ExactIgnoresTrailingBlanks", "C3 ", false, true, true, 3},
                      SeekCase{"MissingGoesToEnd", "B3", false, false, false, 0},
                      SeekCase{"SoftSeekStopsOnNextKey", "B3", true, false, false, 3},
                      SeekCase{"SoftSeekPastLastKeyIsEnd", "ÿÿ", true, false, false, 0}),
    test::RowName());

// Records 1-8 in the non-unique key order: 2, 4, 1, 3, 6, 7, 8, 5.
struct EndsCase {
  const char* name;
  bool in_order;
  std::vector<std::uint32_t> deleted;  // hidden, with the hide-deleted switch on
  std::uint32_t top;                   // 0: end of file with the begin flag up
  std::uint32_t bottom;
};

class DbfEnds : public DbfOrders, public ::testing::WithParamInterface<EndsCase> {};

TEST_P(DbfEnds, TopAndBottomSkipHiddenRecordsFromEitherEnd) {
  const auto& c = GetParam();
  if (c.in_order) {
    ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("ALL", "FEED_KOD", false)}));
  }
  for (std::uint32_t recno : c.deleted) {
    ASSERT_TRUE(t_.go_to(recno));
    ASSERT_TRUE(t_.delete_record());
  }
  // Hiding is switched on only after the deletes, so it applies to go_top and go_bottom alone.
  set_hide_deleted(true);
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "go_top" : "go_bottom");
    EXPECT_TRUE(top ? t_.go_top() : t_.go_bottom());
    const std::uint32_t expected = top ? c.top : c.bottom;
    // When every record is hidden, both ends leave the table at end of file with the begin flag
    // up.
    if (expected == 0) {
      EXPECT_TRUE(t_.eof());
      EXPECT_TRUE(t_.bof());
    } else {
      EXPECT_FALSE(t_.eof());
      EXPECT_EQ(t_.recno(), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DbfEnds,
    ::testing::Values(EndsCase{"RecordOrder", false, {}, 1, 8},
                      EndsCase{"RecordOrderEndsHidden", false, {1, 2, 8}, 3, 7},
                      EndsCase{"KeyOrder", true, {}, 2, 5},
                      EndsCase{"KeyOrderEndsHidden", true, {2, 4, 5}, 1, 8},
                      EndsCase{"RecordOrderAllHidden", false, {1, 2, 3, 4, 5, 6, 7, 8}, 0, 0},
                      EndsCase{"KeyOrderAllHidden", true, {1, 2, 3, 4, 5, 6, 7, 8}, 0, 0}),
    test::RowName());

TEST_F(DbfOrders, OrdersFollowAppendsChangesAndDeletes) {
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("FEEDKODX", "FEED_KOD", true)}));
  add("AA0");
  EXPECT_TRUE(t_.seek("AA0"));
  // The appended record is number 9 and is in the order at once.
  EXPECT_EQ(t_.recno(), 9u);
  t_.go_to(2);
  // Rekeying record 2 to ZZ moves it out of the A1 slot.
  ASSERT_TRUE(t_.put("FEED_KOD", std::string("ZZ")));
  // The unique order now holds record 4 for A1, which was hidden behind record 2 before.
  EXPECT_TRUE(t_.seek("A1"));
  EXPECT_EQ(t_.recno(), 4u);
  set_hide_deleted(true);
  // Deletes record 4, the one the seek left current; with hiding on, no A1 remains to find.
  t_.delete_record();
  EXPECT_FALSE(t_.seek("A1"));
}

TEST_F(DbfOrders, IndexFileReopensFieldKeysAloneAndFunctionKeysFromTheirDefinitions) {
  auto upper_key = [](const DbfRecordView& r) { return r.get_string("FEED_TYPE"); };
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("FEEDKODX", "FEED_KOD", true),
                                       DbfOrderDef{"BYTYPE", "FEED_TYPE+", upper_key, false}}));
  // After the reopen no order is active, as order() 0 shows.
  ASSERT_TRUE(t_.close());
  ASSERT_TRUE(t_.open(path_));
  EXPECT_EQ(t_.order(), 0);
  // The function-key order cannot be rebuilt from the file alone, so opening without its
  // definition fails.
  EXPECT_FALSE(t_.open_index(index_));
  EXPECT_EQ(t_.status().caption, "Open index");
  // The definition is matched to BYTYPE despite the different case, and it supplies the key
  // function the file lacks.
  ASSERT_TRUE(t_.open_index(index_, {DbfOrderDef{"bytype", "", upper_key, false}}));
  EXPECT_EQ(t_.order_count(), 2);
  // After open_index the first order, FEEDKODX, is current.
  EXPECT_EQ(t_.order(), 1);
  EXPECT_TRUE(t_.seek("C3"));
  ASSERT_TRUE(t_.set_order("BYTYPE"));
  EXPECT_TRUE(t_.seek("rec8"));
  EXPECT_EQ(t_.recno(), 8u);
  EXPECT_FALSE(t_.set_order("NONE"));
  t_.clear_orders();
  // With no order set, seek fails and reports the Seek caption.
  EXPECT_FALSE(t_.seek("C3"));
  EXPECT_EQ(t_.status().caption, "Seek");
}

TEST_F(DbfOrders, AForeignIndexFileGivesAStatus) {
  // An empty file, foreign bytes, and a plausible first line followed by a line without tabs.
  for (const char* content : {"", "CDX binary from elsewhere", "ZELK-INDEX 1\nno tabs here\n"}) {
    {
      std::FILE* f = std::fopen(index_.c_str(), "wb");
      std::fputs(content, f);
      std::fclose(f);
    }
    EXPECT_FALSE(t_.open_index(index_)) << content;
    EXPECT_EQ(t_.status().caption, "Open index");
  }
  // A missing index file is refused too.
  EXPECT_FALSE(t_.open_index((home_dir() / "MISSING.CDX").string()));
}

TEST_F(DbfOrders, SharedOpenSeesAnotherServersAppendInItsOrder) {
  ASSERT_TRUE(t_.create_index(index_, {DbfOrderDef::on_field("FEEDKODX", "FEED_KOD", true)}));
  ASSERT_TRUE(t_.close());
  DbfTable a, b;
  ASSERT_TRUE(a.open(path_, {.shared = true}));
  ASSERT_TRUE(b.open(path_, {.shared = true}));
  ASSERT_TRUE(a.open_index(index_));
  ASSERT_TRUE(b.open_index(index_));
  // Before a commits, b finds no NEW key.
  EXPECT_FALSE(b.seek("NEW"));
  ASSERT_TRUE(a.append());
  ASSERT_TRUE(a.put("FEED_KOD", std::string("NEW")));
  ASSERT_TRUE(a.commit());
  // b finds the record a committed, as record 9, through its own copy of the order.
  EXPECT_TRUE(b.seek("NEW"));
  EXPECT_EQ(b.recno(), 9u);
}

}  // namespace
}  // namespace zelk
