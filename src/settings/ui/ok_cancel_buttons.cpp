/*
 * Builds a dialog's OK/Cancel pair. Each button is created, named, given a tip and placed in
 * dialog units, then the Enter behaviour is set and the clicks are wired to the caller's handlers.
 */
#include "settings/ui/ok_cancel_buttons.h"

#include <QDialog>

#include "settings/ui/predefined_icon_buttons.h"

namespace zelk {
namespace {

void place(QPushButton& button, const DialogButtonPlace& where, const char* tip) {
  button.setObjectName(QString::fromLatin1(where.name));
  button.setToolTip(QString::fromLatin1(tip));
  place_in_dialog_units(button, where.at);
}

}  // namespace

OkCancelButtons add_ok_cancel_buttons(QDialog& dialog, const DialogButtonPlace& ok, const DialogButtonPlace& cancel,
                                      std::function<void()> on_ok, std::function<void()> on_cancel,
                                      EnterKey enter) {
  OkCancelButtons buttons;
  buttons.ok = new OKPUSHBUTTON(&dialog, ok.id, QStringLiteral("&Ok"));
  place(*buttons.ok, ok, "Okey");
  buttons.cancel = new CANCELPUSHBUTTON(&dialog, cancel.id, QStringLiteral("&Cancel"));
  place(*buttons.cancel, cancel, "Cancel");
  // In a QDialog, push buttons default to autoDefault, so without this Enter would press whichever
  // button had focus.
  if (enter == EnterKey::PressesOk) {
    buttons.ok->setDefault(true);
  } else {
    buttons.ok->setAutoDefault(false);
    buttons.cancel->setAutoDefault(false);
  }
  // Using the dialog as the connection context means the connection ends when the dialog is
  // destroyed.
  QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, std::move(on_ok));
  QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, std::move(on_cancel));
  return buttons;
}

}  // namespace zelk
