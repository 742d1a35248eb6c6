// The formatting edit: in number mode ("N") a signed number grouped in thousands with "," and "." as
// the point, cut to the digits SETLEN allows; in date mode ("D") a dd.mm.yyyy text typed over its mask,
// with + - d D m M y Y * and space as date keys. Any other type is a plain edit. Text set from outside
// is formatted at the next key.
#pragma once

#include <QLineEdit>

#include "controls/edit/odi_typing.h"

namespace zelk {

class ODI_SLE : public QLineEdit {
  Q_OBJECT

 public:
  ODI_SLE(QWidget* owner, int id = 0, QRect geometry = {}, const QString& type = QStringLiteral("N"));

  void SLE_TYPE(const QString& type) { type_ = type; }
  bool SETLEN(int length = 10, int decimals = 0);
  // The number mode's last text without thousands separators.
  const QString& plain_text() const { return plain_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString type_;
  OdiLimits limits_;
  QString plain_;
};

}  // namespace zelk
