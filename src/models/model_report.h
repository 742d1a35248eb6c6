// How an animal model's report reaches the user in report mode: the model writes its report file and
// the shell's report pad shows it. The shell installs the pad as the viewer at start; with none
// installed the file is only written.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

using ModelReportViewer = std::function<void(WindowHandle owner, const std::string& path)>;

// The one viewer of the models' reports (empty until the shell installs it).
ModelReportViewer& model_report_viewer();

// Writes `text` to `path` (RFILEANDTEXT) and shows it with the viewer. FALSE, with nothing shown, when
// the file could not be written (the user was told).
bool write_and_show_model_report(WindowHandle owner, const std::string& path, const std::string& text);

// The local time, for a report's date line.
std::tm report_clock_now();

// The date and time a model's report carries (the tests fix it).
using ReportClock = std::function<std::tm()>;

}  // namespace zelk
