/*
 * Tests the log-on dialog that picks an operation and a user and checks the password;
 * run_start_logon runs it modally and reports whether log-on succeeded. The password is compared
 * without regard to letter case, a blank entry is not a try, four wrong tries each show a box and
 * the fifth closes the dialog silently. A success sets CKULLANICI, CISLKODU, CISLPATH and
 * CDATAPATH, and the lock images switch only when the password edit loses focus.
 */
#include "operations/ui/isletme_gir_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/folders.h"
#include "operations/new_operation.h"
#include "core/operation_globals.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class Isletmegirdlg : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
  }
  // Dereferences findChild directly, so an unknown object name crashes the test instead of failing
  // it.
  static QPushButton& button(QDialog& dialog, const char* name) {
    return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // One try at the dialog: the password typed, OK pressed.
  static void type_and_ok(ISLETMEGIRDLG& dialog, const QString& password) {
    dialog.SLE_PWORD->setText(password);
    button(dialog, "PBTAMAM").click();
  }
};

TEST_F(Isletmegirdlg, FreshMachineLogsOnAsTheDefaultUserInAnyLetterCase) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETMEGIRDLG&>(d);
        // A fresh machine offers only the Base operation and the default user.
        EXPECT_EQ(dialog.CB_ISLSEC->currentText(), QStringLiteral("Base"));
        EXPECT_EQ(dialog.CB_UNAME->currentText(), QStringLiteral("ADMN"));
        EXPECT_TRUE(dialog.windowTitle().isEmpty());
        type_and_ok(dialog, QStringLiteral("kM57"));
      },
      "log-on");
  ASSERT_TRUE(run_start_logon());
  // The user name is stored padded to 20 characters: four letters and 16 spaces.
  EXPECT_EQ(CKULLANICI, "ADMN" + std::string(16, ' '));
  EXPECT_EQ(CISLKODU, "Base");
  EXPECT_EQ(CDATAPATH, CDATAROOT + "/Data");
  // No file holds the upper-cased password text, so log-on writes the password nowhere in that
  // plain form.
  EXPECT_TRUE(files_containing("KM57").empty());
}

TEST_F(Isletmegirdlg, FourWrongPasswordsAreToldAndTheFifthEndsTheLogOn) {
  // Only four boxes: the fifth wrong try ends the dialog without one.
  for (int i = 0; i < 4; ++i) recorder().expect("Invalid password!");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETMEGIRDLG&>(d);
        type_and_ok(dialog, QStringLiteral("   "));  // nothing typed: not a try
        for (int i = 0; i < 4; ++i) {
          type_and_ok(dialog, QStringLiteral("WRONG"));
          // Each wrong try resets the edit to 15 spaces, the field's full width.
          EXPECT_EQ(dialog.SLE_PWORD->text(), QString(15, QLatin1Char(' ')));
          EXPECT_TRUE(dialog.isVisible());
        }
        type_and_ok(dialog, QStringLiteral("WRONG"));
        EXPECT_FALSE(dialog.isVisible());
      },
      "log-on");
  EXPECT_FALSE(run_start_logon());
  // Four boxes prove that the blank entry and the closing fifth try showed none.
  EXPECT_EQ(recorder().boxes().size(), 4u);
  EXPECT_TRUE(CKULLANICI.empty());
}

// Shown, not modal, so the edit can take focus and receive the FocusOut directly.
TEST_F(Isletmegirdlg, TypingTheRightPasswordOpensNothingUntilItIsConfirmed) {
  ISLETMEGIRDLG dialog;
  dialog.show();
  dialog.SLE_PWORD->setFocus();
  dialog.SLE_PWORD->setText(QStringLiteral("KM57"));
  // Setting the text alone checks nothing; the images still show the lock.
  EXPECT_TRUE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.UNLOCKEDBMP->isVisibleTo(&dialog));
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(dialog.SLE_PWORD, &leave);
  EXPECT_TRUE(dialog.UNLOCKEDBMP->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
}

// Each FocusOut with a wrong password counts as a try and shows a box, so the OK below is the
// fifth try and ends the dialog.
TEST_F(Isletmegirdlg, LeavingTheFieldWithAWrongPasswordIsATry) {
  ISLETMEGIRDLG dialog;
  dialog.show();
  for (int i = 0; i < 4; ++i) {
    recorder().expect("Invalid password!");
    dialog.SLE_PWORD->setText(QStringLiteral("GUESS"));
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(dialog.SLE_PWORD, &leave);
    EXPECT_TRUE(dialog.LOCKEDBMP->isVisibleTo(&dialog));
  }
  type_and_ok(dialog, QStringLiteral("KM57X"));
  // A dialog ended by the fifth failure reports result 0 and no log-on.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(dialog.LOGONOK);
}

TEST_F(Isletmegirdlg, ChosenOperationBecomesCurrent) {
  // FARM1 is added, then Base is made current again, so the combo lists two operations with FARM1
  // at index 1.
  ASSERT_TRUE(open_new_operation({"FARM1", "Producer", "", "", "", "", "", "", ""}, {}));
  set_current_operation("Base");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETMEGIRDLG&>(d);
        ASSERT_EQ(dialog.CB_ISLSEC->count(), 2);
        dialog.CB_ISLSEC->setCurrentIndex(1);
        type_and_ok(dialog, QStringLiteral("KM57"));
      },
      "log-on");
  ASSERT_TRUE(run_start_logon());
  EXPECT_EQ(CISLKODU, "FARM1");
  EXPECT_EQ(CISLPATH, CDATAROOT + "/Isletme/FARM1");
  // The data folder is always the Data subfolder of the chosen operation's folder.
  EXPECT_EQ(CDATAPATH, CISLPATH + "/Data");
}

TEST_F(Isletmegirdlg, CancelEndsWithoutLogOn) {
  // Cancel presses PBIPTAL directly, without typing a password.
  modal_script().then([](QDialog& d) { button(d, "PBIPTAL").click(); }, "log-on");
  EXPECT_FALSE(run_start_logon());
}

}  // namespace
}  // namespace zelk::test
