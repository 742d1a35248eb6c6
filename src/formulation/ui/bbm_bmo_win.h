// BBM_BMO_WIN: "Nutrient and Nutrient Ratio Together Entry", the nutrient rows above the nutrient-ratio
// rows of the active problem, edited together and solved from the window: a row of the multi-pane
// frame with the nutrient pane (SUB_FORM2 as SUB_FORM_BM) and the ratio pane SUB_FORM_BMO, the command
// row (Solution, calculator, help, exit) and the cost panel. It has no entry basis and no producer
// detail; a nutrient deleted above takes its ratios below with it.
//
// At most one is open: BM_BMO_GIR brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/multi_pane_frame.h"
#include "formulation/ui/ratio_grid.h"
#include "formulation/ui/sub_form2.h"

namespace zelk {

// The ratio pane: a member of the ratio-grid family whose flag, status and messages go to its frame.
// Its rows go back to the problem only when the frame asks (before a solve while flagged, on close).
class SUB_FORM_BMO final : public RatioGrid, public FramePane {
  Q_OBJECT
 public:
  SUB_FORM_BMO(QWidget* parent, FormulationFrame& frame, const RatioGridVariant& variant = kSubFormBmoLayout);

  // FramePane
  QWidget& pane_widget() override { return *this; }
  BBrowser* pane_grid() const override { return grid(); }
  void POSTINIT() override { take_rows(); }
  bool ISACTIVE() const override { return RatioGrid::ISACTIVE(); }
  void TRICKSERVER() override { RatioGrid::TRICKSERVER(); }
  void SONKONT2() override { write_rows_back(); }
  void SONKONT() override;
  void add_solution(int active_code) override { ADDSOLUTION(active_code); }
  void DELBMO(const std::string& name) override { RatioGrid::DELBMO(name); }

  // GridOwner
  void STATUSMESSAGE(const QString& text) override { frame_.STATUSMESSAGE(text); }

 protected:
  void GIRDEG(bool value) override { frame_.set_ratios_changed(value); }
  void BASDURUM() override { frame_.BASDURUM(); }

 private:
  FormulationFrame& frame_;
};

class BBM_BMO_WIN final : public MultiPaneWindow {
  Q_OBJECT
 public:
  explicit BBM_BMO_WIN(QWidget* owner);
  ~BBM_BMO_WIN() override;

  SUB_FORM2* nutrient_pane() const;
  SUB_FORM_BMO* ratio_pane() const;
};

// The shell's "Nu&trient + Nutrient Ratios": the open window brought forward ("It's still open!"), or
// the other child windows closed and a new one opened.
BBM_BMO_WIN* BM_BMO_GIR(ShellHost& host);
// Gives the shell's one window opener the factory of BBM_BMO_WIN.
void register_nutrient_ratio_window_commands();

}  // namespace zelk
