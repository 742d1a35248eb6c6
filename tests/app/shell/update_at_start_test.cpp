// The update check at start, through QVAPP::START with the scripted log-on, against a local HTTPS
// server with a certificate made for this run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/shell/sshell_window.h"
#include "app/shell/start_up.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/system_helpers.h"
#include "operations/ops_fixture.h"
#include "operations/ui/isletme_gir_dlg.h"
#include "settings/settings_record.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/test_env.h"
#include "support/update_servers.h"
#include "support/update_signing.h"
#include "update/ui/update_check_at_start.h"
#include "update/ui/update_check_dialogs.h"
#include "update/update_environment.h"
#include "update/update_utils.h"
#include "update/verified_download.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;
using test::recorder;

class UpdateAtStart : public test::OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    OAKTSERVER.reset();
    // START's download hook is set to the real BRINGINFILESFROMWEB; TearDown sets it back to null
    // so other tests start without it.
    QVAPP::BRINGINFILESFROMWEB = BRINGINFILESFROMWEB;
    server_ = std::make_unique<test::LocalServer>(test::ServerKind::Https, test::home_dir() / "web");
    // The archive and its detached signature, made by key_ over the file name and content, are
    // served from the web root. Its public half goes into update_environment below so verification
    // can succeed.
    test::put_file(server_->root() / kStartSetupFile, archive_);
    test::put_file(server_->root() / (std::string(kStartSetupFile) + ".sig"),
                   key_.signature(kStartSetupFile, archive_));
    // options(1) passes a short connect time; the untrusted-server case later raises it to 5.
    update_environment().transfer = server_->options(1);
    update_environment().public_key = key_.public_base64();
    set_start_folders(test::program_dir().string());
  }
  void TearDown() override {
    release_app_lock(kSingleInstanceName);
    QVAPP::BRINGINFILESFROMWEB = nullptr;
    // saved_ was filled by a member initialiser, which runs before SetUp, so this restores the
    // environment from before SetUp's changes.
    update_environment() = saved_;
  }

  // Starts the program with the check on or off and the stored address; TRUE when the shell came up.
  bool start(bool check, const std::string& stored_url) {
    // ZPrgUpd switches the update check at start on ("1") or off ("0").
    EXPECT_TRUE(write_settings({{"ZPrgUpd", check ? "1" : "0"}}));
    // The address the check reads is stored as UpdateURL in the ZProE_Update section of ZELK.INI.
    PUTINISTRING("ZProE_Update", "UpdateURL", "ZELK.INI", stored_url);
    test::modal_script().then(
        [](QDialog& d) {
          auto& dialog = dynamic_cast<ISLETMEGIRDLG&>(d);
          dialog.SLE_PWORD->setText(QStringLiteral("KM57"));
          dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
        },
        "log-on");
    QVAPP app;
    std::unique_ptr<SSHELLWINDOW> shell = app.START({"zelk"}, test::program_dir().string());
    // Only whether the shell came up is returned. The shell is destroyed and the lock released so
    // a test can call start again.
    const bool up = shell != nullptr;
    shell.reset();
    release_app_lock(kSingleInstanceName);
    return up;
  }
  // The answer to the source dialog, before the log-on.
  void source_dialog(std::optional<std::string> typed, bool save, std::string* shown = nullptr) {
    // Queued answers are taken in order, so source_dialog must be called before start, which
    // queues the log-on after it.
    test::modal_script().then(
        [=](QDialog& d) {
          auto& dialog = dynamic_cast<DLGSETUPDATEURL&>(d);
          // The text is read before anything is typed, so shown holds the address the dialog was
          // opened with.
          if (shown) *shown = dialog.SLEDOWNLOADPATH->text().toStdString();
          if (typed) dialog.SLEDOWNLOADPATH->setText(QString::fromStdString(*typed));
          (save ? dialog.PBSAVE_BUTTON : dialog.PBCLOSE_BUTTON)->click();
        },
        "source dialog");
  }
  // The answer to the download dialog.
  void offer(bool yes, std::string* question = nullptr) {
    // The dialog only appears when the check finds the remote archive larger than the local copy,
    // so a call here pairs with a start that should offer.
    test::modal_script().then(
        [=](QDialog& d) {
          auto& dialog = dynamic_cast<COPYNEWDLL&>(d);
          if (question) *question = dialog.FTDLL->text().toStdString();
          (yes ? dialog.PBYES_BUTTON : dialog.PBNO_BUTTON)->click();
        },
        "download offer");
  }
  // rfind with position 0 is a prefix test; only GET lines count as downloads and every other
  // request line is ignored.
  std::vector<std::string> archive_gets() const {
    std::vector<std::string> gets;
    for (const std::string& line : server_->log_lines())
      if (line.rfind("GET ", 0) == 0) gets.push_back(line);
    return gets;
  }
  // The old copy must be byte-for-byte unchanged, with no partial or temporary file left beside it
  // in the folder.
  void expect_old_copy_alone() {
    EXPECT_EQ(test::file_text(folder_ / kStartSetupFile), old_copy_);
    EXPECT_EQ(test::names_in(folder_), std::vector<std::string>{kStartSetupFile});
  }

  const UpdateEnvironment saved_ = update_environment();
  test::SigningKey key_;
  // The check compares sizes. A local copy of 9000 bytes equals the remote and is up to date; 100
  // bytes is smaller and gets the offer.
  const std::string archive_ = std::string(9000, 'n');
  const std::string old_copy_ = std::string(100, 'o');
  const fs::path folder_ = linux_folder_for(kSetupFolder);
  std::unique_ptr<test::LocalServer> server_;
};

TEST_F(UpdateAtStart, OffAsksNothingAndShortOrClearTextAddressesOpenTheSourceDialog) {
  EXPECT_TRUE(start(false, server_->address()));
  EXPECT_TRUE(server_->log_lines().empty());
  EXPECT_TRUE(recorder().notices().empty());

  // 8 characters, then a clear-text address: the dialog, Close, the start goes on without a request.
  std::string shown;
  // Close is clicked with nothing typed, so the start continues without any request to the server.
  source_dialog(std::nullopt, false, &shown);
  EXPECT_TRUE(start(true, "https://"));
  EXPECT_EQ(shown, "https://");
  const std::string clear = "http://127.0.0.1:" + std::to_string(server_->port());
  source_dialog(std::nullopt, false, &shown);
  // The two trailing slashes are gone in the dialog, so shown equals the address without them.
  EXPECT_TRUE(start(true, clear + "//"));
  EXPECT_EQ(shown, clear);
  EXPECT_TRUE(server_->log_lines().empty());
  // The stored address was written back without its trailing slashes.
  EXPECT_EQ(XGETINISTRING("ZProE_Update", "UpdateURL", "ZELK.INI"), clear);

  // Save with the server's address (blanks and slashes around it): stored clean, the check goes on.
  test::put_file(folder_ / kStartSetupFile, archive_);
  // The leading blanks and trailing slashes must be stripped before the address is stored, as the
  // next check confirms.
  source_dialog("  " + server_->address() + "// ", true);
  EXPECT_TRUE(start(true, ""));
  EXPECT_EQ(XGETINISTRING("ZProE_Update", "UpdateURL", "ZELK.INI"), server_->address());
  EXPECT_EQ(recorder().notices().back(), "Setup file is Upto Date!");
}

TEST_F(UpdateAtStart, EqualOrSmallerRemoteIsUpToDateAndALargerOneIsOfferedAndFetchedOnYes) {
  test::put_file(folder_ / kStartSetupFile, archive_);
  // A trailing slash on the stored address still reaches the server.
  EXPECT_TRUE(start(true, server_->address() + "/"));
  EXPECT_EQ(recorder().notices(),
            (std::vector<std::string>{"Checking the Update status, Plese Wait!", "Setup file is Upto Date!"}));
  EXPECT_TRUE(archive_gets().empty());

  test::put_file(folder_ / kStartSetupFile, old_copy_);
  std::string question;
  offer(false, &question);
  EXPECT_TRUE(start(true, server_->address()));
  EXPECT_EQ(question, std::string(kStartSetupFile) + " is not up to date.\nDo you wish to get the latest version?");
  EXPECT_TRUE(archive_gets().empty());
  expect_old_copy_alone();

  // The expectation is registered before start so the message box shown after the download is
  // matched.
  recorder().expect("Current Setup File downloaded to " + folder_.string() + " directory.");
  offer(true);
  EXPECT_TRUE(start(true, server_->address()));
  EXPECT_EQ(test::file_text(folder_ / kStartSetupFile), archive_);
  struct stat info {};
  ASSERT_EQ(::stat((folder_ / kStartSetupFile).c_str(), &info), 0);
  // The downloaded file is written with mode 0644 whatever the archive served.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(test::names_in(folder_), std::vector<std::string>{kStartSetupFile});

  // No copy at all (no folder): offered too.
  fs::remove_all(folder_);
  offer(false);
  EXPECT_TRUE(start(true, server_->address()));
}

// A fetched archive that is not whole or not signed by the build's key never replaces the old copy.
TEST_F(UpdateAtStart, ABadSignatureATruncatedArchiveOrNoKeyKeepTheOldCopy) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* folder;
    const char* message;
  };
  const Case cases[] = {
      {"bad signature",
       [&] {
         // The signature is made over different content, so it cannot verify the served archive.
         test::put_file(server_->root() / (std::string(kStartSetupFile) + ".sig"),
                        key_.signature(kStartSetupFile, "other"));
       },
       "",
       "does not carry a valid signature"},
      {"truncated", [] {}, "/truncated", "Could not receive file"},
      {"no key", [] { update_environment().public_key.clear(); }, "", kNoUpdateKeyText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The small old copy is written back each round so every case starts outdated and reaches the
    // download offer.
    test::put_file(folder_ / kStartSetupFile, old_copy_);
    c.arrange();
    // Boxes and expectations from the previous case are dropped so each case matches only its own
    // message.
    recorder().clear();
    recorder().expect(c.message);
    offer(true);
    EXPECT_TRUE(start(true, server_->address() + c.folder));
    expect_old_copy_alone();
  }
}

TEST_F(UpdateAtStart, AMissingFileASilentServerAndAnUntrustedOneLetTheStartGoOn) {
  // With the archive gone the check reports a failed connection and the start still returns a
  // shell.
  fs::remove(server_->root() / kStartSetupFile);
  EXPECT_TRUE(start(true, server_->address()));
  EXPECT_EQ(recorder().notices(),
            (std::vector<std::string>{"Checking the Update status, Plese Wait!", "Internet Connection filed..."}));

  recorder().expect("Connection filed...");
  EXPECT_TRUE(start(true, server_->silent_address()));

  // The system's authorities take a while to load under the sanitizers: a longer connect time.
  update_environment().transfer = server_->options(5);
  // Clearing ca_file leaves only the system's authorities, which do not include this run's
  // certificate, so the TLS handshake is refused.
  update_environment().transfer.ca_file.clear();
  recorder().expect("Connection filed...");
  EXPECT_TRUE(start(true, server_->address()));
  EXPECT_NE(recorder().boxes().back().text.find("certificate"), std::string::npos) << recorder().boxes().back().text;
}

}  // namespace
}  // namespace zelk
