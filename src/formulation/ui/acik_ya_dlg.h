// The note "It's still open!": a small borderless pop-up that the shell shows for half a second when
// the user asks for an entry window that is open already. It takes no input and runs no modal loop.
#pragma once

#include <QDialog>

class QLabel;

namespace zelk {

class ACIKYADLG final : public QDialog {
  Q_OBJECT

 public:
  explicit ACIKYADLG(QWidget* owner);
  // The note never runs a modal loop.
  void EXECMODAL() {}

  QLabel* FT_MESS = nullptr;
};

}  // namespace zelk
