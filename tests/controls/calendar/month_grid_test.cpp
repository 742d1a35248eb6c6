/*
 * Tests MonthGrid and its helpers. MonthGrid places a date in a 7-column grid of at most 6 rows
 * and maps a cell back to its date. Going by the rows, first day 1 puts Sunday in column 1, 2 puts
 * Monday and 0 puts Saturday. Month and year moves clamp the day to the target month. The tests
 * also cover CalendarLayout sizing and calendar_hit, which turns a click into a header zone or a
 * day cell. Table rows run through TestWithParam and are named by RowName, and a loop over three
 * whole years checks the round trip for every day.
 */
#include "controls/calendar/month_grid.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace zelk {
namespace {

using namespace std::chrono;

// Example from the rows below: under Sunday first, 1 March 2024 is a Friday in column 6, so the
// 31st lies 5 + 30 = 35 cells from the grid start, giving row 35 / 7 + 1 = 6 and column 35 % 7 + 1
// = 1. Under zero first, Friday is column 7, giving 6 + 30 = 36 cells, so row 6, column 2.
struct CellCase {
  const char* name;
  int first_day;
  CalendarDay day;
  int column;
  int row;
};

// September 2024 and July 2024 begin on a Sunday and a Monday; June 2024 (30 days) on a Saturday;
// March 2024 (31 days) on a Friday.
const CellCase kCells[] = {
    {"SundayFirstMonthInColumnOne", 1, sys_days(2024y / 9 / 1), 1, 1},
    {"SundayFirstSaturdayIsColumnSeven", 1, sys_days(2024y / 9 / 7), 7, 1},
    {"ThirtyDaysFromColumnSevenUseSixRows", 1, sys_days(2024y / 6 / 30), 1, 6},
    {"ThirtyOneDaysFromColumnSixUseSixRows", 1, sys_days(2024y / 3 / 31), 1, 6},
    {"MondayFirstMonthInColumnOne", 2, sys_days(2024y / 7 / 1), 1, 1},
    {"MondayFirstSundayIsColumnSeven", 2, sys_days(2024y / 9 / 1), 7, 1},
    {"MondayFirstSundayEndsRowFive", 2, sys_days(2024y / 3 / 31), 7, 5},
    {"MondayFirstSixRows", 2, sys_days(2024y / 9 / 30), 1, 6},
    {"ZeroFirstSaturdayIsColumnOne", 0, sys_days(2024y / 6 / 1), 1, 1},
    {"ZeroFirstFridayIsColumnSeven", 0, sys_days(2024y / 6 / 7), 7, 1},
    {"ZeroFirstSixRows", 0, sys_days(2024y / 3 / 31), 2, 6},
};

class MonthGridCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(MonthGridCells, PlacesTheDay) {
  const CellCase& c = GetParam();
  const MonthGrid grid{c.day, c.first_day};
  EXPECT_EQ(grid.CURRENTCOLUMNNUMBER(), c.column);
  EXPECT_EQ(grid.CURRENTROWNUMBER(), c.row);
  // The cell must read back to the same date, so placement and CASTROWCOL2DATE are exact inverses.
  EXPECT_EQ(grid.CASTROWCOL2DATE(c.row, c.column), c.day);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthGridCells, ::testing::ValuesIn(kCells), test::RowName());

// Every day of a few years, under each first day, lies in a cell from which it reads back, inside
// rows 1..6; the first of the month is in row 1.
TEST(MonthGrid, EveryDayReadsBackFromItsCell) {
  for (int first : {0, 1, 2}) {
    // The range includes the leap year 2024, so February 29 is checked under all three first days.
    for (sys_days d = sys_days(2023y / 1 / 1); d <= sys_days(2025y / 12 / 31); d += days(1)) {
      const MonthGrid grid{d, first};
      const int row = grid.CURRENTROWNUMBER();
      ASSERT_GE(row, 1);
      ASSERT_LE(row, 6);
      ASSERT_EQ(grid.CASTROWCOL2DATE(row, grid.CURRENTCOLUMNNUMBER()), d) << first;
      if (year_month_day(d).day() == day(1)) {
        ASSERT_EQ(row, 1);
      }
    }
  }
}

// When years is nonzero the case runs MOVEYEARS and ignores months; otherwise it runs MOVEMONTHS.
struct MoveCase {
  const char* name;
  CalendarDay from;
  int months;
  int years;
  CalendarDay to;
};

// A day past the target month's end is clamped to its last day: 31 January plus one month gives 29
// February in 2024 and 28 February in 2023. Days the month has are kept, such as the 15th in
// PageUpInJanuary.
const MoveCase kMoves[] = {
    {"PageDownOnJanuary31Leap", sys_days(2024y / 1 / 31), 1, 0, sys_days(2024y / 2 / 29)},
    {"PageDownOnJanuary31", sys_days(2023y / 1 / 31), 1, 0, sys_days(2023y / 2 / 28)},
    {"PageUpOnMarch31", sys_days(2024y / 3 / 31), -1, 0, sys_days(2024y / 2 / 29)},
    {"PageUpInJanuary", sys_days(2024y / 1 / 15), -1, 0, sys_days(2023y / 12 / 15)},
    {"PageDownInDecember", sys_days(2024y / 12 / 31), 1, 0, sys_days(2025y / 1 / 31)},
    {"MenuToFebruaryFromThe30th", sys_days(2024y / 5 / 30), -3, 0, sys_days(2024y / 2 / 29)},
    {"YearFromLeapDay", sys_days(2024y / 2 / 29), 0, 1, sys_days(2025y / 2 / 28)},
    {"FourYearsFromLeapDay", sys_days(2024y / 2 / 29), 0, 4, sys_days(2028y / 2 / 29)},
    {"YearOnMonthEnd", sys_days(2024y / 4 / 30), 0, -1, sys_days(2023y / 4 / 30)},
};

class CalendarMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CalendarMoves, KeepTheDayWhereTheMonthHasIt) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(c.years != 0 ? MOVEYEARS(c.from, c.years) : MOVEMONTHS(c.from, c.months), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarMoves, ::testing::ValuesIn(kMoves), test::RowName());

TEST(MonthGrid, HelpersOfTheModule) {
  EXPECT_TRUE(ISLEAPYEAR(2000));
  EXPECT_FALSE(ISLEAPYEAR(1900));
  EXPECT_TRUE(ISLEAPYEAR(2024));
  EXPECT_EQ(GETMONTH(3001), 1);
  EXPECT_EQ(GETMONTH(3012), 12);
  EXPECT_EQ(LASTDAYOFMONTH(sys_days(2024y / 12 / 5)), sys_days(2024y / 12 / 31));
  EXPECT_EQ(day_of_week(sys_days(1996y / 10 / 20)), 1);  // a Sunday
  // On the rectangle {1, 1, 5, 5} the coordinate 5 on its edge counts as inside and 6 does not.
  EXPECT_TRUE(POINTINSIDE({1, 1, 5, 5}, 5, 1));
  EXPECT_FALSE(POINTINSIDE({1, 1, 5, 5}, 6, 1));
}

TEST(CalendarLayout, GridRoundsToWeeksAndDays) {
  const CalendarLayout layout = CalendarLayout::for_size(250, 150);
  // The width 250 split over 7 columns rounds down to 35, and 7 × 35 = 245 gives the grid's right
  // edge.
  EXPECT_EQ(layout.grid.right, 245);
  EXPECT_EQ(layout.grid.bottom, 25 + 120);
  EXPECT_EQ(layout.column_width, 35);
  EXPECT_EQ(layout.row_height, 17);
}

// Coordinates are in the 250 × 150 layout, where day rows start below a 25-pixel header and a
// 17-pixel weekday row.
struct HitCase {
  const char* name;
  int x;
  int y;
  CalendarHit hit;
  int day;  // of June 2024, for a day hit
};

// June 2024 under Sunday first: the 1st is a Saturday in column 7 of row 1; the 30th in column 1 of row 6.
const HitCase kHits[] = {
    {"LeftArrowZone", 19, 10, CalendarHit::PreviousMonth, 0},
    {"RightArrowZone", 226, 10, CalendarHit::NextMonth, 0},
    {"ArrowZoneWinsOverMonthName", 19, 10, CalendarHit::PreviousMonth, 0},
    {"MonthName", 90, 10, CalendarHit::MonthName, 0},
    {"Year", 140, 10, CalendarHit::Year, 0},
    {"HeaderBesideText", 200, 10, CalendarHit::Nothing, 0},
    {"WeekdayRow", 50, 30, CalendarHit::Nothing, 0},
    {"EmptyCellBeforeFirst", 10, 25 + 17 + 5, CalendarHit::Nothing, 0},
    {"FirstOfMonth", 6 * 35 + 5, 25 + 17 + 5, CalendarHit::Day, 1},
    {"LastOfMonth", 5, 25 + 6 * 17 + 5, CalendarHit::Day, 30},
    {"EmptyCellAfterLast", 40, 25 + 6 * 17 + 5, CalendarHit::Nothing, 0},
    {"RightOfSeventhColumn", 247, 25 + 3 * 17 + 5, CalendarHit::Nothing, 0},
};

class CalendarHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(CalendarHits, SaysWhatAClickMeans) {
  const HitCase& c = GetParam();
  const CalendarLayout layout = CalendarLayout::for_size(250, 150);
  const MonthGrid grid{sys_days(2024y / 6 / 12), 1};
  // The month name spans x 60 to 120 and the year x 121 to 160, so x 90 and 140 hit them and x 200
  // hits neither. FirstOfMonth at x 215 is column 7 of row 1. x 247 lies past the 245 grid edge
  // and hits nothing.
  const CalendarPoint p = calendar_hit(layout, grid, {60, 4, 120, 23}, {121, 4, 160, 23}, c.x, c.y);
  EXPECT_EQ(p.hit, c.hit);
  if (c.hit == CalendarHit::Day) {
    EXPECT_EQ(p.day, sys_days(2024y / 6 / static_cast<unsigned>(c.day)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarHits, ::testing::ValuesIn(kHits), test::RowName());

}  // namespace
}  // namespace zelk
