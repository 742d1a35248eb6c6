/*
 * Checks WILDMATCH, which matches a whole text against "*" and "?", where "?" takes one whole
 * UTF-8 character. WILDPOS gives the 1-based position of the first wildcard, or 0 if there is
 * none. WILDSEEK searches an indexed DBF table. The fixture builds a table of three names with an
 * order on NAME. seek() clears the notices and then collects each code WILDSEEK reports, and
 * here() reads the current order key without its trailing blanks.
 */
#include "controls/data/wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/dbf_order.h"
#include "platform/dbf/dbf_table.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

struct MatchCase {
  const char* name;
  const char* text;
  const char* pattern;
  bool match;
};

// Matching is anchored at both ends and case matters. The backtracking cases need a "*" to give up
// its first split and retry a longer one, as "M*ISS*PI" does on MISSISSIPPI.
const MatchCase kMatches[] = {
    {"StarTail", "ABC", "A*", true},
    {"QuestionInside", "ABC", "A?C", true},
    {"CaseCounts", "ABC", "a*", false},
    {"StarHead", "ABC", "*C", true},
    {"EndAnchored", "ABC", "*B", false},
    {"TwoStars", "AXBXC", "A*B*C", true},
    {"TextLonger", "ABCD", "ABC", false},
    {"TextShorter", "AB", "A?C", false},
    {"BothEmpty", "", "", true},
    {"EmptyStar", "", "*", true},
    {"EmptyQuestion", "", "?", false},
    {"StarRun", "ABC", "A**C", true},
    {"StarNeedsBacktrack", "AXXBXXB", "A*XB", true},
    {"StarThenQuestion", "ABCDE", "*?E", true},
    {"StarRetriesLaterSplit", "MISSISSIPPI", "M*ISS*PI", true},
    {"StarCannotSaveWrongEnd", "MISSISSIPPI", "M*ISS*PA", false},
    // "?" is one letter, a Turkish one of two bytes too.
    {"QuestionTakesGBreve", "ĞÜL", "??L", true},
    {"QuestionTakesSCedilla", "ŞEKER", "?EKER", true},
    {"QuestionTakesODieresis", "ÖZ", "?Z", true},
    {"QuestionIsNotTwoLetters", "ÖZ", "?", false},
    {"StarThenQuestionOnLetters", "ÇİĞ", "*??", true},
    {"TooManyQuestionsForLetters", "ÇİĞ", "*????", false},
    {"StrayByteIsOneCharacter", "A\xC4Z", "A?Z", true},
    {"CutLetterIsNotTheLetter", "\xC4", "Ğ", false},
};

class Wildmatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Wildmatch, Matches) {
  const auto& c = GetParam();
  EXPECT_EQ(WILDMATCH(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Cases, Wildmatch, ::testing::ValuesIn(kMatches), test::RowName());

TEST(Wildpos, FirstWildcardOfEitherKind) {
  EXPECT_EQ(WILDPOS("AB*C?"), 3);
  EXPECT_EQ(WILDPOS("A?B*"), 2);
  EXPECT_EQ(WILDPOS("AB?"), 3);
  EXPECT_EQ(WILDPOS("*A"), 1);
  EXPECT_EQ(WILDPOS("ABC"), 0);
}

// A recursive matcher overflows the stack on tens of thousands of wildcards; the walk must not.
TEST(Wildmatch, LongPatternsNeedNoStack) {
  // 65535 "?" match 65535 letters exactly, and one fewer fails. 30000 stars followed by "x" still
  // match.
  const std::string text(65535, 'x');
  EXPECT_TRUE(WILDMATCH(text, std::string(65535, '?')));
  EXPECT_FALSE(WILDMATCH(text, std::string(65534, '?')));
  EXPECT_TRUE(WILDMATCH(text, std::string(30000, '*') + "x"));
}

class Wildseek : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = (test::home_dir() / "NAMES.DBF").string();
    ASSERT_FALSE(DbfTable::create(path, {{"NAME", 'C', 10, 0}}));
    ASSERT_TRUE(t_.open(path));
    for (const char* name : {"SNOW", "SMITH", "SMALL"}) {
      ASSERT_TRUE(t_.append());
      ASSERT_TRUE(t_.put("NAME", std::string(name)));
    }
    // The index is built after the three appends, so it holds SNOW, SMITH and SMALL.
    ASSERT_TRUE(t_.create_index((test::home_dir() / "NAMES.CDX").string(),
                                {DbfOrderDef::on_field("NAME", "NAME", false)}));
  }
  // Seeks and records the notices and the keys the scan stood on.
  bool seek(const std::string& pattern) {
    notices_.clear();
    return WILDSEEK(t_, pattern, [this](int code) { notices_.push_back(code); });
  }
  std::string here() {
    std::string k = t_.order_key();
    while (!k.empty() && k.back() == ' ') k.pop_back();
    return k;
  }

  DbfTable t_;
  std::vector<int> notices_;
};

TEST_F(Wildseek, JumpsToThePrefixAndScansItsKeys) {
  // The seek goes to the first key starting with SM and scans from there. SMALL sorts before SMITH
  // and matches first, and the two notice codes are 2 and 3.
  EXPECT_TRUE(seek("SM*"));
  EXPECT_EQ(here(), "SMALL");
  EXPECT_EQ(notices_, (std::vector<int>{2, 3}));

  EXPECT_TRUE(seek("S?OW*"));
  EXPECT_EQ(here(), "SNOW");

  EXPECT_TRUE(seek("*TH*"));  // a leading wildcard scans from the top
  EXPECT_EQ(here(), "SMITH");
}

TEST_F(Wildseek, KeysKeepTheirBlanks) {
  EXPECT_FALSE(seek("SM?TH"));  // the key is SMITH padded to ten characters
  EXPECT_TRUE(seek("SM?TH*"));
  EXPECT_EQ(here(), "SMITH");
}

TEST_F(Wildseek, NoKeyWithThePrefixEndsAtTheFailedSeek) {
  // No key starts with T. The seek fails at the index, leaves the table at EOF, and still sends
  // the same two notices.
  EXPECT_FALSE(seek("T*"));
  EXPECT_TRUE(t_.eof());
  EXPECT_EQ(notices_, (std::vector<int>{2, 3}));
}

TEST_F(Wildseek, PlainKeyIsAnOrdinarySeek) {
  // With no wildcard this is a plain prefix seek: SMI finds SMITH.
  EXPECT_TRUE(seek("SMI"));
  EXPECT_EQ(here(), "SMITH");
  EXPECT_FALSE(seek("X"));
}

TEST_F(Wildseek, QuestionTakesATurkishLetterOfAKey) {
  ASSERT_TRUE(t_.append());
  ASSERT_TRUE(t_.put("NAME", std::string("ŞEKER")));
  // A fresh index is built so the appended name is among the keys.
  ASSERT_TRUE(t_.create_index((test::home_dir() / "NAMES2.CDX").string(),
                              {DbfOrderDef::on_field("NAME", "NAME", false)}));
  EXPECT_TRUE(seek("?EKER*"));
  EXPECT_EQ(here(), "ŞEKER");
  EXPECT_TRUE(seek("Ş?KER?????"));  // ten characters, the blanks of the key too
}

TEST_F(Wildseek, ScanStopsAtTheFirstKeyOutsideThePrefix) {
  // Neither SMALL nor SMITH ends in Z, and the scan stops at SNOW, the first key that does not
  // start with SM.
  EXPECT_FALSE(seek("SM*Z"));
  EXPECT_EQ(here(), "SNOW");  // left on the first key past the SM range
}

}  // namespace
}  // namespace zelk
