/*
 * Tests fetch_verified_archive, which fetches a named archive and its ".sig" over an open transfer
 * session into a folder. It replaces the existing copy only when three checks pass: the signature
 * matches the given key, the signed version is not older than the program's, and the size matches
 * any announced size. The fixture serves a signed archive from a local HTTPS server, puts an old
 * copy in the folder and connects a session. Each test checks the outcome and its message. On
 * success the folder must hold just the new copy; on failure, just the untouched old one, with no
 * temporary file left.
 */
#include "update/verified_download.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "support/test_env.h"
#include "support/update_servers.h"
#include "support/update_signing.h"
#include "update/update_signature.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

class VerifiedDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<test::LocalServer>(test::ServerKind::Https, test::home_dir() / "web");
    test::put_file(server_->root() / kName, archive_);
    // The .sig beside the archive is signed by key_ over kName and archive_, so the untouched
    // fixture gives a valid download.
    test::put_file(server_->root() / (std::string(kName) + ".sig"), key_.signature(kName, archive_));
    test::put_file(folder_ / kName, old_copy_);
    session_ = net::open_transfer_session(server_->options(2));
    ASSERT_TRUE(session_->connect(net::Protocol::Https, server_->address(), "", ""));
  }
  // std::nullopt means no size is announced; version defaults to the program's own, which turns on
  // the older-version check.
  FetchResult fetch(std::optional<std::uint64_t> size, const std::string& key,
                    const net::TransferProgress& progress = {}, const std::string& version = program_version()) {
    return fetch_verified_archive(*session_, kName, folder_, size, key, version, progress);
  }
  // The folder must hold the old copy byte for byte and nothing else, temporary files included.
  void expect_old_copy_alone() {
    EXPECT_EQ(test::file_text(folder_ / kName), old_copy_);
    EXPECT_EQ(test::names_in(folder_), std::vector<std::string>{kName});
  }

  static constexpr const char* kName = "ZEK27-setup.tar.gz";
  // Differs from old_copy_ in both length and text, so reading the file tells which one is there.
  const std::string archive_ = std::string(12345, 'n') + "new";
  const std::string old_copy_ = "old setup archive";
  const fs::path folder_ = test::home_dir() / "ZEK-Setup";
  test::SigningKey key_;
  std::unique_ptr<test::LocalServer> server_;
  std::unique_ptr<net::TransferSession> session_;
};

TEST_F(VerifiedDownload, ASignedArchiveOfTheAnnouncedSizeReplacesTheOldCopy) {
  std::uint64_t seen = 0;
  // The callback returns true to go on; the last done value it sees must equal the full archive
  // size.
  const FetchResult r = fetch(archive_.size(), key_.public_base64(), [&](std::uint64_t done, std::uint64_t) {
    seen = done;
    return true;
  });
  ASSERT_TRUE(r.received()) << r.message;
  EXPECT_EQ(test::file_text(folder_ / kName), archive_);
  EXPECT_EQ(seen, archive_.size());
  struct stat info {};
  ASSERT_EQ(::stat((folder_ / kName).c_str(), &info), 0);
  // The saved archive gets mode 0644 once the type bits are masked off with 0777.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(test::names_in(folder_), std::vector<std::string>{kName});
}

TEST_F(VerifiedDownload, AMissingFolderIsMade) {
  fs::remove_all(folder_);
  ASSERT_TRUE(fetch(std::nullopt, key_.public_base64()).received());
  EXPECT_EQ(test::file_text(folder_ / kName), archive_);
}

// Whatever goes wrong, the old copy stays byte for byte and nothing else is left in the folder.
TEST_F(VerifiedDownload, EveryFailureKeepsTheOldCopyAndLeavesNoTemporaryFile) {
  const test::SigningKey other;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::optional<std::uint64_t> size;
    std::string key;
    bool cancel;
    FetchOutcome outcome;
    const char* text;
  };
  const std::string good = key_.public_base64();
  const std::string sig = std::string(kName) + ".sig";
  // Each row's arrange step alters the server files or the session before the fetch. The row then
  // names the expected outcome and a fragment of its message. An over-long .sig counts as
  // NoSignature, and a folder path that is a file counts as NotSaved.
  const Case cases[] = {
      {"no key", [] {}, std::nullopt, "", false, FetchOutcome::NoKey, kNoUpdateKeyText},
      {"other key", [] {}, std::nullopt, other.public_base64(), false, FetchOutcome::BadSignature, "valid signature"},
      {"bad signature", [&] { test::put_file(server_->root() / sig, key_.signature(kName, "something else")); },
       std::nullopt, good, false, FetchOutcome::BadSignature, "valid signature"},
      {"the other archive's signature",
       [&] { test::put_file(server_->root() / sig, key_.signature("ZEK27E-setup.tar.gz", archive_)); }, std::nullopt,
       good, false, FetchOutcome::BadSignature, "valid signature"},
      {"older version", [&] { test::put_file(server_->root() / sig, key_.signature(kName, archive_, "2.6.9")); },
       std::nullopt, good, false, FetchOutcome::OlderVersion, "version 2.6.9, older than this program (2.7)"},
      {"no signature", [&] { fs::remove(server_->root() / sig); }, std::nullopt, good, false,
       FetchOutcome::NoSignature, ".sig could not be received"},
      {"signature too long", [&] { test::put_file(server_->root() / sig, std::string(5000, 'A')); }, std::nullopt, good, false,
       FetchOutcome::NoSignature, ".sig could not be received"},
      {"missing archive", [&] { fs::remove(server_->root() / kName); }, std::nullopt, good, false,
       FetchOutcome::NotReceived, "Could not receive file"},
      {"truncated", [&] { ASSERT_TRUE(session_->set_current_folder("truncated")); }, std::nullopt, good, false,
       FetchOutcome::NotReceived, "Could not receive file"},
      {"other size", [] {}, archive_.size() + 1, good, false, FetchOutcome::SizeMismatch, "did not arrive whole"},
      {"cancelled", [] {}, std::nullopt, good, true, FetchOutcome::Cancelled, "cancelled"},
      {"folder is a file", [&] { fs::remove_all(folder_); test::put_file(folder_, old_copy_); }, std::nullopt, good, false,
       FetchOutcome::NotSaved, "Could not receive file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp is run again per case, so each starts from a fresh server, signed archive and old copy
    // after the removals at the loop's end.
    SetUp();
    c.arrange();
    const auto before = server_->log_lines().size();
    // A cancelling case returns false from its first progress call.
    const FetchResult r = fetch(c.size, c.key, [&](auto, auto) { return !c.cancel; });
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_NE(r.message.find(c.text), std::string::npos) << r.message;
    // With no key the fetch sends nothing to the server, so the log does not grow.
    if (c.outcome == FetchOutcome::NoKey) {
      EXPECT_EQ(server_->log_lines().size(), before);
    }
    // When the folder path is a plain file, that file keeps the old text instead of being
    // replaced.
    if (c.outcome == FetchOutcome::NotSaved) {
      EXPECT_EQ(test::file_text(folder_), old_copy_);
    } else {
      expect_old_copy_alone();
    }
    // Clearing folder and server root lets the next SetUp build everything anew.
    fs::remove_all(folder_);
    fs::remove_all(server_->root());
  }
}

// A newer signed version is kept; the version check can be left out (an empty program version).
TEST_F(VerifiedDownload, ANewerOrSameVersionIsKept) {
  // An equal version and newer ones pass, and "10.0" beats "2.7" because parts compare as numbers.
  for (const char* version : {"2.7", "2.7.1", "10.0"}) {
    SCOPED_TRACE(version);
    test::put_file(server_->root() / (std::string(kName) + ".sig"), key_.signature(kName, archive_, version));
    ASSERT_TRUE(fetch(std::nullopt, key_.public_base64(), {}, "2.7").received());
  }
  test::put_file(server_->root() / (std::string(kName) + ".sig"), key_.signature(kName, archive_, "1.0"));
  // An empty program version turns off the version check, so even "1.0" is kept.
  EXPECT_TRUE(fetch(std::nullopt, key_.public_base64(), {}, "").received());
}

// The name becomes a path in the folder: only one plain segment is fetched, whatever the session
// would allow, and nothing is asked of the server for any other.
TEST_F(VerifiedDownload, ANameThatIsNotOnePlainSegmentIsRefused) {
  // The target is a folder named "...", so a name that escaped it would land in folder_ beside the
  // old copy.
  fs::create_directories(folder_ / "...");
  const std::string names[] = {"../escape.tar.gz", "sub/x.tar.gz", "a\\..\\b.tar.gz", "..", ".", "",
                               std::string("x\x01y"), std::string(250, 'n')};
  const auto before = server_->log_lines().size();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const FetchResult r = fetch_verified_archive(*session_, name, folder_ / "...", std::nullopt, key_.public_base64(),
                                                 program_version());
    EXPECT_EQ(r.outcome, FetchOutcome::BadName);
    // The 250-character name is expected to be refused as too long, every other one as not
    // allowed.
    EXPECT_NE(r.message.find(name.size() > 200 ? "too long" : "not allowed"), std::string::npos) << r.message;
  }
  // None of the refused names led to a request.
  EXPECT_EQ(server_->log_lines().size(), before);
  EXPECT_FALSE(fs::exists(folder_ / "escape.tar.gz"));
  EXPECT_TRUE(fs::is_empty(folder_ / "..."));
  fs::remove(folder_ / "...");
  expect_old_copy_alone();
}

// A run killed mid-download left its temporary file; the next run removes it (and only its own kind).
TEST_F(VerifiedDownload, TemporaryFilesOfAKilledRunAreRemovedByTheNext) {
  // A stale temporary file is named "." + archive name + ".part-" plus six characters.
  const std::string stale = "." + std::string(kName) + ".part-a1B2c3";
  // The other archive's temporary file, a suffix longer than six characters and an unrelated file
  // must all stay.
  const std::string others[] = {".ZEK27E-setup.tar.gz.part-a1B2c3", "." + std::string(kName) + ".part-toolong",
                                "notes.txt"};
  test::put_file(folder_ / stale, std::string(4096, 's'));
  for (const std::string& other : others) test::put_file(folder_ / other, "kept");
  ASSERT_TRUE(fetch(std::nullopt, key_.public_base64()).received());
  // Only the stale part file of this archive is gone after a successful fetch.
  EXPECT_FALSE(fs::exists(folder_ / stale));
  for (const std::string& other : others) EXPECT_EQ(test::file_text(folder_ / other), "kept") << other;
}

}  // namespace
}  // namespace zelk
