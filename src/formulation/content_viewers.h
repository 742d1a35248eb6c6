// What the solution viewers of the formulation grids list: the content of one feed in every nutrient
// (air-dry and dry-matter basis), the share each feed of the solution brings to one nutrient, and the
// choice among the three NRC requirement models.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk {

// {No, nutrient name, unit, air-dry value, dry-matter value}. A compound feed's matrix holds air-dry
// values, a ration's dry-matter values; the other basis is converted through the feed's "DM" cell.
using FeedContentRow = std::array<std::string, 5>;
std::vector<FeedContentRow> feed_content_rows(std::string_view feed_name,
                                              const ActiveProblem& problem = active_problem());

// {No (the feed's row number), feed name, its solution amount as stored, share in % with 2 decimals}.
// Empty when the nutrient's solution text is empty.
using ContributionRow = std::array<std::string, 4>;
std::vector<ContributionRow> contribution_rows(std::string_view nutrient_name, std::string_view solution_text,
                                               const ActiveProblem& problem = active_problem());

// The three boxes of the model choice: at most one is ticked; a click on the ticked box clears it.
class ModelChoice {
 public:
  // box 1 "NRC-1989 Dairy", 2 "NRC-2001 Dairy", 3 "NRC-2000 Beef".
  void click(int box);
  bool ticked(int box) const { return ticked_ == box; }
  // OK: the ticked box's number, or ISTYPE as it was when none is ticked.
  int ok();
  // Cancel: 0.
  int cancel();
  int ISTYPE = 0;

 private:
  int ticked_ = 0;
};

}  // namespace zelk
