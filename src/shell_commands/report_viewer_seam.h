// How the reports written by the library and matrix commands reach the report viewer. The viewer
// dispatch is the shell's "CURRENTVIEWER" command; the shell's command set-up installs the slot that
// sends it, so this Qt-free code never needs the shell.
#pragma once

#include <functional>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

// Shows the last report in the chosen viewer. Empty until the shell's commands are installed.
inline std::function<void(WindowHandle owner)> current_viewer_slot;

// Writes a report of the library and matrix commands and shows it the way those reports are shown:
// with WordPad chosen it goes into the user's report folder; an export viewer (4 to 6) cannot show a
// plain list, so the report pad shows it at once and the choice is put back; viewers 1 to 3 leave it to
// the report-viewer command. FALSE when the file could not be written (the user was told).
bool hand_over_report(WindowHandle owner, const std::string& path, const std::string& text);

}  // namespace zelk
