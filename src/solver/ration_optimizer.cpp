#include "solver/ration_optimizer.h"

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "core/producer_detail.h"
#include "solver/ration_optimizer_state.h"
#include "solver/programme_results.h"
#include "solver/report_parameters.h"
#include "solver/simplex_core.h"

namespace zelk {
namespace {

using problem_text::is_blank;

// A ration's daily dry-matter intake needs bounds even when none were entered.
constexpr double kDmiCeiling = 30.0;

double cell_value(const RowList& matrix, std::size_t row, std::size_t column) {
  if (row >= matrix.size() || column >= matrix[row].size()) return 0.0;
  return problem_text::val(matrix[row][column]);
}

// A scaled key's value: divided by its factor and rounded to 4 decimals unless the quotient is 0.
double scaled(double value, double factor) {
  if (factor == 1.0) return value;
  const double q = value / factor;
  return q == 0.0 ? 0.0 : MROUND(q, 4);
}

std::optional<double> scaled(const std::optional<double>& value, double factor) {
  if (!value) return std::nullopt;
  return scaled(*value, factor);
}

// The ration's DM % of every feed row, from the "DM" nutrient row; empty without one.
std::optional<std::size_t> dm_row(const ActiveProblem& p) {
  for (std::size_t i = 0; i < p.AAKTBMADI.size(); ++i) {
    if (problem_text::trim(p.AAKTBMADI[i]) == "DM") return i;
  }
  return std::nullopt;
}

}  // namespace

// The solver's copy of the active problem. Rows with a blank name take part in no list, so that
// every list stays in step; the maps keep where each row came from.
static void SINDIZOLUSUMU(RationOptimizer::State& s) {
  const ActiveProblem& p = active_problem();
  MixInputs& in = s.inputs;
  in = MixInputs{};
  in.limit_divisor = 1.0;  // kilograms of dry matter, as they are
  const std::optional<std::size_t> dm = dm_row(p);
  s.has_dm = dm.has_value();
  const bool air_dry = p.NRASYONBAZ == 1;

  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    const CellRow& row = p.AAKTYM[i];
    if (row.empty() || is_blank(row[feed_col::YMNAME])) continue;
    MixFeed f;
    f.name = problem_text::trim(at_or_empty(p.AAKTYMADI, i));
    f.price = cell_number(row, feed_col::YMPRICE);
    f.limits = limits_at(row, feed_col::YMFIX);
    f.in_stock = i < p.AAKTYMSTOK.size() ? p.AAKTYMSTOK[i] : true;
    const double dm_pct = dm ? cell_value(p.AAKTMAT, *dm, i) : 0.0;
    // Kilograms as fed become kilograms of dry matter. Without a "DM" row the limits stay as entered,
    // as the prices do.
    if (air_dry && dm) {
      const double fraction = dm_pct / 100.0;
      for (std::optional<double>* v : {&f.limits.fix, &f.limits.lower, &f.limits.upper}) {
        if (*v) **v *= fraction;
      }
    }
    if (!f.limits.fix && !f.limits.lower) f.limits.lower = 0.0;
    if (dm && f.price) {
      if (dm_pct == 0.0) {
        // Without its DM % a priced feed's cost per kg of dry matter is unknown: it would enter free.
        if (f.in_stock) s.dm_less_feeds.push_back(f.name);
        f.price.reset();
      } else {
        f.cost = *f.price != 0.0 ? *f.price / dm_pct * 100.0 : 0.0;
      }
    }
    s.input_dm.push_back(dm_pct);
    in.feeds.push_back(std::move(f));
    s.feed_rows.push_back(i);
  }

  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    const CellRow& row = p.AAKTBM[i];
    if (row.empty() || is_blank(row[nutrient_col::BMNAME])) continue;
    MixNutrient n;
    n.name = problem_text::trim(at_or_empty(p.AAKTBMADI, i));
    n.unit_factor = s.variant->unit_factor(n.name);
    MixLimits l = limits_at(row, nutrient_col::BMFIX);
    if (n.name == "DMI") {
      if (!l.fix && !l.upper && l.lower) l.upper = kDmiCeiling;
      if (!l.fix && !l.lower && !l.upper) {
        l.lower = 0.0;
        l.upper = kDmiCeiling;
      }
    }
    n.limits = {scaled(l.fix, n.unit_factor), scaled(l.lower, n.unit_factor), scaled(l.upper, n.unit_factor)};
    std::vector<double> values;
    for (std::size_t j : s.feed_rows) values.push_back(scaled(cell_value(p.AAKTMAT, i, j), n.unit_factor));
    in.nutrients.push_back(std::move(n));
    in.matrix.push_back(std::move(values));
    s.nutrient_rows.push_back(i);
  }

  read_ratios(p, in, s.ratio_rows);
  // Group limits are kilograms of dry matter under either entry basis: the ration's group grids hold
  // them so.
  read_groups(p, s.feed_rows, in, s.group_rows);
}

static bool checks_passed(RationOptimizer::State& s) {
  if (s.programme.status == MixBuildStatus::FewerThanTwoInStock) {
    ERRBEEP();
    MESS2(s.variant->stock_text);
    return false;
  }
  if (!s.dm_less_feeds.empty()) {
    std::string text = "The dry matter (DM) of these feed ingredients is not given, so their cost per kg of "
                       "dry matter is unknown; they are left out of the solution:\n";
    for (const std::string& name : s.dm_less_feeds) text += "\n" + name;
    UYARI(s.OOWNER, text);
  }
  if (s.programme.status == MixBuildStatus::FewerThanTwoPriced) {
    ERRBEEP();
    ERRMESS(s.OOWNER, s.variant->price_text);
    return false;
  }
  if (const std::string unused = unused_ratios_text(s.programme); !unused.empty()) UYARI(s.OOWNER, unused);
  return true;
}

// Prices of the kept feeds, and the missing-"DM" message: the costs are then the prices as entered.
static void KMOKONTROL(RationOptimizer::State& s) {
  const MixProgramme& pr = s.programme;
  s.AFIAT = pr.feed_prices;
  s.ADMPCT.clear();
  if (s.has_dm) {
    for (std::size_t j : pr.feed_source) s.ADMPCT.push_back(s.input_dm[j]);
    return;
  }
  ERRBEEP();
  ERRMESS(s.OOWNER, s.variant->no_dm_text);
}

static void FALSEDON(RationOptimizer::State& s) {
  s.LOPTI = false;
  G_COZUM_DURUM = "H";
}

static bool PARMGIR(RationOptimizer::State& s) {
  const std::optional<GrReportParameters> v = report_parameter_dialogs().GRPARMGIR_WIN(s.OOWNER);
  if (!v) return false;
  s.CHAYSA = v->CHAYSAX;
  s.CABIRI = v->CABIRIX;
  s.CPBIRI = v->CPBIRIX;
  s.NKKAPA = v->NKKAPAX;
  s.NRAPORTIPI = v->NRTIPI;
  return true;
}

RationOptimizer::RationOptimizer(WindowHandle oOwner, bool lToGrid, const RationVariant& variant,
                                 GrOptions options)
    : s_(std::make_unique<State>()) {
  State& s = *s_;
  s.OOWNER = oOwner;
  s.variant = &variant;
  s.options = std::move(options);
  if (!s.options.tolerances) s.options.tolerances = *variant.tolerances;
  SINDIZOLUSUMU(s);
  s.programme = build_mix_programme(s.inputs);
  if (!checks_passed(s)) {
    FALSEDON(s);
    return;
  }
  KMOKONTROL(s);
  if (!solve_under_progress(s.OOWNER, s.programme, *s.options.tolerances, s.result)) {
    FALSEDON(s);
    return;
  }
  LOPTI = s.LOPTI = s.result.optimal();
  last_point(s.result, s.programme.feed_names.size(), s.x, s.basic);

  if (lToGrid) {
    s.AUTOSOLUTION();
    s.GETGLOBARRAYS();
    s.LRESULT = 1;
    return;
  }
  if (!PARMGIR(s)) return;
  s.AUTOSOLUTION();
  s.AURETICI = s.options.report.producer_detail ? s.options.report.producer_detail() : URETICIDETAYI();
  const bool written = s.NRAPORTIPI == 1 ? s.SONUCOZET() : s.SONUCDOSYA();
  if (written) s.LRESULT = 1;
}

RationOptimizer::~RationOptimizer() = default;

int RationOptimizer::RESULT() const { return s_->LRESULT; }
SimplexStatus RationOptimizer::status() const { return s_->result.status; }
const std::string& RationOptimizer::report_file() const { return s_->report_file; }

std::string RationOptimizer::State::problem_path() const {
  if (!options.report.problem_path.empty()) return options.report.problem_path;
  return OAKTSERVER ? OAKTSERVER->path() : std::string();
}

}  // namespace zelk
