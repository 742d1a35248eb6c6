/*
 * Builds the modal backup and restore folder dialog. The constructor lays out a file edit with
 * browse support and OK and Cancel buttons, then calls POSTINIT. POSTINIT fills the edit from the
 * library backup folder, adds the optional sub folder, and sets the captions. OK stores the edit's
 * text in SFFTXTVAL and closes with 1. Cancel closes with 0.
 */
#include "library/ui/qv_folder_dialog_window.h"

#include <QPushButton>

#include "library/library_backup.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

QVFOLDERDIALOGWINDOW::QVFOLDERDIALOGWINDOW(QWidget* owner, const std::string& sub_folder)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("QVFOLDERDIALOGWINDOW"));
  size_dialog_in_dialog_units(*this, 268, 48);
  setWindowIcon(resource_icon("ZEKMAIN"));
  // The folder edit with its browse button, which (like a double click) opens the folder chooser.
  SLEYEDDIZ = new PBFILESLE(this, 100);
  SLEYEDDIZ->setObjectName(QStringLiteral("SLEYEDDIZ"));
  SLEYEDDIZ->place(dialog_units_to_pixels({8, 11, 256, 11}, font()));
  SLEYEDDIZ->NDIALOGTYPE = 2;
  SLEYEDDIZ->XFILTER = QStringList{QStringLiteral("*.DBF"), QStringLiteral("*.*")};
  const OkCancelButtons buttons = add_ok_cancel_buttons(*this, {"PBTAMAM", 101, {156, 25, 52, 15}},
                                                        {"PBIPTAL", 102, {212, 25, 48, 15}}, [this] { PBTAMAM(); },
                                                        [this] { PBIPTAL(); });
  // With auto-default off, focusing Cancel does not make it the button that Enter presses.
  buttons.cancel->setAutoDefault(false);
  POSTINIT(sub_folder);
}

void QVFOLDERDIALOGWINDOW::POSTINIT(const std::string& sub_folder) {
  std::string text = library_backup_folder();
  // An empty sub folder leaves the plain backup folder. Otherwise the sub folder is appended after
  // a slash, so folder "B" and sub folder "X" give "B/X".
  if (!sub_folder.empty()) text += "/" + sub_folder;
  SLEYEDDIZ->setText(QString::fromStdString(text));
  SLEYEDDIZ->SDBFNAME = QString::fromStdString(sub_folder);
  SLEYEDDIZ->SFDIALOGCAPTION = QStringLiteral("Select the Directory Where You Want to Backup/Retrieve the RM File:");
  setWindowTitle(QStringLiteral("RM File (dBF) Backup/Import"));
}

void QVFOLDERDIALOGWINDOW::PBTAMAM() {
  // An empty edit keeps the dialog open and puts focus back in the edit, so SFFTXTVAL is only ever
  // set from a non-empty text.
  if (SLEYEDDIZ->text().isEmpty()) {
    SLEYEDDIZ->setFocus();
    return;
  }
  SFFTXTVAL = SLEYEDDIZ->text().toStdString();
  done(1);
}

void QVFOLDERDIALOGWINDOW::PBIPTAL() { done(0); }

}  // namespace zelk
