// The feed-group pane of the multi-pane windows (SUB_FORM_YMG, CW_SUB_FORM3): a member of the group-grid
// family in its pane layout (the window's variant row), whose changed flag and status go to the frame that holds it. After a solve it takes
// the group results into its rows (and, in a ration with a ration currently fed, the fed totals); its
// grid takes the focus when it was the active grid at the solve.
#pragma once

#include <QWidget>

#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/group_grid.h"

namespace zelk {

class SUB_FORM_YMG final : public GroupGrid, public FramePane {
  Q_OBJECT
 public:
  SUB_FORM_YMG(QWidget* parent, FormulationFrame& frame, const GroupGridVariant& variant = kSubFormYmgGroups);
  void POSTINIT() override;
  bool ISACTIVE() const override { return grid()->ISACTIVE(); }
  void TRICKSERVER() override { GroupGrid::TRICKSERVER(); }
  void SONKONT2() override { write_rows_back(); }
  // Closing: the rows written back, the server closed.
  void SONKONT() override;
  // ADDSOLUTION1 / ADDSOLUTION2.
  void add_solution(int active_code) override;
  QWidget& pane_widget() override { return *this; }
  BBrowser* pane_grid() const override { return grid(); }

 protected:
  void GIRDEG(bool value) override { frame_.set_groups_changed(value); }
  void BASDURUM() override { frame_.BASDURUM(); }

 private:
  FormulationFrame& frame_;
};

}  // namespace zelk
