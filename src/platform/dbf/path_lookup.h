// Stored tables and problems name files in any letter case and with "\" separators, as Windows
// allowed. These helpers turn such a name into the path of the file that is really there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Every "\" becomes "/".
std::string to_slash_path(std::string_view path);

// The path of an existing file or folder named `path`: the name as given when it exists, otherwise
// each component that is missing is looked up case-insensitively (ASCII letters and the Turkish
// pairs İ/i, I/ı are folded) in its folder, first match in directory order. Empty when nothing fits.
std::optional<std::string> find_existing_path(std::string_view path);

// The path to use for `path`: the existing file it names when there is one, otherwise the same
// name with "/" separators and the folder part resolved case-insensitively (so a new file lands in
// the existing folder of another letter case).
std::string resolve_path(std::string_view path);

// A name without a folder is looked for in the current folder first and then in each folder of the
// search path, in order. Folders are set once at start-up; an empty list searches only the current
// folder.
void set_search_path(std::vector<std::string> folders);
const std::vector<std::string>& search_path();
// Resolves `name` as `resolve_path` does; a bare file name that is missing in the current folder is
// taken from the first search folder that holds it.
std::string resolve_with_search_path(std::string_view name);

}  // namespace zelk
