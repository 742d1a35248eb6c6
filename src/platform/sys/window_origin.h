// The placement of a window inside its owner's area, as pure arithmetic.
#pragma once

#include <optional>

namespace zelk {

// A window's new origin inside a reference area (the owner's client area, or the screen), computed
// in the lower-left coordinates the placements are defined in: (x, y) is the window's lower-left
// corner measured from the area's lower-left corner, y growing upward. `top_left_x`/`top_left_y` give
// the same placement for a top-down system (Qt): the window's top-left corner from the area's
// top-left corner, top_left_y = (area height - window height) - y.
//
// Sizes are outer sizes (frame included). dx and dy, the free space, may be negative. Placements:
//   1 top left, 2 top right, 4 bottom right, 5 bottom left: offsets (taken without sign, at most the
//     free space) move the window inward;
//   3 centre: an offset moves it right / up from the centre by at most half the free space;
//   anything else (or none): centred across, one seventh of the free height above it; a negative
//     vertical offset moves it down by that much, a positive one does nothing.
struct WindowOrigin {
  int x = 0;
  int y = 0;
  int top_left_x = 0;
  int top_left_y = 0;
};
WindowOrigin qv_move_origin(int window_width, int window_height, int area_width, int area_height,
                            std::optional<int> placement, std::optional<int> horizontal_offset = std::nullopt,
                            std::optional<int> vertical_offset = std::nullopt);

}  // namespace zelk
