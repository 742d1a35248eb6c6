// The feeds-and-nutrients window over the compound-feed example, before and after a solve: the feed
// rows above the nutrient rows, green captions, the limit-state icons, the footers and the cost panel;
// and the feed entry, feeds-and-groups, nutrients-and-ratios and quadruple-entry windows over the same example
// after a solve.
#include <QDir>
#include <QFile>
#include <filesystem>

#include "shell_api/shell_state.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/ui/bym_ymg_win.h"
#include "formulation/ui/split_screen_wind.h"
#include "formulation/ui/ztmr_compact_win.h"
#include "platform/dbf/dbf_table.h"
#include "render_problems.h"
#include "render_sample.h"
#include "solver/solver_globals.h"

namespace {

using namespace zelk;

// The example as the optimiser tests make it solvable: soybean meal in stock, limestone up to 3 %,
// and one price per feed.
void load_example() {
  if (!render::load_fixture_problem("compound_feed.ZVD", "Yem Çalışması")) return;
  ActiveProblem& p = active_problem();
  const double prices[] = {5.10, 4.80, 3.90, 9.75, 0.85};
  p.AAKTYMSTOK[3] = true;
  for (std::size_t j = 0; j < 5 && j < p.AAKTYM.size(); ++j) {
    p.AAKTYM[j][feed_col::YMPRICE] = problem_text::str_num(prices[j], 11, 3);
  }
  p.AAKTYM[4][feed_col::YMFIX] = kBlankCell;
  p.AAKTYM[4][feed_col::YMULIMIT] = problem_text::str_num(3.0, 11, 3);
  p.NCOZSAY = 0;
  G_COZUM_DURUM.clear();
  NONCMALIYET = NCOZTOPLAM = NONCTOPLAM = 0.0;
  LMATREADY = true;
}

std::unique_ptr<QWidget> split_screen(bool solved) {
  load_example();
  auto window = std::make_unique<SPLIT_SCREEN_WIND>(nullptr);
  if (solved) window->PBCOZUM();
  return window;
}

template <class Window>
std::unique_ptr<QWidget> solved() {
  load_example();
  auto window = std::make_unique<Window>(nullptr);
  window->PBCOZUM();
  return window;
}

}  // namespace

ZELK_RENDER_SAMPLE("feeds_and_groups_after_solve", [] { return solved<BYM_YMG_WIN>(); });
ZELK_RENDER_SAMPLE("feed_entry_after_solve", [] { return solved<BYM_GIR_WIN>(); });
ZELK_RENDER_SAMPLE("nutrients_and_ratios_after_solve", [] { return solved<BBM_BMO_WIN>(); });
ZELK_RENDER_SAMPLE("quadruple_entry_after_solve", [] { return solved<ZTMR_COMPACT_WIN>(); });
ZELK_RENDER_SAMPLE("split_screen_before_solve", [] { return split_screen(false); });
ZELK_RENDER_SAMPLE("split_screen_after_solve", [] { return split_screen(true); });
