// The matching question (the dialog CB_HSEC) as work code asks it: a name the feed library does not
// know, and the library's names to choose its mate from. OK gives RESULT 1 and NSELECTED, the 1-based
// position of the chosen name in the given list; Skip gives 2; Cancel 0. The Qt half answers with the
// dialog; tests install a scripted answerer.
#pragma once

#include <string>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

struct MatchAnswer {
  int RESULT = 0;
  int NSELECTED = 0;
};

class MatchQuestion {
 public:
  virtual ~MatchQuestion() = default;
  virtual MatchAnswer ask(WindowHandle owner, const std::string& caption, const std::string& name,
                          const std::vector<std::string>& candidates) = 0;
};

// Set while a question is asked where a mismatched matrix cannot be the cause (the solved mix going
// into the dry-matter library): the dialog then leaves its note about a matrix mismatch out.
inline bool match_note_hidden = false;

// The installed answerer; with none installed every question is cancelled, so nothing of a problem
// is renamed or dropped without the user.
MatchQuestion& match_question();
MatchQuestion* install_match_question(MatchQuestion* question);

}  // namespace zelk
