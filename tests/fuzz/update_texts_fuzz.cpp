// What an update server and the update's settings file send, on any bytes: the first byte chooses the
// reader, the rest is its input. Nothing may throw or end the run.
// Properties:
//  0. MLSD lines: an entry kept is the parent folder ("..") or has one plain path segment as its name.
//  1. Listing pages (Apache, IIS, LiteSpeed, FTP shown as HTML): every row has a plain name, and a row
//     found for a name is that whole name (in its own case for a directory row); a row for the name
//     added on a line of its own is found, whatever the page holds before it.
//  2. Dates and sizes of web listings: a date is empty or a calendar date (year above 0, month 1-12,
//     day 1-31); a size is a number without undefined behaviour (the sanitizer watches the casts).
//  3. INI texts: a name or section with blanks around it is the trimmed one both ways, and a value
//     written reads back trimmed, or the write is refused and the text stays as it was.
#include <string>
#include <string_view>

#include "core/turkish_text.h"
#include "fuzz_support.h"
#include "platform/sys/ini_file.h"
#include "platform/text/remote_listing.h"
#include "update/file_lists.h"
#include "update/listing_parsers.h"
#include "update/update_utils.h"

using namespace zelk;

namespace {

void check_row_names(const std::vector<ListingRow>& rows) {
  for (const ListingRow& row : rows) ZELK_FUZZ_CHECK(net::plain_name(row.name));
}

void mlsd(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (const auto entry = net::mlsd_entry(text.substr(start, end - start)))
      ZELK_FUZZ_CHECK(net::plain_name(entry->name) || (entry->name == ".." && entry->folder));
    start = end + 1;
  }
}

void added_row_is_found(std::string_view body, const std::string& file) {
  // A quote ends the link and "<" could open a mark inside the row.
  if (!net::plain_name(file) || file.find_first_of("\"<") != std::string::npos) return;
  const std::string page =
      std::string(body) + "\n<A HREF=\"" + file + "\">" + file + "</A> 12-JAN-2009 10:30  1K\n";
  ZELK_FUZZ_CHECK(FINDFILEINDIRECTORY(page, file).size() == 1);
  for (const char* kind : {"APACHE", "LITESPEED"})
    ZELK_FUZZ_CHECK(FINDFILEINPAGE(page, {kind, {}}, file, false).size() == 1);
}

void page(std::string_view text) {
  // The first line names the file looked for; the rest is the page.
  const auto nl = text.find('\n');
  const std::string file(text.substr(0, nl == std::string_view::npos ? 0 : nl));
  const std::string_view body = nl == std::string_view::npos ? text : text.substr(nl + 1);
  for (const char* kind : {"APACHE", "IIS", "LITESPEED"}) {
    for (const bool ftp : {false, true}) {
      const auto rows = FINDFILEINPAGE(body, {kind, {}}, file, ftp);
      ZELK_FUZZ_CHECK(rows.size() <= 1);
      check_row_names(rows);
      for (const ListingRow& row : rows) ZELK_FUZZ_CHECK(upper_ascii(row.name) == upper_ascii(file));
    }
  }
  check_row_names(FTPDIRECTORY(body));
  const auto in_directory = FINDFILEINDIRECTORY(body, file);
  ZELK_FUZZ_CHECK(in_directory.size() <= 1);
  check_row_names(in_directory);
  for (const ListingRow& row : in_directory) ZELK_FUZZ_CHECK(row.name == file);
  added_row_is_found(body, file);
  const auto anchor = body.find("<A HREF=");
  if (anchor != std::string_view::npos) {
    for (const auto& row : {GETFILEAPACHE(body, anchor), GETFILEFTP(body, anchor), GETFILEIIS(body)})
      if (row) ZELK_FUZZ_CHECK(net::plain_name(row->name));
  }
  const auto listing = FTPDIRECTORY(body);
  (void)GETSIZE(listing, file);
  (void)GETDIR(listing);
}

void dates_and_sizes(std::string_view text) {
  for (const std::string_view separator : {"-", " ", ","}) {
    const ListingDate d = HTTPDATE2DATE(text, separator);
    ZELK_FUZZ_CHECK(d.empty() || (d.year > 0 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31));
  }
  (void)MAKEFILESIZE(text);
  (void)GETVOTIME(text);
}

void ini(std::string_view text) {
  // Three short lines name the section, the key and the value; the rest is the file.
  std::string_view parts[3];
  for (auto& part : parts) {
    const auto nl = text.find('\n');
    part = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
  const auto [section, key, value] = parts;
  ZELK_FUZZ_CHECK(ini_value(text, section, key) == ini_value(text, trim_text(section), trim_text(key)));
  const std::string written = ini_with_value(text, section, key, value);
  if (written == text) return;  // refused, or already so
  const auto back = ini_value(written, section, key);
  ZELK_FUZZ_CHECK(back && *back == trim_text(value));
  ZELK_FUZZ_CHECK(ini_value(written, trim_text(section), trim_text(key)) == back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: mlsd(text); break;
    case 1: page(text); break;
    case 2: dates_and_sizes(text); break;
    case 3: ini(text); break;
  }
  return 0;
}
