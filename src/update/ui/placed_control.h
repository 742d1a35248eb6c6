// Names a control of an update dialog and places it at its resource rectangle.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/gui/dialog_units.h"

namespace zelk {

template <class Widget>
Widget* placed(QWidget*, const char* name, const DialogUnitRect& at, Widget* widget) {
  widget->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*widget, at);
  return widget;
}

}  // namespace zelk
