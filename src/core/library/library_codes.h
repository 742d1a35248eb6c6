// The code column of a feed library numbers its rows; a number the column cannot hold would be
// stored as asterisks and read back blank. Every path that adds a row to a library asks first.
#pragma once

#include "platform/dbf/dbf_types.h"

namespace zelk {

// The largest code (a row number) the code field's digits hold.
long long library_code_limit(const DbfField& code_field);
// TRUE when `code` (a row number, from 1) fits the code field's digits.
bool library_code_fits(const DbfField& code_field, long long code);

// The refusal of a row that does not fit, whichever path adds it.
inline constexpr const char* kLibraryFullText =
    "The DM based matrix is full, no more feed ingredients can be added to it..!";

}  // namespace zelk
