// How the INRA requirement models meet the rest of the program. The type choosers and the chosen
// kind's description dialogs give one InraInputs; row mode hands the model's rows and description to
// the requirement hand-over (the problem's model tag stays as it is: the INRA models set none), report
// mode writes the model's report into CTEMPPATH and shows it in the report pad.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "models/inra/beef_cow.h"
#include "models/inra/cull_cow.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/grow_finish.h"
#include "models/inra/inra_frame.h"
#include "models/inra/lamb.h"
#include "models/inra/young_goat.h"
#include "models/model_report.h"
#include "models/requirement_models.h"

namespace zelk::inra {

// What the dialogs of one kind hand over, read as numbers.
using InraInputs = std::variant<DairyCowInputs, BeefCowInputs, GrowFinishInputs, CullCowInputs, EweInputs,
                                LambInputs, DairyGoatInputs, YoungGoatInputs>;

InraKind inra_kind_of(const InraInputs& in);

// The model's rows and description lines (mode 1); nothing for a lamb whose pair the table lacks.
std::optional<RequirementModelResult> inra_row_result(const InraInputs& in);

// The model's report text, dated `now` (mode 2); nothing for a lamb whose pair the table lacks.
std::optional<std::string> inra_report_text(const InraInputs& in, const std::tm& now);

// The choosers and the chosen kind's dialogs over `owner`: nothing on Cancel. `today` is the date the
// beef cow's calving date is checked against.
using InraDialog = std::function<std::optional<InraInputs>(WindowHandle owner, const std::tm& today)>;

// Registers the INRA family of the requirement hand-over: mode 1 gives rows; mode 2 writes the report
// (dated by `clock` as it is written, the system clock when unset) into the kind's file and shows it in
// the models' report viewer; any other mode writes nothing.
void register_inra_models(InraDialog dialog, ReportClock clock = {});

}  // namespace zelk::inra
