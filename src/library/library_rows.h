// The feed library as the editor holds it: every record of the table as a row of texts, in the
// table's own order, and the nutrient definitions beside it.
//
// Rules:
//  1. Row k is record k. Nothing matches rows and records by code or name; Save writes the rows in
//     their order, so moving a row moves its record.
//  2. A row holds one text per field: text fields as stored (padded to their width, nutrient values
//     deciphered), numbers as their plain digits ("12"), logicals as "T", "F" or "" (no value).
//  3. Save never writes over the library in place. The new table is written beside it through the
//     enciphering server with the rules and key the opener applied, synced, and renamed over the
//     library only when complete; the library stays locked by its opener meanwhile. Any failure
//     names its cause and leaves the library exactly as it was.
//  4. No row is written with a code its code column cannot hold: such a save is refused whole.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "library/library_kind.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

struct NutrientDef {
  int NUM = 0;
  std::string NAME;
  std::string ABRRE;
  std::string UNIT;
};

// One row: the texts of its cells one after the other in one buffer, with the end of each, as a
// record holds its fields. A string per cell took twice the memory, and touching that memory for the
// first time cost a large library's opening more than the reading did.
class LibraryRow {
 public:
  LibraryRow() = default;
  LibraryRow(std::initializer_list<std::string_view> cells);

  std::size_t size() const { return ends_.size(); }
  // The text of cell j (j < size()).
  std::string_view operator[](std::size_t j) const {
    const std::size_t start = j == 0 ? 0 : ends_[j - 1];
    return std::string_view(text_).substr(start, ends_[j] - start);
  }
  void push_back(std::string_view text);
  // Cell j takes the text; a shorter row first grows by empty cells.
  void set(std::size_t j, std::string_view text);
  // Empties the row and keeps its memory (a row being built).
  void clear();
  bool operator==(const LibraryRow& other) const = default;

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;
};

struct LibraryTable {
  std::vector<DbfField> fields;
  std::vector<LibraryRow> rows;
  int field_pos(std::string_view name) const;  // from 1, without regard to case; 0 when missing
  // The text of record r, column c (both from 1); empty outside the rows and the row's cells.
  std::string_view cell(int r, int c) const;
};

// The text without leading and trailing blanks, or without trailing ones; field names compared
// without regard to case (the NRC 2001 table spells some in mixed case).
std::string trim_blanks(std::string_view text);
std::string trim_right_blanks(std::string_view text);
bool same_field_name(std::string_view a, std::string_view b);

// A stored value as a row text, and back (rule 2).
std::string row_text(DbfValue value, const DbfField& field);
DbfValue stored_value(std::string_view text, const DbfField& field);
// A row with every field blank (text fields as blanks of their width).
LibraryRow blank_row(const std::vector<DbfField>& fields);

// The definitions of the nutrient columns, every record in table order (also one without an
// abbreviation), and their decimals. Reads the table at `path`, or with an empty path the fixed
// NRC 2001 definition table of the operation. False after the opener's message.
bool read_nutrient_definitions(const std::string& path, std::vector<NutrientDef>& defs,
                               std::vector<int>& decimals);

// Opens the library of the kind through its opener (which shows its own message and sets WRMKEYCOLS).
bool open_library_of_kind(const LibraryKindRow& kind, const std::string& library_path);
// Reads every record of the library that the opener left in ORMSERVER, then closes it.
LibraryTable read_open_library();

// Whether every row's code fits the code column (rule 4): the kinds that renumber their rows give
// row k the code k; the others keep each row's own code.
bool row_codes_fit(const LibraryKindRow& kind, const LibraryTable& table);

// Writes the rows over the library (rules 3 and 4). False after a message (owned by `owner`); the
// library is then unchanged. `fs` is the file system the new table goes through (tests slide a
// faulty one underneath).
bool write_library_rows(const LibraryKindRow& kind, const std::string& library_path,
                        const LibraryTable& table, WindowHandle owner = {}, DbfFileSystem* fs = nullptr);

}  // namespace zelk
