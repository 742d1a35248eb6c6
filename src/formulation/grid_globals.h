// Globals that the feed grids and the multi-pane formulation windows share.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zelk {

// In-stock flags of the feed windows' working rows, in grid row order (element i belongs to grid row
// i, record number i + 1). The problem keeps its own flags in problem order; the feed sort builds this
// list and the write-back copies it into the problem by feed name.
inline std::vector<bool> AYMSTOK;

// The pane of a multi-pane formulation window used last: 1 feeds, 2 nutrients, 3 feed groups,
// 4 ratios. The frame reads it for its help topic and for the pane that Solve writes back first.
inline int NAKTIFALAN = 0;

// The flag of grid row `recno` (1-based) in AYMSTOK; nothing for a row the list does not reach (the
// second grid of the manual-solution window shows rows that are not feeds).
std::optional<bool> aymstok_at(std::size_t recno);

// Forgets what the solves of a problem left behind (result arrays, totals, the ration currently fed,
// the saved-solution marks and the feed windows' in-stock list), so that the next problem opened
// starts as never solved. The shell runs it when no problem is open.
void reset_solve_state();

}  // namespace zelk
