/*
 * Moves the feed library between its enciphered table and the editor's rows.
 * read_nutrient_definitions and open_library_of_kind go through openers that leave the table in
 * the shared OBMSERVER or ORMSERVER. Each reader closes and drops that server when done. row_text
 * and stored_value convert between stored values and row texts. write_library_rows first checks
 * codes with row_codes_fit, then reopens the library through its opener, writes a fresh table
 * beside it with write_new_table, and renames it over the library.
 */
#include "library/library_rows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/library/crypt_db_server.h"
#include "core/library/library_codes.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/turkish_text.h"
#include "platform/dbf/dbf_layout.h"

namespace zelk {
namespace {

void save_failed(const std::string& library_path, const std::string& reason) {
  // The message names only the file, not its folder, followed by the cause.
  MESS2(GETFILENAME(library_path) + " file could not be saved! : " + reason);
}

// Writes every row as a record of the fresh table at `temp`, enciphered as the library in ORMSERVER
// is. The table is written whole, in large blocks: appending record by record cost five system
// calls a record, most of a large library's save.
bool write_new_table(const std::string& temp, const LibraryTable& table, DbfFileSystem* fs,
                     std::string& reason) {
  // The fields, record length and encoding all come from the library the opener left open, so the
  // new table matches it exactly.
  const CRYPTDBSERVER& library = *ORMSERVER;
  const std::vector<DbfField>& fields = library.fields();
  std::string record;
  std::string unfit;
  // Fills the one reused record buffer with blanks and encodes each field into it. The returned
  // view points into that buffer, so each record must be used before the next is asked for.
  const auto record_of = [&](std::uint32_t n) -> std::string_view {
    const LibraryRow& row = table.rows[n - 1];
    record.assign(library.record_length(), ' ');
    for (std::size_t j = 0; j < fields.size(); ++j) {
      // A row shorter than the field list writes empty text for the missing fields.
      const std::string_view text = j < row.size() ? row[j] : std::string_view();
      // Only the first field that does not fit is reported. Encoding goes on, and the table is
      // still written, but the function then returns false.
      if (!library.encode(static_cast<int>(j) + 1, stored_value(text, fields[j]), record) && unfit.empty()) {
        unfit = "The value does not fit the type of the field \"" + fields[j].name + "\".";
      }
    }
    return record;
  };
  const auto count = static_cast<std::uint32_t>(table.rows.size());
  if (auto failed = DbfTable::create(temp, fields, count, record_of, fs)) {
    reason = failed->description;
    return false;
  }
  reason = unfit;
  return unfit.empty();
}

}  // namespace

std::string trim_blanks(std::string_view text) {
  // Only spaces count as blanks: "  ab " gives "ab", and a text of spaces only gives an empty
  // string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string trim_right_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

bool same_field_name(std::string_view a, std::string_view b) {
  // Names of different lengths never match. Case is folded byte by byte, so "Code" matches "CODE".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

LibraryRow::LibraryRow(std::initializer_list<std::string_view> cells) {
  for (const std::string_view cell : cells) push_back(cell);
}

void LibraryRow::push_back(std::string_view text) {
  // ends_ holds running end offsets: cells "ab", "", "cde" give the text "abcde" and ends {2, 2,
  // 5}.
  text_.append(text);
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void LibraryRow::set(std::size_t j, std::string_view text) {
  while (ends_.size() <= j) ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  // With ends {2, 2, 5}, setting cell 1 to "xy" replaces zero characters at offset 2, giving
  // "abxycde". The shift of 2 makes the ends {2, 4, 7}.
  const std::size_t start = j == 0 ? 0 : ends_[j - 1];
  const std::size_t length = ends_[j] - start;
  text_.replace(start, length, text);
  // The cells after it move by the difference; a shorter text's wraps round, as unsigned sums do.
  const std::uint32_t shift = static_cast<std::uint32_t>(text.size() - length);
  for (std::size_t k = j; k < ends_.size(); ++k) ends_[k] += shift;
}

void LibraryRow::clear() {
  text_.clear();
  ends_.clear();
}

std::string_view LibraryTable::cell(int r, int c) const {
  // Row and column are counted from 1. Anything out of range reads as empty rather than failing.
  if (r < 1 || r > static_cast<int>(rows.size()) || c < 1) return {};
  const LibraryRow& row = rows[static_cast<std::size_t>(r - 1)];
  return c <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c - 1)] : std::string_view();
}

int LibraryTable::field_pos(std::string_view name) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // With duplicate names, the first one wins.
    if (same_field_name(fields[i].name, name)) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string row_text(DbfValue value, const DbfField& field) {
  // Text is moved out of the value, so text fields keep their padding.
  if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
  // A number is formatted with the field's decimals, then stripped of blanks.
  if (const auto* number = std::get_if<double>(&value)) return trim_blanks(number_cell(*number, field.decimals));
  if (const auto* logic = std::get_if<bool>(&value)) return *logic ? "T" : "F";
  // No value: a text field gets blanks of its width, and any other field gets empty text.
  return field.type == 'C' ? std::string(static_cast<std::size_t>(field.width), ' ') : std::string();
}

DbfValue stored_value(std::string_view text, const DbfField& field) {
  switch (field.type) {
    case 'N': {
      // Blank text stores no value rather than zero.
      if (trim_blanks(text).empty()) return {};
      return cell_value(text);
    }
    case 'L': {
      const std::string t = trim_blanks(text);
      if (t.empty()) return {};
      // Only a text starting with T or Y (in either case) is true; "N", "F" or any other text is
      // false.
      return t[0] == 'T' || t[0] == 't' || t[0] == 'Y' || t[0] == 'y';
    }
    default:
      return DbfValue(std::in_place_type<std::string>, text);
  }
}

LibraryRow blank_row(const std::vector<DbfField>& fields) {
  LibraryRow row;
  for (const auto& f : fields) row.push_back(row_text(DbfValue{}, f));
  return row;
}

bool read_nutrient_definitions(const std::string& path, std::vector<NutrientDef>& defs,
                               std::vector<int>& decimals) {
  // An empty path selects the fixed opener, which needs no path.
  const bool opened = path.empty() ? BMDATAFOPEN2() : BMDATAFOPEN(path);
  if (!opened) return false;
  defs.clear();
  decimals.clear();
  DBSERVERR& table = *OBMSERVER;
  for (table.go_top(); !table.eof(); table.skip()) {
    // A missing NUM or DECIM reads as 0.
    defs.push_back({static_cast<int>(table.get_number("NUM").value_or(0.0)), table.get_string("NAME"),
                    table.get_string("ABRRE"), table.get_string("UNIT")});
    decimals.push_back(static_cast<int>(table.get_number("DECIM").value_or(0.0)));
  }
  // The definition table is released straight after reading, so it is not held while the editor is
  // open.
  table.close();
  OBMSERVER.reset();
  return true;
}

bool open_library_of_kind(const LibraryKindRow& kind, const std::string& library_path) {
  // The three fixed kinds ignore library_path; any other kind opens the file at that path.
  if (kind.crmtype == "NRC2001") return NRCFLIBOPEN();
  if (kind.crmtype == "INRA2018") return FUSRMDFOPEN();
  if (kind.crmtype == "NASEM21") return NASRMDFOPEN();
  return RMDATAFOPEN(library_path);
}

LibraryTable read_open_library() {
  LibraryTable table;
  CRYPTDBSERVER& server = *ORMSERVER;
  table.fields = server.fields();
  const int count = server.field_count();
  // Reserving one row per record avoids the vector growing step by step on a large library.
  table.rows.reserve(server.record_count());
  // Each row is built in one reused row and copied out at its exact size.
  LibraryRow row;
  for (server.go_top(); !server.eof(); server.skip()) {
    row.clear();
    for (int pos = 1; pos <= count; ++pos) {
      // Fields are read from position 1, in the table's order, as rule 2 sets out.
      row.push_back(row_text(server.FIELDGET(pos), table.fields[static_cast<std::size_t>(pos - 1)]));
    }
    table.rows.push_back(row);
  }
  server.close();
  ORMSERVER.reset();
  return table;
}

bool row_codes_fit(const LibraryKindRow& kind, const LibraryTable& table) {
  const int pos = table.field_pos(kind.code_field);
  // A kind whose code column is missing from the table has nothing to check.
  if (pos == 0) return true;
  const DbfField& field = table.fields[static_cast<std::size_t>(pos - 1)];
  // When rows are renumbered, the largest code is the row count, so checking that one value covers
  // every row.
  if (kind.renumbers) return library_code_fits(field, static_cast<long long>(table.rows.size()));
  for (const LibraryRow& row : table.rows) {
    // Rows too short to have a code are skipped.
    if (row.size() < static_cast<std::size_t>(pos)) continue;
    const DbfValue code = stored_value(row[static_cast<std::size_t>(pos - 1)], field);
    // What the column cannot hold is stored as asterisks, or cut short.
    if (const auto* number = std::get_if<double>(&code)) {
      if (format_number(*number, field.width, field.decimals).find('*') != std::string::npos) return false;
    } else if (const auto* text = std::get_if<std::string>(&code)) {
      // Text is measured in UTF-8 characters after its trailing blanks are removed, so padding
      // never counts against the width.
      if (utf8_length(trim_right_blanks(*text)) > static_cast<std::size_t>(field.width)) return false;
    }
  }
  return true;
}

bool write_library_rows(const LibraryKindRow& kind, const std::string& library_path,
                        const LibraryTable& table, WindowHandle owner, DbfFileSystem* fs) {
  // The check comes before the library is opened, so a refused save never touches or locks the
  // file.
  if (!row_codes_fit(kind, table)) {
    ERRMESS(owner, kLibraryFullText);
    return false;
  }
  // The opener checks the file, takes the exclusive lock and sets the key the library is read with.
  if (!open_library_of_kind(kind, library_path)) return false;
  // The target is the path the opener actually opened, which for the fixed kinds is not
  // library_path.
  const std::string target = ORMSERVER->path();
  const std::string temp = target + ".saving";
  DbfFileSystem& files = fs != nullptr ? *fs : posix_file_system();
  std::string reason;
  // The new table is created through fs as given; a null fs is passed on unchanged.
  bool ok = write_new_table(temp, table, fs, reason);
  if (ok) {
    // The library stays locked until the new table has taken its name.
    const IoResult moved = files.rename(temp, target);
    if (!moved.ok()) reason = io_error_text(moved.error);
    ok = moved.ok();
  }
  if (!ok) {
    // The partial file is removed on any failure, and the result of the removal is not checked.
    files.remove(temp);
    save_failed(target, reason);
  }
  // Reached on every path after a successful open, so the library's lock is always released here.
  ORMSERVER->close();
  ORMSERVER.reset();
  return ok;
}

}  // namespace zelk
