// The backup folder of the feed libraries and the backup of one library pair.
//
// The program names a fixed Windows folder for its library backups; on Linux that folder lives under
// the home folder by the program's one folder rule, and every command that backs up, restores or
// names the folder asks this function for it.
#pragma once

#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

// The backup folder ("RMD_YedE" in the program's folder for fixed paths), created with its parent
// when missing. The path is returned even when it could not be created: the copies then fail and say so.
std::string library_backup_folder();

// Copies the library table and its definition table (bare file names, taken from the operation's
// folder CISLPATH only) into the backup folder, one information box per copied file. A backup is
// never deleted first: each file is replaced only by a complete copy, so a failed copy leaves the
// previous backup as it was. A file missing from the operation's folder is skipped silently.
void RMYEDEKLE(WindowHandle owner, const std::string& library_file, const std::string& definition_file);

}  // namespace zelk
