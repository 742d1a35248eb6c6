// The folders of the running program. Start-up sets them (the program folder first, then the data
// root); the log-on sets the operation's code and folders. Paths use "/" and carry no trailing
// separator. Tests point them into a temporary HOME.
#pragma once

#include <string>

namespace zelk {

inline std::string CPROGDIR;    // program folder (settings and INI files live here when writable)
inline std::string CPROGDRIVE;  // drive of the program folder; empty on Linux, which has none
inline std::string CDATAROOT;   // data root: "ZELK_Did27I SysData" in the documents folder
inline std::string CISLKODU;    // code of the current operation; "Base" for the default one
inline std::string CISLPATH;    // folder of the current operation (libraries, its own registry)
inline std::string CDATAPATH;   // formula folder of the current operation
inline std::string CTEMPPATH;   // the data root's Temp_Data folder

}  // namespace zelk
