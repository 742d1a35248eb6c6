// "Page Margin": the left margin and the position of the right margin, in inches from the left edge of
// the pad's 10-inch line.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zelk {

class PADWIN;

class MARGINDIALOG : public QDialog {
  Q_OBJECT
 public:
  explicit MARGINDIALOG(PADWIN* owner);

  QLineEdit* DCSLELM() const { return SLELM; }
  QLineEdit* DCSLERM() const { return SLERM; }

  QLineEdit* SLELM = nullptr;
  QLineEdit* SLERM = nullptr;
  QPushButton* PBOK = nullptr;
  QPushButton* PBCANCEL = nullptr;

  // The field's number in whole inches (a text that is no number counts as 0).
  static int whole_inches(const QLineEdit& field);

 private:
  void ok();
  PADWIN* owner_;
};

}  // namespace zelk
