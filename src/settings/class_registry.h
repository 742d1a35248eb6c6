// Registry access: read and write text and number values, create, list and delete keys, each call
// relative to a working subkey under a root key. On Linux the registry is the per-user store of
// registry_store.h; every call reads it afresh and a changing call writes it back, so no key is held
// open between calls.
//
// Failures are never shown: each call keeps a Windows result code as its last error (and returns it
// where the call returns a code). A missing key or value gives the empty text, 0 or no names, with
// kRegFileNotFound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/registry_store.h"

namespace zelk {

// The predefined root keys, with the Windows handle values.
enum class RegistryRoot : std::uint32_t {};
inline constexpr RegistryRoot HKEY_CLASSES_ROOT{0x80000000u};
inline constexpr RegistryRoot HKEY_CURRENT_USER{0x80000001u};
inline constexpr RegistryRoot HKEY_LOCAL_MACHINE{0x80000002u};
inline constexpr RegistryRoot HKEY_USERS{0x80000003u};
inline constexpr RegistryRoot HKEY_PERFORMANCE_DATA{0x80000004u};
inline constexpr RegistryRoot HKEY_CURRENT_CONFIG{0x80000005u};
inline constexpr RegistryRoot HKEY_DYN_DATA{0x80000006u};

// The root's name as the store writes it ("HKEY_CURRENT_USER").
std::string_view registry_root_name(RegistryRoot root);

class CLASS_REGISTRY {
 public:
  // An empty working subkey, last error 0, root HKEY_LOCAL_MACHINE, over the user's store.
  CLASS_REGISTRY();
  // The same over another store file (tests, tools).
  explicit CLASS_REGISTRY(std::filesystem::path store_file);
  virtual ~CLASS_REGISTRY() = default;

  const std::string& WORKING_SUBKEY() const { return working_subkey_; }
  // Trims blanks, then drops trailing and leading "\" while more than one character is left.
  const std::string& WORKING_SUBKEY(std::string_view text);

  RegistryRoot HKEY() const { return root_; }
  // Only the six predefined roots are taken (not HKEY_PERFORMANCE_DATA); anything else is
  // HKEY_LOCAL_MACHINE.
  virtual RegistryRoot HKEY(RegistryRoot root);

  std::int32_t LASTERROR() const { return last_error_; }
  std::int32_t LASTERROR(std::int32_t code) { return last_error_ = code; }

  // The working subkey joined with the normalised subkey; the working subkey alone for "" or "\".
  std::string BUILD_FULL_SUBKEY(std::string_view subkey) const;

  // A text value; empty for other types, and for texts of 2048 bytes or more (kRegMoreData).
  std::string GETSTRING(std::string_view subkey, std::string_view value_name);
  // A number value; 0 for other types.
  std::int32_t GETINT(std::string_view subkey, std::string_view value_name);
  std::int32_t CREATEKEY(std::string_view subkey);
  std::int32_t CREATESUBKEY(std::string_view subkey) { return CREATEKEY(subkey); }
  // Texts longer than 2046 characters keep their first 2046.
  std::int32_t WRITESTRING(std::string_view subkey, std::string_view value_name, std::string_view text);
  std::int32_t WRITEINT(std::string_view subkey, std::string_view value_name, std::int32_t number);
  // The names of the key's subkeys (not of its values, whatever the name says).
  std::vector<std::string> GET_SUBKEY_VALUENAMES(std::string_view subkey);
  // The names of the key's values, in the order they were first written.
  std::vector<std::string> value_names(std::string_view subkey);
  std::int32_t DELETEVALUE(std::string_view subkey, std::string_view value_name);
  std::int32_t DELETEVALUENAME(std::string_view subkey, std::string_view value_name) {
    return DELETEVALUE(subkey, value_name);
  }
  // Deletes a key without subkeys (kRegAccessDenied when it has some, as Windows).
  std::int32_t DELETESUBKEY(std::string_view subkey);
  // Every change is already on disk when its call returns.
  std::int32_t FLUSH();

 protected:
  // Sets the root without the check of HKEY(root): the fixed-root subclasses use it.
  void set_root(RegistryRoot root) { root_ = root; }

 private:
  // The store path of a key: the root's name, then the full subkey.
  std::string store_path(std::string_view subkey) const;
  // Reads the store; the code says why it failed.
  std::int32_t open_store(RegistryStore& store) const;
  struct Lookup {
    std::int32_t code;
    std::optional<RegistryValue> value;
  };
  Lookup lookup(std::string_view subkey, std::string_view value_name) const;
  // Writes one value, creating its key with the missing parents.
  std::int32_t store_value(std::string_view subkey, RegistryValue value);

  std::string working_subkey_;
  std::int32_t last_error_ = 0;
  RegistryRoot root_ = HKEY_LOCAL_MACHINE;
  std::filesystem::path store_file_;
};

// Registry access fixed to one root: assigning another root changes nothing.
class CLASS_HKLM : public CLASS_REGISTRY {
 public:
  CLASS_HKLM() { set_root(HKEY_LOCAL_MACHINE); }
  explicit CLASS_HKLM(std::filesystem::path store_file) : CLASS_REGISTRY(std::move(store_file)) {
    set_root(HKEY_LOCAL_MACHINE);
  }
  RegistryRoot HKEY(RegistryRoot) override { return HKEY_LOCAL_MACHINE; }
  using CLASS_REGISTRY::HKEY;
};

class CLASS_HKCU : public CLASS_REGISTRY {
 public:
  CLASS_HKCU() { set_root(HKEY_CURRENT_USER); }
  explicit CLASS_HKCU(std::filesystem::path store_file) : CLASS_REGISTRY(std::move(store_file)) {
    set_root(HKEY_CURRENT_USER);
  }
  RegistryRoot HKEY(RegistryRoot) override { return HKEY_CURRENT_USER; }
  using CLASS_REGISTRY::HKEY;
};

class CLASS_HKCR : public CLASS_REGISTRY {
 public:
  CLASS_HKCR() { set_root(HKEY_CLASSES_ROOT); }
  explicit CLASS_HKCR(std::filesystem::path store_file) : CLASS_REGISTRY(std::move(store_file)) {
    set_root(HKEY_CLASSES_ROOT);
  }
  RegistryRoot HKEY(RegistryRoot) override { return HKEY_CLASSES_ROOT; }
  using CLASS_REGISTRY::HKEY;
};

}  // namespace zelk
