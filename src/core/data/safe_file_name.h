// Operation codes and registry names become file names inside a known folder, and files are deleted
// by them. A name that could leave its folder ("..", a separator, a drive) is never turned into a path.
#pragma once

#include <string_view>

namespace zelk {

// True when `name` names an entry directly inside its folder: not empty, not "." or "..", and free of
// "/", "\", ":" and control characters.
bool is_safe_file_name(std::string_view name);

}  // namespace zelk
