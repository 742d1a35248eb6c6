/*
 * Date arithmetic for a month calendar built on std::chrono days: weekday numbers, month ends,
 * moving by months or years, and mapping between dates and a grid of six week rows by seven
 * columns. MonthGrid supplies the shown month (current) and first_day_of_week. CalendarLayout
 * turns a widget size into cell rectangles, and calendar_hit uses both to turn a click into a
 * header part or a day.
 */
#include "controls/calendar/month_grid.h"

#include <algorithm>

namespace zelk {

using namespace std::chrono;

bool ISLEAPYEAR(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// c_encoding counts Sunday as 0, so this gives Sunday 1 through Saturday 7.
int day_of_week(CalendarDay day) { return static_cast<int>(weekday(day).c_encoding()) + 1; }

CalendarDay FIRSTDAYOFMONTH(CalendarDay day) {
  const year_month_day ymd(day);
  return sys_days(ymd.year() / ymd.month() / 1);
}

CalendarDay LASTDAYOFMONTH(CalendarDay day) {
  const year_month_day ymd(day);
  return sys_days(ymd.year() / ymd.month() / last);
}

int GETMONTH(int command) { return command - 3000; }

int MonthGrid::CASTDATE2COLUMN(CalendarDay day) const {
  // The offset puts first_day_of_week in column 1. With 2 (Monday), a Sunday gives 1 - 1 = 0,
  // which wraps to column 7.
  int column = day_of_week(day) - (first_day_of_week - 1);
  if (column < 1) column += 7;
  if (column > 7) column -= 7;
  return column;
}

int MonthGrid::CURRENTROWNUMBER() const {
  const auto day_number = static_cast<int>(static_cast<unsigned>(year_month_day(current).day()));
  // If the 1st falls in column 3, day 10 gives (10 + 3 - 2) / 7 + 1 = 2; row 1 holds days 1 to 5.
  return (day_number + CASTDATE2COLUMN(FIRSTDAYOFMONTH(current)) - 2) / 7 + 1;
}

CalendarDay MonthGrid::CASTROWCOL2DATE(int row, int column) const {
  const CalendarDay first = FIRSTDAYOFMONTH(current);
  // Row 1 at the 1st's column gives the 1st itself; cells before it give days of the previous
  // month.
  return first + days((row - 1) * 7 + (column - CASTDATE2COLUMN(first)));
}

bool MonthGrid::in_month(CalendarDay day) const {
  return day >= FIRSTDAYOFMONTH(current) && day <= LASTDAYOFMONTH(current);
}

CalendarDay MOVEMONTHS(CalendarDay day, int months) {
  const year_month_day ymd(day);
  const year_month target = year_month(ymd.year(), ymd.month()) + std::chrono::months(months);
  const auto last_day = year_month_day_last(target.year(), month_day_last(target.month())).day();
  // The day is clamped to the target month's length, so 31 January plus one month gives the last
  // day of February.
  return sys_days(target.year() / target.month() / std::min(ymd.day(), last_day));
}

CalendarDay MOVEYEARS(CalendarDay day, int years) {
  const year_month_day ymd(day);
  const year y = ymd.year() + std::chrono::years(years);
  // 29 February has no match in a common year, so it falls back to the 28th.
  if (ymd.month() == February && ymd.day() == std::chrono::day(29) && !ISLEAPYEAR(static_cast<int>(y))) {
    return sys_days(y / February / 28);
  }
  return sys_days(y / ymd.month() / ymd.day());
}

bool POINTINSIDE(const CalendarRect& rect, int x, int y) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

CalendarLayout CalendarLayout::for_size(int width, int height) {
  CalendarLayout layout;
  layout.width = width;
  layout.height = height;
  // Width and height are cut down to multiples of 7 and 6. A width of 300 gives 294, so columns
  // are 42 wide.
  const int grid_width = width / 7 * 7;
  const int grid_height = std::max(height - kCalendarHeaderHeight, 0) / 6 * 6;
  layout.grid = {0, kCalendarHeaderHeight, grid_width, kCalendarHeaderHeight + grid_height};
  layout.column_width = grid_width / 7;
  // Seven rows share a height rounded to six: the weekday row takes its share as a week row does.
  layout.row_height = grid_height / 7;
  return layout;
}

CalendarRect CalendarLayout::cell(int row, int column) const {
  const int left = grid.left + (column - 1) * column_width;
  const int top = grid.top + row * row_height;
  return {left, top, left + column_width, top + row_height};
}

CalendarPoint calendar_hit(const CalendarLayout& layout, const MonthGrid& grid, const CalendarRect& month_name,
                           const CalendarRect& year, int x, int y) {
  // A point on the header's bottom line still counts as header.
  if (y <= kCalendarHeaderHeight) {
    if (x < kCalendarArrowZone) return {CalendarHit::PreviousMonth};
    if (x > layout.grid.right - kCalendarArrowZone) return {CalendarHit::NextMonth};
    if (POINTINSIDE(month_name, x, y)) return {CalendarHit::MonthName};
    if (POINTINSIDE(year, x, y)) return {CalendarHit::Year};
    return {};
  }
  if (layout.row_height <= 0 || layout.column_width <= 0) return {};
  // Row 0 is the weekday row, which the range check below rejects along with clicks past the grid.
  const int row = (y - kCalendarHeaderHeight) / layout.row_height;
  const int column = x / layout.column_width + 1;
  if (row < 1 || row > 6 || column < 1 || column > 7) return {};
  const CalendarDay day = grid.CASTROWCOL2DATE(row, column);
  // Cells showing days of the previous or next month return no hit.
  if (!grid.in_month(day)) return {};
  return {CalendarHit::Day, day};
}

}  // namespace zelk
