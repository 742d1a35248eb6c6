// Puts the problem-file, solve, window-opening, library and report commands into the shell's command
// registry, so that the menu, the tool bar and the navigation bar reach them by name. Called once at
// start, and by tests.
#pragma once

namespace zelk {

void install_problem_and_library_commands();

}  // namespace zelk
