// The starter data: nutrient definitions for every library kind, the starter regular libraries and
// their placement into an operation's folder.
//
// Rules:
//  1. Only what is missing or empty is written: a definition table with no record is filled; one with
//     records is never touched.
//  2. A regular library receives its starter feeds only in the step that filled its definitions, and
//     only when it has the layout's columns and no named feed. A library a user has filled, or one
//     emptied on purpose while its definitions stayed, is left as it is.
//  3. No NRC 2001, INRA or NASEM feed values ship: those libraries keep their starter record.
//  4. Every table is written complete beside the old one and renamed over it, so a crash leaves the
//     empty table or the filled one, never a part.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/feed_library_layouts.h"

namespace zelk {

// One record of a nutrient-definition table; NUM is its position (1-based) in the list.
struct StarterDefinition {
  std::string ABRRE;  // the library column it describes
  std::string NAME;
  std::string UNIT;
  int DECIM = 2;
};

// The definitions of a library kind: one per nutrient column of its layout, in column order.
std::vector<StarterDefinition> starter_definitions(FeedLibrary kind);

// One feed of a starter library: its name, group, price (per kg as fed) and values by column.
struct StarterFeed {
  std::string name;
  std::string group;
  double price = 0.0;
  std::map<std::string, double, std::less<>> values;  // a column without data is absent
};

// The starter feeds of the two regular libraries; empty for the other kinds.
std::vector<StarterFeed> starter_feeds(FeedLibrary kind);

// The 11-character library cell of a value of a nutrient with `decimals` decimals.
std::string starter_cell(double value, int decimals);

// Fills an empty definition table at `path` with the kind's definitions. TRUE when it filled it;
// FALSE when the table has records, is missing, or could not be written.
bool fill_empty_definitions(const std::string& path, FeedLibrary kind);

// Writes the starter feeds into the regular library at `path` when it has the layout's columns and
// no named feed. TRUE when feeds were written.
bool write_starter_feeds(const std::string& path, FeedLibrary kind);

// The start-up and log-on step for one operation folder: every empty definition table is filled, and
// the regular libraries whose definitions were filled in this step get their starter feeds.
void fill_starter_data(const std::string& folder);

}  // namespace zelk
