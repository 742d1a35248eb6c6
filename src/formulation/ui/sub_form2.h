// SUB_FORM2: the nutrient pane of the feeds-and-nutrients window. It edits a working copy of the
// nutrient rows (two more cells per row for a ration: the ration currently fed and its difference),
// writes the copy back whole before a solve and when it closes, and keeps its rows and the problem's
// nutrient lists in step when nutrients are added or deleted.
//
// Its context menu (BM_CON_MENU) runs its methods by name: the cell clipboard, adding and deleting
// nutrients, the DMI safety margin, the requirement estimates of the animal models, the animal
// description, the ration adjustment data and the contribution viewer.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/dmi_limits.h"
#include "formulation/grid_layouts.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/row_grid.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

// What differs between the windows that edit nutrient rows through this pane.
struct NutrientPaneVariant {
  bool water_locked;                 // "WATER" refuses typed limits like "DM"
  const char* reserved_delete_text;  // after the name, when a reserved row is to be deleted
  bool asks_before_reserved_check;   // the delete question comes before the reserved-row refusal
  const char* dm_locked_text;        // the "DM" row refuses to be edited with this warning
  DmiMissingWording margin_wording;  // the DMI safety margin's closing sentence without an intake value
  const HandoverSet* handovers;      // the requirement hand-overs, whose questions differ in wording
  const char* window = "SUB_FORM2";
  const char* water_locked_text = "WATER in the ration; for control purposes.\r\nDo not give any limits!";
  bool locked_in_compound = false;   // "DM" (and a locked "WATER") refused in a compound feed too
  int ration_decimals_written = 3;   // a ration's typed limits are written with these decimals (else 4)
  const NutrientGridWording* columns = &kNutrientGridWording;
  WriteBack write_back = WriteBack::WholeRows;
  // After a solve the grid takes the focus only when it had it (the four-pane window).
  bool solve_focus_only_when_active = false;
};

inline constexpr const char* kDmLockedText =
    "%DM in the ration; For calculation of air dry quantities.\r\nDo not give any limits!";

inline constexpr NutrientPaneVariant kSplitScreenNutrientPane{
    false, " is reserved variable. Do not try to delete!", false, kDmLockedText, DmiMissingWording::Ran,
    &kNutrientWindowHandovers};
inline constexpr NutrientPaneVariant kNutrientEntryPane{
    true, " reserved variable. Do not try to delete!", true, kDmLockedText, DmiMissingWording::Ran,
    &kNutrientEntryHandovers};
// SUB_FORM_BM, the nutrient pane above the ratios.
inline constexpr NutrientPaneVariant kSubFormBmPane{
    false, " is reserved variable. Do not try to delete!", false,
    "DM in the ration is for calculation of air dry quantities.\r\nDo not give any limits!", DmiMissingWording::MustRun,
    &kDualWindowHandovers};
// CW_SUB_FORM_BM, the nutrient pane of the four-pane window.
inline constexpr NutrientPaneVariant kCwSubFormBmPane{
    true, " is reserved variable. Do not try to delete!", false,
    "DM is for the calculation of dry amounts in air. Do not try to give limits!", DmiMissingWording::Ran,
    &kCompactWindowHandovers, "CW_SUB_FORM_BM", "WATER is for control purposes. Do not try to give limits!", true, 4,
    &kCwNutrientGridWording, WriteBack::EditedColumns, true};

class SUB_FORM2 final : public QWidget, public GridOwner, public FramePane {
  Q_OBJECT
 public:
  SUB_FORM2(QWidget* parent, FormulationFrame& frame,
            const NutrientPaneVariant& variant = kSplitScreenNutrientPane);
  ~SUB_FORM2() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return table_->server(); }
  const RowList& rows() const { return table_->rows(); }

  std::vector<int> AOFDECS;
  bool LFILTRE = true;

  void POSTINIT() override;
  void GETAOFDECS();
  bool ISACTIVE() const override;
  void TRICKSERVER() override;
  // The working copy into AAKTBM; SONKONT also closes the server.
  void SONKONT2() override;
  void SONKONT() override;
  void CONMENU_ENABLE();
  // The solution passes after a solve; `active_pane` is 2 when this pane had the focus.
  void ADDSOLUTION1(int active_pane);
  void ADDSOLUTION2(int active_pane);
  // The pane's part of a solve's display: the solution pass of the problem type and, for a ration
  // with a ration currently fed, the fed totals, ratios and groups (in the order the window runs them).
  enum class FedOrder { RatiosThenGroups, GroupsThenRatios };
  void show_solve(int active_pane, FedOrder order);

  // FramePane: the solution pass of the problem type and the menu items that follow a solve.
  QWidget& pane_widget() override { return *this; }
  BBrowser* pane_grid() const override { return grid_; }
  void add_solution(int active_pane) override;

  // Menu commands.
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  void BESMADEKLE();
  void PBSIL();
  bool DODELETE();
  void DEL_ACBMGIR_SAT(std::size_t row);
  void ORANIDASIL(const std::string& name);
  void MATYAZVDCLOSE();
  bool DELLORANASWELL(const std::string& name);
  void HYMADKATILIYOR();
  void KMTEMNIPAYS();
  void PBBM_REQ_CALC();
  void NRCSIMULAT();
  void INRA_NUTREQEST();
  void HTANSHOW();
  void RSVERILER();
  // Runs one hand-over member and refreshes the pane when the rows were taken.
  bool run_requirement_estimate(const HandoverMember& member);

  bool run_menu_item(int id);
  bool menu_item_enabled(int id) const { return grid_->menu_item_enabled(id); }
  LimitIcon GETPIX(const GridRowView& row) const;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override;
  void menu_command(BBrowser& grid, int id) override;

 private:
  void GIRDEG(bool value);
  void enable(int id, bool on);
  void take_rows();
  void build_grid();
  void solution_pass(bool compound, int active_pane);
  std::string field_text(int recno, const std::string& field) const;

  FormulationFrame& frame_;
  const NutrientPaneVariant& variant_;
  BBrowser* grid_ = nullptr;
  std::unique_ptr<RowGrid> table_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands commands_;
};

}  // namespace zelk
