/*
 * Tests two modal dialogs by scripting them. Each test first queues a callback with
 * test::modal_script(), then calls run_modal, which blocks until the scripted clicks close the
 * dialog; the result fields are checked only after that. The script must be queued before
 * run_modal, or nothing would close the dialog. RM_RSEL_DLG runs as one parameterised test, where
 * each case names a click sequence and the ISTYPE it should leave. QVFOLDERDIALOGWINDOW is checked
 * for its return code and for the path it leaves in SFFTXTVAL.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "library/library_backup.h"
#include "library/ui/qv_folder_dialog_window.h"
#include "library/ui/rm_rsel_dlg.h"
#include "platform/gui/modal_runner.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// One row of the RM_RSEL_DLG table: act runs inside the modal script while the dialog is open, and
// expected is the ISTYPE read after it closes.
struct BasisCase {
  const char* name;
  std::function<void(RM_RSEL_DLG&)> act;
  int expected;
};

class RmRselDlg : public ::testing::TestWithParam<BasisCase> {};

TEST_P(RmRselDlg, ReturnsTheChosenBasis) {
  const BasisCase c = GetParam();
  RM_RSEL_DLG dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Selection of Matrix"));
  // CB_HKM_REPORT starts checked, so OkAtOnce gets 1 without touching either box.
  EXPECT_TRUE(dialog.CB_HKM_REPORT->isChecked());
  // The lambda captures the dialog by reference and runs from inside run_modal's event loop, so
  // act works on the live dialog.
  test::modal_script().then([&](QDialog&) { c.act(dialog); }, "RM_RSEL_DLG");
  run_modal(dialog);
  EXPECT_EQ(dialog.ISTYPE, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RmRselDlg,
    ::testing::Values(BasisCase{"OkAtOnce", [](RM_RSEL_DLG& d) { d.PB_TAMAM_button->click(); }, 1},
                      BasisCase{"DryMatter",
                                [](RM_RSEL_DLG& d) {
                                  // Clicking CB_KMM_REPORT clears CB_HKM_REPORT, so the boxes
                                  // exclude each other, and accepting with only KMM checked gives
                                  // 2.
                                  d.CB_KMM_REPORT->click();
                                  EXPECT_FALSE(d.CB_HKM_REPORT->isChecked());
                                  d.PB_TAMAM_button->click();
                                },
                                2},
                      BasisCase{"BothCleared",
                                [](RM_RSEL_DLG& d) {
                                  // Clicking the already checked HKM box unchecks it and leaves
                                  // KMM unchecked, so no box is on and the result is 0.
                                  d.CB_HKM_REPORT->click();
                                  EXPECT_FALSE(d.CB_KMM_REPORT->isChecked());
                                  d.PB_TAMAM_button->click();
                                },
                                0},
                      BasisCase{"Cancel",
                                [](RM_RSEL_DLG& d) {
                                  // The choice is changed to KMM and then cancelled, which still
                                  // gives 0, so ISTYPE reflects only an accepted dialog.
                                  d.CB_KMM_REPORT->click();
                                  d.PB_IPTAL_button->click();
                                },
                                0}),
    test::RowName());

TEST(QvFolderDialogWindow, OkAtOnceGivesTheBackupFolder) {
  QVFOLDERDIALOGWINDOW dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("RM File (dBF) Backup/Import"));
  // The OK button is found by its object name "PBTAMAM", not through a member.
  test::modal_script().then([&](QDialog&) { dialog.findChild<QPushButton*>("PBTAMAM")->click(); }, "folder");
  // Accepting straight away returns 1 and stores the default backup folder unchanged.
  EXPECT_EQ(run_modal(dialog), 1);
  EXPECT_EQ(dialog.SFFTXTVAL, library_backup_folder());
}

TEST(QvFolderDialogWindow, EmptiedEditKeepsItOpenAndCancelGivesNothing) {
  // The second argument is added as a subfolder, so "Yedek" gives library_backup_folder() +
  // "/Yedek" in the edit.
  QVFOLDERDIALOGWINDOW dialog(nullptr, "Yedek");
  EXPECT_EQ(dialog.SLEYEDDIZ->text().toStdString(), library_backup_folder() + "/Yedek");
  test::modal_script().then(
      [&](QDialog&) {
        dialog.SLEYEDDIZ->setText(QString());
        // With the edit empty, PBTAMAM does not close the dialog, so an empty path is refused
        // while the dialog stays up.
        dialog.findChild<QPushButton*>("PBTAMAM")->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QPushButton*>("PBIPTAL")->click();
      },
      "folder");
  // Cancel returns 0 and leaves SFFTXTVAL empty, even though a folder was shown.
  EXPECT_EQ(run_modal(dialog), 0);
  EXPECT_EQ(dialog.SFFTXTVAL, "");
}

}  // namespace
}  // namespace zelk
