// The five feed-library tables: their column lists, which columns stay plain on disk, the cipher key
// each is read with, and where their nutrient block begins.
//
// Rules the stored libraries depend on:
//  1. A library table is its key columns, then one 11-wide text column per nutrient, the first being
//     the dry-matter column ("DM", "FD_DM" in the NASEM table). Readers find the nutrient block by
//     that column's position, never by a count.
//  2. The INRA table holds LysDI, MetDI and HisDI twice. A lookup by name gives the first; the second
//     is reached by position only.
//  3. Plain columns are kept as they are; every other text column is stored enciphered. Numeric and
//     logical columns are never enciphered.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_types.h"

namespace zelk {

// One entry per column: name, type letter ("C", "N", "L"), width and decimals.
using FieldList = std::vector<DbfField>;

// The five library tables, in the order the log-on converts them.
enum class FeedLibrary { DryMatter, Nrc2001, AirDry, Inra2018, Nasem21 };
inline constexpr FeedLibrary kAllFeedLibraries[] = {FeedLibrary::DryMatter, FeedLibrary::Nrc2001,
                                                    FeedLibrary::AirDry, FeedLibrary::Inra2018,
                                                    FeedLibrary::Nasem21};

// What sets one library table apart from the others; one row per table.
struct FeedLibraryInfo {
  FeedLibrary library;
  const char* kind;              // the kind code: "ZRegular", "NRC2001", "INRA2018", "NASEM21"
  const char* table_file;        // "MATKUMAD7.DBF", ...
  const char* definition_file;   // "ZTMRBMDESC7.DBF", ...
  const char* dry_matter_column; // first nutrient column
  int default_key_columns;       // key columns assumed when the dry-matter column is missing
  const char* record_number_column;  // numeric code column (the starter record's 1 goes here)
  const char* key_setting;       // name of the cipher-key setting
  const char* default_key;       // that setting's built-in value
};

const FeedLibraryInfo& feed_library_info(FeedLibrary library);
// The row whose table file name equals `file_name` exactly (upper case as the program builds it);
// nullptr for any other name.
const FeedLibraryInfo* feed_library_by_file(std::string_view file_name);

// The column list of a library table, key columns then nutrient columns.
FieldList feed_library_fields(FeedLibrary library);
// The plain (never enciphered) columns of a library table, in the order the openers assign them.
std::vector<std::string> feed_library_plain_columns(FeedLibrary library);

// The field lists under the names their callers use.
FieldList KMM_STRCREATE();        // "MATKUMAD7.DBF", dry-matter regular library
FieldList HKM_STRCREATE();        // "MATNRC7.DBF", air-dry regular library
FieldList NRCMAT_STRUCTCREATE();  // "ZNRC01KUMAD.DBF"
FieldList INMAT_STRCREATE();      // "IFUSKUMAD.DBF"
FieldList NASMAT_STRUCTCREATE();  // "NASEMKUMAD.DBF"

// The place in `columns` of the library column a problem's nutrient row reads, nothing when the library
// has none. The same name wins; then the name in another letter case (INRA libraries made before spell
// "Ca" and "VitA" where the INRA models say "CA" and "VITA"); then, for a name no column can carry, the
// name without its hyphens (the NRC models' "VIT-A" is the dry-matter library's "VITA").
std::optional<std::size_t> nutrient_column(const std::vector<std::string>& columns, std::string_view nutrient);

// The nutrient-definition table: NUM, NAME, ABRRE, UNIT, DECIM; the same for every library.
FieldList nutrient_definition_fields();

}  // namespace zelk
