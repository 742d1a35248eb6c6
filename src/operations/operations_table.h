// The operations table ZPRO_ISLETME.DBF in the data root, one row per operation (farm or other
// enterprise), and the folders that belong to an operation.
//
// Rules:
//  1. The first row is the "Base" operation, whose root is the data root itself. Every other
//     operation's root is <data root>/Isletme/<code>, its formula folder the root's "Data".
//  2. Codes are compared after trimming blanks on both sides, letter case as stored. A code becomes a
//     folder name, so only codes that name an entry inside their folder are accepted
//     (is_usable_operation_code); nothing ever builds a path from any other code.
//  3. Every table is opened by its full path; the search path holds only the program's own folders.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/feed_library_layouts.h"

namespace zelk {

inline constexpr const char* kBaseOperation = "Base";
inline constexpr const char* kOperationsTableFile = "ZPRO_ISLETME.DBF";
inline constexpr int kOperationCodeWidth = 15;

// The nine fields of an operation row, in table order.
inline constexpr std::array<const char*, 9> kOperationFields = {
    "OPERCODE", "PRODUCER", "ADRESS1", "ADRESS2", "ADRESS3", "POSTCODE", "TELNUMBR", "FAXNUMBR", "EMAIL"};

// The nine texts of one operation row, in the order of kOperationFields.
using OperationRow = std::array<std::string, 9>;

std::string operations_table_path();
FieldList ISLTMLRDBFSTRUCT();
// The contents of the "Base" row a new table receives.
OperationRow default_operation_row();

bool CREATEISLETDBF(const std::string& path);
bool ISISLETMEEXIST();
bool TEMRASDBFKONT();
void SETISLPATH();

// True when the trimmed code can name the operation's folder: at most 15 characters, and an entry
// directly inside its folder (no separators, not "." or "..").
bool is_usable_operation_code(std::string_view code);
// The root folder of an operation (rule 1); empty for a code that is not usable.
std::string operation_root(std::string_view code);
// Makes an operation current: CISLKODU, CISLPATH, CDATAPATH and the search path. False (nothing
// changed) for a code that is not usable.
bool set_current_operation(std::string_view code);

// The trimmed, non-empty codes of the table in table order; opens and closes the table (the opener
// shows its messages). Empty when it cannot be opened.
std::vector<std::string> operation_codes();

}  // namespace zelk
