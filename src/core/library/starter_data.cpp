/*
 * Fills the tables of a library folder from bundled CSV starter files: nutrient definitions for
 * each library and, for the two regular libraries, a list of feeds. fill_starter_data goes through
 * all five libraries. A definitions table is rewritten only when it exists and is empty, and the
 * regular library's feeds are added only after that succeeds, and only when the table's columns
 * match the layout and no record names a feed. Each write goes to a temporary sibling that is
 * renamed over the original only when complete, so a failure leaves the original untouched.
 */
#include "core/library/starter_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/data/data_file_access.h"
#include "core/file_helpers.h"
#include "core/library/crypt_db_server.h"
#include "core/library/csv_text.h"
#include "core/library/starter_files.h"
#include "core/number_cells.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// These names make up the CSV file names "definitions_<name>.csv" and "library_<name>.csv".
const char* data_name(FeedLibrary kind) {
  switch (kind) {
    case FeedLibrary::DryMatter: return "dry_matter";
    case FeedLibrary::AirDry: return "air_dry";
    case FeedLibrary::Nrc2001: return "nrc2001";
    case FeedLibrary::Inra2018: return "inra2018";
    case FeedLibrary::Nasem21: return "nasem21";
  }
  return "";
}

// A starter file that is missing gives no records, which callers read as nothing to write.
std::vector<CsvRecord> data_records(const std::string& file) {
  const auto text = starter_file(file);
  if (!text) return {};
  return parse_csv(*text);
}

// The whole text must parse, or the fallback is returned: "12.5" gives 12.5, while "12.5x", "
// 12.5" and "" give the fallback.
double number(std::string_view text, double fallback = 0.0) {
  double value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Only spaces count as blank, and so does the empty text.
bool is_blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Compares ignoring letter case, so "kod" equals "KOD".
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// A finished table under its temporary name takes the place of the original; the temporary name is
// removed whatever happens.
bool move_into_place(const fs::path& temporary, const std::string& target) {
  std::error_code error;
  // On failure the temporary file is removed and the target is left as it was; on success the
  // rename replaces the existing target.
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  sync_folder(fs::path(target).parent_path());
  return true;
}

// A table that cannot be opened gives false, so its definitions are not filled.
bool record_count_is_zero(const std::string& path) {
  DbfTable table;
  if (!table.open(path, {.shared = false, .read_only = true})) return false;
  return table.record_count() == 0;
}

bool write_definitions(const std::string& path, const std::vector<StarterDefinition>& definitions) {
  // A returned error means the table could not be created; nothing is written in that case.
  if (DbfTable::create(path, nutrient_definition_fields())) return false;
  DbfTable table;
  if (!table.open(path)) return false;
  bool written = true;
  // Stops at the first write that fails. NUM is the row's position, from 1.
  for (std::size_t k = 0; k < definitions.size() && written; ++k) {
    const StarterDefinition& d = definitions[k];
    written = table.append() && table.put("NUM", static_cast<double>(k + 1)) &&
              table.put("NAME", d.NAME) && table.put("ABRRE", d.ABRRE) && table.put("UNIT", d.UNIT) &&
              table.put("DECIM", static_cast<double>(d.DECIM));
  }
  // The close is tried even after a failed write, and both must succeed.
  return table.close() && written;
}

// The library's columns are the layout's, and no record names a feed.
bool takes_starter_feeds(const std::string& path, FeedLibrary kind) {
  DbfTable table;
  if (!table.open(path, {.shared = false, .read_only = true})) return false;
  const FieldList layout = feed_library_fields(kind);
  const auto& fields = table.fields();
  // The count, each name (ignoring case) and each type letter must match in order; widths and
  // decimals are not compared.
  if (fields.size() != layout.size()) return false;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (!same_name(fields[i].name, layout[i].name) || fields[i].type != layout[i].type) return false;
  }
  for (table.go_top(); !table.eof(); table.skip()) {
    // A record whose YM_ADI is blank, such as the starter record, is allowed; any named feed means
    // the table is left alone.
    if (!is_blank(table.get_string("YM_ADI"))) return false;
  }
  return true;
}

bool append_feeds(const std::string& path, FeedLibrary kind, const std::vector<StarterFeed>& feeds) {
  const FeedLibraryInfo& info = feed_library_info(kind);
  // Maps each definition's abbreviation to its decimals. A CSV column with no matching
  // abbreviation makes the append fail.
  std::map<std::string, int, std::less<>> decimals;
  for (const StarterDefinition& d : starter_definitions(kind)) decimals[d.ABRRE] = d.DECIM;
  CRYPTDBSERVER server;
  server.INIT(path, false, false);
  server.use_rules_of(info.table_file);
  if (server.has_status() || !server.is_open()) return false;
  // Codes continue after the records already there: a table holding one starter record gives its
  // feeds codes 2, 3 and so on.
  const double first_code = static_cast<double>(server.record_count()) + 1.0;
  bool written = true;
  for (std::size_t i = 0; i < feeds.size() && written; ++i) {
    const StarterFeed& feed = feeds[i];
    written = server.APPEND() && server.FIELDPUT("KOD", first_code + static_cast<double>(i)) &&
              server.FIELDPUT("YM_ADI", feed.name) && server.FIELDPUT("GRUBU", feed.group) &&
              server.FIELDPUT("FIATI", number_cell(feed.price, 2));
    // STOKDA exists only in the air-dry layout, so it is set only there.
    if (written && kind == FeedLibrary::AirDry) written = server.FIELDPUT("STOKDA", true);
    for (const auto& [column, value] : feed.values) {
      const auto d = decimals.find(column);
      if (!written) break;
      // Every nutrient value is formatted with its definition's decimals, clamped by starter_cell.
      written = d != decimals.end() && server.FIELDPUT(column, starter_cell(value, d->second));
    }
  }
  // The commit and the close run even when a write failed, and the result is true only if all
  // three succeed.
  return server.commit() && server.close() && written;
}

}  // namespace

std::vector<StarterDefinition> starter_definitions(FeedLibrary kind) {
  std::vector<StarterDefinition> out;
  const auto records = data_records(std::string("definitions_") + data_name(kind) + ".csv");
  // Starts at 1 to skip the header row. Rows with fewer than four fields are dropped, and DECIM is
  // 2 when its text does not parse.
  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& rec = records[r];
    if (rec.size() < 4) continue;
    out.push_back({rec[0], rec[1], rec[2], static_cast<int>(number(rec[3], 2))});
  }
  return out;
}

std::vector<StarterFeed> starter_feeds(FeedLibrary kind) {
  // Only the two regular libraries have starter feeds.
  if (kind != FeedLibrary::DryMatter && kind != FeedLibrary::AirDry) return {};
  const auto records = data_records(std::string("library_") + data_name(kind) + ".csv");
  if (records.empty()) return {};
  const CsvRecord& header = records.front();
  std::vector<StarterFeed> feeds;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& rec = records[r];
    StarterFeed feed;
    // Cells with no header, and headers with no cell, are ignored. Empty nutrient cells are left
    // out, so those columns are never written.
    for (std::size_t c = 0; c < rec.size() && c < header.size(); ++c) {
      if (header[c] == "YM_ADI") {
        feed.name = rec[c];
      } else if (header[c] == "GRUBU") {
        feed.group = rec[c];
      } else if (header[c] == "FIATI") {
        feed.price = number(rec[c]);
      } else if (!rec[c].empty()) {
        feed.values[header[c]] = number(rec[c]);
      }
    }
    feeds.push_back(std::move(feed));
  }
  return feeds;
}

// Example: decimals of 6 become 4, and -1 becomes 0.
std::string starter_cell(double value, int decimals) { return number_cell(value, std::clamp(decimals, 0, 4)); }

bool fill_empty_definitions(const std::string& path, FeedLibrary kind) {
  const auto existing = existing_data_file(path);
  // Only an existing table with no records is filled, so a definitions table that already holds
  // rows is never overwritten.
  if (!existing || !record_count_is_zero(*existing)) return false;
  const std::vector<StarterDefinition> definitions = starter_definitions(kind);
  if (definitions.empty()) return false;
  const fs::path temporary = temporary_sibling(*existing);
  if (!write_definitions(temporary.string(), definitions)) {
    std::error_code error;
    fs::remove(temporary, error);
    return false;
  }
  return move_into_place(temporary, *existing);
}

bool write_starter_feeds(const std::string& path, FeedLibrary kind) {
  const std::vector<StarterFeed> feeds = starter_feeds(kind);
  const auto existing = existing_data_file(path);
  if (feeds.empty() || !existing || !takes_starter_feeds(*existing, kind)) return false;
  // The records already there (a starter record, say) are carried over; the feeds follow them.
  const fs::path temporary = temporary_sibling(*existing);
  // copy_table returns an error on failure. Copying first keeps any starter record in the table
  // that receives the feeds.
  if (DbfTable::copy_table(*existing, temporary.string()) || !append_feeds(temporary.string(), kind, feeds)) {
    std::error_code error;
    fs::remove(temporary, error);
    return false;
  }
  return move_into_place(temporary, *existing);
}

void fill_starter_data(const std::string& folder) {
  for (FeedLibrary kind : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(kind);
    // Feeds are added only when this run has just filled the definitions, so a folder whose
    // definitions were already filled gets no feeds.
    if (!fill_empty_definitions(folder + "/" + info.definition_file, kind)) continue;
    if (kind == FeedLibrary::DryMatter || kind == FeedLibrary::AirDry) {
      write_starter_feeds(folder + "/" + info.table_file, kind);
    }
  }
}

}  // namespace zelk
