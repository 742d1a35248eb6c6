// RM_RSEL_DLG: which of the two regular library pairs a price list or report uses. ISTYPE after the
// dialog: 1 air-dry, 2 dry-matter, 0 nothing (Cancel, the close box, or OK with both boxes clear).
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace zelk {

class RM_RSEL_DLG : public QDialog {
  Q_OBJECT

 public:
  explicit RM_RSEL_DLG(QWidget* owner);

  void POSTINIT();
  // A click on one of the boxes: it turns over, and a box that is now ticked clears the other.
  void BUTTONCLICK(QCheckBox* box);
  void PB_TAMAM();
  void PB_IPTAL();

  int ISTYPE = 0;

  QCheckBox* CB_HKM_REPORT = nullptr;
  QCheckBox* CB_KMM_REPORT = nullptr;
  QPushButton* PB_TAMAM_button = nullptr;
  QPushButton* PB_IPTAL_button = nullptr;
};

}  // namespace zelk
