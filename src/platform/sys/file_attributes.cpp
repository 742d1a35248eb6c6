/*
 * Maps POSIX file state to a set of attribute bits and letters, and back. read_attributes()
 * derives the bits from lstat and stat, DW2STRING() turns bits into letters in a fixed order, and
 * STRING2DW() parses letters into bits. A FILEATTRIBUTES object keeps the resolved path, its bits
 * and its letters; INIT() fills them and must run before FASET(), which changes only the write
 * permission and then reads the state again.
 */
#include "platform/sys/file_attributes.h"

#include <sys/stat.h>

#include <array>
#include <utility>

#include "platform/sys/path_resolve.h"

namespace zelk {
namespace {

// Pairs an attribute letter with its bit; both conversion tables use it.
struct Letter {
  char letter;
  std::uint32_t bit;
};

// The order in which bits become letters.
constexpr std::array<Letter, 10> kLetters{{{'T', kAttrTemporary},
                                           {'C', kAttrCompressed},
                                           {'A', kAttrArchive},
                                           {'O', kAttrReparsePoint},
                                           {'S', kAttrSystem},
                                           {'H', kAttrHidden},
                                           {'D', kAttrDirectory},
                                           {'R', kAttrReadOnly},
                                           {'r', kAttrReparsePoint},
                                           {'s', kAttrSparseFile}}};

// Trailing slashes are removed, except for a lone "/", so "dir/.cache/" gives ".cache" and the
// hidden test still sees the name.
std::string base_name(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const auto slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::uint32_t read_attributes(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0) return kInvalidFileAttributes;
  struct stat target = link;
  std::uint32_t bits = 0;
  // A symbolic link gets the reparse bit and then describes its target; a broken link keeps its
  // own lstat data.
  if (S_ISLNK(link.st_mode)) {
    bits |= kAttrReparsePoint;
    if (stat(path.c_str(), &target) != 0) target = link;
  }
  if (S_ISDIR(target.st_mode)) bits |= kAttrDirectory;
  // Read-only means the owner lacks the write bit; group and other bits are not consulted.
  if ((target.st_mode & S_IWUSR) == 0) bits |= kAttrReadOnly;
  const std::string name = base_name(path);
  // A name starting with a dot counts as hidden, except "." and "..".
  if (name.size() > 1 && name[0] == '.' && name != "..") bits |= kAttrHidden;
  // No bit set gives kAttrNormal instead of 0.
  return bits == 0 ? kAttrNormal : bits;
}

}  // namespace

void FILEATTRIBUTES::INIT(const std::string& file) {
  CFILE = sys::resolve_path(file);
  DWATTRIBUTES = read_attributes(CFILE);
  CATTRIBUTES = DW2STRING(DWATTRIBUTES);
}

std::uint32_t FILEATTRIBUTES::STRING2DW(const std::string& attributes) {
  // Only the exact string "N" means normal. Otherwise each accepted letter found anywhere adds its
  // bit, in any order and with duplicates harmless, and unknown letters are ignored. Letters are
  // case-sensitive: 'r' and 'R' set different bits, and 'E' is accepted here though DW2STRING
  // never writes it.
  if (attributes == "N") return kAttrNormal;
  constexpr std::array<Letter, 11> kAccepted{{{'C', kAttrCompressed},
                                              {'O', kAttrReparsePoint},
                                              {'T', kAttrTemporary},
                                              {'A', kAttrArchive},
                                              {'D', kAttrDirectory},
                                              {'S', kAttrSystem},
                                              {'H', kAttrHidden},
                                              {'R', kAttrReadOnly},
                                              {'E', kAttrDevice},
                                              {'r', kAttrReparsePoint},
                                              {'s', kAttrSparseFile}}};
  std::uint32_t bits = 0;
  for (const Letter& l : kAccepted) {
    if (attributes.find(l.letter) != std::string::npos) bits |= l.bit;
  }
  return bits;
}

std::string FILEATTRIBUTES::DW2STRING(std::uint32_t attributes) {
  std::string letters;
  // A reparse bit yields both 'O' and 'r', so a symlink to a directory gives "ODr".
  for (const Letter& l : kLetters) {
    if ((attributes & l.bit) != 0) letters += l.letter;
  }
  return letters;
}

bool FILEATTRIBUTES::FASET(const std::string& attributes) {
  struct stat st {};
  // Fails when INIT has not set a path or the file cannot be stat'ed; stat and chmod both follow
  // symlinks.
  if (CFILE.empty() || stat(CFILE.c_str(), &st) != 0) return false;
  const bool read_only = (STRING2DW(attributes) & kAttrReadOnly) != 0;
  mode_t mode = st.st_mode & 07777;
  // Example: 0664 with "R" becomes 0444, and 0444 without "R" becomes 0644; the other letters do
  // not change the file.
  mode = read_only ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  if (chmod(CFILE.c_str(), mode) != 0) return false;
  // Re-read so the stored bits match the file; an early false return leaves the previous values in
  // place.
  DWATTRIBUTES = read_attributes(CFILE);
  CATTRIBUTES = DW2STRING(DWATTRIBUTES);
  return true;
}

}  // namespace zelk
