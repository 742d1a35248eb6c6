// The program update's windows for review: the update window as it stands connected, the two dialogs
// of the check at start.
#include "render_sample.h"

#include <QLineEdit>
#include <QPushButton>

#include "update/ui/ftpwin.h"
#include "update/ui/update_check_dialogs.h"
#include "update/update_environment.h"

namespace {

// One listing row for the window setup file, with fixed size, date, time and attributes, so every
// render of the window shows the same row.
zelk::ListingRow setup_row() {
  zelk::ListingRow row;
  row.name = zelk::kWindowSetupFile;
  row.size = 48213765;
  row.date = {2026, 11, 30};
  row.time = "14:05:00";
  row.attributes = "A";
  return row;
}

std::unique_ptr<QWidget> connected_window() {
  auto w = std::make_unique<zelk::FTPWIN>(nullptr);
  w->FTPSERVER_EDIT->setText(QStringLiteral("updates.example.org"));
  w->FTPUSER_EDIT->setText(QStringLiteral("reader"));
  w->FTPPASSWORD_EDIT->setText(QStringLiteral("password"));
  w->CURDIR("/public_html");
  w->remote_list().FILLUSING({setup_row()});
  w->remote_list().CURRENTITEMNO(1);
  // The local copy is the same file, but smaller and with an older date, so the local and remote
  // listings differ.
  zelk::ListingRow local = setup_row();
  local.size = 47990112;
  local.date = {2026, 9, 2};
  w->local_list().FILLUSING({local});
  w->local_list().CURRENTITEMNO(1);
  // The buttons are set by hand to their connected state: connect is off, disconnect and the
  // update button are on.
  w->FTPCONNECT_BUTTON->setEnabled(false);
  w->FTPDISCONNECT_BUTTON->setEnabled(true);
  w->FTPGUNCELLE_BUTTON->setEnabled(true);
  w->FTPSTATUS("Connected");
  // The explicit conversion makes the function return std::unique_ptr<QWidget> rather than a
  // pointer to the derived window.
  return std::unique_ptr<QWidget>(std::move(w));
}

}  // namespace

ZELK_RENDER_SAMPLE("update_window_connected", connected_window);

ZELK_RENDER_SAMPLE("update_source_dialog", [] { return std::make_unique<zelk::DLGSETUPDATEURL>(nullptr); });

// As in connected_window, the dialog pointer is converted so that the lambda returns
// std::unique_ptr<QWidget>.
ZELK_RENDER_SAMPLE("update_download_offer", [] {
  auto d = std::make_unique<zelk::COPYNEWDLL>(nullptr);
  d->DLL(zelk::kStartSetupFile);
  return std::unique_ptr<QWidget>(std::move(d));
});
