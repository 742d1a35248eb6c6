#include "platform/gui/modal_runner.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace zelk {
namespace {

ModalDriver* g_driver = nullptr;

// The driver may press a button whose effect is queued (a deferred accept, a nested box); give those
// one more pass of the loop before calling the dialog abandoned.
void reject_if_left_open(QPointer<QDialog> dialog, ModalDriver* driver) {
  QTimer::singleShot(0, dialog.data(), [dialog, driver] {
    if (!dialog || !dialog->isVisible()) return;
    driver->left_open(*dialog);
    // done() rather than reject(): windows that refuse Escape override reject().
    if (dialog) dialog->done(QDialog::Rejected);
  });
}

}  // namespace

int run_modal(QDialog& dialog) {
  ModalDriver* driver = g_driver;
  if (driver == nullptr) return dialog.exec();
  QPointer<QDialog> guard(&dialog);
  // A zero timer owned by the dialog fires inside the dialog's own exec() loop, after it is shown.
  QTimer::singleShot(0, &dialog, [guard, driver] {
    if (!guard) return;
    driver->drive(*guard);
    if (guard && guard->isVisible()) reject_if_left_open(guard, driver);
  });
  return dialog.exec();
}

ModalDriver* install_modal_driver(ModalDriver* driver) {
  ModalDriver* previous = g_driver;
  g_driver = driver;
  return previous;
}

ModalDriver* modal_driver() { return g_driver; }

}  // namespace zelk
