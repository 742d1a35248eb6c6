/*
 * Builds the pane over its own grid subclass, fills it on POSTINIT and writes the rows back when
 * the pane closes; solve results reach it through show_solution_pass.
 */
#include "formulation/ui/group_pane.h"

#include "formulation/ui/grid_subclasses.h"

namespace zelk {

SUB_FORM_YMG::SUB_FORM_YMG(QWidget* parent, FormulationFrame& frame, const GroupGridVariant& variant)
    : GroupGrid(parent, variant), frame_(frame) {
  setObjectName(QString::fromUtf8(variant.window));
  auto* grid = new YMG_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("BROWSER"));
  set_grid(grid);
}

void SUB_FORM_YMG::POSTINIT() {
  LEDITOK = true;
  take_rows();
  build_grid();
}

void SUB_FORM_YMG::SONKONT() {
  write_rows_back();
  close_server();
}

// The grid takes the focus only when the groups pane was the active one at the solve.
void SUB_FORM_YMG::add_solution(int active_code) { show_solution_pass(active_code == pane_code::kGroups); }

}  // namespace zelk
