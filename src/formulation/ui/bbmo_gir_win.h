// BBMO_GIR_WIN: "Nutrient Ratio Data Entry", the ratio rows of the active problem in one grid of the
// ratio-grid family, with the buttons to add, delete and solve, the solution-status button and the
// cost fields. It edits a working copy of the ratio rows and hands it back when the shell saves, at
// every solve (changed or not) and when it closes.
#pragma once

#include <QWidget>

#include "formulation/solve_design.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/ratio_grid.h"

class QPushButton;

namespace zelk {

inline constexpr SolveMember kRatioEntrySolve{"BBMO_GIR_WIN", "Not enough data entry was made...", true, false, true};

class BBMO_GIR_WIN final : public FormulationWidget<RatioGrid> {
  Q_OBJECT
 public:
  explicit BBMO_GIR_WIN(QWidget* owner);
  ~BBMO_GIR_WIN() override;

  bool GIRDEG() const { return girdeg_; }

  void POSTINIT();
  void SONKONT2() override;
  void SONKONT() override;
  void PBCOZUM() override;
  void CONTEXTHELP();

  QPushButton *PBEKLE_BUTTON = nullptr, *PBIYARDIM = nullptr, *PBCIKIS_BUTTON = nullptr, *PBSIL_BUTTON = nullptr,
              *PBCOZUM_BUTTON = nullptr, *PBHESMAK = nullptr;

  // SolveWindow
  bool write_back() override;
  void show_solution() override;

 protected:
  void GIRDEG(bool value) override { girdeg_ = value; }
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();

  bool girdeg_ = false;
};

// The shell's "Nutrient &Ratios" (BMO_GIRIS): the open window brought forward, or the other child
// windows closed and a new one opened.
BBMO_GIR_WIN* BMO_GIRIS(ShellHost& host);
// Gives the shell's one window opener the ratio window.
void register_ratio_window_commands();

}  // namespace zelk
