// Today's date on the user's own calendar: the local date, which in Turkey runs three hours ahead of
// the UTC date a plain clock reading gives.
#pragma once

#include <chrono>

namespace zelk {

std::chrono::sys_days local_today();

}  // namespace zelk
