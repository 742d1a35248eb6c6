#include "models/nrc/nrc2001_handover.h"

#include <ctime>
#include <utility>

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
  result.store_inputs = [page1 = entry.page1, page2 = entry.page2, page3 = entry.page3](ActiveProblem& p) {
    p.ANRC01PAGE1 = page1;
    p.ANRC01PAGE2 = page2;
    p.ANRC01PAGE3 = page3;
    p.LANIDATACHG = true;
  };
  return result;
}

bool run_nrc2001_report(const Nrc2001Dialog& dialog, const ReportViewer& viewer, WindowHandle owner) {
  const std::optional<Nrc2001Entry> entry = dialog(owner);
  if (!entry) return false;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  if (!write_nrc2001_report(entry->inputs, owner, local)) return false;
  if (viewer) viewer(owner, nrc2001_report_path());
  return true;
}

void register_nrc2001_model(Nrc2001Dialog dialog, ReportViewer viewer) {
  requirement_models().set(
      RequirementModelKind::NRDAIRYCATLE01,
      [dialog = std::move(dialog), viewer = std::move(viewer)](
          WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        if (mode != 1) {
          run_nrc2001_report(dialog, viewer, owner);
          return std::nullopt;
        }
        const std::optional<Nrc2001Entry> entry = dialog(owner);
        if (!entry) return std::nullopt;
        return nrc2001_row_result(*entry);
      });
}

}  // namespace zelk::nrc
