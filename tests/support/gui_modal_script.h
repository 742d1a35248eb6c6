// The test's stand-in for the user at modal dialogs. Every GUI test case gets a fresh, empty script:
// a modal dialog opened through run_modal() takes the next handler, which fills its controls and
// presses a button. A dialog with no handler left, or one that its handler leaves open, fails the test
// and is rejected, so it never hangs the run. Handlers never used fail the test at its end.
#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/modal_runner.h"

class QDialog;
class QWidget;

namespace zelk::test {

using ModalHandler = std::function<void(QDialog&)>;

class ModalScript final : public ModalDriver {
 public:
  // The next modal dialog is handed to `handler`; `what` names it in failure messages.
  ModalScript& then(ModalHandler handler, std::string what = "dialog");
  std::size_t pending() const { return handlers_.size(); }
  // Names of handlers not used so far; clears them.
  std::vector<std::string> take_unused();

  void drive(QDialog& dialog) override;
  void left_open(QDialog& dialog) override;

 private:
  struct Step {
    ModalHandler handler;
    std::string what;
  };
  std::deque<Step> handlers_;
};

// The script of the running test case.
ModalScript& modal_script();

// What a message box showed.
struct ShownBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* owner = nullptr;
  bool modal = false;
  QMessageBox::StandardButtons buttons;
};

// A handler that reads a message box into `into` and presses `button`.
ModalHandler read_box_and_press(ShownBox& into, QMessageBox::StandardButton button = QMessageBox::Ok);

// Installs the per-test script listener (called by the GUI test main).
void install_modal_script_listener();

}  // namespace zelk::test
