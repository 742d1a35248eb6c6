/*
 * Keeps the registry of child-window factories, created empty on first use. It words the
 * not-available box with the main menu's item text, or with the raw command name when no command
 * row sends it.
 */
#include "shell_api/ui/command_seams.h"

#include "shell_api/empty_shell_menu.h"
#include "shell_api/ui/shell_host.h"

namespace zelk {

std::map<std::string, ChildWindowFactory, std::less<>>& child_window_factories() {
  static std::map<std::string, ChildWindowFactory, std::less<>> factories;
  return factories;
}

void command_not_available(ShellHost& host, const std::string& command) {
  const MenuItemDesc* item = EMPTYSHELLMENU().find(command);
  host.not_available(item != nullptr ? menu_item_text(*item) : command);
}

}  // namespace zelk
