#include "core/folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/sys/path_resolve.h"
#include "platform/sys/known_folders.h"

namespace zelk {

std::string executable_folder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

void set_start_folders(const std::string& program_folder) {
  std::string folder = program_folder.empty() ? executable_folder() : normalize_path(program_folder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || access(folder.c_str(), W_OK | X_OK) != 0) {
    folder = user_program_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  CPROGDIR = folder;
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
  return rest.empty() ? home_folder() : home_folder() + "/" + rest;
}

}  // namespace zelk
