/*
 * Checks conversion between UTF-8 and the Windows-1254 code page. Every non-zero byte round-trips,
 * Turkish letters take one byte each, and unmapped characters or broken UTF-8 become a
 * replacement, '?' unless another character is passed.
 */
#include "platform/dbf/cp1254.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(Cp1254, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Bytes 1 to 255; byte 0 is left out.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(utf8_to_cp1254(cp1254_to_utf8(all)), all);
}

TEST(Cp1254, TurkishLettersAreOneByteEach) {
  EXPECT_EQ(utf8_to_cp1254("ıİşŞğĞçÇöÖüÜ"), "\xFD\xDD\xFE\xDE\xF0\xD0\xE7\xC7\xF6\xD6\xFC\xDC");
  EXPECT_EQ(cp1254_to_utf8("Kr\xFE"), "Krş");
  EXPECT_EQ(cp1254_to_utf8("\x80"), "€");
}

TEST(Cp1254, CharactersOutsideTheCodePageAndBrokenUtf8BecomeTheReplacement) {
  EXPECT_EQ(utf8_to_cp1254("a中b"), "a?b");
  // A lead byte with no continuation gives one replacement.
  EXPECT_EQ(utf8_to_cp1254("a\xC3"), "a?");
  EXPECT_EQ(utf8_to_cp1254("\xFF" "x", '_'), "_x");
  // A four-byte character outside the page gives a single '?', not one per byte.
  EXPECT_EQ(utf8_to_cp1254("😀"), "?");
}

}  // namespace
}  // namespace zelk
