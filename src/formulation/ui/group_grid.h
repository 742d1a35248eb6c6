// The feed-group grid: the group rows of the active problem in a grid over a working copy, with the
// layouts and limit-state icons of the problem type, the typed-limit rules, the blank row a new group
// takes, the deleting of a group with its membership row and name, the members chosen in the group
// dialog, the group limit as a percentage of the intake, the two activity groups of a ration and the
// totals of the ration currently fed.
//
// The rows are written back as a whole (write_rows_back); the names and the membership rows change at
// once. The window that holds the grid says where the changed flag goes (GIRDEG) and who shows "no
// solution made" (BASDURUM); its variant row gives the layout's wordings and the clipboard rules.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "formulation/feed_groups.h"
#include "formulation/grid_layouts.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

class GroupGrid : public QWidget, public GridOwner {
  Q_OBJECT
 public:
  ~GroupGrid() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return server_.get(); }

  // The working copy of the group rows.
  RowList AYMGGIR;
  bool LEDITOK = true;

  // The working copy taken afresh from AAKTGRP (a ration's rows widened) and the grid built over it;
  // a ration then gets its missing activity groups.
  void take_rows();
  void build_grid();
  void TRICKSERVER();
  // The grid redrawn from the working rows after they were changed as a whole (no edit).
  void redraw();
  // The rows (pending edit included) into AAKTGRP, every group's name into AAKTGRPADI, the lists made
  // equally long; LGRPCHG.
  void write_rows_back();
  void close_server();

  // Commands.
  void PBEKLE() { DOGRPBELIRLE(true); }
  void GRPBELIRLE() { DOGRPBELIRLE(false); }
  void DOGRPBELIRLE(bool new_group);
  void PBSIL();
  void YZDEGRPGIR();
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  // A blank group row current in the grid (a row without a name is reused); false when the rows
  // refused three appends (the window has said so).
  bool DOBOSGEKLE();
  bool DODELETE();
  // The activity groups a ration lacks, each into the problem and the grid.
  void KABKESYEMEKLE();
  // The fed totals of the groups into the working rows.
  void MCGRPHESAP();
  // After a solve: the group results into the working rows (ADDSOLUTION1 / ADDSOLUTION2), the grid on
  // the row and column it showed, and in a ration with a ration currently fed the fed totals.
  void show_solution_pass(bool take_focus);

  LimitIcon GETPIX(const GridRowView& row) const;

  bool run_menu_item(int id);
  const MenuCommands& commands() const { return commands_; }

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  explicit GroupGrid(QWidget* parent, const GroupGridVariant& variant = kBymGrubuWinGroups);
  void set_grid(BBrowser* grid);

  virtual void GIRDEG(bool value) = 0;
  virtual void BASDURUM() = 0;

  MenuCommands commands_;

 private:
  void build_grid_quietly();
  // Appends a row to the grid's server, at most three tries; false when all failed.
  bool append_row();
  void add_activity_group_row(ActivityGroup group);

  const GroupGridVariant& variant_;
  bool refreshing_ = false;
  BBrowser* grid_ = nullptr;
  std::unique_ptr<ArrayServer> server_;
  std::unique_ptr<BrowserCellClip> clip_;
};

inline constexpr const char* kAddingFailedText = "Adding record failed...\r\n\r\nThen try again!";

}  // namespace zelk
