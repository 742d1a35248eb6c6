// The settings the running program reads: loaded from the settings record at start and changed by the
// settings dialog on Save. Work code reads only these, never the store. LRMATRIS lives with the shell
// state (app_core/shell_state.h) and changes only at the next start.
#pragma once

#include <string>

#include "app_core/shell_state.h"

namespace zelk {

inline bool LPRGUPD = false;   // look for a newer setup program at start
inline bool LEBSAKLA = false;  // keep the shell window's size and position on exit

// The report viewer: at most one is TRUE (none after a first start).
inline bool LVIEWPAD = false;      // 1 the program's own report pad
inline bool LVIEWNOTEPAD = false;  // 2 the text editor
inline bool LVIEWWORDPAD = false;  // 3 the word processor
inline bool LVIEWHTML = false;     // 4 HTML export
inline bool LVIEWPDF = false;      // 5 PDF export
inline bool LVIEWEXCEL = false;    // 6 spreadsheet export

// The report sections the optimisers write.
inline bool LRAPFOR1 = false;  // feeds in the solution
inline bool LRAPFOR2 = false;  // feeds not in the solution
inline bool LRAPFOR3 = false;  // nutrient limits
inline bool LRAPFOR4 = false;  // nutrient ratios
inline bool LRAPFOR5 = false;  // feed limits
inline bool LRAPFOR6 = false;  // feed groups

// Defaults of a new problem and of the report-parameter dialogs.
inline std::string CPARABIR;  // currency
inline std::string CAGRBIR;   // weight unit
inline std::string CMIXCAPA;  // mixer capacity

}  // namespace zelk
