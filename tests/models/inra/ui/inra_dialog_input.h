// Input as the user gives it to the INRA description dialogs: the dialog shown and active, a text typed
// into a field and the field left, so that the number-field rule runs as it does for a user.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

namespace zelk::inra::test {

inline void show_active(QDialog& d) {
  d.show();
  d.activateWindow();
  QApplication::processEvents();
}

inline void type_and_leave(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QApplication::processEvents();
  edit->setText(text);
  edit->clearFocus();
  QApplication::processEvents();
}

}  // namespace zelk::inra::test
