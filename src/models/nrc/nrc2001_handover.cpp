/*
 * Connects the NRC 2001 model to the requirement hand-over. The registered callback runs the input
 * dialog. Mode 1 then builds rows, and any other mode writes the dated report. Cancel gives
 * nothing in either case.
 */
#include "models/nrc/nrc2001_handover.h"

#include <utility>

#include "models/model_report.h"
#include "models/nrc/nrc2001_model.h"
#include "models/nrc/nrc2001_report.h"

namespace zelk::nrc {

RequirementModelResult nrc2001_row_result(const Nrc2001Entry& entry) {
  NRDAIRYCATLE01 model(entry.inputs);
  model.build_rows();
  RequirementModelResult result;
  result.rows = model.ABMREQM;
  result.description = model.AANIDESC;
  result.model_tag = kNrc2001Tag;
  // The page arrays are copied into the closure, so store_inputs can still run after entry is
  // gone.
  result.store_inputs = [page1 = entry.page1, page2 = entry.page2, page3 = entry.page3](ActiveProblem& p) {
    p.ANRC01PAGE1 = page1;
    p.ANRC01PAGE2 = page2;
    p.ANRC01PAGE3 = page3;
    p.LANIDATACHG = true;
  };
  return result;
}

void register_nrc2001_model(Nrc2001Dialog dialog) {
  requirement_models().set(
      RequirementModelKind::NRDAIRYCATLE01,
      [dialog = std::move(dialog)](WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        const std::optional<Nrc2001Entry> entry = dialog(owner);
        if (!entry) return std::nullopt;
        // Any mode other than 1 takes the report path and returns no result.
        if (mode == 1) return nrc2001_row_result(*entry);
        write_nrc2001_report(entry->inputs, owner, report_clock_now());
        return std::nullopt;
      });
}

}  // namespace zelk::nrc
