/*
 * Runs the compound-feed solve's pipeline in KY_OPTIMIZER's constructor: SINDIZOLUSUMU collects
 * the named rows of the active problem and their places, build_mix_programme builds the programme,
 * checks_passed reports a failed pre-check, iterate solves and take_point keeps the last point.
 * The grid path then writes the results and global arrays; the report path asks for parameters and
 * writes the results and one of two reports. NRETCODE becomes 1 only on those two paths' ends.
 */
#include "solver/ky_optimizer.h"

#include <algorithm>

#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "core/producer_detail.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"
#include "solver/report_parameters.h"
#include "solver/simplex_core.h"

namespace zelk {
namespace {

using problem_text::is_blank;

}  // namespace

KY_OPTIMIZER::KY_OPTIMIZER(WindowHandle oOwner, bool lToGrid, KyOptions options)
    : OOWNER(oOwner), options_(std::move(options)) {
  programme_ = build_mix_programme(SINDIZOLUSUMU());
  if (!checks_passed(programme_.status)) {
    FALSEDON();
    return;
  }
  // Unused ratios only raise a warning; the solve goes on.
  if (const std::string unused = unused_ratios_text(programme_); !unused.empty()) UYARI(OOWNER, unused);
  if (!iterate()) return;
  take_point();

  // The grid path sets NRETCODE to 1 whatever AUTOSOLUTION returns.
  if (lToGrid) {
    AUTOSOLUTION();
    GETGLOBARRAYS();
    NRETCODE = 1;
    return;
  }
  // A cancelled parameter dialog ends with NRETCODE 0 and no report, though LOPTI keeps the
  // solve's outcome.
  if (!PARMGIR()) return;
  AUTOSOLUTION();
  AHEADER = options_.report.producer_detail ? options_.report.producer_detail() : URETICIDETAYI();
  // NREPTYPE 1 writes the summary; any other value, 2 by default, the detailed report.
  const bool written = NREPTYPE == 1 ? SONUCOZET() : SONUCDOSYA();
  if (written) NRETCODE = 1;
}

// Only rows with a name take part; the maps keep where each came from, so that the results go
// back to their own rows.
MixInputs KY_OPTIMIZER::SINDIZOLUSUMU() {
  const ActiveProblem& p = active_problem();
  MixInputs in;
  feed_rows_.clear();
  nutrient_rows_.clear();
  ratio_rows_.clear();
  group_rows_.clear();
  // Feeds are read first because each nutrient's matrix row is built from feed_rows_.
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    const CellRow& row = p.AAKTYM[i];
    if (row.empty() || is_blank(row[feed_col::YMNAME])) continue;
    MixFeed f;
    f.name = at_or_empty(p.AAKTYMADI, i);
    f.price = cell_number(row, feed_col::YMPRICE);
    f.limits = limits_at(row, feed_col::YMFIX);
    // A feed without a stock entry counts as in stock.
    f.in_stock = i < p.AAKTYMSTOK.size() ? p.AAKTYMSTOK[i] : true;
    in.feeds.push_back(f);
    feed_rows_.push_back(i);
  }
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    const CellRow& row = p.AAKTBM[i];
    if (row.empty() || is_blank(row[nutrient_col::BMNAME])) continue;
    in.nutrients.push_back({problem_text::trim(at_or_empty(p.AAKTBMADI, i)), limits_at(row, nutrient_col::BMFIX)});
    std::vector<double> values;
    // With feeds kept from problem rows 0 and 2, values is {AAKTMAT[i][0], AAKTMAT[i][2]}; a
    // missing cell reads 0.0 and a nutrient past AAKTMAT gets an empty row.
    if (i < p.AAKTMAT.size()) {
      for (std::size_t j : feed_rows_) {
        values.push_back(j < p.AAKTMAT[i].size() ? problem_text::val(p.AAKTMAT[i][j]) : 0.0);
      }
    }
    in.matrix.push_back(std::move(values));
    nutrient_rows_.push_back(i);
  }
  read_ratios(p, in, ratio_rows_);
  // Groups also take feed_rows_ to place their feeds.
  read_groups(p, feed_rows_, in, group_rows_);
  return in;
}

bool KY_OPTIMIZER::checks_passed(MixBuildStatus status) {
  switch (status) {
    case MixBuildStatus::Ok:
      return true;
    case MixBuildStatus::FewerThanTwoInStock:
      // This case alone shows its message without an owner and without a beep.
      MESS2("At least two feed items must be in stock for the solution!");
      return false;
    case MixBuildStatus::FewerThanTwoPriced:
      ERRBEEP();
      ERRMESS(OOWNER, joined_lines({"No prices were given for feed ingredients...", "",
                              "NOTE: ZELK_Did 2.7I runs the solutions at Least Cost.",
                              "To obtain a solution, at least two feed items must be priced.",
                              "Other feed ingredients for which prices are not given are not included",
                              "in the calculation and are not included in the final report."}));
      return false;
    case MixBuildStatus::NoConstraintRow:
      ERRBEEP();
      ERRMESS(OOWNER, joined_lines({"No food limit is given...", "",
                              "NOTE: In order to run a calculation, a limit of at least two nutrients must",
                              "be given. Other nutrients that are not limited are not taken into account in",
                              "the calculation, even though they are included in the report."}));
      return false;
  }
  // A status outside the enumeration fails the checks.
  return false;
}

// The iterations under the progress window. FALSE when the solve produces nothing.
bool KY_OPTIMIZER::iterate() {
  if (!solve_under_progress(OOWNER, programme_, options_.tolerances, result_)) {
    FALSEDON();
    return false;
  }
  // A solve without an optimum still returns TRUE and goes on to the results.
  LOPTI = result_.optimal();
  return true;
}

void KY_OPTIMIZER::take_point() { last_point(result_, programme_.feed_names.size(), x_, basic_); }

bool KY_OPTIMIZER::PARMGIR() {
  // A cancelled dialog gives no value; otherwise its fields become the report's capacity, units,
  // names and report type.
  const std::optional<KyReportParameters> v = report_parameter_dialogs().KYPARMGIR_WIN(OOWNER);
  if (!v) return false;
  CCAPACITY = v->CMCAPAX;
  CWEIGHTUNIT = v->CABIRIX;
  CCURRENCY = v->CPBIRIX;
  CCOMPANY = v->CSKADIX;
  CMIXNAME = v->CKYADIX;
  CPREPARED = v->CHAZIRX;
  NREPTYPE = v->NRTIPI;
  return true;
}

void KY_OPTIMIZER::FALSEDON() {
  LOPTI = false;
  // "H" marks the global solution state as having no solution.
  G_COZUM_DURUM = "H";
}

std::string KY_OPTIMIZER::problem_path() const {
  // The context's path wins; otherwise the open problem table's, empty with none open.
  if (!options_.report.problem_path.empty()) return options_.report.problem_path;
  return OAKTSERVER ? OAKTSERVER->path() : std::string();
}

std::string KY_OPTIMIZER::report_path() const { return report_file_path(problem_path(), LVIEWWORDPAD); }

}  // namespace zelk
