// ZTMR_COMPACT_WIN: "Quadruple Data Entry Window", the whole active problem in four panes (feeds top
// left, nutrients top right, feed groups bottom left, ratios bottom right) solved from one place: a
// row of the multi-pane frame whose panes are members of their families through their variant rows
// (CW_SUB_FORM_YM, CW_SUB_FORM_BM, CW_SUB_FORM3, CW_SUB_FORM4). The panes write back only the columns
// they edit. A ration adds the entry basis and the roughage and concentrate shares.
//
// At most one is open: KMPKTPENCERE brings an open one forward; closing it shows the navigation pane.
#pragma once

#include "shell_api/ui/shell_host.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/feed_pane.h"
#include "formulation/ui/group_pane.h"
#include "formulation/ui/multi_pane_frame.h"
#include "formulation/ui/sub_form2.h"

namespace zelk {

class ZTMR_COMPACT_WIN final : public MultiPaneWindow {
  Q_OBJECT
 public:
  explicit ZTMR_COMPACT_WIN(QWidget* owner);
  ~ZTMR_COMPACT_WIN() override;

  FeedPane* feed_pane() const;
  SUB_FORM2* nutrient_pane() const;
  SUB_FORM_YMG* group_pane() const;
  SUB_FORM_BMO* ratio_pane() const;

  // Closing: the flagged panes written back, the clipboard emptied, the navigation pane shown again.
  void SONKONT() override;
};

// The shell's "&Quadruple Data Entry" through the shell's one window opener.
ZTMR_COMPACT_WIN* KMPKTPENCERE(ShellHost& host);
// Gives the shell's window opener the factory of ZTMR_COMPACT_WIN.
void register_quadruple_entry_window();

}  // namespace zelk
