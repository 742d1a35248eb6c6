// Paths as stored by the program and as found on disk.
//
// Stored tables and problems name files with "\" separators and in any letter case, as Windows
// allowed. Inside the program paths use "/"; a name that is missing as written is looked up again
// without regard to case, one path component at a time.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// Every "\" becomes "/"; nothing else changes.
std::string normalize_path(std::string_view path);

// In namespace sys: the table layer keeps a resolver of the same name for its own files
// (platform/dbf/path_lookup.h), and both live in one library.
namespace sys {

// The path on disk: the normalised path itself when it exists; otherwise each missing component is
// replaced by the entry of its folder whose name matches without regard to case (Turkish letters
// included: i, İ, ı and I all match one another, as do ş/Ş, ğ/Ğ and the rest). When several entries
// match, the one equal in Turkish upper case wins, then the first by name. Components that match
// nothing are kept as written, so a path to a file that is yet to be created keeps its case.
std::string resolve_path(std::string_view path);

}  // namespace sys

}  // namespace zelk
