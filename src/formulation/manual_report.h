// The detailed and the summary report of a ration composed by hand. One writer serves both: they share
// the header, the feed table (roughages and concentrates, each sorted by the amount for the whole
// group) and its totals; the detail adds the producer or file block, the cost and price columns and the
// nutrient table. Besides the text the writer fills report table 1 (and table 3 in detail) and the cost
// line for the HTML export.
//
// The report reads the grids as the last calculation left them; the window calculates first whenever
// an amount changed since, so the figures of one report always belong together.
#pragma once

#include <string>
#include <vector>

#include "formulation/manual_solution.h"
#include "platform/channel/user_channel.h"
#include "solver/report_parameters.h"

namespace zelk {

struct ManualReportRequest {
  GrReportParameters parameters;
  std::vector<std::string> producer_lines;   // AURETICIDETAY
  std::vector<std::string> result_headings;  // the result grid's column headings, two lines each
  std::string problem_path;                  // empty: the open problem file
  std::string date, time;                    // empty: now
};

// The report text; resets the report tables (summary or detail mode) and fills them and the cost line.
std::string manual_report_text(const ManualSolutionGrids& grids, const ManualReportRequest& request);
// Writes the report under the problem file's name with ".TXT" (the word processor's own folder when it
// is the viewer). FALSE after the write's error box; an earlier report file is then left as it was.
bool write_manual_report(WindowHandle owner, const ManualSolutionGrids& grids, const ManualReportRequest& request);

}  // namespace zelk
