// BAMAT_GIR_WIN: "Active Matrix Writing", the composition matrix of the active problem: one row per
// nutrient (its name and unit in a first, read-only column), one column per feed. The window edits a
// labelled working copy of the matrix and writes it back whole, without the labels, when the shell
// saves and when it closes; it never writes the problem file. Cells are cut, copied, pasted and blanked
// through the one-cell clipboard without limit rules, and Interpolate rescales the contents of linked
// nutrients in one feed.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/formulation_window.h"
#include "formulation/ui/row_grid.h"
#include "platform/gui/grid/bbrowser.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zelk {

class BAMAT_GIR_WIN final : public QWidget, public GridOwner, public FormulationChild {
  Q_OBJECT
 public:
  explicit BAMAT_GIR_WIN(QWidget* owner);
  ~BAMAT_GIR_WIN() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return table_->server(); }
  const RowList& rows() const { return table_->rows(); }
  bool GIRDEG() const { return girdeg_; }
  bool GIRDEG(bool value) { return girdeg_ = value; }
  std::vector<int> AOFDECS;

  void POSTINIT();
  void GETAOFDECS();
  void TRICKSERVER() { table_->flush(); }
  void SONKONT2() override;
  void SONKONT() override;
  void LISTBOXSELECT(int index);
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  void CLEAR() { FDELETE(); }
  void GOTOP();
  void GOPREVIOUS();
  void GONEXT();
  void GOBOTTOM();
  // Interpolate: the contents of the ticked nutrients in the current feed rescaled by the macro
  // nutrient's new content over its old one.
  void BMBAGLA();
  void CONTEXTHELP();
  void WIN_HESMAK();
  void PBCIKIS();

  QLabel* FTMODE = nullptr;
  QComboBox* CB_OEDIT = nullptr;
  QPushButton *PBGOTOP = nullptr, *PBGOPREVIOUS = nullptr, *PBGONEXT = nullptr, *PBGOBOTTOM = nullptr,
              *PBBMBAGLA = nullptr, *PBHESMAK = nullptr, *PBIHELP = nullptr, *PBCIKIS_BUTTON = nullptr;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override { leave_shell(*event); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void make_controls();
  void build_grid();
  void go_to_row(int recno);

  BBrowser* grid_ = nullptr;
  std::unique_ptr<RowGrid> table_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands commands_;
  bool girdeg_ = false;
  bool filter_guard_ = true;
};

// The shell's "Active Matrix Writing" (AMAT_GIRIS): the open editor brought forward, or the other
// child windows closed and a new one opened.
BAMAT_GIR_WIN* AMAT_GIRIS(ShellHost& host);
// Gives the shell's one window opener the matrix editor.
void register_matrix_window_commands();

}  // namespace zelk
