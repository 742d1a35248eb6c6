// Solve from a formulation window: the one design that every window with a Solution button follows.
//
//   1. refuse while the problem cannot be solved (a status-bar text, never a box);
//   2. find the optimiser for the problem type and requirement system, refusing like step 1 when this
//      version has none for it;
//   3. write the window's pending edits back into the active problem;
//   4. create the optimiser in window mode: it solves in its constructor and writes its results into
//      the problem's rows and the result arrays;
//   5. stop quietly when it produced nothing; otherwise record "E" or "H" and show the status, the
//      costs and the solution.
//
// What differs between the windows is data (SolveMember, one row per window) or a named hook of
// SolveWindow; the driver run_solve never asks which window it serves.
//
// Optimisers are found in a dispatch table (window_optimizers()): the compound feed's, the NRC
// ration's and the INRA ration's are registered here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"
#include "solver/solver_globals.h"

namespace zelk {

// ---- dispatch ----

enum class OptimizerKind { Mix, NrcRation, InraRation };

// What an optimiser object left after its constructor: RESULT, _LOPTI and, for the compound feed,
// AKMM_DATA.
struct OptimizerRun {
  int result = 0;
  bool optimum = false;
  NutrientLevels mix;
};

// Creates the optimiser with (owner, to_grid) and returns what it left; the object is dropped inside.
using OptimizerEntry = std::function<OptimizerRun(WindowHandle owner, bool to_grid)>;

class OptimizerTable {
 public:
  OptimizerTable();  // with KY_OPTIMIZER, GR_OPTIMIZER and ZTMR_OPTIMIZER_INR in place
  void set(OptimizerKind kind, OptimizerEntry entry);
  const OptimizerEntry* find(OptimizerKind kind) const;

 private:
  OptimizerEntry mix_, nrc_ration_, inra_ration_;
};

OptimizerTable& window_optimizers();

// The kind that solves a problem: a ration by its requirement system (1 NRC, 2 INRA), any other type
// the compound feed; none for a ration of another system.
std::optional<OptimizerKind> optimizer_kind(const ActiveProblem& problem);

inline constexpr const char* kSolveNotAvailableText = "The solve of this ration is not available in this version yet.";

// ---- the solve design ----

// The data of one window's solve.
struct SolveMember {
  const char* window;            // the window class
  const char* not_ready_text;    // status-bar text while LMATREADY is FALSE
  bool keeps_mix_composition;    // compound feed: GA_KMM_DATA := AKMM_DATA, then the shell's KMM_EKLE_AC
  bool share_edits;              // the roughage and concentrate share edits exist
  bool processes_events_at_end;  // pending window events run once more before the command returns
  bool writes_back_before_check = false;  // the edits go back even when the problem cannot be solved
};

inline constexpr SolveMember kSplitScreenSolve{"SPLIT_SCREEN_WIND",
                                               "There is not enough data input for the solution...", false,
                                               true, true};
inline constexpr SolveMember kFeedEntrySolve{"BYM_GIR_WIN", "There is not enough data input for the solution...",
                                             true, true, true};
inline constexpr SolveMember kNutrientRatioSolve{"BBM_BMO_WIN", "There is not enough data input for the solution...",
                                                 false, false, true};
inline constexpr SolveMember kCompactSolve{"ZTMR_COMPACT_WIN", "There is not enough data input for the solution...",
                                          false, true, true, true};
inline constexpr SolveMember kFeedGroupSolve{"BYM_GRUBU_WIN", "Not enough data was entered for the solution...",
                                             true, false, false};

// The state shown on a window's status button.
enum class SolveStatusLook { NoSolutionMade, Optimum, NoSolution };
struct StatusLook {
  const char* icon;
  const char* tooltip;
};
StatusLook status_look(SolveStatusLook look);
// COZDURUM: "E" shows the optimum, "H" no solution; any other value leaves the button as it is.
std::optional<SolveStatusLook> COZDURUM(const std::string& status = G_COZUM_DURUM);

// MALIYETVEFARKLARI: the texts of the cost edits; an edit without a text keeps what it shows.
struct CostTexts {
  std::optional<std::string> SLE_COZUM_MAL, SLE_OCOZUM_MAL, SLE_COZUM_FARKI, SLE_KCOZUM_MAL, SLE_KCOZUM_FARKI;
  std::optional<std::string> SLE_MCOZUM_MAL, SLE_MCOZ_FARKI;  // rations with a ration currently fed
  std::optional<std::string> SLE_KABYEM, SLE_KESYEM;          // rations, windows with share edits
};
CostTexts MALIYETVEFARKLARI(const SolveMember& member, const ActiveProblem& problem = active_problem());

// The hooks of a window that solves. Defaults are the members that do nothing at that step.
class SolveWindow {
 public:
  virtual ~SolveWindow() = default;
  virtual WindowHandle solve_owner() = 0;
  // The shell's status bar.
  virtual void status_message(const std::string& text) = 0;
  // Pending edits into the active problem; false stops the solve (it has said why).
  virtual bool write_back() = 0;
  // The shell's "Add to DM Based Matrix" item, after a compound-feed solve of a member that keeps the mix.
  virtual void mix_composition_ready() {}
  virtual void show_status(SolveStatusLook look) = 0;
  // The cost of the ration currently fed, before the costs are shown (rations with such a ration).
  virtual void fed_ration_cost() {}
  virtual void show_costs(const CostTexts& costs) = 0;
  // The member's own display of the solution (grids re-copied, solution passes, group refresh).
  virtual void show_solution() = 0;
};

enum class SolveOutcome { NotReady, NotAvailable, Stopped, NoResult, Solved };

// Runs one solve of `window` as `member` describes it.
SolveOutcome run_solve(SolveWindow& window, const SolveMember& member);

}  // namespace zelk
