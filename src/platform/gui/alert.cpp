/*
 * Builds the one-line notice window on a light blue ground with no close box. SETMES and set_text
 * replace its text. show paints it at once, and closes from the window system are ignored, so only
 * the caller's hide or destroy removes it.
 */
#include "platform/gui/alert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPalette>

#include "platform/gui/dialog_units.h"

namespace zelk {
namespace {

constexpr Qt::WindowFlags kAlertFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
const QColor kLightBlue(202, 202, 255);

// Without autoFillBackground the palette's Window colour is not painted, and the widget would show
// its parent's ground.
void paint_light_blue(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, kLightBlue);
  palette.setColor(QPalette::WindowText, Qt::black);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

ALERT::ALERT(QWidget* owner) : QDialog(owner) {
  setWindowFlags(kAlertFlags);
  setWindowTitle(QStringLiteral("Process Mesage..."));
  size_dialog_in_dialog_units(*this, 213, 29);
  paint_light_blue(*this);

  FT_IMES = new QLabel(QStringLiteral("Calculations are being done... Please wait!"), this);
  FT_IMES->setAlignment(Qt::AlignCenter);
  FT_IMES->setTextFormat(Qt::PlainText);
  FT_IMES->setFont(resource_font("Microsoft Sans Serif", 11));
  paint_light_blue(*FT_IMES);
  place_in_dialog_units(*FT_IMES, {4, 3, 204, 19});
}

void ALERT::SETMES(const std::string& text) { FT_IMES->setText(QString::fromStdString(text)); }

std::string ALERT::text() const { return FT_IMES->text().toStdString(); }

// Pumping events right after showing lets the notice appear before the caller starts its blocking
// work.
void ALERT::show() {
  QDialog::show();
  raise();
  QApplication::processEvents();
}

void ALERT::closeEvent(QCloseEvent* event) {
  // Alt+F4 and similar closes are refused. A close() from code passes on to QDialog.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace zelk
