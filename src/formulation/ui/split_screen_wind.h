// SPLIT_SCREEN_WIND: "Feed Ingredient and Nutrient Entry Together", the feed rows above the nutrient
// rows of the active problem, edited together and solved from the window: a row of the multi-pane
// frame with the feed pane SUB_FORM1 and the nutrient pane SUB_FORM2, the command row (entry basis,
// Solution, producer detail, calculator, help, exit) and the cost panel with the share edits.
//
// At most one is open: YM_BM_BIR_GIRIS brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "formulation/ui/feed_pane.h"
#include "formulation/ui/multi_pane_frame.h"
#include "formulation/ui/sub_form2.h"

namespace zelk {

class SPLIT_SCREEN_WIND final : public MultiPaneWindow {
  Q_OBJECT
 public:
  explicit SPLIT_SCREEN_WIND(QWidget* owner);
  ~SPLIT_SCREEN_WIND() override;

  SUB_FORM1* feed_pane() const;
  SUB_FORM2* nutrient_pane() const;

  // The help button, named as this window's resource names it.
  QPushButton* PBIHELP = nullptr;
};

// The shell's "Feed &Ingredient + Nutrient": the open window brought forward ("It's still open!"), or
// the other child windows closed and a new one opened.
SPLIT_SCREEN_WIND* YM_BM_BIR_GIRIS(ShellHost& host);
// Registers YM_BM_BIR_GIRIS as a shell command.
void register_split_screen_commands();

}  // namespace zelk
