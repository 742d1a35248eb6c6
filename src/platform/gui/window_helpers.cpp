#include "platform/gui/window_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelk {
namespace {

int floor_half(int value) { return static_cast<int>(std::floor(value / 2.0)); }

// The clamp keeps the offset's size only; against a negative free space it yields that free space.
int clamp_offset(std::optional<int> offset, int free_space) {
  return offset ? std::min(std::abs(*offset), free_space) : 0;
}

// The window's owner: for a top-level window its parent, for a child (an MDI child) the widget it
// sits in.
const QWidget* owner_of(const QWidget& window) { return window.parentWidget(); }

}  // namespace

QvOrigin qv_move_origin_in(QSize area, QSize window, std::optional<int> placement,
                           std::optional<int> horizontal_offset, std::optional<int> vertical_offset) {
  const int dx = area.width() - window.width();
  const int dy = area.height() - window.height();
  const int h = floor_half(dx);
  const int v = floor_half(dy);
  const int cx = clamp_offset(horizontal_offset, dx);
  const int cy = clamp_offset(vertical_offset, dy);
  switch (placement.value_or(0)) {
    case 1: return {cx, dy - cy};
    case 2: return {dx - cx, dy - cy};
    // Centre; offsets move it right and down, within half the free space.
    case 3: return {h + clamp_offset(horizontal_offset, h), v - clamp_offset(vertical_offset, v)};
    case 4: return {dx - cx, cy};
    case 5: return {cx, cy};
    default: {
      const int below = (vertical_offset && *vertical_offset < 0) ? *vertical_offset : 0;
      return {h + cx, 6 * dy / 7 + below};
    }
  }
}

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
  const QvOrigin origin =
      qv_move_origin_in(area.size(), outer, placement, horizontal_offset, vertical_offset);
  // The origin is the lower-left corner, y upward: the top edge lies dy - y below the area's top.
  const int dy = area.height() - outer.height();
  window.move(area.left() + origin.x, area.top() + dy - origin.y);
  return origin;
}

QSize FULLWINSIZE() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

}  // namespace zelk
