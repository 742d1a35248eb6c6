#include "platform/dbf/path_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <mutex>

#include "platform/dbf/cp1254.h"

namespace zelk {
namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Folds case for a match of file names: ASCII letters and the Turkish dotted/dotless i, which
// Windows upper-cased either way depending on the code page.
std::string fold(std::string_view utf8) {
  std::string bytes = utf8_to_cp1254(utf8);
  for (char& c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b == 0xDD || b == 0xFD) {  // İ, ı
      c = 'i';
    } else if (b == 0xD0 || b == 0xF0) {  // Ğ, ğ
      c = static_cast<char>(0xF0);
    } else if (b == 0xDE || b == 0xFE) {  // Ş, ş
      c = static_cast<char>(0xFE);
    } else if (b >= 0xC0 && b <= 0xDE && b != 0xD7) {
      c = static_cast<char>(b + 0x20);
    } else if (b < 0x80) {
      c = static_cast<char>(std::tolower(b));
    }
  }
  return bytes;
}

std::optional<std::string> find_in_folder(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  const std::string wanted = fold(name);
  std::optional<std::string> hit;
  while (dirent* entry = ::readdir(dir)) {
    if (fold(entry->d_name) == wanted) {
      hit = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return hit;
}

std::vector<std::string> split_components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/') {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(part);
  return parts;
}

// Walks the components, replacing each missing one by its case-insensitive match. Returns the
// resolved path and whether every component exists.
std::pair<std::string, bool> walk(const std::string& path) {
  const auto parts = split_components(path);
  std::string done;
  bool all_found = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i > 0) done += '/';
    if (part.empty() || part == "." || part == "..") {
      done += part;
      continue;
    }
    const std::string exact = done + part;
    if (all_found && !exists(exact)) {
      auto hit = find_in_folder(done, part);
      if (hit) {
        done += *hit;
        continue;
      }
      all_found = false;
    }
    done += part;
  }
  return {done, all_found};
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

std::string to_slash_path(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::optional<std::string> find_existing_path(std::string_view path) {
  const std::string slash = to_slash_path(path);
  if (slash.empty()) return std::nullopt;
  if (exists(slash)) return slash;
  auto [resolved, found] = walk(slash);
  if (found && exists(resolved)) return resolved;
  return std::nullopt;
}

std::string resolve_path(std::string_view path) {
  const std::string slash = to_slash_path(path);
  if (slash.empty() || exists(slash)) return slash;
  return walk(slash).first;
}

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
  std::vector<std::string> folders;
  {
    std::lock_guard lock(search_mutex());
    folders = search_folders();
  }
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    const std::string base = to_slash_path(folder);
    const std::string candidate = base.back() == '/' ? base + slash : base + "/" + slash;
    if (auto hit = find_existing_path(candidate)) return *hit;
  }
  return slash;
}

}  // namespace zelk
