// The feed library the "Reference Matrices" menu works on. Five check items choose one of the five
// libraries; the regular air-dry and dry-matter libraries share the kind code "ZRegular", so the marked
// item, not CRMTYPE, tells which library the backup, restore and editor commands take.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/library/feed_library_layouts.h"
#include "library/library_kind.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// One row per kind item, in menu order.
struct LibraryMenuKind {
  int item;                        // menu id of the check item
  const char* command;             // the shell command that toggles it
  FeedLibrary library;
  const char* editor_caption;      // library editor
  const char* definition_caption;  // nutrient-definition editor
  std::uint16_t key_columns;       // set before the editor opens; 0: the library's opener sets it
};
const std::array<LibraryMenuKind, 5>& library_menu_kinds();

// The four "Matrix Operations" items, enabled only while a kind is marked.
inline constexpr int kAddDeleteNutrientItem = 17382;
inline constexpr int kEditMatrixItem = 17383;
inline constexpr int kBackupItem = 17385;
inline constexpr int kRestoreItem = 17386;
inline constexpr std::array<int, 4> kLibraryOperationItems = {kRestoreItem, kBackupItem, kEditMatrixItem,
                                                              kAddDeleteNutrientItem};

// The library table last opened in the library editor; empty at start.
inline std::string CRMEDITFILE;

// The marked kind (the row of library_menu_kinds()), none at start.
std::optional<std::size_t> marked_library_kind();
// Toggles a kind the way its check item does: choosing the marked kind again clears the choice,
// another kind moves the mark. Sets CRMTYPE (library/library_kind.h): the kind code, empty without a
// choice. Returns the marked kind afterwards.
std::optional<std::size_t> toggle_library_kind(std::size_t row);
// Clears the choice (start of the program, and tests).
void reset_library_choice();

// The full paths of a kind's library table and definition table in the operation folder.
std::string library_table_path(const LibraryMenuKind& row);
std::string library_definition_path(const LibraryMenuKind& row);

// Creates the empty regular libraries with their starter record (KOD 1). FALSE after the message.
bool RMAT_CREATE1(WindowHandle owner);
bool RMAT_CREATE2(WindowHandle owner);
// The creator of a kind's library table.
bool create_library_table(WindowHandle owner, FeedLibrary library);

}  // namespace zelk
