// BBM_GIR_WIN: "Nutrient Data Entry", the nutrient rows of the active problem in one grid with the
// command buttons, the solution-status button and the cost fields. The grid, its cell rules, the
// clipboard, adding and deleting nutrients and the requirement estimates are the nutrient pane's
// (SUB_FORM2, in its nutrient-entry variant); the window holds the pane's changed flag, hands the
// working copy back when the shell saves and when it closes, and solves as a member of the solve design.
#pragma once

#include <QWidget>

#include "shell_api/ui/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/sub_form2.h"

class QLineEdit;
class QPushButton;

namespace zelk {

inline constexpr SolveMember kNutrientEntrySolve{"BBM_GIR_WIN", "There is not enough data input for the solution...",
                                                 true, false, true};

class BBM_GIR_WIN final : public FormulationWidget<QWidget> {
  Q_OBJECT
 public:
  explicit BBM_GIR_WIN(QWidget* owner);
  ~BBM_GIR_WIN() override;

  SUB_FORM2* pane() const { return pane_; }
  bool GIRDEG() const { return girdeg_; }
  bool GIRDEG(bool value) { return girdeg_ = value; }

  void POSTINIT();
  void SONKONT2() override;
  void SONKONT() override;
  void PBCOZUM() override;
  void CONTEXTHELP();

  QPushButton *PB_BMEKLE = nullptr, *PBSIL = nullptr, *PBCOZUM_BUTTON = nullptr, *PBIHELP = nullptr,
              *PBBM_REQ_CALC = nullptr, *PBHTANIM = nullptr, *PBYMKATILIM = nullptr, *PBHESMAK = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // FormulationFrame
  void set_nutrients_changed(bool value) override { girdeg_ = value; }
  void animal_described(bool described) override;
  void MI_ENADISABLE() override;

  // SolveWindow
  void show_solution() override;

 protected:
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();

  SUB_FORM2* pane_ = nullptr;
  bool girdeg_ = false;
};

// Gives the shell's "&Nutrient Data" opener its window.
void register_nutrient_window_commands();

}  // namespace zelk
