// The shell's problem-file commands: New, Open, Close, Save and Save As, and the opening of a file
// named at start or picked in the formula list. The work that needs no window is in
// shell_commands/problem_file_work.h; these functions add the dialogs, the menu state, the formula
// list and the first entry window.
#pragma once

#include <string>

namespace zelk {

class ShellHost;

bool FILEOPEN(ShellHost& host);
// mode "E" selects the file's entry in the formula list, "H" (a pick in that list) does not, and
// accepts only a bare file name of the formula folder.
bool DOOPENFILE(ShellHost& host, const std::string& file, const std::string& mode);
bool DATAFOPEN(ShellHost& host, const std::string& file);
void YENIDOSYAGIR(ShellHost& host);
void KAYDET(ShellHost& host);
bool FKAYDET(ShellHost& host);
void FILECLOSE(ShellHost& host);
void CLOSEDATA(ShellHost& host);

}  // namespace zelk
