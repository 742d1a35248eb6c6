// Icons by resource name until the program's own icon table is in place: the one spot to swap.
#pragma once

#include <QIcon>

namespace zelk {

// "RUNSTOP" is a stop sign, "ZEKMAIN" the application's icon; an unknown name gives an empty icon.
QIcon placeholder_icon(const char* resource_name);

}  // namespace zelk
