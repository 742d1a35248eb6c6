// The folders of the running program. Start-up sets them (the program folder first, then the data
// root); the log-on sets the operation's code and folders. Paths use "/" and carry no trailing
// separator. Tests point them into a temporary HOME.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

inline std::string CPROGDIR;    // the executable's folder; only read
// Where the files live that the program once kept beside itself and writes: the user table and its
// index, the settings store (.ZSF) and the INI files. $XDG_DATA_HOME/ZELK_Did27I, made at start.
inline std::string program_data_dir;
inline std::string CPROGDRIVE;  // drive of the program folder; empty on Linux, which has none
inline std::string CDATAROOT;   // data root: "ZELK_Did27I SysData" in the documents folder
inline std::string CISLKODU;    // code of the current operation; "Base" for the default one
inline std::string CISLPATH;    // folder of the current operation (libraries, its own registry)
inline std::string CDATAPATH;   // formula folder of the current operation
inline std::string CTEMPPATH;   // the data root's Temp_Data folder

inline constexpr std::string_view kDataRootName = "ZELK_Did27I SysData";

// The folder of the running executable; empty when the system cannot tell.
std::string executable_folder();

// Sets the start-up folders. CPROGDIR is the executable's folder (or `program_folder` when given),
// which the program never writes; program_data_dir is $XDG_DATA_HOME/ZELK_Did27I, created here, and
// receives once the files an earlier build kept in the program folder or in XDG_CONFIG_HOME/ZELK.
// CPROGDRIVE is empty; CDATAROOT is "ZELK_Did27I SysData" in the documents folder; CTEMPPATH its
// "Temp_Data". Creates no folder but the per-user one.
void set_start_folders(const std::string& program_folder = {});

// Copies into program_data_dir the user table and its index, the settings store (*.ZSF) and the INI
// files found in `from` that program_data_dir does not hold yet; a file already there is never
// replaced, so a copy is made once and later starts keep it.
void carry_over_program_files(const std::string& from);

// The Linux folder for a fixed Windows folder: the drive is dropped and the rest is taken under the
// home folder ("C:\ZELK_PData\RMD_YedE" -> "$HOME/ZELK_PData/RMD_YedE"). Other text is only normalised.
std::string linux_folder_for(std::string_view windows_folder);

}  // namespace zelk
