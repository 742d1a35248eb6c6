// The linear programme of a compound feed, built from plain inputs.
//
// KY_OPTIMIZER fills MixInputs from the active problem (numbers already read from their cells, a
// blank cell as an empty optional) and gets back the programme for the simplex core together with
// the report rows its results and reports walk. The amounts of the programme are fractions of one
// unit of mix: feed and group limits come in percent and are divided by 100 here; nutrient and ratio
// limits are used as entered. There is no built-in row that fixes the sum of the amounts: problems
// state it themselves (a nutrient such as "WEIGHT" with 1 in every feed and a fixed limit of 1).
//
// Rows of the programme, in order: nutrients with a limit, then the upper halves of nutrients that
// had both a lower and an upper limit; ratio rows (split the same way); feed-limit rows in three
// blocks (every fixed, every lower, every upper limit); group rows (split the same way). A feed
// without fixed or lower limit gets the lower limit 0, so every feed has a row of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/lp_problem.h"

namespace zelk {

struct MixLimits {
  std::optional<double> fix;
  std::optional<double> lower;
  std::optional<double> upper;
};

struct MixFeed {
  std::string name;
  std::optional<double> price;  // a blank price leaves the feed out; 0.0 is a price
  MixLimits limits;             // percent of the mix (divided by MixInputs::limit_divisor)
  bool in_stock = true;
  // The column's cost when it is not the price (a ration costs its price per kg of dry matter).
  std::optional<double> cost;
};

struct MixNutrient {
  std::string name;  // trimmed
  MixLimits limits;  // as entered
  // The row was scaled down by this from the unit the user entered (a ration's "CP" by 100, "VIT-A"
  // by 1000): ratio rows and results multiply it back.
  double unit_factor = 1.0;
};

struct MixRatio {
  std::string numerator;    // nutrient names, untrimmed as entered
  std::string denominator;
  MixLimits limits;         // as entered
};

struct MixGroup {
  std::string name;
  MixLimits limits;                 // percent of the mix
  std::vector<double> membership;   // one per feed of MixInputs::feeds; missing entries are 0.0
};

struct MixInputs {
  std::vector<MixFeed> feeds;
  std::vector<MixNutrient> nutrients;
  std::vector<std::vector<double>> matrix;  // nutrient x feed; missing cells are 0.0
  std::vector<MixRatio> ratios;
  std::vector<MixGroup> groups;
  double batch_amount = 1000.0;             // mixer capacity, for amounts per batch
  // Feed and group limits are divided by this: percent of the mix for a compound feed; a ration's
  // kilograms of dry matter are taken as they are (1.0).
  double limit_divisor = 100.0;
};

// The pre-checks; each but Ok stops the solve with its message (shown by the optimiser).
enum class MixBuildStatus {
  Ok,
  FewerThanTwoInStock,  // "At least two feed items must be in stock for the solution!"
  FewerThanTwoPriced,   // "No prices were given for feed ingredients..."
  NoConstraintRow,      // "No food limit is given..."
};

enum class MixRowSection { Nutrient, Ratio, Feed, Group };
enum class MixRowKind { Fix, Lower, Upper, None };

// "Fix", "Lower", "Upper" or "None": the kind as the reports print it.
const char* mix_row_kind_text(MixRowKind kind);

// One row of the reports: every nutrient and every ratio and group (with or without a limit), the
// split upper halves after their block, and the feed-limit rows as in the programme.
struct MixReportRow {
  std::string name;
  MixRowSection section = MixRowSection::Nutrient;
  MixRowKind kind = MixRowKind::None;
  std::optional<double> limit;            // the limit of its kind (fraction for feeds and groups)
  std::optional<std::size_t> lp_row;      // its row of the programme; none when it has no limit
  std::size_t source = 0;                 // nutrient, ratio or group index in MixInputs; feed column
  bool upper_half = false;                // the split-off upper limit of a lower-and-upper row
  std::size_t numerator_row = 0;          // ratios: report rows of the two nutrients
  std::size_t denominator_row = 0;
  std::size_t group_row = 0;              // groups: row of MixProgramme::group_matrix
};

struct MixProgramme {
  MixBuildStatus status = MixBuildStatus::Ok;
  LpProblem lp;                           // its columns are the kept feeds
  std::vector<std::size_t> feed_source;   // per column: index in MixInputs::feeds
  std::vector<std::string> feed_names;    // per column
  std::vector<double> feed_prices;        // per column
  std::vector<double> feed_costs;         // per column: the programme's cost
  std::vector<MixReportRow> rows;
  std::size_t nutrient_rows = 0;          // the first rows are the nutrient rows (split halves too)
  std::vector<std::vector<double>> nutrient_matrix;  // per nutrient row x column
  std::vector<std::vector<double>> group_matrix;     // per group row (split halves too) x column
  double batch_amount = 1000.0;
  // Ratios left out because a nutrient they name is not in the problem, by row name.
  std::vector<std::string> unused_ratios;
};

MixProgramme build_mix_programme(const MixInputs& inputs);

// The warning that names the ratios the programme left out; empty when it left none out.
std::string unused_ratios_text(const MixProgramme& programme);

// The row name of a ratio: "A/B"; when longer than 25 characters, a part longer than 12 characters
// is cut to its first 12.
std::string GETNTRUNCATED(const std::string& numerator, const std::string& denominator);

}  // namespace zelk
