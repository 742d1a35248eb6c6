// The nutrient-definition tables as whole files: their rows, the rules a nutrient's abbreviation must
// follow to name a library column, the creation of a missing table, the conversion of an old table
// into the standard layout, the per-run work folder and the backup of a changed library pair.
//
// Rules:
//  1. An abbreviation names a column of the library table, so it must be a DBF field name: at most 10
//     characters of letters, digits and "_", beginning with a letter. Stored names keep their letter
//     case ("Fd_DM", "LysDI"); a typed one is normalised to upper case first.
//  2. A table is never written over in place: the new table is written complete in the work folder and
//     moved over the old one in one step, so a failure leaves the old table as it was.
//  3. Work files live in a folder of their own, made for the run in the data root's Temp_Data and
//     removed on every way out, so two runs never share a file and nothing is left behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/feed_library_layouts.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {

// One row of a definition table, with the library column it described when it was read (its field
// position in the library, 1-based; 0 for a row added since, which gets an empty column).
struct DefinitionRow {
  int NUM = 0;
  std::string NAME;
  std::string ABRRE;
  std::string UNIT;
  std::optional<int> DECIM;
  int source_column = 0;
  bool operator==(const DefinitionRow&) const = default;
};

// --- names ---------------------------------------------------------------------------------------

// A typed abbreviation as the property dialog normalises it: trimmed, punctuation and blanks to "_",
// Turkish letters to plain ones, upper case.
std::string normalise_abbreviation(std::string_view typed);
// Rule 1; `typed` names must also be upper case.
bool is_column_name(std::string_view name, bool typed);
// The typed number of decimal digits: a whole number from 0 to 9 (leading zeros allowed, blank is 0);
// nothing for anything else ("1,5", "-1", "12").
std::optional<int> decimals_from_text(std::string_view text);

// The library table a path names (its file name in any letter case); nullptr for any other file.
const FeedLibraryInfo* library_info_of(const std::string& path);

// --- files ---------------------------------------------------------------------------------------

// A folder of its own in CDATAROOT/Temp_Data (made when missing), removed with everything in it when
// the object goes. `path()` is empty when it could not be made.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Moves a finished work file over `target` in one step (a copy beside the target and a rename when
// the two lie on different file systems). False leaves the target as it was.
bool move_into_place(DbfFileSystem& fs, const std::string& from, const std::string& target);

// Reads every record of the definition table at `path` (through the definition opener, which shows
// its own message). Nothing when it could not be opened.
std::optional<std::vector<DefinitionRow>> read_definition_rows(const std::string& path);
// Writes `rows` as a new definition table at `file` (in a work folder). False with `reason` set.
bool write_definition_table(const std::string& file, const std::vector<DefinitionRow>& rows, std::string& reason);

// The layout of a definition table.
FieldList BM_CREATESTRUCT();

// The first row of a new definition table: "Dry Matter", `abbreviation`, "%", 4 decimals.
DefinitionRow dry_matter_row(const std::string& abbreviation);
// The rows a missing definition table gets beside the library at `library_path`: one per nutrient
// column the library has (the starter definition of that column, else the column's own name), or the
// single dry-matter row when the library is missing or has no nutrient column.
std::vector<DefinitionRow> rows_for_missing_table(FeedLibrary library, const std::string& library_path,
                                                  const std::string& dry_matter);

// The creators of a missing definition table at `path` (full path) beside the library at
// `library_path`. They show their own message and return FALSE on failure.
bool CREATEDATAFILE_NRC(const std::string& path, const std::string& library_path);
bool CREATEDATAFILE_INR(const std::string& path, const std::string& library_path);
bool CREATEDATAFILE_NAS(const std::string& path, const std::string& library_path);

// Rebuilds the definition table at `path` in the standard layout with NUM = record number (fields the
// layout lacks are dropped, missing ones empty), then opens it into OBMSERVER. Every failure names its
// step and leaves the old table as it was.
bool CONVERBMDBF(WindowHandle owner, const std::string& path);

// The backup question after a rebuild; Yes copies the pair (bare file names from the operation's
// folder) into the library backup folder.
void YEDKLNSINMI(WindowHandle owner, const std::string& library_file, const std::string& definition_file);
void VTYEDEKLE(WindowHandle owner, const std::string& library_file, const std::string& definition_file);

}  // namespace zelk
