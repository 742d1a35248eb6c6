// BM_EKLE_DLG, "Nutrient Properties Writing": the name, abbreviation, unit and decimals of one
// nutrient-definition row. It only normalises what is typed and reports what changed; the definition
// editor checks a new abbreviation against its rows and writes the row.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "library/definition_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class BM_EKLE_DLG : public QDialog {
  Q_OBJECT
 public:
  // {name, abbreviation, unit, decimals}; a blank text is no value.
  BM_EKLE_DLG(QWidget* owner, const std::array<std::string, 4>& values);

  // The exported members (SBMADI, SKISALTMA, SBRIM, SDESIM, LADEG, LBDEG).
  NutrientProperties exported;

  void POSTINIT(const std::array<std::string, 4>& values);
  // The normalising of a field the focus leaves.
  void EDITFOCUSCHANGE(QLineEdit* edit);
  void PB_OK();
  void PB_IPTAL();

  QLineEdit* SLE_BMADI = nullptr;
  QLineEdit* SLE_KISALTMA = nullptr;
  QLineEdit* SLE_BRIM = nullptr;
  QLineEdit* SLE_DESIM = nullptr;
  QPushButton* PB_OK_BUTTON = nullptr;
  QPushButton* PB_IPTAL_BUTTON = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelk
