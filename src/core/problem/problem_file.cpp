/*
 * Describes the DBF problem-file layout and holds a whole problem table in memory.
 * read_problem_table copies every record and its deleted mark into a ProblemTable, whose field
 * lookups ignore case, and callers change it through set and append. replace_problem_table writes
 * that content into a new table beside the open one and renames it over the old file. It closes
 * the open table first and reopens it afterwards, also after a failed rename.
 */
#include "core/problem/problem_file.h"

#include <algorithm>
#include <cctype>

#include "core/file_helpers.h"

namespace zelk {
namespace {

// The two layouts differ only in the width of the four feed limit and solution fields. YMSTOKVY is
// the one logical field.
std::vector<DbfField> structure(int limit_width) {
  auto c = [](const char* name, int width) { return DbfField{name, 'C', width, 0}; };
  return {c("YMADI", 30),   c("YMFIAT", 11),  c("YMSABIT", limit_width), c("YMALTLIM", limit_width),
          c("YMUSTLIM", limit_width), c("YMKCOZUM", limit_width), c("YMMANMIK", 11),
          c("INRAFKOD", 11), DbfField{"YMSTOKVY", 'L', 1, 0}, c("YMMCOZUM", 11),
          c("BMADI", 15),   c("BMBIRIM", 11), c("BMSABIT", 11), c("BMALTLIM", 11),
          c("BMUSTLIM", 11), c("BMKCOZUM", 11), c("BMADIA", 15),  c("BMADIB", 15),
          c("OSABIT", 11),  c("OALTLIM", 11), c("OUSTLIM", 11), c("OKCOZUM", 11),
          c("GADI", 20),    c("GSABIT", 11),  c("GALTLIM", 11), c("GUSTLIM", 11),
          c("GKCOZUM", 11), c("YMBMAT", static_cast<int>(kStreamWidth))};
}

// Compares byte by byte after toupper, so "ymadi" matches "YMADI", but names of different lengths
// never match.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

DbfStatus io_status(const std::string& caption, IoResult r) {
  // An error of 0 means the transfer came up short, which is reported as EIO.
  return {caption, io_error_text(r.error != 0 ? r.error : 5 /* EIO: a short transfer */)};
}

// Writes the content into a new table at `path`, synced. Empty on success.
std::optional<DbfStatus> write_new_table(const std::string& path, const ProblemTable& content,
                                         DbfFileSystem* fs) {
  if (auto failed = DbfTable::create(path, content.fields, fs)) return failed;
  DbfTable out;
  // The new table is opened for exclusive writing.
  if (!out.open(path, {.shared = false, .read_only = false, .file_system = fs})) return out.status();
  for (std::size_t r = 0; r < content.size(); ++r) {
    bool ok = out.append();
    for (int pos = 1; ok && pos <= out.field_count(); ++pos) {
      // An appended record is blank already; only values are written.
      const DbfValue& value = content.records[r][static_cast<std::size_t>(pos - 1)];
      // Empty values are skipped, since an appended record is already blank.
      if (!is_empty(value)) ok = out.put(pos, value);
    }
    // The deleted mark is set after the values, so a deleted record keeps its content.
    if (ok && r < content.deleted.size() && content.deleted[r]) ok = out.delete_record();
    if (!ok) {
      // The table's own status is returned when it has one, and the table is closed before
      // returning.
      const DbfStatus status = out.has_status() ? out.status() : DbfStatus{"Write", "?"};
      out.close();
      return status;
    }
  }
  if (!out.close()) return out.has_status() ? out.status() : DbfStatus{"Close", "?"};
  return std::nullopt;
}

}  // namespace

// Problem files use a limit width of 12, and the ZTMR layout uses 11.
std::vector<DbfField> DATAFILESTRUCT() { return structure(12); }
std::vector<DbfField> ZTMR_DATAFILESTRUCT() { return structure(11); }

int ProblemTable::index(std::string_view field) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (same_name(fields[i].name, field)) return static_cast<int>(i);
  }
  // The first matching field wins; the result is -1 when none matches.
  return -1;
}

std::string ProblemTable::text(std::size_t r, std::string_view field) const {
  const int i = index(field);
  if (i < 0 || r >= records.size()) return {};
  const DbfValue& v = records[r][static_cast<std::size_t>(i)];
  // A field holding no string, such as a logical or an empty value, reads as empty text.
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

std::optional<bool> ProblemTable::logical(std::size_t r, std::string_view field) const {
  const int i = index(field);
  if (i < 0 || r >= records.size()) return std::nullopt;
  const DbfValue& v = records[r][static_cast<std::size_t>(i)];
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return std::nullopt;
}

void ProblemTable::set(std::size_t r, std::string_view field, DbfValue value) {
  const int i = index(field);
  // An unknown field or a row past the end is ignored.
  if (i < 0 || r >= records.size()) return;
  // Blank is stored as "no value", which every field type writes as blanks.
  if (const auto* s = std::get_if<std::string>(&value); s && s->empty()) value = DbfValue{};
  records[r][static_cast<std::size_t>(i)] = std::move(value);
}

std::size_t ProblemTable::append() {
  records.emplace_back(fields.size(), DbfValue{});
  // deleted grows with records, so both keep the same length.
  deleted.push_back(false);
  return records.size() - 1;
}

std::optional<ProblemTable> read_problem_table(DbfTable& table) {
  ProblemTable content;
  content.fields = table.fields();
  const std::uint32_t count = table.record_count();
  for (std::uint32_t r = 1; r <= count; ++r) {
    // A record that cannot be reached fails the whole read.
    if (!table.go_to(r)) return std::nullopt;
    std::vector<DbfValue> values;
    for (int pos = 1; pos <= table.field_count(); ++pos) values.push_back(table.get(pos));
    content.records.push_back(std::move(values));
    content.deleted.push_back(table.deleted());
  }
  // The table is left at its first record.
  table.go_top();
  return content;
}

std::optional<DbfStatus> replace_problem_table(DbfTable& table, const ProblemTable& content,
                                               DbfFileSystem* fs) {
  // The temporary table and the rename use the given file system, or POSIX when none is given; the
  // reopen passes fs itself.
  DbfFileSystem& files = fs != nullptr ? *fs : posix_file_system();
  const std::string path = table.path();
  const DbfOpenOptions options{.shared = table.shared(), .read_only = false, .file_system = fs};
  const std::string temp = temporary_sibling(path).string();
  if (auto failed = write_new_table(temp, content, &files)) {
    // A failed write removes the temporary file and leaves the open table as it was.
    files.remove(temp);
    return failed;
  }
  // The table lets go of the old file only now; should the rename fail, it opens the old one again.
  table.close();
  if (const IoResult renamed = files.rename(temp, path); !renamed.ok()) {
    files.remove(temp);
    // The old file is reopened so that the caller keeps a table, and the rename's status is
    // returned.
    table.open(path, options);
    return io_status("Rename", renamed);
  }
  if (!table.open(path, options)) return table.status();
  return std::nullopt;
}

}  // namespace zelk
