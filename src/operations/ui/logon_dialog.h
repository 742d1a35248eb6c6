// LOGONDIALOG: the small two-field log-on with three tries. Its owner reads LOGONOK and LOGONID after
// it ends.
#pragma once

#include <QDialog>
#include <string>

#include "controls/ui/control_subclasses.h"

class QLineEdit;

namespace zelk {

class LOGONDIALOG : public QDialog, public CancelOwner {
  Q_OBJECT
 public:
  explicit LOGONDIALOG(QWidget* owner = nullptr);

  bool LOGONOK = false;
  std::string LOGONID;

  void PBTAMAM();
  void PBIPTAL() override;

  QLineEdit* NAME = nullptr;
  QLineEdit* PASSWORD = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { PBIPTAL(); }

 private:
  unsigned attempt_ = 1;
};

}  // namespace zelk
