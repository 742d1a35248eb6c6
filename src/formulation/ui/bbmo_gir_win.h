// BBMO_GIR_WIN: "Nutrient Ratio Data Entry", the ratio rows of the active problem in one grid, with the
// buttons to add, delete and solve, the solution-status button and the cost fields. It edits a working
// copy of the ratio rows and hands it back when the shell saves, before a solve and when it closes.
#pragma once

#include <QWidget>
#include <memory>

#include "formulation/solve_design.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/row_grid.h"
#include "platform/gui/grid/bbrowser.h"

class QPushButton;

namespace zelk {

inline constexpr SolveMember kRatioEntrySolve{"BBMO_GIR_WIN", "Not enough data entry was made...", true, false, true};

class BBMO_GIR_WIN final : public QWidget, public GridOwner, public FormulationWindow {
  Q_OBJECT
 public:
  explicit BBMO_GIR_WIN(QWidget* owner);
  ~BBMO_GIR_WIN() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return rows_->server(); }
  const RowList& rows() const { return rows_->rows(); }
  bool GIRDEG() const { return girdeg_; }
  bool GIRDEG(bool value) { return girdeg_ = value; }

  void POSTINIT();
  void TRICKSERVER() { rows_->flush(); }
  void SONKONT2() override;
  void SONKONT() override;
  void PBCOZUM() override;
  void CONTEXTHELP();
  void WIN_HESMAK();
  void PBCIKIS();

  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  void PBSIL();
  bool PBEKLE();
  bool DODELETE() { return rows_->DODELETE(); }
  // The ratio values of the ration currently fed, into the grid's rows.
  void MCBMOHESABI();
  LimitIcon GETPIX(const GridRowView& row) const;

  QPushButton *PBEKLE_BUTTON = nullptr, *PBIYARDIM = nullptr, *PBCIKIS_BUTTON = nullptr, *PBSIL_BUTTON = nullptr,
              *PBCOZUM_BUTTON = nullptr, *PBHESMAK = nullptr;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override { FormulationWindow::STATUSMESSAGE(text); }
  void menu_command(BBrowser& grid, int id) override;

  // SolveWindow
  bool write_back() override;
  void fed_ration_cost() override;
  void show_solution() override;

 protected:
  void closeEvent(QCloseEvent* event) override { leave_shell(*event); }
  void resizeEvent(QResizeEvent* event) override;
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();
  void build_grid();

  BBrowser* grid_ = nullptr;
  std::unique_ptr<RowGrid> rows_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands commands_;
  bool girdeg_ = false;
  bool filter_guard_ = true;
};

// The shell's "Nutrient &Ratios" (BMO_GIRIS): the open window brought forward, or the other child
// windows closed and a new one opened.
BBMO_GIR_WIN* BMO_GIRIS(ShellHost& host);
// Gives the shell's one window opener the ratio window.
void register_ratio_window_commands();

}  // namespace zelk
