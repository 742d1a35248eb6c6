// The shell's NRC requirement-report command NREQESTIMATE: the model choice, then the chosen model in
// report mode (the family registered with the requirement hand-over), its report shown in the pad.
#pragma once

#include "shell_api/ui/shell_host.h"

namespace zelk {

void NREQESTIMATE(ShellHost& host);
// The models' reports open in the report pad of the running shell.
void install_model_report_viewer();
// Adds "NREQESTIMATE" to the shell's command registry and installs the models' report viewer.
void register_requirement_report_commands();

}  // namespace zelk
