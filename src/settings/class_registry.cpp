/*
 * Runs registry calls over a per-user store file. Each call builds a store path from the root's
 * name, the working subkey and the call's subkey. It reads the whole store afresh through
 * RegistryStore and writes it back when it changed something. Each call that touches the store
 * records its result code with LASTERROR. Texts are limited by characters, counted as UTF-8 lead
 * bytes, both on write and on read.
 */
#include "settings/class_registry.h"

#include <algorithm>

namespace zelk {
namespace {

// Windows reads values into a 2048-byte buffer and writes at most 2046 characters; the store counts
// characters, not UTF-8 bytes, so a Turkish text is cut where a Windows-1254 one would be.
constexpr std::size_t kReadLimit = 2047;
constexpr std::size_t kWriteLimit = 2046;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "aş" is 3 bytes but 2
// characters.
std::size_t char_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Cuts before the lead byte of character limit+1, so a multi-byte letter is never split: "aşb"
// with limit 2 gives "aş", and a shorter text comes back whole.
std::string first_chars(std::string_view text, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == limit) {
      return std::string(text.substr(0, i));
    }
  }
  return std::string(text);
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string normalise(std::string_view text) {
  text = trim_blanks(text);
  while (text.size() > 1 && text.back() == '\\') text.remove_suffix(1);
  while (text.size() > 1 && text.front() == '\\') text.remove_prefix(1);
  return std::string(text);
}

bool is_predefined(RegistryRoot root) {
  return root == HKEY_CLASSES_ROOT || root == HKEY_CURRENT_USER || root == HKEY_LOCAL_MACHINE ||
         root == HKEY_USERS || root == HKEY_CURRENT_CONFIG || root == HKEY_DYN_DATA;
}


}  // namespace

std::string_view registry_root_name(RegistryRoot root) {
  // Any value not listed, HKEY_LOCAL_MACHINE and HKEY_PERFORMANCE_DATA included, gets the
  // HKEY_LOCAL_MACHINE name.
  switch (static_cast<std::uint32_t>(root)) {
    case 0x80000000u: return "HKEY_CLASSES_ROOT";
    case 0x80000001u: return "HKEY_CURRENT_USER";
    case 0x80000003u: return "HKEY_USERS";
    case 0x80000005u: return "HKEY_CURRENT_CONFIG";
    case 0x80000006u: return "HKEY_DYN_DATA";
    default: return "HKEY_LOCAL_MACHINE";
  }
}

CLASS_REGISTRY::CLASS_REGISTRY() : CLASS_REGISTRY(RegistryStore::default_path()) {}

CLASS_REGISTRY::CLASS_REGISTRY(std::filesystem::path store_file) : store_file_(std::move(store_file)) {
  WORKING_SUBKEY("");
}

const std::string& CLASS_REGISTRY::WORKING_SUBKEY(std::string_view text) {
  working_subkey_ = normalise(text);
  return working_subkey_;
}

RegistryRoot CLASS_REGISTRY::HKEY(RegistryRoot root) {
  root_ = is_predefined(root) ? root : HKEY_LOCAL_MACHINE;
  return root_;
}

std::string CLASS_REGISTRY::BUILD_FULL_SUBKEY(std::string_view subkey) const {
  std::string part = normalise(subkey);
  // A subkey of only backslashes shrinks to one under normalise, and like "" it means the working
  // subkey itself.
  if (part == "\\") part.clear();
  if (part.empty()) return working_subkey_;
  if (working_subkey_.empty()) return part;
  return working_subkey_ + "\\" + part;
}

std::string CLASS_REGISTRY::store_path(std::string_view subkey) const {
  const std::string full = BUILD_FULL_SUBKEY(subkey);
  std::string path(registry_root_name(root_));
  // With working subkey "Soft" and subkey "App" under the default root, this gives
  // "HKEY_LOCAL_MACHINE\Soft\App"; a path without a backslash therefore names a root key, which
  // the listing and delete calls test for.
  if (!full.empty()) path += "\\" + full;
  return path;
}

std::int32_t CLASS_REGISTRY::open_store(RegistryStore& store) const { return store.read(); }

CLASS_REGISTRY::Lookup CLASS_REGISTRY::lookup(std::string_view subkey, std::string_view value_name) const {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  Lookup found{open_store(store), std::nullopt};
  if (found.code != kRegSuccess) return found;
  // A path that fails registry_key_path_ok is treated as missing, which gives kRegFileNotFound.
  const RegistryKey* key = registry_key_path_ok(path) ? store.find_key(path) : nullptr;
  const RegistryValue* value = key != nullptr ? key->find_value(value_name) : nullptr;
  if (value == nullptr) {
    found.code = kRegFileNotFound;
  } else {
    found.value = *value;
  }
  return found;
}

std::int32_t CLASS_REGISTRY::store_value(std::string_view subkey, RegistryValue value) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  // The path is checked only after the store was read, so a read failure keeps its own code.
  if (code == kRegSuccess && !registry_key_path_ok(path)) code = kRegBadPathname;
  if (code != kRegSuccess) return LASTERROR(code);
  RegistryKey& key = store.create_key(path);
  // A value written again under an existing name keeps its place in the list that value_names
  // reports.
  if (RegistryValue* old = key.find_value(value.name)) {
    value.name = old->name;  // the first writer's letter case stays
    *old = std::move(value);
  } else {
    key.values.push_back(std::move(value));
  }
  return LASTERROR(store.write());
}

std::string CLASS_REGISTRY::GETSTRING(std::string_view subkey, std::string_view value_name) {
  Lookup found = lookup(subkey, value_name);
  std::string text;
  if (found.value && found.value->type == kRegSz) {
    // Over 2047 characters the value is found yet returned empty, with kRegMoreData.
    if (char_count(found.value->text) > kReadLimit) {
      found.code = kRegMoreData;
    } else {
      text = found.value->text;
    }
  }
  // Trailing blanks are cut only after the limit check, so they count toward it.
  LASTERROR(found.code);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::int32_t CLASS_REGISTRY::GETINT(std::string_view subkey, std::string_view value_name) {
  const Lookup found = lookup(subkey, value_name);
  LASTERROR(found.code);
  // The number is stored unsigned; the cast gives back what WRITEINT stored, e.g. -1 kept as
  // 4294967295 reads as -1.
  if (found.value && found.value->type == kRegDword) return static_cast<std::int32_t>(found.value->number);
  return 0;
}

std::int32_t CLASS_REGISTRY::CREATEKEY(std::string_view subkey) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  if (code == kRegSuccess && !registry_key_path_ok(path)) code = kRegBadPathname;
  // An existing key is left alone and the store is not rewritten; the result stays kRegSuccess.
  if (code == kRegSuccess && store.find_key(path) == nullptr) {
    store.create_key(path);
    code = store.write();
  }
  return LASTERROR(code);
}

std::int32_t CLASS_REGISTRY::WRITESTRING(std::string_view subkey, std::string_view value_name,
                                         std::string_view text) {
  RegistryValue value;
  value.name = std::string(value_name);
  value.type = kRegSz;
  // Cut by characters, not bytes: 2050 characters keep the first 2046.
  value.text = first_chars(text, kWriteLimit);
  return store_value(subkey, std::move(value));
}

std::int32_t CLASS_REGISTRY::WRITEINT(std::string_view subkey, std::string_view value_name,
                                      std::int32_t number) {
  RegistryValue value;
  value.name = std::string(value_name);
  value.type = kRegDword;
  value.number = static_cast<std::uint32_t>(number);
  return store_value(subkey, std::move(value));
}

std::vector<std::string> CLASS_REGISTRY::GET_SUBKEY_VALUENAMES(std::string_view subkey) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  std::vector<std::string> names;
  if (code == kRegSuccess) {
    // registry_key_path_ok is tested before find_key; a root path that fails either test still
    // falls through to the listing below.
    if (registry_key_path_ok(path) && store.find_key(path) != nullptr) {
      names = store.subkey_names(path);
    } else if (path.find('\\') == std::string::npos) {
      names = store.subkey_names(path);  // a root key always exists
    } else {
      code = kRegFileNotFound;
    }
  }
  LASTERROR(code);
  return names;
}

std::vector<std::string> CLASS_REGISTRY::value_names(std::string_view subkey) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  std::vector<std::string> names;
  if (code == kRegSuccess) {
    // When no key is found, a root path gives no names and success, and a path with a subkey gives
    // kRegFileNotFound.
    const RegistryKey* key = registry_key_path_ok(path) ? store.find_key(path) : nullptr;
    if (key != nullptr) {
      for (const RegistryValue& v : key->values) names.push_back(v.name);
    } else if (path.find('\\') != std::string::npos) {
      code = kRegFileNotFound;
    }
  }
  LASTERROR(code);
  return names;
}

std::int32_t CLASS_REGISTRY::DELETEVALUE(std::string_view subkey, std::string_view value_name) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  if (code == kRegSuccess) {
    RegistryKey* key = registry_key_path_ok(path) ? store.find_key(path) : nullptr;
    RegistryValue* value = key != nullptr ? key->find_value(value_name) : nullptr;
    if (value == nullptr) {
      code = kRegFileNotFound;
    } else {
      // The pointer from find_value becomes an index into the value vector for erase.
      key->values.erase(key->values.begin() + (value - key->values.data()));
      code = store.write();
    }
  }
  return LASTERROR(code);
}

std::int32_t CLASS_REGISTRY::DELETESUBKEY(std::string_view subkey) {
  RegistryStore store(store_file_);
  const std::string path = store_path(subkey);
  std::int32_t code = open_store(store);
  if (code == kRegSuccess) {
    // Tested first: a root path is refused with kRegAccessDenied whether or not the store holds
    // it.
    if (path.find('\\') == std::string::npos) {
      code = kRegAccessDenied;  // a root key cannot be deleted
    } else if (!registry_key_path_ok(path) || store.find_key(path) == nullptr) {
      code = kRegFileNotFound;
    } else if (!store.subkey_names(path).empty()) {
      // A key that still has subkeys is kept, so erase_key below only removes a key without any.
      code = kRegAccessDenied;
    } else {
      store.erase_key(path);
      code = store.write();
    }
  }
  return LASTERROR(code);
}

std::int32_t CLASS_REGISTRY::FLUSH() {
  RegistryStore store(store_file_);
  // Nothing is held between calls, so this only reads the store again and reports whether that
  // worked.
  return LASTERROR(open_store(store));
}

}  // namespace zelk
