/*
 * Tests change_user against a user table set up by KONTPWDBF, with the logged-on user set to ADMN.
 * It covers the order in which the checks reject a request, rewriting the user's own row in change
 * mode, appending a user in add mode, and leaving the file untouched when an append cannot grow
 * it. Every run and every logs_on check builds its own KSERVER. Each result is therefore read back
 * from the table, not from state left in memory.
 */
#include "operations/user_change.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/data/append_retry.h"
#include "core/operation_globals.h"
#include "operations/ops_fixture.h"
#include "operations/user_table.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class UserChange : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    // KONTPWDBF makes the table with the single default user ADMN, password KM57, which every test
    // below starts from.
    ASSERT_TRUE(KONTPWDBF());
    // Padded with blanks to 20 characters, the width of the KULL_ID column.
    CKULLANICI = "ADMN" + std::string(16, ' ');
  }
  static UserChangeResult run(UserChangeRequest request) {
    KSERVER server;
    // A fresh server per call means nothing carries over between runs except what reached the
    // file.
    return change_user(server, request, {});
  }
  static bool logs_on(const std::string& name, const std::string& password) {
    KSERVER server;
    // Mirrors a log-on: the whole name must be found, then the password compared against the found
    // row.
    return server.seek(name) && server.password_matches(password);
  }
};

TEST_F(UserChange, ChecksInTheirOrderAndWritesNothingOnFailure) {
  // Request fields are current password, new password, repeat, name, add mode. Each case passes
  // the earlier checks and breaks the next one, so the expected result pins the order of the
  // checks.
  EXPECT_EQ(run({"wrong", "NEW", "NEW", "", false}), UserChangeResult::WrongCurrentPassword);
  // The blanks around km57 do not stop it passing the current-password check, so only the empty
  // new password is reported.
  EXPECT_EQ(run({" km57 ", "", "", "", false}), UserChangeResult::EmptyNewPassword);
  EXPECT_EQ(run({"km57", "NEW", "NEX", "", false}), UserChangeResult::RepeatDiffers);
  EXPECT_EQ(run({"km57", "NEW", "NEW", "", true}), UserChangeResult::EmptyName);
  recorder().expect("There is a user with the same name!");
  // admn is taken because ADMN exists: the name check ignores case, and it shows the expected box
  // before returning.
  EXPECT_EQ(run({"km57", "NEW", "NEW", "admn", true}), UserChangeResult::NameTaken);
  // None of the failed requests changed the stored password.
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
}

TEST_F(UserChange, ChangeModeRewritesTheOwnRow) {
  // NEW PW with trailing blanks still equals new pw, so the repeat check ignores case and trailing
  // blanks.
  EXPECT_EQ(run({"km57", "new pw", "NEW PW  ", "", false}), UserChangeResult::Saved);
  // The typed name is stored upper-cased, as ŞULE shows.
  EXPECT_TRUE(logs_on("ADMN", "NEW PW"));  // an empty name keeps the user's name
  EXPECT_FALSE(logs_on("ADMN", "KM57"));
  EXPECT_EQ(run({"new pw", "x1", "x1", "şule", false}), UserChangeResult::Saved);
  EXPECT_TRUE(logs_on("ŞULE", "X1"));
  // Both changes rewrote the one row instead of appending.
  EXPECT_EQ(dbfread_rows(user_table_path()).size(), 1u);
}

TEST_F(UserChange, AddModeAppendsANewUserAndKeepsTheLoggedOnOne) {
  EXPECT_EQ(run({"KM57", "pw2", "pw2", "bora", true}), UserChangeResult::Saved);
  EXPECT_TRUE(logs_on("BORA", "PW2"));
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
  // No file holds the new password in clear text.
  EXPECT_TRUE(files_containing("PW2").empty());
}

// A clock that moves only when the retry loop sleeps, so the five seconds of retries pass at once.
class InstantRetryClock final : public RetryClock {
 public:
  // Installs itself as the retry clock and keeps the one it replaced, which the destructor puts
  // back.
  InstantRetryClock() : previous_(install_retry_clock(this)) {}
  ~InstantRetryClock() override { install_retry_clock(previous_); }
  Clock::time_point now() override { return now_; }
  void sleep_for(std::chrono::milliseconds span) override { now_ += span; }

 private:
  Clock::time_point now_{};
  RetryClock* previous_;
};

// The table cannot grow (a file-size limit, which binds every user): the new user's append fails,
// the user is told in the retry box, and the table stays byte for byte as it was.
TEST_F(UserChange, NewUserWhoseAppendFailsWritesNothing) {
  const std::string before = read_bytes(user_table_path());
  InstantRetryClock clock;
  // Cancel on the retry box ends the retries, so change_user gives up and reports NotSaved.
  recorder().expect("Adding Record:", BoxAnswer::Cancel);
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // With the limit in place, a write past it raises SIGXFSZ, which by default ends the process.
  // Ignoring it makes the write fail with an error instead.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // A soft limit equal to the current size lets the file be rewritten but not grow by a single
  // byte.
  small.rlim_cur = before.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const UserChangeResult result = run({"KM57", "pw2", "pw2", "bora", true});
  // The limit and the handler are restored before the checks, which read and reopen files.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, UserChangeResult::NotSaved);
  EXPECT_EQ(read_bytes(user_table_path()), before);
  EXPECT_FALSE(logs_on("BORA", "PW2"));
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
}

}  // namespace
}  // namespace zelk::test
