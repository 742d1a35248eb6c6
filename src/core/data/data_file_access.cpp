#include "core/data/data_file_access.h"

#include <filesystem>
#include <system_error>

#include "platform/dbf/path_lookup.h"

namespace fs = std::filesystem;

namespace zelk {

std::optional<std::string> existing_data_file(std::string_view path) {
  auto found = find_existing_path(path);
  std::error_code ec;
  if (!found || !fs::is_regular_file(*found, ec)) return std::nullopt;
  return found;
}

bool make_writable(const std::string& path) {
  std::error_code ec;
  const auto perms = fs::status(path, ec).permissions();
  if (ec) return false;
  if ((perms & fs::perms::owner_write) != fs::perms::none) return true;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
  return !ec;
}

std::string file_name_part(std::string_view path) {
  const auto cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool remove_data_file(std::string_view path) {
  const auto found = existing_data_file(path);
  if (!found) return true;
  std::error_code ec;
  fs::remove(*found, ec);
  return !fs::exists(*found, ec);
}

}  // namespace zelk
