// The platform's windows (the progress window) show pictures of the program's picture table, which
// lives above this layer. The program installs the table's lookup once at start; until then, and for
// a name the table does not know, the lookup answers a null icon.
#pragma once

#include <QIcon>

namespace zelk {

using PictureLookup = QIcon (*)(const char* name);

void install_picture_lookup(PictureLookup lookup);
QIcon platform_picture(const char* name);

}  // namespace zelk
