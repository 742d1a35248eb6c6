// The working state of one ration solve, shared by its pipeline, results and reports (and
// open to the tests). Nothing here outlives the solver object.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/ration_optimizer.h"
#include "solver/mix_lp_builder.h"
#include "solver/simplex_result.h"
#include "solver/solver_globals.h"

namespace zelk {

struct RationOptimizer::State {
  WindowHandle OOWNER{};
  const RationVariant* variant = &kNrcRation;
  GrOptions options;
  int LRESULT = 0;
  bool LOPTI = false;

  // --- loaded from the active problem (SINDIZOLUSUMU); only rows with a name take part
  MixInputs inputs;
  std::vector<std::size_t> feed_rows, nutrient_rows, ratio_rows, group_rows;  // rows of the problem
  std::vector<double> input_dm;  // per input feed: its DM %, 0.0 when blank or without a "DM" row
  bool has_dm = false;           // the problem has a "DM" nutrient row (NDMROW > 0)
  // Priced feeds in stock without a DM %: their cost per kg of dry matter is unknown.
  std::vector<std::string> dm_less_feeds;

  // --- the programme and its solve
  MixProgramme programme;
  std::vector<double> AFIAT;   // per column: the price as entered (per kg as fed)
  std::vector<double> ADMPCT;  // per column: DM %, empty without a "DM" row
  SimplexResult result;
  std::vector<double> x;       // per column: kg DM per animal and day, 0.0 when not basic
  std::vector<bool> basic;     // per column

  // --- results (AUTOSOLUTION)
  SolveResultList AYMCOZUM, ABMCOZUM, ABMOCOZUM, AYMGCOZUM;
  double total_dm = 0.0;       // unrounded
  double total_as_fed = 0.0;   // per animal, unrounded
  double daily_cost = 0.0;     // phase-2 cost × amount, unrounded

  // --- report parameters (PARMGIR) and producer lines
  std::string CHAYSA, CPBIRI, CABIRI;
  double NKKAPA = 100.0;
  int NRAPORTIPI = 2;
  std::vector<std::string> AURETICI;
  std::string report_file;

  // The unit factor of report row `row` (nutrient rows only; 1.0 for the others).
  double row_factor(std::size_t row) const;
  // The limit of report row `row`: its fixed, else lower, else upper value; none when it has none.
  std::optional<double> ACTSINVALUE(std::size_t row) const;
  // The seven-character mark of report row `row` for a level against its limit.
  std::string ISARETVARMI(std::size_t row, double level, double limit, int decimals) const;
  // The level of nutrient report row `row` in the unit the user entered (Σ a·factor·x, each term
  // rounded to `decimals`); "DM" (and "WATER" where the variant says so) are the ration's own dry
  // matter and water share.
  double nutrient_level(std::size_t row, int decimals) const;
  double group_level(std::size_t row, int decimals) const;
  double ratio_value(const MixReportRow& row) const;
  // The multiplier of a report row, none without an optimum or without a limit.
  std::optional<double> multiplier(const MixReportRow& row) const;
  // The price below which an unused feed would enter, per kg as fed; none without an optimum.
  std::optional<double> max_price(std::size_t column) const;
  std::string unit_label() const;
  // How the report lines name the feed of column `column`: its key, or its problem row's first column.
  std::string feed_label(std::size_t column) const;
  std::string problem_path() const;

  void AUTOSOLUTION();
  void ADDRESULTS1();
  void ADDRESULTS2();
  void ADDRESULTS3();
  void ADDRESULTS4();
  void GETGLOBARRAYS() const;
  bool SONUCDOSYA();
  bool SONUCOZET();
  std::pair<std::string, std::string> stamp() const;
  // Writes the report file; `own_folder`: into the user's report folder (the viewer needs it there).
  bool write_report(const std::string& text, bool own_folder);
};

}  // namespace zelk
