// BYM_YMG_WIN: "Feed Ingredient and Feed Ingredient Group Entry", the feed rows above the feed-group
// rows of the active problem, edited together and solved from the window: a row of the multi-pane
// frame with the feed pane SUB_FORM_YM and the group pane SUB_FORM_YMG, the command row (entry basis,
// Solution, producer detail, calculator, help, exit) and the cost panel.
//
// At most one is open: YM_YMG_GIR brings an open one forward instead of making a second.
#pragma once

#include "shell_api/ui/shell_host.h"
#include "formulation/ui/feed_pane.h"
#include "formulation/ui/group_pane.h"
#include "formulation/ui/multi_pane_frame.h"

namespace zelk {

class BYM_YMG_WIN final : public MultiPaneWindow {
  Q_OBJECT
 public:
  explicit BYM_YMG_WIN(QWidget* owner);
  ~BYM_YMG_WIN() override;

  SUB_FORM_YM* feed_pane() const;
  SUB_FORM_YMG* group_pane() const;
};

// The shell's "Feed Ingredient + FI G&roups" through the shell's one window opener.
BYM_YMG_WIN* YM_YMG_GIR(ShellHost& host);
// Gives the shell's window opener the factory of BYM_YMG_WIN.
void register_feed_group_pane_window();

}  // namespace zelk
