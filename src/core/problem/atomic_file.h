// Whole-file writes that a crash cannot leave half done: the new content goes into a temporary file
// in the same folder, is flushed to disk, and is renamed over the old file in one step.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelk {

// TRUE when the file now holds exactly `content`; FALSE leaves the old file (or no file) in place.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);

// A temporary name beside `path` in the same folder, unused at the moment of the call.
std::filesystem::path temporary_sibling(const std::filesystem::path& path);

// Flushes a file (and then its folder, so that a rename is durable). FALSE when the system refuses.
bool sync_file(const std::filesystem::path& path);
bool sync_folder(const std::filesystem::path& folder);

}  // namespace zelk
