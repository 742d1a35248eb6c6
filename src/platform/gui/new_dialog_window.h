// The program's dialog window: a QDialog that also tells its controls when the mouse moves onto and off
// them, for controls that react to hovering (the hot-tracked buttons).
#pragma once

#include <QDialog>

namespace zelk {

// A control that wants to hear of the mouse entering and leaving it.
class MouseHoverControl {
 public:
  virtual ~MouseHoverControl() = default;
  virtual void MOUSEENTER() = 0;
  virtual void MOUSEEXIT() = 0;
};

class NEWDIALOGWINDOW : public QDialog {
  Q_OBJECT
 public:
  explicit NEWDIALOGWINDOW(QWidget* owner, bool modal = false);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void watch(QObject* object);
};

}  // namespace zelk
