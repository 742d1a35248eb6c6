// Saving changed nutrient definitions, and rebuilding the feed library whose columns they describe.
//
// Rules:
//  1. A library column belongs to the definition row that described it when the rows were read, by
//     position, never by name: the INRA table holds some names twice, and each copy keeps its own
//     values. A row added since gets a new, empty 11-wide text column; a removed row's column goes.
//  2. The key columns before the first nutrient column stay exactly as they are (names, types,
//     widths): the stored codes and the air-dry library's stock column must survive a rebuild.
//  3. Values are copied as stored bytes (enciphered), record by record, deleted marks included, so
//     every kept field of every record is byte-identical after the rebuild.
//  4. The library is opened exclusively first, so a table another window holds is never replaced.
//     The new pair is written complete in a work folder, then the library and after it the
//     definitions are moved in; when the definitions cannot follow, the old library is put back.
//     Every failure names its step and leaves the old pair.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/definition_tables.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

// The number of key columns of a library table: the fields before its dry-matter column.
int library_key_columns(const std::string& library_path, const std::vector<DbfField>& fields);

// Rule 1: sets each row's source column. The k-th row with an abbreviation describes nutrient column
// k when the names agree; otherwise the first column of its name not yet taken; otherwise none.
void map_source_columns(std::vector<DefinitionRow>& rows, const std::vector<DbfField>& fields, int key_columns);

// One column of the rebuilt table and the old column its values come from (0: none).
struct PlannedColumn {
  DbfField field;
  int source = 0;
};
// RM_CREATESTRUCT, with MASCAN's one-column-per-name check as the `already planned` test. The rebuilt
// table's columns: the old key columns, then one column per row with an abbreviation (a
// row whose name is already planned and that has no column of its own adds none). Nothing, with
// `bad_name` set, when an abbreviation cannot name a column.
std::optional<std::vector<PlannedColumn>> plan_library_columns(const std::vector<DbfField>& fields, int key_columns,
                                                               const std::vector<DefinitionRow>& rows,
                                                               std::string& bad_name);

// The save sequence's two writes; `rebuild_library_pair` is RM_CREATENEWDBF (the new table in the work
// folder) followed by RM_APPENDNEWDBF (its records, then the moves into place). Each shows its own messages; `fs` carries the moves (tests make
// them fail). `write_definitions` alone replaces the definition table ("Changes saved!");
// `rebuild_library_pair` replaces the library and then the definitions (rule 4).
bool write_definitions(const std::string& definition_path, const std::vector<DefinitionRow>& rows,
                       DbfFileSystem* fs = nullptr);
bool rebuild_library_pair(WindowHandle owner, const std::string& library_path, const std::string& definition_path,
                          const std::vector<DefinitionRow>& rows, DbfFileSystem* fs = nullptr);

}  // namespace zelk
