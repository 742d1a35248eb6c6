// The requirement models the nutrient grids can run, by family. A model family registers a function that
// runs the model in row mode (its dialogs included) and returns its rows, or nothing when the user
// cancelled; the formulation windows look the family up here and hand the rows over into the problem.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// What a model run in row mode leaves: ABMREQM rows {name padded to 15, unit, fixed, lower, upper},
// AANIDESC lines, its tag for CREQMODEL (empty: the tag stays, as the INRA models leave it), the beef
// model's NE, and its inputs, stored into the problem only when the rows are taken.
struct RequirementModelResult {
  RowList rows;
  std::vector<std::string> description;
  std::string model_tag;
  std::optional<double> NE;
  std::function<void(ActiveProblem&)> store_inputs;
};

// What an estimate whose model this version lacks says.
inline constexpr const char* kModelNotAvailableText =
    "This nutrient requirement estimate is not available in this version yet.";

// The model families the nutrient grids can run.
enum class RequirementModelKind { NUTREQESTIMATE, NRDAIRYCATLE01, NR_BEEF_CATLE, INRA };

// Runs the model with (owner, mode); mode 1 gives rows, mode 2 writes and shows the model's report.
// Nothing is returned on Cancel (and in report mode).
using RequirementModelEntry =
    std::function<std::optional<RequirementModelResult>(WindowHandle owner, int mode)>;

class RequirementModels {
 public:
  void set(RequirementModelKind kind, RequirementModelEntry entry);
  const RequirementModelEntry* find(RequirementModelKind kind) const;

 private:
  std::vector<std::pair<RequirementModelKind, RequirementModelEntry>> entries_;
};

RequirementModels& requirement_models();

}  // namespace zelk
