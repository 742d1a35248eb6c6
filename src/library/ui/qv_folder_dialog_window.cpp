#include "library/ui/qv_folder_dialog_window.h"

#include <QPushButton>

#include "library/library_backup.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

QVFOLDERDIALOGWINDOW::QVFOLDERDIALOGWINDOW(QWidget* owner, const std::string& sub_folder)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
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
  auto* ok = new OKPUSHBUTTON(this, 101, QStringLiteral("&Ok"));
  ok->setObjectName(QStringLiteral("PBTAMAM"));
  ok->setToolTip(QStringLiteral("Okey"));
  ok->setDefault(true);
  place_in_dialog_units(*ok, {156, 25, 52, 15});
  auto* cancel = new CANCELPUSHBUTTON(this, 102, QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("PBIPTAL"));
  cancel->setToolTip(QStringLiteral("Cancel"));
  cancel->setAutoDefault(false);
  place_in_dialog_units(*cancel, {212, 25, 48, 15});
  connect(ok, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(cancel, &QPushButton::clicked, this, [this] { PBIPTAL(); });
  POSTINIT(sub_folder);
}

void QVFOLDERDIALOGWINDOW::POSTINIT(const std::string& sub_folder) {
  std::string text = library_backup_folder();
  if (!sub_folder.empty()) text += "/" + sub_folder;
  SLEYEDDIZ->setText(QString::fromStdString(text));
  SLEYEDDIZ->SDBFNAME = QString::fromStdString(sub_folder);
  SLEYEDDIZ->SFDIALOGCAPTION = QStringLiteral("Select the Directory Where You Want to Backup/Retrieve the RM File:");
  setWindowTitle(QStringLiteral("RM File (dBF) Backup/Import"));
}

void QVFOLDERDIALOGWINDOW::PBTAMAM() {
  if (SLEYEDDIZ->text().isEmpty()) {
    SLEYEDDIZ->setFocus();
    return;
  }
  SFFTXTVAL = SLEYEDDIZ->text().toStdString();
  done(1);
}

void QVFOLDERDIALOGWINDOW::PBIPTAL() { done(0); }

}  // namespace zelk
