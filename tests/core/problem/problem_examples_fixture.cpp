/*
 * Builds the example problems straight into the shared active problem, in the cell layout a load
 * leaves behind, so tests can compare a loaded file with them. Each make_ function starts from
 * reset() (make_compound_feed through make_small_compound_feed), sets the header first and then
 * adds feeds, nutrients, ratios and groups through helpers that push onto each name list and its
 * row list together, so index k means the same row in every list. The helpers pick their column
 * counts by is_ration(). mark_everything_changed selects every part for the next save, and
 * snapshot copies the stored parts for comparison.
 */
#include <gtest/gtest.h>

#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_examples.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_text.h"

namespace zelk::test {
namespace {

using problem_text::pad_right;
using problem_text::str_num;

// Width 11 with 3 decimals, so n3(5.25) gives "      5.250"; n4 keeps 4 decimals, so n4(1) gives "
// 1.0000".
std::string n3(double v) { return str_num(v, 11, 3); }
std::string n4(double v) { return str_num(v, 11, 4); }
// A copy of the blank cell, used to pad rows to their full column count.
const std::string B = kBlankCell;

// Appends one feed to the key list, the stock list and the row list. The shown name is "code-name"
// for an INRA feed (FV0123 and Çayır otu give "FV0123-Çayır otu") and otherwise the name padded to
// 30. A ration row gets six blanks and then four cells with `fed` third, 15 cells in all, and its
// manual value goes onto AAKTYMMAN; a compound-feed row stops at 11 cells and leaves the manual
// list untouched.
void add_feed(const std::string& name, const std::string& key, double price, const std::string& fix,
              const std::string& low, const std::string& high, bool stock, const std::string& manual,
              const std::string& fed, bool inra) {
  ActiveProblem& p = active_problem();
  p.AAKTYMADI.push_back(key);
  p.AAKTYMSTOK.push_back(stock);
  const std::string shown = inra ? key + "-" + name : pad_right(name, 30);
  CellRow row{shown, n3(price), fix, low, high};
  if (p.is_ration()) {
    row.insert(row.end(), 6, B);
    row.insert(row.end(), {B, B, fed, B});
    p.AAKTYMMAN.push_back(manual);
  } else {
    row.insert(row.end(), 6, B);
  }
  p.AAKTYM.push_back(row);
}

// The row is name padded to 15, unit padded to 11, then fix, low and high, plus 6 blanks for a
// ration or 7 for a compound feed.
void add_nutrient(const std::string& name, const std::string& unit, const std::string& fix,
                  const std::string& low, const std::string& high) {
  ActiveProblem& p = active_problem();
  p.AAKTBMADI.push_back(name);
  p.AAKTBMBIRIM.push_back(unit);
  CellRow row{pad_right(name, 15), pad_right(unit, 11), fix, low, high};
  row.insert(row.end(), p.is_ration() ? 6 : 7, B);
  p.AAKTBM.push_back(row);
}

// Only the lower limit is set; the row has 11 cells like a ration nutrient row.
void add_ratio(const std::string& a, const std::string& b, const std::string& low) {
  CellRow row{pad_right(a, 15), pad_right(b, 15), B, low, B};
  row.insert(row.end(), 6, B);
  active_problem().AAKTBMO.push_back(row);
}

// The group's upper limit sits in the fourth cell; the row is 11 cells for a ration and 10 for a
// compound feed.
void add_group(const std::string& name, const std::string& high) {
  ActiveProblem& p = active_problem();
  p.AAKTGRPADI.push_back(name);
  CellRow row{pad_right(name, 20), B, B, high};
  row.insert(row.end(), p.is_ration() ? 7 : 6, B);
  p.AAKTGRP.push_back(row);
}

}  // namespace

// All five feeds cost 5.25 and are in stock. WEIGHT is fixed at 1, CP must lie between 16 and 18,
// and CALCIUM must be at least 0.9. The matrix has one row per nutrient and one column per feed.
void make_small_compound_feed() {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header('K', "1000.00", "TL", "Kg", 1);
  for (const char* f : {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi", "Kireç taşı"}) {
    add_feed(f, f, 5.25, B, B, B, true, "", "", false);
  }
  add_nutrient("WEIGHT", "Kg/Kg", n3(1), B, B);
  add_nutrient("CP", "%", B, n3(16), n3(18));
  add_nutrient("CALCIUM", "%", B, n3(0.9), B);
  // The WEIGHT row holds five copies of n4(1).
  p.AAKTMAT = {RowList::value_type(5, n4(1)),
               {n4(11.5), n4(8.8), n4(15.4), n4(44), n4(0)},
               {n4(0.05), n4(0.02), n4(0.12), n4(0.3), n4(38)}};
}

// Adds a named header, a saved cost and a limit on each kind of row, so every part of the save has
// content. Soya küspesi (index 3) is taken out of stock, Mısır gets an upper limit of 40, and
// Kireç taşı is fixed at 1.5.
void make_compound_feed() {
  make_small_compound_feed();
  ActiveProblem& p = active_problem();
  p.AAKTPARM[parm::kCompany] = pad_right("Çiftlik Yem A.Ş.", 40);
  p.AAKTPARM[parm::kFeedName] = pad_right("Süt yemi 19", 40);
  p.AAKTPARM[parm::kPreparer] = pad_right("Gül Şahin", 40);
  p.AAKTPARM[parm::kSavedCostK] = n3(7.125);
  p.AAKTYMSTOK[3] = false;
  p.AAKTYM[1][feed_col::YMULIMIT] = n3(40);
  p.AAKTYM[4][feed_col::YMFIX] = n3(1.5);
  add_ratio("CALCIUM", "CP", n3(0.05));
  add_group("Tahıllar", n3(60));
  add_group("Mineraller", B);
  // One row per group and one column per feed: Tahıllar holds Arpa and Mısır, Mineraller holds
  // Kireç taşı.
  p.AAKTGMAT = {{kMemberCell, kMemberCell, kNonMemberCell, kNonMemberCell, kNonMemberCell},
                {kNonMemberCell, kNonMemberCell, kNonMemberCell, kNonMemberCell, kMemberCell}};
}

void make_nrc_ration() {
  ActiveProblem& p = active_problem();
  p.reset();
  // Six header items: the kind, then cost and total written with n3 (142.5 and 21.75).
  p.AAKTPARM = {"G", "25", "TL", "Kg", n3(142.5), n3(21.75)};
  p.NRASYONBAZ = 2;
  p.NREQSYSTEM = 1;
  p.NBCNETOT = 12.3456;
  p.AAKTADESC = {"Animal: Lactating cow", "Live weight: 650 kg", "Milk: 32 kg/day"};
  // The first two feeds carry manual and fed values. Arpa is fixed at 3 and out of stock, with
  // blank manual and fed cells.
  add_feed("Yonca kuru otu", "Yonca kuru otu", 4.5, B, n3(2), B, true, n3(6), n3(6.5), false);
  add_feed("Mısır silajı", "Mısır silajı", 1.2, B, B, n3(9), true, n3(7.5), n3(7), false);
  add_feed("Arpa", "Arpa", 6.1, n3(3), B, B, false, B, B, false);
  add_nutrient("DMI", "Kg/Day", n3(21.5), B, B);
  add_nutrient("NE_L", "Mcal/Day", B, n3(34.2), B);
  add_nutrient("CP", "g/Day", B, n3(3500), n3(4200));
  add_ratio("NE_L", "DMI", n3(1.5));
  add_group("Roughage Act.", B);
  add_group("Concentrate Act.", n3(10));
  p.AAKTMAT = {{n4(1), n4(1), n4(1)},
               {n4(1.32), n4(1.45), n4(1.86)},
               {n4(180), n4(75), n4(115)}};
  p.AAKTGMAT = {{kMemberCell, kMemberCell, kNonMemberCell},
                {kNonMemberCell, kNonMemberCell, kMemberCell}};
  // The model inputs that the save writes after its model marker. NBCTYPE is stored next to the
  // model name as "NRC_BC_01,1,".
  p.CREQMODEL = "NRC_BC_01";
  p.NBCTYPE = 1;
  p.ABCPAGE1 = {"1", "450", "2", "0", "3", "1.2", "6", "7", "8", "9", "10", "11", "12"};
  p.ABCPAGE2 = {"a", "b", "c"};
  p.ABCPAGE3 = {"20", "15.5"};
  p.ABCPAGE4 = {"T", "F"};
  p.NBCP1DEGER = 1.2;
}

void make_inra_ration() {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = {"G", "40", "€", "Kg", B, B};
  p.NRASYONBAZ = 1;
  p.NREQSYSTEM = 2;
  p.NBCNETOT = 0;
  p.AAKTADESC = {"Dairy goat", "60 kg"};
  add_feed("Çayır otu", "FV0123", 3.2, B, B, B, true, n3(1), B, true);
  add_feed("Arpa tanesi", "CE0100", 5.9, B, B, n3(1), true, n3(0.5), B, true);
  add_nutrient("DMI", "Kg/Day", n3(2.4), B, B);
  add_nutrient("UFL", "UF/Day", B, n3(2.2), B);
  // The DMI row keeps this literal cell form instead of n4; the round trip expects it back
  // unchanged.
  p.AAKTMAT = {{"   1.00    ", "   1.00    "}, {n4(0.71), n4(1.09)}};
}

void create_problem_file(const std::string& path) {
  // create returns an empty result on success and carries a description on failure.
  const auto failed = DbfTable::create(path, DATAFILESTRUCT());
  ASSERT_FALSE(failed) << failed->description;
}

void mark_everything_changed() {
  ActiveProblem& p = active_problem();
  p.LYMCHG = p.LYMLISTCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG = true;
  // The manual, basis and animal-data flags are set only for a ration, so a compound feed leaves
  // them false.
  p.LYMMANCHG = p.is_ration();
  p.LBAZCHG = p.LANIDATACHG = p.is_ration();
}

ProblemSnapshot snapshot() {
  const ActiveProblem& p = active_problem();
  // The model inputs are gathered into one list in a fixed order, ending with NBCTYPE and
  // NNRC89TYPE as decimal strings, so any difference in them fails the comparison.
  return {p.AAKTPARM,    p.NRASYONBAZ,  p.NREQSYSTEM, p.NBCNETOT,   p.AAKTADESC,
          p.AAKTYM,      p.AAKTBM,      p.AAKTBMO,    p.AAKTGRP,    p.AAKTMAT,
          p.AAKTGMAT,    p.AAKTYMADI,   p.AAKTBMADI,  p.AAKTBMBIRIM, p.AAKTGRPADI,
          p.AAKTYMMAN,   p.AAKTYMSTOK,  p.CREQMODEL,
          {p.ABCPAGE1, p.ABCPAGE2, p.ABCPAGE3, p.ABCPAGE4, p.ANRC01PAGE1, p.ANRC01PAGE2,
           p.ANRC01PAGE3, p.ANRC89GROW, p.ANRC89LACT, p.ANRC89BULL,
           {std::to_string(p.NBCTYPE), std::to_string(p.NNRC89TYPE)}}};
}

}  // namespace zelk::test
