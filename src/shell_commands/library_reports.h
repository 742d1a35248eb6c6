// The price lists of the two regular feed libraries and the active-matrix report: fixed-width text
// reports, every line 100 characters and CR LF, the matrix report's pages and blocks ended by form
// feeds. The texts are built apart from the files so that they can be compared whole.
#pragma once

#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"

namespace zelk {

enum class PriceListBasis { AirDry, DryMatter };

struct PriceListRow {
  std::string name;   // YM_ADI
  std::string price;  // FIATI as stored
};

// The numbered list of a library's feeds with their prices, in table order.
std::string price_list_text(PriceListBasis basis, const std::vector<PriceListRow>& rows);

// The composition matrix, nutrients down and feeds across: a first block of six feed columns beside
// the nutrient names, then blocks of seven, each with its own pages of 53 rows.
std::string active_matrix_text(const std::string& problem_name, const std::vector<std::string>& feeds,
                               const std::vector<std::string>& nutrients, const RowList& matrix);

// The commands: each writes its report and hands it to the viewer. FALSE when nothing was written
// (the library could not be opened or the file not written; the user was told).
bool HKM_FIATLIST(WindowHandle owner);
bool KMM_FIATLIST(WindowHandle owner);
bool DOAMATREPORT(WindowHandle owner);

}  // namespace zelk
