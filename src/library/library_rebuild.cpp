/*
 * Replaces a feed library and its nutrient definition table together, or the definition table
 * alone. library_key_columns and map_source_columns tie each definition row to the library column
 * it described. plan_library_columns turns the rows into the new table's columns.
 * rebuild_library_pair opens the old library exclusively, holds the definitions through
 * HeldDefinitions, and builds the new library and definitions in a work folder with records copied
 * by copy_records. It then moves the library and then the definitions into place. Each failed step
 * shows a box through fail_box and returns false.
 */
#include "library/library_rebuild.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/library/feed_library_layouts.h"
#include "core/messages.h"
#include "library/library_rows.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

// Shown when the library cannot be opened exclusively, for example while another window holds it.
constexpr const char* kLibraryHeld = "Previous RM file could not be deleted!\r\n\r\nNow I will try to revert the changes...";

// Returns false so that each failing step can show its box and leave in one return statement.
bool fail_box(WindowHandle owner, const std::string& text) {
  notice_box(owner, "Info...", text);
  return false;
}

// The filling step of RM_APPENDNEWDBF: copies every record of `old` into `fresh` (rule 3). Hidden
// records are reached too.
bool copy_records(DbfTable& old, DbfTable& fresh, const std::vector<PlannedColumn>& columns) {
  // set_hide_deleted hands back the previous setting, which is restored after the loop, so the
  // caller's view of deleted records is unchanged even when copying stops early.
  const bool hidden = set_hide_deleted(false);
  bool ok = true;
  const std::uint32_t count = old.record_count();
  // Records are numbered from 1. The loop stops at the first failed move, append, put or delete,
  // and then commit and close are skipped.
  for (std::uint32_t r = 1; ok && r <= count; ++r) {
    ok = old.go_to(r) && fresh.append();
    for (std::size_t c = 0; ok && c < columns.size(); ++c) {
      // Only columns with a source take old bytes; a column planned for a new definition row keeps
      // whatever the append gave it.
      if (columns[c].source > 0) ok = fresh.put_raw(static_cast<int>(c) + 1, old.get_raw(columns[c].source));
    }
    // The copy carries the deleted mark, so a hidden record stays hidden in the new table.
    if (ok && old.deleted()) ok = fresh.delete_record();
  }
  set_hide_deleted(hidden);
  return ok && fresh.commit() && fresh.close();
}

// Holds the definition table exclusively through its opener while it is replaced.
class HeldDefinitions {
 public:
  // The opener leaves the table in the shared OBMSERVER, so only one HeldDefinitions may be alive
  // at a time.
  explicit HeldDefinitions(const std::string& path) : ok_(BMDATAFOPEN(path)) {}
  ~HeldDefinitions() {
    // Closes and drops OBMSERVER when the holder leaves scope, which is after the moves into place
    // in both callers.
    if (OBMSERVER) OBMSERVER->close();
    OBMSERVER.reset();
  }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace

int library_key_columns(const std::string& library_path, const std::vector<DbfField>& fields) {
  const FeedLibraryInfo* info = library_info_of(library_path);
  // Without layout information for this path, the dry-matter column is taken to be named "DM".
  const std::string dm = info != nullptr ? info->dry_matter_column : "DM";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The index of the dry-matter field is also the count of fields before it. For example, fields
    // CODE, NAME, STOCK, DM give 3.
    if (same_field_name(fields[i].name, dm)) return static_cast<int>(i);
  }
  const int fallback = info != nullptr ? info->default_key_columns : 4;
  // When no field matches, the layout's default applies (4 without layout information), capped at
  // the field count.
  return std::min(fallback, static_cast<int>(fields.size()));
}

void map_source_columns(std::vector<DefinitionRow>& rows, const std::vector<DbfField>& fields, int key_columns) {
  // Indexed from 1, as columns are, so slot 0 is never used. A column taken by one row is never
  // handed to another, which keeps duplicate names apart.
  std::vector<bool> taken(fields.size() + 1, false);
  int k = 0;
  for (DefinitionRow& row : rows) {
    row.source_column = 0;
    const std::string name = trim_blanks(row.ABRRE);
    // A row without an abbreviation gets no column and does not advance k, so the numbering counts
    // only named rows.
    if (name.empty()) continue;
    // With 3 key columns, the first named row looks at column 4, the second at column 5, and so
    // on.
    const int by_position = key_columns + ++k;
    if (by_position <= static_cast<int>(fields.size()) && !taken[by_position] &&
        same_field_name(fields[by_position - 1].name, name)) {
      row.source_column = by_position;
    } else {
      // The search starts after the key columns, so a key column is never given to a definition
      // row.
      for (int c = key_columns + 1; c <= static_cast<int>(fields.size()); ++c) {
        if (!taken[c] && same_field_name(fields[c - 1].name, name)) {
          row.source_column = c;
          break;
        }
      }
    }
    if (row.source_column > 0) taken[row.source_column] = true;
  }
}

std::optional<std::vector<PlannedColumn>> plan_library_columns(const std::vector<DbfField>& fields, int key_columns,
                                                               const std::vector<DefinitionRow>& rows,
                                                               std::string& bad_name) {
  std::vector<PlannedColumn> planned;
  // Key columns keep their own field definitions and their own positions as sources.
  for (int c = 1; c <= key_columns && c <= static_cast<int>(fields.size()); ++c) planned.push_back({fields[c - 1], c});
  const auto already = [&](const std::string& name) {
    return std::any_of(planned.begin(), planned.end(),
                       [&](const PlannedColumn& p) { return same_field_name(p.field.name, name); });
  };
  for (const DefinitionRow& row : rows) {
    const std::string name = trim_blanks(row.ABRRE);
    if (name.empty()) continue;
    // Stops at the first abbreviation that cannot be a column name, before anything is written.
    if (!is_column_name(name, false)) {
      bad_name = name;
      return std::nullopt;
    }
    const int source = row.source_column;
    // A source outside the nutrient range, including 0, means the row has no old column.
    if (source > key_columns && source <= static_cast<int>(fields.size())) {
      planned.push_back({fields[source - 1], source});
    } else if (!already(name)) {
      // A new text column: 11 wide, no decimals, no source, so it starts empty.
      planned.push_back({{name, 'C', 11, 0}, 0});
    }
  }
  return planned;
}

bool write_definitions(const std::string& definition_path, const std::vector<DefinitionRow>& rows,
                       DbfFileSystem* fs) {
  // The definition table stays open through this holder until the function returns, including
  // during the move.
  HeldDefinitions held(definition_path);
  if (!held.ok()) return false;
  WorkFolder work;
  const std::string fresh = work.file("NEWBM.DBF");
  std::string reason;
  if (work.path().empty() || !write_definition_table(fresh, rows, reason)) {
    return fail_box({}, "Unable to create new nutrient control DBF file!");
  }
  // The move goes through the given file system, or the POSIX one when none is given.
  if (!move_into_place(fs != nullptr ? *fs : posix_file_system(), fresh, definition_path)) {
    return fail_box({}, "File copy failed!");
  }
  notice_box({}, "Info...", "Changes saved!");
  return true;
}

bool rebuild_library_pair(WindowHandle owner, const std::string& library_path, const std::string& definition_path,
                          const std::vector<DefinitionRow>& rows, DbfFileSystem* fs) {
  DbfFileSystem& files = fs != nullptr ? *fs : posix_file_system();
  DbfTable old;
  // Taken before anything else, so a library that another holder has open is never replaced.
  if (!old.open(library_path, {.shared = false, .read_only = false})) return fail_box(owner, kLibraryHeld);
  const std::vector<DbfField> fields = old.fields();
  std::string bad_name;
  // The plan is made before the definitions are taken, so a bad abbreviation leaves both files
  // untouched.
  const auto columns = plan_library_columns(fields, library_key_columns(library_path, fields), rows, bad_name);
  if (!columns) {
    return fail_box(owner, "The nutrient abbreviation \"" + bad_name +
                               "\" cannot be a column name of the reference matrix!\r\n\r\nNothing was changed.");
  }
  HeldDefinitions held(definition_path);
  if (!held.ok()) return false;
  WorkFolder work;
  if (work.path().empty()) return fail_box(owner, "Unable to create new file.");
  // A copy of the old library is kept in the work folder so it can be put back if the definitions
  // cannot follow.
  const std::string library_copy = work.file(GETFILENAME(library_path));
  std::error_code ec;
  if (!std::filesystem::copy_file(library_path, library_copy, ec)) return fail_box(owner, "File copy failed!");
  const std::string new_library = work.file("NEWMAT.DBF");
  std::vector<DbfField> new_fields;
  for (const PlannedColumn& c : *columns) new_fields.push_back(c.field);
  // A non-empty result from create reports a failure.
  if (DbfTable::create(new_library, new_fields)) return fail_box(owner, "Unable to create new file.");
  DbfTable fresh;
  if (!fresh.open(new_library)) return fail_box(owner, "Cannot open new RM file!");
  if (!copy_records(old, fresh, *columns)) return fail_box(owner, "Failed to add records to new RM file!");
  const std::string new_definitions = work.file("NEWBM.DBF");
  std::string reason;
  if (!write_definition_table(new_definitions, rows, reason)) {
    return fail_box(owner, "Unable to create new nutrient control DBF file!");
  }
  // The library moves first; when this move fails, both old files are still in place.
  if (!move_into_place(files, new_library, library_path)) return fail_box(owner, "File copy failed!");
  if (!move_into_place(files, new_definitions, definition_path)) {
    // The pair must stay in step: the old library goes back beside the old definitions.
    if (!move_into_place(files, library_copy, library_path)) {
      notice_box(owner, "Info...", "The previous reference matrix could not be put back!");
    }
    return fail_box(owner, "File copy failed!");
  }
  notice_box(owner, "Info...", "Changes saved!");
  notice_box(owner, "Info...", "Necessary changes were made to the Reference Matrix...");
  return true;
}

}  // namespace zelk
