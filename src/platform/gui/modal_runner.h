// Every modal dialog of the program runs through run_modal(), so that a test can stand in for the user
// at a dialog that some other window opens deep inside its own code.
//
// With no driver installed (the running program) run_modal() is QDialog::exec(). A test installs a
// driver: it is called from inside the dialog's own event loop once the dialog is up, fills controls and
// presses buttons. A dialog that the driver leaves open is reported to it and rejected, so a forgotten
// dialog fails the test instead of hanging it.
#pragma once

class QDialog;

namespace zelk {

class ModalDriver {
 public:
  virtual ~ModalDriver() = default;
  // Acts for the user at a dialog that has just been shown modally.
  virtual void drive(QDialog& dialog) = 0;
  // drive() returned and the events it posted have run, yet the dialog is still open; the runner
  // rejects it after this call.
  virtual void left_open(QDialog& dialog) = 0;
};

// Runs the dialog modally and returns its result (QDialog::Accepted, QDialog::Rejected or the code
// given to done()).
int run_modal(QDialog& dialog);

// Installs a driver and returns the previous one; nullptr puts the plain exec() back.
ModalDriver* install_modal_driver(ModalDriver* driver);
ModalDriver* modal_driver();

}  // namespace zelk
