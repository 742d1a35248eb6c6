// How the NRC 2001 dairy model meets the rest of the program: row mode hands rows, description, the
// tag "NRC_DC_01" and the dialog's three kept arrays to the requirement hand-over; report mode writes
// the report and shows it in the report pad. The model writes no global itself: the problem's
// kept inputs, tag and LANIDATACHG change only when the hand-over takes the rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "models/nrc/nrc2001_pages.h"
#include "models/requirement_models.h"
#include "models/nrc/nrc2001_inputs.h"

namespace zelk::nrc {

inline constexpr const char* kNrc2001Tag = "NRC_DC_01";

// What the input dialog gives at OK: the animal and the pages as kept arrays.
struct Nrc2001Entry {
  Nrc2001Inputs inputs;
  std::vector<std::string> page1, page2, page3;
  Nrc2001Pages pages;  // what the pages showed at OK
};

// The dialog: nothing on Cancel.
using Nrc2001Dialog = std::function<std::optional<Nrc2001Entry>(WindowHandle owner)>;
// Row mode's result for an accepted entry.
RequirementModelResult nrc2001_row_result(const Nrc2001Entry& entry);

// Registers the model as the NRC 2001 family of the requirement hand-over: mode 1 gives rows, mode 2
// runs the dialog, writes the report (dated by the system clock) and shows it in the models' report
// viewer (the shell's report pad).
void register_nrc2001_model(Nrc2001Dialog dialog);

}  // namespace zelk::nrc
