/*
 * Parses lines of an FTP MLSD listing into RemoteEntry values. The facts before the first space
 * give the type, size and modification time, the rest of the line is the name, and plain_name
 * refuses any name that is not a single path segment.
 */
#include "platform/text/remote_listing.h"

#include <charconv>
#include <ctime>
#include <string>

namespace zelk::net {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The whole text as an unsigned number; nothing when it holds anything else or does not fit.
template <typename T>
std::optional<T> whole_number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Each part must be digits only: a sign, a blank, trailing text or overflow gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "20240131235959" or "20240131235959.123" (UTC) as seconds since 1970; -1 when unreadable.
std::int64_t mlsd_time(std::string_view text) {
  if (text.size() < 14) return -1;
  int parts[6] = {};
  const std::size_t widths[6] = {4, 2, 2, 2, 2, 2};
  std::size_t at = 0;
  for (int i = 0; i < 6; ++i) {
    // Splits the first 14 characters into year, month, day, hour, minute and second; anything
    // after them, such as ".123", is ignored.
    const auto part = whole_number<unsigned>(text.substr(at, widths[i]));
    if (!part) return -1;
    parts[i] = static_cast<int>(*part);
    at += widths[i];
  }
  std::tm tm{};
  tm.tm_year = parts[0] - 1900;
  tm.tm_mon = parts[1] - 1;
  tm.tm_mday = parts[2];
  tm.tm_hour = parts[3];
  tm.tm_min = parts[4];
  tm.tm_sec = parts[5];
  // Example: "19700101000100" gives 60.
  return static_cast<std::int64_t>(timegm(&tm));
}

}  // namespace

bool plain_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  return true;
}

std::optional<RemoteEntry> mlsd_entry(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  // The name is everything after the first space, so it may itself contain spaces.
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  RemoteEntry entry;
  std::string type;
  std::string_view facts = line.substr(0, blank);
  while (!facts.empty()) {
    const auto semicolon = facts.find(';');
    const std::string_view fact = facts.substr(0, semicolon);
    facts = semicolon == std::string_view::npos ? std::string_view() : facts.substr(semicolon + 1);
    const auto eq = fact.find('=');
    // Keys match without regard to case; a fact without "=" is skipped, and a repeated fact
    // overrides the earlier one.
    if (eq == std::string_view::npos) continue;
    const std::string key = lower(fact.substr(0, eq));
    const std::string_view value = fact.substr(eq + 1);
    if (key == "type") {
      type = lower(value);
    } else if (key == "size") {
      if (const auto size = whole_number<std::uint64_t>(value)) entry.size = *size;
    } else if (key == "modify") {
      // An unreadable date stores -1 from mlsd_time.
      entry.modified = mlsd_time(value);
    }
  }
  if (type == "cdir") return std::nullopt;
  // The parent line is named ".." whatever name the server sent, so it bypasses plain_name, which
  // would refuse "..".
  if (type == "pdir") {
    entry.name = "..";
  } else {
    entry.name = std::string(line.substr(blank + 1));
    if (!plain_name(entry.name)) return std::nullopt;
  }
  entry.folder = type == "dir" || type == "pdir";
  return entry;
}

}  // namespace zelk::net
