#include "shell_commands/report_viewer_seam.h"

#include <array>

#include "core/problem/report_files.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

std::array<bool*, 6> viewer_flags() {
  return {&LVIEWPAD, &LVIEWNOTEPAD, &LVIEWWORDPAD, &LVIEWHTML, &LVIEWPDF, &LVIEWEXCEL};
}

}  // namespace

void CURRENTVIEWER(WindowHandle owner) {
  if (current_viewer_slot) current_viewer_slot(owner);
}

int GETACTVIEWER() {
  const auto flags = viewer_flags();
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (*flags[i]) return static_cast<int>(i) + 1;
  return 1;
}

void SETACTVIEWER(int n) {
  if (n < 1 || n > 6) n = 1;
  const auto flags = viewer_flags();
  for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = static_cast<int>(i) + 1 == n;
}

bool hand_over_report(WindowHandle owner, const std::string& path, const std::string& text) {
  const std::string target = report_file_path(path, LVIEWWORDPAD);
  if (!RFILEANDTEXT(owner, target, text)) return false;
  const int viewer = GETACTVIEWER();
  if (viewer > 3) {
    SETACTVIEWER(1);
    CURRENTVIEWER(owner);
    SETACTVIEWER(viewer);
  }
  return true;
}

}  // namespace zelk
