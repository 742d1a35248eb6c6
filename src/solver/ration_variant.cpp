/*
 * Two constant ration variants, NRC and INRA, and the lookup of a nutrient name's unit factor.
 * Each variant bundles its scaled nutrient keys with their factors, a keys_any_case flag for
 * matching them, whether WATER is derived from the ration's DM share, a labels_from_rows flag, its
 * tolerance table, its warning texts, and the wording of its detail and summary reports. The
 * solver state holds a pointer to one variant and reads these fields: water_level steers
 * nutrient_level, and the summary texts and flags shape SONUCOZET's layout and its choice of
 * viewer flag.
 */
#include "solver/ration_variant.h"

#include <iterator>

#include "core/turkish_text.h"

namespace zelk {
namespace {

// These are the keys that get a factor other than 1.0; any name not listed keeps 1.0. The two
// variants spell their vitamin keys differently.
constexpr RationScaledKey kNrcKeys[] = {{"VIT-A", 1000.0}, {"VIT-D", 1000.0}, {"CP", 100.0}, {"RDP", 100.0},
                                        {"RUP", 100.0}};
constexpr RationScaledKey kInraKeys[] = {{"VITA", 1000.0}, {"VITD", 1000.0}, {"CP", 100.0}, {"PDI", 100.0},
                                         {"PDIA", 100.0}};

}  // namespace

double RationVariant::unit_factor(const std::string& name) const {
  // TRENUPPER, as the INRA hand-over matches its keys: the Turkish rule would make "VitA" "VİTA".
  const std::string key = keys_any_case ? TRENUPPER(name) : name;
  // This is a linear search in table order: the first equal name wins, and an unknown name gives
  // 1.0. With keys_any_case, an INRA name "pdi" becomes "PDI" and gets 100.0. NRC does not set
  // keys_any_case, so its matching follows that member's default.
  for (std::size_t k = 0; k < scaled_key_count; ++k) {
    if (key == scaled_keys[k].name) return scaled_keys[k].factor;
  }
  return 1.0;
}

// For NRC, water_level true makes nutrient_level derive WATER as 100 minus the DM share. Its
// summary's word_processor_folder false makes SONUCOZET pass LVIEWPAD to write_report.
const RationVariant kNrcRation{
    .name = "NRC",
    .scaled_keys = kNrcKeys,
    .scaled_key_count = std::size(kNrcKeys),
    .water_level = true,
    .labels_from_rows = false,
    .tolerances = &kRationTolerances,
    .stock_text = "For the solution, at least two feed items must be in stock!",
    .price_text = "Prices were not given for a sufficient number of feed materials...\n\n"
                  "NOTE: ZELK_Did 2.7I runs the solutions at Least Cost.\n"
                  "To obtain a solution, at least two feed items must be priced.\n"
                  "Other feed ingredients for which prices are not given are not included\n"
                  "in the calculation and are not included in the final report.",
    .no_dm_text = "There is no Dry Matter (DM, %) in the Nutrient List...\n\n"
                  "NOTE: This ratio is required to calculate the amount of feed to be\n"
                  "given per day and the unit DM price. Now a solution for DM will be\n"
                  "obtained with a air dry price. Make a new solution by adding DM\n"
                  "in the Nutrient entry.",
    .not_optimal = "Check the limits and possibilities...",
    .detail =
        {
            .program = "ZELK_Pro V 2.7",
            .title = "LEAST COST MIXED FEED AND RATION FORMULATION PROGRAM",
            .report = "(OPTIMAL TMR SOLUTION REPORT-DETAIL)",
            .data_file = "Data File: ",
            .report_file = "Report File: ",
            .animal = "§ ANIMAL DEFINATION: ",
            .cost_middle = " ",
            .cost_end = "/PA",
            .mixer_word = "In The",
            .dm_input = "DM Input",
            .price_over_unselected = true,
            .unselected_price = "Pice",
            .unit_dashes_unselected = false,
            .mpcfu_decimals = 4,
            .concentrates = "CONCENTRATE FEEDS:",
            .requested = "Required",
            .no_limit_kind = "None",
            .group_no_value = "-   ",
            .group_level_decimals = 12,
            .footnote_marginal = "*: Marginal Price Change for Use.",
            .footnote_maximum = "**: The maximum price at which a feed ingredient can be purchased",
            .footnote_maximum_more = "    to be included in the formula.",
            .footnote_shadow = "***: The change in formula cost for a unit change in limit value.",
        },
    .summary =
        {
            .report = "TMR OPTIMAL SOLUTION REPORT-SUMMARY",
            .cost_middle = " PA ",
            .footer = "GPD: Given per day",
            .share_centred = false,
            .in_total_cell = 11,
            .word_processor_folder = false,
        },
};

// For INRA, keys match in any case and WATER is summed from the matrix like any other nutrient.
// The summary share column is centred, its "in Total" heading cell is 10 wide, and
// word_processor_folder true makes SONUCOZET pass LVIEWWORDPAD.
const RationVariant kInraRation{
    .name = "INRA",
    .scaled_keys = kInraKeys,
    .scaled_key_count = std::size(kInraKeys),
    .keys_any_case = true,
    .water_level = false,
    .labels_from_rows = true,
    .tolerances = &kInraRationTolerances,
    .stock_text = "At least two feed items must be in stock for the solution!",
    .price_text = "Prices were not given for feed items...\n\n"
                  "NOTE: ZELK_TmR 2.7D are caried out the solutions at the Lowest\n"
                  "Cost. To obtain a solution, at least two feed items must be\n"
                  "priced. Other feed ingredients for which prices are not given\n"
                  "are not included in the calculation and are not included in\n"
                  "the final report.",
    .no_dm_text = "There is no Dry Matter Ratio (DM, %) in the Nutrient List...\n\n"
                  "NOTE: This ratio is required to calculate the amount of feed to be given\n"
                  "per day and the unit DM price. Now, with air dry price, a solution\n"
                  "for DM will be obtained. Obtain a new solution by adding DM in the\n"
                  "nutrient entry window.",
    .not_optimal = "Check the limits and data...",
    .detail =
        {
            .program = "ZELK_Pro V 2.7D",
            .title = "LEAST COST MIXED FEED & RATION FORMULATION PROGRAM",
            .report = "OPTIMAL SOLUTION REPORT-DETAIL",
            .data_file = "Data File..: ",
            .report_file = "Report File.: ",
            .animal = "§ ANIMAL DEFINITION: ",
            .cost_middle = " PA ",
            .cost_end = "/Day",
            .mixer_word = "In the",
            .dm_input = "DM Input,",
            .price_over_unselected = false,
            .unselected_price = "Price",
            .unit_dashes_unselected = true,
            .mpcfu_decimals = 3,
            .concentrates = "CONCENTRATE FEEDS",
            .requested = "Requested",
            .no_limit_kind = "No",
            .group_no_value = "-    ",
            .group_level_decimals = 14,
            .footnote_marginal = "*Marginal Price Change for Use.",
            .footnote_maximum = "**The maximum price at which a feed ingredient can be purchased",
            .footnote_maximum_more = "to be included in the formula.",
            .footnote_shadow = "***The change in formula cost for one unit change in nutrient limit value.",
        },
    .summary =
        {
            .report = "OPTIMAL SOLUTION REPORT-SUMMARY",
            .cost_middle = " per Animal ",
            .footer = "GPD: Given Per Day",
            .share_centred = true,
            .in_total_cell = 10,
            .word_processor_folder = true,
        },
};

}  // namespace zelk
