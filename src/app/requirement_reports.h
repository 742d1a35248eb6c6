// The shell's NRC requirement-report command NREQESTIMATE: the model choice, then the chosen model in
// report mode, its report shown in the report pad.
#pragma once

#include "app/shell/shell_host.h"

namespace zelk {

void NREQESTIMATE(ShellHost& host);
// Adds "NREQESTIMATE" to the shell's command registry.
void register_requirement_report_commands();

}  // namespace zelk
