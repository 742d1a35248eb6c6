// The shell's "Reference Matrices" commands and the two library and matrix reports.
#pragma once

#include <cstddef>

namespace zelk {

class ShellHost;

// Toggles the kind item of row `row` of library_menu_kinds() (RMSEC_HK ... RMSEC_INRA).
void RMSEC(ShellHost& host, std::size_t row);
void RM_YAZIM(ShellHost& host);
void RM_BMEDITDLG(ShellHost& host);
bool RM_YEDEKLE(ShellHost& host);
bool RM_YEDEKTEN_AL(ShellHost& host);
void HMFIATLIST(ShellHost& host);
void AMATREPORT(ShellHost& host);

}  // namespace zelk
