/*
 * Tests TransferSession, opened by open_transfer_session, against local test servers for HTTPS,
 * FTPS and plain FTP, a silent endpoint and an HTTP proxy. A session is connected first, moved
 * between folders with set_current_folder, queried with stat and list, and read with download into
 * a temporary file. error() and error_text() carry the libcurl code and message of the last
 * failure, and on_status reports numbered steps. The tests check that only TLS connections to a
 * verified peer succeed; that redirects, truncation, stalls, size limits and cancellation each end
 * in a set TransferResult; and that names which could leave the folder are refused.
 */
#include "platform/net/transfer_session.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/test_env.h"
#include "support/update_servers.h"

namespace zelk::net {
namespace {
namespace fs = std::filesystem;
using test::LocalServer;
using test::ServerKind;

// Fixed filler where byte i is 'a' + 7i mod 26, for example i=0 gives 'a', i=1 gives 'h' and i=4
// gives 'c' (28 mod 26 = 2), so a copy that is cut short or shifted does not compare equal.
std::string pattern(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
  return text;
}

// Rewinds the file that the session has just written, so the whole download is read from its first
// byte.
std::string read_back(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return text;
}

// error is taken right after the download, before any later call can replace it.
struct Received {
  TransferResult result;
  std::string content;
  std::uint32_t error;
};

// The default limit of 1 << 20 = 1,048,576 bytes is well above both test files; the temporary file
// is removed when fclose closes it.
Received fetch(TransferSession& session, const std::string& name, std::uint64_t limit = 1 << 20,
               TransferProgress progress = {}) {
  std::FILE* out = std::tmpfile();
  Received r{session.download(name, out, limit, progress), read_back(out), session.error()};
  std::fclose(out);
  return r;
}

class HttpsSession : public ::testing::Test {
 protected:
  // Each test gets a fresh server with the file placed at the web root.
  void SetUp() override {
    server_ = std::make_unique<LocalServer>(ServerKind::Https, test::home_dir() / "web");
    test::put_file(server_->root() / "ZEK27E-setup.tar.gz", content_);
  }
  // options takes a timeout in seconds, as FtpsSession's timeout_s shows; EXPECT rather than
  // ASSERT is used because ASSERT only compiles in void functions.
  std::unique_ptr<TransferSession> connected(const std::string& address) {
    auto session = open_transfer_session(server_->options(2));
    EXPECT_TRUE(session->connect(Protocol::Https, address, "", "")) << session->error_text();
    return session;
  }
  std::unique_ptr<LocalServer> server_;
  // 70001 bytes: larger than the 1000-byte limit used below and smaller than the default limit.
  const std::string content_ = pattern(70001);
};

TEST_F(HttpsSession, StatListAndDownloadGiveTheServersFileWithoutReadingItTwice) {
  auto session = connected(server_->address());
  std::vector<int> steps;
  // Registered after connect, so only the steps of stat, list and download are recorded.
  session->on_status([&](int code) { steps.push_back(code); });
  const auto entry = session->stat("ZEK27E-setup.tar.gz");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->size, content_.size());
  EXPECT_TRUE(entry->size_known);
  EXPECT_GT(entry->modified, 0);
  const auto rows = session->list("ZEK27E-setup.tar.gz");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].name, "ZEK27E-setup.tar.gz");

  std::uint64_t last_done = 0;
  std::uint64_t last_total = 0;
  const Received got = fetch(*session, "ZEK27E-setup.tar.gz", 1 << 20, [&](std::uint64_t done, std::uint64_t total) {
    last_done = done;
    last_total = total;
    return true;
  });
  EXPECT_EQ(got.result, TransferResult::Done);
  EXPECT_EQ(got.content, content_);
  EXPECT_EQ(last_done, content_.size());
  EXPECT_EQ(last_total, content_.size());
  EXPECT_EQ(steps, (std::vector<int>{40, 41, 100}));
  // The size came from HEAD requests: the body went over the wire once.
  const auto log = server_->log_lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "GET /ZEK27E-setup.tar.gz"), 1);
  // stat, list and download together make two HEAD requests and one GET.
  EXPECT_EQ(std::count(log.begin(), log.end(), "HEAD /ZEK27E-setup.tar.gz"), 2);
}

// A folder in the address becomes the starting current folder, and ".." climbs back one level.
TEST_F(HttpsSession, AFolderOfTheAddressAndOfTheSessionBothLeadToTheFile) {
  test::put_file(server_->root() / "pub" / "public_html" / "a.bin", "abc");
  auto session = connected(server_->address() + "/pub/");
  EXPECT_EQ(session->current_folder(), "/pub");
  ASSERT_TRUE(session->set_current_folder("public_html"));
  EXPECT_EQ(session->current_folder(), "/pub/public_html");
  EXPECT_EQ(fetch(*session, "a.bin").content, "abc");
  ASSERT_TRUE(session->set_current_folder(".."));
  EXPECT_EQ(session->current_folder(), "/pub");
}

// Over HTTPS a missing file lists as an empty but successful listing, while stat fails with
// CURLE_HTTP_RETURNED_ERROR and a message that mentions 404.
TEST_F(HttpsSession, AMissingFileIsAnEmptyListingAndAFailedStatOrDownload) {
  auto session = connected(server_->address());
  const auto rows = session->list("missing.tar.gz");
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  EXPECT_FALSE(session->stat("missing.tar.gz"));
  EXPECT_EQ(session->error(), static_cast<std::uint32_t>(CURLE_HTTP_RETURNED_ERROR));
  EXPECT_NE(session->error_text().find("404"), std::string::npos);
  EXPECT_EQ(fetch(*session, "missing.tar.gz").result, TransferResult::Failed);
}

// Every road by which a file could arrive unchecked, over clear text or cut short, fails with the
// client's error number.
TEST_F(HttpsSession, RedirectsTruncationAndStallsFailWithTheClientsError) {
  auto session = connected(server_->address());
  struct Case {
    const char* folder;
    TransferResult result;
    CURLcode code;
  };
  // Each server folder serves the file in a different way; only a redirect that stays on https
  // succeeds.
  const Case cases[] = {
      {"redirect-https", TransferResult::Done, CURLE_OK},
      {"redirect-http", TransferResult::Failed, CURLE_UNSUPPORTED_PROTOCOL},
      {"redirect-loop", TransferResult::Failed, CURLE_TOO_MANY_REDIRECTS},
      {"truncated", TransferResult::Failed, CURLE_PARTIAL_FILE},
      {"stall", TransferResult::Failed, CURLE_OPERATION_TIMEDOUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Each case enters its folder and climbs back with "..", so the next case starts from the
    // root.
    ASSERT_TRUE(session->set_current_folder(c.folder));
    const auto start = std::chrono::steady_clock::now();
    const Received got = fetch(*session, "ZEK27E-setup.tar.gz");
    EXPECT_EQ(got.result, c.result);
    EXPECT_EQ(got.error, static_cast<std::uint32_t>(c.code)) << session->error_text();
    if (c.result == TransferResult::Done) {
      EXPECT_EQ(got.content, content_);
    }
    // The 2-second session timeout should end a stall well within this ten-second bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_TRUE(session->set_current_folder(".."));
  }
  const auto log = server_->log_lines();
  // The redirect loop stopped after three redirects: four requests in all.
  EXPECT_EQ(std::count(log.begin(), log.end(), "GET /redirect-loop/ZEK27E-setup.tar.gz"), 4);
}

TEST_F(HttpsSession, ALimitCancelAndAnUnknownLengthAreTold) {
  auto session = connected(server_->address());
  // 1000 bytes is below the file's 70001, so with a known length the download ends as TooLarge.
  EXPECT_EQ(fetch(*session, "ZEK27E-setup.tar.gz", 1000).result, TransferResult::TooLarge);
  // A progress callback that returns false cancels the download.
  EXPECT_EQ(fetch(*session, "ZEK27E-setup.tar.gz", 1 << 20, [](auto, auto) { return false; }).result,
            TransferResult::Cancelled);
  ASSERT_TRUE(session->set_current_folder("nolength"));
  const auto entry = session->stat("ZEK27E-setup.tar.gz");
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->size_known);
  // Without a length the limit is checked on the bytes as they come.
  EXPECT_EQ(fetch(*session, "ZEK27E-setup.tar.gz", 1000).result, TransferResult::TooLarge);
  // Without the small limit, the same file of unknown length arrives whole.
  EXPECT_EQ(fetch(*session, "ZEK27E-setup.tar.gz").content, content_);
}

TEST_F(HttpsSession, ClearTextUntrustedAndSilentServersAreNotConnected) {
  struct Case {
    std::string address;
    bool trust;
    CURLcode code;
  };
  // Plain http and ftp addresses are refused as unsupported; a missing CA file fails verification;
  // the localhost name succeeds; the silent server times out.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(server_->port()), true, CURLE_UNSUPPORTED_PROTOCOL},
      {"ftp://127.0.0.1:" + std::to_string(server_->port()), true, CURLE_UNSUPPORTED_PROTOCOL},
      {server_->address(), false, CURLE_PEER_FAILED_VERIFICATION},
      {"https://localhost:" + std::to_string(server_->port()), true, CURLE_OK},
      {server_->silent_address(), true, CURLE_OPERATION_TIMEDOUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The system's authorities take a while to load under the sanitizers: a longer connect time there.
    TransferOptions options = server_->options(c.trust ? 1 : 5);
    // With ca_file cleared, the test server's certificate does not verify, so the connect fails
    // with CURLE_PEER_FAILED_VERIFICATION.
    if (!c.trust) options.ca_file.clear();
    auto session = open_transfer_session(options);
    std::vector<int> steps;
    session->on_status([&](int code) { steps.push_back(code); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session->connect(Protocol::Https, c.address, "", ""), c.code == CURLE_OK);
    EXPECT_EQ(session->error(), static_cast<std::uint32_t>(c.code)) << session->error_text();
    EXPECT_EQ(session->connected(), c.code == CURLE_OK);
    // The last status step is 21 after a successful connect and 51 after any failed one.
    EXPECT_EQ(steps.back(), c.code == CURLE_OK ? 21 : 51);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
  // The HTTPS server logged no request, not even for the successful connect.
  EXPECT_TRUE(server_->log_lines().empty());
}

TEST_F(HttpsSession, NamesThatWouldLeaveTheFolderOrEndTheRequestAreRefused) {
  auto session = connected(server_->address());
  // A parent path, a subfolder, a CRLF that would add a request line, an empty name and "." are
  // each refused.
  for (const char* name : {"../ZEK27E-setup.tar.gz", "a/b", "a\r\nHEAD /x", "", "."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(session->stat(name));
    EXPECT_EQ(fetch(*session, name).result, TransferResult::Failed);
  }
  // A newline in a folder name is refused as well.
  EXPECT_FALSE(session->set_current_folder("a\nb"));
  // An escaped name reaches the server as one name of the folder.
  test::put_file(server_->root() / "a b#c.bin", "x");
  EXPECT_EQ(fetch(*session, "a b#c.bin").content, "x");
  EXPECT_TRUE(server_->log_lines().size() >= 1);
}

class FtpsSession : public ::testing::Test {
 protected:
  // Each test picks the server kind and setup, so SetUp is not used; public_html holds the file
  // and an empty "old" folder.
  void start(ServerKind kind, test::ServerSetup setup = {}) {
    server_ = std::make_unique<LocalServer>(kind, test::home_dir() / "ftp", setup);
    test::put_file(server_->root() / "public_html" / "ZEK27-setup.tar.gz", content_);
    fs::create_directories(server_->root() / "public_html" / "old");
  }
  // Three seconds by default; the refusal test passes 1 so that the silent server fails quickly.
  std::unique_ptr<TransferSession> session(long timeout_s = 3) { return open_transfer_session(server_->options(timeout_s)); }
  std::unique_ptr<LocalServer> server_;
  const std::string content_ = pattern(5000);
};

TEST_F(FtpsSession, LogsOnListsTheFolderAndDownloadsOverTls) {
  start(ServerKind::Ftps);
  auto s = session();
  ASSERT_TRUE(s->connect(Protocol::Ftps, server_->address(), "tester", "secret")) << s->error_text();
  EXPECT_EQ(s->current_folder(), "/");
  ASSERT_TRUE(s->set_current_folder("public_html"));
  EXPECT_EQ(s->current_folder(), "/public_html");
  const auto rows = s->list("ZEK27-setup.tar.gz");
  ASSERT_TRUE(rows);
  // The listing has two rows, the file and the "old" folder; the file row is the one whose folder
  // flag is false.
  ASSERT_EQ(rows->size(), 2u);
  const auto file = std::find_if(rows->begin(), rows->end(), [](const RemoteEntry& e) { return !e.folder; });
  ASSERT_NE(file, rows->end());
  EXPECT_EQ(file->name, "ZEK27-setup.tar.gz");
  EXPECT_EQ(file->size, content_.size());
  // The file was written at the start of the test, so its time is within 120 seconds of now.
  EXPECT_NEAR(static_cast<double>(file->modified), static_cast<double>(std::time(nullptr)), 120);
  const auto entry = s->stat("ZEK27-setup.tar.gz");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->size, content_.size());
  EXPECT_EQ(fetch(*s, "ZEK27-setup.tar.gz").content, content_);
  EXPECT_FALSE(s->set_current_folder("missing"));
  // A failed folder change leaves the current folder as it was.
  EXPECT_EQ(s->current_folder(), "/public_html");
  EXPECT_FALSE(s->stat("missing.tar.gz"));
  s->close();
  EXPECT_FALSE(s->connected());
  // After close the session is disconnected and a download fails.
  EXPECT_EQ(fetch(*s, "ZEK27-setup.tar.gz").result, TransferResult::Failed);
}

TEST_F(FtpsSession, WithoutMlsdTheSetupFileIsListedBySizeAndDate) {
  start(ServerKind::Ftps, {.no_mlsd = true});
  auto s = session();
  ASSERT_TRUE(s->connect(Protocol::Ftps, server_->address(), "tester", "secret")) << s->error_text();
  ASSERT_TRUE(s->set_current_folder("public_html"));
  const auto rows = s->list("ZEK27-setup.tar.gz");
  ASSERT_TRUE(rows);
  // With no_mlsd the listing holds only the matching file, still with its size and a positive
  // date.
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].size, content_.size());
  EXPECT_GT((*rows)[0].modified, 0);
  const auto none = s->list("missing.tar.gz");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST_F(FtpsSession, AWrongPasswordPlainFtpAndASilentServerAreRefused) {
  start(ServerKind::Ftps);
  auto s = session(1);
  EXPECT_FALSE(s->connect(Protocol::Ftps, server_->address(), "tester", "wrong"));
  EXPECT_EQ(s->error(), static_cast<std::uint32_t>(CURLE_LOGIN_DENIED));
  EXPECT_FALSE(s->error_text().empty());
  EXPECT_FALSE(s->connect(Protocol::Ftps, server_->silent_address(), "tester", "secret"));
  EXPECT_EQ(s->error(), static_cast<std::uint32_t>(CURLE_OPERATION_TIMEDOUT));
  EXPECT_FALSE(s->connect(Protocol::Ftps, "https://" + server_->address(), "tester", "secret"));
  EXPECT_EQ(s->error(), static_cast<std::uint32_t>(CURLE_UNSUPPORTED_PROTOCOL));

  LocalServer plain(ServerKind::PlainFtp, test::home_dir() / "plain");
  EXPECT_FALSE(s->connect(Protocol::Ftps, plain.address(), "tester", "secret"));
  // FTPS requires TLS, so a server that only speaks plain FTP fails with CURLE_USE_SSL_FAILED.
  EXPECT_EQ(s->error(), static_cast<std::uint32_t>(CURLE_USE_SSL_FAILED));
  // The password never went over the plain channel.
  for (const std::string& line : plain.log_lines()) EXPECT_EQ(line.find("PASS"), std::string::npos) << line;
}

// Through an HTTP proxy the FTPS session tunnels: the proxy sees only CONNECT requests, never a clear
// "ftp://" request with the account in it, and the files still arrive over TLS.
TEST_F(FtpsSession, ThroughAProxyEveryChannelIsATunnel) {
  start(ServerKind::Ftps, {.listing = test::ServerSetup::Order::Sorted});
  LocalServer proxy(ServerKind::Proxy, test::home_dir() / "proxy");
  auto s = session();
  // The proxy is set before connect, so every channel of the session goes through it.
  s->set_proxy(proxy.address());
  ASSERT_TRUE(s->connect(Protocol::Ftps, server_->address(), "tester", "secret")) << s->error_text();
  ASSERT_TRUE(s->set_current_folder("public_html"));
  const auto rows = s->list("ZEK27-setup.tar.gz");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 2u);
  EXPECT_TRUE(fetch(*s, "ZEK27-setup.tar.gz").content == content_);
  const auto requests = proxy.log_lines();
  ASSERT_FALSE(requests.empty());
  for (const std::string& line : requests) {
    // rfind with position 0 tests for a prefix: every proxy line has to be a CONNECT to the local
    // server.
    EXPECT_EQ(line.rfind("CONNECT 127.0.0.1:", 0), 0u) << line;
    // The account's password never appears in any proxy request.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zelk::net
