// Pictures the controls carry themselves: the side buttons' magnifier and calendar sheet, each on its
// own raised or sunken button face (the side buttons draw no frame), and the tip dialog's light bulb.
// They are drawn from 16 x 16 pixel pictures; any other name gives the program's picture table's
// picture (platform_picture), so a control asks here for every picture by name.
#pragma once

#include <QPixmap>
#include <QSize>

namespace zelk {

// IBM_MAGNIFUP/IBM_MAGNIFDN (22 x 21), IBM_CALUP/IBM_CALDN (26 x 21), LIGHTBULB (48 x 48) at their own
// size when `size` is empty.
QPixmap control_picture(const char* name, QSize size = {});

}  // namespace zelk
