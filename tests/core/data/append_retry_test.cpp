/*
 * Tests append_with_retry against a FakeClock that each case installs and then restores, so the
 * timing checks are exact and nothing really sleeps. Each attempt records the fake time of every
 * call and succeeds only on the chosen call number. The cases cover a quiet success within five
 * seconds, the Retry/Cancel box that comes after five seconds and what it shows, and what a Retry
 * answer does next. A second fixture opens a read-only table and checks that APPENDEX and APPENDR
 * give up.
 */
#include "core/data/append_retry.h"

#include <gtest/gtest.h>

#include "platform/dbf/dbf_table.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

// A clock that only moves when the code under test sleeps.
class FakeClock final : public RetryClock {
 public:
  // Time moves only through sleep_for, so the gap between the first and last recorded call equals
  // the total time slept.
  Clock::time_point now() override { return now_; }
  void sleep_for(std::chrono::milliseconds span) override { now_ += span; }
  Clock::time_point now_{};
};

class AppendWithRetry : public ::testing::Test {
 protected:
  // The previous clock is kept so TearDown can put it back; otherwise later tests would go on
  // using this fixture's clock after it is destroyed.
  void SetUp() override { previous_ = install_retry_clock(&clock_); }
  void TearDown() override { install_retry_clock(previous_); }

  // The n-th call returns true, and -1 never matches because calls_ counts up from 1. With 100 ms
  // steps, attempt(20) calls at 0, 100, …, 1900 ms: 20 calls over 1900 ms.
  AppendAttempt attempt(int succeed_on) {
    AppendAttempt a;
    a.append = [this, succeed_on] {
      ++calls_;
      times_.push_back(clock_.now_);
      return calls_ == succeed_on;
    };
    a.status = [] { return std::string("Error: Append\r\ntable busy"); };
    a.caption = "TEST.DBF";
    a.heading = "Adding Record:";
    return a;
  }

  FakeClock clock_;
  RetryClock* previous_ = nullptr;
  int calls_ = 0;
  std::vector<RetryClock::Clock::time_point> times_;
};

TEST_F(AppendWithRetry, SucceedsQuietlyWithinTheFiveSeconds) {
  EXPECT_TRUE(append_with_retry(attempt(20)));
  EXPECT_EQ(calls_, 20);
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_EQ(times_.back() - times_.front(), std::chrono::milliseconds(1900));
}

TEST_F(AppendWithRetry, AsksAfterFiveSecondsAndCancelGivesFailure) {
  recorder().expect("Adding Record:", BoxAnswer::Cancel);
  EXPECT_FALSE(append_with_retry(attempt(-1)));
  ASSERT_EQ(recorder().boxes().size(), 1u);
  const auto& box = recorder().boxes()[0];
  EXPECT_EQ(box.caption, "TEST.DBF");
  EXPECT_EQ(box.text, "Adding Record:\r\n\r\nError: Append\r\ntable busy");
  EXPECT_EQ(box.icon, BoxIcon::Stop);
  EXPECT_EQ(box.buttons, BoxButtons::RetryCancel);
  EXPECT_FALSE(box.has_owner);
  // Not before 5 seconds of the clock, at 100 ms steps.
  EXPECT_EQ(times_.back() - times_.front(), std::chrono::seconds(5));
  // Calls at 0, 100, …, 5000 ms make 51 calls before the box is asked.
  EXPECT_EQ(calls_, 51);
}

TEST_F(AppendWithRetry, RetryTriesOnceMoreAndAsksAgainAtOnce) {
  recorder().expect("Adding Record:", BoxAnswer::Retry).expect("Adding Record:", BoxAnswer::Cancel);
  EXPECT_FALSE(append_with_retry(attempt(-1)));
  EXPECT_EQ(recorder().boxes().size(), 2u);
  // The Retry answer gives exactly one more call (52) and then asks again without waiting.
  EXPECT_EQ(calls_, 52);
}

TEST_F(AppendWithRetry, RetryThatSucceedsEndsWell) {
  recorder().expect("Adding Record:", BoxAnswer::Retry);
  // Call 52 is the one made after Retry, so it succeeds and no second box appears.
  EXPECT_TRUE(append_with_retry(attempt(52)));
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// A table opened read-only never takes a record: the two appends of any table give up as they should.
class TableAppends : public AppendWithRetry {
 protected:
  // The base SetUp runs first so the fake clock is already in place before any append.
  void SetUp() override {
    AppendWithRetry::SetUp();
    path_ = (test::home_dir() / "YEMLER.DBF").string();
    ASSERT_FALSE(DbfTable::create(path_, {{"YMADI", 'C', 10, 0}}).has_value());
    ASSERT_TRUE(table_.open(path_, {.shared = true, .read_only = true}));
  }
  std::string path_;
  DbfTable table_;
};

TEST_F(TableAppends, AppendexGivesUpSilentlyAfterFiveTries) {
  EXPECT_FALSE(APPENDEX(table_));
  EXPECT_TRUE(recorder().boxes().empty());
}

TEST_F(TableAppends, AppendrWaitsASecondBetweenTriesThenAsks) {
  const auto start = clock_.now_;
  recorder().expect("Yeni Kayıt Ekleme:\r\n\r\nHata: ", BoxAnswer::Cancel);
  EXPECT_FALSE(APPENDR(table_));
  // Exactly five seconds of fake time pass before the box, and its caption is the table's file
  // name.
  EXPECT_EQ(clock_.now_ - start, std::chrono::seconds(5));
  EXPECT_EQ(recorder().boxes().at(0).caption, "YEMLER.DBF");
}

}  // namespace
}  // namespace zelk
