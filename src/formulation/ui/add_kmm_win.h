// ADD_KMM_WIN: "Add Existing Solution to DM Matrix". The transfer rows of the last compound-feed solve
// in a grid: the solution's side read-only, the library's side and the values editable; Calculate
// converts the levels to the library's dry-matter basis and units, "&Add..." appends the new feed to the
// dry-matter library.
//
// "&Add..." stays off until a Calculate, in the button and in the grid's menu alike, so a feed is never
// added with the library's values still blank by a way round the button.
//
// Keys: while the name edit has the focus, Enter and the up/down arrows move between the controls as Tab
// does (and never press a default button); leaving the edit hands the keyboard to the grid, first column.
#pragma once

#include <QDialog>
#include <memory>

#include "core/problem/active_problem.h"
#include "formulation/solution_transfer.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/gui/grid/bbrowser.h"

class QLineEdit;
class QPushButton;

namespace zelk {

class KMM_BBROWSER;

class ADD_KMM_WIN final : public QDialog, public GridOwner {
  Q_OBJECT
 public:
  ADD_KMM_WIN(QWidget* owner, const TransferArray& rows);
  ~ADD_KMM_WIN() override;

  // The rows as the grid holds them.
  TransferArray rows() const;

  void PBHESAP();
  void PBEKLE();
  void PBIPTAL();
  void PBHESMAK();
  void CONTEXTHELP();

  QLineEdit* SLE_YEM = nullptr;
  KMM_BBROWSER* BROWSER = nullptr;
  QPushButton *PBHESMAK_BUTTON = nullptr, *PBHESAP_BUTTON = nullptr, *PBEKLE_BUTTON = nullptr,
              *PBIPTAL_BUTTON = nullptr;

  // GridOwner
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void menu_command(BBrowser& grid, int id) override;
  void set_field_navigation(bool on) override { field_navigation_ = on; }
  bool field_navigation() const { return field_navigation_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set_up_grid();
  void enable_add(bool enabled);
  void EDITFOCUSCHANGE(bool gained);

  RowList rows_;
  std::unique_ptr<ArrayServer> server_;
  MenuCommands commands_;
  bool LEDITON = true;
  bool field_navigation_ = true;
};

// The shell's "Add to &DM Based Matrix": the solve's levels made absolute, the transfer rows matched
// with the library, and the dialog over them when there are any.
void add_solution_to_library(QWidget* shell);
// Installs add_solution_to_library as the shell command's slot.
void register_add_solution_to_library();

}  // namespace zelk
