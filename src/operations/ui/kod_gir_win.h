// KOD_GIR_WIN: the registry window. Entry mode lists the problem files of the formula folder that
// have no complete registration and lets the user give each its code and name; status mode lists the
// registered formulas and lets the user delete them together with their files. Nothing reaches the
// registry or the folder before Save.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "operations/registry_rows.h"
#include "platform/gui/grid/grid_owner.h"

class QPushButton;

namespace zelk {

class ArrayServer;
class RKY_EKLE_BBROWSER;

class KOD_GIR_WIN : public QDialog, public GridOwner {
  Q_OBJECT
 public:
  KOD_GIR_WIN(QWidget* owner, bool status_mode);
  ~KOD_GIR_WIN() override;

  // False when the registry could not be opened: the window is not shown.
  bool usable() const { return usable_; }
  int RESULT = 0;

  void FORMDAEKLE();
  void PB_DELETE();
  void PBKAYDET();
  // The second save: writes the registry like PBKAYDET but leaves the files of deleted rows on disk.
  void PBKAYDETX();
  // Ends the window unsaved, with RESULT 0 and no question.
  void BOSDON();
  void PBIPTAL();
  // The close question; true when the window may end.
  void SONKONT();

  // The rows as the grid shows them.
  std::vector<RegistryRow> rows() const;
  bool changed() const { return changed_; }

  RKY_EKLE_BBROWSER* grid() const { return grid_; }
  QPushButton* save_button() const { return save_; }
  QPushButton* delete_button() const { return delete_; }

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  void cell_double_clicked(BBrowser& grid, GridCell cell) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { PBIPTAL(); }

 private:
  void set_up_grid();
  void set_changed();
  void end_window(int result);
  int current_index() const;

  bool status_mode_ = false;
  bool usable_ = false;
  bool changed_ = false;
  bool deletion_pending_ = false;
  bool ending_ = false;
  std::vector<std::string> deleted_files_;
  std::vector<std::vector<std::string>> cells_;
  std::unique_ptr<ArrayServer> server_;
  RKY_EKLE_BBROWSER* grid_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace zelk
