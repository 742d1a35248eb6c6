// The one-cell clipboard of every grid and the cell commands that the limit grids build on it.
//
// The clipboard holds one cell value as the grid column held it, with its kind, and is shared by every
// grid of the program: a value cut in one window can be pasted in another. It is independent of the
// system clipboard. The commands (copy, cut, paste, delete-cell) are written once here; a window
// describes its limit columns in a CellClipRules row and lends its grid through CellClipOwner.
#pragma once

#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

class CellClipValue {
 public:
  enum class Kind { Nil, Text, Number, Logic };

  CellClipValue() = default;
  static CellClipValue text(std::string value);
  static CellClipValue number(double value);
  static CellClipValue logic(bool value);

  Kind kind() const { return kind_; }
  const std::string& text_value() const { return text_; }
  double number_value() const { return number_; }
  bool logic_value() const { return logic_; }
  // Nothing stored, or a text of blanks only: a paste of it does nothing.
  bool empty() const;
  // The value read as a number the way the limit checks read cells (a text gives its leading number).
  double as_number() const;
  bool operator==(const CellClipValue&) const = default;

 private:
  Kind kind_ = Kind::Nil;
  std::string text_;
  double number_ = 0.0;
  bool logic_ = false;
};

// The clipboard; empty at start. Windows that own it empty it when they close.
inline CellClipValue UCELLCLIP;

// The leading number of a cell text after its leading blanks ("." is the decimal point); 0 when the
// text does not start with one. Limit checks compare cells by this value.
double cell_number(const std::string& text);

// The limit columns of one window (columns counted from 1 in the shown order; 0 = the window has none)
// and the points where the windows differ.
struct CellClipRules {
  int fix_column = 0;
  int lower_column = 0;
  int upper_column = 0;
  const char* fix_field = "";
  const char* lower_field = "";
  const char* upper_field = "";
  // The group window accepts a lower limit equal to the upper limit (and the mirror case).
  bool equal_limits_accepted = false;
  // Caption of the box shown for a limit pasted into a row with a fixed value.
  const char* fix_conflict_caption = "Warning...";
  // Paste acts only in these columns (0 = every editable column).
  int paste_first_column = 0;
  int paste_last_column = 0;
  // The feed entry window leaves its solution status alone after a paste (cut and delete still reset it).
  bool status_after_paste = true;
};

// The four limit grids of the feed and feed-group windows, and the nutrient pane's twin in the
// nutrient entry window.
inline constexpr CellClipRules kSubForm1Clip{3, 4, 5, "YMFIX", "YMLLIMIT", "YMULIMIT"};
inline constexpr CellClipRules kSubForm2Clip{3, 4, 5, "BMFIX", "BMLLIMIT", "BMULIMIT"};
inline constexpr CellClipRules kBbmoGirWinClip{3, 4, 5, "BMOFIX", "BMOLLIMIT", "BMOULIMIT"};
inline constexpr CellClipRules kBymGirWinClip{3,     4,     5,    "YMFIX", "YMLLIMIT", "YMULIMIT",
                                              false, "Warning...", 0, 0, false};
inline constexpr CellClipRules kBymGrubuWinClip{2,    3,         4, "YMGFIX", "YMGLLIMIT", "YMGULIMIT",
                                                true, "Error...", 2, 4, true};
// The group pane below the feeds refuses equal limits on paste, as the feed panes do.
inline constexpr CellClipRules kSubFormYmgClip{2,     3,         4, "YMGFIX", "YMGLLIMIT", "YMGULIMIT",
                                               false, "Warning...", 2, 4, true};
// A grid without limit columns (the matrix editor): paste writes the value unchanged.
inline constexpr CellClipRules kPlainClip{};

// What the commands need of a window and its grid. Every command first asks clip_grid_bound() and
// whether the current column is editable, and does nothing otherwise.
class CellClipOwner {
 public:
  virtual ~CellClipOwner() = default;
  virtual bool clip_grid_bound() const = 0;
  virtual int clip_current_column() const = 0;  // 1-based, shown order
  virtual bool clip_column_editable(int column) const = 0;
  virtual CellClipValue clip_cell() const = 0;  // the current cell's value
  virtual void clip_set_cell(const CellClipValue& value) = 0;
  virtual std::string clip_field(const std::string& field) const = 0;  // a field of the current row
  virtual void clip_set_field(const std::string& field, const std::string& text) = 0;
  virtual void clip_mark_changed() = 0;    // the window's changed flag
  virtual void clip_refresh() = 0;         // redraw the grid
  virtual void clip_status_refresh() = 0;  // "no solution made" on the status button
  virtual WindowHandle clip_window() const { return {}; }
};

// COPY: the clipboard takes the current cell's value; nothing else changes.
void clip_copy(CellClipOwner& owner);
// CUT: copy, then the cell becomes 11 blanks; changed flag, refresh, status refresh.
void clip_cut(CellClipOwner& owner);
// FDELETE and CLEAR: the cell becomes 11 blanks; changed flag, refresh, status refresh.
void clip_delete(CellClipOwner& owner);
// PASTE under the limit rules of `rules`.
void clip_paste(CellClipOwner& owner, const CellClipRules& rules);

}  // namespace zelk
