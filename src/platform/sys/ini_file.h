// The program's INI files (keys.ini, logon.ini, ZELK.INI, ZEKFTP.INI): "[Section]" lines, "name=value"
// lines, ";" comments. Section and value names are compared without regard to ASCII letter case;
// names and values are trimmed of blanks, tabs and line ends (CR LF files read as LF ones); the first
// line that names the value in its section wins; anything else on a line is ignored. A line counts as
// a section header only when it starts with "[" and ends with "]", so a "[" inside a value ends
// nothing. No length limits.
//
// The writers work on the whole text and hand back the new text: every other line stays as it was,
// and so do the line ends (CR LF when the text has none yet). The file layer writes it in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk {

// The value of `name` in `[section]` of the text, when the text gives one.
std::optional<std::string> ini_value(std::string_view text, std::string_view section, std::string_view name);
// The same from a file; nothing when the file cannot be read.
std::optional<std::string> read_ini_value(const std::filesystem::path& file, std::string_view section,
                                          std::string_view name);

// The (name, value) pairs of the section in file order, the first of each name only.
std::vector<std::pair<std::string, std::string>> ini_entries(std::string_view text, std::string_view section);

// The text with `name` in `[section]` set to `value` (its first line rewritten, further lines of the
// same name dropped; a missing section is added at the end, a missing name after the section's last
// value line), or with the name removed when `value` is empty (nullopt). A name or value that holds a
// line end would forge lines, and a line that would not read back under its name (a name beginning
// with ";", a line read as a section header) would be lost: such a write is refused and the text comes
// back unchanged.
std::string ini_with_value(std::string_view text, std::string_view section, std::string_view name,
                           const std::optional<std::string_view>& value);
// The text without the section (its header and every line up to the next header).
std::string ini_without_section(std::string_view text, std::string_view section);

}  // namespace zelk
