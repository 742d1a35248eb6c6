/*
 * Tests NEWPASSWORDDIALOG in change mode, opened by CHANGEUANDP, and in add mode, opened by
 * ADDNEWUSER. SetUp asserts that KONTPWDBF succeeds and makes the padded default user the
 * logged-on CKULLANICI, whose current password the dialog checks. The new-password fields stay
 * disabled until Return in the current-password edit confirms it, and clicking back into that edit
 * starts over. logs_on reads the user table back to see what was written.
 */
#include "operations/ui/new_password_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/operation_globals.h"
#include "operations/ops_fixture.h"
#include "operations/ui/operation_commands.h"
#include "operations/user_table.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class Newpassworddialog : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    ASSERT_TRUE(KONTPWDBF());
    // Padded to 20 characters, as the log-on dialogs store it.
    CKULLANICI = "ADMN" + std::string(16, ' ');
  }
  // Sends Return straight to the edit; setText alone does not confirm.
  static void press_enter(QLineEdit& edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edit, &press);
  }
  static void ok(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click(); }
  static bool logs_on(const std::string& name, const std::string& password) {
    KSERVER server;
    // A new KSERVER for each check reads the table as written; seek must find the name before the
    // password is compared.
    return server.seek(name) && server.password_matches(password);
  }
};

TEST_F(Newpassworddialog, NewFieldsOpenOnlyAfterTheCurrentPasswordIsConfirmed) {
  NEWPASSWORDDIALOG dialog(nullptr, QStringLiteral("Change Name and Password"), false);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Name and Password"));
  // Status tips are Turkish while the title comes from the constructor argument.
  EXPECT_EQ(dialog.CURRENTPASSWORDSLE->statusTip(), QStringLiteral("Aktif parolayı gir"));
  EXPECT_EQ(dialog.RETYPEPASSWORDSLE->statusTip(), QStringLiteral("Yeni kullanıcı parolasını tekrar gir"));
  EXPECT_FALSE(dialog.NEWPASSWORDSLE->isEnabled());
  dialog.CURRENTPASSWORDSLE->setText(QStringLiteral("km57"));
  // Setting the text raises no event that checks it.
  EXPECT_FALSE(dialog.NEWPASSWORDSLE->isEnabled());  // typing alone tells nothing
  EXPECT_TRUE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
  press_enter(*dialog.CURRENTPASSWORDSLE);
  EXPECT_TRUE(dialog.NEWPASSWORDSLE->isEnabled());
  EXPECT_TRUE(dialog.UNLOCKEDBMP->isVisibleTo(&dialog));
  // Clicking back into the current password starts the entry over.
  dialog.NEWPASSWORDSLE->setText(QStringLiteral("NEW1"));
  QFocusEvent click_in(QEvent::FocusIn, Qt::MouseFocusReason);
  // A FocusIn by mouse clears the current and new passwords and locks the new fields again.
  QApplication::sendEvent(dialog.CURRENTPASSWORDSLE, &click_in);
  EXPECT_TRUE(dialog.CURRENTPASSWORDSLE->text().isEmpty());
  EXPECT_TRUE(dialog.NEWPASSWORDSLE->text().isEmpty());
  EXPECT_TRUE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.NEWPASSWORDSLE->isEnabled());
  dialog.CURRENTPASSWORDSLE->setText(QStringLiteral("wrong"));
  press_enter(*dialog.CURRENTPASSWORDSLE);
  // A wrong password confirmed with Return leaves the fields locked.
  EXPECT_FALSE(dialog.NEWPASSWORDSLE->isEnabled());
  EXPECT_TRUE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
}

TEST_F(Newpassworddialog, ChangeRewritesTheLoggedOnUser) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<NEWPASSWORDDIALOG&>(d);
        // The surrounding spaces and lower case do not keep it from matching the default password.
        dialog.CURRENTPASSWORDSLE->setText(QStringLiteral(" km57 "));
        press_enter(*dialog.CURRENTPASSWORDSLE);
        dialog.NEWPASSWORDSLE->setText(QStringLiteral("NEW1"));
        dialog.RETYPEPASSWORDSLE->setText(QStringLiteral("NEW2"));
        ok(dialog);
        // A differing repetition keeps the dialog open and shows no box.
        EXPECT_TRUE(dialog.isVisible());  // the repetition differs
        dialog.RETYPEPASSWORDSLE->setText(QStringLiteral("NEW1"));
        ok(dialog);
      },
      "password dialog");
  CHANGEUANDP(nullptr);
  // The new password matches in lower case as well, and the old one is gone.
  EXPECT_TRUE(logs_on("ADMN", "new1"));
  EXPECT_FALSE(logs_on("ADMN", "KM57"));
}

TEST_F(Newpassworddialog, AddModeAddsAUserAndRefusesATakenName) {
  recorder().expect("There is a user with the same name!");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<NEWPASSWORDDIALOG&>(d);
        dialog.CURRENTPASSWORDSLE->setText(QStringLiteral("KM57"));
        press_enter(*dialog.CURRENTPASSWORDSLE);
        dialog.NEWPASSWORDSLE->setText(QStringLiteral("PW2"));
        dialog.RETYPEPASSWORDSLE->setText(QStringLiteral("PW2"));
        // The name check ignores case, so admn clashes with ADMN.
        dialog.SLENEWUSER->setText(QStringLiteral("admn"));
        ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.SLENEWUSER->setText(QStringLiteral("ipek"));
        ok(dialog);
      },
      "password dialog");
  ADDNEWUSER(nullptr);
  // The name is stored upper-cased with Turkish casing: ipek becomes İPEK.
  EXPECT_TRUE(logs_on("İPEK", "pw2"));
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
  // No file holds the new password's text.
  EXPECT_TRUE(files_containing("PW2").empty());
}

TEST_F(Newpassworddialog, CancelWritesNothing) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<NEWPASSWORDDIALOG&>(d);
        dialog.CURRENTPASSWORDSLE->setText(QStringLiteral("KM57"));
        press_enter(*dialog.CURRENTPASSWORDSLE);
        dialog.NEWPASSWORDSLE->setText(QStringLiteral("X"));
        dialog.RETYPEPASSWORDSLE->setText(QStringLiteral("X"));
        // Cancel after a confirmed change leaves the stored password as it was.
        dialog.findChild<QPushButton*>(QStringLiteral("PBIPTAL"))->click();
      },
      "password dialog");
  CHANGEUANDP(nullptr);
  EXPECT_TRUE(logs_on("ADMN", "KM57"));
}

}  // namespace
}  // namespace zelk::test
