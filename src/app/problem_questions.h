// The dialogs behind the questions that work code asks while a problem loads or grows: the matching
// dialog (a name the feed library does not know) and the group dialog (the group of a new feed).
#pragma once

#include "shell_api/match_question.h"
#include "formulation/group_assignment_question.h"

namespace zelk {

// Asks with CB_HSEC, under the caller's caption when one is given.
class QtMatchQuestion final : public MatchQuestion {
 public:
  MatchAnswer ask(WindowHandle owner, const std::string& caption, const std::string& name,
                  const std::vector<std::string>& candidates) override;
};

// Asks with GRUP_ATAMA_DLG.
class QtGroupAssignmentQuestion final : public GroupAssignmentQuestion {
 public:
  GroupAssignmentAnswer ask(WindowHandle owner, const std::string& feed_name,
                            const std::vector<std::string>& groups) override;
};

// Installs both for the life of the program; called once at start.
void install_problem_questions();

}  // namespace zelk
