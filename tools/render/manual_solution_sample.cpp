// The manual-solution window after a calculation: four feeds with typed amounts, one of them out of
// stock (its amount kept, left out of the sums), the result rows with a negative difference.
#include <memory>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/hand_ration.h"
#include "formulation/ui/add_kmm_win.h"
#include "formulation/ui/ztmr_man_dwindow.h"
#include "render_sample.h"

namespace {

using namespace zelk;

void load_ration() {
  using test::hand_cell;
  // Alfalfa hay, corn silage, barley and soybean meal (out of stock, its amount kept).
  test::load_hand_ration(
      "25", {{"ALFALFA HAY", 4.2, "6"}, {"CORN SILAGE", 1.6, "18"}, {"BARLEY GRAIN", 7.5, "5.5"},
             {"SOYBEAN MEAL", 16.0, "2", false}},
      {{"DM", "%", "", hand_cell(45), {hand_cell(90), hand_cell(35), hand_cell(88), hand_cell(89)}},
       {"DMI", "Kg", hand_cell(21.5), "", {"", "", "", ""}},
       {"NE_L", "Mcal/Kg", "", hand_cell(35), {hand_cell(1.24), hand_cell(1.45), hand_cell(1.94), hand_cell(2.13)}},
       {"CP", "Kg/Kg", "", hand_cell(3.4), {hand_cell(0.17), hand_cell(0.08), hand_cell(0.124), hand_cell(0.499)}},
       {"CALCIUM", "Kg/Kg", "", hand_cell(0.12), {hand_cell(0.014), hand_cell(0.0025), hand_cell(0.0006), hand_cell(0.004)}}});
  active_problem().AAKTADESC = {"Lactating cow, 650 kg, 35 kg milk"};
}

std::unique_ptr<QWidget> manual_window_calculated() {
  load_ration();
  auto window = std::make_unique<ZTMR_MAN_DWINDOW>(nullptr);
  window->resize(1180, 520);
  window->MAN_HESAP();
  return window;
}


// The add-to-library dialog after Calculate: the solution's levels beside the library's fields, the
// transferred values on the dry-matter basis and in the library's units.
std::unique_ptr<QWidget> add_to_library_calculated() {
  const TransferArray rows = {
      {"DM", "%", "    88.0000", "DM", "%", kBlankCell},
      {"CP", "%", "    17.6000", "CP", "%", kBlankCell},
      {"ME_RU", "KCAL/KG", "  2640.0000", "ME_RU", "MCAL/KG", kBlankCell},
      {"CALCIUM", "%", "     0.8800", "CALCIUM", "G/KG", kBlankCell},
      {"NDF", "%", "    22.0000", "NDF", "%", kBlankCell},
      {"ZINC", "NG/KG", "4400000.000", "ZINC", "G/KG", kBlankCell},
  };
  auto dialog = std::make_unique<ADD_KMM_WIN>(nullptr, rows);
  dialog->SLE_YEM->setText("DAIRY CONCENTRATE 18");
  dialog->PBHESAP();
  return dialog;
}

}  // namespace

ZELK_RENDER_SAMPLE("manual_solution_after_calculate", [] { return manual_window_calculated(); });
ZELK_RENDER_SAMPLE("add_to_library_after_calculate", [] { return add_to_library_calculated(); });
