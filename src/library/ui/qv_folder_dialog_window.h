// QVFOLDERDIALOGWINDOW: the folder a library backup goes to or a restore comes from. It opens on the
// library backup folder; SFFTXTVAL holds the edit's text after OK and stays empty after Cancel or the
// close box. The text is handed back as typed: the commands check it.
#pragma once

#include <QDialog>
#include <string>

#include "controls/edit/ui/right_sle.h"

namespace zelk {

class QVFOLDERDIALOGWINDOW : public QDialog {
  Q_OBJECT

 public:
  QVFOLDERDIALOGWINDOW(QWidget* owner, const std::string& sub_folder = {});

  void POSTINIT(const std::string& sub_folder);
  void PBTAMAM();
  void PBIPTAL();

  std::string SFFTXTVAL;
  PBFILESLE* SLEYEDDIZ = nullptr;
};

}  // namespace zelk
