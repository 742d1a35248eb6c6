/*
 * Path, INI, listing and date helpers for the update code, built on POSIX calls and
 * std::filesystem. OURDIRAPI lists a folder by a wildcard mask into ListingRow values carrying
 * name, date, time, size and attribute letters. display_list reshapes such rows for a view: one
 * "[..]" row first, bracketed folders next, files last. The date helpers read month and weekday
 * names found in listings into a ListingDate, where ListingDate{} means no date. Trimming always
 * removes blanks, tabs, CR and LF.
 */
#include "update/update_utils.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "controls/data/wildcard.h"
#include "controls/io/inifile.h"
#include "core/turkish_text.h"
#include "platform/channel/user_channel.h"
#include "platform/sys/local_date.h"

namespace zelk {
namespace fs = std::filesystem;

namespace {

bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The leading number of a text, as the runtime's text-to-number reads it: blanks skipped, digits with
// one optional point; 0 when none.
double leading_number(std::string_view text) {
  // strtod reads as far as it can: "12abc" gives 12 and "abc" gives 0.
  const std::string t = trim_text(text);
  return std::strtod(t.c_str(), nullptr);
}

// The whole part of a number read from a listing; 0 when it is no number or too large for a date part.
int date_part(double number) {
  // The bounds keep the cast to int defined for huge or infinite values; NaN fails both tests and
  // gives 0 as well.
  return number > -100000 && number < 100000 ? static_cast<int>(number) : 0;
}

constexpr std::array<const char*, 12> kMonths = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<const char*, 7> kWeekdays = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                                  "THURSDAY", "FRIDAY", "SATURDAY"};

std::string remove_first(std::string text, std::string_view what) {
  const auto at = text.find(what);
  if (at != std::string::npos) text.erase(at, what.size());
  return text;
}

ListingDate valid_date(int year, int month, int day) {
  // Only the ranges are checked, so day 31 passes for any month.
  if (year <= 0 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  return {year, month, day};
}

std::tm local_tm(std::time_t t) {
  std::tm tm{};
  // The reentrant localtime_r fills a local copy, not shared static storage.
  localtime_r(&t, &tm);
  return tm;
}

std::string hh_mm_ss(const std::tm& tm) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

bool mask_matches(const std::string& name, const std::string& mask) {
  const std::string n = upper_ascii(name);
  const std::string m = upper_ascii(mask);
  // Both sides are upper-cased, so matching ignores case. Example: "readme" against "*.*" fails
  // the first test, then matches "*" through the branch below.
  if (WILDMATCH(n, m)) return true;
  // "*.*" and "x.*" also take names without a dot, as the Windows search does.
  return ends_with(m, ".*") && n.find('.') == std::string::npos && WILDMATCH(n, m.substr(0, m.size() - 2));
}

ListingRow row_of(const fs::path& path, const std::string& name) {
  ListingRow row;
  row.name = name;
  struct stat st {};
  // An entry that cannot be stat'ed keeps only its name: no date, time, size or attributes.
  if (::stat(path.c_str(), &st) != 0) return row;
  const std::tm tm = local_tm(st.st_mtime);
  // tm counts years from 1900 and months from 0.
  row.date = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
  row.time = hh_mm_ss(tm);
  std::uint32_t bits = 0;
  if (S_ISDIR(st.st_mode)) {
    bits |= kAttrFolder;
  } else {
    bits |= kAttrArchive;
    // Folders carry no size; every other entry is marked A with its size in bytes.
    row.size = static_cast<std::uint64_t>(st.st_size);
  }
  // Read-only when the owner lacks the write bit.
  if (!(st.st_mode & S_IWUSR)) bits |= kAttrReadOnly;
  // Names beginning with a dot count as hidden, except ".." and the single "." (the length must
  // exceed 1).
  if (name.size() > 1 && name.front() == '.' && name != "..") bits |= kAttrHidden;
  row.attributes = FILEATTRIBFROMDWORD(bits);
  return row;
}

}  // namespace

std::string ADDBACKSLASH(std::string_view path) {
  std::string t = trim_text(path);
  if (!ends_with(t, "\\")) t += '\\';
  while (ends_with(t, "\\\\")) t.pop_back();
  return t;
}

std::string NOBACKSLASH(std::string_view path) {
  std::string t = trim_text(path);
  while (ends_with(t, "\\")) t.pop_back();
  return t;
}

std::string ADDFORWARDSLASH(std::string_view text) {
  std::string t = trim_text(text);
  if (!ends_with(t, "/")) t += '/';
  if (t != "http://")
    while (ends_with(t, "//")) t.pop_back();
  return t;
}

std::string NOFORWARDSLASH(std::string_view text) {
  std::string t = trim_text(text);
  // A scheme alone stays whole; the secure one is the one the update uses.
  if (t == "http://" || t == "https://") return t;
  while (ends_with(t, "/")) t.pop_back();
  return t;
}

SplitPath MYSPLITPATH(std::string_view path) {
  SplitPath parts;
  std::string_view rest = path;
  // A drive is taken only when the second character is a colon.
  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
  }
  const auto slash = rest.find_last_of("\\/");
  if (slash != std::string_view::npos) {
    // The folder keeps its closing separator and is cut to 255 characters; the name is cut to 255
    // and the extension, dot included, to 7.
    parts.folder = std::string(rest.substr(0, std::min<std::size_t>(slash + 1, 255)));
    rest.remove_prefix(slash + 1);
  }
  // The last dot splits name from extension: "a.b.c" gives name "a.b" and extension ".c".
  const auto dot = rest.rfind('.');
  if (dot != std::string_view::npos) {
    parts.extension = std::string(rest.substr(dot, 7));
    rest = rest.substr(0, dot);
  }
  parts.name = std::string(rest.substr(0, 255));
  return parts;
}

bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value) {
  return INIFILE(file).SETSTRING(section, key, value);
}

std::string XGETINISTRING(const std::string& section, const std::string& key, const std::string& file, bool direct) {
  return direct ? GETUNBUFFEREDINISTRING(section, key, file) : INIFILE(file).GETSTRING(section, key);
}

std::string GETUNBUFFEREDINISTRING(const std::string& section, const std::string& key, const std::string& file) {
  // One reader for every INI file: the key must be the line's whole name, not a part of it.
  return INIFILE(file).GETSTRING(section, key);
}

std::string FILEATTRIBFROMDWORD(std::uint32_t bits) {
  std::string letters;
  // The letters always come in the order A, D, H, R, S; a read-only folder gives "DR".
  if (bits & kAttrArchive) letters += 'A';
  if (bits & kAttrFolder) letters += 'D';
  if (bits & kAttrHidden) letters += 'H';
  if (bits & kAttrReadOnly) letters += 'R';
  if (bits & kAttrSystem) letters += 'S';
  return letters;
}

std::vector<ListingRow> OURDIRAPI(std::string_view pattern) {
  std::string p(pattern);
  // Backslashes become slashes, so patterns written with either separator work.
  std::replace(p.begin(), p.end(), '\\', '/');
  const fs::path whole(p);
  // A pattern without a folder part lists the current folder.
  const fs::path folder = whole.has_parent_path() ? whole.parent_path() : fs::path(".");
  const std::string mask = whole.filename().string();
  std::vector<ListingRow> rows;
  std::error_code ec;
  // An empty mask or a missing folder gives an empty list; the error_code forms keep filesystem
  // errors from throwing.
  if (mask.empty() || !fs::is_directory(folder, ec)) return rows;
  // directory_iterator never yields "." and "..", so they are added first when the mask takes
  // them.
  for (const char* dots : {".", ".."})
    if (mask_matches(dots, mask)) rows.push_back(row_of(folder / dots, dots));
  std::vector<std::string> names;
  // An iteration error stops the listing and keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (mask_matches(it->path().filename().string(), mask)) names.push_back(it->path().filename().string());
  // Sorted by byte value, so the order does not depend on the order the directory returns.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) rows.push_back(row_of(folder / name, name));
  return rows;
}

bool YIELD() {
  // Pumps pending events; the result is always TRUE.
  user_channel().process_events();
  return true;
}

std::string XINETERRORMSG(std::uint32_t code) {
  struct Known {
    std::uint32_t code;
    const char* text;
  };
  static constexpr Known kKnown[] = {
      {12002, "The operation timed out"},
      {12007, "The server name or address could not be resolved"},
      {12016, "The requested operation is invalid"},
      {12029, "A connection with the server could not be established"},
      {12030, "The connection with the server was ended"},
  };
  // Code 0 means no error and gives an empty text; an unknown code gives "Internet Error " and the
  // number.
  if (code == 0) return {};
  for (const Known& k : kKnown)
    if (k.code == code) return k.text;
  return "Internet Error " + std::to_string(code);
}

int CMONTH2NUM(std::string_view month) {
  const std::string m = upper_ascii(trim_text(month));
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (std::string_view(kMonths[i]).find(m) != std::string_view::npos) return static_cast<int>(i) + 1;
  return 0;
}

MonthStrip STRIPMONTHFROM(std::string_view text) {
  MonthStrip result{std::string(text), {}};
  for (const char* month : kMonths) {
    const std::string name(month);
    if (result.rest.find(name) == std::string::npos) continue;
    // The name is cut together with a following blank or dash when one is there, so no separator
    // is left where it stood. Only the first month found, in table order, is removed.
    if (result.rest.find(name + " ") != std::string::npos) result.rest = remove_first(result.rest, name + " ");
    else if (result.rest.find(name + "-") != std::string::npos) result.rest = remove_first(result.rest, name + "-");
    else result.rest = remove_first(result.rest, name);
    result.month = name;
    break;
  }
  result.rest = trim_text(result.rest);
  return result;
}

std::string STRIPDAYFROM(std::string_view text) {
  const std::string t(text);
  for (const char* day : kWeekdays) {
    const std::string name(day);
    if (t.find(name) == std::string::npos) continue;
    // A weekday followed by a comma loses the comma as well; a text without a weekday is returned
    // untrimmed.
    return trim_text(t.find(name + ",") != std::string::npos ? remove_first(t, name + ",") : remove_first(t, name));
  }
  return t;
}

ListingDate HTTPDATE2DATE(std::string_view text, std::string_view separator) {
  const std::string t = trim_text(text);
  // An empty separator, or one absent from the text, gives no date.
  if (separator.empty()) return {};
  const auto first = t.find(separator);
  if (first == std::string::npos) return {};
  int day = 0, month = 0, year = 0;
  const double lead = leading_number(t.substr(0, first));
  // A leading number means day, month name, year in that order. Otherwise the month name is
  // stripped wherever it stands, and the rest is read as day and then year around the separator.
  if (lead > 0) {
    day = date_part(lead);
    const std::string rest = t.substr(first + separator.size());
    const auto next = rest.find(separator);
    if (next != std::string::npos) {
      month = CMONTH2NUM(rest.substr(0, next));
      year = date_part(leading_number(rest.substr(next + separator.size())));
    }
  } else {
    const MonthStrip strip = STRIPMONTHFROM(t);
    const auto at = strip.rest.find(separator);
    if (at != std::string::npos) {
      day = date_part(leading_number(strip.rest.substr(0, at)));
      year = date_part(leading_number(strip.rest.substr(at + separator.size())));
      month = strip.month.empty() ? 0 : CMONTH2NUM(strip.month);
    }
  }
  // Any part out of range, including a month name that was not found, gives no date.
  return valid_date(year, month, day);
}

std::uint32_t MAKEFILESIZE(std::string_view size) {
  const std::string s = upper_ascii(size);
  double n = 0;
  // K multiplies by 1024, so "1.5K" gives 1536; a plain number is taken as bytes.
  if (const auto k = s.find('K'); k != std::string::npos) n = leading_number(s.substr(0, k)) * 1024;
  else if (const auto m = s.find('M'); m != std::string::npos) n = leading_number(s.substr(0, m)) * 1024000;
  else n = leading_number(s);
  // A size that is no number or does not fit is unknown (0).
  return n > 0 && n <= static_cast<double>(UINT32_MAX) ? static_cast<std::uint32_t>(n) : 0;
}

ListingDate today() {
  // The local day goes through chrono's year_month_day to get plain year, month and day numbers.
  const std::chrono::year_month_day date{local_today()};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string time_now() { return hh_mm_ss(local_tm(std::chrono::system_clock::to_time_t(wall_clock_now()))); }

std::string trim_text(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The HTTP listing uses exact "." and ".." names.
std::vector<ListingRow> GETHTTPDIR(const std::vector<ListingRow>& rows) { return display_list(rows, false); }

std::vector<ListingRow> display_list(const std::vector<ListingRow>& rows, bool by_prefix) {
  const auto is = [by_prefix](const std::string& name, std::string_view dots) {
    // With by_prefix, a folder whose name starts with ".." becomes the parent row and any other
    // folder starting with "." is dropped.
    return by_prefix ? name.compare(0, dots.size(), dots) == 0 : name == dots;
  };
  // When the listing has no ".." row, the parent row is dated with the current date and time.
  ListingRow parent{"[..]", 0, "<Dir>", today(), time_now(), "D"};
  std::vector<ListingRow> folders;
  std::vector<ListingRow> files;
  for (const ListingRow& row : rows) {
    if (!row.is_folder()) {
      files.push_back(row);
    } else if (is(row.name, "..")) {
      parent = {"[..]", 0, "<Dir>", row.date, row.time, row.attributes};
    } else if (!is(row.name, ".")) {
      ListingRow folder = row;
      folder.size = 0;
      folder.size_text = "<Dir>";
      // Names that already contain a bracket are not wrapped again.
      if (folder.name.find('[') == std::string::npos) folder.name = "[" + folder.name + "]";
      folders.push_back(folder);
    }
  }
  // The parent row always comes first, then folders, then files, each group in its listing order.
  std::vector<ListingRow> out{parent};
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

}  // namespace zelk
