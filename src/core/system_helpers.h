// System helpers: one instance per name, the language of the session and the system's word size; the
// placement of a window inside its owner's area comes from the platform layer (window_origin.h).
#pragma once

#include <optional>
#include <string>

#include "platform/channel/user_channel.h"
#include "platform/sys/window_origin.h"

namespace zelk {

// TRUE when another holder (another process, or an earlier call in this one) already holds the lock
// of that name, or the lock cannot be taken. The lock is a file "zelk-<name>.lock" in the runtime
// folder (XDG_RUNTIME_DIR, else the per-user program data folder), locked with flock and held for the life
// of the process; the system drops it when the process ends, also after a crash.
bool ISAPPRUNNING(const std::string& name);
// Lets go of a lock this process holds; the program never does (tests that start it twice do).
void release_app_lock(const std::string& name);

// TRUE when the session's language is Turkish: the first set of LC_ALL, LC_MESSAGES and LANG starts
// with "tr". Otherwise shows the error box "Sistem Ayarı" and returns FALSE.
bool SYSCONFIG(WindowHandle owner);

// Never one of these old systems.
inline bool ISWIN98() { return false; }
inline bool ISWINME() { return false; }
// TRUE on a 64-bit system (a 64-bit build, or a 64-bit kernel under a 32-bit build).
bool IS64BITOS();

}  // namespace zelk
