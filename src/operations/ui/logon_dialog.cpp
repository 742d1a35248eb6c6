/*
 * Asks for a user name and password and checks them against the user table, allowing three tries
 * before the dialog ends with result 0. PBTAMAM opens a KSERVER for each try, seeks the
 * upper-cased name and compares the typed password. The event filter shows hints and keeps focus
 * on the name field until a name is typed.
 */
#include "operations/ui/logon_dialog.h"

#include <QEvent>
#include <QLineEdit>

#include "core/messages.h"
#include "core/turkish_text.h"
#include "operations/ops_text.h"
#include "operations/ui/ops_dialog_parts.h"
#include "operations/user_table.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"

namespace zelk {

namespace {
// Compared with attempt_, which starts at 1, so the third failed try ends the dialog.
constexpr unsigned kTries = 3;
}

LOGONDIALOG::LOGONDIALOG(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setWindowTitle(QStringLiteral("Giriş"));
  setWindowIcon(resource_icon("ZEKMAIN"));
  size_dialog_in_dialog_units(*this, 176, 45);
  ops_fixed_text(*this, "THEFIXEDTEXT1", QStringLiteral("Kullanıcı adı:"), {8, 7, 43, 11});
  NAME = ops_sle(*this, "NAME", {52, 7, 64, 11});
  ops_fixed_text(*this, "THEFIXEDTEXT2", QStringLiteral("Parola.........:"), {8, 25, 44, 11});
  PASSWORD = ops_sle(*this, "PASSWORD", {52, 25, 64, 11});
  PASSWORD->setEchoMode(QLineEdit::Password);
  ops_upper_case_typing(*PASSWORD);
  for (QLineEdit* edit : {NAME, PASSWORD}) edit->installEventFilter(this);
  auto* ok = new QPushButton(QStringLiteral("&Tamam"), this);
  ops_place_button(*ok, "PBTAMAM", QString(), {124, 3, 46, 15});
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&İptal"), this);
  ops_place_button(*cancel, "PBIPTAL", QString(), {124, 22, 46, 14});
  connect(ok, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(cancel, &QPushButton::clicked, this, [this] { PBIPTAL(); });
  NAME->setFocus();
}

void LOGONDIALOG::PBTAMAM() {
  {
    // Kept in its own block so the table is closed before done() ends the dialog.
    KSERVER server;
    server.set_order(1);
    const std::string name = TRUPPER(ops_text_of(*NAME));
    LOGONOK = false;
    if (server.is_open() && server.seek(name)) {
      LOGONOK = server.password_matches(ops_text_of(*PASSWORD));
      // Set whenever the name is found, even when the password fails; only LOGONOK tells whether
      // the log-on succeeded.
      LOGONID = server.KULL_ID();
    }
  }
  // Trace: failures on tries 1 and 2 clear the fields and raise attempt_ to 2 and then 3; the
  // third failure meets attempt_ 3 and ends the dialog with 0.
  if (LOGONOK || attempt_ >= kTries) {
    done(LOGONOK ? 1 : 0);
    return;
  }
  // An empty name fails without a message but still counts as a try.
  if (!NAME->text().isEmpty()) ERRMESS(window_handle(this), std::string("Hata..."), "Geçersiz giriş teşebbüsü!");
  ++attempt_;
  NAME->clear();
  PASSWORD->clear();
  NAME->setFocus();
}

void LOGONDIALOG::PBIPTAL() {
  LOGONOK = false;
  LOGONID.clear();
  done(0);
}

bool LOGONDIALOG::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == NAME) {
      ops_balloon(*NAME, QStringLiteral("Kullanıcı adını giriniz!"));
    } else if (watched == PASSWORD) {
      // The password is not asked for before a name exists, so focus goes back to the name field.
      if (NAME->text().isEmpty()) {
        NAME->setFocus();
      } else {
        ops_balloon(*PASSWORD, QStringLiteral("Parolayı giriniz!"));
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
