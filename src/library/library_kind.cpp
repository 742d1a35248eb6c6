/*
 * Holds the fixed description of each library kind the editor can open (regular, INRA 2018, NASEM
 * 21 and NRC 2001) and looks one up by its CRMTYPE. Each row gives the kind's name and code
 * fields, its price column and decimal caps, the columns column arithmetic refuses with the
 * refusal text, the key columns with captions, alignment and editability, and the controls and
 * menu items to disable. The table is built once and lives for the rest of the program, so a
 * LibraryKindRow reference handed out, like the one LibraryEditor keeps in kind_, stays valid.
 */
#include "library/library_kind.h"

namespace zelk {
namespace {

using A = ColumnAlign;
namespace C = editor_control;
namespace M = editor_menu;

// A function-local static builds the table on the first call only, and C++11 makes that first
// initialisation thread safe. A LibraryEditor's kind_ initialiser calls in here, so the table is
// always built before it is read, whatever order other files' globals start in.
const std::vector<LibraryKindRow>& kinds() {
  // Designated initialisers must name members in the order LibraryKindRow declares them. A member
  // left out keeps its default, so each row sets only what differs from it.
  static const std::vector<LibraryKindRow> rows{
      {.crmtype = "ZRegular",
       .name_field = "YM_ADI",
       .code_field = "KOD",
       .price_column = 3,
       .decimals_cap = 4,
       .column_math_decimals = 4,
       .math_refused = {"KOD", "YM_ADI", "GRUBU"},
       .math_refusal = "For arithmetic, first choose a numerical column!",
       .key_fields = {"KOD", "YM_ADI", "FIATI", "GRUBU"},
       .key_columns = {{"KOD", "Cod", A::Centre, false},
                       {"YM_ADI", "Feed Ingredient Name", A::Left, true},
                       {"FIATI", "Price", A::Default, true},
                       {"GRUBU", "Group", A::Centre, true}},
       .frozen_columns = 2,
       .disabled_menu_items = {M::kSlide}},
      {.crmtype = "INRA2018",
       .name_field = "YM_ADI",
       .code_field = "KOD",
       .price_column = 8,
       .decimals_cap = 2,
       .column_math_decimals = 2,
       .math_refused = {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI"},
       .math_refusal = "For arithmetic, first choose a numerical column!",
       .key_fields = {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI"},
       .key_columns = {{"KOD", "Cod", A::Centre, false},
                       {"INR_FKOD", "INRA FI Code", A::Centre, false},
                       {"GRUBU", "Group", A::Centre, false},
                       {"YM_ADI", "Feed Ingredient Name", A::Left, true},
                       {"CUT_PRES", "Cut/Preserve", A::Left, true},
                       {"GR_STAGE", "Growth Phase", A::Left, true},
                       {"GS_DETAI", "Growth Phase Detail", A::Left, true},
                       {"FIATI", "Price", A::Default, true}},
       .frozen_columns = 4,
       .disabled_controls = {C::PBEDHES, C::PBARAGIR},
       .disabled_menu_items = {M::kSlide, M::kInsert, M::kSelect},
       .form_marks_changed_first = true,
       .form_append_failure_caption = "Hata...",
       .form_append_failure = "Kayıt ekleme başarısız!"},
      {.crmtype = "NASEM21",
       .name_field = "FD_NAME",
       .code_field = "FD_INDEX",
       .renumbers = false,
       .new_row_uid = "NRC16F",
       .price_column = 7,
       .decimals_cap = 3,
       .column_math_decimals = 2,
       .math_refused = {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC"},
       .math_refusal = "First, choose a numeric column!",
       .key_fields = {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC", "FD_PRICE"},
       .key_columns = {{"UID", "|-->UID<--|", A::Centre, false},
                       {"FD_INDEX", "Index", A::Centre, true},
                       {"FD_NAME", "Feed Ingredient Name", A::Left, true},
                       {"FD_CATEGRY", "Feed Category", A::Left, true},
                       {"FD_TYPE", "Feed Type", A::Left, true},
                       {"FD_CONC", "Feed Con.", A::Right, true},
                       {"FD_PRICE", "Price", A::Right, true}},
       .frozen_columns = 4,
       .disabled_menu_items = {M::kSlide, M::kInsert, M::kSelect},
       .form_marks_changed_first = true},
      {.crmtype = "NRC2001",
       .name_field = "FEEDNAME",
       .code_field = "CODE",
       .price_column = 0,
       .decimals_cap = 4,
       .column_math_decimals = 4,
       .math_refused = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"},
       .math_refusal = "Önce sayısal bir kolon seçiniz!",
       .key_fields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"},
       .key_columns = {{"Code", "Cod", A::Centre, false},
                       {"FeedName", "Feed Ingredient Name", A::Left, false},
                       {"Category", "Category", A::Left, false},
                       {"EnEqClass", "Energy Class", A::Left, false},
                       {"ForageDesc", "Roughage Definition", A::Left, false}},
       .frozen_columns = 2,
       .grid_editable = false,
       .disabled_controls = {C::CB_OEDIT, C::PBYMSIL, C::PBCOARITME, C::PBBMBAGLA, C::PBARAGIR},
       .disabled_menu_items = {M::kSlide, M::kCut, M::kCopy, M::kPaste, M::kInsert, M::kDelete,
                               M::kInterpolate, M::kColumnArithmetic}},
  };
  return rows;
}

}  // namespace

// Matches CRMTYPE exactly and case-sensitively, and the first match wins. For example, "NRC2001"
// returns the fourth row, while "nrc2001" or an empty text matches no row.
const LibraryKindRow& library_kind_row(std::string_view crmtype) {
  for (const auto& row : kinds()) {
    if (row.crmtype == crmtype) return row;
  }
  // An unknown kind falls back to the first row, the regular library, so a caller always gets a
  // row and never needs a null check. "nrc2001" thus gets the regular layout.
  return kinds().front();
}

}  // namespace zelk
