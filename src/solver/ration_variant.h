// What differs between the ration optimisers of the two requirement systems. One ration pipeline
// (RationOptimizer) loads, checks, solves, writes results and reports; a variant row gives it the
// system's nutrient keys and units, the rows that have a level of their own, how a feed is named in
// the report lines, the tolerances of the core, and the texts of its messages and reports.
#pragma once

#include <cstddef>
#include <string>

#include "solver/simplex_tolerances.h"

namespace zelk {

// A nutrient key whose matrix cells and limits are divided by `factor` for the solve (and multiplied
// back in the ratio rows, the results and the reports). Names are matched whole; letter case counts
// unless the variant's keys_any_case says otherwise.
struct RationScaledKey {
  const char* name;
  double factor;
};

struct RationDetailTexts {
  const char* program;          // the first heading line
  const char* title;            // the second heading line
  const char* report;           // the report's own title
  const char* data_file;        // the file block's first label
  const char* report_file;      // its second label
  const char* animal;           // the animal-description heading
  const char* cost_middle;      // between the cost and the currency unit
  const char* cost_end;         // after the currency unit
  const char* mixer_word;       // first heading line over the mixer column
  const char* dm_input;         // second heading line of the selected feeds, third column
  bool price_over_unselected;   // "Price," heads the unselected feeds' price column (else the unit does)
  const char* unselected_price; // heading of the unselected feeds' last column
  bool unit_dashes_unselected;  // the unit stands in the dash line of the unselected feeds
  int mpcfu_decimals;           // decimals of the marginal price change
  const char* concentrates;     // the concentrate heading of the selected feeds
  const char* requested;        // heading of the limitation sections' third column
  const char* no_limit_kind;    // the kind shown for a row without a limit
  const char* group_no_value;   // shadow field of a group row without a limit
  int group_level_decimals;     // rounding of each term of a group's level
  const char* footnote_marginal;
  const char* footnote_maximum;
  const char* footnote_maximum_more;  // its second line, after seven blanks
  const char* footnote_shadow;
};

struct RationSummaryTexts {
  const char* report;           // the report's own title
  const char* cost_middle;      // between the cost and the currency unit
  const char* footer;           // the GPD note
  bool share_centred;           // group shares centred in their column (else right-aligned)
  std::size_t in_total_cell;    // width of the table's "in Total" heading cell
  bool word_processor_folder;   // the word-processor viewer (else the pad) needs the report folder
};

struct RationVariant {
  const char* name;
  const RationScaledKey* scaled_keys;
  std::size_t scaled_key_count;
  // The keys match names in any letter case, as the variant's requirement hand-over matches them (the
  // INRA definitions spell "VitA", "Ca").
  bool keys_any_case = false;
  bool water_level;       // "WATER" shows 100 - the ration's DM % (otherwise a nutrient as any other)
  bool labels_from_rows;  // report lines name a feed by its problem row's first column (code-name)
  const SimplexTolerances* tolerances;
  const char* stock_text;   // fewer than two feeds in stock
  const char* price_text;   // fewer than two priced feeds
  const char* no_dm_text;   // no "DM" nutrient: the prices as entered are the costs
  const char* not_optimal;  // second status line of a solve without an optimum
  RationDetailTexts detail;
  RationSummaryTexts summary;

  // The divisor of a nutrient's cells and limits for the solve: its key's factor, else 1.
  double unit_factor(const std::string& name) const;
};

// NRC: the ration of the NRC nutrient keys (GR_OPTIMIZER).
extern const RationVariant kNrcRation;
// INRA: the ration of the INRA nutrient keys (ZTMR_OPTIMIZER_INR).
extern const RationVariant kInraRation;

}  // namespace zelk
