/*
 * Drives the FTPWIN update window against local servers from the support code: FTPS, HTTPS, plain
 * FTP and a proxy. The fixture puts the setup archive, its signature made with a test key and an
 * unrelated file in the server's public_html folder, points update_environment() at that server
 * and key, and restores the saved environment after each test. Tests type into fields, click
 * buttons or trigger menu actions, then check labels, lists, the files in the local setup folder
 * and the message boxes the recorder captures; recorder().expect() is called before the action
 * that raises the box.
 */
#include "update/ui/ftpwin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/folders.h"
#include "support/recording_channel.h"
#include "support/test_env.h"
#include "support/update_servers.h"
#include "support/update_signing.h"
#include "update/update_environment.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;
using test::recorder;

// Moves a file's modification time by the given hours from now, later when positive and earlier
// when negative; the up-to-date checks compare these times.
void date_file(const fs::path& file, std::chrono::hours from_now) {
  fs::last_write_time(file, fs::file_time_type::clock::now() + from_now);
}

// Joins the first six column texts of each top-level row with "|", so a setup row begins
// "ZEK27-setup|tar.gz|6000|".
std::vector<std::string> row_texts(const QTreeWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    std::string row;
    for (int c = 0; c < 6; ++c) row += (c ? "|" : "") + list->topLevelItem(i)->text(c).toStdString();
    rows.push_back(row);
  }
  return rows;
}

class FtpWindow : public ::testing::Test {
 protected:
  // The FTP server lists by name unless the test asks otherwise: no test rests on the order of the
  // machine's file system.
  void serve(test::ServerKind kind, test::ServerSetup setup = {.listing = test::ServerSetup::Order::Sorted}) {
    // Each call replaces the server from an earlier call, so one test can serve again inside a
    // loop.
    server_ = std::make_unique<test::LocalServer>(kind, test::home_dir() / "srv", setup);
    const fs::path remote = server_->root() / "public_html";
    test::put_file(remote / kWindowSetupFile, archive_);
    // The signature is made for this file name and content with the fixture's key, whose public
    // half is set below.
    test::put_file(remote / (std::string(kWindowSetupFile) + ".sig"), key_.signature(kWindowSetupFile, archive_));
    // Only the setup row is expected in the remote list, so this file has to be left out of it.
    test::put_file(remote / "other.txt", "not shown");
    // The window takes its transfer options from the shared environment; the stalling download
    // replaces them with options(20).
    update_environment().transfer = server_->options(2);
    update_environment().public_key = key_.public_base64();
  }
  // Puts back the environment copied at construction, so one test's server and key never reach the
  // next.
  void TearDown() override { update_environment() = saved_; }
  fs::path remote_file() const { return server_->root() / "public_html" / kWindowSetupFile; }

  // Types the server and the account and presses Connect.
  void connect(FTPWIN& w, bool http, const char* password = "secret") {
    w.FTPSERVER_EDIT->setText(QString::fromStdString(server_->address()));
    w.FTPUSER_EDIT->setText(http ? QString() : QStringLiteral("tester"));
    w.FTPPASSWORD_EDIT->setText(QString::fromUtf8(password));
    w.USEHTTP->setChecked(http);
    w.FTPCONNECT_BUTTON->click();
  }

  // Copied when the fixture is built, before serve() changes the environment.
  const UpdateEnvironment saved_ = update_environment();
  test::SigningKey key_;
  const std::string archive_ = std::string(6000, 'a');
  // The local setup folder; opening a window creates it and lists its setup file.
  const fs::path local_ = linux_folder_for(kSetupFolder);
  std::unique_ptr<test::LocalServer> server_;
};

TEST_F(FtpWindow, OpensWithNoConnectionAndMakesTheLocalFolder) {
  FTPWIN w(nullptr);
  EXPECT_EQ(w.windowTitle().toStdString(), "Program Update Interface");
  EXPECT_TRUE(fs::is_directory(local_));
  EXPECT_EQ(w.LOCALDIR(), local_.string());
  EXPECT_EQ(w.CURDIR_EDIT->text().toStdString(), "public_html");
  EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "No connection");
  EXPECT_TRUE(w.FTPCONNECT_BUTTON->isEnabled());
  EXPECT_FALSE(w.FTPDISCONNECT_BUTTON->isEnabled());
  EXPECT_FALSE(w.FTPGUNCELLE_BUTTON->isEnabled());
  EXPECT_EQ(w.LOCALBOX->topLevelItemCount(), 0);
  EXPECT_EQ(w.FTPPASSWORD_EDIT->echoMode(), QLineEdit::Password);
  // Not connected: Get Updates from the remote list's menu says so.
  recorder().expect("Connection could not be established...");
  w.FBMENU->actions().at(0)->trigger();
  EXPECT_EQ(recorder().boxes().back().caption, "Error...");
}

// Both roads list the setup archive alone (over HTTPS by its headers), in the remote folder typed.
TEST_F(FtpWindow, ConnectListsTheSetupRowOverFtpsAndHttps) {
  // Each pass starts a fresh server and window, so nothing from the FTPS pass carries into the
  // HTTPS one.
  for (const bool http : {false, true}) {
    SCOPED_TRACE(http ? "https" : "ftps");
    serve(http ? test::ServerKind::Https : test::ServerKind::Ftps);
    FTPWIN w(nullptr);
    connect(w, http);
    ASSERT_TRUE(w.connected()) << w.FTPSTATUS_TEXT->text().toStdString();
    EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "Connected");
    EXPECT_EQ(w.CURDIR_EDIT->text().toStdString(), "public_html");
    // CURDIR() adds the leading slash that the folder field leaves out.
    EXPECT_EQ(w.CURDIR(), "/public_html");
    const auto rows = row_texts(w.FILEBOX);
    ASSERT_EQ(rows.size(), 1u);
    // The one row is the archive, 6000 bytes; the signature and other.txt are not listed.
    EXPECT_EQ(rows[0].rfind("ZEK27-setup|tar.gz|6000|", 0), 0u) << rows[0];
    EXPECT_EQ(w.CURRENTREMOTEFILE(false), kWindowSetupFile);
    EXPECT_FALSE(w.FTPCONNECT_BUTTON->isEnabled());
    EXPECT_TRUE(w.FTPGUNCELLE_BUTTON->isEnabled());
    // The server field is locked while connected and unlocked again on disconnect, which also
    // empties the list.
    EXPECT_TRUE(w.FTPSERVER_EDIT->isReadOnly());
    w.FTPDISCONNECT_BUTTON->click();
    EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "Disconnected");
    EXPECT_EQ(w.FILEBOX->topLevelItemCount(), 0);
    EXPECT_FALSE(w.FTPSERVER_EDIT->isReadOnly());
  }
}

TEST_F(FtpWindow, AWrongPasswordAndAPlainFtpServerAreRefused) {
  serve(test::ServerKind::Ftps);
  {
    FTPWIN w(nullptr);
    // The message text is left open here; only its caption is checked below.
    recorder().expect("");
    connect(w, false, "wrong");
    EXPECT_FALSE(w.connected());
    EXPECT_EQ(recorder().boxes().back().caption.rfind("FTP Error ", 0), 0u);
    EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "Disconnected");
  }
  // A server that offers no TLS; its log lines are searched below for a PASS command.
  test::LocalServer plain(test::ServerKind::PlainFtp, test::home_dir() / "plain");
  FTPWIN w(nullptr);
  w.FTPSERVER_EDIT->setText(QString::fromStdString(plain.address()));
  w.FTPUSER_EDIT->setText(QStringLiteral("tester"));
  w.FTPPASSWORD_EDIT->setText(QStringLiteral("secret"));
  recorder().expect("");
  w.FTPCONNECT_BUTTON->click();
  EXPECT_FALSE(w.connected());
  EXPECT_EQ(recorder().boxes().back().caption.rfind("FTP Error ", 0), 0u);
  // No logged line holds PASS, so the password never went to the plain server.
  for (const std::string& line : plain.log_lines()) EXPECT_EQ(line.find("PASS"), std::string::npos) << line;
}

// GUNCELMI: no local copy downloads; a local copy dated on or after the server's is up to date; the
// running program dated on or after it is up to date too.
TEST_F(FtpWindow, GetUpdatesDownloadsOnlyWhenNeitherTheProgramNorTheLocalCopyIsAsNew) {
  serve(test::ServerKind::Ftps);
  // The server copy is dated two days ahead, newer than the running program, and there is no local
  // copy yet, so the click downloads.
  date_file(remote_file(), std::chrono::hours(48));
  {
    FTPWIN w(nullptr);
    connect(w, false);
    ASSERT_TRUE(w.connected());
    recorder().expect("After exiting the program, go to the <" + local_.string() + "> Directory,");
    w.FTPGUNCELLE_BUTTON->click();
    EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), archive_);
    EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "File received");
    // After the download the local list shows the new copy.
    EXPECT_EQ(w.LOCALBOX->topLevelItemCount(), 1);
    EXPECT_EQ(recorder().boxes().back().caption, "Status...");
  }
  test::put_file(local_ / kWindowSetupFile, "newer local copy");
  // The local copy is now 96 hours ahead against the server's 48, so it is up to date and stays
  // untouched.
  date_file(local_ / kWindowSetupFile, std::chrono::hours(96));
  {
    FTPWIN w(nullptr);
    connect(w, false);
    recorder().expect(local_.string() + "/" + kWindowSetupFile + " Setup file is up to date...");
    w.FTPGUNCELLE_BUTTON->click();
    EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
    EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), "newer local copy");
  }
  // Server copy three days back, local copy four: the local copy is older, but the running program
  // is dated after the server's copy, so nothing is fetched.
  date_file(remote_file(), std::chrono::hours(-72));
  date_file(local_ / kWindowSetupFile, std::chrono::hours(-96));
  {
    FTPWIN w(nullptr);
    connect(w, false);
    recorder().expect("Your program is up to date...");
    w.FTPGUNCELLE_BUTTON->click();
    EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), "newer local copy");
  }
}

// During a transfer only closing stays usable; closing cancels the transfer, keeps the old copy and
// shows no error, and the window ends once the transfer has stopped.
TEST_F(FtpWindow, ClosingDuringADownloadCancelsItAndKeepsTheOldCopy) {
  serve(test::ServerKind::Https);
  update_environment().transfer = server_->options(20);
  test::put_file(local_ / kWindowSetupFile, "old");
  date_file(local_ / kWindowSetupFile, std::chrono::hours(-96));
  // The old local copy is older than the server's, so the click starts a download.
  date_file(remote_file(), std::chrono::hours(48));
  FTPWIN w(nullptr);
  w.show();
  // The server sends ten bytes of the archive, then nothing.
  w.FTPSERVER_EDIT->setText(QString::fromStdString(server_->address() + "/stall"));
  w.USEHTTP->setChecked(true);
  w.FTPCONNECT_BUTTON->click();
  ASSERT_TRUE(w.connected());
  bool only_closing = false;
  // Fires while the click below is still transferring, which needs the window to process events
  // during the transfer; it records which controls are usable, then closes.
  QTimer::singleShot(700, &w, [&] {
    only_closing = w.transferring() && !w.OKBUTTON_BUTTON->isEnabled() && !w.FTPDISCONNECT_BUTTON->isEnabled() &&
                   !w.FILEBOX->isEnabled() && !w.SAVESETUP_BUTTON->isEnabled();
    w.close();
  });
  const auto start = std::chrono::steady_clock::now();
  w.FTPGUNCELLE_BUTTON->click();
  // The close must end the stalled transfer rather than wait for it; ten seconds is the bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(only_closing);
  EXPECT_FALSE(w.transferring());
  EXPECT_EQ(w.result(), 1);
  // Cancelling raises no message box at all.
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), "old");
  // No partial download or other leftover sits beside the old copy.
  EXPECT_EQ(test::names_in(local_), std::vector<std::string>{kWindowSetupFile});
}

TEST_F(FtpWindow, DeleteSetupFileErasesTheSelectedLocalCopy) {
  test::put_file(local_ / kWindowSetupFile, "old");
  // keep.txt is not listed: the local list counts one row, the setup file, which opening also
  // selects.
  test::put_file(local_ / "keep.txt", "kept");
  FTPWIN w(nullptr);
  ASSERT_EQ(w.LOCALBOX->topLevelItemCount(), 1);
  EXPECT_EQ(w.CURRENTLOCALFILE(false), kWindowSetupFile);
  // The first action of the local list's menu deletes the selected copy and refreshes the list.
  w.LBMENU->actions().at(0)->trigger();
  EXPECT_FALSE(fs::exists(local_ / kWindowSetupFile));
  EXPECT_TRUE(fs::exists(local_ / "keep.txt"));
  EXPECT_EQ(w.LOCALBOX->topLevelItemCount(), 0);
  // Nothing selected: nothing happens.
  w.LBMENU->actions().at(0)->trigger();
  EXPECT_TRUE(fs::exists(local_ / "keep.txt"));
}

TEST_F(FtpWindow, SaveSettingsKeepsEverythingButThePasswordAndTheNextWindowReadsThem) {
  {
    FTPWIN w(nullptr);
    w.FTPSERVER_EDIT->setText(QStringLiteral("updates.example.org:2121"));
    w.FTPUSER_EDIT->setText(QStringLiteral("reader"));
    w.FTPPASSWORD_EDIT->setText(QStringLiteral("s3cret-typed"));
    w.FTPPROXY_EDIT->setText(QStringLiteral("proxy.example.org:3128"));
    w.CURDIR_EDIT->setText(QStringLiteral("pub/zelk"));
    w.USEHTTP->setChecked(true);
    w.SAVESETUP_BUTTON->click();
    EXPECT_EQ(w.settings_file(), (fs::path(program_data_dir) / "ZEKFTP.INI").string());
  }
  const std::string file = (fs::path(program_data_dir) / "ZEKFTP.INI").string();
  // The typed password appears nowhere in the file, not even in part.
  EXPECT_EQ(test::file_text(file).find("s3cret"), std::string::npos);
  const test::CommandResult read = test::run_python(
      "import configparser, sys\n"
      "c = configparser.ConfigParser()\n"
      "c.optionxform = str\n"
      "c.read(sys.argv[1])\n"
      "print(';'.join(k + '=' + v for k, v in c['FTP'].items()))\n",
      {file});
  EXPECT_EQ(read.exit_code, 0);
  // The PASSWORD key is still written, with an empty value.
  EXPECT_EQ(read.output,
            "USER=reader;PASSWORD=;DIRECTORY=pub/zelk;SERVER=updates.example.org:2121;"
            "PROXY=proxy.example.org:3128;USEHTTP=1\n");
  // A new window reads the file when it is built: every field comes back but the password.
  FTPWIN again(nullptr);
  EXPECT_EQ(again.FTPSERVER_EDIT->text().toStdString(), "updates.example.org:2121");
  EXPECT_EQ(again.FTPUSER_EDIT->text().toStdString(), "reader");
  EXPECT_EQ(again.FTPPASSWORD_EDIT->text().toStdString(), "");
  EXPECT_EQ(again.CURDIR_EDIT->text().toStdString(), "pub/zelk");
  EXPECT_TRUE(again.USEHTTP->isChecked());
}

TEST_F(FtpWindow, ALongFolderIsShortenedInItsFieldAndAMissingOneIsNotEntered) {
  FTPWIN w(nullptr);
  // A 60-character folder name makes the path longer than the field shows.
  const std::string deep = (test::home_dir() / std::string(60, 'd')).string();
  fs::create_directories(deep);
  w.FILLLOCALBOX(deep, true);
  EXPECT_EQ(w.LOCALDIR(), deep);
  // The field keeps the last 41 characters behind "...", the shape ADJUSTNAME gives at width 40.
  EXPECT_EQ(w.LOCALDIR_EDIT->text().toStdString(), "..." + deep.substr(deep.size() - 41));
  // A folder that is gone leaves the list where it was.
  w.FILLLOCALBOX((test::home_dir() / "gone").string(), true);
  EXPECT_EQ(w.LOCALDIR(), deep);
}

// "<archive>.sig" listed before or after the archive: its size is the archive's own, so the archive
// arrives whole either way.
TEST_F(FtpWindow, TheArchiveArrivesWholeWhicheverFileTheServerListsFirst) {
  for (const auto order : {test::ServerSetup::Order::Sorted, test::ServerSetup::Order::Reversed}) {
    SCOPED_TRACE(order == test::ServerSetup::Order::Sorted ? "archive first" : "signature first");
    // Emptying the local folder makes each pass a first download.
    fs::remove_all(local_);
    serve(test::ServerKind::Ftps, {.listing = order});
    FTPWIN w(nullptr);
    connect(w, false);
    ASSERT_TRUE(w.connected());
    std::uint64_t size = 0;
    // The size reported for the selected row is the archive's 6000 bytes, not the signature's.
    EXPECT_EQ(w.CURRENTREMOTEFILE(false, &size), kWindowSetupFile);
    EXPECT_EQ(size, archive_.size());
    recorder().expect("After exiting the program, go to the <" + local_.string() + "> Directory,");
    w.FTPGUNCELLE_BUTTON->click();
    EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), archive_);
    EXPECT_EQ(w.FTPSTATUS_TEXT->text().toStdString(), "File received");
  }
}

// A hostile listing: a size beyond 64 bits and names that would leave the folder. The window lists
// what it can and goes on; the signed archive still arrives.
TEST_F(FtpWindow, AHostileListingNeitherEndsTheProgramNorNamesAnotherFolder) {
  serve(test::ServerKind::Ftps,
        {.listing = test::ServerSetup::Order::Sorted,
         .mlsd_lines = {"size=99999999999999999999999;type=file; ZEK27-setup.tar.gz", "type=file; ../x",
                        "type=file; a\\..\\..\\b.exe", "type=dir; ../../etc"}});
  FTPWIN w(nullptr);
  recorder().expect("After exiting the program, go to the <" + local_.string() + "> Directory,");
  connect(w, false);
  ASSERT_TRUE(w.connected());
  // Every row shown is the archive's; the names with ".." or backslashes are not listed.
  for (const std::string& row : row_texts(w.FILEBOX)) EXPECT_EQ(row.rfind("ZEK27-setup|tar.gz|", 0), 0u) << row;
  w.FTPGUNCELLE_BUTTON->click();
  EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), archive_);
  // Nothing was written beside the local folder under the name "x".
  EXPECT_FALSE(fs::exists(local_.parent_path() / "x"));
}

// A server that gives no date for the archive may hold anything: it is fetched (and verified) even
// when the local copy is dated later.
TEST_F(FtpWindow, AnArchiveWithoutADateIsNeverUpToDate) {
  serve(test::ServerKind::Https);
  test::put_file(local_ / kWindowSetupFile, "old");
  // The local copy is dated four days ahead, which would count as up to date if the server gave a
  // date.
  date_file(local_ / kWindowSetupFile, std::chrono::hours(96));
  FTPWIN w(nullptr);
  // The /nodate path serves the archive with no date.
  w.FTPSERVER_EDIT->setText(QString::fromStdString(server_->address() + "/nodate"));
  w.USEHTTP->setChecked(true);
  w.FTPCONNECT_BUTTON->click();
  ASSERT_TRUE(w.connected());
  EXPECT_TRUE(w.remote_list().GETITEMDATE().empty());
  recorder().expect("After exiting the program, go to the <" + local_.string() + "> Directory,");
  w.FTPGUNCELLE_BUTTON->click();
  EXPECT_EQ(test::file_text(local_ / kWindowSetupFile), archive_);
}

// A proxy typed in the window carries FTPS only as a tunnel: the proxy never sees a clear request.
TEST_F(FtpWindow, AProxyCarriesFtpsOnlyAsATunnel) {
  serve(test::ServerKind::Ftps);
  test::LocalServer proxy(test::ServerKind::Proxy, test::home_dir() / "proxy");
  FTPWIN w(nullptr);
  w.FTPPROXY_EDIT->setText(QString::fromStdString(proxy.address()));
  connect(w, false);
  ASSERT_TRUE(w.connected());
  EXPECT_EQ(w.FILEBOX->topLevelItemCount(), 1);
  // The proxy must have been used at all, or the loop below would check nothing.
  ASSERT_FALSE(proxy.log_lines().empty());
  // Every line the proxy logged is a CONNECT request, so it only ever opened a tunnel.
  for (const std::string& line : proxy.log_lines()) EXPECT_EQ(line.rfind("CONNECT ", 0), 0u) << line;
}

}  // namespace
}  // namespace zelk
