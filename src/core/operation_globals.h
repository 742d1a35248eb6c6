// State of the operations that the rest of the program reads, the data openers included. The operation's
// code and folders (CISLKODU, CISLPATH, CDATAPATH) live with the other folders in core/folders.h; the
// operations table's start-up check and the new-operation command set the flag below.
#pragma once

#include <string>

namespace zelk {

// TRUE when the operations table holds more than one operation (rows with an empty code dropped).
// Only then does an operation other than "Base" keep a formula registry of its own.
inline bool LCOKISLETME = false;

// The logged-on user's name as stored (KULL_ID, 20 characters), set once after the log-on.
inline std::string CKULLANICI;

}  // namespace zelk
