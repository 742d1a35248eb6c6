/*
 * Sends the feed-grid hooks (changed flag, BASDURUM, menu refresh and status text) to the
 * FormulationFrame it holds by reference. Its grid is made and handed to set_grid before
 * install_menu, which uses it. POSTINIT reloads and sorts the rows. SONKONT writes them back,
 * offers the price save and then frees the server.
 */
#include "formulation/ui/feed_pane.h"

#include "formulation/ui/grid_subclasses.h"

namespace zelk {

FeedPane::FeedPane(QWidget* parent, FormulationFrame& frame, const FeedGridVariant& variant)
    : FeedGrid(parent, variant), frame_(frame) {
  setObjectName(QString::fromUtf8(variant.window));
  auto* grid = new SUB_YM_BBROWSER(this, this);
  grid->setObjectName(QStringLiteral("SUB_YM_BBROWSER"));
  set_grid(grid);
  install_menu();
}

void FeedPane::POSTINIT() {
  LEDITOK = true;
  YMGIRYED();
  SORTYMGIR();
  build_grid();
}

void FeedPane::add_solution(int active_code) {
  POSTINIT();
  // With solve_focus_only_when_active set, the grid takes the focus only if the feeds pane is the
  // active one.
  if (!variant().solve_focus_only_when_active || active_code == pane_code::kFeeds) grid()->setFocus();
}

void FeedPane::SONKONT() {
  write_rows_back();
  YMFIAKAYDISOR();
  close_server();
}

void FeedPane::STATUSMESSAGE(const QString& text) { frame_.STATUSMESSAGE(text); }

void FeedPane::GIRDEG(bool value) { frame_.set_feeds_changed(value); }

void FeedPane::BASDURUM() { frame_.BASDURUM(); }

void FeedPane::MI_ENADISABLE() { frame_.MI_ENADISABLE(); }

}  // namespace zelk
