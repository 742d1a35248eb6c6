// Free functions of the program update: path-text trimming, the INI reader and writer of the update
// address, a local folder listing, the date and size readers of web folder listings, the display list
// of a listing and the text of a transfer error number.
#pragma once

#include <cstdint>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// A calendar date; all zero is the empty date, which comes before every other.
struct ListingDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool empty() const { return year == 0 && month == 0 && day == 0; }
  auto operator<=>(const ListingDate&) const = default;
};

// One entry of a folder listing. `size_text`, when not empty, is what a listing shows in place of the
// number ("1.2M" of a web page, "<Dir>" of a display row).
struct ListingRow {
  std::string name;
  std::uint64_t size = 0;
  std::string size_text;
  ListingDate date;
  std::string time;        // "hh:mm:ss"
  std::string attributes;  // letters of FILEATTRIBFROMDWORD; "D" marks a folder
  bool is_folder() const { return attributes.find('D') != std::string::npos; }
  bool operator==(const ListingRow&) const = default;
};

std::string ADDBACKSLASH(std::string_view path);
std::string NOBACKSLASH(std::string_view path);
std::string ADDFORWARDSLASH(std::string_view text);
// Trimmed, without trailing "/" ("http://" or "https://" alone stays as it is).
std::string NOFORWARDSLASH(std::string_view text);

struct SplitPath {
  std::string drive;      // "C:", or empty
  std::string folder;     // with its trailing separator
  std::string name;       // without the extension
  std::string extension;  // with its dot
};
SplitPath MYSPLITPATH(std::string_view path);

// The INI reader and writer of the update address (INIFILE's rules). A bare file name lies in
// GETWINDOWSDIR().
bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value);
std::string XGETINISTRING(const std::string& section, const std::string& key, const std::string& file,
                          bool direct = false);
std::string GETUNBUFFEREDINISTRING(const std::string& section, const std::string& key, const std::string& file);

// Attribute bits as letters, always in the order A, D, H, R, S.
inline constexpr std::uint32_t kAttrReadOnly = 0x01, kAttrHidden = 0x02, kAttrSystem = 0x04,
                               kAttrFolder = 0x10, kAttrArchive = 0x20;
std::string FILEATTRIBFROMDWORD(std::uint32_t bits);

// The entries of a folder matching the pattern's last part ("*" and "?", letter case ignored), with
// "." and ".." first when the pattern matches them; empty for a missing folder or no match.
std::vector<ListingRow> OURDIRAPI(std::string_view pattern);

// Lets waiting window events run once.
bool YIELD();

// The text of a transfer error number; empty for 0.
std::string XINETERRORMSG(std::uint32_t code);

// Month number (1-12) of the first English month name that contains the text in capitals; 0 when none.
int CMONTH2NUM(std::string_view month);
struct MonthStrip {
  std::string rest;
  std::string month;
};
MonthStrip STRIPMONTHFROM(std::string_view text);
std::string STRIPDAYFROM(std::string_view text);
// "12-JAN-2009" with "-", "JANUARY 12, 2009" with " "; the empty date when a part is missing.
ListingDate HTTPDATE2DATE(std::string_view text, std::string_view separator);
// "10k" -> 10240, "2M" -> 2 x 1024000, "123" -> 123; 0 for a size that is no number or does not fit.
std::uint32_t MAKEFILESIZE(std::string_view size);

// Display list of a listing: the parent row "[..]", the folders in brackets, then the files.
std::vector<ListingRow> GETHTTPDIR(const std::vector<ListingRow>& rows);
// The display list with the folder names "." and ".." compared whole, or (`by_prefix`) as names that
// begin with them: then the last ".." folder gives the parent row and every name beginning with "." is
// left out.
std::vector<ListingRow> display_list(const std::vector<ListingRow>& rows, bool by_prefix);

// The text without blanks, tabs and line ends at either end.
std::string trim_text(std::string_view text);

// Today and the time now, for parent rows of listings without "..".
ListingDate today();
std::string time_now();

}  // namespace zelk
