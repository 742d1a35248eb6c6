/*
 * Thin wrappers that put the file helpers and the case-blind path lookup behind the names the
 * table openers use.
 */
#include "core/data/data_file_access.h"

#include <filesystem>
#include <system_error>

#include "core/file_helpers.h"
#include "platform/dbf/path_lookup.h"

namespace fs = std::filesystem;

namespace zelk {

std::optional<std::string> existing_data_file(std::string_view path) {
  auto found = find_existing_path(path);
  std::error_code ec;
  // A directory or any other non-regular entry of that name counts as no file.
  if (!found || !fs::is_regular_file(*found, ec)) return std::nullopt;
  return found;
}

bool make_writable(const std::string& path) { return FACLEARRO(path); }

std::string file_name_part(std::string_view path) { return GETFILENAME(path); }

bool remove_data_file(std::string_view path) {
  const auto found = existing_data_file(path);
  return !found || SFDELETE(*found);
}

}  // namespace zelk
