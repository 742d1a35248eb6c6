/*
 * Keeps the process-wide map of child-window factories, keyed by name, and reports unavailable
 * commands under their menu text.
 */
#include "app/commands/command_seams.h"

#include "app/shell/empty_shell_menu.h"
#include "app/shell/shell_host.h"

namespace zelk {

std::map<std::string, ChildWindowFactory, std::less<>>& child_window_factories() {
  static std::map<std::string, ChildWindowFactory, std::less<>> factories;
  return factories;
}

void command_not_available(ShellHost& host, const std::string& command) {
  const MenuItemDesc* item = EMPTYSHELLMENU().find(command);
  // Falls back to the raw command name when the menu has no such item.
  host.not_available(item != nullptr ? menu_item_text(*item) : command);
}

}  // namespace zelk
