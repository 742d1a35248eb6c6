#include "app/commands/solve_commands.h"

#include <QApplication>

#include "app/commands/command_seams.h"
#include "app/shell/empty_shell_menu.h"
#include "app/shell/shell_host.h"
#include "core/problem/active_problem.h"
#include "platform/gui/qt_user_channel.h"
#include "shell_commands/report_viewer_seam.h"
#include "solver/ky_optimizer.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// The viewer shows the report just written: the export viewers export it instead of asking for a file.
void show_fresh_report(ShellHost& host, bool manual) {
  LJUSTSOLVED = true;
  LJUSTMANSOLVED = manual;
  CURRENTVIEWER(window_handle(host.widget()));
  LJUSTSOLVED = false;
  LJUSTMANSOLVED = false;
}

bool solve_compound_feed(ShellHost& host) {
  const KY_OPTIMIZER optimiser(window_handle(host.widget()), false);
  if (optimiser.RESULT() == 0) return false;
  G_COZUM_DURUM = optimiser.LOPTI ? "E" : "H";
  GA_KMM_DATA = optimiser.AKMM_DATA;
  return true;
}

}  // namespace

void COZUM(ShellHost& host) {
  const ActiveProblem& p = active_problem();
  const bool ration = p.type() == 'G';
  // Only the NRC ration has an optimiser here; the INRA ration's is yet to come.
  if (ration && (p.NREQSYSTEM != 1 || !ration_optimizer_slot)) {
    command_not_available(host, "COZUM");
    return;
  }
  host.CLOSEWINDOWSEXIST();
  if (p.type() == 'K') {
    if (!solve_compound_feed(host)) return;
    KMM_EKLE_AC(host);
    show_fresh_report(host, false);
  } else if (ration) {
    const RationSolveOutcome outcome = ration_optimizer_slot(window_handle(host.widget()));
    if (outcome.RESULT == 0) return;
    G_COZUM_DURUM = outcome.LOPTI ? "E" : "H";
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
