// The program's small INI files (keys.ini, logon.ini): "[Section]" lines, "name=value" lines, ";"
// comments. Names and values are trimmed of blanks, tabs and line ends (CR LF files read as LF ones);
// the first line that names the value in its section wins; anything else on a line is ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The value of `name` in `[section]` of the text, when the text gives one.
std::optional<std::string> ini_value(std::string_view text, std::string_view section, std::string_view name);
// The same from a file; nothing when the file cannot be read.
std::optional<std::string> read_ini_value(const std::filesystem::path& file, std::string_view section,
                                          std::string_view name);

}  // namespace zelk
