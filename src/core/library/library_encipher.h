// The one-shot conversion of feed libraries stored with plain nutrient values into the enciphered
// form, run after every log-on for the libraries of the chosen operation.
//
// Rules:
//  1. A library counts as enciphered when the values sampled from it hold anything besides digits,
//     "." and "-": an enciphered number cell never does, a plain one (negative numbers included)
//     always does. Samples come from the first records that have a value, not only the first one.
//  2. The converted table is written beside the original under a temporary name, synced, and moved
//     over the original only when complete. A failure anywhere leaves the original as it was and
//     removes the temporary table.
//  3. The original stays open exclusively for the whole conversion, so no one changes it meanwhile.
#pragma once

#include <string_view>

#include "core/library/feed_library_layouts.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {

// TRUE when the text holds a character other than a digit, "." or "-"; FALSE for the empty text.
bool ISRMCRYPT(std::string_view text);

// Converts one library of the current operation when it is stored plain. `fs` is the file system the
// new table is written through (tests slide a faulty one underneath); null means the real one.
// Returns false when a message was shown; true when the library was converted or needed nothing.
bool encipher_plain_library(FeedLibrary library, DbfFileSystem* fs = nullptr);

// The five routines under the names the log-on calls; the argument is ignored (callers pass 0).
void REFMATCRYPT(int ignored = 0);   // MATKUMAD7.DBF
void REFMATCRYPT2(int ignored = 0);  // ZNRC01KUMAD.DBF
void REFMATCRYPT3(int ignored = 0);  // MATNRC7.DBF
void REFMATCRYPT4(int ignored = 0);  // IFUSKUMAD.DBF
void REFMATCRYPT5(int ignored = 0);  // NASEMKUMAD.DBF

// The log-on's step: the progress window without its Stop button, then the five routines in order.
void convert_plain_libraries(WindowHandle owner);

}  // namespace zelk
