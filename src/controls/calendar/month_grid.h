// The month calendar's arithmetic: which column a weekday takes, which cell a day takes, the moves by
// days, months and years, and where a point of the control lies. Columns run 1..7 and week rows 1..6;
// row 0 holds the weekday names. Weekdays count 1 Sunday ... 7 Saturday; a first day of the week of 0
// lays the week out from Saturday.
#pragma once

#include <chrono>

namespace zelk {

using CalendarDay = std::chrono::sys_days;

inline constexpr int kCalendarHeaderHeight = 25;
// The month arrows' zones at both ends of the header.
inline constexpr int kCalendarArrowZone = 20;
inline constexpr int kCalendarFirstYear = 1752;
inline constexpr int kCalendarLastYear = 2999;

bool ISLEAPYEAR(int year);
// 1 Sunday ... 7 Saturday.
int day_of_week(CalendarDay day);
CalendarDay FIRSTDAYOFMONTH(CalendarDay day);
CalendarDay LASTDAYOFMONTH(CalendarDay day);
// 3001 gives 1 ... 3012 gives 12.
int GETMONTH(int command);

struct MonthGrid {
  CalendarDay current;
  int first_day_of_week = 1;

  int CASTDATE2COLUMN(CalendarDay day) const;
  int CURRENTCOLUMNNUMBER() const { return CASTDATE2COLUMN(current); }
  int CURRENTROWNUMBER() const;
  CalendarDay CASTROWCOL2DATE(int row, int column) const;
  bool in_month(CalendarDay day) const;
};

// The moves of the current day.
CalendarDay MOVEMONTHS(CalendarDay day, int months);
CalendarDay MOVEYEARS(CalendarDay day, int years);

struct CalendarRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// Every edge inclusive.
bool POINTINSIDE(const CalendarRect& rect, int x, int y);

// The control's layout for its size: a 25-pixel header, then seven rows (weekday names and six weeks)
// in a grid whose width is a multiple of 7 and whose height (less the header) a multiple of 6.
struct CalendarLayout {
  int width = 0;
  int height = 0;
  CalendarRect grid;
  int column_width = 0;
  int row_height = 0;

  static CalendarLayout for_size(int width, int height);
  // The cell of a row (0 weekday names, 1..6 weeks) and column (1..7).
  CalendarRect cell(int row, int column) const;
};

enum class CalendarHit { Nothing, PreviousMonth, NextMonth, MonthName, Year, Day };

struct CalendarPoint {
  CalendarHit hit = CalendarHit::Nothing;
  CalendarDay day{};
};

// What a click at (x, y) (top-down) means; month and year are where the header shows them. A day is
// reported only inside the displayed month.
CalendarPoint calendar_hit(const CalendarLayout& layout, const MonthGrid& grid, const CalendarRect& month_name,
                           const CalendarRect& year, int x, int y);

}  // namespace zelk
