/*
 * Connects the NRC 1989 dialog to the requirement hand-over: in mode 1 a confirmed entry becomes
 * rows whose store_inputs step later writes the type and kept array into the problem; in other
 * modes it becomes a written report and no result.
 */
#include "models/nrc/nrc1989_handover.h"

#include <utility>

#include "models/model_report.h"
#include "models/nrc/nrc1989_report.h"

namespace zelk::nrc {

std::optional<RequirementModelResult> nrc1989_row_result(const Nrc1989Entry& entry) {
  NUTREQESTIMATE model(entry.inputs);
  model.build_rows();
  if (!model.LDDEG) return std::nullopt;
  RequirementModelResult result;
  result.rows = model.ABMREQM;
  result.description = model.AANIDESC;
  result.model_tag = kNrc1989Tag;
  // Captured by value and written only when the hand-over runs this; a type other than 1 or 2
  // fills the bull array.
  result.store_inputs = [type = model.NCATTYPE, kept = entry.kept](ActiveProblem& p) {
    p.NNRC89TYPE = type;
    std::vector<std::string>& array = type == 1 ? p.ANRC89GROW : type == 2 ? p.ANRC89LACT : p.ANRC89BULL;
    array = kept;
    p.LANIDATACHG = true;
  };
  return result;
}

void register_nrc1989_model(Nrc1989Dialog dialog) {
  requirement_models().set(
      RequirementModelKind::NUTREQESTIMATE,
      [dialog = std::move(dialog)](WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        const std::optional<Nrc1989Entry> entry = dialog(owner, mode);
        if (!entry) return std::nullopt;
        if (mode == 1) return nrc1989_row_result(*entry);
        write_nrc1989_report(entry->inputs, owner, report_clock_now());
        return std::nullopt;
      });
}

}  // namespace zelk::nrc
