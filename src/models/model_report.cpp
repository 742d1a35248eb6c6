/*
 * Holds the single process-wide report viewer, writes a report file and passes its path to that
 * viewer when one is installed, and reads local time.
 */
#include "models/model_report.h"

#include "core/problem/report_files.h"

namespace zelk {

ModelReportViewer& model_report_viewer() {
  static ModelReportViewer viewer;
  return viewer;
}

bool write_and_show_model_report(WindowHandle owner, const std::string& path, const std::string& text) {
  if (!RFILEANDTEXT(owner, path, text)) return false;
  if (const ModelReportViewer& viewer = model_report_viewer()) viewer(owner, path);
  return true;
}

std::tm report_clock_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace zelk
