/*
 * Reads, writes and creates nutrient-definition tables and checks the abbreviations and decimals
 * typed for them. A missing table is built from the library's columns from its dry-matter column
 * on, with names from the starter definitions where an abbreviation matches. CONVERBMDBF rebuilds
 * a table of an older layout inside a WorkFolder and uses move_into_place, so a failure leaves the
 * old table as it was. read_definition_rows works through the shared OBMSERVER and releases it
 * afterwards. The backup helpers copy both files of a library pair into the backup folder.
 */
#include "library/definition_tables.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/library/starter_data.h"
#include "core/messages.h"
#include "core/turkish_text.h"
#include "library/library_backup.h"
#include "library/library_rows.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

// ASCII only, so a Turkish letter never passes as part of a column name.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// When DECIM is absent, the field is left as the new record has it.
void put_row(DbfTable& table, const DefinitionRow& row) {
  table.put("NUM", static_cast<double>(row.NUM));
  table.put("NAME", row.NAME);
  table.put("ABRRE", row.ABRRE);
  table.put("UNIT", row.UNIT);
  if (row.DECIM) table.put("DECIM", static_cast<double>(*row.DECIM));
}

// The creators' common steps, with the messages a user sees when one of them fails.
bool create_definition_table(const std::string& path, const std::vector<DefinitionRow>& rows) {
  // create returns a value only on failure, the same value write_definition_table reads its
  // description from.
  if (DbfTable::create(path, BM_CREATESTRUCT())) {
    MESS2("File creation failed...");
    return false;
  }
  DBSERVERR table;
  if (!table.INIT(path, false, false)) {
    MESS2("File opening failed...");
    return false;
  }
  // On an append or commit failure the half-written file is removed; DefinitionEditor::open
  // creates a table only when none exists, so a partial file would otherwise be read next time.
  for (const DefinitionRow& row : rows) {
    if (!table.append()) {
      MESS2("Adding record Failed...");
      table.close();
      std::error_code ec;
      std::filesystem::remove(path, ec);
      return false;
    }
    put_row(table, row);
  }
  if (!table.commit() || !table.close()) {
    MESS2("Adding record Failed...");
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
  }
  return true;
}

bool create_for(const std::string& path, const std::string& library_path, const char* dry_matter) {
  const FeedLibraryInfo* info = library_info_of(library_path);
  // An unrecognised library file name is treated as the DryMatter kind.
  const FeedLibrary library = info != nullptr ? info->library : FeedLibrary::DryMatter;
  return create_definition_table(path, rows_for_missing_table(library, library_path, dry_matter));
}

}  // namespace

// --- names ---------------------------------------------------------------------------------------

std::string normalise_abbreviation(std::string_view typed) {
  // Plain upper case: the Turkish one would turn a transliterated "i" back into a dotted capital.
  return upper_ascii(TRENDIRECT2(CHRCONTAMPLE(trim_blanks(typed))));
}

bool is_column_name(std::string_view name, bool typed) {
  // typed forbids lower case: "Fd_DM" passes as a library's own column but not as a typed
  // abbreviation, and "2CP" never passes.
  if (name.empty() || name.size() > 10 || !is_letter(name.front())) return false;
  for (const char c : name) {
    if (typed && c >= 'a' && c <= 'z') return false;
    if (!is_letter(c) && !is_digit(c) && c != '_') return false;
  }
  return true;
}

std::optional<int> decimals_from_text(std::string_view text) {
  const std::string t = trim_blanks(text);
  int value = 0;
  // Blank text gives 0, "07" gives 7, and "12" fails at its second digit, so the value never
  // exceeds 9.
  for (const char c : t) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 9) return std::nullopt;
  }
  return value;
}

const FeedLibraryInfo* library_info_of(const std::string& path) {
  // Only the upper-cased file name is looked up, so the folder does not matter.
  return feed_library_by_file(upper_ascii(GETFILENAME(path)));
}

// --- files ---------------------------------------------------------------------------------------

WorkFolder::WorkFolder() {
  const std::string temp = CDATAROOT + "/Temp_Data";
  make_private_folder(temp);
  std::string pattern = temp + "/run-XXXXXX";
  // mkdtemp fills in a unique suffix and creates the folder; on failure path_ stays empty, which
  // callers test through path().
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

WorkFolder::~WorkFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // Errors are ignored, and everything still inside is removed with the folder.
  std::filesystem::remove_all(path_, ec);
}

bool move_into_place(DbfFileSystem& fs, const std::string& from, const std::string& target) {
  const IoResult moved = fs.rename(from, target);
  if (moved.ok()) return true;
  // Only a cross-device failure (EXDEV) falls back to copying; any other rename error returns
  // false.
  return moved.error == EXDEV && SFCOPY(from, target);
}

std::optional<std::vector<DefinitionRow>> read_definition_rows(const std::string& path) {
  if (!BMDATAFOPEN(path)) return std::nullopt;
  std::vector<DefinitionRow> rows;
  DBSERVERR& table = *OBMSERVER;
  for (table.go_top(); !table.eof(); table.skip()) {
    DefinitionRow row;
    // A missing NUM reads as 0, while a missing DECIM leaves the row with no decimals instead of
    // 0.
    row.NUM = static_cast<int>(table.get_number("NUM").value_or(0.0));
    row.NAME = trim_right_blanks(table.get_string("NAME"));
    row.ABRRE = trim_right_blanks(table.get_string("ABRRE"));
    row.UNIT = trim_right_blanks(table.get_string("UNIT"));
    if (const auto d = table.get_number("DECIM")) row.DECIM = static_cast<int>(*d);
    rows.push_back(std::move(row));
  }
  table.close();
  // The shared server is released so the table is not held open after reading.
  OBMSERVER.reset();
  return rows;
}

bool write_definition_table(const std::string& file, const std::vector<DefinitionRow>& rows, std::string& reason) {
  if (auto failed = DbfTable::create(file, BM_CREATESTRUCT())) {
    reason = failed->description;
    return false;
  }
  DbfTable table;
  if (!table.open(file)) {
    reason = table.status().description;
    return false;
  }
  for (const DefinitionRow& row : rows) {
    // reason is set only on failure, from the create error or the table's status.
    if (!table.append()) break;
    put_row(table, row);
  }
  const bool ok = !table.has_status() && table.commit() && table.close();
  if (!ok) reason = table.status().description;
  return ok;
}

FieldList BM_CREATESTRUCT() { return nutrient_definition_fields(); }

DefinitionRow dry_matter_row(const std::string& abbreviation) {
  // Numbered 1 with 4 decimals and unit "%", for a library where no nutrient column was found.
  return {1, "Dry Matter", abbreviation, "%", 4, 0};
}

std::vector<DefinitionRow> rows_for_missing_table(FeedLibrary library, const std::string& library_path,
                                                  const std::string& dry_matter) {
  std::vector<DefinitionRow> rows;
  DbfTable table;
  if (std::filesystem::exists(library_path) && table.open(library_path, {.shared = true, .read_only = true})) {
    const FieldList fields = table.fields();
    table.close();
    // From the first column matching the dry-matter name on, every column becomes a row. A library
    // with ID, NAME, DM and CP gives DM as row 1 and CP as row 2.
    const std::string dm = feed_library_info(library).dry_matter_column;
    const auto starters = starter_definitions(library);
    bool nutrient = false;
    for (const DbfField& f : fields) {
      nutrient = nutrient || same_field_name(f.name, dm);
      if (!nutrient) continue;
      // Defaults are the column name as both name and abbreviation, no unit and 2 decimals. A
      // starter with the same abbreviation, compared without case, replaces all four with its own
      // spelling.
      DefinitionRow row{static_cast<int>(rows.size()) + 1, f.name, f.name, "", 2, 0};
      for (const StarterDefinition& s : starters) {
        if (same_field_name(s.ABRRE, f.name)) {
          row.ABRRE = s.ABRRE;
          row.NAME = s.NAME;
          row.UNIT = s.UNIT;
          row.DECIM = s.DECIM;
          break;
        }
      }
      rows.push_back(std::move(row));
    }
  }
  // A missing or unreadable library, or one without its dry-matter column, yields the single
  // dry-matter row.
  if (rows.empty()) rows.push_back(dry_matter_row(dry_matter));
  return rows;
}

bool CREATEDATAFILE_NRC(const std::string& path, const std::string& library_path) {
  return create_for(path, library_path, "DM");
}

bool CREATEDATAFILE_INR(const std::string& path, const std::string& library_path) {
  return create_for(path, library_path, "DM");
}

bool CREATEDATAFILE_NAS(const std::string& path, const std::string& library_path) {
  // The NASEM dry-matter abbreviation is spelled "Fd_DM".
  return create_for(path, library_path, "Fd_DM");
}

bool CONVERBMDBF(WindowHandle owner, const std::string& path) {
  const auto info = [&](const char* text) {
    notice_box(owner, "Info...", text);
    return false;
  };
  WorkFolder work;
  const std::string fresh = work.file("NEWBM.DBF");
  if (work.path().empty() || DbfTable::create(fresh, BM_CREATESTRUCT())) {
    return info("Unable to create new nutrient control DBF file!");
  }
  // The old file is read only through a copy, so it stays untouched until the final move.
  const std::string copy = work.file(GETFILENAME(path));
  if (!SFCOPY(path, copy)) return info("File copy failed!");
  DbfTable target;
  if (!target.open(fresh)) return info("Could not open new nutrient DBF file!");
  DbfTable source;
  if (!source.open(copy, {.shared = true, .read_only = true})) {
    target.close();
    return info("Could not open existing nutrient DBF file");
  }
  bool ok = target.append_from(source);
  source.close();
  if (ok) {
    // Records are numbered from 1 in stored order, whatever NUM the old table held.
    for (target.go_top(); !target.eof(); target.skip()) target.put("NUM", static_cast<double>(target.recno()));
  }
  ok = ok && target.commit() && target.close();
  if (!ok) return info("Failed to add records to new nutrient DBF file");
  // The old table is replaced in one step; a failed move leaves it as it was.
  if (!move_into_place(posix_file_system(), fresh, path)) return info("Could not delete previous nutrient DBF file!");
  notice_box(owner, "Info...", "Necessary changes were made to the nutrient control DBF file...");
  // The converted table is reopened as the current definition table, and that result is returned.
  return BMDATAFOPEN(path);
}

void YEDKLNSINMI(WindowHandle owner, const std::string& library_file, const std::string& definition_file) {
  if (ask(owner, "Warning...", "Backup changed database files?\n\nRecommended!", BoxButtons::YesNo,
          BoxAnswer::Yes) == BoxAnswer::Yes) {
    VTYEDEKLE(owner, library_file, definition_file);
  }
}

void VTYEDEKLE(WindowHandle owner, const std::string& library_file, const std::string& definition_file) {
  const std::string folder = library_backup_folder();
  // Each copy replaces the previous backup only when complete; both are attempted.
  for (const std::string& file : {definition_file, library_file}) {
    // Files are copied by name from CISLPATH, not from the folders in the arguments; each failed
    // copy shows its own warning.
    if (!SFCOPY(CISLPATH + "/" + GETFILENAME(file), folder + "/" + GETFILENAME(file))) {
      notice_box(owner, "Warning...", "Database backup operation failed...");
    }
  }
}

}  // namespace zelk
