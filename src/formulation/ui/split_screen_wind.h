// SPLIT_SCREEN_WIND: "Feed Ingredient and Nutrient Entry Together", the feed rows above the nutrient
// rows of the active problem, edited together and solved from the window. The frame holds the two
// panes, their changed flags, the command row (entry basis, Solution, producer detail, calculator,
// help, exit) and the cost panel with the solution-status button; it writes the panes back before a
// solve, when the shell saves and when it closes.
//
// At most one is open: YM_BM_BIR_GIRIS brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/feed_grid.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/sub_form2.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class SPLIT_SCREEN_WIND;

// The feed pane: a member of the feed-grid family whose flag and status go to its frame.
class SUB_FORM1 final : public FeedGrid {
  Q_OBJECT
 public:
  SUB_FORM1(QWidget* parent, SPLIT_SCREEN_WIND& frame);
  // Rows afresh from the problem, sorted, grid rebuilt.
  void POSTINIT();
  bool ISACTIVE() const { return grid()->ISACTIVE(); }
  // Closing write-back: the rows, then the server goes.
  void SONKONT();
  void STATUSMESSAGE(const QString& text) override;

 protected:
  void GIRDEG(bool value) override;
  void BASDURUM() override;
  void MI_ENADISABLE() override;

 private:
  SPLIT_SCREEN_WIND& frame_;
};

class SPLIT_SCREEN_WIND final : public QWidget, public FormulationWindow {
  Q_OBJECT
 public:
  explicit SPLIT_SCREEN_WIND(QWidget* owner);
  ~SPLIT_SCREEN_WIND() override;

  SUB_FORM1* feed_pane() const { return feeds_; }
  SUB_FORM2* nutrient_pane() const { return nutrients_; }

  bool YMGDEG() const { return ymgdeg_; }
  bool YMGDEG(bool value) { return ymgdeg_ = value; }
  bool BMGDEG() const { return bmgdeg_; }
  bool BMGDEG(bool value) { return bmgdeg_ = value; }

  void POSTINIT();
  void SONKONT2() override;
  void SONKONT() override;
  // The entry-basis combo.
  void LISTBOXSELECT(int index);
  void CONTEXTHELP();
  void WIN_HESMAK();
  void ZHAKKINDA();
  void PB_ISLRDETAY();
  void PBCOZUM() override;
  void PBCIKIS();
  // The pane the last solve named active: 1 feeds, 2 nutrients.
  int active_pane() const { return active_pane_; }

  // Controls, named like the window's resource.
  QLabel* FT_FMODE = nullptr;
  QComboBox* CB_FMODE = nullptr;
  QPushButton *PB_ISLRDETAY_BUTTON = nullptr, *PBCOZUM_BUTTON = nullptr, *PBHESMAK = nullptr, *PBIHELP = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // FormulationFrame
  void set_feeds_changed(bool value) override { ymgdeg_ = value; }
  void set_nutrients_changed(bool value) override { bmgdeg_ = value; }

  // SolveWindow
  void fed_ration_cost() override;
  void show_solution() override;

 protected:
  void closeEvent(QCloseEvent* event) override { leave_shell(*event); }
  void resizeEvent(QResizeEvent* event) override;
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();

  SUB_FORM1* feeds_ = nullptr;
  SUB_FORM2* nutrients_ = nullptr;
  bool ymgdeg_ = false;
  bool bmgdeg_ = false;
  int active_pane_ = 1;
};

// The shell's "Feed &Ingredient + Nutrient": the open window brought forward ("It's still open!"), or
// the other child windows closed and a new one opened.
SPLIT_SCREEN_WIND* YM_BM_BIR_GIRIS(ShellHost& host);
// Registers YM_BM_BIR_GIRIS as a shell command.
void register_split_screen_commands();

}  // namespace zelk
