#include "formulation/sample_ration.h"

#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "core/file_helpers.h"

namespace zelk {

namespace {

constexpr const char* kCode = "FEEDCODE";
constexpr const char* kName = "FEEDNAME";
constexpr const char* kAmount = "FEEDQTY";
constexpr const char* kShare = "FEEDPERC";
constexpr const char* kPrice = "FEEDPRIC";
constexpr const char* kDescription = "ANIMDESC";

DbfFileSystem& files(DbfFileSystem* fs) { return fs ? *fs : posix_file_system(); }

// Moves to record `n` (from 1), appending records up to it.
bool reach_record(DbfTable& table, std::uint32_t n) {
  while (table.record_count() < n) {
    if (!table.append()) return false;
  }
  return table.go_to(n);
}

bool put_row(DbfTable& table, const SampleRationRow& row) {
  return table.put(kCode, static_cast<double>(row.code)) && table.put(kName, row.name) &&
         table.put(kAmount, row.amount) && table.put(kShare, row.percent) && table.put(kPrice, row.price);
}

bool blank_row(DbfTable& table) {
  return table.put(kCode, 0.0) && table.put(kName, std::string()) && table.put(kAmount, std::string()) &&
         table.put(kShare, std::string()) && table.put(kPrice, std::string());
}

}  // namespace

std::vector<DbfField> sample_ration_fields() {
  return {{kCode, 'N', 4, 0},   {kName, 'C', 35, 0},  {kAmount, 'C', 11, 0},
          {kShare, 'C', 11, 0}, {kPrice, 'C', 11, 0}, {kDescription, 'C', static_cast<int>(kAnimDescWidth), 0}};
}

std::string token_list(const std::vector<std::string>& tokens) {
  std::string out;
  for (std::string token : tokens) {
    std::replace(token.begin(), token.end(), ',', '.');
    out += token + ",";
  }
  return out;
}

std::vector<std::string> split_tokens(std::string_view text) {
  const std::string trimmed = problem_text::trim(text);
  if (trimmed.empty()) return {};
  return QVSTRING2ARRAY(trimmed, ",");
}

std::optional<SampleRationTable> read_sample_ration(DbfTable& table, std::string* missing) {
  for (const DbfField& field : sample_ration_fields()) {
    if (table.field_pos(field.name) <= 0) {
      if (missing) *missing = field.name;
      return std::nullopt;
    }
  }
  SampleRationTable out;
  for (table.go_top(); !table.eof(); table.skip()) {
    const double code = table.get_number(kCode).value_or(0.0);
    const std::string name = table.get_string(kName);
    if (code != 0.0 && !problem_text::is_blank(name)) {
      out.rows.push_back({static_cast<int>(code), name, table.get_string(kAmount), table.get_string(kShare),
                          table.get_string(kPrice)});
    }
    if (table.recno() == 1) out.first = split_tokens(table.get_string(kDescription));
    if (table.recno() == 2) out.second = split_tokens(table.get_string(kDescription));
  }
  return out;
}

bool write_sample_ration(DbfTable& table, const std::vector<SampleRationRow>& rows,
                         const std::optional<std::string>& first, const std::optional<std::string>& second) {
  if (!reach_record(table, 2)) return false;
  if (first && !(table.go_to(1) && table.put(kDescription, *first))) return false;
  if (second && !(table.go_to(2) && table.put(kDescription, *second))) return false;
  std::uint32_t n = 0;
  for (const SampleRationRow& row : rows) {
    if (!reach_record(table, ++n) || !put_row(table, row)) return false;
  }
  const std::uint32_t count = table.record_count();
  for (std::uint32_t k = n + 1; k <= count; ++k) {
    if (!table.go_to(k) || !blank_row(table)) return false;
  }
  return table.commit();
}

std::optional<DbfStatus> write_sample_ration_file(const std::string& path, const std::vector<SampleRationRow>& rows,
                                                  const std::optional<std::string>& first,
                                                  const std::optional<std::string>& second, DbfFileSystem* fs) {
  const std::string temp = temporary_sibling(path).string();
  auto give_up = [&](DbfStatus status) {
    files(fs).remove(temp);
    return std::optional<DbfStatus>(std::move(status));
  };
  if (auto failed = DbfTable::create(temp, sample_ration_fields(), fs)) return give_up(*failed);
  {
    DbfTable table;
    if (!table.open(temp, {.shared = false, .read_only = false, .file_system = fs})) return give_up(table.status());
    const bool written = write_sample_ration(table, rows, first, second);
    const DbfStatus status = table.status();
    if (!table.close() || !written) return give_up(written ? table.status() : status);
  }
  if (const IoResult moved = files(fs).rename(temp, path); !moved.ok()) {
    return give_up({"Rename", "The file could not be put in place (error " + std::to_string(moved.error) + ")."});
  }
  return std::nullopt;
}

std::string sample_ration_file_name(std::string_view typed, std::string_view extension) {
  std::string name(typed);
  if (utf8_length(name) > extension.size() && TRUPPER(utf8_right(name, extension.size())) == TRUPPER(extension)) {
    name = utf8_left(name, utf8_length(name) - extension.size());
  }
  return CHRCONT(name) + std::string(extension);
}

SampleRecords fetch_sample_records(PickerLibrary& library, std::vector<SampleRationRow>& rows,
                                   std::string_view code_field, std::string_view name_field) {
  SampleRecords out;
  std::vector<std::size_t> found(rows.size(), 0);
  std::size_t matched = 0;
  const std::size_t count = library.record_count();
  for (std::size_t r = 1; r <= count && matched < rows.size(); ++r) {
    library.go_to(r);
    const double code = cell_value(library.text(code_field));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].code != code) continue;
      if (found[i] == 0) {
        found[i] = r;
        ++matched;
        const std::string name = library.text(name_field);
        if (utf8_left(rows[i].name, 20) != utf8_left(name, 20)) {
          rows[i].name = name;
          out.changed = true;
        }
      }
      break;  // only the first row of a code is ever matched
    }
  }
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
  OMAT_YMEKLE(library, records, out.records);
  return out;
}

}  // namespace zelk
