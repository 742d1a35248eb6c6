// The Linux stand-ins for the Windows programs the program starts: Notepad, WordPad and the calculator
// become the first installed text editor, word processor or calculator, and `xdg-open` when none is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

enum class ExternalProgram { TextEditor, WordProcessor, Calculator };

// The full path of an executable found on PATH (a name with "/" is checked as it stands).
std::optional<std::string> find_executable(std::string_view name);

// The program and its leading options for that kind: the first installed candidate, none when no
// candidate is installed.
std::optional<std::vector<std::string>> installed_program_command(ExternalProgram kind);

// The program and its leading options for that kind: the first installed candidate, else xdg-open.
std::vector<std::string> external_program_command(ExternalProgram kind);

// The Windows program that a command line names (calc.exe, notepad.exe, write.exe, wordpad.exe, with or
// without folder and extension, any letter case), if it is one of those.
std::optional<ExternalProgram> windows_program_kind(std::string_view program);

// Starts the program of that kind with the file as one argument (none when the file is empty); does not
// wait. With no program of the kind installed, the file goes to xdg-open; without a file either, a
// notice says that no such program was found. False when nothing was started.
bool launch_external(ExternalProgram kind, const std::string& file = {});

}  // namespace zelk
