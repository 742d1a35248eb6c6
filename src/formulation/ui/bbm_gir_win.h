// BBM_GIR_WIN: "Nutrient Data Entry", the nutrient rows of the active problem in one grid with the
// command buttons, the solution-status button and the cost fields. The grid, its cell rules, the
// clipboard, adding and deleting nutrients and the requirement estimates are the nutrient pane's
// (SUB_FORM2, in its nutrient-entry variant); the window holds the pane's changed flag, hands the
// working copy back when the shell saves and when it closes, and solves as a member of the solve design.
#pragma once

#include <QWidget>

#include "app/shell/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/sub_form2.h"

class QLineEdit;
class QPushButton;

namespace zelk {

class ICONPUSHBUTTON;

inline constexpr SolveMember kNutrientEntrySolve{"BBM_GIR_WIN", "There is not enough data input for the solution...",
                                                 true, false, true};

class BBM_GIR_WIN final : public QWidget, public ShellChildWindow, public SolveWindow, public FormulationFrame {
  Q_OBJECT
 public:
  explicit BBM_GIR_WIN(QWidget* owner);
  ~BBM_GIR_WIN() override;

  SUB_FORM2* pane() const { return pane_; }
  bool GIRDEG() const { return girdeg_; }
  bool GIRDEG(bool value) { return girdeg_ = value; }

  void POSTINIT();
  void SONKONT2() override;
  void SONKONT();
  void BASDURUM() override;
  void PBCOZUM();
  void PBDURUM() { PBCOZUM(); }
  void CONTEXTHELP();
  void WIN_HESMAK();
  void PBCIKIS();

  QLineEdit *SLE_COZUM_MAL = nullptr, *SLE_OCOZUM_MAL = nullptr, *SLE_COZUM_FARKI = nullptr;
  QLineEdit *SLE_KCOZUM_MAL = nullptr, *SLE_KCOZUM_FARKI = nullptr;
  QLineEdit *SLE_MCOZUM_MAL = nullptr, *SLE_MCOZ_FARKI = nullptr;
  ICONPUSHBUTTON* PBDURUM_BUTTON = nullptr;
  QPushButton *PB_BMEKLE = nullptr, *PBSIL = nullptr, *PBCOZUM_BUTTON = nullptr, *PBIHELP = nullptr,
              *PBBM_REQ_CALC = nullptr, *PBHTANIM = nullptr, *PBYMKATILIM = nullptr, *PBHESMAK = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // FormulationFrame
  void set_feeds_changed(bool) override {}
  void set_nutrients_changed(bool value) override { girdeg_ = value; }
  void STATUSMESSAGE(const QString& text) override;
  void MI_ENADISABLE() override;

  // SolveWindow
  WindowHandle solve_owner() override { return WindowHandle{this}; }
  void status_message(const std::string& text) override { STATUSMESSAGE(QString::fromStdString(text)); }
  bool write_back() override;
  void show_status(SolveStatusLook look) override;
  void fed_ration_cost() override;
  void show_costs(const CostTexts& costs) override;
  void show_solution() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void make_controls();

  SUB_FORM2* pane_ = nullptr;
  bool girdeg_ = false;
};

// Gives the shell's "&Nutrient Data" opener its window.
void register_nutrient_window_commands();

}  // namespace zelk
