// The hand-made ration of an evaluation window (NRC 2001 or NASEM): its rows, the ration file that
// keeps them with the animal (.MAK or .NSM, one table layout), and the library records of its feeds.
// Nothing here knows a feeding system; the windows' own files add what differs.
//
// The ration file, one DBF table: FEEDCODE N 4, FEEDNAME C 35, FEEDQTY/FEEDPERC/FEEDPRIC C 11,
// ANIMDESC C 320.
//   1. Record k holds ration row k; records after the last row are blanked (code 0, texts empty) and
//      stay, so the table never shrinks. A saved file has at least two records.
//   2. ANIMDESC of records 1 and 2 holds token lists (each token followed by ","), every other record
//      an empty one. A list never holds a comma inside a token, and a list wider than the field is
//      refused before anything is written: a cut list would read back as another animal.
//   3. A table that lacks one of the six fields is not a ration file: it is refused, never read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "platform/dbf/dbf_table.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

// One ration row: library code and name, then amount, share (%) and price per kg as fed, each an
// 11-character number text (11 blanks when empty). The name keeps its padding as read.
struct SampleRationRow {
  int code = 0;
  std::string name;
  std::string amount = kBlankCell;
  std::string percent = kBlankCell;
  std::string price = kBlankCell;
  bool operator==(const SampleRationRow&) const = default;
};

// The position of the field `name` among `fields` (a feed library's field names, in its records'
// order), compared without case as the libraries' names are; fields.size() when it is not there. The
// definitions editor can rebuild a library with another column set, so values are read by name.
std::size_t field_position(const std::vector<std::string>& fields, std::string_view name);
// The names among `needed` that `fields` lacks, in `needed`'s order, each once.
std::vector<std::string> missing_fields(const std::vector<std::string>& fields, const std::vector<std::string>& needed);

inline constexpr std::size_t kAnimDescWidth = 320;

std::vector<DbfField> sample_ration_fields();

// A token list: every token followed by ","; a "," inside a token becomes "." (numbers are typed with
// either separator, and a comma would split the token on reading).
std::string token_list(const std::vector<std::string>& tokens);
// The tokens of a stored list: trimmed, split at ","; the part after the last comma only when not blank.
std::vector<std::string> split_tokens(std::string_view text);

// A feed code as stored: a whole number of the int range other than 0; nothing for anything else (a
// file with decimals in FEEDCODE, or a wider field, can hold 0.5 or 5e12).
std::optional<int> feed_code_of(double stored);

// What a ration file holds: the rows of its records whose code is not 0 and whose name is not blank,
// and the tokens of ANIMDESC of records 1 and 2. A row whose code is no feed code is left out and its
// name (trimmed) listed in `refused`.
struct SampleRationTable {
  std::vector<SampleRationRow> rows;
  std::vector<std::string> first;
  std::vector<std::string> second;
  std::vector<std::string> refused;
};

// Said, with the names, after a load that left rows out for their codes.
inline constexpr const char* kCodeRefusedText =
    "These rows have a feed code that is not a whole number of at most 4 digits and were left out: ";
std::string refused_rows_text(const std::vector<std::string>& names);

// Why `table` would not keep a save whole, in the program's words: the first row whose code, name or
// cells do not fit their fields (named), or a description text (`descriptions`, the ANIMDESC texts)
// wider than ANIMDESC; nothing when all fits. A cut text or a code stored as "****" is lost on the
// next load while the save would report success.
std::optional<std::string> save_misfit(const DbfTable& table, const std::vector<SampleRationRow>& rows,
                                       const std::vector<std::string>& descriptions);
std::string description_too_long_text(std::size_t width);
inline constexpr const char* kRowTooWideText = " does not fit the ration file's fields...\r\n\r\nThe file was not saved.";

// Reads an open ration table. Nothing (and the missing field's name in `missing`) for a table that
// lacks one of the six fields.
std::optional<SampleRationTable> read_sample_ration(DbfTable& table, std::string* missing = nullptr);

// Writes `rows` into an open ration table from record 1 (rule 1); `first` and `second`, when given,
// replace ANIMDESC of records 1 and 2. FALSE, and nothing written, when save_misfit finds something the
// table cannot hold (the caller says what); FALSE when a record could not be written (the table's status
// says why).
bool write_sample_ration(DbfTable& table, const std::vector<SampleRationRow>& rows,
                         const std::optional<std::string>& first, const std::optional<std::string>& second);

// Writes a whole new ration file at `path`: the table is built beside it under a temporary name and
// renamed over it once complete, so a failure leaves an existing file byte for byte as it was (and
// no temporary file behind). Empty on success, else what failed.
std::optional<DbfStatus> write_sample_ration_file(const std::string& path, const std::vector<SampleRationRow>& rows,
                                                  const std::optional<std::string>& first,
                                                  const std::optional<std::string>& second,
                                                  DbfFileSystem* fs = nullptr);

// The file name a typed name gives: a trailing `extension` (any case) of a longer name dropped, blanks
// trimmed, | : . \ * / < > turned into "_", then `extension` (".NSM", ".MAK").
std::string sample_ration_file_name(std::string_view typed, std::string_view extension);

// The library records of the rows: each row takes the first record whose `code_field` equals its code
// (a code met twice is found for its first row only) and the record's name (`name_field`) when their
// first 20 characters differ; rows without a record are removed and their names (trimmed) returned.
// The records' fields come in the library's order, the first five as read, the rest as numbers.
struct SampleRecords {
  std::vector<SampleRecord> records;
  std::vector<std::string> missing;
  bool changed = false;
};
SampleRecords fetch_sample_records(PickerLibrary& library, std::vector<SampleRationRow>& rows,
                                   std::string_view code_field, std::string_view name_field);

}  // namespace zelk
