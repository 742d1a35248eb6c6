/*
 * Lets the logged-on user change their own name and password, or add a user, once the current
 * password is confirmed. The constructor builds the fields and a KSERVER standing on CKULLANICI's
 * row. confirm_current unlocks the new-password and name fields on a match, and the event filter
 * calls it on Enter or when the user leaves the field. PBTAMAM confirms again, hands the four
 * texts to change_user, and moves focus to the field that the result points at.
 */
#include "operations/ui/new_password_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/operation_globals.h"
#include "operations/user_change.h"
#include "operations/user_table.h"
#include "operations/ui/ops_dialog_parts.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

NEWPASSWORDDIALOG::NEWPASSWORDDIALOG(QWidget* owner, const QString& caption, bool add_mode)
    : QDialog(owner, kDialogFrameFlags),
      add_mode_(add_mode) {
  setModal(true);
  setWindowTitle(QStringLiteral("Username and Password Change"));
  setWindowTitle(caption);
  setWindowIcon(resource_icon("ZEKMAIN"));
  size_dialog_in_dialog_units(*this, 276, 103);
  ops_group_box(*this, "GB_PSWRD", QString(), {8, 3, 208, 93});
  ops_fixed_text(*this, "THEFIXEDTEXT1", QStringLiteral("Enter current password:"), {16, 14, 73, 19});
  CURRENTPASSWORDSLE = ops_sle(*this, "CURRENTPASSWORDSLE", {96, 18, 75, 11});
  ops_fixed_text(*this, "THEFIXEDTEXT2", QStringLiteral("Enter new password:"), {16, 36, 76, 15});
  NEWPASSWORDSLE = ops_sle(*this, "NEWPASSWORDSLE", {96, 36, 111, 11});
  ops_fixed_text(*this, "THEFIXEDTEXT3", QStringLiteral("Re-enter new password:"), {16, 51, 68, 19});
  RETYPEPASSWORDSLE = ops_sle(*this, "RETYPEPASSWORDSLE", {96, 55, 111, 11});
  SLENEWUSER = ops_sle(*this, "SLENEWUSER", {96, 73, 111, 11});
  ops_fixed_text(*this, "FIXEDTEXT3", QStringLiteral("Enter new username:"), {16, 73, 76, 11});
  for (QLineEdit* edit : {CURRENTPASSWORDSLE, NEWPASSWORDSLE, RETYPEPASSWORDSLE}) edit->setEchoMode(QLineEdit::Password);
  // Each edit says what it wants in the status line while it is pointed at.
  const struct {
    QLineEdit* edit;
    const char* caption;
    const char* description;
  } kEditLabels[] = {{CURRENTPASSWORDSLE, "", "Aktif parolayı gir"},
                     {NEWPASSWORDSLE, "Password:", "Yeni kullanıcı parolasını gir"},
                     {RETYPEPASSWORDSLE, "Password:", "Yeni kullanıcı parolasını tekrar gir"},
                     {SLENEWUSER, "", "Yeni kullanıcı adını gir"}};
  for (const auto& label : kEditLabels) {
    // An empty caption leaves the accessible name unset. The description always becomes the status
    // tip and the accessible description.
    if (*label.caption != '\0') label.edit->setAccessibleName(QString::fromUtf8(label.caption));
    label.edit->setStatusTip(QString::fromUtf8(label.description));
    label.edit->setAccessibleDescription(QString::fromUtf8(label.description));
  }
  // Only the new password and its repeat are upper-cased as they are typed; the current password
  // is compared as typed.
  ops_upper_case_typing(*NEWPASSWORDSLE);
  ops_upper_case_typing(*RETYPEPASSWORDSLE);
  for (QLineEdit* edit : {CURRENTPASSWORDSLE, NEWPASSWORDSLE, RETYPEPASSWORDSLE, SLENEWUSER}) edit->installEventFilter(this);

  add_ok_cancel_buttons(*this, {"PBTAMAM", 108, {224, 33, 44, 15}}, {"PBIPTAL", 109, {224, 51, 44, 15}},
                        [this] { PBTAMAM(); }, [this] { PBIPTAL(); });
  LOCKEDBMP = ops_lock_picture(*this, "LOCKEDBMP", false, {180, 14, 20, 19});
  // Both pictures share one rectangle, and set_unlocked shows exactly one of them.
  UNLOCKEDBMP = ops_lock_picture(*this, "UNLOCKEDBMP", true, {180, 14, 20, 19});

  server_ = std::make_unique<KSERVER>();
  server_->set_order(1);
  // Puts the server on the logged-on user's row before any check; confirm_current seeks again each
  // time.
  server_->seek(CKULLANICI);
  // The dialog starts locked, with every field empty and focus on the current password.
  start_over();
}

NEWPASSWORDDIALOG::~NEWPASSWORDDIALOG() = default;

void NEWPASSWORDDIALOG::set_unlocked(bool open) {
  UNLOCKEDBMP->setVisible(open);
  LOCKEDBMP->setVisible(!open);
  for (QLineEdit* edit : {NEWPASSWORDSLE, RETYPEPASSWORDSLE, SLENEWUSER}) edit->setEnabled(open);
}

void NEWPASSWORDDIALOG::start_over() {
  for (QLineEdit* edit : {CURRENTPASSWORDSLE, NEWPASSWORDSLE, RETYPEPASSWORDSLE, SLENEWUSER}) edit->clear();
  set_unlocked(false);
  CURRENTPASSWORDSLE->setFocus();
}

bool NEWPASSWORDDIALOG::confirm_current() {
  const std::string typed = ops_text_of(*CURRENTPASSWORDSLE);
  // An empty field counts as a mismatch without touching the table. The seek is repeated because a
  // refused name in change_user leaves the server on that other user's row.
  const bool match = !typed.empty() && server_->seek(CKULLANICI) && server_->password_matches(typed);
  set_unlocked(match);
  return match;
}

void NEWPASSWORDDIALOG::PBTAMAM() {
  // Confirming here as well covers a password typed and followed straight by OK, with no Enter and
  // no leaving the field; on a mismatch the other fields stay locked.
  if (!confirm_current()) {
    CURRENTPASSWORDSLE->setFocus();
    return;
  }
  const std::string current = ops_text_of(*CURRENTPASSWORDSLE);
  const std::string fresh = ops_text_of(*NEWPASSWORDSLE);
  const std::string repeated = ops_text_of(*RETYPEPASSWORDSLE);
  const std::string name = ops_text_of(*SLENEWUSER);
  // change_user checks the current password once more and shows its own messages. Each refusal
  // leaves the dialog open, with focus on the field to correct.
  switch (change_user(*server_, {current, fresh, repeated, name, add_mode_}, window_handle(this))) {
    case UserChangeResult::Saved:
      // The table is closed before the dialog ends with 1; after NotSaved it stays open for
      // another try.
      server_->close();
      done(1);
      return;
    case UserChangeResult::WrongCurrentPassword:
      CURRENTPASSWORDSLE->setFocus();
      return;
    case UserChangeResult::EmptyNewPassword:
    case UserChangeResult::RepeatDiffers:
      NEWPASSWORDSLE->setFocus();
      return;
    case UserChangeResult::EmptyName:
    case UserChangeResult::NameTaken:
      SLENEWUSER->setFocus();
      return;
    case UserChangeResult::NotSaved:
      return;
  }
}

void NEWPASSWORDDIALOG::PBIPTAL() {
  server_->close();
  done(0);
}

void NEWPASSWORDDIALOG::reject() {
  server_->close();
  QDialog::reject();
}

bool NEWPASSWORDDIALOG::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter moves to the next field, as the other dialogs of the program do.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (edit == CURRENTPASSWORDSLE) {
        // On a mismatch, focus stays on the current password.
        if (confirm_current()) NEWPASSWORDSLE->setFocus();
      } else {
        focusNextChild();
      }
      return true;
    }
  } else if (event->type() == QEvent::FocusOut && edit == CURRENTPASSWORDSLE) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus moved by the code's own setFocus calls has Qt::OtherFocusReason, so it does not
    // trigger a comparison.
    const bool user_left = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::MouseFocusReason;
    QWidget* next = QApplication::focusWidget();
    // If focus is heading for Cancel, found by its object name, the comparison is skipped.
    const bool to_cancel = next != nullptr && next->objectName() == QLatin1String("PBIPTAL");
    if (user_left && !to_cancel && !CURRENTPASSWORDSLE->text().isEmpty()) {
      confirm_current();
    }
  } else if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool by_user = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
    // Coming back to the current password after it has unlocked clears all four fields and locks
    // them again, so a changed current password is always compared anew.
    if (edit == CURRENTPASSWORDSLE && by_user && UNLOCKEDBMP->isVisible()) {
      start_over();
      ops_balloon(*CURRENTPASSWORDSLE, QStringLiteral("Enter the current password!"));
    } else if (edit == RETYPEPASSWORDSLE && NEWPASSWORDSLE->text().isEmpty()) {
      NEWPASSWORDSLE->setFocus();
    } else if (edit == SLENEWUSER && RETYPEPASSWORDSLE->text().isEmpty()) {
      RETYPEPASSWORDSLE->setFocus();
    } else if (edit == NEWPASSWORDSLE) {
      ops_balloon(*edit, QStringLiteral("Enter the new password!"));
    } else if (edit == RETYPEPASSWORDSLE) {
      ops_balloon(*edit, QStringLiteral("Enter the new password again!"));
    } else if (edit == SLENEWUSER) {
      ops_balloon(*edit, QStringLiteral("Enter new username!"));
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
