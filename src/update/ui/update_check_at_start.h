// The check for a newer setup archive at start (run before the log-on when the settings ask for it):
// the update address (asked for when it is no https:// address), the size of the archive on the server
// against the last copy fetched, then a notice or the offer to fetch it. Nothing of it stops the start.
#pragma once

#include <string>

namespace zelk {

class QVHTTP;

// QVAPP::BRINGINFILESFROMWEB: the whole check with the held address.
void BRINGINFILESFROMWEB();
// Compares the remote size of `file` with the copy in the setup folder; a larger remote file (or no
// copy) opens COPYNEWDLL, otherwise the notice "Setup file is Upto Date!".
void GSLOADLIBRARYFROMWEB(const std::string& file, QVHTTP& session, int unused = 0);

}  // namespace zelk
