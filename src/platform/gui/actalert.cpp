/*
 * Builds the progress window: a counter label and a Stop button whose click only sets LDURDUR. The
 * job keeps polling that flag. COUNTER counts every step but repaints and pumps events at most
 * once per update_interval_ms. POSTINIT resets the flag, the count and the timer, so a window can
 * be reused for the next job. DDESTROY removes the button, and closeEvent ignores closes coming
 * from the window system.
 */
#include "platform/gui/actalert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/gui/dialog_units.h"
#include "platform/gui/picture_provider.h"

namespace zelk {
namespace {

// Title bar without a system menu, hence without a close box.
constexpr Qt::WindowFlags kAlertFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace

ACTALERT::ACTALERT(QWidget* owner) : NEWDIALOGWINDOW(owner, false) {
  // The title-hint flags without WindowSystemMenuHint leave no close box on the frame.
  setWindowFlags(kAlertFlags);
  const QString caption = QStringLiteral("Process are being carried out... Please wait!");
  setWindowTitle(caption);
  setStatusTip(caption);
  setWindowIcon(platform_picture("ZEKMAIN"));
  size_dialog_in_dialog_units(*this, 228, 44);

  FT_COUNTER = new QLabel(QStringLiteral("Getting ready...."), this);
  FT_COUNTER->setAlignment(Qt::AlignCenter);
  FT_COUNTER->setTextFormat(Qt::PlainText);
  FT_COUNTER->setFont(resource_font("Microsoft Sans Serif", 11, true));
  place_in_dialog_units(*FT_COUNTER, {8, 3, 212, 15});

  auto* button = new QPushButton(this);
  button->setIcon(platform_picture("RUNSTOP"));
  button->setToolTip(QStringLiteral("Stop"));
  place_in_dialog_units(*button, {102, 22, 24, 18});
  // The icon is 6 px smaller than the button's shorter side, but never below 8. For example, a
  // 36×27 px button gets a 21 px icon.
  const int side = std::max(8, std::min(button->width(), button->height()) - 6);
  button->setIconSize(QSize(side, side));
  connect(button, &QPushButton::clicked, this, [this] { PBIPTAL(); });
  stop_button_ = button;

  POSTINIT();
}

void ACTALERT::POSTINIT() {
  LDURDUR = false;
  NSAYAC = 0;
  // An invalid timer makes the next COUNTER show its count at once.
  shown_.invalidate();
}

void ACTALERT::CAPANDMESSCHANGE() {
  setWindowTitle(QStringLiteral("Process message..."));
  FT_COUNTER->setText(QStringLiteral("File data is being read. Please wait!"));
}

void ACTALERT::COUNTER() {
  ++NSAYAC;
  // The count always advances. With the default 50 ms, steps arriving 10 ms apart update the label
  // about every fifth step.
  if (shown_.isValid() && shown_.elapsed() < update_interval_ms) return;
  shown_.start();
  FT_COUNTER->setText(QStringLiteral("iteration: ") + QString::number(NSAYAC));
  // The return value is ignored here because YIELD always returns true.
  YIELD();
}

bool ACTALERT::YIELD() {
  QApplication::processEvents();
  return true;
}

void ACTALERT::PBIPTAL() { LDURDUR = true; }

void ACTALERT::DDESTROY() {
  if (!stop_button_) return;
  stop_button_->hide();
  // The QPointer turns null after the delete, so a second DDESTROY returns early.
  delete stop_button_.data();
}

void ACTALERT::show() {
  // processEvents after showing lets the window paint before the caller's work blocks the event
  // loop.
  QDialog::show();
  raise();
  QApplication::processEvents();
}

void ACTALERT::hide() { QDialog::hide(); }

std::string ACTALERT::line() const { return FT_COUNTER->text().toStdString(); }

void ACTALERT::closeEvent(QCloseEvent* event) {
  // The window manager's close (Alt+F4) is not offered; the job's own destroy is.
  if (event->spontaneous()) {
    // Only spontaneous closes from the window system are refused. A close() from code still goes
    // through.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace zelk
