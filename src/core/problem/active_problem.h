// The active problem: the one formulation problem that is open, from its load until it is closed.
//
// Every window, optimiser and requirement model reaches it the same way, through active_problem().
// Rows are lists of number cells (11-character texts) so that grids, optimisers and the problem file
// read the same texts; the column positions below are fixed for every reader and writer.
//
// Invariants (the helpers of matrix_helpers.h keep them when feeds or nutrients come and go):
//  1. AAKTYM, AAKTYMADI and AAKTYMSTOK have one entry per feed; so has AAKTYMMAN for a ration.
//  2. AAKTBM, AAKTBMADI, AAKTBMBIRIM and the rows of AAKTMAT have one entry per nutrient, in one order.
//  3. Every row of AAKTMAT and AAKTGMAT has one cell per feed, in the order of AAKTYMADI.
//  4. AAKTGRP, AAKTGRPADI and the rows of AAKTGMAT have one entry per group, in one order.
//  5. A matrix or membership row of more than kMaxStoredCells cells cannot be stored; the save
//     refuses such a problem rather than cut it.
// An empty list stands for "unset": nothing distinguishes a list that was never filled from one that
// holds no row, and no reader needs the difference.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using CellRow = std::vector<std::string>;
using RowList = std::vector<CellRow>;

// An empty number cell.
inline const std::string kBlankCell(11, ' ');
// The text field of the problem file holds 1024 characters and a stored cell takes 12 (its comma).
inline constexpr int kMaxStoredCells = 85;

// Column positions (0-based) of the row kinds. The names are those under which the grids present
// the columns; a row of a compound feed ("K") and of a ration ("G") differ from column 7 on.
namespace feed_col {
inline constexpr int YMNAME = 0, YMPRICE = 1, YMFIX = 2, YMLLIMIT = 3, YMULIMIT = 4, YMACOZUM = 5;
namespace k {
inline constexpr int YMAZFIAT = 6, YMOCOZUM = 7, YMCFARKI = 8, YMKCOZUM = 9, YMKCFARKI = 10;
inline constexpr int kWidth = 11;
}  // namespace k
namespace g {
inline constexpr int YMYUZDEKM = 6, YMGVERMIK = 7, YMAZFIAT = 8, YMOCOZUM = 9, YMCFARKI = 10,
                     YMKCOZUM = 11, YMKCFARKI = 12, YMMCOZUM = 13, YMMCFARKI = 14;
inline constexpr int kWidth = 15;
}  // namespace g
}  // namespace feed_col

namespace nutrient_col {
inline constexpr int BMNAME = 0, BMUNIT = 1, BMFIX = 2, BMLLIMIT = 3, BMULIMIT = 4, BMACOZUM = 5,
                     BMSPRICE = 6;
namespace k {
inline constexpr int BMKMYYUZ = 7, BMOCOZUM = 8, BMCFARKI = 9, BMKCOZUM = 10, BMKCFARKI = 11;
inline constexpr int kWidth = 12;
}  // namespace k
namespace g {
inline constexpr int BMOCOZUM = 7, BMCFARKI = 8, BMKCOZUM = 9, BMKCFARKI = 10;
// A window that evaluates the ration currently fed widens the row by these two.
inline constexpr int BMMCOZUM = 11, BMMCFARKI = 12;
inline constexpr int kWidth = 11;
}  // namespace g
}  // namespace nutrient_col

namespace ratio_col {
inline constexpr int BMONAME1 = 0, BMONAME2 = 1, BMOFIX = 2, BMOLLIMIT = 3, BMOULIMIT = 4,
                     BMOACOZUM = 5, BMOSPRICE = 6, BMOOCOZUM = 7, BMOCFARKI = 8, BMOKCOZUM = 9,
                     BMOKCFARKI = 10, BMOMCOZUM = 11, BMOMCFARKI = 12;
inline constexpr int kWidth = 11;
}  // namespace ratio_col

namespace group_col {
inline constexpr int YMGNAME = 0, YMGFIX = 1, YMGLLIMIT = 2, YMGULIMIT = 3, YMGACOZUM = 4;
namespace k {
inline constexpr int YMGGFIAT = 5, YMGOCOZUM = 6, YMGCFARKI = 7, YMGKCOZUM = 8, YMGKCFARKI = 9;
inline constexpr int kWidth = 10;
}  // namespace k
namespace g {
inline constexpr int YMGYZDKMT = 5, YMGGFIAT = 6, YMGOCOZUM = 7, YMGCFARKI = 8, YMGKCOZUM = 9,
                     YMGKCFARKI = 10, YMGMCOZUM = 11, YMGMCFARKI = 12;
inline constexpr int kWidth = 11;
}  // namespace g
}  // namespace group_col

enum class RowKind { Feed, Nutrient, Ratio, Group };
// The column names of a row kind for the problem type 'K' or 'G', in column order (the loader's
// widths: 11/15 feed, 12/11 nutrient, 11 ratio, 10/11 group columns).
std::vector<std::string_view> row_columns(RowKind kind, char type);
// Position of a named column, or -1.
int column_index(RowKind kind, char type, std::string_view name);

// Header positions (0-based) of AAKTPARM.
namespace parm {
inline constexpr int kType = 0, kCapacity = 1, kCurrency = 2, kWeightUnit = 3;
inline constexpr int kCompany = 4, kFeedName = 5, kPreparer = 6, kSavedCostK = 7;  // "K"
inline constexpr int kSavedCostG = 4, kSavedTotalG = 5;                           // "G"
}  // namespace parm

struct ActiveProblem {
  // Header: type "K" or "G", capacity or number of animals, currency, weight unit, then per type.
  std::vector<std::string> AAKTPARM;
  // Kept beside the header and stored with it.
  int NRASYONBAZ = 1;  // ration feed grid: 1 as fed, 2 dry matter
  int NREQSYSTEM = 1;  // ration requirement system: 1 NRC, 2 INRA
  double NBCNETOT = 0.0;
  std::vector<std::string> AAKTADESC;

  // Solution totals. NTOTDM is the ration total (kg of dry matter) of the last solve.
  double NCOZMALIYET = 0.0;
  double NTOTDM = 0.0;
  double NKAYMALIYET = 0.0;
  double NKAYTOPLAM = 0.0;
  int NCOZSAY = 0;

  RowList AAKTYM;
  std::vector<std::string> AAKTYMADI;
  std::vector<bool> AAKTYMSTOK;
  std::vector<std::string> AAKTYMMAN;  // rations only

  RowList AAKTBM;
  std::vector<std::string> AAKTBMADI;
  std::vector<std::string> AAKTBMBIRIM;

  RowList AAKTBMO;

  RowList AAKTGRP;
  std::vector<std::string> AAKTGRPADI;

  RowList AAKTMAT;   // a row per nutrient, a cell per feed
  RowList AAKTGMAT;  // a row per group, a cell per feed: "1.0000" member, "0.0000" not

  // Changed flags: what the next save writes.
  bool LYMCHG = false;
  bool LYMLISTCHG = false;
  bool LYMMANCHG = false;
  bool LBMCHG = false;
  bool LBMOCHG = false;
  bool LGRPCHG = false;
  bool LMATCHG = false;
  bool LPARMCHG = false;
  bool LBAZCHG = false;
  bool LANIDATACHG = false;

  // Inputs of the requirement model that last gave the limits of an NRC ration.
  std::string CREQMODEL;  // "NRC_DC_89", "NRC_DC_01", "NRC_BC_01" or empty
  int NNRC89TYPE = 0;
  std::vector<std::string> ANRC89GROW, ANRC89LACT, ANRC89BULL;
  int NBCTYPE = 0;
  double NBCP1DEGER = 0.0;
  std::vector<std::string> ABCPAGE1, ABCPAGE2, ABCPAGE3, ABCPAGE4;
  std::vector<std::string> ANRC01PAGE1, ANRC01PAGE2, ANRC01PAGE3;

  // 'K', 'G', or 0 when no header is set.
  char type() const;
  bool is_ration() const { return type() == 'G'; }
  bool is_inra_ration() const { return is_ration() && NREQSYSTEM == 2; }
  std::size_t feed_count() const { return AAKTYMADI.size(); }

  // Any flag that makes closing ask "Do you want to save?" (all but LANIDATACHG).
  bool asks_to_save() const;
  // Any flag that selects a part of the save.
  bool any_changed() const;
  void clear_flags();

  // No problem open: every list, the header and the totals emptied, every flag FALSE. The model
  // inputs go too, so that one problem's animal never rides into the next problem's file.
  void reset();
  void reset_model_inputs();
};

// The active problem of the running program.
ActiveProblem& active_problem();

// The header of a new problem: {"K", capacity, currency, weight unit, three 40-blank texts, 11 blanks}
// or {"G", capacity, currency, weight unit, 11 blanks, 11 blanks, "1", system digit}. Empty settings
// give "1000.00", "TL" and "Kg".
std::vector<std::string> new_problem_header(char type, const std::string& capacity,
                                            const std::string& currency,
                                            const std::string& weight_unit, int requirement_system);

}  // namespace zelk
