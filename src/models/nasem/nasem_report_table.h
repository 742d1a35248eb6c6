// The NASEM model's report tables: rows of ready-made text cells, one fixed width per column. A rule
// row joined without separators is as long as a data row joined with one blank between cells, because
// every rule cell after the first carries one extra underscore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk::nasem {

using ReportRow = std::vector<std::string>;
using ReportTable = std::vector<ReportRow>;

namespace cell {

// The text padded with blanks on the right to `width`, cut to `width` when longer.
std::string label(std::string_view text, int width);
// The text centred in `width` (an odd blank on the right).
std::string centred(std::string_view text, int width);
// The text padded with blanks on the left to `width`.
std::string right(std::string_view text, int width);
// A number right-aligned in `width` with `decimals`; too wide, it loses decimals, never shows stars.
std::string number(double value, int width, int decimals);
std::string blank(int width);
// Underscores: `width` in the first cell of a row, `width` + 1 in every further cell.
std::string rule(int width, bool first);

}  // namespace cell

// A rule row over columns of these widths.
ReportRow rule_row(const std::vector<int>& widths);

// The model's 21 report tables; the evaluation window keeps a copy of them after the run. A run that
// ends early leaves them all empty.
struct NasemReportTables {
  ReportTable AANIMAL_DESCRIP1, AANIMAL_DESCRIP2, AANIMAL_DESCRIP3;
  ReportTable AMIN_WIT_REQ_DENSITY, AMIN_WIT_REQ_DENSITY2;
  ReportTable ADS_MAC_NUTRIENTS, ADS_DIET_INGREDIENTS, AING_MAC_NUT_CONTRUB;
  ReportTable AENERGY_SUPLAY, ANEL_ME_REQUIR, ANUTRI_CONTRIB_DE, AFASCITES_SUPPLY;
  ReportTable AENVIRON_IMPACT, AENVIRON_IMPACT2, AING_MIN_CONTRUBUTION, AING_MIN_CONTRUBUTION2;
  ReportTable APRT_AA_SUPP_REQUIR, APRT_AA_SUPP_REQUIR2, APRT_AA_SUPP_REQUIR3, APRT_AA_SUPP_REQUIR4,
      APRT_AA_SUPP_REQUIR5;
};

}  // namespace zelk::nasem
