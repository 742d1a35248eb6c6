#include "formulation/group_assignment_question.h"

namespace zelk {
namespace {

class SkipEveryQuestion final : public GroupAssignmentQuestion {
 public:
  GroupAssignmentAnswer ask(WindowHandle, const std::string&, const std::vector<std::string>&) override {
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
  g_installed = question;
  return previous;
}

}  // namespace zelk
