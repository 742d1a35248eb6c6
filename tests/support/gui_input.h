// Input as the user gives it to a dialog's controls: an item chosen from a list, a text typed into an
// edit and the edit left.
#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace zelk::test {

inline void choose(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

inline void type_into(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->editingFinished();
}

}  // namespace zelk::test
