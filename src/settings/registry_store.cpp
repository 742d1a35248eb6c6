/*
 * Keeps a registry-like tree of keys in memory and moves it to and from one REGEDIT4 text file.
 * read loads the whole file through parse, which checks the header, builds keys with create_key
 * and decodes each value line with unquote and parse_value. write formats every key back with
 * quote and format_value and replaces the file through write_file_atomically. Keys live in a map
 * indexed by their folded path, so lookups, ordering and subkey listing ignore ASCII case, while
 * each key keeps the spelling it was first created with. A failed read sets unreadable_, which
 * makes every write refuse until a later read succeeds.
 */
#include "settings/registry_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/file_helpers.h"

namespace zelk {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";

// --- Text escapes of the file --------------------------------------------------------------------

std::string quote(std::string_view text) {
  // Only quote, backslash, newline and carriage return are escaped; escaping the last two keeps
  // each value on one line, as the line-based reader needs. Example: a"b is written "a\"b".
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + '"';
}

// Reads a quoted text at the start of `line`; returns it and moves `line` past the closing quote.
std::optional<std::string> unquote(std::string_view& line) {
  if (line.empty() || line.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      line.remove_prefix(i + 1);
      return out;
    }
    if (c == '\\') {
      // A backslash as the last character leaves no escape to read, so the text is rejected.
      if (++i == line.size()) return std::nullopt;
      switch (line[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        // Only the four escapes that quote writes are accepted; any other, such as \t, makes the
        // line invalid.
        default: return std::nullopt;
      }
    } else {
      out += c;
    }
  }
  // No closing quote was found before the end of the line.
  return std::nullopt;
}

std::string format_value(const RegistryValue& v) {
  std::string line = v.name.empty() ? "@" : quote(v.name);
  line += '=';
  if (v.type == kRegSz) {
    line += quote(v.text);
  } else if (v.type == kRegDword) {
    char hex[9];
    // Eight zero-padded hex digits, the exact width parse_value demands: 42 is written
    // dword:0000002a.
    std::snprintf(hex, sizeof hex, "%08x", v.number);
    line += "dword:";
    line += hex;
  } else if (v.type == kRegBinary) {
    line += "hex:" + v.raw;
  } else {
    char type[9];
    std::snprintf(type, sizeof type, "%x", v.type);  // hexadecimal both ways, as the reader takes it
    // Example: kRegExpandSz (2) is written hex(2):, and type 16 is written hex(10):, which strtoul
    // in base 16 reads back as 16.
    line += "hex(" + std::string(type) + "):" + v.raw;
  }
  return line;
}

// Accepts an empty text and commas anywhere; callers that need a plain number reject commas
// themselves.
bool is_hex_list(std::string_view raw) {
  return std::all_of(raw.begin(), raw.end(),
                     [](unsigned char c) { return std::isxdigit(c) || c == ','; });
}

std::optional<RegistryValue> parse_value(std::string_view line) {
  RegistryValue v;
  // parse skips empty lines, so front() always has a character here.
  if (line.front() == '@') {
    line.remove_prefix(1);
  } else {
    auto name = unquote(line);
    if (!name) return std::nullopt;
    v.name = *name;
  }
  if (line.empty() || line.front() != '=') return std::nullopt;
  line.remove_prefix(1);
  if (!line.empty() && line.front() == '"') {
    auto text = unquote(line);
    // Anything after the closing quote rejects the whole line.
    if (!text || !line.empty()) return std::nullopt;
    v.type = kRegSz;
    v.text = *text;
    return v;
  }
  if (line.starts_with("dword:")) {
    line.remove_prefix(6);
    // Exactly eight hex digits without commas, so the number always fits the 32 bits it is stored
    // in.
    if (line.size() != 8 || !is_hex_list(line) || line.find(',') != std::string_view::npos) return std::nullopt;
    v.type = kRegDword;
    v.number = static_cast<std::uint32_t>(std::strtoul(std::string(line).c_str(), nullptr, 16));
    return v;
  }
  if (line.starts_with("hex:")) {
    line.remove_prefix(4);
    v.type = kRegBinary;
  } else if (line.starts_with("hex(")) {
    const std::size_t close = line.find("):");
    // close == 4 is "hex():", with no type digits between the brackets.
    if (close == std::string_view::npos || close == 4) return std::nullopt;
    const std::string digits(line.substr(4, close - 4));
    if (!is_hex_list(digits) || digits.find(',') != std::string::npos) return std::nullopt;
    v.type = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    line.remove_prefix(close + 2);
  } else {
    return std::nullopt;
  }
  if (!is_hex_list(line)) return std::nullopt;
  v.raw = std::string(line);
  return v;
}

}  // namespace

// Walks the backslash-separated names one by one, counting depth as it goes. Example: "A\\B" has
// an empty name between the two backslashes and fails on length 0; a 513th name fails on depth.
bool registry_key_path_ok(std::string_view path) {
  if (path.empty() || path.front() == '\\' || path.back() == '\\') return false;
  std::size_t depth = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = path.find('\\', start);
    const std::size_t length = (cut == std::string_view::npos ? path.size() : cut) - start;
    if (length == 0 || length > kRegMaxKeyNameLength || ++depth > kRegMaxKeyDepth) return false;
    if (cut == std::string_view::npos) return true;
    start = cut + 1;
  }
}

std::string registry_fold(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

RegistryValue* RegistryKey::find_value(std::string_view name) {
  const std::string folded = registry_fold(name);
  for (RegistryValue& v : values) {
    // Linear scan folding both sides, so "name" finds a value stored as "Name". parse keeps names
    // unique by replacing rather than adding.
    if (registry_fold(v.name) == folded) return &v;
  }
  return nullptr;
}

const RegistryValue* RegistryKey::find_value(std::string_view name) const {
  // The non-const lookup changes nothing, so the const one reuses it.
  return const_cast<RegistryKey*>(this)->find_value(name);
}

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path RegistryStore::default_path() {
  std::filesystem::path base;
  // Only an absolute XDG_CONFIG_HOME is used. A relative or unset one falls back to ~/.config, and
  // with no HOME the temp folder is used.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "ZELK_Did27I" / "registry.reg";
}

std::int32_t RegistryStore::read() {
  // Clearing first makes a reread replace rather than merge, and lets a store that read badly
  // before be written again once the file reads well.
  keys_.clear();
  unreadable_ = false;
  std::error_code ec;
  // A missing file is an empty store; write creates the file later.
  if (!std::filesystem::exists(file_, ec)) return kRegSuccess;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    unreadable_ = true;
    return kRegAccessDenied;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    unreadable_ = true;
    return kRegAccessDenied;
  }
  if (parse(bytes)) return kRegSuccess;
  // parse may have added keys before failing. Dropping them leaves the store empty, and
  // unreadable_ then blocks writes.
  keys_.clear();
  unreadable_ = true;
  return kRegBadDb;
}

bool RegistryStore::parse(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string line;
  if (!std::getline(in, line)) return true;  // an empty file is an empty store
  // Dropping a trailing carriage return accepts files with CRLF line ends.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kHeader) return false;
  RegistryKey* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::string_view path = std::string_view(line).substr(1, line.size() - 2);
      // line.front() is '[', so the size is at least 1 and substr from 1 is valid even for "["
      // alone; the size test then rejects that line.
      if (line.size() < 2 || line.back() != ']' || !registry_key_path_ok(path)) return false;
      current = &create_key(path);
      continue;
    }
    // A value line before any key header leaves current null, becomes nullopt and fails the parse,
    // so current is never dereferenced while null.
    auto value = current != nullptr ? parse_value(line) : std::nullopt;
    if (!value) return false;
    // A value named twice in a key, including in a key header repeated later, replaces the earlier
    // one in place and keeps its position.
    if (RegistryValue* old = current->find_value(value->name)) {
      *old = std::move(*value);
    } else {
      current->values.push_back(std::move(*value));
    }
  }
  return true;
}

std::int32_t RegistryStore::write() const {
  if (unreadable_) return kRegBadDb;
  std::ostringstream out;
  out << kHeader << "\n";
  // The map is ordered by folded path, and a path sorts before every path it prefixes, so each key
  // is written before its subkeys.
  for (const auto& [folded, key] : keys_) {
    out << "\n[" << key.path << "]\n";
    for (const RegistryValue& v : key.values) out << format_value(v) << "\n";
  }
  std::error_code ec;
  // The error is ignored here; a missing folder shows up as a failure of the write below.
  std::filesystem::create_directories(file_.parent_path(), ec);
  return write_file_atomically(file_, out.str()) ? kRegSuccess : kRegWriteFault;
}

RegistryKey* RegistryStore::find_key(std::string_view path) {
  auto it = keys_.find(registry_fold(path));
  return it == keys_.end() ? nullptr : &it->second;
}

const RegistryKey* RegistryStore::find_key(std::string_view path) const {
  auto it = keys_.find(registry_fold(path));
  return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey& RegistryStore::create_key(std::string_view path) {
  // Parents first, walking down the path: no recursion, so no key depth can exhaust the stack.
  RegistryKey* key = nullptr;
  std::size_t cut = 0;
  do {
    // Each pass extends the prefix to the next backslash: "A\B\C" gives "A", then "A\B", then the
    // whole path once find returns npos. Existing keys keep their spelling; only new ones take
    // this call's.
    cut = path.find('\\', cut == 0 ? 0 : cut + 1);
    const std::string_view prefix = path.substr(0, cut);
    RegistryKey& k = keys_[registry_fold(prefix)];
    if (k.path.empty()) k.path = std::string(prefix);
    key = &k;
  } while (cut != std::string_view::npos);
  return *key;
}

std::vector<std::string> RegistryStore::subkey_names(std::string_view path) const {
  const std::string prefix = registry_fold(path) + "\\";
  std::vector<std::string> names;
  // Folded keys that share the prefix sort together from lower_bound, so the loop stops at the
  // first key that does not start with it.
  for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.starts_with(prefix); ++it) {
    // ASCII folding keeps lengths, so the folded prefix's size also cuts the original-case path,
    // and rest keeps the stored spelling. A rest with a further backslash belongs to a deeper key
    // and is skipped.
    const std::string_view rest = std::string_view(it->second.path).substr(prefix.size());
    if (rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

bool RegistryStore::erase_key(std::string_view path) { return keys_.erase(registry_fold(path)) > 0; }

}  // namespace zelk
