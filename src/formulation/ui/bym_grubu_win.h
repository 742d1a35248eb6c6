// BYM_GRUBU_WIN: "Feed Ingredient Groups", the feed groups of the active problem in one group grid, a
// command row above it and the cost panel below it; it solves from its own rows.
//
// At most one is open: YMGRUBU brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/group_grid.h"

class QPushButton;

namespace zelk {

class BYM_GRUBU_WIN final : public FormulationWidget<GroupGrid> {
  Q_OBJECT
 public:
  explicit BYM_GRUBU_WIN(QWidget* owner);
  ~BYM_GRUBU_WIN() override;

  bool changed() const { return changed_; }

  void POSTINIT();
  void SONKONT2() override;
  // Closing: the rows written back when changed, the grid's server closed, the clipboard emptied.
  void SONKONT() override;
  void CONTEXTHELP();
  void ZHAKKINDA();
  void PBCOZUM() override;

  // Controls, named like the window's resource.
  QPushButton *PBEKLE_BUTTON = nullptr, *PBSIL_BUTTON = nullptr, *PMIYARDIM = nullptr, *PBCIKIS_BUTTON = nullptr;
  QPushButton *GBELIRLE = nullptr, *PBYGRPGIR = nullptr, *PBHESMAK = nullptr, *PBCOZUM_BUTTON = nullptr;

  // SolveWindow
  bool write_back() override;
  void show_solution() override;

 protected:
  void GIRDEG(bool value) override { changed_ = value; }
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();

  bool changed_ = false;
};

// The shell's "Feed Ingredient &Groups": the open window brought forward, or the other child windows
// closed and a new one opened, through the shell's one window opener.
BYM_GRUBU_WIN* YMGRUBU(ShellHost& host);
// Gives the shell's window opener the factory of BYM_GRUBU_WIN.
void register_group_window_commands();

}  // namespace zelk
