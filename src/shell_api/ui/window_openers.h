// The window openers of the shell: one operation for every entry, formulation and manual-solution
// window over the open problem, with a table row per window. An open window of the class comes to
// the front with the note "It's still open!" and nothing is closed; otherwise every other child
// window closes, the window is created, registered and shown.
#pragma once

#include <span>
#include <string_view>

namespace zelk {

class ShellHost;

struct WindowOpenerRow {
  const char* command;  // the shell command, also the menu item's
  const char* symbol;   // the window class, by which the shell finds an open one
  bool fills_canvas;    // sized to the shell's canvas and placed at its top-left corner
  bool hides_pane;      // the navigation pane is hidden before the window is created
};
std::span<const WindowOpenerRow> window_openers();
const WindowOpenerRow* window_opener(std::string_view command);

void open_child_window(ShellHost& host, const WindowOpenerRow& row);

}  // namespace zelk
