// The settings the running program reads: loaded from the settings record at start and changed by the
// settings dialog on Save. Work code reads only these, never the store. LRMATRIS lives with the shell
// state and changes only at the next start; the report viewer and sections and the three units live
// with the solvers that read them.
#pragma once

#include "shell_api/shell_state.h"
#include "solver/solver_globals.h"

namespace zelk {

inline bool LPRGUPD = false;   // look for a newer setup program at start
inline bool LEBSAKLA = false;  // keep the shell window's size and position on exit

}  // namespace zelk
