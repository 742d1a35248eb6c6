/*
 * Adapts two work-code questions to dialogs: each ask builds the dialog on the owner's widget,
 * runs it modally and returns the result code with the dialog's NSELECTED.
 * install_problem_questions hands function-local static instances to the seams, so the installed
 * pointers stay valid until program end.
 */
#include "app/problem_questions.h"

#include "app/cb_hsec.h"
#include "formulation/ui/grup_atama_dlg.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {

MatchAnswer QtMatchQuestion::ask(WindowHandle owner, const std::string& caption, const std::string& name,
                                 const std::vector<std::string>& candidates) {
  CB_HSEC dialog(owner_widget(owner), name, candidates);
  if (!caption.empty()) dialog.setWindowTitle(QString::fromStdString(caption));
  if (match_note_hidden) dialog.UYMSZ_DESTROY();
  const int result = run_modal(dialog);
  // NSELECTED is read after the dialog closes, whatever the result.
  return {result, dialog.NSELECTED};
}

GroupAssignmentAnswer QtGroupAssignmentQuestion::ask(WindowHandle owner, const std::string& feed_name,
                                                     const std::vector<std::string>& groups) {
  GRUP_ATAMA_DLG dialog(owner_widget(owner), feed_name, groups);
  const int result = run_modal(dialog);
  return {result, dialog.NSELECTED};
}

void install_problem_questions() {
  // Built once on the first call; a second call installs the same objects again.
  static QtMatchQuestion match;
  static QtGroupAssignmentQuestion group;
  install_match_question(&match);
  install_group_assignment_question(&group);
}

}  // namespace zelk
