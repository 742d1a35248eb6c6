#include "app/commands/solve_commands.h"

#include <QApplication>

#include "shell_api/ui/command_seams.h"
#include "shell_api/empty_shell_menu.h"
#include "shell_api/ui/shell_host.h"
#include "core/problem/active_problem.h"
#include "platform/gui/qt_user_channel.h"
#include "reports/report_viewer.h"
#include "formulation/solve_design.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// The viewer shows the report just written: the export viewers export it instead of asking for a file.
void show_fresh_report(ShellHost& host, bool manual) {
  const ScopedJustSolved just_solved(manual);
  host.SEND("CURRENTVIEWER");
}

}  // namespace

void COZUM(ShellHost& host) {
  const ActiveProblem& p = active_problem();
  if (p.type() != 'K' && p.type() != 'G') return;
  // The optimisers are found where the formulation windows find theirs; a ration system whose
  // optimiser is not in this version gets the not-available box.
  const std::optional<OptimizerKind> kind = optimizer_kind(p);
  const OptimizerEntry* optimiser = kind ? window_optimizers().find(*kind) : nullptr;
  if (optimiser == nullptr) {
    command_not_available(host, "COZUM");
    return;
  }
  host.CLOSEWINDOWSEXIST();
  // Report mode: the optimiser asks for the report parameters and writes the report.
  const OptimizerRun run = (*optimiser)(window_handle(host.widget()), false);
  if (run.result != 0) {
    G_COZUM_DURUM = run.optimum ? "E" : "H";
    if (*kind == OptimizerKind::Mix) {
      GA_KMM_DATA = run.mix;
      KMM_EKLE_AC(host);
    }
    show_fresh_report(host, false);
  }
  QApplication::processEvents();
}

void KMM_EKLE_AC(ShellHost& host) { host.enable_item(shell_menu::kAddToDmMatrix, true); }

void MCOZUM_RPAD(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  show_fresh_report(host, true);
}

void BUCOZ_EKLE(ShellHost& host) {
  if (!add_solution_to_library_slot) {
    command_not_available(host, "BUCOZ_EKLE");
    return;
  }
  add_solution_to_library_slot(host.widget());
}

}  // namespace zelk
