// The work of the problem-file commands that needs no window: the name and layout tests, the
// saved-solution marks, the nutrient display list, the conversion of an older layout and the Save As
// copy. Both file-replacing steps write the new table beside its target under a temporary name and
// rename it into place only when it is complete, so a failure at any point leaves the old file as it
// was (or, for Save As, the existing target).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {

// TRUE when the last four characters, upper-cased, are ".ZVD".
bool has_problem_extension(std::string_view file);

// A table of an older layout: fewer fields than the problem file has now, or a feed-name field
// narrower than 30.
bool is_older_layout(const DbfTable& table);

// Rewrites the older-layout problem file open in OAKTSERVER in the current layout at its own path.
// Loads it into the active problem, closes OAKTSERVER, writes the converted table beside the file and
// renames it over the file. FALSE (with the loader's or the writer's message) leaves the file as it was
// and no problem open. `fs` is the file system underneath (tests pass a faulty one).
bool ESKIDDONUSTUR(WindowHandle owner, DbfFileSystem* fs = nullptr);

// The saved-solution marks of a loaded problem: a kind's mark is set when one of its rows carries a
// saved solution; marks are never cleared here. A compound feed also gets NKCOZTOPLAM.
void KAYITLICOZUM();

// Loads the nutrient display list AAKTBMDESC (formulation/cell_rules.h) from the air-dry definitions (compound feed) or the dry-matter ones (ration).
void GETBMDESC();
// Loads AAKTBMDESC from a nutrient-definition table; the list is kept when the table cannot be opened.
void DOGETBMDESC(const std::string& file);
// The text of the box shown for a problem file without a header.
inline constexpr const char* kNoHeaderText =
    "Data type registration error!\r\n\r\nYou need to create this data file again!";

// Save As: writes every record of the open problem file into `target` in layout `kind` (1 and 2 the
// problem file's, 3 the ration copy's), replacing an existing target only once the copy is complete.
// FALSE after a message naming the failed step; the open problem stays open and an existing target
// stays whole.
bool save_problem_copy(WindowHandle owner, const std::string& target, int kind, DbfFileSystem* fs = nullptr);

}  // namespace zelk
