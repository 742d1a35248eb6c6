#include "app/requirement_reports.h"

#include "app/report_viewers.h"
#include "core/messages.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/model_report.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {

void NREQESTIMATE(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  const WindowHandle owner = window_handle(host.widget());
  NRCSIMSECIM_DLG choice(host.widget());
  choice.setWindowTitle(QStringLiteral("Model Selection"));
  run_modal(choice);
  const HandoverMember* member = nrc_member(choice.ISTYPE());
  if (member == nullptr) return;
  const RequirementModelEntry* entry = requirement_models().find(member->model);
  if (entry == nullptr) {
    notice_box(owner, "Warning...", kModelNotAvailableText);
    return;
  }
  (*entry)(owner, 2);
}

void install_model_report_viewer() {
  model_report_viewer() = [](WindowHandle, const std::string&) {
    if (ShellHost* host = shell_host()) ShellReportViewers(*host).REPORTPAD();
  };
}

void register_requirement_report_commands() {
  shell_commands().add("NREQESTIMATE", [](ShellHost& host) { NREQESTIMATE(host); });
  install_model_report_viewer();
}

}  // namespace zelk
