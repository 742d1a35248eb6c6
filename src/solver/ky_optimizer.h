// KY_OPTIMIZER: the least-cost solve of a compound feed (problem type "K").
//
// One object does one solve, all of it in its constructor: it reads the active problem, drops the
// feeds out of stock and those without a price, builds the linear programme, iterates under the
// progress window (whose Stop is read at every iteration) and then either writes the results for
// the formulation windows (to_grid TRUE) or asks for the report parameters and writes the summary
// or detailed text report with the report tables (to_grid FALSE, the shell's Solve).
//
// A solve without an optimum still produces results: the amounts of the last basis with every
// broken limit marked "*". It never shows a figure of the feasibility phase as a result: such a
// solve has no unit cost, no max prices and no shadow prices, and its report says so in words.
// A solve stopped by the user, or cut off by the iteration cap, produces nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/channel/user_channel.h"
#include "solver/mix_lp_builder.h"
#include "solver/simplex_result.h"
#include "solver/simplex_tolerances.h"
#include "solver/solver_globals.h"

namespace zelk {

// What a report prints besides the solve, open for tests: fixed date and time, a problem file other
// than the open one, producer lines without the operation tables.
struct KyReportContext {
  // The problem file the report is named after and written beside; empty: the open problem file.
  std::string problem_path;
  // "dd/mm/yyyy" and "hh:mm:ss"; empty: the clock.
  std::string date;
  std::string time;
  // The producer-detail lines; empty function: URETICIDETAYI.
  std::function<std::vector<std::string>()> producer_detail;
};

struct KyOptions {
  KyReportContext report;
  // The iteration rules; the compound feed's own unless a test needs a tighter cap.
  SimplexTolerances tolerances = kMixFeedTolerances;
};

class KY_OPTIMIZER {
 public:
  KY_OPTIMIZER(WindowHandle oOwner, bool lToGrid, KyOptions options = {});

  // 1 when results were produced (to_grid: rows and result arrays; else: the report file), else 0.
  int RESULT() const { return NRETCODE; }
  // TRUE when the iterations ended at an optimum.
  bool LOPTI = false;
  // {nutrient name, level text} of the solved mix, one per distinct nutrient.
  NutrientLevels AKMM_DATA;

  // How the iterations ended; Stopped also when they never started (a pre-check failed).
  SimplexStatus status() const { return result_.status; }
  // The cost of one unit of the optimal mix before any rounding; none without an optimum.
  std::optional<double> optimal_cost() const {
    return result_.solution ? std::optional<double>(result_.solution->objective) : std::nullopt;
  }
  // The result lists (one row per feed column, nutrient row, ratio row and group row).
  const SolveResultList& feed_results() const { return AFEEDRES; }
  const SolveResultList& nutrient_results() const { return ANUTRRES; }
  const SolveResultList& ratio_results() const { return ARATIORES; }
  const SolveResultList& group_results() const { return AGROUPRES; }
  // The report file written, empty when none.
  const std::string& report_file() const { return report_file_; }

 private:
  // --- pipeline (ky_optimizer.cpp)
  MixInputs SINDIZOLUSUMU();
  bool checks_passed(MixBuildStatus status);
  bool iterate();
  void take_point();
  bool PARMGIR();
  void FALSEDON();
  std::string problem_path() const;
  std::string report_path() const;

  // --- results (ky_optimizer_results.cpp)
  bool AUTOSOLUTION();
  void ADDRESULTS1();
  void ADDRESULTS2();
  void ADDRESULTS3();
  void ADDRESULTS4();
  void ADDKMMDATA(const std::string& name, const std::string& level);
  void GETGLOBARRAYS();

 public:
  // The limit of report row `row` (0-based), none when it has no limit.
  std::optional<double> ACTSINVALUE(std::size_t row) const;
  // "      *" when the solve ended without an optimum and the level, rounded to `decimals`, breaks
  // the row's limit; seven blanks otherwise.
  std::string ISARETVARMI(std::size_t row, double level, double limit, int decimals) const;

 private:
  // Shared by the results and the reports.
  double nutrient_level(std::size_t nutrient_row, int decimals) const;
  double group_level(std::size_t group_row, int decimals) const;
  double ratio_value(const MixReportRow& row, int numerator_decimals, int denominator_decimals) const;
  std::optional<double> row_price(const MixReportRow& row) const;
  // The reduced cost of an unused feed column against its own x >= 0 row; none without prices.
  std::optional<double> unused_reduced_cost(std::size_t column) const;
  // The highest price at which an unused feed would enter the mix; blank without prices.
  std::string max_price_text(std::size_t column) const;
  bool has_prices() const { return LOPTI; }
  std::size_t ratio_count() const;
  std::size_t group_row_count() const;
  bool feed_in_basis(std::size_t column) const { return basic_[column]; }

  // --- reports (ky_optimizer_report.cpp, ky_optimizer_summary.cpp)
  bool SONUCDOSYA();
  bool SONUCOZET();
  std::string unit_price_text() const { return CCURRENCY + "/" + CWEIGHTUNIT; }
  std::pair<std::string, std::string> stamp() const;
  bool write_report(const std::vector<std::string>& lines);
  void limitation_lines(std::vector<std::string>& out);
  // The cost status of a solve without an optimum.
  std::string no_mix_text() const;

  WindowHandle OOWNER;
  int NRETCODE = 0;
  KyOptions options_;

  MixProgramme programme_;
  SimplexResult result_;
  std::vector<double> x_;      // per feed column: fraction of the unit (0.0 when not basic)
  std::vector<bool> basic_;    // per feed column
  // Where the programme's feeds, nutrients, ratios and groups stand in the problem's lists.
  std::vector<std::size_t> feed_rows_, nutrient_rows_, ratio_rows_, group_rows_;

  SolveResultList AFEEDRES, ANUTRRES, ARATIORES, AGROUPRES;

  std::string CCAPACITY, CCURRENCY, CWEIGHTUNIT, CCOMPANY, CMIXNAME, CPREPARED;
  int NREPTYPE = 2;
  std::vector<std::string> AHEADER;
  std::string report_file_;
};

}  // namespace zelk
