/*
 * Copies a library table and its definition table from the operation's folder CISLPATH into the
 * backup folder, reporting each copy in its own box.
 */
#include "library/library_backup.h"

#include <filesystem>
#include <system_error>

#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"

namespace zelk {
namespace {

struct CopyTexts {
  const char* ok_caption;
  std::string ok;
  const char* failed_caption;
  std::string failed;
};

void back_up(WindowHandle owner, const std::string& file, const std::string& folder, const CopyTexts& texts) {
  // Only a bare file name is accepted: an empty name, or one containing either slash, returns
  // without a message.
  if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos) return;
  const std::string source = CISLPATH + "/" + file;
  std::error_code ec;
  // A source that is missing, or whose existence cannot be checked, is skipped without a message.
  if (!std::filesystem::exists(source, ec)) return;
  if (SFCOPY(source, folder + "/" + file)) {
    notice_box(owner, texts.ok_caption, texts.ok);
  } else {
    notice_box(owner, texts.failed_caption, texts.failed);
  }
}

}  // namespace

std::string library_backup_folder() {
  const std::string folder = linux_folder_for("C:\\ZELK_PData\\RMD_YedE");
  std::error_code ec;
  // A creation error is held in ec and dropped; the path is returned either way.
  if (!ISDIR(folder)) std::filesystem::create_directories(folder, ec);
  return folder;
}

void RMYEDEKLE(WindowHandle owner, const std::string& library_file, const std::string& definition_file) {
  const std::string folder = library_backup_folder();
  const std::string L = library_file;
  const std::string D = definition_file;
  // The library is backed up first. The definition table is still tried when the library copy
  // failed.
  back_up(owner, L, folder,
          {"Info...", "RM database(" + L + ")  backed up to '" + folder + "' diectory!", "Duyuru...",
           "RM veritabanı (" + L + ") not backed up to '" + folder + "' directory!"});
  back_up(owner, D, folder,
          {"Info...", "Nutrient contol database (" + D + ") backed up to '" + folder + "' directory!", "Info...",
           "Nutrient contol database (" + D + ") could not backed up to '" + folder + "' directory!"});
}

}  // namespace zelk
