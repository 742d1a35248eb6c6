// The user's folders, as the program's Windows folder numbers name them.
//
// Linux meanings: the documents folder is XDG_DOCUMENTS_DIR, then the XDG_DOCUMENTS_DIR line of
// user-dirs.dirs in XDG_CONFIG_HOME (~/.config), then $HOME/Documents; the local application-data
// folder is XDG_DATA_HOME (~/.local/share). Where Windows redirected writes to the program folder into
// a per-user "virtual store", the program here uses its per-user folder XDG_CONFIG_HOME/ZELK.
#pragma once

#include <string>

namespace zelk {

inline constexpr int kCsidlPersonal = 5;       // the documents folder
inline constexpr int kCsidlLocalAppData = 28;  // the local application-data folder

// The user's home folder: $HOME, else the password database's entry; no trailing "/".
std::string home_folder();
// XDG_CONFIG_HOME, else $HOME/.config.
std::string config_home_folder();
// XDG_STATE_HOME, else $HOME/.local/state.
std::string state_home_folder();
// The per-user folder for the files the program writes: XDG_CONFIG_HOME/ZELK (not created here).
std::string user_program_folder();

// The folder for a Windows folder number (5 and 28 above); the empty text for any other number.
std::string FABGETFOLDERPATH(int csidl);
// The documents folder.
std::string MYDOCUMENTQV();
// The per-user copy of the program folder (user_program_folder()).
std::string GETPROGFOLDERPATH();

}  // namespace zelk
