/*
 * Builds the frameless start-up log-on dialog and decides when a password counts as a try. build
 * lays out a drawn picture, the titles and the operation, user and password controls, and fill
 * loads both lists from LogonCheck. OK and leaving the password field by Tab or mouse for another
 * control both reach check_.attempt. A failed try blanks the field, an exhausted one ends the
 * dialog with 0, and success runs complete_logon before LOGONOK and LOGONID are set and the dialog
 * ends with 1. run_start_logon copies LOGONID into CKULLANICI only on that outcome.
 */
#include "operations/ui/isletme_gir_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/operation_globals.h"
#include "operations/ui/ops_dialog_parts.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Written into the password field after a failed try; confirm_on_leaving treats an all-space text
// as nothing typed, so these blanks are never confirmed there.
const QString kPasswordBlanks(15, QLatin1Char(' '));

// Sets the palette role to the colour and turns on auto fill, without which the widget would not
// paint that background itself.
void paint(QWidget& widget, QRgb background, QPalette::ColorRole role = QPalette::Window) {
  QPalette pal = widget.palette();
  pal.setColor(role, QColor::fromRgb(background));
  widget.setPalette(pal);
  widget.setAutoFillBackground(true);
}

// The picture above the log-on fields. The program ships no splash bitmap of its own, so it is drawn:
// a field-green gradient, the program's icon and a grain of the theme's colours, at the control's size.
QPixmap splash_picture(QSize size) {
  QPixmap pixmap(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0.0, QColor(225, 240, 250));
  sky.setColorAt(0.62, QColor(240, 248, 236));
  sky.setColorAt(0.63, QColor(142, 190, 96));
  sky.setColorAt(1.0, QColor(76, 140, 58));
  painter.fillRect(pixmap.rect(), sky);
  // Rolling hills over the horizon.
  QPainterPath hills;
  const double w = size.width();
  const double h = size.height();
  hills.moveTo(0, h * 0.66);
  hills.cubicTo(w * 0.25, h * 0.52, w * 0.45, h * 0.70, w * 0.65, h * 0.60);
  hills.cubicTo(w * 0.80, h * 0.54, w * 0.92, h * 0.60, w, h * 0.58);
  hills.lineTo(w, h);
  hills.lineTo(0, h);
  // The path runs along the curve, down the right edge and back along the bottom, so fillPath
  // paints everything below the curve.
  hills.closeSubpath();
  painter.fillPath(hills, QColor(112, 170, 78));
  // The icon's side is 42% of the shorter edge: for a 400 by 200 pixel picture that is 84 pixels,
  // drawn at x 158 and y 24.
  const int icon_side = static_cast<int>(std::min(w, h) * 0.42);
  const QPixmap icon = resource_icon("ZEKMAIN").pixmap(icon_side, icon_side);
  painter.drawPixmap(QPoint(static_cast<int>(w - icon_side) / 2, static_cast<int>(h * 0.12)), icon);
  return pixmap;
}

}  // namespace

ISLETMEGIRDLG::ISLETMEGIRDLG(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  setWindowTitle(QString());
  build();
  fill();
}

void ISLETMEGIRDLG::build() {
  size_dialog_in_dialog_units(*this, 556, 402);
  auto* picture = ops_fixed_text(*this, "FBMP_MAIN", QString(), {8, 7, 540, 284});
  // The label already has its final size, so the picture is drawn at that size, and scaled
  // contents keep it filling the label.
  picture->setPixmap(splash_picture(picture->size()));
  picture->setScaledContents(true);
  ops_group_box(*this, "GB_ISLGIR", QString(), {8, 299, 540, 96});

  auto* title = ops_fixed_text(*this, "FT_BASLIK",
                               QStringLiteral("ZELK_Did 2.7I - Least Cost Mixed Feed and Ration Formulation Program"),
                               {20, 310, 280, 51});
  QFont title_font = resource_font("Brush Script MT", 18, true);
  title_font.setItalic(true);
  title->setFont(title_font);
  title->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
  title->setWordWrap(true);
  shrink_to_fit(*title);
  auto* credit = ops_fixed_text(*this, "FT_KREDI", QStringLiteral("Least-cost feed and ration formulation"),
                                {80, 369, 184, 18});
  credit->setFont(resource_font("Mistral", 14, true));
  credit->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
  shrink_to_fit(*credit);

  auto* authentication = ops_group_box(*this, "GB_AUTENT", QStringLiteral("Authentication:"), {304, 328, 176, 56});
  paint(*authentication, 0xE8F5E9);
  // Lowered among its siblings so the controls laid over the group box are stacked above it.
  authentication->lower();
  ops_fixed_text(*this, "FT_ISLSEC", QStringLiteral("Select operation:"), {312, 313, 60, 13});
  CB_ISLSEC = ops_drop_down_list(*this, "CB_ISLSEC", {376, 313, 100, 52});
  ops_fixed_text(*this, "FT_KADI", QStringLiteral("User name:"), {320, 343, 40, 14});
  CB_UNAME = ops_drop_down_list(*this, "CB_UNAME", {364, 339, 104, 41});
  ops_fixed_text(*this, "FT_PARBAS", QStringLiteral("Pasword:"), {328, 358, 32, 14});
  SLE_PWORD = ops_edit(*this, "SLE_PWORD", {364, 361, 76, 11});
  SLE_PWORD->setEchoMode(QLineEdit::Password);
  paint(*SLE_PWORD, 0xFFFDE7, QPalette::Base);
  // Watched so eventFilter can show a hint on entry and confirm the password on leaving.
  SLE_PWORD->installEventFilter(this);
  UNLOCKEDBMP = ops_lock_picture(*this, "UNLOCKEDBMP", true, {504, 321, 20, 18});
  // Both lock pictures share one rectangle; show_lock keeps exactly one of them visible.
  LOCKEDBMP = ops_lock_picture(*this, "LOCKEDBMP", false, {504, 321, 20, 18});

  const auto buttons = add_ok_cancel_buttons(*this, {"PBTAMAM", 110, {492, 350, 44, 15}},
                                             {"PBIPTAL", 111, {492, 369, 44, 15}}, [this] { PBTAMAM(); },
                                             [this] { PBIPTAL(); });
  // Kept so eventFilter can tell a move to OK or Cancel from leaving the field for elsewhere.
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;
}

void ISLETMEGIRDLG::fill() {
  // When LogonCheck cannot be filled the lists stay empty, yet the dialog still opens locked with
  // focus in the password field.
  if (check_.fill()) {
    for (const auto& code : check_.operations()) CB_ISLSEC->addItem(QString::fromStdString(code));
    for (const auto& name : check_.users()) CB_UNAME->addItem(QString::fromStdString(name));
    CB_ISLSEC->setCurrentIndex(0);
    CB_UNAME->setCurrentIndex(0);
  }
  show_lock(false);
  SLE_PWORD->setFocus();
}

void ISLETMEGIRDLG::show_lock(bool open) {
  UNLOCKEDBMP->setVisible(open);
  LOCKEDBMP->setVisible(!open);
}

void ISLETMEGIRDLG::after_failure(LogonAttempt attempt) {
  show_lock(false);
  if (attempt == LogonAttempt::Exhausted) {
    LOGONOK = false;
    done(0);
    return;
  }
  // A failed but not exhausted try keeps the dialog open for another.
  SLE_PWORD->setText(kPasswordBlanks);
  SLE_PWORD->setFocus();
}

void ISLETMEGIRDLG::PBTAMAM() {
  const std::string password = ops_text_of(*SLE_PWORD);
  const std::string user = CB_UNAME->currentText().toStdString();
  // Every OK press goes through attempt, which reports whether this try was empty, wrong, the end
  // of the tries, or right.
  const LogonAttempt attempt = check_.attempt(user, password, window_handle(this));
  switch (attempt) {
    case LogonAttempt::EmptyPassword:
      SLE_PWORD->setFocus();
      return;
    case LogonAttempt::Failed:
    case LogonAttempt::Exhausted:
      after_failure(attempt);
      return;
    case LogonAttempt::Succeeded:
      break;
  }
  show_lock(true);
  // If complete_logon fails, PBTAMAM returns with LOGONOK still false and the dialog still open.
  if (!complete_logon(CB_ISLSEC->currentText().toStdString(), window_handle(this))) return;
  LOGONOK = true;
  LOGONID = check_.LOGONID;
  done(1);
}

void ISLETMEGIRDLG::PBIPTAL() {
  LOGONOK = false;
  done(0);
}

// A password that check_.matches accepts only opens the lock; any other is handed to attempt and
// then treated like a failed OK.
void ISLETMEGIRDLG::confirm_on_leaving() {
  const std::string password = ops_text_of(*SLE_PWORD);
  const std::string user = CB_UNAME->currentText().toStdString();
  // Nothing typed, or only the blanks left by after_failure, is no confirmation.
  if (password.find_first_not_of(' ') == std::string::npos) return;
  if (check_.matches(user, password)) {
    show_lock(true);
    return;
  }
  after_failure(check_.attempt(user, password, window_handle(this)));
}

bool ISLETMEGIRDLG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SLE_PWORD && event->type() == QEvent::FocusIn) {
    // On entering an empty field, a balloon asks for the password.
    if (SLE_PWORD->text().trimmed().isEmpty()) ops_balloon(*SLE_PWORD, QStringLiteral("Enter the password!"));
  } else if (watched == SLE_PWORD && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Only Tab, Backtab and mouse moves count as the user leaving; focus lost to another window or
    // a popup confirms nothing.
    const bool user_left = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::MouseFocusReason;
    // Leaving for OK or Cancel is judged by those buttons themselves, and going to choose another
    // user or operation confirms nothing.
    QWidget* next = QApplication::focusWidget();
    const bool elsewhere = next != ok_ && next != cancel_ && next != CB_UNAME && next != CB_ISLSEC;
    if (user_left && elsewhere) confirm_on_leaving();
  }
  return QDialog::eventFilter(watched, event);
}

bool run_start_logon(QWidget* owner) {
  ISLETMEGIRDLG dialog(owner);
  const int result = run_modal(dialog);
  // Both the result and LOGONOK are checked, so a dialog closed any other way, such as with
  // Escape, means no log-on.
  if (result != 1 || !dialog.LOGONOK) return false;
  CKULLANICI = dialog.LOGONID;
  return true;
}

}  // namespace zelk
