#include "controls/io/ft_date.h"

#include <gtest/gtest.h>

#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {

using namespace std::chrono;

FtDay D(int y, unsigned m, unsigned d) { return sys_days(year_month_day(year{y}, month{m}, day{d})); }

TEST(FtDate, CalendarPeriodsFromJanuary) {
  FT_DATE f;
  const FtDay may10 = D(2024, 5, 10);
  EXPECT_EQ(f.YEAR(may10), (FtPeriod{"2024", D(2024, 1, 1), D(2024, 12, 31)}));
  EXPECT_EQ(f.MONTH(may10), (FtPeriod{"202405", D(2024, 5, 1), D(2024, 5, 31)}));
  EXPECT_EQ(f.QTR(may10), (FtPeriod{"202402", D(2024, 4, 1), D(2024, 6, 30)}));
  // The first week is cut to the year: it began on Sunday 31 December 2023.
  EXPECT_EQ(f.WEEK(D(2024, 1, 3)), (FtPeriod{"202401", D(2024, 1, 1), D(2024, 1, 6)}));
  EXPECT_EQ(f.WEEK(D(2024, 1, 10)), (FtPeriod{"202402", D(2024, 1, 7), D(2024, 1, 13)}));
  EXPECT_EQ(f.WEEK(D(2024, 12, 31)).last, D(2024, 12, 31));
}

TEST(FtDate, PeriodNumbersSelectAndOutOfRangeTakeTheLast) {
  FT_DATE f;
  const FtDay may10 = D(2024, 5, 10);
  EXPECT_EQ(f.MONTH(may10, 2), (FtPeriod{"202402", D(2024, 2, 1), D(2024, 2, 29)}));
  EXPECT_EQ(f.MONTH(may10, 13).text, "202412");
  EXPECT_EQ(f.QTR(may10, 1), (FtPeriod{"202401", D(2024, 1, 1), D(2024, 3, 31)}));
  EXPECT_EQ(f.QTR(may10, 0).text, "202404");
  EXPECT_EQ(f.WEEK(may10, 2), (FtPeriod{"202402", D(2024, 1, 7), D(2024, 1, 13)}));
  EXPECT_EQ(f.WEEK(may10, 99).text, "202453");  // 2024's last week is its 53rd

  EXPECT_EQ(f.DAYOFYR(D(2024, 3, 1)).text, "2024061");
  EXPECT_EQ(f.DAYOFYR(may10, 366).day, D(2024, 12, 31));
  EXPECT_EQ(f.DAYOFYR(may10, 0).day, D(2024, 12, 31));
  EXPECT_EQ(f.DAYOFYR(may10, 1).text, "");
}

TEST(FtDate, AddingMonthsHoldsTheDayToTheMonth) {
  FT_DATE f;
  EXPECT_EQ(f.MADD(D(2024, 1, 31), 1), D(2024, 2, 29));
  EXPECT_EQ(f.MADD(D(2024, 2, 29), 1), D(2024, 3, 29));
  EXPECT_EQ(f.MADD(D(2024, 2, 29), 1, true), D(2024, 3, 31));
  EXPECT_EQ(f.MADD(D(2024, 2, 28), 1, true), D(2024, 3, 28));  // not a month end: the flag is dropped
  EXPECT_EQ(f.MADD(D(2024, 3, 31), -1), D(2024, 2, 29));
  EXPECT_EQ(f.MADD(D(2024, 11, 15), 14), D(2026, 1, 15));
  EXPECT_EQ(f.MADD(D(2024, 5, 10), 0), D(2024, 5, 10));
}

TEST(FtDate, AccountingPeriodsAreWholeWeeks) {
  FT_DATE f;
  EXPECT_EQ(f.ACCTADJ(D(2024, 1, 1)), D(2023, 12, 31));           // Monday start: back to Sunday
  EXPECT_EQ(f.ACCTADJ(D(2024, 12, 31), true), D(2024, 12, 28));   // Tuesday end: Saturday before
  EXPECT_EQ(f.ACCTADJ(D(2024, 1, 4)), D(2024, 1, 7));             // Thursday start: the next Sunday
  EXPECT_EQ(f.ACCTYEAR(D(2024, 5, 10)), (FtPeriod{"2024", D(2023, 12, 31), D(2024, 12, 28)}));
  // 30 December 2024 lies past the adjusted end of 2024: it belongs to accounting year 2025.
  EXPECT_EQ(f.ACCTYEAR(D(2024, 12, 30)).text, "2025");
  EXPECT_EQ(f.ACCTYEAR(D(2024, 12, 30)).first, D(2024, 12, 29));
  const FtPeriod may = f.ACCTMONTH(D(2024, 5, 10));
  EXPECT_EQ(may, (FtPeriod{"202405", D(2024, 4, 28), D(2024, 6, 1)}));
  // 1 June 2024 (a Saturday) is in accounting May; 2 June starts June.
  EXPECT_EQ(f.ACCTMONTH(D(2024, 6, 1)).text, "202405");
  EXPECT_EQ(f.ACCTMONTH(D(2024, 6, 2)).text, "202406");
  EXPECT_EQ(f.ACCTMONTH(D(2024, 5, 10), 1).text, "202401");
  EXPECT_EQ(f.ACCTQTR(D(2024, 5, 10)).text, "202402");
  EXPECT_EQ(f.ACCTWEEK(D(2024, 1, 3)), (FtPeriod{"202401", D(2023, 12, 31), D(2024, 1, 6)}));
  EXPECT_EQ(f.ACCTWEEK(D(2024, 5, 10), 2), (FtPeriod{"202402", D(2024, 1, 7), D(2024, 1, 13)}));
}

TEST(FtDate, FiscalYearFromJuly) {
  FT_DATE f;
  EXPECT_EQ(f.CNFG(std::string("01.07.2000")).base, "2000.07.01");
  const FtDay mar15 = D(2025, 3, 15);
  EXPECT_EQ(f.YEAR(mar15), (FtPeriod{"2025", D(2024, 7, 1), D(2025, 6, 30)}));
  EXPECT_EQ(f.MONTH(mar15), (FtPeriod{"202509", D(2025, 3, 1), D(2025, 3, 31)}));
  EXPECT_EQ(f.QTR(mar15), (FtPeriod{"202503", D(2025, 1, 1), D(2025, 3, 31)}));
}

// An omitted date is today on the user's calendar, not the UTC date (a day apart in the zone chosen).
TEST(FtDate, AnOmittedDateIsTheLocalToday) {
  test::ZoneAwayFromUtc zone;
  FT_DATE dates;
  EXPECT_EQ(dates.MADD(), zone.local_date());
  EXPECT_NE(dates.MADD(), test::ZoneAwayFromUtc::utc_date());
}

TEST(FtDate, ConfigurationRefusesWhatIsNoDate) {
  FT_DATE f;
  EXPECT_EQ(f.CNFG(std::string("29.02.2024")).base, "2024.02.28");
  EXPECT_EQ(f.CNFG(std::string("31.02.2024")).base, "2024.02.28");  // unchanged
  EXPECT_EQ(f.CNFG(std::string("garbage"), 0).first_day, 1);
  EXPECT_EQ(f.CNFG(std::nullopt, 2).first_day, 2);  // weeks from Monday
  EXPECT_EQ(f.DAYTOBOW(D(2024, 1, 1)), 0);           // a Monday
  EXPECT_EQ(f.DAYTOBOW(D(2023, 12, 31)), 6);
}

}  // namespace
}  // namespace zelk
