// The four kinds of feed library the editor handles, as one table: what sets a kind apart is data
// (its name and code columns, its price column, its refusals, its captions, what it disables), so the
// editor's commands read the row of the open kind and never test the kind themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The kind of the library chosen in the shell's "&Select a Matrix": "ZRegular" (both regular
// libraries), "NRC2001", "INRA2018" or "NASEM21". The shell sets it before a library window opens.
inline std::string CRMTYPE = "ZRegular";

enum class ColumnAlign { Default, Left, Centre, Right };

struct KeyColumnDesc {
  std::string field;    // compared without regard to case: the NRC table spells "Code", "FeedName"
  std::string caption;  // the second caption line
  ColumnAlign align = ColumnAlign::Default;
  bool editable = true;
};

// The editor's controls and context-menu items by their numbers.
namespace editor_control {
inline constexpr int CB_OEDIT = 101, PBFORM = 103, PBYMEKLE = 104, PBYMSIL = 105, PBHELP = 106,
                     PBCOARITME = 107, PBBMBAGLA = 108, PBARAGIR = 109, PBCIKIS = 110, PBHESMAK = 111,
                     PBGOTOP = 112, PBPREVIOUS = 113, PBGONEXT = 114, PBGOBOTTOM = 115, PBKAYDET = 116,
                     SLE_ARA = 117, PBARA = 118, PBDCADHES = 119, PBEDHES = 120;
}  // namespace editor_control
namespace editor_menu {
inline constexpr int kEdit = 20996, kCut = 20997, kCopy = 20998, kPaste = 20999, kForm = 21001,
                     kAdd = 21003, kInsert = 21004, kDelete = 21005, kSelect = 21007, kSlide = 21008,
                     kColumnArithmetic = 21010, kInterpolate = 21011;
}  // namespace editor_menu

struct LibraryKindRow {
  std::string crmtype{};
  std::string name_field{};      // searched by the type-ahead search; the interpolation prompt's name
  std::string code_field{};      // numbers the rows
  bool renumbers = true;       // existing rows take their record number as code after a row change
  std::string new_row_uid{};     // a blank row's UID (NASEM: the UID of a feed the user adds)
  int price_column = 0;        // 0: none
  int decimals_cap = 4;        // at most this many decimals in a typed nutrient value
  int column_math_decimals = 4;
  std::vector<std::string> math_refused{};  // key columns column arithmetic refuses
  std::string math_refusal{};
  std::vector<std::string> key_fields{};    // left out of the interpolation's nutrient list
  std::vector<KeyColumnDesc> key_columns{};
  int frozen_columns = 2;
  bool grid_editable = true;
  std::vector<int> disabled_controls{};
  std::vector<int> disabled_menu_items{};
  // A record form's new feed: the editor is marked changed before the feed is placed (so also when the
  // append fails), and the box of a failed append.
  bool form_marks_changed_first = false;
  std::string form_append_failure_caption = "Error...";
  std::string form_append_failure = "Adding record failed!";
};

// The row of a kind; any other text gets the regular row, as the program's commands fall back to it.
const LibraryKindRow& library_kind_row(std::string_view crmtype);

}  // namespace zelk
