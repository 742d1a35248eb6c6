/*
 * Copies a feed library's pair of tables out to a folder the user chose, or restores the pair from
 * there into the operation folder. Both operations first accept only an absolute folder that is
 * not the operation folder, then show a wait notice for as long as the copying lasts. The restore
 * runs its copies and renames through RestoreFileSteps so that each step can fail on purpose, and
 * it records every completed step so a failure can undo them in reverse.
 */
#include "shell_commands/library_backup.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

std::array<std::string, 2> pair_files(const LibraryMenuKind& row) {
  const FeedLibraryInfo& info = feed_library_info(row.library);
  return {info.table_file, info.definition_file};
}

// The chosen folder with one closing separator; empty when the dialog was cancelled or the answer is
// no absolute folder (nothing is said then).
std::string chosen_folder(std::string folder) {
  // Example: "/media/usb" becomes "/media/usb/", while a relative "backup" gives an empty result.
  if (folder.empty() || !fs::path(folder).is_absolute()) return {};
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Both a resolved and a purely lexical comparison are made, so "/ops/./" matches an operation
// folder "/ops" even when the path cannot be resolved.
bool is_operation_folder(const std::string& folder) {
  std::error_code ec;
  return fs::weakly_canonical(folder, ec) == fs::weakly_canonical(CISLPATH + "/", ec) ||
         fs::path(folder).lexically_normal() == fs::path(CISLPATH + "/").lexically_normal();
}

// The notice shown while the tables are copied; hidden on every way out.
class CopyNotice {
 public:
  explicit CopyNotice(WindowHandle owner) : notice_(user_channel().open_notice(owner)) {
    notice_->set_text("Calculations are being done... Please wait!");
    notice_->show();
    // The half-second pause keeps the notice visible even when the copy finishes at once.
    user_channel().pause_ms(500);
  }
  ~CopyNotice() { notice_->hide(); }

 private:
  std::unique_ptr<NoticeWindow> notice_;
};

// The library servers let go of a table that is about to be replaced.
void release_open_tables(const std::array<std::string, 2>& paths) {
  for (const std::string& path : paths) {
    // A server holding a table that is about to be replaced is dropped, so the rename does not
    // swap a file that is still open.
    if (ORMSERVER && ISSAMEFILE(ORMSERVER->path(), path)) ORMSERVER.reset();
    if (OBMSERVER && ISSAMEFILE(OBMSERVER->path(), path)) OBMSERVER.reset();
  }
}

}  // namespace

bool backup_library(WindowHandle owner, const LibraryMenuKind& row, std::string folder) {
  folder = chosen_folder(std::move(folder));
  if (folder.empty()) return false;
  // Linux has no drives: what may not be ready is the folder itself (an unmounted medium).
  if (!ISDIR(folder) || ::access(folder.c_str(), W_OK) != 0) {
    MESS2(folder + ": drive not ready!\r\rPrepare and try again.");
    return false;
  }
  if (is_operation_folder(folder)) {
    notice_box(owner, "Info...", "No different drive/folder selected...");
    return false;
  }
  CopyNotice notice(owner);
  for (const std::string& file : pair_files(row)) {
    const std::string source = CISLPATH + "/" + file;
    if (!fs::exists(source)) {
      ERRMESS(owner, file + " database file not found...");
      // ZEKDEFAULTS runs on every way out once copying has begun, whether it succeeds or fails.
      ZEKDEFAULTS();
      return false;
    }
    if (!SFCOPY(source, folder + file)) {
      ERRMESS(owner, "Could not copy " + file + " database file...");
      ZEKDEFAULTS();
      return false;
    }
  }
  ZEKDEFAULTS();
  return true;
}

RestoreFileSteps real_restore_steps() {
  return {[](const std::string& from, const std::string& to) { return SFCOPY(from, to); },
          [](const std::string& from, const std::string& to) {
            std::error_code ec;
            // The error_code overload reports a failure as false instead of throwing.
            fs::rename(from, to, ec);
            return !ec;
          }};
}

bool restore_library(WindowHandle owner, const LibraryMenuKind& row, std::string folder,
                     const RestoreFileSteps& steps) {
  folder = chosen_folder(std::move(folder));
  if (folder.empty()) return false;
  if (is_operation_folder(folder)) {
    notice_box(owner, "Warning...", "No different drive/folder selected...");
    return false;
  }
  const std::array<std::string, 2> files = pair_files(row);
  // Every backup file is checked before anything in the operation folder is touched.
  for (const std::string& file : files) {
    if (!fs::exists(folder + file)) {
      ERRMESS(owner, file + " database file does not exist in the selected directory...");
      return false;
    }
  }
  const std::array<std::string, 2> targets = {CISLPATH + "/" + files[0], CISLPATH + "/" + files[1]};
  release_open_tables(targets);

  CopyNotice notice(owner);
  std::array<std::string, 2> incoming, aside;
  std::vector<std::size_t> moved_aside, moved_in;
  std::error_code ec;
  // Undoes what was done so far and names the table that could not be restored.
  auto fail = [&](std::size_t i) {
    // Undo runs in reverse: the new tables that were renamed in are removed, the old ones are
    // renamed back, and any leftover temporary copies are deleted.
    for (const std::size_t k : moved_in) fs::remove(targets[k], ec);
    for (const std::size_t k : moved_aside) steps.rename(aside[k], targets[k]);
    for (const std::string& temp : incoming)
      if (!temp.empty()) fs::remove(temp, ec);
    ERRMESS(owner, files[i] + " Database file could not be copied from backup...");
    return false;
  };
  for (std::size_t i = 0; i < 2; ++i) {
    incoming[i] = temporary_sibling(targets[i]).string();
    if (!steps.copy(folder + files[i], incoming[i])) return fail(i);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // A target that does not exist yet has nothing to set aside and is left out of moved_aside, so
    // an undo does not try to restore it.
    if (!fs::exists(targets[i])) continue;
    aside[i] = temporary_sibling(targets[i]).string();
    if (!steps.rename(targets[i], aside[i])) return fail(i);
    moved_aside.push_back(i);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (!steps.rename(incoming[i], targets[i])) return fail(i);
    // Clearing the entry keeps fail from deleting a temporary name that now belongs to the target.
    incoming[i].clear();
    moved_in.push_back(i);
  }
  for (const std::size_t k : moved_aside) fs::remove(aside[k], ec);
  sync_folder(CISLPATH);
  return true;
}

}  // namespace zelk
