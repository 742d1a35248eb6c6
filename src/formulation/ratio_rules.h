// The rules of the nutrient-ratio rows: how a typed ratio limit is written, which nutrients a new ratio
// may take, when a ratio already exists, and the ratio values of the ration currently fed.
//
// A ratio is identified by its numerator and its denominator, each trimmed and upper-cased the Turkish
// way; the two are compared separately, so "AB"/"C" and "A"/"BC" are different ratios. A/B and B/A are
// different as well.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/cell_rules.h"

namespace zelk {

// A typed fixed ratio or limit is cut (never rounded) to 3 decimals in a ration and 4 otherwise.
CellFormatter ratio_cell_format(char problem_type);

// The nutrients offered for a new ratio: the problem's nutrient names, without "WEIGHT" in a compound
// feed ("K"). The numerator chosen is then removed before the denominator is offered.
std::vector<std::string> ratio_candidates(const std::vector<std::string>& nutrient_names, char problem_type);

// TRUE when a ratio row (BMONAME1, BMONAME2) has the same numerator and the same denominator.
bool ISBMOEXIST(const RowList& ratio_rows, std::string_view numerator, std::string_view denominator);

// A new ratio row of `width` blank cells with both names padded to 15 characters.
CellRow new_ratio_row(std::string_view numerator, std::string_view denominator, std::size_t width);

// How the ratio values of the ration currently fed are rounded: each numerator and denominator term
// (none: unrounded) and the ratio itself. The ratio window and the problem's own ratio rows differ
// only here.
struct FedRatioRounding {
  std::optional<int> numerator_term;
  std::optional<int> denominator_term;
  int ratio = 4;
  int shown = 4;  // decimals of the written ratio cell
};

// The ratio window's rounding: unrounded terms, the ratio rounded to 4 decimals and shown with 4.
inline constexpr FedRatioRounding kRatioWindowFedRounding{std::nullopt, std::nullopt, 4, 4};

// The ratio of the ration currently fed for one ratio: over every feed with an amount fed (AAKTYM
// column 14, as fed kg), its dry matter fed (the matrix's "DM" / 100 x amount) times the matrix value
// of the numerator, summed, over the same for the denominator; 0 when the denominator sum is not
// above 0 or a name (or "DM") is not among the nutrients.
double fed_ratio(const ActiveProblem& problem, std::string_view numerator, std::string_view denominator,
                 const FedRatioRounding& rounding);

// Writes the fed ratio of every ratio row into BMOMCOZUM and, when the row's solution reads other than
// 0 (a "*" marked solution reads 0), the solution minus it, rounded to 3 decimals, into BMOMCFARKI.
// Rows are widened to the ration width first when shorter.
void write_fed_ratios(RowList& ratio_rows, const ActiveProblem& problem, const FedRatioRounding& rounding);

}  // namespace zelk
