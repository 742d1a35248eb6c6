// System helpers: one instance per name, the language of the session, the system's word size and the
// placement of a window inside its owner's area.
#pragma once

#include <optional>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

// TRUE when another holder (another process, or an earlier call in this one) already holds the lock
// of that name, or the lock cannot be taken. The lock is a file "zelk-<name>.lock" in the runtime
// folder (XDG_RUNTIME_DIR, else the per-user program folder), locked with flock and held for the life
// of the process; the system drops it when the process ends, also after a crash.
bool ISAPPRUNNING(const std::string& name);

// TRUE when the session's language is Turkish: the first set of LC_ALL, LC_MESSAGES and LANG starts
// with "tr". Otherwise shows the error box "Sistem Ayarı" and returns FALSE.
bool SYSCONFIG(WindowHandle owner);

// Never one of these old systems.
inline bool ISWIN98() { return false; }
inline bool ISWINME() { return false; }
// TRUE on a 64-bit system (a 64-bit build, or a 64-bit kernel under a 32-bit build).
bool IS64BITOS();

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
