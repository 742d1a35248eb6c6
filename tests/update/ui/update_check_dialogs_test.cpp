/*
 * Drives the download dialog against a local HTTPS server whose "/stall" path holds the transfer
 * open. A timer closes the dialog while the click that started the download is still running. The
 * test then checks four things: the status text, that the session is closed, that no message box
 * appeared, and that the setup folder still holds only the old copy.
 */
#include "update/ui/update_check_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "core/folders.h"
#include "support/recording_channel.h"
#include "support/test_env.h"
#include "support/update_servers.h"
#include "support/update_signing.h"
#include "update/net/update_sessions.h"
#include "update/update_environment.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;
using test::recorder;

// Closing the download dialog while it receives cancels the download: the old copy stays, nothing is
// left behind, no error is shown, and the session is closed as the dialog ends.
TEST(COPYNEWDLL, ClosingDuringTheDownloadCancelsItAndKeepsTheOldCopy) {
  const UpdateEnvironment saved = update_environment();
  test::LocalServer server(test::ServerKind::Https, test::home_dir() / "web");
  const test::SigningKey key;
  const std::string archive(20000, 'z');
  test::put_file(server.root() / kStartSetupFile, archive);
  test::put_file(server.root() / (std::string(kStartSetupFile) + ".sig"), key.signature(kStartSetupFile, archive));
  // Points update transfers at this server and signature checks at the test key, so both the
  // archive and its .sig come from the fixture.
  update_environment().transfer = server.options(20);
  update_environment().public_key = key.public_base64();
  const fs::path folder = linux_folder_for(kSetupFolder);
  test::put_file(folder / kStartSetupFile, "old");

  QVHTTP session;
  ASSERT_TRUE(session.connect(server.address() + "/stall", "", ""));
  COPYNEWDLL dialog(nullptr);
  dialog.DLL(kStartSetupFile);
  dialog.HTTP(&session);
  dialog.FILESIZE(archive.size());
  dialog.show();
  // click() does not return until the download ends, so only a callback run by the event loop
  // during the receive can close the dialog mid-transfer.
  QTimer::singleShot(700, &dialog, [&] { dialog.close(); });
  const auto start = std::chrono::steady_clock::now();
  dialog.PBYES_BUTTON->click();
  // The ten-second bound shows that closing ends the stalled receive instead of waiting for it to
  // give up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_EQ(dialog.FTPSTATUS_TEXT->text().toStdString(), std::string("Could not receive file ") + kStartSetupFile);
  EXPECT_FALSE(session.connected());
  EXPECT_EQ(test::file_text(folder / kStartSetupFile), "old");
  EXPECT_EQ(test::names_in(folder), std::vector<std::string>{kStartSetupFile});
  // Puts the saved environment back so later tests see the original transfer options and key.
  update_environment() = saved;
}

}  // namespace
}  // namespace zelk
