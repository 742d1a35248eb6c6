// How the NRC 1989 dairy model meets the rest of the program: row mode hands rows, description, the
// tag "NRC_DC_89", the animal type and the type dialog's kept array to the requirement hand-over. The
// model writes no global itself: the problem's type, kept inputs, tag and LANIDATACHG change only when
// the hand-over takes the rows. Report mode writes the report and shows it in the report pad.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "models/requirement_models.h"
#include "models/nrc/nrc1989_model.h"

namespace zelk::nrc {

inline constexpr const char* kNrc1989Tag = "NRC_DC_89";

// What the type chooser and the type's dialog give at OK: the inputs and the dialog's fields as its
// kept array (4 elements for growing cattle, 9 for a cow, 2 for a bull).
struct Nrc1989Entry {
  Nrc1989Inputs inputs;
  std::vector<std::string> kept;
};

// The chooser and the type dialog: nothing on Cancel. The mode tells the chooser whether its report
// buttons apply.
using Nrc1989Dialog = std::function<std::optional<Nrc1989Entry>(WindowHandle owner, int mode)>;

// Row mode's result for an accepted entry; nothing when a required input is missing.
std::optional<RequirementModelResult> nrc1989_row_result(const Nrc1989Entry& entry);

// Registers the model as choice 1 of the requirement hand-over: mode 1 gives rows, mode 2 writes the
// report (dated by the system clock) and shows it in the models' report viewer (the shell's report pad).
void register_nrc1989_model(Nrc1989Dialog dialog);

}  // namespace zelk::nrc
