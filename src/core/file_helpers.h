// File and folder helpers: names, attributes, deletion, copying and the current folder.
//
// None of these shows a message: failures come back as FALSE (or an empty text) and the caller says
// what went wrong in its own words. Paths may hold "\" separators (stored Windows names) and any letter
// case: every function that touches the disk normalises the path and looks it up without regard to
// case when the exact name is missing (sys::resolve_path).
//
// Name rules, kept from the stored files: an extension is recognised only as the last four
// characters of the trimmed name when they begin with "." (".ZVD"); "rapor.html" has none.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// --- names ---------------------------------------------------------------------------------------

std::string SFILEEXT(std::string_view name);
// Everything before the last occurrence of the extension in the untrimmed text; the whole text when
// there is no extension.
std::string SFILEBASE(std::string_view name);
// The part after the last "\" or "/", or the whole path when it has neither.
std::string GETFILENAME(std::string_view path);
// The file name with its extension of a file path.
std::string GETFILENAME2(const std::filesystem::path& file);
// SFILEBASE of the open problem file's full path; empty when no problem is open. The owner of the
// open problem file installs the source of that path (set_problem_file_source).
std::string PROBFILEBASE();
void set_problem_file_source(std::function<std::string()> source);
// The folder of files that the program kept in the Windows folder ("ZELK.INI"): on Linux the
// per-user program folder XDG_CONFIG_HOME/ZELK.
std::string GETWINDOWSDIR();
// TRUE when the last four characters are equal without regard to case and the bases are equal.
bool ISSAMEFILE(std::string_view a, std::string_view b);

// --- attributes, deletion, copying ---------------------------------------------------------------

// Makes the file normal (no longer read-only); FALSE when that failed or the file does not exist.
bool FACLEARRO(const std::string& path);
// Clears read-only or hidden first, then deletes the file; a file that does not exist is success.
bool SFDELETE(const std::string& path);
// As SFDELETE, but a file that does not exist is failure.
bool SFDELETEX(const std::string& path);
// Deletes the file, into the desktop's trash (XDG_DATA_HOME/Trash) when `to_recycle_bin`; folders
// are refused. TRUE when done.
bool FABERASEFILE(const std::string& path, bool to_recycle_bin);
// Erases the ordinary (not hidden) files of `folder` that match the mask (case-insensitive; "*.*"
// means every file), or the named files of `folder` (only their file names count, so a name cannot
// reach outside the folder). TRUE when every file was erased. Refuses, returning FALSE and erasing
// nothing, an empty or missing folder, a drive ("A", "A:", "A:\"), a file-system root or mount point,
// and the home folder itself (is_protected_folder).
bool DELETEFILES(const std::string& folder, const std::string& mask = "*.*");
bool DELETEFILES(const std::string& folder, const std::vector<std::string>& names);
bool is_protected_folder(const std::string& folder);
// Copies a file over the target (written beside it first, then renamed into place, so the target is
// never half-written); FALSE when the source does not exist or the copy failed.
bool SFCOPY(const std::string& source, const std::string& target);
// Writes the text as the file's whole content in the same crash-safe way; FALSE when that failed or
// the existing file is read-only.
bool WRITETEXT(const std::string& path, std::string_view text);

// --- whole-file writes ---------------------------------------------------------------------------
// A crash must leave the old file or the new one, never a part of either: the content goes into a
// temporary file in the same folder (same file system, so the rename is one step), is flushed, and is
// renamed over the target; then the folder is flushed so that the rename survives a power cut.

// TRUE when the file now holds exactly `content` (mode 0666 less the umask); FALSE leaves the old
// file (or no file) in place and no temporary file behind. The folder must exist.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);
// A temporary name beside `path` in the same folder, unused at the moment of the call.
std::filesystem::path temporary_sibling(const std::filesystem::path& path);
// Flushes a file, or a folder so that a rename in it is durable. FALSE when the system refuses.
bool sync_file(const std::filesystem::path& path);
bool sync_folder(const std::filesystem::path& folder);

// A path with every byte but letters, digits and "/-_.~" percent-encoded, as file URLs and the trash's
// records want it.
std::string percent_encode(const std::string& path);

// --- folders and drives --------------------------------------------------------------------------

// TRUE when the path is a folder that can be entered. The current folder is not changed.
bool ISDIR(const std::string& path);
// Makes the folder and any missing folder above it, each new one owner-only (0700) like the per-user
// folder, since reports and work copies may hold the user's prices and formulas. A folder that exists
// keeps its permissions. TRUE when the folder exists afterwards.
bool make_private_folder(const std::string& folder);
// Linux has no drives: TRUE when the path names a folder that exists or can be created in an existing
// folder (a medium that is not mounted has no such folder). A Windows drive ("A:\Backup") is not ready.
bool ISDRIVEREADY(const std::string& path);
// Makes the program folder CPROGDIR the current folder again after a file dialog moved it.
void ZEKDEFAULTS();

}  // namespace zelk
