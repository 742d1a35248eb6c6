/*
 * Guards single instances with flock on a lock file per name. Also checks the session language
 * from the locale variables and detects a 64-bit system. Locks taken by ISAPPRUNNING stay open in
 * held_locks, which maps each name to its descriptor, until release_app_lock closes them.
 */
#include "core/system_helpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/folders.h"
#include "core/messages.h"
#include "platform/sys/known_folders.h"

namespace zelk {
namespace {

std::string runtime_folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // XDG_RUNTIME_DIR is used only when it is an absolute path.
  if (runtime != nullptr && runtime[0] == '/') return runtime;
  // Not /tmp: another user could take the name there first.
  return program_data_dir.empty() ? user_program_folder() : program_data_dir;
}

// A name may hold anything; only characters safe in a file name reach the disk.
std::string lock_file_name(const std::string& name) {
  std::string safe;
  // Path separators and NUL become '_', so "a/b" gives "zelk-a_b.lock".
  for (char c : name) safe += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
  return "zelk-" + safe + ".lock";
}

std::map<std::string, int>& held_locks() {
  static std::map<std::string, int> locks;
  return locks;
}

}  // namespace

bool ISAPPRUNNING(const std::string& name) {
  // A name this process has already locked reports running without touching the file.
  if (held_locks().count(name) != 0) return true;
  const std::string folder = runtime_folder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/" + lock_file_name(name);
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A file that cannot be opened, for example a symbolic link refused by O_NOFOLLOW, counts as
  // running.
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return true;
  }
  held_locks().emplace(name, fd);  // kept open until the process ends
  return false;
}

void release_app_lock(const std::string& name) {
  const auto it = held_locks().find(name);
  if (it == held_locks().end()) return;
  close(it->second);
  held_locks().erase(it);
}

bool SYSCONFIG(WindowHandle owner) {
  std::string language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') {
      language = value;
      break;
    }
  }
  // The first non-empty variable decides; "tr_TR.UTF-8" passes.
  if (language.rfind("tr", 0) == 0) return true;
  ERRMESS(owner, std::string("Sistem Ayarı"),
          "Bu programda normal görüntü sağlamak için; Kontrol Paneli'nin\rBölgesel Ayarlar sekmesinde, dil "
          "olarak Türkçe'yi seçiniz!");
  return false;
}

bool IS64BITOS() {
  if (sizeof(void*) == 8) return true;
  utsname info{};
  if (uname(&info) != 0) return false;
  const std::string machine = info.machine;
  // A 32-bit build falls back to the kernel's machine name, such as "x86_64" or "aarch64"; a
  // failing uname gives false.
  return machine.find("64") != std::string::npos || machine == "s390x";
}

}  // namespace zelk
