// ZTMR_MAN_DWINDOW: "Manual Solution Window", where the user types the daily amount of each feed of a
// ration and the window computes intakes, cost, nutrient supply and the differences to the
// requirements. A feed grid over a copy of the feed rows above a three-row result grid; field i of both
// grids is the same column, and the two scroll sideways together.
//
// Only the amount column edits. The amounts go back into AAKTYMMAN when the window closes after a
// change; the in-stock flag is the one thing toggled in the problem at once.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "shell_api/ui/shell_host.h"
#include "formulation/manual_solution.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/gui/grid/bbrowser.h"
#include "solver/report_parameters.h"

class QCheckBox;

namespace zelk {

class ICONPUSHBUTTON;
class MAN_BBROWSER;

class ZTMR_MAN_DWINDOW final : public QWidget, public GridOwner, public ShellChildWindow {
  Q_OBJECT
 public:
  explicit ZTMR_MAN_DWINDOW(QWidget* owner);
  ~ZTMR_MAN_DWINDOW() override;

  // The rows both grids show and the calculation works on.
  const ManualSolutionGrids& grids() const { return grids_; }
  bool YMMIKGDEG() const { return amounts_changed_; }
  bool ISOTO_OPEN() const { return LOTOHESAP; }

  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  void CLEAR() { FDELETE(); }
  void YMSTOKKONT();
  bool MAN_HESAP();
  // "Get Report": calculates first when the figures are not those of the amounts shown, asks the
  // report parameters, writes the report and has the shell show it (which closes this window).
  bool MAN_RAPORAL();
  void HTANSHOW();
  void WIN_HESMAK();
  void HELPINDEX();
  // The amount column back into AAKTYMMAN.
  void MYMMIKTARI();
  void SONKONT();
  // The two-line heading of a column of either grid.
  std::string FINDACTCOLNAME(const BBrowser& grid, int column) const;

  MAN_BBROWSER* BROWSER1 = nullptr;
  BBrowser* BROWSER2 = nullptr;
  QCheckBox* CBOTOHESAP = nullptr;
  ICONPUSHBUTTON *PBSVARYOK = nullptr, *PBHESAPLA = nullptr, *PBRAPAL = nullptr, *PBHTANIMI = nullptr,
                 *PBHESMAK = nullptr, *PBIYARDIM = nullptr, *PBCIKIS = nullptr;
  bool LOTOHESAP = false;
  // The producer lines and parameters of the last report.
  std::vector<std::string> AURETICIDETAY;
  GrReportParameters report_parameters;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void POSTINIT1();
  void POSTINIT2();
  void make_controls();
  void set_up_grid(BBrowser& grid, const std::vector<std::string>& captions, bool feeds);
  void align_columns();
  void amounts_edited();
  void refresh_grids();

  ManualSolutionGrids grids_;
  std::vector<std::string> result_headings_;
  std::vector<FieldDesc> feed_fields_, result_fields_;
  std::unique_ptr<ArrayServer> feed_server_, result_server_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands commands_;
  bool amounts_changed_ = false;
  bool LEDITON = true;
};

// The problem has feeds and nutrients to calculate with; otherwise the user is told why the window
// does not open.
bool manual_solution_possible(WindowHandle owner);
// The shell's "&Manuel" command opens the window through the one window opener with this factory.
void register_manual_solution_window();

}  // namespace zelk
