/*
 * Drives the operation detail dialog with modal scripts: YENIISLETMEAC or TEMELISLBILDEG opens it
 * modally, the scripted handler fills its edits and presses OK or Cancel, and the test then checks
 * folders, globals and the rows of the operations table. The fixture runs the operations start
 * checks first, so the table starts with a single row, the Base operation.
 */
#include "operations/ui/isletme_detay_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "core/folders.h"
#include "core/operation_globals.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "operations/ui/operation_commands.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class IsletmeDetayDlg : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
  }
  // Edit 0 holds the operation code and edit 1 the producer; the other edits keep whatever the
  // dialog put in them.
  static void fill(ISLETME_DETAY_DLG& dialog, const QString& code, const QString& producer) {
    dialog.edits[0]->setText(code);
    dialog.edits[1]->setText(producer);
  }
  // The buttons are found by object name, so renaming PBTAMAM or PBIPTAL in the dialog makes
  // findChild return null here.
  static void ok(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click(); }
  static void cancel(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("PBIPTAL"))->click(); }
};

TEST_F(IsletmeDetayDlg, NewOperationFarm1GetsItsFoldersRegistryAndLibraries) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETME_DETAY_DLG&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open a New Operation"));
        fill(dialog, QStringLiteral("FARM1"), QStringLiteral("Producer One  "));
        dialog.edits[8]->setText(QStringLiteral("farm@example.org"));
        ok(dialog);
      },
      "new operation");
  // Returns only after the handler has pressed OK, so every check below sees what that OK stored.
  YENIISLETMEAC(nullptr);
  const std::string root = CDATAROOT + "/Isletme/FARM1";
  EXPECT_TRUE(fs::is_directory(root + "/Data"));
  EXPECT_TRUE(fs::exists(root + "/FARM1.DBF"));
  // Streaming the file name labels which library file did not reach the new folder.
  for (const char* file : kOperationLibraryFiles) EXPECT_TRUE(fs::exists(root + "/" + file)) << file;
  EXPECT_EQ(CISLKODU, "FARM1");
  EXPECT_TRUE(LCOKISLETME);
  // The row is appended last, and the producer's trailing spaces are dropped; edits 0 to 8 fill
  // the nine columns in order, so the six edits between producer and edit 8 leave six empty
  // fields.
  EXPECT_EQ(dbfread_rows(operations_table_path()).back(), "FARM1|Producer One|||||||farm@example.org");
}

TEST_F(IsletmeDetayDlg, CodesThatLeaveTheFolderOrExistAreRefused) {
  // Expected in this order: the code that leaves the folder, then the code that already exists.
  recorder().expect("The operation code cannot be used as a folder name!");
  recorder().expect("The entered operation code is available!");
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETME_DETAY_DLG&>(d);
        // The empty code raises no box, so neither expected message is used up here.
        ok(dialog);  // empty code: focus only
        EXPECT_TRUE(dialog.isVisible());
        fill(dialog, QStringLiteral("../x"), QStringLiteral("Someone"));
        ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        // The spaces around the code do not stop it from matching the Base operation that is
        // already there.
        fill(dialog, QStringLiteral(" Base "), QStringLiteral("Someone"));
        ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        cancel(dialog);
      },
      "new operation");
  YENIISLETMEAC(nullptr);
  // at(1) is the second box, the one for the existing code.
  EXPECT_EQ(recorder().boxes().at(1).caption, "Waning...");
  EXPECT_FALSE(fs::exists(CDATAROOT + "/x"));
  EXPECT_FALSE(fs::exists(CDATAROOT + "/Isletme"));
  // All three refusals and the Cancel leave the table with the Base row alone.
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
}

// Built directly, not modally; the conversion runs when focus leaves the code edit, which the sent
// FocusOut stands for: each of Ç, ğ, ü, ş, ı, ö and İ becomes C, g, u, s, i, o and I, while the
// hyphen stays.
TEST_F(IsletmeDetayDlg, TurkishLettersOfTheCodeBecomePlain) {
  ISLETME_DETAY_DLG dialog(nullptr);
  dialog.edits[0]->setText(QStringLiteral("Çiftlik-ğüşıöİ"));
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(dialog.edits[0], &leave);
  EXPECT_EQ(dialog.edits[0]->text(), QStringLiteral("Ciftlik-gusioI"));
  EXPECT_EQ(dialog.edits[0]->maxLength(), 15);
}

// TEMELISLBILDEG shows the Base operation with its code read-only, and OK writes the row back in
// place rather than adding one.
TEST_F(IsletmeDetayDlg, BaseOperationIsShownWithItsCodeLockedAndRewritten) {
  modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<ISLETME_DETAY_DLG&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Base Operation Information"));
        EXPECT_EQ(dialog.edits[0]->text(), QStringLiteral("Base"));
        EXPECT_TRUE(dialog.edits[0]->isReadOnly());
        dialog.edits[1]->setText(QStringLiteral("New producer"));
        ok(dialog);
      },
      "base operation");
  TEMELISLBILDEG(nullptr);
  const auto rows = dbfread_rows(operations_table_path());
  ASSERT_EQ(rows.size(), 1u);
  // Eighteen characters are "Base", a bar, the 12-letter producer and a bar, so only the first two
  // fields are compared.
  EXPECT_EQ(rows[0].substr(0, 18), "Base|New producer|");
}

}  // namespace
}  // namespace zelk::test
