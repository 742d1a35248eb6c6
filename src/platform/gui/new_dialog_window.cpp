/*
 * Passes hover to the dialog's controls. Each widget child at any depth gets the dialog as its
 * event filter, whether it is added to the dialog itself or to a widget already watched. Enter or
 * Leave on a widget that is a MouseHoverControl then calls MOUSEENTER or MOUSEEXIT.
 */
#include "platform/gui/new_dialog_window.h"

#include <QChildEvent>
#include <QEvent>

namespace zelk {

NEWDIALOGWINDOW::NEWDIALOGWINDOW(QWidget* owner, bool modal) : QDialog(owner) { setModal(modal); }

void NEWDIALOGWINDOW::watch(QObject* object) {
  // Objects that are not widgets get no filter and are not searched for children.
  if (!object->isWidgetType()) return;
  object->installEventFilter(this);
  // Controls inside group boxes and frames are watched too: their additions arrive at their parent.
  for (QObject* child : object->children()) watch(child);
}

void NEWDIALOGWINDOW::childEvent(QChildEvent* event) {
  if (event->added()) watch(event->child());
  QDialog::childEvent(event);
}

bool NEWDIALOGWINDOW::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      // A child added to a watched widget, not to the dialog itself, arrives here rather than at
      // childEvent.
      watch(static_cast<QChildEvent*>(event)->child());
      break;
    case QEvent::Enter:
      if (auto* control = dynamic_cast<MouseHoverControl*>(watched)) control->MOUSEENTER();
      break;
    case QEvent::Leave:
      if (auto* control = dynamic_cast<MouseHoverControl*>(watched)) control->MOUSEEXIT();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
