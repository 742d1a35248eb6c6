/*
 * Checks the Turkish-aware text helpers. They cover dotted and dotless i casing, UTF-8 measuring
 * counted in characters, matching, transliteration, sort keys, file-name cleaning, and splitting
 * and joining word lists. Table-driven suites run each row through several functions that must
 * agree, and plain tests pin the edge cases: invalid bytes, empty input, and separators at the
 * ends or side by side.
 */
#include "core/turkish_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/problem/problem_text.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using Texts = std::vector<std::string>;

// One row of the upper-case table: a label for the row, the input, and the expected Turkish upper
// case.
struct UpperCase {
  const char* name;
  const char* text;
  const char* upper;
};

class TurkishUpper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(TurkishUpper, AllFourFunctionsAgree) {
  const UpperCase& c = GetParam();
  EXPECT_EQ(TRUPPER(c.text), c.upper);
  EXPECT_EQ(TRUPPERQV(c.text), c.upper);
  EXPECT_EQ(QVTRUPPER(c.text), c.upper);
  EXPECT_EQ(TRUPPERQVK(c.text), c.upper);
  EXPECT_EQ(utf8_length(TRUPPER(c.text)), utf8_length(c.text));
}

// Lowercase i becomes İ and ı becomes I. Letters outside Turkish such as â and é are also raised.
// The byte 0xFF passes through untouched, and the i after it still becomes İ.
INSTANTIATE_TEST_SUITE_P(
    Table, TurkishUpper,
    ::testing::Values(UpperCase{"Sentence", "istanbul ılık şeker", "İSTANBUL ILIK ŞEKER"},
                      UpperCase{"CapitalsStay", "İI", "İI"},
                      UpperCase{"Empty", "", ""},
                      UpperCase{"AllTurkishLetters", "çğıiöşü", "ÇĞIİÖŞÜ"},
                      UpperCase{"DigitsAndPunctuation", "ab-12 (x)", "AB-12 (X)"},
                      UpperCase{"OtherCodePageLetters", "âîûé", "ÂÎÛÉ"},
                      UpperCase{"FeedName", "Soya küspesi %44", "SOYA KÜSPESİ %44"},
                      UpperCase{"InvalidByteKept", "a\xFFi", "A\xFFİ"}),
    test::RowName());

// Padding widens or cuts to a width in characters, so "Çiğ Süt" at width 3 is "Çiğ" from either
// side. utf8_mid starts at zero-based character 1, and a start past the end gives "".
TEST(Utf8Text, CountsCharactersNotBytes) {
  EXPECT_EQ(utf8_length("Şeker"), 5u);
  EXPECT_EQ(utf8_pad_right("ığ", 4), "ığ  ");
  EXPECT_EQ(utf8_pad_left("ığ", 4), "  ığ");
  EXPECT_EQ(utf8_pad_right("Çiğ Süt", 3), "Çiğ");
  EXPECT_EQ(utf8_pad_left("Çiğ Süt", 3), "Çiğ");
  EXPECT_EQ(utf8_left("şşş", 2), "şş");
  EXPECT_EQ(utf8_right("yem.ZVD", 4), ".ZVD");
  EXPECT_EQ(utf8_right("ş", 4), "ş");
  EXPECT_EQ(utf8_mid("aığb", 1, 2), "ığ");
  EXPECT_EQ(utf8_mid("ab", 5, 2), "");
}

// Bytes that are not valid UTF-8 (a lone lead byte, a stray continuation, a cut sequence) stay as
// they are, and the letters around them are still cased: no byte is swallowed or replaced.
TEST(PlainCase, KeepsBytesThatAreNotUtf8) {
  struct Case {
    std::string text, upper, lower;
  };
  // Plain casing differs from TRUPPER: i rises to I, not İ. Going down, İ falls to i.
  const std::vector<Case> cases = {
      {"a\xC3" "b", "A\xC3" "B", "a\xC3" "b"},
      {"\x80ş\xFF", "\x80Ş\xFF", "\x80ş\xFF"},
      {"iı\xE2\x82", "II\xE2\x82", "iı\xE2\x82"},
      {"Çİ\xF0\x9F", "Çİ\xF0\x9F", "çi\xF0\x9F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(problem_text::upper_plain(c.text), c.upper);
    EXPECT_EQ(problem_text::lower_plain(c.text), c.lower);
  }
}

// Both sides are raised the Turkish way, so "iri" finds "İRİ" but not "IRI". The needle is plain
// text, and an empty needle always matches.
TEST(TurkishUpperContains, MatchesTypedTextWithoutEvaluatingIt) {
  EXPECT_TRUE(turkish_upper_contains("Soya küspesi", "küsp"));
  EXPECT_TRUE(turkish_upper_contains("ARPA İRİ", "iri"));
  EXPECT_FALSE(turkish_upper_contains("ARPA IRI", "iri"));
  // Expression characters are just characters.
  EXPECT_FALSE(turkish_upper_contains("ARPA", "\") .OR. .T. .OR. (\""));
  EXPECT_TRUE(turkish_upper_contains("A\") .OR. .T.", "\") .or."));
  EXPECT_TRUE(turkish_upper_contains("ARPA", ""));
}

// TRENUPPER also raises case, so the ı in "Işık" and the i both end as I.
TEST(Trendirect, TransliteratesKeepingCase) {
  EXPECT_EQ(TRENDIRECT2("Çiğ Süt Işık"), "Cig Sut Isik");
  EXPECT_EQ(TRENDIRECT("Çiğ Süt Işık"), "Cig Sut Isik");
  EXPECT_EQ(TRENDIRECT2("İşÖöÜüĞ"), "IsOoUuG");
  EXPECT_EQ(TRENUPPER("Çiğ Süt Işık"), "CIG SUT ISIK");
}

// Each Turkish letter becomes its base letter followed by '['. Since '[' comes right after 'Z' in
// ASCII, "C[A" sorts after "CZ" and before "DA".
TEST(Turkce, SortKeyPutsTurkishLettersAfterTheirBase) {
  EXPECT_EQ(TURKCE("çay"), "C[AY");
  EXPECT_EQ(TURKCE("Şeker"), "S[EKER");
  EXPECT_EQ(TURKCE("İnek ığ"), "I[NEK IG[");
  EXPECT_LT(TURKCE("cz"), TURKCE("ça"));
  EXPECT_LT(TURKCE("ça"), TURKCE("da"));
}

// CHRCONT trims outer spaces and keeps inner ones. CHRCONTAMPLE turns each of the 32 punctuation
// characters and spaces into one '_' but leaves Turkish letters.
TEST(Chrcont, ReplacesFileNameCharacters) {
  EXPECT_EQ(CHRCONT(" a/b:c.d "), "a_b_c_d");
  EXPECT_EQ(CHRCONT("a b|c\\d*e<f>g"), "a b_c_d_e_f_g");
  EXPECT_EQ(CHRCONTAMPLE("Ca (%)"), "Ca____");
  EXPECT_EQ(CHRCONTAMPLE("~`!@#$%^&*()+\\-|/=?.,<>';:[]{} \"x"), std::string(32, '_') + "x");
  EXPECT_EQ(CHRCONTAMPLE("Şeker"), "Şeker");
}

struct PathCase {
  const char* name;
  const char* path;
  const char* cleaned;
};

class Scharfrombase : public ::testing::TestWithParam<PathCase> {};

// Only the last path part is raised and cleaned; folders stay as they are. A three-letter
// extension is kept, but ".html" counts as part of the name, so its dot becomes '_'.
TEST_P(Scharfrombase, CleansOnlyTheFileName) { EXPECT_EQ(SCHARFROMBASE(GetParam().path), GetParam().cleaned); }

INSTANTIATE_TEST_SUITE_P(
    Table, Scharfrombase,
    ::testing::Values(PathCase{"SlashInStoredName", "C:\\Data\\yem/1.zvd", "C:\\Data\\YEM_1.zvd"},
                      PathCase{"FourLetterExtensionIsName", "C:\\Data\\rapor.html", "C:\\Data\\RAPOR_HTML"},
                      PathCase{"LinuxPath", "/home/ayşe/Veri/ığdır yemi.zvd", "/home/ayşe/Veri/IĞDIR YEMİ.zvd"},
                      PathCase{"NameOnly", "şeker.rvd", "ŞEKER.rvd"},
                      PathCase{"DottedCapitalInFolder", "/İçerik/iş:1.ZKD", "/İçerik/İŞ_1.ZKD"}),
    test::RowName());

// Empty pieces between separators stay, while a trailing empty or blank piece is dropped. An empty
// separator yields the whole text.
TEST(Qvstring2array, SplitsAtTheSeparator) {
  EXPECT_EQ(QVSTRING2ARRAY("a,,b", ","), (Texts{"a", "", "b"}));
  EXPECT_EQ(QVSTRING2ARRAY("a, ", ","), (Texts{"a"}));
  EXPECT_EQ(QVSTRING2ARRAY("a,", ","), (Texts{"a"}));
  EXPECT_EQ(QVSTRING2ARRAY("", ","), Texts{});
  EXPECT_EQ(QVSTRING2ARRAY("1;;2;;3", ";;"), (Texts{"1", "2", "3"}));
  EXPECT_EQ(QVSTRING2ARRAY("abc", ""), (Texts{"abc"}));
}

// Positions are 1-based characters: the space in "ış ğ" is character 3 though byte 5.
TEST(Aseppossinstr, PositionsInCharacters) {
  EXPECT_EQ(ASEPPOSINSTR("a b,c d", " ,"), (std::vector<std::size_t>{2, 4, 6}));
  EXPECT_EQ(ASEPPOSINSTR("ış ğ", " "), (std::vector<std::size_t>{3}));
  EXPECT_EQ(ASEPPOSINSTR("abc", " "), std::vector<std::size_t>{});
}

// Each word keeps the separator that ends it. Text without any separator yields nothing.
TEST(String2arrayusingseps, WordsKeepTheirSeparator) {
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("SOYBEAN MEAL 44", " .,;:"), (Texts{"SOYBEAN ", "MEAL ", "44"}));
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("CORN", " .,;:"), Texts{});
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("A B A", " .,;:"), (Texts{"A ", "B ", "A"}));
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("  ARPA,  ŞEKER  ", " .,;:"), (Texts{"ARPA,", "ŞEKER"}));
  // Adjacent separators: the second one is a word of its own.
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("A;:B", " .,;:"), (Texts{"A;", ":", "B"}));
}

// Items are spread over the given number of lines, with a space after each word but the very last.
// Too few items or one line yields nothing, and empty items are skipped.
TEST(Splitarrayasastring, JoinsIntoLines) {
  EXPECT_EQ(SPLITARRAYASASTRING({"A", "B", "C", "D"}, 2), (Texts{"A B ", "C D"}));
  EXPECT_EQ(SPLITARRAYASASTRING({"A", "B", "C"}, 2), (Texts{"A ", "B C"}));
  EXPECT_EQ(SPLITARRAYASASTRING({"A"}, 2), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"A", "B"}, 3), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"A", "B"}, 1), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"A", "", "C", "D"}, 2), (Texts{"A ", "C D"}));
}

}  // namespace
}  // namespace zelk
