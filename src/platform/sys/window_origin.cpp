/*
 * Computes where a window's lower-left corner goes inside a larger area for a numbered placement
 * and optional offsets, then mirrors y to give the same position in top-down coordinates.
 */
#include "platform/sys/window_origin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelk {
namespace {

// Floors rather than truncating, so free space of -7 gives -4, not -3.
int floor_half(int value) { return static_cast<int>(std::floor(value / 2.0)); }

int clamped(std::optional<int> offset, int limit) {
  return offset ? std::min(std::abs(*offset), limit) : 0;
}

}  // namespace

WindowOrigin qv_move_origin(int window_width, int window_height, int area_width, int area_height,
                            std::optional<int> placement, std::optional<int> horizontal_offset,
                            std::optional<int> vertical_offset) {
  const int dx = area_width - window_width;
  const int dy = area_height - window_height;
  const int h = floor_half(dx);
  const int v = floor_half(dy);
  const int cx = clamped(horizontal_offset, dx);
  const int cy = clamped(vertical_offset, dy);
  WindowOrigin o;
  switch (placement.value_or(0)) {
    case 1: o.x = cx; o.y = dy - cy; break;
    case 2: o.x = dx - cx; o.y = dy - cy; break;
    case 3:
      o.x = h + clamped(horizontal_offset, h);
      o.y = v + clamped(vertical_offset, v);
      break;
    case 4: o.x = dx - cx; o.y = cy; break;
    case 5: o.x = cx; o.y = cy; break;
    default:
      o.x = h + cx;
      // Example: a 300x200 window in a 1000x900 area gives dx = dy = 700, x = 350 + cx, y = 600
      // and top_left_y = 100.
      o.y = 6 * dy / 7 + (vertical_offset && *vertical_offset < 0 ? *vertical_offset : 0);
      break;
  }
  o.top_left_x = o.x;
  o.top_left_y = dy - o.y;
  return o;
}

}  // namespace zelk
