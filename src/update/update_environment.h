// What the program update takes from the build and what tests change: the transfer options (the
// authorities trusted, the timeouts), the key that signs setup archives and the program's version. The
// program keeps the defaults: the system's authorities, connect 15 s, stall 30 s, the build's key and
// version.
#pragma once

#include <string>

#include "platform/net/transfer_session.h"

namespace zelk {

struct UpdateEnvironment {
  net::TransferOptions transfer;
  std::string public_key;  // base64 Ed25519; empty: nothing is downloaded
  std::string version;     // the running program's; an archive signed for a lower one is refused
};

// The one environment of the running program; starts with the build's key and version.
UpdateEnvironment& update_environment();

// The fixed names of the update: the folder setup archives land in and the two archives.
inline constexpr const char* kSetupFolder = "C:\\ZEK-Setup";
inline constexpr const char* kStartSetupFile = "ZEK27E-setup.tar.gz";
inline constexpr const char* kWindowSetupFile = "ZEK27-setup.tar.gz";

// The address of the update server as QVAPP::UPDATEURL keeps it: held here, stored in "ZELK.INI" of
// GETWINDOWSDIR(), section "ZProE_Update", key "UpdateURL".
std::string update_url();
// Trimmed and without trailing "/" (NOFORWARDSLASH), held and written to the file at once.
void set_update_url(const std::string& text);
// The stored address (XGETINISTRING without direct reading): trimmed, "" when none.
std::string stored_update_url();

}  // namespace zelk
