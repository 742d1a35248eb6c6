// The creators of empty feed libraries: the table with one starter record whose
// code column holds 1. They show their own message on failure and return FALSE.
#pragma once

#include "core/library/feed_library_layouts.h"
#include "platform/channel/user_channel.h"

namespace zelk {

bool RMAT_CREATE_IN(WindowHandle owner);
bool RMAT_CREATE_NAS(WindowHandle owner);
bool RMAT_CREATE_NRC(WindowHandle owner);
// The same for the regular air-dry ("MATNRC7.DBF") and dry-matter ("MATKUMAD7.DBF") libraries.
bool create_regular_library(WindowHandle owner, FeedLibrary library);

}  // namespace zelk
