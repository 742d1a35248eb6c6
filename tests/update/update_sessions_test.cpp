/*
 * Exercises the update sessions against local HTTPS and FTPS test servers. The tests cover the
 * status text for each transfer step code, the turning of remote entries into listing rows, and
 * GETSIZE over HTTP. They also cover how the FTP sessions report their steps, list one file and
 * search a folder by pattern. The fixture starts a fresh server per test and points the shared
 * update environment's transfer options at it. TearDown restores the environment that was saved
 * when the fixture was built.
 */
#include "update/net/update_sessions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "support/recording_channel.h"
#include "support/test_env.h"
#include "support/update_servers.h"
#include "update/update_environment.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;
using test::recorder;

// Every session of a test talks to the test's own server with its certificate.
class UpdateSessions : public ::testing::Test {
 protected:
  void serve(test::ServerKind kind, const test::ServerSetup& setup = {}) {
    server_ = std::make_unique<test::LocalServer>(kind, test::home_dir() / "srv", setup);
    update_environment().transfer = server_->options(2);
  }
  void TearDown() override { update_environment() = saved_; }
  // Taken when the fixture is constructed, before any serve() call changes the transfer options.
  const UpdateEnvironment saved_ = update_environment();
  std::unique_ptr<test::LocalServer> server_;
};

TEST(FtpStatusText, EachStepHasItsText) {
  const std::pair<int, const char*> rows[] = {
      {10, "Resolving Name ..."}, {20, "Connecting to Server ..."}, {21, "Connected to Server ..."},
      {30, "İstek Gönderiliyor ..."}, {51, "Connection closed"}, {60, ""}, {100, "Request complete"},
      {110, "Redirect"}, {7, "Unkown FTP Status"}};
  // The code is streamed into a failure so a wrong row names its step; 7 has no row of its own and
  // must get the fallback text.
  for (const auto& [code, text] : rows) EXPECT_EQ(ftp_status_text(code), text) << code;
}

TEST(ListingRow, AnEntryBecomesARowInLocalTime) {
  net::RemoteEntry entry{"ZEK27-setup.tar.gz", 5000, true, 0, false};
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 0;
  tm.tm_mday = 31;
  tm.tm_hour = 23;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  // With tm_isdst at -1 mktime decides daylight saving itself, so the time_t maps back to the same
  // local clock fields the row is expected to show.
  tm.tm_isdst = -1;
  entry.modified = std::mktime(&tm);
  const ListingRow row = listing_row(entry);
  EXPECT_EQ(row.name, "ZEK27-setup.tar.gz");
  EXPECT_EQ(row.size, 5000u);
  EXPECT_EQ(row.date, (ListingDate{2024, 1, 31}));
  EXPECT_EQ(row.time, "23:05:09");
  EXPECT_EQ(row.attributes, "A");
  entry.folder = true;
  // -1 is mktime's failure value; a folder entry with it gets "D" and an empty date instead of a
  // made-up one.
  entry.modified = -1;
  EXPECT_EQ(listing_row(entry).attributes, "D");
  EXPECT_TRUE(listing_row(entry).date.empty());
}

TEST_F(UpdateSessions, GetSizeTakesTheHeadersOrCountsTheBodyAndSaysWhenTheFileIsMissing) {
  serve(test::ServerKind::Https);
  test::put_file(server_->root() / "ZEK27E-setup.tar.gz", std::string(7501, 'x'));
  QVHTTP session;
  ASSERT_TRUE(session.connect(server_->address(), "", ""));
  EXPECT_EQ(session.GETSIZE("ZEK27E-setup.tar.gz"), 7501u);
  // A second call asks again (no handle is left at the end of the file).
  EXPECT_EQ(session.GETSIZE("ZEK27E-setup.tar.gz"), 7501u);
  // The server log checked below shows the root file's size was found without a GET, while in
  // "nolength" one GET was needed, so there the size comes from the body.
  ASSERT_TRUE(session.set_current_folder("nolength"));
  EXPECT_EQ(session.GETSIZE("ZEK27E-setup.tar.gz"), 7501u);
  // One notice per call: three successful sizes, then a missing file adds the connection-failure
  // notice and returns 0.
  EXPECT_EQ(recorder().notices(), std::vector<std::string>(3, "Checking the Update status, Plese Wait!"));
  recorder().clear();
  EXPECT_EQ(session.GETSIZE("missing.tar.gz"), 0u);
  EXPECT_EQ(recorder().notices(),
            (std::vector<std::string>{"Checking the Update status, Plese Wait!", "Internet Connection filed..."}));
  const auto log = server_->log_lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "GET /ZEK27E-setup.tar.gz"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "GET /nolength/ZEK27E-setup.tar.gz"), 1);
}

TEST_F(UpdateSessions, TheFtpSessionTellsItsStepsInTheOwnersStatusLine) {
  serve(test::ServerKind::Ftps);
  test::put_file(server_->root() / "public_html" / "ZEK27-setup.tar.gz", "archive");
  std::vector<std::string> status;
  // Every step text goes to the callback given at construction, which stands in for the owner's
  // status line.
  MYFTP session([&](const std::string& text) { status.push_back(text); });
  EXPECT_EQ(session.caption(), "ZELK FTP Recevier");
  ASSERT_TRUE(session.CONNECTREMOTE(server_->address(), "tester", "secret"));
  EXPECT_EQ(status, (std::vector<std::string>{"Resolving Name ...", "Connecting to Server ...", "Connected to Server ..."}));
  ASSERT_TRUE(session.set_current_folder("public_html"));
  const auto rows = session.listing("ZEK27-setup.tar.gz");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].attributes, "A");
  EXPECT_EQ((*rows)[0].size, 7u);
  session.close();
  EXPECT_EQ(status.back(), "Connection closed");
  status.clear();
  // A refused login still ends on the closed-connection text and leaves a nonzero error code.
  EXPECT_FALSE(session.CONNECTREMOTE(server_->address(), "tester", "wrong"));
  EXPECT_EQ(status.back(), "Connection closed");
  EXPECT_NE(session.error(), 0u);
}

TEST_F(UpdateSessions, DirectoryListsPublicHtmlByPatternWithoutALeadingWord) {
  serve(test::ServerKind::Ftps);
  test::put_file(server_->root() / "public_html" / "ZEK27-setup.tar.gz", "a");
  test::put_file(server_->root() / "public_html" / "old ZEK26-setup.tar.gz", "bb");
  test::put_file(server_->root() / "public_html" / "notes.txt", "c");
  QVFTP session;
  ASSERT_TRUE(session.CONNECTREMOTE(server_->address(), "tester", "secret"));
  std::vector<std::string> names;
  // "old ZEK26-setup.tar.gz" comes back as "ZEK26-setup.tar.gz" and notes.txt does not match. The
  // names are sorted because the listing order is not what is checked.
  for (const ListingRow& row : session.DIRECTORY("*.tar.gz")) names.push_back(row.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ZEK26-setup.tar.gz", "ZEK27-setup.tar.gz"}));
}

}  // namespace
}  // namespace zelk
