/*
 * Implements the file helpers on POSIX. Most functions that touch the disk first pass the path
 * through sys::resolve_path. SFDELETE and SFDELETEX clear read-only or hidden attributes before
 * unlinking. Whole-file writes (SFCOPY, WRITETEXT, the trash record) all go through
 * write_file_atomically: it writes a mkstemp sibling, flushes it, renames it over the target and
 * flushes the folder. Folder-wide deletion first refuses protected folders, then collects the
 * matching names, sorts them and erases them one by one, stopping at the first failure.
 * PROBFILEBASE reads the open problem file's path from a callback installed through
 * set_problem_file_source.
 */
#include "core/file_helpers.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "core/folders.h"
#include "core/turkish_text.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/path_resolve.h"
#include "platform/sys/known_folders.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

// A function-local static, so the callback exists before any caller whatever the static
// initialisation order; it is empty until set_problem_file_source runs.
std::function<std::string()>& problem_file_source() {
  static std::function<std::string()> source;
  return source;
}

// Trims spaces only, not tabs, and an all-space text becomes empty. Example: "  A.ZVD " gives
// "A.ZVD".
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// stat follows links, so a symlink to a regular file counts as regular.
bool is_regular(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat does not follow links, so a dangling symlink still counts as existing.
bool exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

bool is_read_only(const std::string& path) {
  return (FILEATTRIBUTES(path).DWATTRIBUTES & kAttrReadOnly) != 0 && exists(path);
}

// Examples: "/a/b" gives "/a", "/b" gives "/", and "b" gives ".".
std::string parent_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Binary mode leaves every byte as it is. Reaching end of file sets failbit, not badbit, so only a
// real read error fails.
bool read_whole_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Deletes a file whose hidden or read-only state is cleared first, as the table layer expects.
bool delete_table_file(const std::string& path) {
  FILEATTRIBUTES attributes(path);
  // An H or an R among the attribute letters triggers the clear; unlink alone decides the result.
  if (attributes.CATTRIBUTES.find_first_of("HR") != std::string::npos) FACLEARRO(path);
  return unlink(path.c_str()) == 0;
}

// Examples: "A", "a:", "C:\" and "c:/" are drives, while "C:x" and "AB" are not.
bool is_drive(std::string_view text) {
  if (text.empty() || !((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) return false;
  if (text.size() == 1) return true;
  if (text[1] != ':') return false;
  return text.size() == 2 || (text.size() == 3 && (text[2] == '\\' || text[2] == '/'));
}

std::string canonical(const std::string& path) {
  std::error_code ec;
  const fs::path c = fs::weakly_canonical(fs::absolute(path, ec), ec);
  // When absolute or weakly_canonical reports an error, the input comes back unchanged.
  return ec ? path : c.string();
}

// The desktop's trash: the file goes to Trash/files under a free name, with its origin and time in
// Trash/info, so the file manager can put it back.
bool move_to_trash(const std::string& path) {
  const std::string trash = FABGETFOLDERPATH(kCsidlLocalAppData) + "/Trash";
  std::error_code ec;
  // Errors making these folders are not checked here; if a folder is missing, the info write below
  // fails instead.
  fs::create_directories(trash + "/files", ec);
  fs::create_directories(trash + "/info", ec);
  const std::string name = GETFILENAME(path);
  std::string chosen = name;
  // Example: when report.ZVD is taken, the next names tried are report.2.ZVD, then report.3.ZVD. A
  // name is free only when neither the file nor its info record exists.
  for (int n = 2; exists(trash + "/files/" + chosen) || exists(trash + "/info/" + chosen + ".trashinfo"); ++n) {
    chosen = SFILEBASE(name) + "." + std::to_string(n) + SFILEEXT(name);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &local);
  const std::string info = "[Trash Info]\nPath=" + percent_encode(canonical(path)) + "\nDeletionDate=" + when + "\n";
  // The info record is written first, and it is removed again if the move fails, so a file in
  // Trash/files always has a record.
  if (!write_file_atomically(trash + "/info/" + chosen + ".trashinfo", info)) return false;
  // rename fails across file systems, and that leads to the copy branch below.
  fs::rename(path, trash + "/files/" + chosen, ec);
  if (!ec) return true;
  // Another file system: copy, then remove the original.
  fs::copy_file(path, trash + "/files/" + chosen, ec);
  if (!ec && unlink(path.c_str()) == 0) return true;
  unlink((trash + "/info/" + chosen + ".trashinfo").c_str());
  return false;
}

bool erase_named(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Only the file-name part of each name is used, so "../x" and "sub/x" both mean x inside the
    // folder.
    const std::string file = sys::resolve_path(folder + "/" + GETFILENAME(normalize_path(name)));
    // The first missing, non-regular or undeletable file stops the loop; files erased before it
    // stay erased.
    if (!is_regular(file) || unlink(file.c_str()) != 0) return false;
  }
  return true;
}

}  // namespace

namespace {

bool write_all(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // write may write fewer bytes than asked, hence the loop. EINTR retries; any other error
    // fails.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool sync_path(const fs::path& path, int flags) {
  // O_CLOEXEC keeps the descriptor out of any child process started meanwhile; a failed close also
  // counts as failure.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

fs::path temporary_sibling(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  for (;;) {
    // Example: for /d/a.txt in process 42, the first candidate is /d/.a.txt.42.0.tmp. The pid and
    // the process-wide counter keep candidates distinct between processes and between calls.
    const fs::path candidate = folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) +
                                         "." + std::to_string(counter++) + ".tmp");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

bool sync_file(const fs::path& path) { return sync_path(path, O_RDONLY); }

bool sync_folder(const fs::path& folder) {
  // An empty folder means the current folder, as with a bare file name.
  return sync_path(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // The leading dot hides the temporary file from DELETEFILES, which skips names that begin with a
  // dot.
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp creates the file 0600; a written file gets the mode a plain create would give it.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The umask can only be read by setting it, so it is set to zero and put straight back. Example:
  // umask 022 gives mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = write_all(fd, content) && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  // The rename comes only after the data and mode are flushed, so a reader of the target sees
  // either the old file or the whole new one.
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The folder flush result is ignored, since the new content is already in place.
  sync_folder(folder);
  return true;
}

std::string SFILEEXT(std::string_view name) {
  // utf8_right counts characters. Examples: "EXAMPLE1.ZVD" gives ".ZVD", while "rapor.html" gives
  // nothing because "html" does not begin with a dot.
  const std::string last = utf8_right(trim(name), 4);
  return !last.empty() && last.front() == '.' ? last : std::string();
}

std::string SFILEBASE(std::string_view name) {
  const std::string extension = SFILEEXT(name);
  if (extension.empty()) return std::string(name);
  // The search runs on the untrimmed text: "A.ZVD " gives "A".
  const auto at = name.rfind(extension);
  return at == std::string_view::npos ? std::string(name) : std::string(name.substr(0, at));
}

std::string GETFILENAME(std::string_view path) {
  // Both separators count, since stored names may be Windows paths.
  const auto cut = path.find_last_of("\\/");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string GETFILENAME2(const fs::path& file) { return file.filename().string(); }

std::string PROBFILEBASE() {
  const auto& source = problem_file_source();
  // Empty when no source has been installed.
  return source ? SFILEBASE(source()) : std::string();
}

void set_problem_file_source(std::function<std::string()> source) { problem_file_source() = std::move(source); }

std::string GETWINDOWSDIR() { return user_program_folder(); }

bool ISSAMEFILE(std::string_view a, std::string_view b) {
  // Only the extensions are compared without regard to case. Examples: "A.zvd" and "A.ZVD" match,
  // while "a.zvd" and "A.ZVD" do not.
  return TRUPPER(utf8_right(a, 4)) == TRUPPER(utf8_right(b, 4)) && SFILEBASE(a) == SFILEBASE(b);
}

bool FACLEARRO(const std::string& path) { return FILEATTRIBUTES(path).CLEARRO(); }

bool SFDELETE(const std::string& path) {
  const std::string file = sys::resolve_path(path);
  if (!exists(file)) return true;
  return delete_table_file(file);
}

bool SFDELETEX(const std::string& path) {
  const std::string file = sys::resolve_path(path);
  if (!exists(file)) return false;
  return delete_table_file(file);
}

bool FABERASEFILE(const std::string& path, bool to_recycle_bin) {
  const std::string file = sys::resolve_path(path);
  struct stat st {};
  // lstat makes a symlink itself the thing deleted or trashed, never its target; a folder is
  // refused.
  if (file.empty() || lstat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return to_recycle_bin ? move_to_trash(file) : unlink(file.c_str()) == 0;
}

bool is_protected_folder(const std::string& folder) {
  // Blank text and drive letters are refused before any disk lookup.
  if (trim(folder).empty() || is_drive(trim(folder))) return true;
  const std::string path = canonical(sys::resolve_path(folder));
  // Both sides are made canonical, so "/home/u/." or a link to the home folder still matches.
  if (path == "/" || path == canonical(home_folder())) return true;
  struct stat self {};
  struct stat parent {};
  // A folder that cannot be looked up is not protected here; DELETEFILES then refuses it through
  // ISDIR. A folder with the same inode as its ".." is a file-system root.
  if (stat(path.c_str(), &self) != 0 || stat((path + "/..").c_str(), &parent) != 0) return false;
  // A mount point: the root of a file system of its own.
  return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

bool DELETEFILES(const std::string& folder, const std::string& mask) {
  if (is_protected_folder(folder) || !ISDIR(folder)) return false;
  const std::string dir = sys::resolve_path(folder);
  // "*.*" becomes "*", so names without a dot match too; fnmatch would otherwise require a dot.
  const std::string pattern = mask == "*.*" ? "*" : normalize_path(mask);
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names that begin with a dot are treated as hidden and skipped, including the temporary
    // siblings of atomic writes.
    if (name.front() == '.' || !it->is_regular_file(ec)) continue;
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) names.push_back(name);
  }
  // A listing error erases nothing.
  if (ec) return false;
  // Sorting fixes the erase order, so which files remain after a failure is the same every time.
  std::sort(names.begin(), names.end());
  return erase_named(dir, names);
}

bool DELETEFILES(const std::string& folder, const std::vector<std::string>& names) {
  if (is_protected_folder(folder) || !ISDIR(folder)) return false;
  return erase_named(sys::resolve_path(folder), names);
}

bool SFCOPY(const std::string& source, const std::string& target) {
  const std::string from = sys::resolve_path(source);
  std::string bytes;
  // The whole source is read into memory before the target is touched, so copying a file onto
  // itself leaves it intact.
  if (!is_regular(from) || !read_whole_file(from, bytes)) return false;
  return write_file_atomically(sys::resolve_path(target), bytes);
}

bool WRITETEXT(const std::string& path, std::string_view text) {
  const std::string file = sys::resolve_path(path);
  if (file.empty() || is_read_only(file)) return false;
  return write_file_atomically(file, text);
}

bool ISDIR(const std::string& path) {
  if (trim(path).empty()) return false;
  const std::string dir = sys::resolve_path(path);
  struct stat st {};
  // X_OK: a folder that exists but cannot be entered does not count.
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(dir.c_str(), X_OK) == 0;
}

bool make_private_folder(const std::string& folder) {
  if (trim(folder).empty()) return false;
  const fs::path target = fs::path(normalize_path(folder)).lexically_normal();
  std::error_code ec;
  if (fs::is_directory(target, ec)) return true;
  // Missing levels are made from the top down, so that each one gets the mode itself and never a
  // moment with the umask's wider one.
  std::vector<fs::path> missing;
  // Walks upward collecting the missing levels; the break stops at the root, whose parent is
  // itself. Example: for a/b/c where only a exists, a/b is made first, then a/b/c.
  for (fs::path at = target; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST is accepted because another process may make the same level meanwhile; the final
    // check confirms a folder is there.
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return fs::is_directory(target, ec);
}

bool ISDRIVEREADY(const std::string& path) {
  const std::string_view text = trim(path);
  // Blank text and a drive form such as "A:\Backup" are refused at once.
  if (text.empty() || (text.size() >= 2 && text[1] == ':' && is_drive(text.substr(0, 1)))) return false;
  if (ISDIR(path)) return true;
  std::string normal = sys::resolve_path(path);
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return ISDIR(parent_of(normal));
}

void ZEKDEFAULTS() {
  if (CPROGDIR.empty()) return;
  std::error_code ec;
  // The folder changes only when it differs; an error is ignored and leaves the current folder as
  // it was.
  if (fs::current_path(ec) != fs::path(CPROGDIR)) fs::current_path(CPROGDIR, ec);
}

std::string percent_encode(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    // Bytes are taken as unsigned and each is written as "%" plus two hex digits, high nibble
    // first. Examples: a space becomes "%20", and each byte of a multi-byte UTF-8 letter is
    // encoded separately.
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace zelk
