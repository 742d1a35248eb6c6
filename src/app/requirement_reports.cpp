/*
 * Runs the NRC requirement report: after the model choice it looks the chosen member's model up in
 * the requirement-model registry and calls it with the owner and 2. It also installs two viewer
 * slots that open reports through ShellReportViewers of the current shell host, doing nothing when
 * there is none.
 */
#include "app/requirement_reports.h"

#include "app/pad/pad_services.h"
#include "app/report_viewers.h"
#include "core/messages.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/model_report.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "shell_api/ui/evaluation_report_viewer.h"

namespace zelk {

void NREQESTIMATE(ShellHost& host) {
  // Open child windows are closed before the choice.
  host.CLOSEWINDOWSEXIST();
  const WindowHandle owner = window_handle(host.widget());
  NRCSIMSECIM_DLG choice(host.widget());
  choice.setWindowTitle(QStringLiteral("Model Selection"));
  // The dialog's result is not checked; ISTYPE alone decides.
  run_modal(choice);
  const HandoverMember* member = nrc_member(choice.ISTYPE());
  // A choice that maps to no member ends silently.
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
    // The owner and text arguments are not used.
    if (ShellHost* host = shell_host()) ShellReportViewers(*host).REPORTPAD();
  };
}

// The evaluation windows' viewers: the pad opens beside the window instead of closing it.
void install_evaluation_report_viewer() {
  evaluation_report_viewer_slot = [](int viewer) {
    ShellHost* host = shell_host();
    if (host == nullptr) return;
    ShellReportViewers viewers(*host);
    if (viewer == 1) {
      // The flag is on only for this one REPORTPAD call.
      LPENCEREKORU = true;
      viewers.REPORTPAD();
      LPENCEREKORU = false;
    } else if (viewer == 2) {
      viewers.WNOTEPAD();
    } else {
      viewers.WWORDPAD();
    }
  };
}

void register_requirement_report_commands() {
  shell_commands().add("NREQESTIMATE", [](ShellHost& host) { NREQESTIMATE(host); });
  install_model_report_viewer();
  install_evaluation_report_viewer();
}

}  // namespace zelk
