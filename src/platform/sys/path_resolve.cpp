#include "platform/sys/path_resolve.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/sys/text_codec.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

// The loose key: Turkish upper case with the dotted capital folded into the plain one, so that a
// name written with i matches one on disk written with I, İ or ı.
std::string loose_key(std::string_view name) {
  std::string key = text_codec::turkish_upper_text(name);
  for (std::size_t p = key.find("İ"); p != std::string::npos; p = key.find("İ", p)) key.replace(p, 2, "I");
  return key;
}

bool entry_exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The entry of `folder` that stands for `name`, or `name` itself when none does.
std::string match_entry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return name;
  const std::string strict = text_codec::turkish_upper_text(name);
  const std::string loose = loose_key(name);
  std::vector<std::string> strict_hits;
  std::vector<std::string> loose_hits;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string entry = it->path().filename().string();
    if (text_codec::turkish_upper_text(entry) == strict) {
      strict_hits.push_back(entry);
    } else if (loose_key(entry) == loose) {
      loose_hits.push_back(entry);
    }
  }
  if (!strict_hits.empty()) return *std::min_element(strict_hits.begin(), strict_hits.end());
  if (!loose_hits.empty()) return *std::min_element(loose_hits.begin(), loose_hits.end());
  return name;
}

}  // namespace

std::string normalize_path(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

namespace sys {

std::string resolve_path(std::string_view path) {
  const std::string normal = normalize_path(path);
  if (normal.empty() || entry_exists(normal)) return normal;
  fs::path built;
  bool missing = false;  // once a component is missing nothing below it can exist
  for (const fs::path& part : fs::path(normal)) {
    const std::string name = part.string();
    if (name.empty() || name == "/" || name == "." || name == ".." || missing) {
      built /= part;
      continue;
    }
    const fs::path exact = built / part;
    if (entry_exists(exact)) {
      built = exact;
      continue;
    }
    const std::string found = match_entry(built, name);
    built /= found;
    if (found == name) missing = true;
  }
  std::string out = built.string();
  // fs::path drops a trailing separator as an empty last element; keep what the caller wrote.
  if (normal.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

}  // namespace sys

}  // namespace zelk
