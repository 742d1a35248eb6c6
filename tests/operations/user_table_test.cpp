/*
 * Tests KONTPWDBF and KSERVER over the user table. Covered cases: building table, index and
 * default user in an empty folder; rebuilding a lost index without adding users; replacing a stray
 * index; hashing clear passwords when a server opens an old-layout table; whole-name seeks; the
 * warning when the table cannot be created. write_clear_table builds the old layout directly
 * through DbfTable. logs_on seeks and compares on a fresh server.
 */
#include "operations/user_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "operations/ops_fixture.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using UserTable = OperationsTest;

void write_clear_table(const std::vector<std::pair<std::string, std::string>>& rows) {
  // A 20-character clear-text PASSWORD column, where a migrated table has a 128-character one.
  ASSERT_FALSE(DbfTable::create(user_table_path(), {{"KULL_ID", 'C', 20, 0}, {"PASSWORD", 'C', 20, 0}}));
  DbfTable t;
  ASSERT_TRUE(t.open(user_table_path()));
  for (const auto& [name, password] : rows) {
    ASSERT_TRUE(t.append());
    t.put("KULL_ID", name);
    t.put("PASSWORD", password);
  }
  ASSERT_TRUE(t.close());
}

bool logs_on(const std::string& name, const std::string& password) {
  KSERVER server;
  return server.seek(name) && server.password_matches(password);
}

TEST_F(UserTable, FreshProgramFolderGetsTableIndexAndDefaultUser) {
  ASSERT_TRUE(KONTPWDBF());
  EXPECT_TRUE(fs::exists(user_index_path()));
  EXPECT_EQ(dbfread_layout(user_table_path()), "KULL_ID:C:20;PASSWORD:C:128");
  const auto rows = dbfread_rows(user_table_path());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(0, 5), "ADMN|");
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
  // Passwords compare without regard to case, but a different one fails.
  EXPECT_TRUE(logs_on("ADMN", "km57"));
  EXPECT_FALSE(logs_on("ADMN", "KM58"));
  // Only a hash of the default password is written anywhere.
  EXPECT_TRUE(files_containing("KM57").empty());
}

TEST_F(UserTable, MissingIndexIsRebuiltWithoutAddingTheDefaultUser) {
  ASSERT_TRUE(KONTPWDBF());
  {
    // The server is closed at the end of the block, before the index file is removed.
    KSERVER server;
    ASSERT_TRUE(server.append());
    server.KULL_ID("BORA");
    server.set_password("pw1");
  }
  fs::remove(user_index_path());
  // The second call only rebuilds the index: the row count stays at two, with no second ADMN.
  ASSERT_TRUE(KONTPWDBF());
  EXPECT_TRUE(fs::exists(user_index_path()));
  EXPECT_EQ(dbfread_rows(user_table_path()).size(), 2u);
  EXPECT_TRUE(logs_on("BORA", "PW1"));
}

TEST_F(UserTable, StaleIndexWithoutTableGivesNewTable) {
  // An index with no table beside it does not stop a new table and default user being made.
  std::ofstream(user_index_path()) << "junk";
  ASSERT_TRUE(KONTPWDBF());
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
}

TEST_F(UserTable, ClearPasswordsAreHashedWhenTheTableIsOpened) {
  // The rows hold a duplicate ADMN, a password with leading blanks and an empty password.
  write_clear_table({{"ADMN", "KM57"}, {"ALİ", "  GİZLİ"}, {"ADMN", "SECOND"}, {"NOPW", ""}});
  {
    KSERVER server;  // no start-up check ran: the server itself migrates
    ASSERT_TRUE(server.is_open());
    // ADMN is listed once, though two rows carry it.
    EXPECT_EQ(server.user_names(), (std::vector<std::string>{"ADMN", "ALİ", "NOPW"}));
  }
  // Opening rewrote the layout to the 128-character PASSWORD column.
  EXPECT_EQ(dbfread_layout(user_table_path()), "KULL_ID:C:20;PASSWORD:C:128");
  EXPECT_TRUE(files_containing("KM57").empty());
  EXPECT_TRUE(files_containing("SECOND").empty());
  EXPECT_TRUE(logs_on("ADMN", "km57"));       // the first of two equal names is the one found
  EXPECT_FALSE(logs_on("ADMN", "SECOND"));
  EXPECT_TRUE(logs_on("ALİ", "gizli"));        // stored blanks do not matter
  // An empty stored password does not match a single blank.
  EXPECT_FALSE(logs_on("NOPW", " "));
}

TEST_F(UserTable, SeekNeedsTheWholeName) {
  ASSERT_TRUE(KONTPWDBF());
  KSERVER server;
  // ADM is a prefix of ADMN, yet the seek fails.
  EXPECT_FALSE(server.seek("ADM"));
  EXPECT_TRUE(server.seek("ADMN"));
}

TEST_F(UserTable, UncreatableTableShowsTheWarning) {
  // A plain file named blocker stands where the data folder's parent must be, so the folder cannot
  // be made.
  std::ofstream(program_dir() / "blocker") << "a file where a folder should be";
  program_data_dir = (program_dir() / "blocker" / "sub").string();
  recorder().expect("Unable to create protection file.");
  EXPECT_FALSE(KONTPWDBF());
  // The warning is the first recorded box.
  EXPECT_EQ(recorder().boxes().at(0).caption, "Error...");
}

}  // namespace
}  // namespace zelk::test
