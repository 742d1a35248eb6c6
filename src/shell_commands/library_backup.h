// Backup and restore of a feed library: the library table and its definition table, copied as they
// are between the operation folder and a folder the user chose. Libraries keep no index file, so the
// two tables are the whole library.
//
// A restore replaces the pair as one: both backup files are first copied beside their targets under
// temporary names, the old pair is moved aside, the copies are renamed in, and only then is the old
// pair deleted. A failure at any step puts the old pair back, so the operation never ends up with one
// old and one new table, or with neither.
#pragma once

#include <functional>
#include <string>

#include "platform/channel/user_channel.h"
#include "shell_commands/library_choice.h"

namespace zelk {

// Copies the kind's pair into `folder`, the folder the user chose. FALSE without a message when the
// folder is empty (cancelled) or not absolute; otherwise FALSE after the message.
bool backup_library(WindowHandle owner, const LibraryMenuKind& row, std::string folder);

// The file steps of a restore; tests make one of them fail.
struct RestoreFileSteps {
  std::function<bool(const std::string& from, const std::string& to)> copy;
  std::function<bool(const std::string& from, const std::string& to)> rename;
};
RestoreFileSteps real_restore_steps();

// Restores the kind's pair from `folder` into the operation folder. FALSE as backup_library.
bool restore_library(WindowHandle owner, const LibraryMenuKind& row, std::string folder,
                     const RestoreFileSteps& steps = real_restore_steps());

}  // namespace zelk
