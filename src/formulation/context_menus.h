// The context menus of the formulation grids and of the manual-solution window, as data. Every item is
// bound to its window by command name: choosing it runs the window's method of that name. A window that
// has no such method (yet) shows the item grey. The description is the status-bar line of the item.
#pragma once

#include <span>
#include <string_view>

namespace zelk {

struct ContextMenuItem {
  int id = 0;              // 0: a separator
  const char* command = "";
  const char* caption = "";
  const char* description = "";
  bool grayed = false;     // disabled when the menu is made
};

struct ContextMenuAccelerator {
  const char* key;  // QKeySequence text
  int id;
};

struct ContextMenuTable {
  const char* name;          // the menu class
  int popup_id;              // the "&Edit" popup
  const char* popup_description;
  std::span<const ContextMenuItem> items;
  std::span<const ContextMenuAccelerator> accelerators;

  const ContextMenuItem* find(int id) const;
};

extern const ContextMenuTable YM_CONT_MENU;
extern const ContextMenuTable AM_CONT_MENU;
extern const ContextMenuTable BMO_CONT_MENU;
extern const ContextMenuTable BM_CON_MENU;
extern const ContextMenuTable YMG_CONT_MENU;
extern const ContextMenuTable MAN_CON_MENU;
extern const ContextMenuTable SCR_CON_MENU;
extern const ContextMenuTable AKMM_CON_MENU;

// Ids of the items the formulation windows switch on and off.
namespace menu_id {
inline constexpr int kSavePriceChanges = 28797;
inline constexpr int kDmiSafetyMargins = 28853;
inline constexpr int kNrcEstimate = 28855;
inline constexpr int kInraEstimate = 28856;
inline constexpr int kAnimalDefinitions = 28858;
inline constexpr int kRationAdjustmentData = 28859;
inline constexpr int kContributionRates = 28860;
inline constexpr int kGroupDmiAmount = 30803;
}  // namespace menu_id

}  // namespace zelk
