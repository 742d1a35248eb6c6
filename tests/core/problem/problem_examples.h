// Example problems shared by the problem tests and the fixture generator: a compound feed with a
// WEIGHT row, an NRC ration with model inputs and an INRA ration, each shaped as a load leaves it.
#pragma once

#include <string>

#include "core/problem/active_problem.h"

namespace zelk::test {

// Fills the active problem (after reset) with the example.
void make_compound_feed();
void make_nrc_ration();
void make_inra_ration();
// The 3-nutrient, 5-feed compound feed without groups.
void make_small_compound_feed();

// Creates an empty problem file at `path` (kind 1, "*.ZVD"); aborts the test on failure.
void create_problem_file(const std::string& path);
// Sets every flag that selects a part of the save.
void mark_everything_changed();

// A copy of the active problem's stored parts, for comparing a problem before and after a trip
// through the file.
struct ProblemSnapshot {
  std::vector<std::string> header;
  int basis = 0, system = 0;
  double net_energy = 0;
  std::vector<std::string> description;
  RowList feeds, nutrients, ratios, groups, matrix, membership;
  std::vector<std::string> feed_names, nutrient_names, units, group_names, manual;
  std::vector<bool> stock;
  std::string model;
  std::vector<std::vector<std::string>> inputs;
  bool operator==(const ProblemSnapshot&) const = default;
};
ProblemSnapshot snapshot();

}  // namespace zelk::test
