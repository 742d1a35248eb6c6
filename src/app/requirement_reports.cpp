#include "app/requirement_reports.h"

#include "app/report_viewers.h"
#include "core/messages.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {

void NREQESTIMATE(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  const WindowHandle owner = window_handle(host.widget());
  NRCSIMSECIM_DLG choice(host.widget());
  choice.setWindowTitle(QStringLiteral("Model Selection"));
  run_modal(choice);
  const int type = choice.ISTYPE();
  if (type == 2) {
    nrc::run_nrc2001_report([](WindowHandle o) { return nrc::run_nrc2001_dialog(o); },
                            [&host](WindowHandle, const std::string&) { ShellReportViewers(host).REPORTPAD(); },
                            owner);
    return;
  }
  const HandoverMember* member = nrc_member(type);
  if (member == nullptr) return;
  const RequirementModelEntry* entry = requirement_models().find(member->model);
  if (entry == nullptr) {
    notice_box(owner, "Warning...", kModelNotAvailableText);
    return;
  }
  (*entry)(owner, 2);
}

void register_requirement_report_commands() {
  shell_commands().add("NREQESTIMATE", [](ShellHost& host) { NREQESTIMATE(host); });
}

}  // namespace zelk
