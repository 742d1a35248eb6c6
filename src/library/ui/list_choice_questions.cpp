/*
 * Answers the two list questions through the formulation's choice dialogs and hands the value
 * questions to the dialogs installed before.
 */
#include "library/ui/list_choice_questions.h"

#include <QWidget>

#include "formulation/ui/list_choice_dialogs.h"

namespace zelk {

int QtListChoiceQuestions::BCHOICE(WindowHandle owner, const std::string& title, const std::vector<std::string>& list) {
  return static_cast<int>(choose_one(static_cast<QWidget*>(owner.widget), title, list));
}

std::vector<int> QtListChoiceQuestions::BMARKTOPBOT(WindowHandle owner, const std::string& title,
                                                    const std::vector<std::string>& list) {
  return choose_several(static_cast<QWidget*>(owner.widget), title, list);
}

void install_list_choice_questions() {
  // The static lives for the whole program, so the installed pointer and the reference it keeps
  // stay valid.
  static QtListChoiceQuestions questions(library_editor_dialogs());
  install_library_editor_dialogs(&questions);
}

}  // namespace zelk
