// Windows, dialogs and solvers of other parts of the program that the shell's commands open. Each is
// a slot that its owner fills at start; a command whose slot is empty shows the shell's
// not-available box for its menu item, and closes or creates nothing.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

class ShellHost;

// Creates a child window over the open problem with the shell's widget as owner (not shown yet).
using ChildWindowFactory = std::function<QWidget*(QWidget* shell)>;
// The factories of the entry and formulation windows by class symbol ("BBM_GIR_WIN", ...).
std::map<std::string, ChildWindowFactory, std::less<>>& child_window_factories();

// The nutrient-definition editor (BM_EDIT_WIN): created with the shell as owner, a caption, the
// library table and the definition table; not shown yet.
using LibraryEditorFactory = std::function<QWidget*(QWidget* shell, const std::string& caption,
                                                    const std::string& library, const std::string& definitions)>;
inline LibraryEditorFactory open_definition_editor_slot;
// Adds the solved compound feed (GA_KMM_DATA) to the dry-matter library.
inline std::function<void(QWidget* shell)> add_solution_to_library_slot;

// The not-available box of the shell for the menu item that sends `command`.
void command_not_available(ShellHost& host, const std::string& command);

}  // namespace zelk
