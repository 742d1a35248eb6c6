// Periods of a fiscal year and their accounting variants. The fiscal year starts on a configurable
// month and day (1 January by default) and is named by the calendar year it ends in; weeks start on a
// configurable day (1 Sunday ... 7 Saturday; Sunday by default). The accounting variants move every
// boundary to a week boundary, so accounting periods are whole weeks.
//
// Every method takes an optional date; an omitted one is today. An optional period number outside its
// range becomes the last period.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zelk {

using FtDay = std::chrono::sys_days;

// A period: its text (year, then the period's number: "202405" for month 5 of fiscal year 2024) and its
// first and last day.
struct FtPeriod {
  std::string text;
  FtDay first;
  FtDay last;
  bool operator==(const FtPeriod&) const = default;
};

// The configuration: the base date as "yyyy.mm.dd" (only month and day count) and the first day of the
// week.
struct FtConfig {
  std::string base = "1980.01.01";
  int first_day = 1;
  bool operator==(const FtConfig&) const = default;
};

class FT_DATE {
 public:
  using Day = std::optional<FtDay>;
  using Number = std::optional<int>;

  // The base date as the program types dates ("dd.mm.yyyy"); an invalid text or a first day outside
  // 1..7 leaves that part unchanged. A 29 February is stored as 28 February. Returns the configuration.
  FtConfig CNFG(const std::optional<std::string>& base = std::nullopt, Number first_day = std::nullopt);
  const FtConfig& config() const { return config_; }

  FtPeriod YEAR(Day d = std::nullopt) const;
  FtPeriod MONTH(Day d = std::nullopt, Number n = std::nullopt) const;
  // With a number: that quarter of the date's fiscal year.
  FtPeriod QTR(Day d = std::nullopt, Number n = std::nullopt) const;
  FtPeriod WEEK(Day d = std::nullopt, Number n = std::nullopt) const;
  // Without a day number: text = year + day of the (accounting) year in three digits. With one: `day`
  // holds that day of the year and the text is empty.
  struct DayOfYear {
    std::string text;
    std::optional<FtDay> day;
    FtDay first;
    FtDay last;
  };
  DayOfYear DAYOFYR(Day d = std::nullopt, Number n = std::nullopt, bool accounting = false) const;
  // Days (0 to 6) since the beginning of the date's week.
  int DAYTOBOW(Day d = std::nullopt) const;
  // Adds months (negative: back); the day is held to the last day of the month reached. With `month_end`
  // and a date on its month's last day, the result is the last day of the month reached.
  FtDay MADD(Day d = std::nullopt, int months = 0, bool month_end = false) const;
  // A start date (end false) moves to the nearer week start, the one ahead only past the middle of the
  // week; an end date to the last day of a week, so an adjusted end is the day before the next start.
  FtDay ACCTADJ(Day d = std::nullopt, bool end = false) const;
  FtPeriod ACCTYEAR(Day d = std::nullopt) const;
  FtPeriod ACCTMONTH(Day d = std::nullopt, Number n = std::nullopt) const;
  FtPeriod ACCTQTR(Day d = std::nullopt, Number n = std::nullopt) const;
  FtPeriod ACCTWEEK(Day d = std::nullopt, Number n = std::nullopt) const;

 private:
  FtPeriod acct_period(FtDay d, Number n, bool quarters) const;
  FtConfig config_;
};

}  // namespace zelk
