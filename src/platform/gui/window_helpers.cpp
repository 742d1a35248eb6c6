#include "platform/gui/window_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/sys/window_origin.h"

namespace zelk {
namespace {

// The window's owner: for a top-level window its parent, for a child (an MDI child) the widget it
// sits in.
const QWidget* owner_of(const QWidget& window) { return window.parentWidget(); }

}  // namespace

QvOrigin QVMOVEWINDOW(QWidget& window, std::optional<int> placement,
                      std::optional<int> horizontal_offset, std::optional<int> vertical_offset) {
  const QWidget* owner = owner_of(window);
  QRect area;  // in the coordinates window.move() takes
  if (owner == nullptr) {
    area = QRect(QPoint(0, 0), FULLWINSIZE());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) area = screen->geometry();
  } else if (window.isWindow()) {
    area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
  } else {
    area = owner->rect();
  }
  const QSize outer = window.frameGeometry().size();
  const WindowOrigin origin = qv_move_origin(outer.width(), outer.height(), area.width(), area.height(),
                                              placement, horizontal_offset, vertical_offset);
  window.move(area.left() + origin.top_left_x, area.top() + origin.top_left_y);
  return {origin.x, origin.y};
}

QSize FULLWINSIZE() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

void SYSTEMMENUCLOSE(QWidget* window, bool enable) {
  if (window == nullptr) return;
  Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint;
  flags.setFlag(Qt::WindowCloseButtonHint, enable);
  if (flags == window->windowFlags()) return;
  // New flags hide a shown window; it is shown again as it was.
  const bool shown = window->isVisible();
  window->setWindowFlags(flags);
  if (shown) window->show();
}

}  // namespace zelk
