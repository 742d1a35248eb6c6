// MBM_WIND, "Macro Nutrient New Value Entry": asks for a new value of one macro nutrient. The caller
// reads CTXTVAL after the dialog ends: OK gives the typed value as a number cell with four decimals,
// Cancel leaves the value the dialog was opened with (so an unchanged value means nothing to do).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "controls/ui/control_subclasses.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class MBM_WIND : public QDialog, public CancelOwner {
  Q_OBJECT
 public:
  // {prompt, current value}
  MBM_WIND(QWidget* owner, const std::array<std::string, 2>& prompt_and_value);

  std::string CTXTVAL;

  void POSTINIT(const std::array<std::string, 2>& prompt_and_value);
  void EDITFOCUSCHANGE();
  void PBTAMAM();
  void PBIPTAL() override;

  QLabel* FIXEDTEXT1 = nullptr;
  QLineEdit* MBM_EDIT = nullptr;
  QPushButton* BTAMAM = nullptr;
  QPushButton* BIPTAL = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelk
