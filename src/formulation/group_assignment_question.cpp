/*
 * Holds one process-wide group-question answerer, falling back to one that always skips, and wraps
 * it as a GroupChoice returning the chosen 1-based position or 0.
 */
#include "formulation/group_assignment_question.h"

namespace zelk {
namespace {

class SkipEveryQuestion final : public GroupAssignmentQuestion {
 public:
  GroupAssignmentAnswer ask(WindowHandle, const std::string&, const std::vector<std::string>&) override {
    // RESULT 2 is Skip, so group_choice turns this into 0.
    return {2, 0};
  }
};

SkipEveryQuestion g_skip;
GroupAssignmentQuestion* g_installed = nullptr;

}  // namespace

GroupAssignmentQuestion& group_assignment_question() {
  return g_installed != nullptr ? *g_installed : g_skip;
}

GroupAssignmentQuestion* install_group_assignment_question(GroupAssignmentQuestion* question) {
  GroupAssignmentQuestion* previous = g_installed;
  // Passing nullptr brings back the skipping answerer; the returned previous one can be
  // reinstalled.
  g_installed = question;
  return previous;
}

GroupChoice group_choice(WindowHandle owner) {
  return [owner](const std::string& feed, const std::vector<std::string>& groups) -> std::size_t {
    const GroupAssignmentAnswer answer = group_assignment_question().ask(owner, feed, groups);
    // Only Ok with a position of at least 1 gives a group.
    return answer.RESULT == 1 && answer.NSELECTED >= 1 ? static_cast<std::size_t>(answer.NSELECTED) : 0;
  };
}

}  // namespace zelk
