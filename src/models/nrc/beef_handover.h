// How the NRC beef model meets the rest of the program: row mode hands rows, description, the tag
// "NRC_BC_01", NE and the dialog's inputs (type and four kept pages) to the requirement hand-over; report
// mode writes the report and shows it in the report pad. The model writes no global itself: the
// problem's kept inputs, NBCTYPE, tag and LANIDATACHG change only when the hand-over takes the rows.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "models/model_report.h"
#include "models/requirement_models.h"
#include "models/nrc/beef_inputs.h"
#include "models/model_report.h"

namespace zelk::nrc {

// What the two dialogs give at OK: the animal and the pages as kept arrays (page 4 empty for the types
// without it).
struct BeefEntry {
  BeefInputs inputs;
  std::vector<std::string> page1, page2, page3, page4;
};

// The type dialog and the input dialog: nothing on Cancel in either.
using BeefDialog = std::function<std::optional<BeefEntry>(WindowHandle owner)>;

// Row mode's result for an accepted entry.
RequirementModelResult beef_row_result(const BeefEntry& entry);

// Registers the model as the NRC beef family of the requirement hand-over: mode 1 gives rows; mode 2
// writes the report (dated by `clock`, the system clock when unset) and shows it in the models' report
// viewer (the shell's report pad); any other mode shows and writes nothing.
void register_beef_model(BeefDialog dialog, ReportClock clock = {});

}  // namespace zelk::nrc
