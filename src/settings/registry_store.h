// The per-user store that stands in for the Windows registry: a tree of keys under the root keys
// (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, ...), each key holding named text and number values.
//
// On disk it is one UTF-8 text file in the registry-export layout:
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Test]
//   "Name"="text, with \" and \\ escaped"
//   "Count"=dword:0000002a
//   @="the key's unnamed value"
//   "Other"=hex(2):41,00
//
// Rules:
//   1. Key paths and value names are compared without regard to ASCII letter case, as Windows does;
//      the case of the first writer is kept.
//   2. Every key's parents exist: creating a key creates the missing ones on the way.
//   3. Values of types other than text and number are kept as they were read and written back unchanged.
//   4. The file is rewritten whole through a temp file in the same folder, fsync, then rename, so a crash
//      leaves the old or the new store, never a torn one.
//   5. A file that cannot be parsed is never written over: its reader reports it and every write is
//      refused, so what the user had is not lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The Windows result codes that the registry callers test.
inline constexpr std::int32_t kRegSuccess = 0;
inline constexpr std::int32_t kRegFileNotFound = 2;
inline constexpr std::int32_t kRegAccessDenied = 5;
inline constexpr std::int32_t kRegWriteFault = 29;
inline constexpr std::int32_t kRegBadPathname = 161;
inline constexpr std::int32_t kRegMoreData = 234;
inline constexpr std::int32_t kRegNoMoreItems = 259;
inline constexpr std::int32_t kRegBadDb = 1009;  // the store file is not readable as a store

// Value types, with the Windows numbers.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

struct RegistryValue {
  std::string name;  // empty for the key's unnamed value
  std::uint32_t type = kRegSz;
  std::string text;           // kRegSz
  std::uint32_t number = 0;   // kRegDword
  std::string raw;            // any other type: the byte list as written after "hex(n):"
};

struct RegistryKey {
  std::string path;  // full path from the root key's name, "\"-separated
  std::vector<RegistryValue> values;

  RegistryValue* find_value(std::string_view name);
  const RegistryValue* find_value(std::string_view name) const;
};

class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path file);

  // The store of the current user: "ZELK_Did27I/registry.reg" in XDG_CONFIG_HOME (~/.config).
  static std::filesystem::path default_path();

  // Reads the file; a missing file is an empty store. kRegSuccess, kRegBadDb or kRegAccessDenied.
  std::int32_t read();
  // Writes the whole store (rule 4); kRegSuccess or kRegWriteFault; kRegBadDb after a bad read (rule 5).
  std::int32_t write() const;

  RegistryKey* find_key(std::string_view path);
  const RegistryKey* find_key(std::string_view path) const;
  // The key, created with its missing parents.
  RegistryKey& create_key(std::string_view path);
  // The names of the key's direct subkeys, ordered by name without regard to case.
  std::vector<std::string> subkey_names(std::string_view path) const;
  // Removes the key with its values; false when it does not exist.
  bool erase_key(std::string_view path);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool parse(const std::string& bytes);

  std::map<std::string, RegistryKey> keys_;  // by lower-cased path
  bool unreadable_ = false;
};

// Folds ASCII letters to lower case, the comparison of key paths and value names.
std::string registry_fold(std::string_view text);

// Windows' own limits on a key: a name of at most 255 characters, at most 512 levels deep. A path
// outside them, empty, or with an empty name in it is refused, in the file and from callers alike.
inline constexpr std::size_t kRegMaxKeyNameLength = 255;
inline constexpr std::size_t kRegMaxKeyDepth = 512;
bool registry_key_path_ok(std::string_view path);

}  // namespace zelk
