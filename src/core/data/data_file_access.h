// The few file chores the openers do before a table is opened: find the file (names are looked up
// without regard to letter case, as stored names come in any case), make it writable, name it in a
// message, remove it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The path of the existing file `path` names, or nothing.
std::optional<std::string> existing_data_file(std::string_view path);
// Clears the read-only state of a file: the owner may write it again. False when that failed.
bool make_writable(const std::string& path);
// The part of a path after its last "/" or "\".
std::string file_name_part(std::string_view path);
// Removes a file when it exists (read-only or not). False only when it exists and stays.
bool remove_data_file(std::string_view path);

}  // namespace zelk
