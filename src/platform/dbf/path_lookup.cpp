/*
 * Maps stored file names, written with any separator, onto paths on disk through
 * sys::resolve_path, and keeps a search-folder list shared behind one mutex.
 * resolve_with_search_path ties the helpers together: names with a folder part are resolved
 * directly, while bare names are tried in the current folder and then in each search folder.
 */
#include "platform/dbf/path_lookup.h"

#include <sys/stat.h>

#include <mutex>

#include "platform/sys/path_resolve.h"

namespace zelk {
namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::mutex& search_mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& search_folders() {
  static std::vector<std::string> folders;
  return folders;
}

}  // namespace

// The table layer resolves names with the program's one resolver, so a table and a report written
// beside it always find the same file.
std::string to_slash_path(std::string_view path) { return normalize_path(path); }

// An empty name is never looked up. Any other name is resolved first and then kept only when stat
// succeeds on the result.
std::optional<std::string> find_existing_path(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::string resolved = sys::resolve_path(path);
  if (exists(resolved)) return resolved;
  return std::nullopt;
}

std::string resolve_path(std::string_view path) { return sys::resolve_path(path); }

void set_search_path(std::vector<std::string> folders) {
  std::lock_guard lock(search_mutex());
  search_folders() = std::move(folders);
}

const std::vector<std::string>& search_path() {
  std::lock_guard lock(search_mutex());
  return search_folders();
}

std::string resolve_with_search_path(std::string_view name) {
  const std::string slash = to_slash_path(name);
  if (slash.find('/') != std::string::npos) return resolve_path(slash);
  if (auto here = find_existing_path(slash)) return *here;
  // The list is copied under the lock so that the lookups run unlocked and a concurrent
  // set_search_path cannot change it mid-loop.
  std::vector<std::string> folders;
  {
    std::lock_guard lock(search_mutex());
    folders = search_folders();
  }
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    const std::string base = to_slash_path(folder);
    // Example: "data\\" gives "data/A.DBF" and "x" gives "x/A.DBF". Empty folders were already
    // skipped, so back() is valid.
    const std::string candidate = base.back() == '/' ? base + slash : base + "/" + slash;
    if (auto hit = find_existing_path(candidate)) return *hit;
  }
  // When no folder holds the file, the slash form of the name comes back unresolved.
  return slash;
}

}  // namespace zelk
