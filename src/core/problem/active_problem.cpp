/*
 * Holds the column-name tables of each row kind, the open problem's type and change-flag logic,
 * its reset and the header of a new problem. row_columns picks a table by kind and by type, 'G'
 * against anything else, and column_index searches that table. type() reads the header's first
 * cell, and is_ration and every column choice depend on it. reset empties the lists and totals,
 * clears the flags and, through reset_model_inputs, the requirement-model inputs of the single
 * ActiveProblem that active_problem() hands out.
 */
#include "core/problem/active_problem.h"

#include <algorithm>

namespace zelk {
namespace {

using Names = std::vector<std::string_view>;

// Each name's position must equal its constant in active_problem.h, because column_index returns
// the position: YMAZFIAT stands at 6 here and at 8 in kFeedG. The ration tables of nutrients,
// ratios and groups stop at 11 names, without the two evaluation columns a window adds.
const Names kFeedK = {"YMNAME",   "YMPRICE",  "YMFIX",    "YMLLIMIT", "YMULIMIT", "YMACOZUM",
                      "YMAZFIAT", "YMOCOZUM", "YMCFARKI", "YMKCOZUM", "YMKCFARKI"};
const Names kFeedG = {"YMNAME",    "YMPRICE",  "YMFIX",    "YMLLIMIT", "YMULIMIT",
                      "YMACOZUM",  "YMYUZDEKM", "YMGVERMIK", "YMAZFIAT", "YMOCOZUM",
                      "YMCFARKI",  "YMKCOZUM", "YMKCFARKI", "YMMCOZUM", "YMMCFARKI"};
const Names kNutrientK = {"BMNAME",   "BMUNIT",   "BMFIX",    "BMLLIMIT",
                          "BMULIMIT", "BMACOZUM", "BMSPRICE", "BMKMYYUZ",
                          "BMOCOZUM", "BMCFARKI", "BMKCOZUM", "BMKCFARKI"};
const Names kNutrientG = {"BMNAME",   "BMUNIT",   "BMFIX",    "BMLLIMIT", "BMULIMIT", "BMACOZUM",
                          "BMSPRICE", "BMOCOZUM", "BMCFARKI", "BMKCOZUM", "BMKCFARKI"};
const Names kRatio = {"BMONAME1",  "BMONAME2",  "BMOFIX",    "BMOLLIMIT", "BMOULIMIT", "BMOACOZUM",
                      "BMOSPRICE", "BMOOCOZUM", "BMOCFARKI", "BMOKCOZUM", "BMOKCFARKI"};
const Names kGroupK = {"YMGNAME",   "YMGFIX",  "YMGLLIMIT", "YMGULIMIT", "YMGACOZUM",
                       "YMGGFIAT",  "YMGOCOZUM", "YMGCFARKI", "YMGKCOZUM", "YMGKCFARKI"};
const Names kGroupG = {"YMGNAME",   "YMGFIX",    "YMGLLIMIT", "YMGULIMIT",
                       "YMGACOZUM", "YMGYZDKMT", "YMGGFIAT",  "YMGOCOZUM",
                       "YMGCFARKI", "YMGKCOZUM", "YMGKCFARKI"};

// Only spaces are trimmed; an all-blank text gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string_view> row_columns(RowKind kind, char type) {
  // Any type other than 'G', 0 for a missing header included, gets the 'K' table; ratio rows share
  // one table for both types.
  const bool ration = type == 'G';
  switch (kind) {
    case RowKind::Feed: return ration ? kFeedG : kFeedK;
    case RowKind::Nutrient: return ration ? kNutrientG : kNutrientK;
    case RowKind::Ratio: return kRatio;
    case RowKind::Group: return ration ? kGroupG : kGroupK;
  }
  return {};
}

int column_index(RowKind kind, char type, std::string_view name) {
  const auto names = row_columns(kind, type);
  const auto at = std::find(names.begin(), names.end(), name);
  // column_index(Feed, 'G', "YMAZFIAT") is 8 and column_index(Feed, 'K', "YMAZFIAT") is 6;
  // "YMYUZDEKM" gives -1 for 'K'.
  return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

char ActiveProblem::type() const {
  if (AAKTPARM.empty()) return 0;
  // The type cell is trimmed of spaces, so " G " counts as 'G'; any other text gives 0, like an
  // empty header.
  const std::string t = trimmed(AAKTPARM[parm::kType]);
  if (t == "K" || t == "G") return t[0];
  return 0;
}

bool ActiveProblem::asks_to_save() const {
  // LANIDATACHG is left out here; it counts only in any_changed.
  return LYMCHG || LYMLISTCHG || LYMMANCHG || LBMCHG || LBMOCHG || LGRPCHG || LMATCHG ||
         LPARMCHG || LBAZCHG;
}

bool ActiveProblem::any_changed() const { return asks_to_save() || LANIDATACHG; }

void ActiveProblem::clear_flags() {
  LYMCHG = LYMLISTCHG = LYMMANCHG = LBMCHG = LBMOCHG = false;
  LGRPCHG = LMATCHG = LPARMCHG = LBAZCHG = LANIDATACHG = false;
}

void ActiveProblem::reset_model_inputs() {
  CREQMODEL.clear();
  NNRC89TYPE = 0;
  ANRC89GROW.clear();
  ANRC89LACT.clear();
  ANRC89BULL.clear();
  NBCTYPE = 0;
  NBCP1DEGER = 0.0;
  // The beef model's net energy belongs to the problem that took it: another problem must not save it.
  NBCNETOT = 0.0;
  ABCPAGE1.clear();
  ABCPAGE2.clear();
  ABCPAGE3.clear();
  ABCPAGE4.clear();
  ANRC01PAGE1.clear();
  ANRC01PAGE2.clear();
  ANRC01PAGE3.clear();
}

// Neither this nor reset_model_inputs touches NRASYONBAZ or NREQSYSTEM, so both keep their values
// until set again.
void ActiveProblem::reset() {
  AAKTPARM.clear();
  AAKTADESC.clear();
  AAKTYM.clear();
  AAKTYMADI.clear();
  AAKTYMSTOK.clear();
  AAKTYMMAN.clear();
  AAKTBM.clear();
  AAKTBMADI.clear();
  AAKTBMBIRIM.clear();
  AAKTBMO.clear();
  AAKTGRP.clear();
  AAKTGRPADI.clear();
  AAKTMAT.clear();
  AAKTGMAT.clear();
  clear_flags();
  NCOZSAY = 0;
  NCOZMALIYET = NTOTDM = NKAYMALIYET = NKAYTOPLAM = 0.0;
  reset_model_inputs();
}

ActiveProblem& active_problem() {
  // A function-local static is built on the first call and then shared by every caller for the
  // rest of the run.
  static ActiveProblem problem;
  return problem;
}

std::vector<std::string> new_problem_header(char type, const std::string& capacity,
                                            const std::string& currency,
                                            const std::string& weight_unit,
                                            int requirement_system) {
  // Only empty settings are replaced, so a text of blanks is kept as given. Any type other than
  // 'G' builds a 'K' header.
  std::vector<std::string> header{std::string(1, type == 'G' ? 'G' : 'K'),
                                  capacity.empty() ? "1000.00" : capacity,
                                  currency.empty() ? "TL" : currency,
                                  weight_unit.empty() ? "Kg" : weight_unit};
  if (type == 'G') {
    // For a ration, positions 4 and 5 are the saved cost and total cells. With system 2 the header
    // is {"G", "1000.00", "TL", "Kg", blank, blank, "1", "2"}.
    header.insert(header.end(), {kBlankCell, kBlankCell, "1", std::to_string(requirement_system)});
  } else {
    const std::string blank40(40, ' ');
    // The three 40-blank texts fill the company, feed name and preparer positions; the blank cell
    // is the saved cost at position 7.
    header.insert(header.end(), {blank40, blank40, blank40, kBlankCell});
  }
  return header;
}

}  // namespace zelk
