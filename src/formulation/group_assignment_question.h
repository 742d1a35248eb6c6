// The group question that work code asks about a newly added feed: "<feed> Select the FI group",
// answered with Ok on one of the offered groups or with Skip. The Qt half answers it with the dialog
// GRUP_ATAMA_DLG; tests install a scripted answerer.
#pragma once

#include <string>
#include <vector>

#include "core/problem/matrix_helpers.h"
#include "platform/channel/user_channel.h"

namespace zelk {

struct GroupAssignmentAnswer {
  int RESULT = 0;     // 1 Ok with a group chosen, 2 Skip, anything else: closed otherwise
  int NSELECTED = 0;  // 1-based position of the chosen group in the offered list
};

class GroupAssignmentQuestion {
 public:
  virtual ~GroupAssignmentQuestion() = default;
  virtual GroupAssignmentAnswer ask(WindowHandle owner, const std::string& feed_name,
                                    const std::vector<std::string>& groups) = 0;
};

// The installed answerer; with none installed every question is skipped, so that no feed is put
// into a group the user never chose.
GroupAssignmentQuestion& group_assignment_question();
GroupAssignmentQuestion* install_group_assignment_question(GroupAssignmentQuestion* question);

// The installed question as the answer the matrix helpers take (ASKGRUPNAME): the chosen position on
// Ok, none otherwise.
GroupChoice group_choice(WindowHandle owner);

}  // namespace zelk
