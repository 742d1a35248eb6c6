/*
 * Writes the report at the path report_file_path chooses for the WordPad setting; with a viewer
 * above 3 it shows it through viewer 1 and restores the choice.
 */
#include "shell_commands/report_viewer_seam.h"

#include "core/problem/report_files.h"
#include "reports/report_viewer.h"
#include "solver/solver_globals.h"

namespace zelk {

bool hand_over_report(WindowHandle owner, const std::string& path, const std::string& text) {
  const std::string target = report_file_path(path, LVIEWWORDPAD);
  if (!RFILEANDTEXT(owner, target, text)) return false;
  const int viewer = GETACTVIEWER();
  if (viewer > 3) {
    SETACTVIEWER(1);
    if (current_viewer_slot) current_viewer_slot(owner);
    SETACTVIEWER(viewer);
  }
  return true;
}

}  // namespace zelk
