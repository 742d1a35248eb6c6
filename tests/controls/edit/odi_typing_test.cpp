/*
 * Checks the pure key handlers behind the number and date edits, mostly through row tables.
 * type_number sends a string of keys through odi_number_key one at a time. It passes the returned
 * OdiEdit (text, selection start and end) into the next call, and each row checks the final text
 * and caret. Date rows call odi_date_key once with a fixed today, so the '*' key gives a known
 * result. DATE_ADDMONTH is checked on its own for month-end clamping and for the empty date.
 */
#include "controls/edit/odi_typing.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace zelk {
namespace {

using namespace std::chrono;

// Passed to odi_date_key as today, so the StarIsToday row expects 13.12.2026 whatever the real
// clock says.
const sys_days kToday = sys_days(2026y / 12 / 13);

// Keys typed one after the other from a text and caret; "<" is Backspace, ">" the Delete key.
OdiEdit type_number(const OdiLimits& limits, OdiEdit edit, const std::string& keys) {
  // Each call sees the edit left by the previous key, so later keys act on the text and caret that
  // earlier keys produced.
  for (char c : keys) {
    // The Delete key and '.' share code 46, so only the true second field marks Delete. A '.'
    // typed from the keys string goes with false and acts as a decimal point.
    const OdiKey key = c == '<' ? OdiKey{8, false} : c == '>' ? OdiKey{46, true} : OdiKey{c, false};
    edit = odi_number_key(limits, edit, key);
  }
  return edit;
}

// One row per typing run: the starting text and its selection from start to finish, the keys, and
// the expected text and caret afterwards.
struct OdiNumberCase {
  const char* name;
  const char* text;
  int start;
  int finish;
  const char* keys;
  const char* shown;
  int caret;
};

// Every row runs under SETLEN(10, 2), which allows seven integer digits, so "12345678" keeps
// 1,234,567. The caret counts separators too: "1234" shows "1,234" with the caret at 5.
const OdiNumberCase kNumbers[] = {
    {"ThreeDigits", "", 0, 0, "123", "123", 3},
    {"FourDigitsGrouped", "", 0, 0, "1234", "1,234", 5},
    {"FiveDigits", "", 0, 0, "12345", "12,345", 6},
    {"Point", "", 0, 0, "12345.", "12,345.", 7},
    {"ThirdDecimalDropped", "", 0, 0, "12345.567", "12,345.56", 9},
    {"Minus", "", 0, 0, "1234-", "-1,234", 6},
    {"SecondMinusNoChange", "", 0, 0, "1234--", "-1,234", 6},
    {"MinusThenPlus", "", 0, 0, "1234-+", "1,234", 5},
    {"SpaceEmpties", "", 0, 0, "1234 ", "", 0},
    {"EighthDigitAtEndDropped", "", 0, 0, "12345678", "1,234,567", 9},
    {"EighthDigitAtFrontPushesLastOff", "1,234,567", 0, 0, "9", "9,123,456", 1},
    {"SecondPointMovesCaretBehindPoint", "12.5", 4, 4, ".", "12.5", 3},
    {"CommaActsAsPoint", "", 0, 0, "12,5", "12.5", 4},
    {"DigitInFrontOfSignGoesBehindIt", "-1,234", 0, 0, "5", "-51,234", 2},
    {"BackspaceBehindSeparatorRestoresIt", "1,234", 2, 2, "<", "1,234", 2},
    {"LetterRemovesSelectionOnly", "1,234", 0, 1, "a", "234", 0},
    {"ControlCharacterLikeALetter", "1,234", 5, 5, "\x03", "1,234", 5},
    {"DeleteKeyRemovesRightOfCaret", "1,234", 0, 0, ">", "234", 0},
    // A point typed inside a grouped number: the separators behind it do not become decimals.
    {"PointAtFrontOfGroupedNumber", "1,234", 0, 0, ".", ".12", 1},
    {"PointInsideGroupedNumber", "1,234", 1, 1, ".", "1.23", 2},
    {"PointInsideTwoGroups", "1,234,567", 5, 5, ".", "1,234.56", 6},
};

class OdiNumber : public ::testing::TestWithParam<OdiNumberCase> {};

TEST_P(OdiNumber, RebuildsTheText) {
  const OdiNumberCase& c = GetParam();
  // The selection runs from start to finish before the first key, and the caret afterwards is read
  // from end.start.
  const OdiEdit end = type_number(SETLEN(10, 2), {c.text, c.start, c.finish}, c.keys);
  EXPECT_EQ(end.text, c.shown);
  EXPECT_EQ(end.start, c.caret);
}

INSTANTIATE_TEST_SUITE_P(Cases, OdiNumber, ::testing::ValuesIn(kNumbers), test::RowName());

// A default OdiLimits allows no digits, so "123" leaves the text empty. With zero decimals the
// comma is not taken as a point, so "12,3" becomes "123".
TEST(OdiNumber, LimitsFromSetlen) {
  EXPECT_EQ(SETLEN(10, 2).integer_digits, 7);
  EXPECT_EQ(SETLEN().integer_digits, 10);
  EXPECT_EQ(type_number(OdiLimits{}, {"", 0, 0}, "123").text, "");
  EXPECT_EQ(type_number(SETLEN(10, 0), {"", 0, 0}, "12,3").text, "123");
}

// A date row sends one key with the selection collapsed at caret.
struct OdiDateCase {
  const char* name;
  const char* text;
  int caret;
  char key;
  const char* shown;
  int caret_after;
};

// Digits overwrite the dd.mm.yyyy mask without validation, and the points are never typed over. A
// date step that works leaves the caret at 10, the end of the text. A step refused because the
// text is no date, or because it would leave four-digit years, keeps both text and caret.
const OdiDateCase kDates[] = {
    {"DigitNotValidated", "12.05.2024", 0, '3', "32.05.2024", 1},
    {"DigitSkipsPoint", "32.05.2024", 1, '1', "31.05.2024", 3},
    {"BackspaceOverPoint", "12.05.2024", 3, '\b', "1 .05.2024", 1},
    {"DeleteShiftsAcrossPoints", "12.05.2024", 0, '.', "20.52.024 ", 0},
    {"LetterChangesNothing", "12.05.2024", 4, 'q', "12.05.2024", 4},
    {"DigitAtEndChangesNothing", "12.05.2024", 10, '7', "12.05.2024", 10},
    {"PlusOverYearEnd", "31.12.2024", 0, '+', "01.01.2025", 10},
    {"SmallMMonthBack", "15.01.2024", 0, 'm', "15.12.2023", 10},
    {"BigYYearOn", "15.01.2024", 0, 'Y', "15.01.2025", 10},
    {"MonthOnKeepsLastDay", "31.01.2024", 0, 'M', "29.02.2024", 10},
    {"MinusOnInvalidKeeps", "32.05.2024", 0, '-', "32.05.2024", 0},
    {"MonthOnInvalidClears", "32.05.2024", 0, 'M', "  .  .    ", 10},
    {"StarIsToday", "12.05.2024", 0, '*', "13.12.2026", 10},
    {"SpaceIsEmpty", "12.05.2024", 0, ' ', "  .  .    ", 10},
    // A caret right before a point types behind it; the point stays.
    {"DigitBeforeFirstPointGoesToMonth", "24.05.2026", 2, '7', "24.75.2026", 4},
    {"DigitBeforeSecondPointGoesToYear", "24.05.2026", 5, '1', "24.05.1026", 7},
    // Steps that would take the year out of four digits change nothing.
    {"YearBackBeforeYearZero", "01.01.0000", 0, 'y', "01.01.0000", 0},
    {"YearOnPastYear9999", "15.06.9999", 0, 'Y', "15.06.9999", 0},
    {"DayOnPastYear9999", "31.12.9999", 0, '+', "31.12.9999", 0},
    {"MonthBackBeforeYearZero", "15.01.0000", 0, 'm', "15.01.0000", 0},
    {"YearBackToYearZero", "15.06.0001", 0, 'y', "15.06.0000", 10},
};

class OdiDate : public ::testing::TestWithParam<OdiDateCase> {};

TEST_P(OdiDate, TypesOverTheMask) {
  const OdiDateCase& c = GetParam();
  // The key is widened through unsigned char, so '\b' arrives as 8, the same Backspace code
  // type_number sends.
  const OdiEdit end = odi_date_key({c.text, c.caret, c.caret}, {static_cast<unsigned char>(c.key), false}, kToday);
  EXPECT_EQ(end.text, c.shown);
  EXPECT_EQ(end.start, c.caret_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, OdiDate, ::testing::ValuesIn(kDates), test::RowName());

// The selection 0..5 covers "12.05". Its digits are blanked while the point stays, then the 7
// lands at 0 and the caret moves to 1.
TEST(OdiDate, DigitOverSelectionBlanksIt) {
  const OdiEdit end = odi_date_key({"12.05.2024", 0, 5}, {'7', false}, kToday);
  EXPECT_EQ(end.text, "7 .  .2024");
  EXPECT_EQ(end.start, 1);
}

// EditDate takes both sys_days and std::nullopt, so the table can hold an empty date.
struct AddMonthCase {
  const char* name;
  EditDate from;
  int months;
  EditDate to;
};

// The day is clamped to the end of the target month. For example, 31 May minus 15 months reaches
// February 2023, which has only 28 days.
const AddMonthCase kAddMonth[] = {
    {"LastDayKept", sys_days(2024y / 1 / 31), 1, sys_days(2024y / 2 / 29)},
    {"BackIntoLeapFebruary", sys_days(2024y / 3 / 31), -1, sys_days(2024y / 2 / 29)},
    {"BackOverYear", sys_days(2024y / 1 / 15), -1, sys_days(2023y / 12 / 15)},
    {"TwelveIsAYear", sys_days(2024y / 1 / 15), 12, sys_days(2025y / 1 / 15)},
    {"LeapDayNextYear", sys_days(2024y / 2 / 29), 12, sys_days(2025y / 2 / 28)},
    {"ManyMonthsBack", sys_days(2024y / 5 / 31), -15, sys_days(2023y / 2 / 28)},
    {"EmptyStaysEmpty", std::nullopt, 3, std::nullopt},
};

class DateAddMonth : public ::testing::TestWithParam<AddMonthCase> {};

TEST_P(DateAddMonth, MovesByCalendarMonths) {
  const AddMonthCase& c = GetParam();
  EXPECT_EQ(DATE_ADDMONTH(c.from, c.months), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateAddMonth, ::testing::ValuesIn(kAddMonth), test::RowName());

}  // namespace
}  // namespace zelk
