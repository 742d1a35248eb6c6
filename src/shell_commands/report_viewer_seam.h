// The report viewer as the shell's commands reach it. The viewer itself (the report pad and the
// external and export viewers) belongs to the report-viewing code, which installs CURRENTVIEWER at
// start; until then a report is written and only the last-report record tells of it.
#pragma once

#include <functional>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

// Shows the last report in the chosen viewer. Empty until the viewers are installed.
inline std::function<void(WindowHandle owner)> current_viewer_slot;
// Runs the installed viewer; without one it does nothing.
void CURRENTVIEWER(WindowHandle owner);

// TRUE only while the shell shows a solution report it has just written (the export viewers then
// export it instead of asking for an earlier file); LJUSTMANSOLVED marks the manual-solution case.
inline bool LJUSTSOLVED = false;
inline bool LJUSTMANSOLVED = false;

// The chosen viewer as a number: 1 report pad, 2 Notepad, 3 WordPad, 4 HTML, 5 PDF, 6 Excel (the
// viewer flags of the settings); 1 when no flag is set.
int GETACTVIEWER();
// Makes viewer n the chosen one (n outside 1..6 chooses the report pad).
void SETACTVIEWER(int n);

// Writes a report of the library and matrix commands and shows it the way those reports are shown:
// with WordPad chosen it goes into the WordPad folder; an export viewer (4 to 6) cannot show a plain
// list, so the report pad shows it at once and the choice is put back; viewers 1 to 3 leave it to the
// report-viewer command. FALSE when the file could not be written (the user was told).
bool hand_over_report(WindowHandle owner, const std::string& path, const std::string& text);

}  // namespace zelk
