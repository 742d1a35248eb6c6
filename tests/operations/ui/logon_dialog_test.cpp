/*
 * Tests LOGONDIALOG run through run_modal, which returns 1 on a log-on and 0 otherwise, with
 * LOGONOK and LOGONID holding the outcome. SetUp asserts that KONTPWDBF succeeds, so the user
 * table and its default user are there. A failed try with a name shows one box and clears the
 * name, a try without a name fails silently, and the third failure ends the dialog with no box.
 */
#include "operations/ui/logon_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "operations/ops_fixture.h"
#include "operations/user_table.h"
#include "platform/gui/modal_runner.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

class Logondialog : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    ASSERT_TRUE(KONTPWDBF());
  }
  static void attempt(LOGONDIALOG& dialog, const QString& name, const QString& password) {
    dialog.NAME->setText(name);
    dialog.PASSWORD->setText(password);
    // Fills both edits before pressing OK, so each call is one whole try.
    dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
  }
};

TEST_F(Logondialog, ThirdFailureEndsItWithoutAMessage) {
  recorder().expect("Geçersiz giriş teşebbüsü!");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<LOGONDIALOG&>(d);
        attempt(dialog, QStringLiteral("ADMN"), QStringLiteral("BAD"));
        // A failed try empties the name edit.
        EXPECT_TRUE(dialog.NAME->text().isEmpty());
        attempt(dialog, QString(), QStringLiteral("BAD"));  // no name: a try without a message
        // The third failure: the dialog ends, and no box beyond the first try's is shown.
        attempt(dialog, QStringLiteral("ADMN"), QStringLiteral("BAD"));
      },
      "log-on");
  // The scripted handler runs once run_modal shows this dialog.
  LOGONDIALOG dialog;
  EXPECT_EQ(run_modal(dialog), 0);
  EXPECT_FALSE(dialog.LOGONOK);
  // One box only, from the first try.
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

TEST_F(Logondialog, DefaultUserLogsOnWithALowerCasePassword) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<LOGONDIALOG&>(d);
        dialog.NAME->setText(QStringLiteral("ADMN"));
        // The password matches although it is typed in lower case.
        dialog.PASSWORD->setText(QStringLiteral("km57"));
        dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
      },
      "log-on");
  LOGONDIALOG dialog;
  EXPECT_EQ(run_modal(dialog), 1);
  EXPECT_TRUE(dialog.LOGONOK);
  // LOGONID holds the name padded to 20 characters.
  EXPECT_EQ(dialog.LOGONID, "ADMN" + std::string(16, ' '));
}

TEST_F(Logondialog, CancelAfterAFailureLeavesNoLogOn) {
  recorder().expect("Geçersiz giriş teşebbüsü!");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<LOGONDIALOG&>(d);
        attempt(dialog, QStringLiteral("ADMN"), QStringLiteral("BAD"));
        dialog.findChild<QPushButton*>(QStringLiteral("PBIPTAL"))->click();
      },
      "log-on");
  LOGONDIALOG dialog;
  run_modal(dialog);
  EXPECT_FALSE(dialog.LOGONOK);
  // Cancel after a failure leaves no user name behind.
  EXPECT_TRUE(dialog.LOGONID.empty());
}

// Escape in either edit is the Cancel button: no log-on, and the dialog ends at once.
TEST_F(Logondialog, EscapeInEitherEditCancels) {
  for (const char* edit : {"NAME", "PASSWORD"}) {
    // Labels any failure with the edit the Escape was sent to.
    SCOPED_TRACE(edit);
    modal_script().then(
        [edit](QDialog& d) {
          auto& dialog = dynamic_cast<LOGONDIALOG&>(d);
          dialog.NAME->setText(QStringLiteral("ADMN"));
          dialog.PASSWORD->setText(QStringLiteral("km57"));
          QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          // The edit is looked up by object name, which must match the member's name.
          QApplication::sendEvent(dialog.findChild<QLineEdit*>(QString::fromLatin1(edit)), &escape);
        },
        "log-on");
    // A fresh dialog each round, so the first round's outcome cannot carry over.
    LOGONDIALOG dialog;
    EXPECT_EQ(run_modal(dialog), 0);
    EXPECT_FALSE(dialog.LOGONOK);
    EXPECT_TRUE(dialog.LOGONID.empty());
  }
}

}  // namespace
}  // namespace zelk::test
