// The ratio-grid family: the nutrient-ratio rows of the active problem in a grid over a working copy,
// with the layouts and limit-state icons of the problem type, the typed-limit rules, the cell
// clipboard, adding a ratio (numerator and denominator chosen among the nutrients), deleting the
// current ratio or every ratio of a deleted nutrient, the results of a solve and the ratios of the
// ration currently fed.
//
// Two windows show it: the ratio window and the ratio pane under the nutrients. Each is this base with
// its variant row (captions, the "already exists" wording, the editable available solution, the
// compound feed's name look-up of the results); what really differs is a hook: where the changed flag
// goes (GIRDEG) and who shows "no solution made" (BASDURUM). When the rows go back to the problem is the
// window's affair: the ratio window hands them back at every solve, the pane when its frame asks.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "formulation/grid_layouts.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/row_grid.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

// The code the frames give the ratio grid among their panes.
inline constexpr int kRatioPaneCode = 4;

class RatioGrid : public QWidget, public GridOwner {
  Q_OBJECT
 public:
  ~RatioGrid() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return rows_ ? rows_->server() : nullptr; }
  const RowList& rows() const { return rows_->rows(); }
  const RatioGridVariant& variant() const { return variant_; }

  // The working copy taken afresh from AAKTBMO (a ration's rows widened to 13 cells; only the first
  // row's length decides) and the grid rebuilt over it. A rebuild is no edit.
  void take_rows();
  bool ISACTIVE() const { return grid_->ISACTIVE(); }
  // An open cell edit into its row, the grid redrawn.
  void TRICKSERVER() { rows_->flush(); }
  // The rows (pending edit included) into AAKTBMO.
  void write_rows_back();
  // The grid's server closed and the shared clipboard emptied (the window is closing).
  void close_server();

  // Commands.
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  // The current ratio deleted after the question; the grid stays on the same row number.
  void PBSIL();
  bool DODELETE() { return rows_->DODELETE(); }
  // A ratio added at the end: the numerator and then the denominator chosen among the nutrients; false
  // when nothing was added (no choice, an existing ratio, or three refused appends, each said).
  bool PBEKLE();
  // Every ratio that names `name` (trimmed, exactly) as numerator or denominator leaves the rows.
  void DELBMO(const std::string& name);
  // The ratio values of the ration currently fed, into the rows.
  void MCBMOHESABI();
  // The results of the last solve into the rows (and, in a ration with a ration currently fed, its
  // ratios); the grid takes the focus when `active_pane` is the ratio grid's code.
  void ADDSOLUTION(int active_pane);

  LimitIcon GETPIX(const GridRowView& row) const;

  bool run_menu_item(int id) { return grid_->run_menu_item(id); }
  const MenuCommands& commands() const { return commands_; }

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  RatioGrid(QWidget* parent, const RatioGridVariant& variant);
  // The grid (a BMO_BBROWSER made by the member), its rows and its context menu.
  void set_grid(BBrowser* grid);

  virtual void GIRDEG(bool value) = 0;
  virtual void BASDURUM() = 0;

 private:
  void build_grid();

  const RatioGridVariant& variant_;
  BBrowser* grid_ = nullptr;
  std::unique_ptr<RowGrid> rows_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands commands_;
  bool filter_guard_ = true;
};

}  // namespace zelk
