// The problem file: one DBF table ("*.ZVD", and the Save As copies "*.ZKD" and "*.RVD").
//
// Rules of the format:
//  1. Record k carries feed k, nutrient k, ratio k and group k, each kind in its own fields; a row of
//     a kind is present where its name field is not blank (a ratio: both names).
//  2. Independently, YMBMAT of records 1, 2, ... carries the text stream: the matrix rows, the
//     marker "Prm_Bilgileri_Kaydi", the header, the marker "Grup_Bilgileri_Kaydi", the membership
//     rows and, for NRC rations, the marker "BIT_Bilgileri_Kaydi" with the model inputs.
//  3. Every item of a stream text is followed by a comma, the last one too; a reader drops what
//     follows the last comma. No item holds a comma.
//  4. A stream text holds at most 1024 characters, so a matrix row at most 85 cells of 12.
//  5. The table is rewritten as a whole: the new table is written beside the old one and renamed
//     into place, so a crash mid-save leaves the previous file whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_table.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

inline constexpr std::string_view kParmMarker = "Prm_Bilgileri_Kaydi";
inline constexpr std::string_view kGroupMarker = "Grup_Bilgileri_Kaydi";
inline constexpr std::string_view kModelMarker = "BIT_Bilgileri_Kaydi";
inline constexpr std::size_t kStreamWidth = 1024;

// The 28 fields of a problem file "*.ZVD" / "*.ZKD", and of a ration copy "*.RVD" (whose four feed
// limit and solution fields are 11 wide instead of 12).
std::vector<DbfField> DATAFILESTRUCT();
std::vector<DbfField> ZTMR_DATAFILESTRUCT();

// A problem file in memory: its fields and every record's values, so that a load reads and a save
// writes the whole table at once.
struct ProblemTable {
  std::vector<DbfField> fields;
  std::vector<std::vector<DbfValue>> records;
  std::vector<bool> deleted;

  bool has(std::string_view field) const { return index(field) >= 0; }
  // 0-based position of a field (letter case ignored), -1 when the table lacks it.
  int index(std::string_view field) const;
  std::size_t size() const { return records.size(); }
  // Text of a field of record r (0-based) as stored, trailing blanks included; "" when missing.
  std::string text(std::size_t r, std::string_view field) const;
  std::optional<bool> logical(std::size_t r, std::string_view field) const;
  // Writes a field of record r; nothing when the table lacks the field.
  void set(std::size_t r, std::string_view field, DbfValue value);
  // Appends a blank record and returns its position.
  std::size_t append();
};

// Reads every record of an open table; empty after a read error (the table's status tells which).
std::optional<ProblemTable> read_problem_table(DbfTable& table);

// Writes the table over the file of the open `table`: a new table beside it, synced, renamed into
// place, then `table` reopened on it. Empty on success; otherwise the reason, and the old file and
// `table` are as they were.
// `fs` is the file system underneath (tests pass a faulty one); null means the real one.
std::optional<DbfStatus> replace_problem_table(DbfTable& table, const ProblemTable& content,
                                               DbfFileSystem* fs = nullptr);

}  // namespace zelk
