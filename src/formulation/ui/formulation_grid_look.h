// What the formulation grids share on the Qt side: the look of a GridLayout on a BBrowser (green bold
// captions, grey lines, a frozen name column, blue editable columns, red marked results, the limit-state
// icon column), the array server over a window's working rows, and the context menus bound by command
// name (an item whose command the window lacks is grey).
#pragma once

#include <QColor>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/problem/active_problem.h"
#include "formulation/cell_rules.h"
#include "formulation/context_menus.h"
#include "formulation/grid_layouts.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

// The numbered colours of the grids.
inline const QColor kGridBlue{0, 0, 255};
inline const QColor kGridGreen{0, 160, 0};
inline const QColor kGridCyan{0, 128, 128};
inline const QColor kGridRed{255, 0, 0};
inline const QColor kOddRowGrey{128, 128, 128};

// An array server over working rows in a layout's fields.
std::unique_ptr<ArrayServer> rows_server(RowList& rows, const std::vector<FieldDesc>& fields);
// The row source of rows_server: empty for the working rows themselves. A test installs one whose
// rows refuse to grow, to reach the windows' failed-append paths.
using RowAdapterFactory = std::function<std::unique_ptr<RowAdapter>(RowList& rows, std::vector<GridField> fields)>;
RowAdapterFactory& rows_adapter_factory();

// The picture of a limit-state icon (ASOK, YUKOK; nothing for None).
QIcon limit_icon_picture(LimitIcon icon);

struct GridLookOptions {
  bool footer = false;
  bool footer_centred = false;
  // The icon column's value for a row.
  std::function<QIcon(const GridRowView&)> icon_value;
};

// Sets the grid's look and columns from `layout` on a grid already bound to its server: the icon column
// is opened sixth; then column 1 becomes current. The Delete key runs `on_delete`.
void apply_grid_layout(BBrowser& grid, const GridLayout& layout, const GridLookOptions& options,
                       std::function<void()> on_delete);

// The fields of a grid's fixed value and limits.
struct LimitFields {
  const char* fix;
  const char* lower;
  const char* upper;
};
inline constexpr LimitFields kFeedLimitFields{"YMFIX", "YMLLIMIT", "YMULIMIT"};
inline constexpr LimitFields kGroupLimitFields{"YMGFIX", "YMGLLIMIT", "YMGULIMIT"};
inline constexpr LimitFields kNutrientLimitFields{"BMFIX", "BMLLIMIT", "BMULIMIT"};

// What the shown column `column` of `grid` is among the row's limits.
LimitRole limit_role(BBrowser& grid, int column, const LimitFields& fields);
// The text a value typed into row `recno` keeps (limit_edit against the row's other limits, with the
// row's decimals): its tones and box shown to `owner`, the cells it clears blanked in the server.
std::string checked_limit(ArrayServer& server, int recno, LimitRole role, std::string_view typed,
                          const LimitFields& fields, const CellFormatter& format, WindowHandle owner,
                          int row_decimals = 4);

// The keystroke filter of the number cells: the editor keeps only digits, "." and "," (and "-" where
// `minus_allowed`, as in the matrix); `guard` keeps the rewrite from filtering itself. True when the
// editor's value differs from the cell's.
bool filter_number_typing(GridEditEvent& event, bool& guard, bool minus_allowed = false);
// Ends an open cell edit into its row and lets the grid redraw from the rows (TRICKSERVER); with no
// edit open the rows are as shown and nothing is announced.
void end_pending_edit(BBrowser& grid, ArrayServer* server);

// Commands of a window by name.
class MenuCommands {
 public:
  void add(std::string name, std::function<void()> command) { commands_[std::move(name)] = std::move(command); }
  bool has(std::string_view name) const { return commands_.find(std::string(name)) != commands_.end(); }
  bool run(std::string_view name) const;

 private:
  std::map<std::string, std::function<void()>> commands_;
};

// The menu's items for the grid: captions, status-bar descriptions, and enabled unless grayed at the
// start or missing in `commands`.
std::vector<GridMenuItem> grid_menu_items(const ContextMenuTable& table, const MenuCommands& commands);
// Enables or disables an item by id; an item whose command is missing stays grey.
void enable_menu_item(BBrowser& grid, const ContextMenuTable& table, const MenuCommands& commands, int id,
                      bool enabled);
// Runs the command of item `id`; false when there is none.
bool run_menu_item(const ContextMenuTable& table, const MenuCommands& commands, int id);

}  // namespace zelk
