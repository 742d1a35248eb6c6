// What every formulation child window with a Solution button shares, built once: the cost panel (the
// cost edits, the share edits and their labels, the solution-status button) made from a table of the
// window's own rectangles, the display hooks of the solve design, the hand-over to the shell (status
// bar, menu state, leaving the child list on close) and the cost panel following the bottom edge when
// the window grows.
//
// A window derives from FormulationWidget over its widget (QWidget, or a grid family such as FeedGrid),
// describes its panel in a CostPanel row, and names its real differences in the hooks: how it writes
// its rows back (SONKONT2, SONKONT), how it solves (PBCOZUM) and how its grids take extra room
// (grow_grids). FormulationWidget supplies the closing, the resizing and the grid family's hooks.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "shell_api/ui/window_openers.h"
#include "shell_api/ui/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/formulation_frame.h"
#include "platform/gui/dialog_units.h"

class QCloseEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class ICONPUSHBUTTON;

// One control of a cost panel.
struct CostPanelItem {
  enum class Kind { Edit, Label };
  const char* name;  // the control's name; an edit's name is its member of CostTexts
  const char* text;  // an edit's tooltip, a label's caption
  DialogUnitRect rect;
  bool ration_only = false;     // removed in a compound-feed problem
  bool follows_bottom = true;   // keeps its distance from the bottom edge when the window grows
  bool window_font = false;     // the window's own font rather than the cost font
  Qt::Alignment alignment = {};
  Kind kind = Kind::Edit;
};

inline const QColor kPaleCostBrush{255, 255, 225};
inline const QColor kCyanCostBrush{0, 255, 255};
inline const QColor kYellowStatusBrush{255, 255, 0};

struct CostPanel {
  std::span<const CostPanelItem> items;
  int status_id;                // the status button's control id
  DialogUnitRect status_rect;   // the status button follows the bottom edge
  QColor edit_brush;
  DialogUnitRect window_rect;   // the window's resource size: growth is measured from it
  // The part of the width growth by which the controls that follow the bottom also move right (a
  // panel standing between two panes that share the width).
  double right_share = 0.0;
  QColor status_brush{};        // the status button's face; none: the style's
};

// A child window of the shell over rows of the open problem: it hands its edits back when the shell
// saves (SONKONT2) and when it closes (SONKONT), then leaves the shell's child list.
class FormulationChild : public ShellChildWindow {
 public:
  // Closing: the window's rows written back when changed, its clipboard emptied.
  virtual void SONKONT() = 0;

 protected:
  explicit FormulationChild(QWidget& window) : window_(window) {}
  // closeEvent: SONKONT, then out of the shell's child list.
  void leave_shell(QCloseEvent& event);
  QWidget& child_widget() const { return window_; }

 private:
  QWidget& window_;
};

class FormulationWindow : public FormulationChild, public SolveWindow, public FormulationFrame {
 public:
  ~FormulationWindow() override;

  // Controls, named like the windows' resources; one the window has not (or has removed) is null.
  QLineEdit *SLE_COZUM_MAL = nullptr, *SLE_OCOZUM_MAL = nullptr, *SLE_COZUM_FARKI = nullptr;
  QLineEdit *SLE_KCOZUM_MAL = nullptr, *SLE_KCOZUM_FARKI = nullptr;
  QLineEdit *SLE_MCOZUM_MAL = nullptr, *SLE_MCOZ_FARKI = nullptr, *SLE_KABYEM = nullptr, *SLE_KESYEM = nullptr;
  QLabel *FT_KABYEM = nullptr, *FT_KESYEM = nullptr;
  ICONPUSHBUTTON* PBDURUM_BUTTON = nullptr;

  // The window's solve; the status button runs it too.
  virtual void PBCOZUM() = 0;
  void PBDURUM() { PBCOZUM(); }
  // The calculator button and the exit button.
  void WIN_HESMAK();
  void PBCIKIS();
  // FormulationFrame: "No solution made" on the status button (any edit makes the last solution
  // stale), the shell's status bar and menu state. A window without a feed or nutrient pane ignores
  // that pane's flag.
  void BASDURUM() override;
  void STATUSMESSAGE(const QString& text) override;
  void MI_ENADISABLE() override;
  void set_feeds_changed(bool) override {}
  void set_nutrients_changed(bool) override {}

  // SolveWindow
  WindowHandle solve_owner() override { return WindowHandle{&child_widget()}; }
  void status_message(const std::string& text) override;
  bool write_back() override;
  // The shell enables "Add to DM Based Matrix" for the mix just kept (members that keep it only).
  void mix_composition_ready() override;
  void show_status(SolveStatusLook look) override;
  // The cost of the ration currently fed, by the fed-ration calculation; a window whose grid holds the
  // fed feeds works it out from them.
  void fed_ration_cost() override;
  void show_costs(const CostTexts& costs) override;

 protected:
  FormulationWindow(QWidget& window, const SolveMember& member, const CostPanel& panel);

  // Makes the panel's controls; call once the window has its size and font.
  void make_cost_panel();
  // The state a window opens in: the last solve's status, the ration-only controls removed from a
  // compound feed, Solution disabled while the matrix cannot be solved, and the costs.
  void show_opening_state(QPushButton& solve_button);
  // Whether show_opening_state has run: the window's grids and panel are all made.
  bool opened() const { return opened_; }
  // resizeEvent: the grids take the growth from the resource size, the panel follows the bottom edge.
  void follow_resize();
  virtual void grow_grids(int dx, int dy) = 0;

 private:
  const SolveMember& member_;
  const CostPanel& panel_;
  bool opened_ = false;
};

// A formulation window over its widget base (QWidget, or a grid family: FeedGrid, GroupGrid, RatioGrid),
// with the overrides every such window spells alike: closing leaves the shell after SONKONT; a resize,
// once the window has opened, lets the grids take the growth and the cost panel follow the bottom
// edge; a grid family's status text, "no solution made" and menu refresh go to the window's own.
template <class Base>
class FormulationWidget : public Base, public FormulationWindow {
 public:
  void STATUSMESSAGE(const QString& text) override { FormulationWindow::STATUSMESSAGE(text); }
  void BASDURUM() override { FormulationWindow::BASDURUM(); }
  void MI_ENADISABLE() override { FormulationWindow::MI_ENADISABLE(); }

 protected:
  // The base is made from `base_args` (its parent first).
  template <class... BaseArgs>
  FormulationWidget(const SolveMember& member, const CostPanel& panel, BaseArgs&&... base_args)
      : Base(std::forward<BaseArgs>(base_args)...), FormulationWindow(*this, member, panel) {}

  void closeEvent(QCloseEvent* event) override { leave_shell(*event); }
  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    if (opened()) follow_resize();
  }
};

// The shell's one opener for `command`, returning the window it brought forward or made (null when
// no window of that class is open afterwards).
template <class Window>
Window* open_formulation_window(ShellHost& host, std::string_view command) {
  const WindowOpenerRow* row = window_opener(command);
  if (row == nullptr) return nullptr;
  open_child_window(host, *row);
  return qobject_cast<Window*>(host.GETDATAWINDOW(row->symbol));
}

}  // namespace zelk
