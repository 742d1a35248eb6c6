#include "platform/sys/local_date.h"

#include <ctime>

namespace zelk {

std::chrono::sys_days local_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  tzset();  // the zone as the environment names it now
  localtime_r(&now, &local);
  using namespace std::chrono;
  return sys_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                  day(static_cast<unsigned>(local.tm_mday)));
}

}  // namespace zelk
