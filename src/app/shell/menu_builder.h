// Turns the rows of a menu table into Qt menus. The shell's menu bar and the report pad's context menu
// are built by this one walk; the caller says where the top popups go and what a chosen item does.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <span>

#include "shell_api/menu_table.h"

class QAction;
class QMenu;
class QObject;

namespace zelk {

struct MenuRowHooks {
  // The menu a depth-0 popup becomes: a popup of the menu bar, or the context menu itself.
  std::function<QMenu*(const MenuItemDesc& popup, const QString& caption)> top_popup;
  // Connects a command row's action to what choosing it does.
  std::function<void(QAction& action, const MenuItemDesc& item)> bind;
};

// Builds `items` depth by depth. Command actions are children of `action_owner`, show their key text
// after a tab and their description in the status bar, and start disabled when the row is grayed.
// Gives the action of every popup and command row by id.
std::map<int, QAction*> build_menu_rows(std::span<const MenuItemDesc> items, QObject& action_owner,
                                        const MenuRowHooks& hooks);

}  // namespace zelk
