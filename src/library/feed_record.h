// One feed as a record form hands it back to the library editor, and what the editor does with it:
// which key fields each library kind writes, where the feed goes, and the codes and lists the forms
// offer. The forms themselves are windows; everything here is their Qt-free half.
//
// Rules:
//  1. A form returns its feed as a value; nothing is kept between two forms.
//  2. Nutrient values go to the library's nutrient columns by position (row i to the i-th nutrient
//     column), never by name, since the INRA table holds some names twice.
//  3. A new code is never one the library already holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/feed_estimates.h"
#include "library/library_dialogs.h"
#include "library/library_kind.h"
#include "library/library_rows.h"

namespace zelk {

// YYKAYIT: the hand-back of one confirmed record form, its kind's texts and rows under their own names.
struct FeedHandBack {
  // Regular libraries.
  std::string YYADI, YYFIATI, YYGRUBU;
  std::vector<NutrientRow> YYDEGER;
  // INRA 2018 (CYYADI also carries the NRC 2001 name).
  std::string CYYINRFKOD, CYYADI, CYYGRUBU, CYYCUTPRES, CYYGRSTAGE, CYYGSDETAI, CYYFIATI;
  // NASEM 2021.
  std::string CYYUID, CYYFDINDEX, CYYFDNAME, CYYFDCATEG, CYYFDTYPE, CYYFDCONC, CYYFDPRICE;
  // NRC 2001.
  std::string CYYCATEGORY, CYYENEQCLASS, CYYFORAGE;
  std::vector<NutrientRow> AYYDEGER;
  bool save_as = false;  // ISFKAYDET
  int DWIRECNO = 0;      // INRA new feed: the record it goes before (past the last: appended)
};

// Where and what the editor writes for a confirmed form of `kind` (a new feed when `new_feed`).
FormFeed placed_feed(const LibraryKindRow& kind, const FeedHandBack& back, bool new_feed);

// The distinct non-empty values of a field in record order, trailing blanks removed.
std::vector<std::string> distinct_values(const LibraryTable& table, const std::string& field);

// The code after `code` (two letters and a number): the next number at the number's width that no
// code in `used` has (FE0001 gives FE0002, FE0099 gives FE0100).
std::string next_free_code(const std::string& code, const std::vector<std::string>& used);

// The code and place of a new INRA feed of the group `prefix`: the next free code after the last feed
// of the first run of feeds with that prefix, placed right after the run; a group without feeds
// starts at prefix + "0010" and is appended.
struct InraCodePlace {
  std::string code;
  int DWIRECNO = 0;
};
InraCodePlace SYMGRUP(const LibraryTable& table, const std::string& prefix);

// A value typed into a form's value cell: decimal comma to point, only "-.0123456789" kept, the
// decimals cut to the nutrient's `decimals`, rounded half up to at most `ceiling` decimals and shown
// with `ceiling` decimals, 11 wide. Empty or digit-less text gives an empty cell.
std::string typed_value_cell(std::string_view typed, int decimals, int ceiling);

// Leading digits of a text as a number (0 when there are none), as the NASEM index is read.
int leading_number(const std::string& text);

}  // namespace zelk
