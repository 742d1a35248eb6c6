/*
 * Keeps the process-wide answerer as a pointer that install_match_question swaps, with a fallback
 * whose answer is always RESULT 0, the cancel answer.
 */
#include "shell_api/match_question.h"

namespace zelk {
namespace {

class CancelEveryQuestion final : public MatchQuestion {
 public:
  MatchAnswer ask(WindowHandle, const std::string&, const std::string&,
                  const std::vector<std::string>&) override {
    return {0, 0};
  }
};

CancelEveryQuestion g_cancel;
MatchQuestion* g_installed = nullptr;

}  // namespace

MatchQuestion& match_question() { return g_installed != nullptr ? *g_installed : g_cancel; }

// Returns the answerer it replaces so the caller can put it back; null restores the fallback.
MatchQuestion* install_match_question(MatchQuestion* question) {
  MatchQuestion* previous = g_installed;
  g_installed = question;
  return previous;
}

}  // namespace zelk
