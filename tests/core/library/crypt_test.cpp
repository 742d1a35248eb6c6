/*
 * Checks Crypt as a symmetric byte cipher: applying it twice with the same key restores the text,
 * and the length is kept. Printable bytes become high bytes, blank text stays blank, and results
 * match bytes already stored in existing libraries. A fixed-seed random sweep extends the round
 * trip to arbitrary bytes.
 */
#include "core/library/crypt.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zelk {
namespace {

struct CryptCase {
  const char* name;
  std::string text;
  std::string key;
};

class CryptProperties : public ::testing::TestWithParam<CryptCase> {};

TEST_P(CryptProperties, IsItsOwnInverseAndKeepsTheLength) {
  const auto& c = GetParam();
  const std::string once = Crypt(c.text, c.key);
  EXPECT_EQ(once.size(), c.text.size());
  EXPECT_EQ(Crypt(once, c.key), c.text);
}

TEST_P(CryptProperties, PrintableTextBecomesHighBytesOnly) {
  const auto& c = GetParam();
  const std::string once = Crypt(c.text, c.key);
  if (is_blank_text(c.text)) {
    EXPECT_EQ(once, c.text) << "a blank text is stored as it is";
    return;
  }
  // A text with any non-blank byte must not come out all blank, so blankness is kept in both
  // directions.
  EXPECT_FALSE(is_blank_text(once));
  for (std::size_t i = 0; i < c.text.size(); ++i) {
    const auto plain = static_cast<unsigned char>(c.text[i]);
    // Bytes outside printable ASCII, 0x20 to 0x7E, are not bound by this rule.
    if (plain < 0x20 || plain > 0x7E) continue;
    const auto stored = static_cast<unsigned char>(once[i]);
    // Each printable byte must land at 0x80 or above and on none of the bytes listed here.
    EXPECT_GE(stored, 0x80) << "position " << i;
    EXPECT_NE(stored, 0xA0);
    EXPECT_NE(stored, 0xAD);
    for (unsigned char undefined : {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}) EXPECT_NE(stored, undefined);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CryptProperties,
    ::testing::Values(CryptCase{"NumberCell", "      12.50", "KWPB"},
                      CryptCase{"NegativeCell", "     -0.045", "QELB"},
                      CryptCase{"AllBlanksButOne", "          1", "TURVO"},
                      CryptCase{"LeftAligned", "abc        ", "PLIZ"},
                      CryptCase{"EmptyKey", "   1234.567", ""},
                      CryptCase{"Blank", "           ", "KWPB"},
                      CryptCase{"Empty", "", "KWPB"},
                      CryptCase{"TurkishBytes", "\xDE\xFE\xD0\xF0\xDD\xFD ok", "KDW"},
                      CryptCase{"LongText", std::string(300, '7'), "KWPB"}),
    test::RowName());

TEST(Crypt, EnciphersNumberCellsIntoSomethingThatIsNoNumber) {
  for (const char* cell : {"      12.50", "     -3.200", "          0", "0.45       "}) {
    const std::string stored = Crypt(cell, "KWPB");
    // The count 14 covers the ten digits, minus, point, blank and the embedded NUL, which a plain
    // C string would cut off.
    EXPECT_EQ(stored.find_first_of("0123456789-. \0", 0, 14), std::string::npos) << cell;
    EXPECT_NE(stored, cell);
  }
}

// The stored bytes of libraries already written: the tables behind the cipher are built once per key,
// and a text must come out byte for byte as before, whatever key came before it.
TEST(Crypt, StoredBytesStayAsLibrariesHaveThem) {
  struct Stored {
    const char* text;
    const char* key;
    const char* bytes;
  };
  const Stored stored[] = {
      {"      12.50", "KWPB", "\xF5\x82\x82\xC5\xFA\xEC\xC7\xA9\xA3\xBF\xDE"},
      {"     -0.045", "QELB", "\xB1\x96\x95\x99\xD6\x85\xBA\xE8\xCA\xA9\xB9"},
      {"abc        ", "PLIZ", "\xFD\xBB\xEF\xC3\xA9\xC3\xA1\xA4\xD8\xA4\x89"},
      {"   1234.567", "", "\xF1\x8B\xF6\xE9\xA8\xAC\xC1\x96\xDB\xB6\x9F"},
      {"\xDE\xFE\xD0\xF0\xDD\xFD ok", "KDW", "\x3F\xFE\x22\x79\x40\x29\xFC\xC3\xB2"},
      {"Yem 5000 ~!", "TURVO", "\xD2\x8C\xED\xAB\xA6\x92\x97\xAC\xCD\xDB\xA2"},
      // Longer than the byte maps the cipher keeps per position: the later bytes are mapped one by one.
      {"Kaba yem, uzun not: 0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijk~", "TURVO",
       "\x9F\xF8\xE6\xFB\xAB\xCF\xA3\xCF\x93\xCD\xDD\xEB\xBC\xA9\xE4\xDC\xF8\xF1\xC7\xE8\x89\xD3\x92\xAC"
       "\xDC\x8C\x8A\xC2\xC3\xB8\xC2\xF2\xA7\x9B\xFD\xA6\x96\xCD\x93\xA2\xF6\xE4\x86\xD5\xF3\xCF\xEA\xD8"
       "\xFD\xC5\x83\x80\x97\xA2\xD0\xB6\xB5\x85\xFF\x98\xE3\xDA\xEE\x89\xB3\x92\x9C\xE5\x8C\x84"},
  };
  // The table runs twice so each text is enciphered again after the other keys, showing that
  // per-key tables built earlier give the same bytes.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Stored& s : stored) {
      EXPECT_EQ(Crypt(s.text, s.key), s.bytes) << s.key << " pass " << pass;
      EXPECT_EQ(Crypt(Crypt(s.text, s.key), s.key), s.text);
    }
  }
}

TEST(Crypt, DependsOnTheKey) {
  const std::string cell = "      12.50";
  EXPECT_NE(Crypt(cell, "KWPB"), Crypt(cell, "PLIZ"));
  // Deciphering with another key must not restore the cell.
  EXPECT_NE(Crypt(Crypt(cell, "KWPB"), "PLIZ"), cell);
}

// Every byte string, not only the ones the program writes, must come back: a random sweep over all
// 256 byte values and several keys.
TEST(Crypt, RandomByteStringsComeBackAndNeverTurnBlank) {
  // A fixed seed keeps the sweep repeatable: six keys times 2000 rounds give 12000 strings of 1 to
  // 40 bytes.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(1, 40);
  for (const char* key : {"KWPB", "PLIZ", "QELB", "TURVO", "KDW", ""}) {
    for (int round = 0; round < 2000; ++round) {
      std::string text(static_cast<std::size_t>(length(random)), '\0');
      for (auto& ch : text) ch = static_cast<char>(byte(random));
      const std::string once = Crypt(text, key);
      ASSERT_EQ(Crypt(once, key), text);
      // Blankness is kept both ways: a blank text stays blank and no other text turns blank.
      ASSERT_EQ(is_blank_text(once), is_blank_text(text));
    }
  }
}

}  // namespace
}  // namespace zelk
