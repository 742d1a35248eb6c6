// The solution columns of the formulation grids after a solve. The optimiser writes its results into
// the problem's rows and the result arrays; a window that edits a working copy of rows takes them over
// into its copy here, pairing each named row with the next row of the result array:
//   - the level and shadow price as the optimiser wrote them (a "*" mark kept);
//   - after the second solve, the shown level becomes the previous one and Diff-I = new - previous;
//   - with a saved solution, Diff-II = new - saved;
//   - the differences are written by the optimisers' result writer (half away from zero), so a grid
//     shows the same figure as the report.
// Rows without a name get blank results and take no result row, so later rows stay paired.
#pragma once

#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "solver/solver_globals.h"

namespace zelk {

// The two nutrient passes: the compound feed's (with the level on a dry-matter basis) and the
// ration's (with the ration currently fed).
struct NutrientSolutionPass {
  const char* name;
  char type;                    // the problem type whose row layout the pass writes
  bool dry_matter_column;       // BMKMYYUZ: level / level of "DM" x 100
  bool fed_columns;             // BMMCOZUM, BMMCFARKI from the problem rows' elements 12 and 13
  bool focus_always;            // the nutrient grid takes the focus (else only when it was active)
  bool enables_contributions;   // enables "Feed Ing. Contribution &Rates"
};

inline constexpr NutrientSolutionPass kADDSOLUTION1{"ADDSOLUTION1", 'K', true, false, false, true};
inline constexpr NutrientSolutionPass kADDSOLUTION2{"ADDSOLUTION2", 'G', false, true, true, false};

inline constexpr const char* kNoDmText =
    "There is no DM at the nutrient entry, 'amounts in DM' cannot be calculated!";

struct NutrientPassResult {
  bool no_dm = false;  // the status bar shows kNoDmText
};

// Writes the results of GA_BM_COZUM into the working nutrient rows `rows` (the pane's copy).
NutrientPassResult nutrient_solution_pass(RowList& rows, const NutrientSolutionPass& pass,
                                          const ActiveProblem& problem = active_problem(),
                                          const SolveResultList& results = GA_BM_COZUM);

// Writes the results of GA_YMG_COZUM into working group rows: previous solution and Diff-I after the
// second solve, Diff-II with a saved solution, level and shadow price; for a ration the share of the
// ration's dry matter (level / NTOTDM x 100, 2 decimals, 0 when NTOTDM is 0). A row without a name
// takes no result; the group pane below the feeds also blanks a ration's unnamed row.
enum class UnnamedGroupRows { Kept, BlankedInRation };
void group_solution_pass(RowList& rows, const ActiveProblem& problem = active_problem(),
                         const SolveResultList& results = GA_YMG_COZUM,
                         UnnamedGroupRows unnamed = UnnamedGroupRows::Kept);

// ADDSOLUTION1 / ADDSOLUTION2 of a feed pane: the results of GA_YM_COZUM into working feed rows, the
// k-th result row to the k-th usable row (priced, and in stock by `in_stock`, a flag per row in the
// rows' order). A row not used gets blank solution and max-price cells (a ration's share and amount
// given too) and keeps the rest; a used one takes previous solution and Diff-I after the second solve,
// Diff-II with a saved solution, the result, "< 0.000" for a negative max price and, in a ration with
// a ration currently fed, Diff-III = amount given - amount fed. The optimisers write the problem's
// rows by the same rules; the feed windows rebuild from those rows instead.
void feed_solution_pass(RowList& rows, const std::vector<bool>& in_stock, const ActiveProblem& problem = active_problem(),
                        const SolveResultList& results = GA_YM_COZUM);

// Writes the results of GA_BMO_COZUM into working ratio rows: a row with an empty numerator or
// denominator keeps its cells and takes no result (with `names_looked_up`, so does a row whose names
// are not both among AAKTBMADI); the others take the next result in turn, with the previous solution
// and Diff-I after the second solve and Diff-II with a saved solution (both written by the result
// writer, so a fall of 0.0456 is -0.046 in either problem type).
void ratio_solution_pass(RowList& rows, const ActiveProblem& problem = active_problem(),
                         const SolveResultList& results = GA_BMO_COZUM, bool names_looked_up = false);

// The footers of the feed grid's solution columns, by field name, after the solves so far: "# " and the
// total with 3 decimals, or empty while its condition is not met; the price, max-price and icon columns
// show "# " alone.
struct FooterText {
  const char* field;
  std::string text;
};
std::vector<FooterText> feed_footers(const ActiveProblem& problem = active_problem());

}  // namespace zelk
