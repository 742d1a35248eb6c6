// The text of a NASEM ration evaluation: the head and the chosen report sections, written from the
// model's report tables. Every line ends in CR LF; table lines are 3 blanks and the row's text filled
// or cut to the table's width, counted in characters.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "models/nasem/nasem_report_table.h"

namespace zelk::nasem {

struct NasemReportTables;

// `sections` holds the ticked section numbers 1 to 9 in any order; `animal_type` decides table 1.3 and
// the lactation rows of table 6.2; `now` is the time the head shows.
std::string DOREPORT(const NasemReportTables& tables, const std::vector<int>& sections, std::string_view animal_type,
                     const std::tm& now);

}  // namespace zelk::nasem
