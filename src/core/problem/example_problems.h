// The ten example problems the formula registry of the Base operation names. Each is kept as a
// readable text file in the starter data (type, system, basis, its rows and their limits) and is
// written as a problem file, with the matrix the feed library gives, into the Base Data folder when
// that file is missing. An existing file is never written over.
//
// Text file format: "#" starts a comment line; "key: value" lines give the problem (file, type "K" or
// "G", and for a ration system, basis, animals and the description lines separated by ";"); every
// other line is a row "kind | name | fixed | lower | upper" (a ratio names its two nutrients, a group
// lists its member feeds after the limits, separated by ";"). A blank cell sets no limit.
#pragma once

#include <string>
#include <vector>

namespace zelk {

struct ExampleLimits {
  std::string fix, low, high;  // the limits as typed; empty: none
};

struct ExampleRow {
  std::string name;
  std::string second;                // a ratio's denominator
  ExampleLimits limits;
  std::vector<std::string> members;  // a group's feeds
};

struct ExampleProblem {
  std::string file;  // "EXAMPLE1.ZVD"
  char type = 'K';
  int system = 1;    // ration requirement system
  int basis = 1;     // ration feed limits: 1 as fed, 2 dry matter
  std::string animals = "1";
  std::vector<std::string> description;
  std::vector<ExampleRow> feeds, nutrients, ratios, groups;
};

// Every shipped example, in the order of the registry's example rows.
std::vector<ExampleProblem> example_problems();

// Makes the example the active problem, as a load with the matrix taken from the starter library
// leaves it: prices and matrix from the library, units from its definitions, every part marked
// changed so that a save writes all of it.
void make_example_problem(const ExampleProblem& example);

// Writes the examples missing from `data_folder`; returns how many were written. The active problem
// is as it was before the call.
int write_missing_examples(const std::string& data_folder);

}  // namespace zelk
