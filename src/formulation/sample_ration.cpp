/*
 * Reads, checks and writes the ration DBF table and matches its rows to feed-library records.
 * Reading walks every record: it keeps rows with a usable code and name and takes token lists from
 * ANIMDESC of records 1 and 2. Writing first runs save_misfit so nothing is written unless every
 * value fits. It then fills records from 1, blanks the leftover records and commits.
 * write_sample_ration_file wraps this in a temporary-file-then-rename sequence.
 * fetch_sample_records drops rows that have no library record and refreshes the names of the rest.
 */
#include "formulation/sample_ration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "core/file_helpers.h"
#include "platform/dbf/dbf_layout.h"

namespace zelk {

namespace {

// Field names shared by sample_ration_fields, the readers, the writers and the fit checks, so the
// layout and its accessors cannot drift apart.
constexpr const char* kCode = "FEEDCODE";
constexpr const char* kName = "FEEDNAME";
constexpr const char* kAmount = "FEEDQTY";
constexpr const char* kShare = "FEEDPERC";
constexpr const char* kPrice = "FEEDPRIC";
constexpr const char* kDescription = "ANIMDESC";

// A null file system means the default POSIX one, so callers and tests can pass their own or
// nothing.
DbfFileSystem& files(DbfFileSystem* fs) { return fs ? *fs : posix_file_system(); }

// Moves to record `n` (from 1), appending records up to it.
bool reach_record(DbfTable& table, std::uint32_t n) {
  // Appends blank records one at a time; for n = 3 on a 1-record table this appends twice, then
  // moves to record 3.
  while (table.record_count() < n) {
    if (!table.append()) return false;
  }
  return table.go_to(n);
}

bool put_row(DbfTable& table, const SampleRationRow& row) {
  return table.put(kCode, static_cast<double>(row.code)) && table.put(kName, row.name) &&
         table.put(kAmount, row.amount) && table.put(kShare, row.percent) && table.put(kPrice, row.price);
}

// Code 0 marks the record as empty, so read_sample_ration skips it; ANIMDESC is left untouched.
bool blank_row(DbfTable& table) {
  return table.put(kCode, 0.0) && table.put(kName, std::string()) && table.put(kAmount, std::string()) &&
         table.put(kShare, std::string()) && table.put(kPrice, std::string());
}

}  // namespace

// Compares both sides through upper_plain, so "feedcode" finds "FEEDCODE"; returning fields.size()
// lets callers test absence without a sentinel type.
std::size_t field_position(const std::vector<std::string>& fields, std::string_view name) {
  const std::string wanted = problem_text::upper_plain(name);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (problem_text::upper_plain(fields[i]) == wanted) return i;
  }
  return fields.size();
}

std::vector<std::string> missing_fields(const std::vector<std::string>& fields,
                                        const std::vector<std::string>& needed) {
  std::vector<std::string> missing;
  for (const std::string& name : needed) {
    // The second test drops repeats, so needed {"A","A"} against an empty list yields {"A"} once.
    if (field_position(fields, name) == fields.size() && field_position(missing, name) == missing.size()) {
      missing.push_back(name);
    }
  }
  return missing;
}

std::optional<int> feed_code_of(double stored) {
  // Rejects NaN, infinity, fractions (0.5) and 0, which marks an empty record.
  if (!std::isfinite(stored) || stored != std::trunc(stored) || stored == 0.0) return std::nullopt;
  // Range check before the cast, since casting a double outside int range is undefined; 5e12 is
  // refused here.
  if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(stored);
}

std::string refused_rows_text(const std::vector<std::string>& names) {
  std::string out = kCodeRefusedText;
  // Joins with ", " only between names: {"Hay","Corn"} gives the prefix text followed by "Hay,
  // Corn".
  for (std::size_t k = 0; k < names.size(); ++k) out += (k == 0 ? "" : ", ") + names[k];
  return out;
}

std::string description_too_long_text(std::size_t width) {
  return "The animal description is too long for the ration file (" + std::to_string(width) +
         " characters)...\r\n\r\nThe file was not saved.";
}

namespace {

const DbfField* field_named(const DbfTable& table, std::string_view name) {
  const int pos = table.field_pos(name);
  // field_pos is 1-based and not positive when the field is absent, hence the pos - 1 index into
  // fields().
  return pos > 0 ? &table.fields()[static_cast<std::size_t>(pos - 1)] : nullptr;
}

// Whether the field keeps `text` whole: trailing blanks may be cut, nothing else. A field the table
// lacks keeps nothing and loses nothing.
bool text_fits(const DbfField* field, std::string_view text) {
  if (field == nullptr) return true;
  // Only trailing blanks are cut before measuring, so "abc  " fits width 3; an all-blank text
  // measures 0.
  const std::size_t end = text.find_last_not_of(' ');
  return utf8_length(text.substr(0, end == std::string_view::npos ? 0 : end + 1)) <= static_cast<std::size_t>(field->width);
}

bool code_fits(const DbfField* field, int code) {
  if (field == nullptr) return true;
  // format_number marks a number too wide for its field with '*', so any '*' means the code would
  // be lost.
  return format_number(code, field->width, field->decimals).find('*') == std::string::npos;
}

}  // namespace

std::optional<std::string> save_misfit(const DbfTable& table, const std::vector<SampleRationRow>& rows,
                                       const std::vector<std::string>& descriptions) {
  const DbfField* description = field_named(table, kDescription);
  for (const std::string& text : descriptions) {
    // text_fits returns true for a missing field, so description is non-null whenever this
    // dereference runs.
    if (!text_fits(description, text)) return description_too_long_text(static_cast<std::size_t>(description->width));
  }
  const DbfField* code = field_named(table, kCode);
  const DbfField* name = field_named(table, kName);
  const DbfField* cells[] = {field_named(table, kAmount), field_named(table, kShare), field_named(table, kPrice)};
  for (const SampleRationRow& row : rows) {
    const bool fits = code_fits(code, row.code) && text_fits(name, row.name) && text_fits(cells[0], row.amount) &&
                      text_fits(cells[1], row.percent) && text_fits(cells[2], row.price);
    // Reports only the first misfit row, named by its trimmed name.
    if (!fits) return "The row \"" + problem_text::trim(row.name) + "\"" + kRowTooWideText;
  }
  return std::nullopt;
}

std::vector<DbfField> sample_ration_fields() {
  // ANIMDESC takes its width from kAnimDescWidth, the same constant the fit check measures against
  // through the table's field.
  return {{kCode, 'N', 4, 0},   {kName, 'C', 35, 0},  {kAmount, 'C', 11, 0},
          {kShare, 'C', 11, 0}, {kPrice, 'C', 11, 0}, {kDescription, 'C', static_cast<int>(kAnimDescWidth), 0}};
}

std::string token_list(const std::vector<std::string>& tokens) {
  std::string out;
  for (std::string token : tokens) {
    // Works on a copy of each token, so the caller's tokens keep their commas; {"1,5","2"} gives
    // "1.5,2,".
    std::replace(token.begin(), token.end(), ',', '.');
    out += token + ",";
  }
  return out;
}

std::vector<std::string> split_tokens(std::string_view text) {
  const std::string trimmed = problem_text::trim(text);
  // A blank text gives no tokens instead of a single empty one.
  if (trimmed.empty()) return {};
  return QVSTRING2ARRAY(trimmed, ",");
}

std::optional<SampleRationTable> read_sample_ration(DbfTable& table, std::string* missing) {
  for (const DbfField& field : sample_ration_fields()) {
    // Every one of the six fields must exist; the first absent one is reported, and no record is
    // read.
    if (table.field_pos(field.name) <= 0) {
      if (missing) *missing = field.name;
      return std::nullopt;
    }
  }
  SampleRationTable out;
  for (table.go_top(); !table.eof(); table.skip()) {
    const double code = table.get_number(kCode).value_or(0.0);
    const std::string name = table.get_string(kName);
    // Empty and blank-named records are skipped silently; only a non-zero code that feed_code_of
    // rejects goes to refused.
    if (code != 0.0 && !problem_text::is_blank(name)) {
      if (const auto usable = feed_code_of(code)) {
        out.rows.push_back({*usable, name, table.get_string(kAmount), table.get_string(kShare),
                            table.get_string(kPrice)});
      } else {
        out.refused.push_back(problem_text::trim(name));
      }
    }
    // Descriptions come from records 1 and 2 whether or not those records hold usable rows.
    if (table.recno() == 1) out.first = split_tokens(table.get_string(kDescription));
    if (table.recno() == 2) out.second = split_tokens(table.get_string(kDescription));
  }
  return out;
}

bool write_sample_ration(DbfTable& table, const std::vector<SampleRationRow>& rows,
                         const std::optional<std::string>& first, const std::optional<std::string>& second) {
  std::vector<std::string> descriptions;
  for (const auto& text : {first, second}) {
    if (text) descriptions.push_back(*text);
  }
  // The check runs before any put, so a misfit leaves the table unchanged.
  if (save_misfit(table, rows, descriptions)) return false;
  // Records 1 and 2 must exist before their ANIMDESC can be set, and this keeps at least two
  // records even for zero rows.
  if (!reach_record(table, 2)) return false;
  // An absent description keeps what record 1 already holds.
  if (first && !(table.go_to(1) && table.put(kDescription, *first))) return false;
  if (second && !(table.go_to(2) && table.put(kDescription, *second))) return false;
  std::uint32_t n = 0;
  for (const SampleRationRow& row : rows) {
    if (!reach_record(table, ++n) || !put_row(table, row)) return false;
  }
  const std::uint32_t count = table.record_count();
  // Records after the last row are blanked, not deleted, so the table keeps its record count.
  for (std::uint32_t k = n + 1; k <= count; ++k) {
    if (!table.go_to(k) || !blank_row(table)) return false;
  }
  return table.commit();
}

std::optional<DbfStatus> write_sample_ration_file(const std::string& path, const std::vector<SampleRationRow>& rows,
                                                  const std::optional<std::string>& first,
                                                  const std::optional<std::string>& second, DbfFileSystem* fs) {
  // Building under a sibling name keeps the target untouched until the rename.
  const std::string temp = temporary_sibling(path).string();
  // Every failure path goes through here, so no temporary file is left behind.
  auto give_up = [&](DbfStatus status) {
    files(fs).remove(temp);
    return std::optional<DbfStatus>(std::move(status));
  };
  if (auto failed = DbfTable::create(temp, sample_ration_fields(), fs)) return give_up(*failed);
  {
    DbfTable table;
    if (!table.open(temp, {.shared = false, .read_only = false, .file_system = fs})) return give_up(table.status());
    const bool written = write_sample_ration(table, rows, first, second);
    // Status is captured before close, because close can replace it; a write failure then reports
    // its own cause.
    const DbfStatus status = table.status();
    // A close failure reports the status after close; a write failure reports the one captured
    // before.
    if (!table.close() || !written) return give_up(written ? table.status() : status);
  }
  // The rename is the only step that touches path, so a failure up to here leaves an existing file
  // as it was.
  if (const IoResult moved = files(fs).rename(temp, path); !moved.ok()) {
    return give_up({"Rename", "The file could not be put in place (error " + std::to_string(moved.error) + ")."});
  }
  return std::nullopt;
}

std::string sample_ration_file_name(std::string_view typed, std::string_view extension) {
  std::string name(typed);
  // Strict ">" keeps a name that is only the extension: ".MAK" typed with ".MAK" becomes
  // CHRCONT(".MAK") followed by ".MAK".
  if (utf8_length(name) > extension.size() && TRUPPER(utf8_right(name, extension.size())) == TRUPPER(extension)) {
    name = utf8_left(name, utf8_length(name) - extension.size());
  }
  return CHRCONT(name) + std::string(extension);
}

SampleRecords fetch_sample_records(PickerLibrary& library, std::vector<SampleRationRow>& rows,
                                   std::string_view code_field, std::string_view name_field) {
  SampleRecords out;
  // found[i] holds the 1-based library record of row i, with 0 meaning not found yet.
  std::vector<std::size_t> found(rows.size(), 0);
  std::size_t matched = 0;
  const std::size_t count = library.record_count();
  // Stops early once every row has a record, so a library of 1000 records holding all codes in its
  // first 10 is read only that far.
  for (std::size_t r = 1; r <= count && matched < rows.size(); ++r) {
    library.go_to(r);
    const double code = cell_value(library.text(code_field));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].code != code) continue;
      if (found[i] == 0) {
        found[i] = r;
        ++matched;
        const std::string name = library.text(name_field);
        // Only the first 20 characters decide whether the library name replaces the row's name.
        if (utf8_left(rows[i].name, 20) != utf8_left(name, 20)) {
          rows[i].name = name;
          out.changed = true;
        }
      }
      break;  // only the first row of a code is ever matched
    }
  }
  // kept and records stay parallel, so the row at index j gets record records[j].
  std::vector<SampleRationRow> kept;
  std::vector<std::size_t> records;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (found[i] == 0) {
      out.missing.push_back(problem_text::trim(rows[i].name));
      out.changed = true;
    } else {
      kept.push_back(rows[i]);
      records.push_back(found[i]);
    }
  }
  rows = std::move(kept);
  // The matched record numbers are handed to OMAT_YMEKLE in the kept rows' order, filling
  // out.records.
  OMAT_YMEKLE(library, records, out.records);
  return out;
}

}  // namespace zelk
