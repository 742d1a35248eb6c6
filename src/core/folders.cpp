/*
 * Works out the program's start-up folders on Linux and fills the shared path globals declared in
 * folders.h. set_start_folders must run before any reader of those globals: it fixes CPROGDIR,
 * creates the per-user data folder under the XDG data home, and copies the program's own files
 * into it, first from the program folder and then from user_program_folder(). It then derives the
 * data root and its temp folder from the documents folder. linux_folder_for moves a drive-lettered
 * Windows path under the home folder.
 */
#include "core/folders.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sys/path_resolve.h"
#include "platform/sys/known_folders.h"

namespace zelk {

std::string executable_folder() {
  std::error_code ec;
  // /proc/self/exe links to the running binary; when it cannot be read, ec is set and the result
  // is empty.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

namespace {

std::string data_home_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME is used; an empty or relative value falls back to
  // ~/.local/share, as the XDG base-directory rules ask.
  if (data != nullptr && data[0] == '/') return data;
  return home_folder() + "/.local/share";
}

bool is_program_file(const std::string& name) {
  std::string upper;
  // An upper-cased copy makes the match ignore case, so "kullaniciid.dbf" and "a.zsf" both
  // qualify.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto ends_with = [&](std::string_view tail) {
    // The strict > keeps a name that is only the extension, such as ".ini", from matching.
    return upper.size() > tail.size() && upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0;
  };
  return upper == "KULLANICIID.DBF" || upper == "KULLIDX.CDX" || ends_with(".ZSF") || ends_with(".INI");
}

}  // namespace

void carry_over_program_files(const std::string& from) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With the error_code overloads a missing `from` gives an empty iteration, so nothing is copied
  // and nothing throws.
  if (from.empty() || program_data_dir.empty() || fs::equivalent(from, program_data_dir, ec)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || !is_program_file(name)) continue;
    const fs::path target = fs::path(program_data_dir) / name;
    // A file already present is kept, so the first source to supply a name wins; set_start_folders
    // asks CPROGDIR before user_program_folder().
    if (fs::exists(target, ec)) continue;
    // Through a temporary name, so that a copy cut short is never taken for the file.
    const fs::path partial = fs::path(program_data_dir) / (name + ".partial");
    // overwrite_existing clears a .partial left by an interrupted run; the rename happens only
    // after a whole copy.
    if (fs::copy_file(entry.path(), partial, fs::copy_options::overwrite_existing, ec)) fs::rename(partial, target, ec);
    // A failed copy or rename removes the temporary, so the next start tries again.
    if (ec) fs::remove(partial, ec);
  }
}

void set_start_folders(const std::string& program_folder) {
  std::string folder = program_folder.empty() ? executable_folder() : normalize_path(program_folder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  CPROGDIR = folder;
  program_data_dir = data_home_folder() + "/ZELK_Did27I";
  std::error_code ec;
  std::filesystem::create_directories(program_data_dir, ec);
  carry_over_program_files(CPROGDIR);
  carry_over_program_files(user_program_folder());
  CPROGDRIVE.clear();
  CDATAROOT = MYDOCUMENTQV() + "/" + std::string(kDataRootName);
  CTEMPPATH = CDATAROOT + "/Temp_Data";
}

std::string linux_folder_for(std::string_view windows_folder) {
  std::string path = normalize_path(windows_folder);
  const bool has_drive = path.size() >= 2 && path[1] == ':' &&
                         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (!has_drive) return path;
  std::string rest = path.substr(2);
  while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  // "C:/data/" gives rest "data" and the result $HOME/data; "C:" or "C:/" gives the home folder
  // itself.
  return rest.empty() ? home_folder() : home_folder() + "/" + rest;
}

}  // namespace zelk
