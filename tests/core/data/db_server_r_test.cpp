/*
 * Tests DBSERVERR, a table server whose APPEND is expected to go through the append retry. On the
 * real file system an appended record reaches the file, as dbfread reads it back. With
 * FailingFileSystem failing every write, a later APPEND asks Retry or Cancel under the fake retry
 * clock and fails after Cancel. append_error_text gives "?" for a table that has no status.
 */
#include "core/data/db_server_r.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/failing_files.h"
#include "support/dbfread.h"
#include "support/fake_retry_clock.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

std::string make_table() {
  const std::string path = (test::home_dir() / "KODLAR.DBF").string();
  EXPECT_FALSE(DbfTable::create(path, {{"KOD", 'C', 10, 0}}));
  return path;
}

TEST(DbServerR, AppendsLikeTheTableWhenAllIsWell) {
  const std::string path = make_table();
  DBSERVERR server;
  ASSERT_TRUE(server.INIT(path, false, false));
  ASSERT_TRUE(server.APPEND());
  ASSERT_TRUE(server.put("KOD", std::string("A1")));
  ASSERT_TRUE(server.close());
  EXPECT_EQ(test::dbfread_records(path), (std::vector<std::vector<std::string>>{{"A1"}}));
}

TEST(DbServerR, TableThatTakesNoRecordAsksRetryOrCancel) {
  test::FakeRetryClock clock;
  test::FailingFileSystem files;
  const std::string path = make_table();
  DBSERVERR server;
  // Every write fails from the first one on; INIT, the first APPEND and put are still expected to
  // succeed, and the failure shows at the second APPEND.
  files.fail_writes_from = 1;
  ASSERT_TRUE(server.INIT(path, false, false, &files));
  ASSERT_TRUE(server.APPEND());
  ASSERT_TRUE(server.put("KOD", std::string("A1")));
  recorder().expect("Adding Record:", BoxAnswer::Retry).expect("Adding Record:", BoxAnswer::Cancel);
  EXPECT_FALSE(server.APPEND());
  ASSERT_EQ(recorder().boxes().size(), 2u);
  const auto& box = recorder().boxes()[0];
  EXPECT_EQ(box.caption, "KODLAR.DBF");
  EXPECT_EQ(box.text.rfind("Adding Record:\r\n\r\nError: ", 0), 0u);
  EXPECT_EQ(box.icon, BoxIcon::Stop);
  EXPECT_EQ(box.buttons, BoxButtons::RetryCancel);
  // 5000 ms of retries come before the first box, and the Retry answer adds one more 100 ms step
  // before the box is asked again.
  EXPECT_EQ(clock.now_.time_since_epoch(), std::chrono::milliseconds(5100)) << "5 s, then one Retry step";
}

TEST(DbServerR, ErrorTextIsAQuestionMarkWithoutAStatus) {
  DbfTable table;
  EXPECT_EQ(append_error_text(table), "?");
}

}  // namespace
}  // namespace zelk
