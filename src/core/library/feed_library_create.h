// The creators of empty INRA, NASEM and NRC 2001 libraries: the table with one starter record whose
// code column holds 1. They show their own message on failure and return FALSE.
#pragma once

#include "platform/channel/user_channel.h"

namespace zelk {

bool RMAT_CREATE_IN(WindowHandle owner);
bool RMAT_CREATE_NAS(WindowHandle owner);
bool RMAT_CREATE_NRC(WindowHandle owner);

}  // namespace zelk
