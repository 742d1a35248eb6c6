// Window placement relative to an owner, in the program's own coordinates: a window's origin is its
// lower-left corner, measured from the lower-left corner of the owner's canvas (client) area, or of the
// primary screen for a window without an owner, with y growing upward.
#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace zelk {

struct QvOrigin {
  int x = 0;
  int y = 0;
  bool operator==(const QvOrigin&) const = default;
};

// Placement 1 top left, 2 top right, 3 centre, 4 bottom right, 5 bottom left; anything else (or none)
// centres across with a seventh of the free height above. Offsets are pixels, taken without their sign
// and clamped to the free space (qv_move_origin computes the place). Moves the window and returns its
// new origin.
QvOrigin QVMOVEWINDOW(QWidget& window, std::optional<int> placement = std::nullopt,
                      std::optional<int> horizontal_offset = std::nullopt,
                      std::optional<int> vertical_offset = std::nullopt);

// The size of the primary screen.
QSize FULLWINSIZE();

// Greys (enable FALSE) or enables the Close of a window's title bar; nothing without a window. A
// window whose Close is grey is left only through its own buttons.
void SYSTEMMENUCLOSE(QWidget* window, bool enable = true);

}  // namespace zelk
