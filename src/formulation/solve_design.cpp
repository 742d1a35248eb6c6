/*
 * Drives a solve from a formulation window and holds the dispatch table of optimisers. run_solve
 * checks readiness and finds an OptimizerEntry by the problem's type and requirement system. It
 * writes the window's edits back, before or after those checks as the SolveMember says, then runs
 * the entry. It reports through the SolveWindow hooks: the status from G_COZUM_DURUM, the
 * fed-ration cost, the cost texts built by MALIYETVEFARKLARI, and the solution. The table is a
 * function-local static, so entries replaced through set() stay for the rest of the run and serve
 * every window.
 */
#include "formulation/solve_design.h"

#include "shell_api/shell_state.h"
#include "core/problem/problem_text.h"
#include "solver/ration_optimizer.h"
#include "solver/ky_optimizer.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

OptimizerRun run_ky_optimizer(WindowHandle owner, bool to_grid) {
  // The optimiser solves in its constructor; only RESULT, LOPTI and AKMM_DATA are kept before it
  // is destroyed.
  KY_OPTIMIZER optimizer(owner, to_grid);
  return {optimizer.RESULT(), optimizer.LOPTI, optimizer.AKMM_DATA};
}

template <class Ration>
OptimizerRun run_ration_optimizer(WindowHandle owner, bool to_grid) {
  Ration optimizer(owner, to_grid);
  // Ration optimisers give no mix composition, so mix stays empty.
  return {optimizer.RESULT(), optimizer.LOPTI, {}};
}

std::string cost_cell(double value) { return result_cell(value, 3); }

// A share as the share edits show it: 5 wide with 2 decimals, centred in 11.
// Five places hold a share below 100 with two decimals; an all-roughage or all-concentrate ration (100 %)
// drops to one decimal rather than showing asterisks.
std::string share_cell(double value) {
  std::string text = problem_text::str_num(value, 5, 2);
  // For example, 45.5 shows as 45.50; the one-decimal retry runs only when asterisks appear.
  if (text.find('*') != std::string::npos) text = problem_text::str_num(value, 5, 1);
  return problem_text::centre(text, 11);
}

}  // namespace

OptimizerTable::OptimizerTable()
    : mix_(run_ky_optimizer),
      nrc_ration_(run_ration_optimizer<GR_OPTIMIZER>),
      inra_ration_(run_ration_optimizer<ZTMR_OPTIMIZER_INR>) {}

void OptimizerTable::set(OptimizerKind kind, OptimizerEntry entry) {
  switch (kind) {
    case OptimizerKind::Mix: mix_ = std::move(entry); break;
    case OptimizerKind::NrcRation: nrc_ration_ = std::move(entry); break;
    case OptimizerKind::InraRation: inra_ration_ = std::move(entry); break;
  }
}

const OptimizerEntry* OptimizerTable::find(OptimizerKind kind) const {
  const OptimizerEntry* entry = nullptr;
  switch (kind) {
    case OptimizerKind::Mix: entry = &mix_; break;
    case OptimizerKind::NrcRation: entry = &nrc_ration_; break;
    case OptimizerKind::InraRation: entry = &inra_ration_; break;
  }
  // An empty std::function counts as missing, so set() with an empty entry turns that kind off.
  return entry != nullptr && *entry ? entry : nullptr;
}

OptimizerTable& window_optimizers() {
  static OptimizerTable table;
  return table;
}

std::optional<OptimizerKind> optimizer_kind(const ActiveProblem& problem) {
  if (!problem.is_ration()) return OptimizerKind::Mix;
  if (problem.NREQSYSTEM == 1) return OptimizerKind::NrcRation;
  if (problem.NREQSYSTEM == 2) return OptimizerKind::InraRation;
  // A ration of a system other than 1 or 2 has no optimiser, and run_solve reports it as not
  // available.
  return std::nullopt;
}

StatusLook status_look(SolveStatusLook look) {
  switch (look) {
    case SolveStatusLook::Optimum: return {"OKCVAR", "Solution is optimum"};
    case SolveStatusLook::NoSolution: return {"EXIS", "No solution"};
    case SolveStatusLook::NoSolutionMade: break;
  }
  // NoSolutionMade, and any value outside the enum, get the no-solution-made look.
  return {"SPOROLOG", "No solution made"};
}

std::optional<SolveStatusLook> COZDURUM(const std::string& status) {
  if (status == "E") return SolveStatusLook::Optimum;
  if (status == "H") return SolveStatusLook::NoSolution;
  return std::nullopt;
}

CostTexts MALIYETVEFARKLARI(const SolveMember& member, const ActiveProblem& problem) {
  CostTexts t;
  const double cost = problem.NCOZMALIYET;
  const double previous = NONCMALIYET;
  const double saved = problem.NKAYMALIYET;
  // Each text is set only when its figures are non-zero, so an edit whose figure is zero keeps
  // what it shows; cost 12.5 with previous 12.0 gives a difference of 0.5.
  if (previous != 0.0) t.SLE_OCOZUM_MAL = cost_cell(previous);
  if (cost != 0.0) t.SLE_COZUM_MAL = cost_cell(cost);
  if (cost != 0.0 && previous != 0.0) t.SLE_COZUM_FARKI = cost_cell(cost - previous);
  if (saved != 0.0) t.SLE_KCOZUM_MAL = cost_cell(saved);
  if (cost != 0.0 && saved != 0.0) t.SLE_KCOZUM_FARKI = cost_cell(cost - saved);
  // Compound feeds stop here; the fed-ration and share texts exist only for rations.
  if (!problem.is_ration()) return t;
  if (LFEDRATION) {
    if (NMCOZUMMAL != 0.0) t.SLE_MCOZUM_MAL = cost_cell(NMCOZUMMAL);
    if (cost != 0.0 && NMCOZUMMAL != 0.0) t.SLE_MCOZ_FARKI = cost_cell(cost - NMCOZUMMAL);
  }
  if (member.share_edits) {
    if (NROUGHPERC != 0.0) t.SLE_KABYEM = share_cell(NROUGHPERC);
    if (NCONCPERC != 0.0) t.SLE_KESYEM = share_cell(NCONCPERC);
  }
  return t;
}

SolveOutcome run_solve(SolveWindow& window, const SolveMember& member) {
  // A member that writes back first stops on a failed write-back even before the readiness check;
  // the others write back only once an optimiser has been found.
  if (member.writes_back_before_check && !window.write_back()) return SolveOutcome::Stopped;
  if (!LMATREADY) {
    window.status_message(member.not_ready_text);
    return SolveOutcome::NotReady;
  }
  const std::optional<OptimizerKind> kind = optimizer_kind(active_problem());
  // With no kind, find is not called and the solve is reported as not available.
  const OptimizerEntry* entry = kind ? window_optimizers().find(*kind) : nullptr;
  if (entry == nullptr) {
    window.status_message(kSolveNotAvailableText);
    return SolveOutcome::NotAvailable;
  }
  if (!member.writes_back_before_check && !window.write_back()) return SolveOutcome::Stopped;

  const OptimizerRun run = (*entry)(window.solve_owner(), true);
  // A zero result leaves the status, costs and solution display as they were.
  if (run.result == 0) return SolveOutcome::NoResult;

  // kind holds a value here, since the entry was found through it.
  if (member.keeps_mix_composition && *kind == OptimizerKind::Mix) {
    GA_KMM_DATA = run.mix;
    window.mix_composition_ready();
  }
  // The status is stored first, so COZDURUM reads the value just set.
  G_COZUM_DURUM = run.optimum ? "E" : "H";
  if (const auto look = COZDURUM()) window.show_status(*look);
  // fed_ration_cost runs before the cost texts are built and shown.
  if (active_problem().is_ration() && LFEDRATION) window.fed_ration_cost();
  window.show_costs(MALIYETVEFARKLARI(member));
  window.show_solution();
  if (member.processes_events_at_end) user_channel().process_events();
  return SolveOutcome::Solved;
}

}  // namespace zelk
