// The feed pane of the multi-pane windows: a member of the feed-grid family whose changed flag, status
// and menu refresh go to the frame that holds it. The window's variant row names the pane and gives
// its wordings; after a solve the frame has it built afresh from the rows the optimiser wrote.
#pragma once

#include <QWidget>

#include "formulation/grid_layouts.h"
#include "formulation/ui/feed_grid.h"
#include "formulation/ui/formulation_frame.h"

namespace zelk {

class FeedPane final : public FeedGrid, public FramePane {
  Q_OBJECT
 public:
  FeedPane(QWidget* parent, FormulationFrame& frame, const FeedGridVariant& variant);
  // Rows afresh from the problem, sorted, grid rebuilt.
  void POSTINIT() override;
  bool ISACTIVE() const override { return grid()->ISACTIVE(); }
  void TRICKSERVER() override { FeedGrid::TRICKSERVER(); }
  void SONKONT2() override { write_rows_back(); }
  // Closing write-back: the rows, the price question, then the server goes.
  void SONKONT() override;
  // Built afresh after a solve; its layout ends by taking the focus, whichever grid had it.
  void add_solution(int) override;
  QWidget& pane_widget() override { return *this; }
  BBrowser* pane_grid() const override { return grid(); }
  void STATUSMESSAGE(const QString& text) override;

 protected:
  void GIRDEG(bool value) override;
  void BASDURUM() override;
  void MI_ENADISABLE() override;

 private:
  FormulationFrame& frame_;
};

// The feed pane beside the nutrients and the one above the feed groups.
using SUB_FORM1 = FeedPane;
using SUB_FORM_YM = FeedPane;

}  // namespace zelk
