// One frame for the formulation windows that show several panes of the active problem together (feeds,
// nutrients, feed groups, ratios). A window is a row of MultiPaneVariant: its panes with their codes
// and rectangles, its command row, its cost panel and solve member, its help topics and the order in
// which the panes show a new solution. The frame supplies what the windows share: one changed flag per
// pane, the write-back of the flagged panes before a solve, when the shell saves (SONKONT2) and when
// the window closes (SONKONT), the pane that was active at a solve, the entry-basis combo of the feed
// pane, help, calculator, producer detail and about box, and the panes sharing the window's growth.
//
// A pane is any widget that implements FramePane (formulation_frame.h); it reaches the frame through
// FormulationFrame.
#pragma once

#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "formulation/solve_design.h"
#include "formulation/ui/formulation_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zelk {

class FeedGrid;
class MultiPaneWindow;

// One pane of a window: its code, its place in the resource and how it is made.
struct PaneSlot {
  int code;
  DialogUnitRect rect;
  FramePane* (*make)(QWidget* parent, MultiPaneWindow& frame);
};

enum class FrameCommand { Solve, ProducerDetail, Calculator, Help, Exit };

// A button of the command row.
struct CommandButton {
  FrameCommand command;
  int id;
  const char* name;
  const char* text;
  const char* tip;
  DialogUnitRect rect;
};

// The entry-basis label and combo of a window with a feed pane.
struct EntryBasisControls {
  const char* label_name;
  DialogUnitRect label;
  DialogUnitRect combo;
  const char* label_text = nullptr;  // none: the family's own words
  const char* combo_tip = nullptr;
  bool ration_only = false;          // removed in a compound feed (else only disabled there)
};

struct HelpTopic {
  int code;  // NAKTIFALAN
  const char* topic;
};

// A step of showing a new solution: a pane's part, or a calculation of the ration currently fed
// (run only in a ration that has one).
struct SolutionStep {
  enum class Kind { Pane, FedNutrients, FedGroups, FedRatios };
  Kind kind;
  int code = 0;  // the pane, for Kind::Pane
};

struct MultiPaneVariant {
  const char* window;   // the class name, also the window's object name
  const char* caption;
  const char* icon;
  std::span<const PaneSlot> panes;  // upper pane first: the solve asks them in this order
  std::span<const CommandButton> commands;
  const EntryBasisControls* entry_basis;  // null: the window has none
  const SolveMember& solve;
  const CostPanel& cost_panel;
  int opening_code;            // NAKTIFALAN when the window opens
  bool idle_solve_uses_last;   // a solve with no grid active names NAKTIFALAN, otherwise 0
  std::span<const HelpTopic> help_topics;
  const char* other_help;      // the topic when NAKTIFALAN names none of them
  std::span<const SolutionStep> solution_order;
  // A pane's grid taking the focus makes it the last active pane (NAKTIFALAN), so help and an idle
  // solve follow the pane used last.
  bool focus_names_pane = false;
};

class MultiPaneWindow : public FormulationWidget<QWidget> {
  Q_OBJECT
 public:
  ~MultiPaneWindow() override;

  const MultiPaneVariant& variant() const { return variant_; }
  // The pane of `code`, null when the window has none.
  FramePane* pane(int code) const;
  // The feed pane as a feed grid, null when the window has none.
  FeedGrid* feed_grid() const;

  // The panes' changed flags, by pane code.
  bool changed(int code) const;
  void set_changed(int code, bool value);
  bool YMGDEG() const { return changed(pane_code::kFeeds); }
  bool BMGDEG() const { return changed(pane_code::kNutrients); }
  bool YMGGDEG() const { return changed(pane_code::kGroups); }
  bool BMOGDEG() const { return changed(pane_code::kRatios); }

  void POSTINIT();
  void SONKONT2() override;
  void SONKONT() override;
  // The entry-basis combo.
  void LISTBOXSELECT(int index);
  void CONTEXTHELP();
  void ZHAKKINDA();
  void PB_ISLRDETAY();
  void PBCOZUM() override;
  // The pane code the last solve named active.
  int active_pane() const { return active_pane_; }

  // Controls, named like the windows' resources; one the window has not is null.
  QLabel* FT_FMODE = nullptr;
  QComboBox* CB_FMODE = nullptr;
  QPushButton *PB_ISLRDETAY_BUTTON = nullptr, *PBCOZUM_BUTTON = nullptr, *PBHESMAK = nullptr, *PBIYARDIM = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // FormulationFrame
  void set_feeds_changed(bool value) override { set_changed(pane_code::kFeeds, value); }
  void set_nutrients_changed(bool value) override { set_changed(pane_code::kNutrients, value); }
  void set_groups_changed(bool value) override { set_changed(pane_code::kGroups, value); }
  void set_ratios_changed(bool value) override { set_changed(pane_code::kRatios, value); }
  void DELBMO(const std::string& name) override;
  void handover_begins() override { SONKONT2(); }
  void rows_replaced(const FramePane& by) override;
  void feed_list_changed() override;

  // SolveWindow
  void fed_ration_cost() override;
  void show_solution() override;

 protected:
  MultiPaneWindow(QWidget* owner, const MultiPaneVariant& variant);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void grow_grids(int dx, int dy) override;

 private:
  struct Placed {
    int code;
    DialogUnitRect rect;
    FramePane* pane;
    bool changed = false;
  };

  void make_controls();
  void make_panes();
  Placed* placed(int code);
  const Placed* placed(int code) const;

  const MultiPaneVariant& variant_;
  std::vector<Placed> panes_;
  int active_pane_ = 0;
};

}  // namespace zelk
