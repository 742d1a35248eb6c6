/*
 * Removes one feed, counted from 1, from the active problem's feed-indexed lists.
 * delete_problem_feed drops the feed's matrix and group-membership columns and then its list
 * entries. Positions of 0 or past the feed list do nothing.
 */
#include "formulation/feed_row_ops.h"

#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"

namespace zelk {

namespace {

template <class List>
void erase_at(List& list, std::size_t k) {
  if (k >= 1 && k <= list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(k - 1));
}

}  // namespace

void DEL_ACYMGIR_SAT(std::size_t k) {
  ActiveProblem& p = active_problem();
  if (p.AAKTYM.empty() || k == 0 || k > p.AAKTYM.size()) return;
  erase_at(p.AAKTYM, k);
  erase_at(p.AAKTYMADI, k);
  erase_at(p.AAKTYMSTOK, k);
  p.LYMLISTCHG = true;
  if (p.is_ration()) {
    erase_at(p.AAKTYMMAN, k);
    p.LYMMANCHG = true;
  }
}

void delete_problem_feed(std::size_t k) {
  if (k == 0 || k > active_problem().AAKTYM.size()) return;
  // The range check above reads the feed list before DEL_ACYMGIR_SAT shortens it.
  DELMATCOL(k);
  DELGMATCOL(k);
  DEL_ACYMGIR_SAT(k);
}

}  // namespace zelk
