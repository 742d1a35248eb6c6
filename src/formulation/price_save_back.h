// Prices edited in a feed grid, written back into the feed library they came from.
#pragma once

#include <cstddef>

#include "core/library/crypt_db_server.h"
#include "core/problem/active_problem.h"

namespace zelk {

// For every row the first library record of its feed (by trimmed YM_ADI; in an INRA ration by the code
// before "-" in INR_FKOD and "code-name" together) gets the row's price text, only when the two differ
// in value ("12.5" against "12.500" writes nothing). Commits; returns the number of prices written.
std::size_t write_changed_prices(CRYPTDBSERVER& library, const RowList& rows, bool inra);

}  // namespace zelk
