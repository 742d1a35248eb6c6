/*
 * Computes fiscal and accounting periods from one shared configuration that only CNFG writes and
 * every other member reads. YEAR fixes the fiscal year from the month and day of config_.base.
 * MONTH, QTR, WEEK and DAYOFYR count from that year's first day, using MADD for months and steps
 * of seven days for weeks. The accounting variants pass each boundary through ACCTADJ, so every
 * accounting period starts and ends on a week boundary. A missing date becomes today through
 * or_today.
 */
#include "controls/io/ft_date.h"

#include <algorithm>
#include <cstdio>

#include "platform/sys/local_date.h"

namespace zelk {

namespace {

using namespace std::chrono;

FtDay or_today(const FT_DATE::Day& d) { return d ? *d : local_today(); }

int year_of(FtDay d) { return static_cast<int>(year_month_day(d).year()); }
int month_of(FtDay d) { return static_cast<int>(static_cast<unsigned>(year_month_day(d).month())); }

std::string digits(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

// Month of the fiscal year (1 to 12) that holds d, counted from the month of the year's first day.
int fiscal_month(FtDay d, FtDay first) {
  const int k = month_of(d) - month_of(first);
  return k >= 0 ? k + 1 : k + 13;
}

// A number below 1 or above the count gives the last period: 0 or 13 with a count of 12 both give
// 12.
int clamp_period(int n, int count) { return n < 1 || n > count ? count : n; }

}  // namespace

FtConfig FT_DATE::CNFG(const std::optional<std::string>& base, Number first_day) {
  if (base) {
    int dd = 0, mm = 0, yy = 0;
    char tail = 0;
    // Exactly three numbers are needed; a fourth match, any text after the year, rejects the base.
    if (std::sscanf(base->c_str(), "%d.%d.%d%c", &dd, &mm, &yy, &tail) == 3) {
      year_month_day ymd{year{yy}, month{static_cast<unsigned>(mm)}, day{static_cast<unsigned>(dd)}};
      if (ymd.ok()) {
        if (mm == 2 && dd == 29) dd = 28;  // a base of 29 February would not exist in most years
        config_.base = digits(yy, 4) + "." + digits(mm, 2) + "." + digits(dd, 2);
      }
    }
  }
  if (first_day && *first_day >= 1 && *first_day <= 7) config_.first_day = *first_day;
  return config_;
}

int FT_DATE::DAYTOBOW(Day d) const {
  // Example: weeks start on Monday (first_day 2) and the date is a Sunday, so dow is 1, r is -1
  // and the result is 6.
  const int dow = static_cast<int>(weekday(or_today(d)).c_encoding()) + 1;  // 1 Sunday ... 7 Saturday
  const int r = dow - config_.first_day;
  return r < 0 ? r + 7 : r;
}

FtDay FT_DATE::MADD(Day d, int months_to_add, bool month_end) const {
  const FtDay from = or_today(d);
  const year_month_day ymd(from);
  const year_month_day_last last_of_from(ymd.year(), month_day_last(ymd.month()));
  // The month-end rule holds only when the start date really is its month's last day.
  month_end = month_end && ymd.day() == last_of_from.day();
  const year_month t = year_month(ymd.year(), ymd.month()) + months(months_to_add);
  const year_month_day_last last(t.year(), month_day_last(t.month()));
  if (month_end) return sys_days(last);
  // Example: 31 January 2024 plus one month gives 29 February 2024; with month_end, 30 April plus
  // one gives 31 May.
  const day dd = std::min(ymd.day(), last.day());
  return sys_days(year_month_day(t.year(), t.month(), dd));
}

FtPeriod FT_DATE::YEAR(Day d) const {
  const FtDay at = or_today(d);
  // The base is kept as "yyyy.mm.dd", so the month is at offset 5 and the day at offset 8.
  const int base_month = std::stoi(config_.base.substr(5, 2));
  const int base_day = std::stoi(config_.base.substr(8, 2));
  int y = year_of(at);
  if (month_of(at) < base_month) --y;
  const FtDay first = sys_days(year_month_day(year{y}, month{static_cast<unsigned>(base_month)},
                                              day{static_cast<unsigned>(base_day)}));
  // Example: a base of 1 April and a date of 10 May 2024 give 1 April 2024 to 31 March 2025, named
  // "2025".
  const FtDay last = MADD(first, 12) - days{1};
  return {digits(year_of(last), 4), first, last};
}

FtPeriod FT_DATE::MONTH(Day d, Number n) const {
  FtDay at = or_today(d);
  const FtPeriod a = YEAR(at);
  // With a number, the date is moved into that month, so fiscal_month below gives back the clamped
  // number.
  if (n) at = MADD(a.first, clamp_period(*n, 12) - 1);
  const int k = fiscal_month(at, a.first);
  const FtDay first = MADD(a.first, k - 1);
  return {a.text + digits(k, 2), first, MADD(first, 1) - days{1}};
}

FtPeriod FT_DATE::QTR(Day d, Number n) const {
  FtDay at = or_today(d);
  const FtPeriod a = YEAR(at);
  if (n) at = MADD(a.first, 3 * (clamp_period(*n, 4) - 1));
  // The quarter is zero-based here: fiscal month 11 gives q = 3, named "04".
  const int q = (fiscal_month(at, a.first) - 1) / 3;
  const FtDay first = MADD(a.first, 3 * q);
  return {a.text + digits(q + 1, 2), first, MADD(first, 3) - days{1}};
}

FtPeriod FT_DATE::WEEK(Day d, Number n) const {
  FtDay at = or_today(d);
  const FtPeriod a = YEAR(at);
  // w0 can lie before the year's first day, so the first week may hold days of the previous year.
  const FtDay w0 = a.first - days{DAYTOBOW(a.first)};  // start of the week holding the year's first day
  if (n) {
    const int count = static_cast<int>((a.last - w0).count() / 7) + 1;
    at = w0 + days{7 * (clamp_period(*n, count) - 1)};
  }
  // Moving to the week's last day makes the division below count whole weeks from w0.
  at += days{6 - DAYTOBOW(at)};  // the last day of the week
  const int week = static_cast<int>((at - w0).count() / 7) + 1;
  // The returned days are clipped to the fiscal year, so the first and last weeks can be shorter
  // than seven days.
  return {a.text + digits(week, 2), std::max(at - days{6}, a.first), std::min(at, a.last)};
}

FT_DATE::DayOfYear FT_DATE::DAYOFYR(Day d, Number n, bool accounting) const {
  const FtDay at = or_today(d);
  const FtPeriod a = accounting ? ACCTYEAR(at) : YEAR(at);
  DayOfYear r{{}, std::nullopt, a.first, a.last};
  if (n) {
    const int count = static_cast<int>((a.last - a.first).count()) + 1;
    r.day = a.first + days{clamp_period(*n, count) - 1};
  } else {
    // The day number has three digits: the 32nd day of the year gives the suffix "032".
    r.text = a.text + digits(static_cast<int>((at - a.first).count()) + 1, 3);
  }
  return r;
}

FtDay FT_DATE::ACCTADJ(Day d, bool end) const {
  const FtDay at = or_today(d);
  const int t = DAYTOBOW(at);
  // An end date d is adjusted like a start date d+1, minus one day. Example with a Sunday start: a
  // Wednesday (t = 3) as a start goes back to Sunday, and as an end goes ahead to Saturday.
  const FtDay start = t > (end ? 2 : 3) ? at + days{7 - t} : at - days{t};
  return end ? start - days{1} : start;
}

FtPeriod FT_DATE::ACCTYEAR(Day d) const {
  const FtDay at = or_today(d);
  auto adjusted = [this](const FtPeriod& p, int y) {
    return FtPeriod{digits(y, 4), ACCTADJ(p.first), ACCTADJ(p.last, true)};
  };
  const FtPeriod plain = YEAR(at);
  const int y = std::stoi(plain.text);
  FtPeriod a = adjusted(plain, y);
  // Adjustment can move a date out of its plain year. A date before the adjusted start belongs to
  // the previous accounting year, and one after the adjusted end belongs to the next.
  if (at < a.first) a = adjusted(YEAR(MADD(at, -1)), y - 1);
  else if (at > a.last) a = adjusted(YEAR(MADD(at, 1)), y + 1);
  return a;
}

FtPeriod FT_DATE::acct_period(FtDay d, Number n, bool quarters) const {
  const int periods = quarters ? 4 : 12;
  auto period = [&](FtDay at, Number k) { return quarters ? QTR(at, k) : MONTH(at, k); };
  FtPeriod a = period(d, std::nullopt);
  int y = std::stoi(a.text.substr(0, 4));
  int p = std::stoi(a.text.substr(4, 2));
  FtDay first = ACCTADJ(a.first);
  FtDay last = ACCTADJ(a.last, true);
  // One step moves by one period and wraps the number: period 0 becomes the last period of the
  // previous year, and periods + 1 becomes period 1 of the next year.
  auto step = [&](int by) {
    d = MADD(d, by);
    a = period(d, std::nullopt);
    p += by;
    if (p == 0) y -= 1, p = periods;
    if (p > periods) y += 1, p = 1;
    first = ACCTADJ(a.first);
    last = ACCTADJ(a.last, true);
  };
  if (d < first) step(-1);
  else if (d > last) step(1);
  if (n) {
    // A period number re-derives the name and bounds from the plain period of that number.
    a = period(d, clamp_period(*n, periods));
    y = std::stoi(a.text.substr(0, 4));
    p = std::stoi(a.text.substr(4, 2));
    first = ACCTADJ(a.first);
    last = ACCTADJ(a.last, true);
  }
  return {digits(y, 4) + digits(p, 2), first, last};
}

FtPeriod FT_DATE::ACCTMONTH(Day d, Number n) const { return acct_period(or_today(d), n, false); }
FtPeriod FT_DATE::ACCTQTR(Day d, Number n) const { return acct_period(or_today(d), n, true); }

FtPeriod FT_DATE::ACCTWEEK(Day d, Number n) const {
  FtDay at = or_today(d);
  const FtPeriod a = ACCTYEAR(at);
  if (n) {
    // The accounting year starts on a week start, so weeks are counted from a.first with no
    // partial first week.
    const int count = static_cast<int>((a.last - a.first).count() / 7) + 1;
    at = a.first + days{7 * (clamp_period(*n, count) - 1)};
  }
  // The week number is taken before moving to the week's last day.
  const int week = static_cast<int>((at - a.first).count() / 7) + 1;
  at += days{6 - DAYTOBOW(at)};
  return {a.text + digits(week, 2), at - days{6}, at};
}

}  // namespace zelk
