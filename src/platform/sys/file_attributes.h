// A file's attributes as the program knows them: the Windows attribute bits and their letters.
//
// Linux keeps no such bits, so they are derived from the file: "D" a folder, "R" read-only (the owner
// has no write permission), "H" hidden (the name starts with "."), "O"/"r" a symbolic link; a file
// with none of these reads as normal (0x80), as Windows reports it. Setting attributes can change
// only the read-only state: "R" removes every write permission, any text without "R" (notably "N",
// normal) gives the owner write permission back. Hidden cannot be set or cleared, because on Linux
// it is the file's name and renaming would lose the file for its callers.
#pragma once

#include <cstdint>
#include <string>

namespace zelk {

inline constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFFu;
inline constexpr std::uint32_t kAttrReadOnly = 0x1;
inline constexpr std::uint32_t kAttrHidden = 0x2;
inline constexpr std::uint32_t kAttrSystem = 0x4;
inline constexpr std::uint32_t kAttrDirectory = 0x10;
inline constexpr std::uint32_t kAttrArchive = 0x20;
inline constexpr std::uint32_t kAttrDevice = 0x40;
inline constexpr std::uint32_t kAttrNormal = 0x80;
inline constexpr std::uint32_t kAttrTemporary = 0x100;
inline constexpr std::uint32_t kAttrSparseFile = 0x200;
inline constexpr std::uint32_t kAttrReparsePoint = 0x400;
inline constexpr std::uint32_t kAttrCompressed = 0x800;

class FILEATTRIBUTES {
 public:
  FILEATTRIBUTES() = default;
  explicit FILEATTRIBUTES(const std::string& file) { INIT(file); }

  // Keeps the path and reads the attributes (kInvalidFileAttributes, all ten letters, when the file
  // does not exist).
  void INIT(const std::string& file);

  // Letters to bits: each of C O T A D S H R E r s that occurs sets its bit; the text "N" alone is
  // 0x80 and nothing else. Letters are case-sensitive; other characters are ignored.
  static std::uint32_t STRING2DW(const std::string& attributes);
  // Bits to letters in the order T C A O S H D R r s ("O" and "r" both stand for 0x400).
  static std::string DW2STRING(std::uint32_t attributes);

  // Sets the file's attributes to the letters' bits (see the top of this file); on success reads them
  // again and returns TRUE, otherwise changes nothing and returns FALSE (also for a missing file).
  bool FASET(const std::string& attributes);
  // FASET("N"): the file is no longer read-only.
  bool CLEARRO() { return FASET("N"); }

  std::uint32_t DWATTRIBUTES = kInvalidFileAttributes;
  std::string CATTRIBUTES;

 private:
  std::string CFILE;
};

}  // namespace zelk
