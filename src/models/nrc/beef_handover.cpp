/*
 * Runs the beef model on an accepted entry and packs its rows, description, tag and NE into a
 * requirement result. Every write to the problem waits in the store_inputs callback. Registration
 * wraps the dialog so that a cancelled dialog yields nothing and only mode 1 returns a result.
 */
#include "models/nrc/beef_handover.h"

#include <utility>

#include "core/problem/problem_text.h"
#include "models/nrc/beef_model.h"
#include "models/nrc/beef_report.h"
#include "models/model_report.h"

namespace zelk::nrc {

RequirementModelResult beef_row_result(const BeefEntry& entry) {
  NR_BEEF_CATLE model(entry.inputs);
  model.build_rows();
  RequirementModelResult result;
  result.rows = model.ABMREQM;
  result.description = model.AANIDESC;
  result.model_tag = kBeefTag;
  result.NE = model.NE();
  // The entry is captured by copy, so the callback still holds the pages when it runs after this
  // function has returned.
  result.store_inputs = [entry](ActiveProblem& p) {
    p.NBCTYPE = entry.inputs.NHAYTIP;
    p.ABCPAGE1 = entry.page1;
    p.ABCPAGE2 = entry.page2;
    p.ABCPAGE3 = entry.page3;
    // The types without cow data leave the former page 4 as it was.
    if (!entry.page4.empty()) p.ABCPAGE4 = entry.page4;
    // page1[5] is the sixth page-1 text, read as a number; a page with fewer texts gives 0.
    p.NBCP1DEGER = entry.page1.size() >= 6 ? problem_text::val(entry.page1[5]) : 0.0;
    p.LANIDATACHG = true;
  };
  return result;
}

void register_beef_model(BeefDialog dialog, ReportClock clock) {
  requirement_models().set(
      RequirementModelKind::NR_BEEF_CATLE,
      [dialog = std::move(dialog), clock = std::move(clock)](
          WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        const std::optional<BeefEntry> entry = dialog(owner);
        if (!entry) return std::nullopt;
        if (mode == 1) return beef_row_result(*entry);
        // Report mode writes and shows the report but returns nothing, so no rows reach the
        // hand-over.
        if (mode == 2) write_beef_report(entry->inputs, owner, clock ? clock() : report_clock_now());
        return std::nullopt;
      });
}

}  // namespace zelk::nrc
