// BYM_GIR_WIN: "Feed Ingredient Data Entry", the feed rows of the active problem in one grid of the
// feed-grid family, a command row above it and the cost panel below it; it solves from its own rows.
//
// At most one is open: YM_GIRIS brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/feed_grid.h"
#include "formulation/ui/formulation_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class BYM_GIR_WIN final : public FormulationWidget<FeedGrid> {
  Q_OBJECT
 public:
  explicit BYM_GIR_WIN(QWidget* owner);
  ~BYM_GIR_WIN() override;

  bool changed() const { return changed_; }

  // Status, entry basis, ration controls, cost panel and the grid over rows taken afresh.
  void POSTINIT();
  void SONKONT2() override;
  // Closing: the rows written back when changed, the grid's server closed, the clipboard emptied.
  void SONKONT() override;
  // A ration's missing roughage and concentrate groups, made from the current library's roughages.
  void KABKESYEMEKLE();
  void LISTBOXSELECT(int index);
  void CONTEXTHELP();
  void ZHAKKINDA();
  void ISLRDETAY();
  void PBCOZUM() override;

  // Controls, named like the window's resource.
  QLabel* FT_FMODE = nullptr;
  QComboBox* CB_FMODE = nullptr;
  QPushButton *PB_ISLDETAY = nullptr, *PBYMEKLE_BUTTON = nullptr, *PBSIL_BUTTON = nullptr;
  QPushButton *YMBMMUHTGOR_BUTTON = nullptr,
              *PBHELP = nullptr, *PBCOZUM_BUTTON = nullptr, *PBSTK = nullptr, *PBHESMAK = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // SolveWindow
  void fed_ration_cost() override { MEVRASMALIYETI(); }
  void show_solution() override;

 protected:
  void GIRDEG(bool value) override { changed_ = value; }
  // The frame's resize, then the bottom controls pinned to their places.
  void resizeEvent(QResizeEvent* event) override;
  void grow_grids(int dx, int dy) override;

 private:
  void make_controls();

  bool changed_ = false;
};

// The shell's "&Feed Ingredient Data": the open window brought forward, or the other child windows
// closed and a new one opened.
BYM_GIR_WIN* YM_GIRIS(ShellHost& host);
// Registers YM_GIRIS as a shell command.
void register_feed_window_commands();

}  // namespace zelk
