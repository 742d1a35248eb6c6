// The ration example in the feed entry window and in the feed-group window after a solve, and the
// group selection dialog over the example's roughage group.

#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/ui/bym_grubu_win.h"
#include "formulation/ui/bym_ymg_win.h"
#include "formulation/ui/grup_belir_dlg.h"
#include "render_problems.h"
#include "render_sample.h"
#include "solver/solver_globals.h"

namespace {

using namespace zelk;

// The ration example with its own matrix; its roughages are named here, so no feed library is read.
void load_ration() {
  if (!render::load_fixture_problem("nrc_ration.ZVD", "Rasyon")) return;
  ActiveProblem& p = active_problem();
  // Every feed in stock, so that the solve has the whole example to choose from.
  p.AAKTYMSTOK.assign(p.AAKTYMADI.size(), true);
  AKABAYEMLIST.clear();
  for (const std::string& name : p.AAKTYMADI) {
    if (name.find("otu") != std::string::npos || name.find("silaj") != std::string::npos) AKABAYEMLIST.push_back(name);
  }
  akabayemlist_system = p.NREQSYSTEM;
  akabayemlist_operation = CISLPATH;
  p.NCOZSAY = 0;
  G_COZUM_DURUM.clear();
  NONCMALIYET = NCOZTOPLAM = NONCTOPLAM = 0.0;
  LMATREADY = true;
}

std::unique_ptr<QWidget> feed_entry_ration() {
  load_ration();
  auto window = std::make_unique<BYM_GIR_WIN>(nullptr);
  window->PBCOZUM();
  return window;
}

std::unique_ptr<QWidget> group_window_ration() {
  load_ration();
  auto window = std::make_unique<BYM_GRUBU_WIN>(nullptr);
  window->PBCOZUM();
  return window;
}

std::unique_ptr<QWidget> feeds_and_groups_ration() {
  load_ration();
  auto window = std::make_unique<BYM_YMG_WIN>(nullptr);
  window->PBCOZUM();
  return window;
}

std::unique_ptr<QWidget> group_dialog() {
  load_ration();
  const ActiveProblem& p = active_problem();
  const std::string name = p.AAKTGRPADI.empty() ? std::string() : p.AAKTGRPADI.front();
  return std::make_unique<GRUP_BELIR_DLG>(nullptr, GroupToEdit{1, name});
}

}  // namespace

ZELK_RENDER_SAMPLE("feed_entry_ration_after_solve", [] { return feed_entry_ration(); });
ZELK_RENDER_SAMPLE("feed_groups_ration_after_solve", [] { return group_window_ration(); });
ZELK_RENDER_SAMPLE("feeds_and_groups_ration_after_solve", [] { return feeds_and_groups_ration(); });
ZELK_RENDER_SAMPLE("group_selection_dialog", [] { return group_dialog(); });
