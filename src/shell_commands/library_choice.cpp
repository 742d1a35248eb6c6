/*
 * Lists the five feed-library kinds shown in the menu, tracks which one is marked, and creates a
 * library table per kind. At most one row is marked at a time; CRMTYPE follows the marked row's
 * kind and is cleared whenever nothing is marked.
 */
#include "shell_commands/library_choice.h"

#include "core/folders.h"
#include "core/library/feed_library_create.h"

namespace zelk {
namespace {

std::optional<std::size_t>& marked() {
  // A function-local static, so the mark lasts for the whole run and starts out empty.
  static std::optional<std::size_t> row;
  return row;
}

}  // namespace

const std::array<LibraryMenuKind, 5>& library_menu_kinds() {
  static const std::array<LibraryMenuKind, 5> rows = {{
      {17372, "RMSEC_HK", FeedLibrary::AirDry, "Air Dry Reference Matrix Writing", "Air Dry RM Nutrient Writing", 0},
      {17374, "RMSEC_KME", FeedLibrary::DryMatter, "Dry Matter Based Reference Matrix Writing",
       "DM Based RM Nutrient Writing", 0},
      {17376, "RMSEC_NRC", FeedLibrary::Nrc2001, "NRC-2001 Matrix Writing", "NRC-2001 RM Nutrient Writing", 5},
      {17377, "RMSEC_NASEM", FeedLibrary::Nasem21, "NASEM-2021 Matrix Writing", "NASEM-2021 RM Nutrient Writing", 7},
      {17379, "RMSEC_INRA", FeedLibrary::Inra2018, "INRA-2018 Matrix Writing", "INRA-2018 RM Nutrient Writing", 8},
  }};
  return rows;
}

std::optional<std::size_t> marked_library_kind() { return marked(); }

std::optional<std::size_t> toggle_library_kind(std::size_t row) {
  // Toggling the marked row again clears the mark; toggling any other row moves the mark there.
  if (marked() == row) {
    marked().reset();
    CRMTYPE.clear();
  } else {
    marked() = row;
    CRMTYPE = feed_library_info(library_menu_kinds()[row].library).kind;
  }
  return marked();
}

void reset_library_choice() {
  marked().reset();
  CRMTYPE.clear();
  // Unlike toggling, a reset also clears CRMEDITFILE.
  CRMEDITFILE.clear();
}

std::string library_table_path(const LibraryMenuKind& row) {
  return CISLPATH + "/" + feed_library_info(row.library).table_file;
}

std::string library_definition_path(const LibraryMenuKind& row) {
  return CISLPATH + "/" + feed_library_info(row.library).definition_file;
}

bool RMAT_CREATE1(WindowHandle owner) { return create_library_table(owner, FeedLibrary::AirDry); }
bool RMAT_CREATE2(WindowHandle owner) { return create_library_table(owner, FeedLibrary::DryMatter); }

bool create_library_table(WindowHandle owner, FeedLibrary library) {
  // The two regular kinds share one creator; each of the other three has its own.
  switch (library) {
    case FeedLibrary::AirDry:
      return create_regular_library(owner, FeedLibrary::AirDry);
    case FeedLibrary::DryMatter:
      return create_regular_library(owner, FeedLibrary::DryMatter);
    case FeedLibrary::Nrc2001:
      return RMAT_CREATE_NRC(owner);
    case FeedLibrary::Nasem21:
      return RMAT_CREATE_NAS(owner);
    case FeedLibrary::Inra2018:
      return RMAT_CREATE_IN(owner);
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

}  // namespace zelk
