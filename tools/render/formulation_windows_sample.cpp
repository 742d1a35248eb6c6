// The nutrient, nutrient-ratio, nutrients-and-ratios, quadruple-entry and matrix windows over the ration
// example after a solve from the window: the nutrient rows with their results and limit icons, the ratio
// rows with theirs, and the composition matrix with its row labels and two-line feed captions.
#include "shell_api/shell_state.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/bamat_gir_win.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bbm_gir_win.h"
#include "formulation/ui/bbmo_gir_win.h"
#include "formulation/ui/ztmr_compact_win.h"
#include "render_problems.h"
#include "render_sample.h"
#include "solver/solver_globals.h"

namespace {

using namespace zelk;

// The ration example with an energy floor and an energy-to-intake ratio its feeds can reach, so that
// the solve finds an optimum.
void load_ration_example() {
  if (!render::load_fixture_problem("nrc_ration.ZVD", "Rasyon Çalışması")) return;
  ActiveProblem& p = active_problem();
  p.NCOZSAY = 0;
  G_COZUM_DURUM.clear();
  NONCMALIYET = NCOZTOPLAM = NONCTOPLAM = 0.0;
  LFEDRATION = false;
  LMATREADY = true;
  if (p.AAKTBM.size() > 1) p.AAKTBM[1][nutrient_col::BMLLIMIT] = problem_text::str_num(28.0, 11, 3);
  if (!p.AAKTBMO.empty()) p.AAKTBMO[0][ratio_col::BMOLLIMIT] = problem_text::str_num(1.3, 11, 3);
}

template <class Window>
std::unique_ptr<QWidget> solved() {
  load_ration_example();
  auto window = std::make_unique<Window>(nullptr);
  window->PBCOZUM();
  return window;
}

std::unique_ptr<QWidget> matrix_after_solve() {
  load_ration_example();
  { BBM_GIR_WIN(nullptr).PBCOZUM(); }
  return std::make_unique<BAMAT_GIR_WIN>(nullptr);
}

}  // namespace

ZELK_RENDER_SAMPLE("nutrient_entry_ration_after_solve", [] { return solved<BBM_GIR_WIN>(); });
ZELK_RENDER_SAMPLE("nutrient_ratio_ration_after_solve", [] { return solved<BBMO_GIR_WIN>(); });
ZELK_RENDER_SAMPLE("nutrients_and_ratios_ration_after_solve", [] { return solved<BBM_BMO_WIN>(); });
ZELK_RENDER_SAMPLE("quadruple_entry_ration_after_solve", [] { return solved<ZTMR_COMPACT_WIN>(); });
ZELK_RENDER_SAMPLE("matrix_editor_ration_after_solve", [] { return matrix_after_solve(); });
