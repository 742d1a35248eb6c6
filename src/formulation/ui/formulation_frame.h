// The two sides of a multi-pane formulation window: what the panes ask of the frame that holds them
// (the frame keeps one changed flag per pane, shows "no solution made" on its status button, and
// reaches the shell) and what the frame asks of each pane (FramePane).
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace zelk {

class BBrowser;

// The codes by which the frame and its panes name a pane kind (NAKTIFALAN holds one of them).
namespace pane_code {
inline constexpr int kFeeds = 1;
inline constexpr int kNutrients = 2;
inline constexpr int kGroups = 3;
inline constexpr int kRatios = 4;
}  // namespace pane_code

// What the frame calls on a pane.
class FramePane {
 public:
  virtual ~FramePane() = default;
  virtual QWidget& pane_widget() = 0;
  virtual BBrowser* pane_grid() const = 0;
  // The first build of the pane's rows and grid, once the pane has its place.
  virtual void POSTINIT() = 0;
  // Whether the pane's grid is the active one.
  virtual bool ISACTIVE() const = 0;
  // Ends a pending cell edit into the pane's rows.
  virtual void TRICKSERVER() = 0;
  // The pane's rows into the active problem; the pane stays open.
  virtual void SONKONT2() = 0;
  // The pane's close: its rows written back, its server closed.
  virtual void SONKONT() = 0;
  // The pane's part of showing a new solution; `active_code` names the pane active at the solve.
  virtual void add_solution(int active_code) = 0;
  // A nutrient was deleted: a ratio pane drops its rows (others ignore it).
  virtual void DELBMO(const std::string& /*name*/) {}
};

class FormulationFrame {
 public:
  virtual ~FormulationFrame() = default;
  virtual void set_feeds_changed(bool value) = 0;     // YMGDEG
  virtual void set_nutrients_changed(bool value) = 0; // BMGDEG
  // A frame without a group or ratio pane ignores these.
  virtual void set_groups_changed(bool /*value*/) {}  // YMGGDEG
  virtual void set_ratios_changed(bool /*value*/) {}  // BMOGDEG
  // The nutrient pane deleted the nutrient `name`: the frame passes it on to its ratio pane.
  virtual void DELBMO(const std::string& /*name*/) {}
  // A requirement hand-over is about to change the problem's rows: the frame's flagged panes write
  // their edits back first, so that the question and the merge see them.
  virtual void handover_begins() {}
  // The hand-over replaced the rows (feeds, ratios and groups emptied): every pane but `by` takes its
  // rows afresh, or its next write-back would bring the old rows back.
  virtual void rows_replaced(const FramePane& /*by*/) {}
  // A hand-over gave the problem an animal description, or left it without one: a frame with a button
  // that shows it enables or disables the button (the pane sets its own menu item).
  virtual void animal_described(bool /*described*/) {}
  virtual void BASDURUM() = 0;
  virtual void STATUSMESSAGE(const QString& text) = 0;
  // The shell's menu-state refresh (the shell owns the frame).
  virtual void MI_ENADISABLE() = 0;
  // A pane's add changed the problem's feed list (LYMLISTCHG): a frame with a feed pane rebuilds it
  // from the problem.
  virtual void feed_list_changed() {}
};

}  // namespace zelk
