/*
 * Feeds keys one at a time to PROCESSNUM through press(), which turns each result's text, caret
 * and flags into the next state with an empty selection. The tests then compare the shown text and
 * the caret. Separate tests cover SETFIELD formatting with a factor, ZEROPAD, and writing and
 * reading dates as day/month/year text.
 */
#include "controls/edit/numeric_typing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"

namespace zelk {
namespace {

// Width 10 with two decimals puts the point at index 7. In "    123.45", caret 7 sits just left of
// the point and caret 8 just right of it.
const FieldSpec kTwoDecimals{'N', 10, 2};

// Keys as a user presses them: "<" is Backspace (its key-down, then its character), ">" the Delete key
// (a key-down only), "H" the Home key; anything else is a typed character.
NumericState press(const FieldSpec& spec, NumericState state, const std::string& keys, bool* beeped = nullptr) {
  const auto apply = [&](NumericKey key) {
    const NumericResult r = PROCESSNUM(spec, state, key);
    if (beeped != nullptr && r.beep) *beeped = true;
    // The selection collapses onto the returned caret, as if the user had not selected anything
    // since.
    state = {r.text, r.caret, r.caret, r.new_entry, r.negative};
  };
  for (char c : keys) {
    if (c == '<') {
      // Backspace goes through twice, as its key-down and then its character, as a real keyboard
      // sends it.
      apply({kKeyBackspace, false});
      apply({kKeyBackspace, true});
    } else if (c == '>') {
      apply({kKeyDelete, false});
    } else if (c == 'H') {
      apply({kKeyHome, false});
    } else {
      // The cast keeps bytes above 127 from becoming negative key codes.
      apply({static_cast<unsigned char>(c), true});
    }
  }
  return state;
}

struct TypingCase {
  const char* name;
  const char* text;
  int start;
  int finish;
  bool new_entry;
  const char* keys;
  const char* shown;
  int caret;
};

// Digits typed into a fresh entry enter left of the point and push earlier digits left, with the
// caret held at 7. At caret 8, a 9 goes in and pushes 4 right while 5 drops off, giving 123.94. A
// selection of 5 to 7 ("23") is replaced by 9, giving 19.45. Selecting everything starts a fresh
// number even when new_entry is false.
const TypingCase kTyping[] = {
    {"DigitsPushLeftOfPoint", "      0.00", 0, 0, true, "123", "    123.00", 7},
    {"PointThenFraction", "      0.00", 0, 0, true, "123.45", "    123.45", 10},
    {"MinusWaitsForTheNextDigit", "      0.00", 0, 0, true, "-", "      0.00", 7},
    {"DigitAfterMinusIsNegative", "      0.00", 0, 0, true, "-5", "     -5.00", 7},
    {"DigitInFractionReplacesTheRest", "    123.45", 9, 9, false, "9", "    123.49", 10},
    {"DigitRightOfPointInserts", "    123.45", 8, 8, false, "9", "    123.94", 9},
    {"PlusMakesPositive", "    -12.50", 7, 7, false, "+", "     12.50", 7},
    {"MinusOnNegativeChangesNothing", "    -12.50", 7, 7, false, "-", "    -12.50", 7},
    {"BackspaceRemovesDigitLeftOfCaret", "    123.45", 7, 7, false, "<", "     12.45", 7},
    {"DeleteRemovesDigitLeftOfCaret", "    123.45", 7, 7, false, ">", "     12.45", 7},
    {"DeletingToZeroPutsCaretLeftOfPoint", "      5.00", 7, 7, false, "<", "      0.00", 7},
    {"BackspaceBehindPointStepsOverIt", "    123.45", 8, 8, false, "<", "    123.45", 7},
    {"FreshSelectAllThenDigit", "    123.45", 0, 10, true, "5", "      5.00", 7},
    {"FreshSelectAllThenBackspace", "    123.45", 0, 10, true, "<", "      0.00", 7},
    {"MouseSelectAllStartsFresh", "    123.45", 0, 10, false, "7", "      7.00", 7},
    {"PartialSelectionReplaced", "    123.45", 5, 7, false, "9", "     19.45", 7},
    {"FreshLetterResetsToZero", "     12.00", 0, 0, true, "x", "      0.00", 7},
    {"LetterOutsideFreshChangesNothing", "     12.00", 7, 7, false, "x", "     12.00", 7},
    {"HomeEndsFreshEntryKeepingText", "     12.00", 0, 10, true, "H3", "    123.00", 7},
    {"WholeNumbersGrowToTheLeft", "    0", 0, 0, true, "12", "   12", 5},
};

class NumericTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumericTyping, ShowsTextAndCaret) {
  const TypingCase& c = GetParam();
  // A text with no point gets a 5-wide whole-number field; every other text gets kTwoDecimals.
  const FieldSpec spec = std::string(c.text).find('.') == std::string::npos ? FieldSpec{'N', 5, 0} : kTwoDecimals;
  const NumericState end = press(spec, {c.text, c.start, c.finish, c.new_entry, false}, c.keys);
  EXPECT_EQ(end.text, c.shown);
  EXPECT_EQ(end.start, c.caret);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericTyping, ::testing::ValuesIn(kTyping), test::RowName());

// A field showing asterisks starts a new number as one showing a number does: digits left of the point.
TEST(NumericTyping, FieldShowingAsterisksStartsLeftOfThePoint) {
  const FieldSpec six{'N', 10, 6};
  const FieldSpec two{'N', 6, 2};
  // In the 10-wide, six-decimal field, "93.821" comes out as " 93.821000". A field full of
  // asterisks gives the same at caret 0, 5 or 10.
  EXPECT_EQ(press(six, {"  0.000000", 0, 0, true, false}, "93.821").text, " 93.821000");
  for (int caret : {0, 5, 10}) {
    EXPECT_EQ(press(six, {"**********", caret, caret, true, false}, "93.821").text, " 93.821000") << caret;
  }
  // In the 6-wide field, "-3" gives " -3.00" and ".5" gives "  0.50".
  EXPECT_EQ(press(two, {"******", 6, 6, true, false}, "-3").text, " -3.00");
  EXPECT_EQ(press(two, {"******", 0, 6, false, false}, "-3").text, " -3.00");  // all selected
  EXPECT_EQ(press(two, {"******", 6, 6, true, false}, ".5").text, "  0.50");
}

TEST(NumericTyping, FullFieldBeepsAndKeepsText) {
  bool beeped = false;
  // Seven whole digits fill the seven places left of the point, so another digit is refused with a
  // beep.
  const NumericState end = press(kTwoDecimals, {"1234567.89", 7, 7, false, false}, "1", &beeped);
  EXPECT_TRUE(beeped);
  EXPECT_EQ(end.text, "1234567.89");
}

TEST(NumericTyping, OnlyDigitsLeftOfPointMarkModified) {
  // Only the digit typed left of the point sets modified. There the 4 is added, so the value is
  // 1234.45.
  const NumericResult left = PROCESSNUM(kTwoDecimals, {"    123.45", 7, 7, false, false}, {'4', true});
  const NumericResult right = PROCESSNUM(kTwoDecimals, {"    123.45", 8, 8, false, false}, {'4', true});
  const NumericResult sign = PROCESSNUM(kTwoDecimals, {"    123.45", 7, 7, false, false}, {'-', true});
  EXPECT_TRUE(left.modified);
  EXPECT_FALSE(right.modified);
  EXPECT_FALSE(sign.modified);
  EXPECT_DOUBLE_EQ(left.value, 1234.45);
}

struct SetfieldCase {
  const char* name;
  const char* text;
  double factor;
  const char* shown;
};

const SetfieldCase kSetfield[] = {
    {"ThousandsDropped", "1,234.5", 1, "   1234.50"},
    {"FactorMinusOne", "10", -1, "    -10.00"},
    {"NoNumberIsZero", "abc", 1, "      0.00"},
    {"BlanksAfterSign", "-   12.5", 1, "    -12.50"},
    {"HalfRoundsUp", "2.675", 1, "      2.68"},
    {"TooWideFillsWithStars", "123456789", 1, "**********"},
};

class SetField : public ::testing::TestWithParam<SetfieldCase> {};

TEST_P(SetField, FormatsByThePicture) {
  const SetfieldCase& c = GetParam();
  EXPECT_EQ(SETFIELD(kTwoDecimals, c.text, c.factor), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetField, ::testing::ValuesIn(kSetfield), test::RowName());

TEST(FieldSpec, ZeroPadShowsTheDecimals) {
  // Zeros fill the width in front of the number. A minus sign stays first, with the zeros after
  // it: "-00042".
  EXPECT_EQ(ZEROPAD({'N', 8, 2}, 12.5), "00012.50");
  EXPECT_EQ(ZEROPAD({'N', 6, 0}, 42), "000042");
  EXPECT_EQ(ZEROPAD({'N', 6, 0}, -42), "-00042");
}

TEST(FieldSpec, DatesAreDayMonthYear) {
  using namespace std::chrono;
  const sys_days day = sys_days(2024y / 2 / 9);
  // Dates are written as day/month/year with slashes, and an empty EditDate gives empty text.
  // Reading accepts single-digit day and month but rejects 31 February, a two-digit year, dots and
  // trailing text.
  EXPECT_EQ(date_text(EditDate(day)), "09/02/2024");
  EXPECT_EQ(date_text(EditDate()), "");
  EXPECT_EQ(read_date("09/02/2024"), EditDate(day));
  EXPECT_EQ(read_date("9/2/2024"), EditDate(day));
  for (const char* bad : {"", "31/02/2024", "09/02/24", "09.02.2024", "09/02/2024x", "ab/cd/efgh"}) {
    EXPECT_EQ(read_date(bad), EditDate()) << bad;
  }
}

}  // namespace
}  // namespace zelk
