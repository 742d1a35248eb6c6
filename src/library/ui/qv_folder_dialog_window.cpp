#include "library/ui/qv_folder_dialog_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "library/library_backup.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

PBFILESLE::PBFILESLE(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), browse_(new QPushButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(edit_, 1);
  browse_->setText(QStringLiteral("..."));
  browse_->setAutoDefault(false);
  browse_->setFixedWidth(24);
  layout->addWidget(browse_);
  connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
}

void PBFILESLE::browse() {
  QFileDialog chooser(this, SFDIALOGCAPTION, edit_->text());
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  if (run_modal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  QString folder = chooser.selectedFiles().front();
  if (!SDBFNAME.isEmpty()) {
    if (!folder.endsWith('/')) folder += '/';
    folder += SDBFNAME;
  }
  edit_->setText(folder);
}

QVFOLDERDIALOGWINDOW::QVFOLDERDIALOGWINDOW(QWidget* owner, const std::string& sub_folder)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setObjectName(QStringLiteral("QVFOLDERDIALOGWINDOW"));
  size_dialog_in_dialog_units(*this, 268, 48);
  setWindowIcon(resource_icon("ZEKMAIN"));
  SLEYEDDIZ = new PBFILESLE(this);
  SLEYEDDIZ->setObjectName(QStringLiteral("SLEYEDDIZ"));
  place_in_dialog_units(*SLEYEDDIZ, {8, 11, 256, 11});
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
    SLEYEDDIZ->edit()->setFocus();
    return;
  }
  SFFTXTVAL = SLEYEDDIZ->text().toStdString();
  done(1);
}

void QVFOLDERDIALOGWINDOW::PBIPTAL() { done(0); }

}  // namespace zelk
