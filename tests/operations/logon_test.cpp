/*
 * Tests the log-on flow. A LogonCheck is filled from the operations and user tables, and attempt()
 * is then called once per try. complete_logon() makes a chosen operation current by setting
 * CISLKODU, CISLPATH and CDATAPATH. Every case starts from the fixture's reset globals plus
 * operations_start_checks(), so the tables hold the Base operation and the ADMN user. Wrong tries
 * are counted on one LogonCheck object, so the order of attempts within a case decides the
 * results.
 */
#include "operations/logon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/folders.h"
#include "operations/operations_start.h"
#include "operations/operations_table.h"
#include "operations/ops_fixture.h"
#include "operations/password_hash.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class Logon : public OperationsTest {
 protected:
  // The base SetUp resets the globals and writes the hash settings before the start-up checks
  // build the tables, so each case begins from a fresh start-up.
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
  }
};

TEST_F(Logon, ListsOperationsAndUsers) {
  LogonCheck check;
  // fill() has to succeed before operations(), users() or attempt() are used.
  ASSERT_TRUE(check.fill());
  EXPECT_EQ(check.operations(), std::vector<std::string>{"Base"});
  EXPECT_EQ(check.users(), std::vector<std::string>{"ADMN"});
}

TEST_F(Logon, DefaultUserLogsOnInAnyLetterCase) {
  // The three names differ only in letter case and surrounding blanks, and each must resolve to
  // the same stored user.
  for (const char* name : {"ADMN", "admn", " Admn "}) {
    LogonCheck check;
    ASSERT_TRUE(check.fill());
    EXPECT_EQ(check.attempt(name, "km57", {}), LogonAttempt::Succeeded) << name;
    EXPECT_TRUE(check.LOGONOK);
    // LOGONID comes back upper-cased and padded to 20 characters: the 4 letters of "ADMN" plus 16
    // blanks.
    EXPECT_EQ(check.LOGONID, "ADMN" + std::string(16, ' '));
  }
}

// A new user meets the log-on first: the README's first lines give words that log on, and say where
// the default changes.
TEST_F(Logon, ReadmeOpensWithTheDefaultLogOn) {
  std::ifstream readme(std::filesystem::path(ZELK_SOURCE_DIR) / "README.md");
  std::string head, line;
  // Only the first 12 lines are gathered; the loop stops early if the README is shorter.
  for (int n = 0; n < 12 && std::getline(readme, line); ++n) head += line + "\n";  // after the two commands
  LogonCheck check;
  ASSERT_TRUE(check.fill());
  // Each word is built from the live tables and settings, so a changed default operation, user or
  // password makes this fail until the README shows it too.
  for (const std::string& word : {"`" + check.operations().front() + "`", "`" + check.users().front() + "`",
                                  "`" + default_user_password() + "`", std::string("Change Name-Password"),
                                  std::string("DefaultPassword")}) {
    EXPECT_NE(head.find(word), std::string::npos) << word << " is not in the README's first lines:\n" << head;
  }
  // Proves that the words the README gives really log on.
  EXPECT_EQ(check.attempt(check.users().front(), default_user_password(), {}), LogonAttempt::Succeeded);
}

TEST_F(Logon, FourWrongTriesAreToldAndTheFifthEndsTheLogOn) {
  LogonCheck check;
  ASSERT_TRUE(check.fill());
  // An all-blank password gives EmptyPassword and no box. It does not count as a wrong try,
  // because four Failed results still follow before Exhausted.
  EXPECT_EQ(check.attempt("ADMN", "   ", {}), LogonAttempt::EmptyPassword);
  for (int i = 0; i < 4; ++i) {
    recorder().expect("Invalid password!");
    // Alternating an unknown user with a wrong password for ADMN shows both cases count as tries
    // and both get the same message.
    EXPECT_EQ(check.attempt(i % 2 ? "NOBODY" : "ADMN", "wrong", {}), LogonAttempt::Failed);
  }
  // The fifth wrong try ends the log-on without another box, so the box count stays at 4.
  EXPECT_EQ(check.attempt("ADMN", "wrong", {}), LogonAttempt::Exhausted);
  EXPECT_FALSE(check.LOGONOK);
  EXPECT_EQ(recorder().boxes().size(), 4u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
}

TEST_F(Logon, EmptyOperationsTableGetsTheBaseRow) {
  // Recreating the table leaves it without rows; fill() must put the Base row back.
  ASSERT_FALSE(DbfTable::create(operations_table_path(), ISLTMLRDBFSTRUCT()));
  LogonCheck check;
  ASSERT_TRUE(check.fill());
  EXPECT_EQ(check.operations(), std::vector<std::string>{"Base"});
}

TEST_F(Logon, CompletingMakesTheOperationCurrent) {
  // For Base, the data root itself is the operation folder.
  ASSERT_TRUE(complete_logon("Base", {}));
  EXPECT_EQ(CISLPATH, CDATAROOT);
  EXPECT_EQ(CDATAPATH, CDATAROOT + "/Data");
  recorder().expect("cannot be used as a folder name");
  // A refused code shows the message and leaves the current operation at Base.
  EXPECT_FALSE(complete_logon("../x", {}));
  EXPECT_EQ(CISLKODU, "Base");
}

}  // namespace
}  // namespace zelk::test
