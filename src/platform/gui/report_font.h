// The fixed-pitch font that reports are shown in, so that their columns stay aligned.
#pragma once

#include <QFont>

namespace zelk {

// "Courier New" (Liberation Mono on Linux), Turkish letters included, normal weight, `height` pixels
// high. The width is the face's natural one: a forced width equal to the height would stretch a
// 100-column report beyond the 10-inch line it was written for, so `width` is accepted and not applied.
QFont CREATEFONT(int width, int height);

}  // namespace zelk
