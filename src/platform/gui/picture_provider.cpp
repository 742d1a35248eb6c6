/*
 * Keeps the single installed lookup in a global; asking before it is installed gives a null icon.
 */
#include "platform/gui/picture_provider.h"

namespace zelk {
namespace {
PictureLookup g_lookup = nullptr;
}  // namespace

void install_picture_lookup(PictureLookup lookup) { g_lookup = lookup; }

QIcon platform_picture(const char* name) { return g_lookup != nullptr ? g_lookup(name) : QIcon(); }

}  // namespace zelk
