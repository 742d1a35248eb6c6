// Real key strokes and mouse clicks sent to a widget, as the user gives them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace zelk::test {

// One key pressed and let go; `text` is what the key types (empty for keys that type nothing).
inline void press_key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// Each character typed as the key that gives it; "\b" is Backspace.
inline void type_keys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    int key = c.toUpper().unicode();
    if (c == u'\b') key = Qt::Key_Backspace;
    if (c == u'.') key = Qt::Key_Period;
    if (c == u'-') key = Qt::Key_Minus;
    if (c == u'+') key = Qt::Key_Plus;
    if (c == u' ') key = Qt::Key_Space;
    press_key(widget, key, Qt::NoModifier, QString(c));
  }
}

inline void mouse_press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void mouse_release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void mouse_move(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
  QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton) {
  if (at == QPoint(-1, -1)) at = widget->rect().center();
  mouse_press(widget, at, button);
  mouse_release(widget, at, button);
}

// Press, release, double click, release: what a double click sends.
inline void double_click(QWidget* widget, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton) {
  if (at == QPoint(-1, -1)) at = widget->rect().center();
  click(widget, at, button);
  QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
  mouse_release(widget, at, button);
}

}  // namespace zelk::test
