#include "operations/user_change.h"

#include <gtest/gtest.h>

#include "operations/operation_globals.h"
#include "operations/ops_fixture.h"
#include "operations/user_table.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class UserChange : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    ASSERT_TRUE(KONTPWDBF());
    CKULLANICI = "ADMN" + std::string(16, ' ');
  }
  static UserChangeResult run(UserChangeRequest request) {
    KSERVER server;
    return change_user(server, request, {});
  }
  static bool logs_on(const std::string& name, const std::string& password) {
    KSERVER server;
    return server.seek(name) && server.password_matches(password);
  }
};

TEST_F(UserChange, ChecksInTheirOrderAndWritesNothingOnFailure) {
  EXPECT_EQ(run({"wrong", "NEW", "NEW", "", false}), UserChangeResult::WrongCurrentPassword);
  EXPECT_EQ(run({" km57 ", "", "", "", false}), UserChangeResult::EmptyNewPassword);
  EXPECT_EQ(run({"km57", "NEW", "NEX", "", false}), UserChangeResult::RepeatDiffers);
  EXPECT_EQ(run({"km57", "NEW", "NEW", "", true}), UserChangeResult::EmptyName);
  recorder().expect("There is a user with the same name!");
  EXPECT_EQ(run({"km57", "NEW", "NEW", "admn", true}), UserChangeResult::NameTaken);
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
}

TEST_F(UserChange, ChangeModeRewritesTheOwnRow) {
  EXPECT_EQ(run({"km57", "new pw", "NEW PW  ", "", false}), UserChangeResult::Saved);
  EXPECT_TRUE(logs_on("ADMN", "NEW PW"));  // an empty name keeps the user's name
  EXPECT_FALSE(logs_on("ADMN", "KM57"));
  EXPECT_EQ(run({"new pw", "x1", "x1", "şule", false}), UserChangeResult::Saved);
  EXPECT_TRUE(logs_on("ŞULE", "X1"));
  EXPECT_EQ(dbfread_rows(user_table_path()).size(), 1u);
}

TEST_F(UserChange, AddModeAppendsANewUserAndKeepsTheLoggedOnOne) {
  EXPECT_EQ(run({"KM57", "pw2", "pw2", "bora", true}), UserChangeResult::Saved);
  EXPECT_TRUE(logs_on("BORA", "PW2"));
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
  EXPECT_TRUE(files_containing("PW2").empty());
}

}  // namespace
}  // namespace zelk::test
