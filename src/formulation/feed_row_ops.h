// The feed-list side of the feed windows' row operations: what goes from the active problem when a feed
// is deleted. The windows delete the grid row and its in-stock flag themselves (by grid row).
#pragma once

#include <cstddef>

namespace zelk {

// Removes feed k (1-based) from AAKTYM, AAKTYMADI, AAKTYMSTOK and, in a ration, AAKTYMMAN, setting
// LYMLISTCHG (and LYMMANCHG); nothing when k is 0 or beyond the list.
void DEL_ACYMGIR_SAT(std::size_t k);
// Everything of feed k: its matrix column, its membership column in every group and its list entries.
// The nutrient, ratio and group rows stay. Nothing when k is 0 (a grid row whose feed is not listed).
void delete_problem_feed(std::size_t k);

}  // namespace zelk
