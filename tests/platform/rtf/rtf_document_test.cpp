/*
 * Tests the RTF writer and reader against each other, against hand-written RTF from other writers,
 * and against pandoc as an outside reader and writer. write turns a Document of aligned paragraphs
 * of formatted runs into 7-bit RTF text. read parses RTF text back into an optional Document,
 * which is empty when the text is not RTF. Round trips compare whole paragraph lists, while
 * foreign inputs compare only plain_text, where \par becomes a newline.
 */
#include "platform/rtf/rtf_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::rtf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTurkish = "İ ı Ş ş Ğ ğ Ç ç Ö ö Ü ü";

// Covers all four alignments, each run flag set alone, a run with its own size, and the characters
// RTF must escape (backslash, braces, tab). It also has an empty paragraph, a form feed that write
// turns into \page, and text outside the code page.
Document sample() {
  Document d;
  d.margin_left = 1440;
  d.margin_right = 4320;
  d.paragraphs = {
      {Align::Left, {{kTurkish}}},
      {Align::Center, {{"Bold ", true}, {"italic", false, true}, {" under", false, false, true}, {" big", false, false, false, 28}}},
      {Align::Right, {{"a\\b {c} \ttab"}}},
      {Align::Left, {}},
      {Align::Justify, {{"page\fnext °€😀"}}},
  };
  return d;
}

TEST(RtfDocument, RoundTripKeepsTextFormatAlignmentAndMargins) {
  const Document d = sample();
  const std::string text = write(d);
  EXPECT_NE(text.find("\\ansicpg1254"), std::string::npos);
  EXPECT_NE(text.find("\\u304\\'dd"), std::string::npos);  // İ with its Windows-1254 byte
  EXPECT_NE(text.find("\\u351\\'fe"), std::string::npos);  // ş
  EXPECT_NE(text.find("\\u8364\\'80"), std::string::npos); // € is in the code page
  EXPECT_NE(text.find("\\margl1440\\margr4320"), std::string::npos);
  EXPECT_NE(text.find("\\page "), std::string::npos);
  for (unsigned char c : text) EXPECT_LT(c, 0x80) << "RTF is 7-bit";
  const auto back = read(text);
  ASSERT_TRUE(back);
  // Paragraphs compare whole, so text, every run flag, size and alignment must all survive, and
  // the empty paragraph must come back as a paragraph with no runs.
  EXPECT_EQ(back->paragraphs, d.paragraphs);
  EXPECT_EQ(back->margin_left, 1440);
  EXPECT_EQ(back->margin_right, 4320);
}

// A character above U+FFFF is written as two escapes, each with the fallback the file's \uc1 promises,
// so the character after it survives a save and reopen (a digit would otherwise join the escape).
TEST(RtfDocument, CharactersAboveTheBasicPlaneKeepTheTextAfterThem) {
  Document d;
  d.paragraphs = {{Align::Left, {{"\xF0\x9F\x98\x80" "1 \xF0\x9F\x98\x80" "a\xF4\x8F\xBF\xBD" "9\xF0\x90\x80\x80"}}}};
  const std::string text = write(d);
  EXPECT_NE(text.find("\\u-10179?\\u-8704?1"), std::string::npos) << text;
  const auto back = read(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->plain_text(), d.plain_text());
  const auto again = read(write(*back));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->plain_text(), d.plain_text());
}

struct ReadCase {
  const char* name;
  const char* rtf;
  const char* text;
};

class RtfRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RtfRead, TakesTheTextOfOtherWriters) {
  const auto doc = read(GetParam().rtf);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->plain_text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfRead,
    ::testing::Values(
        ReadCase{"BareCodePageBytes", "{\\rtf1\\ansi\\ansicpg1254 \\'dd\\'fe\\'f0\\'e7}", "İşğç"},
        ReadCase{"CodePage1252", "{\\rtf1\\ansi\\ansicpg1252 \\'fe\\'e9}", "þé"},
        ReadCase{"UnicodeWithTwoFallbacks", "{\\rtf1\\uc2 \\u351 sx\\u287\\'f0\\'f0 end}", "şğ end"},
        ReadCase{"UnicodeFallbackInGroupScope", "{\\rtf1{\\uc0\\u305}\\u305 ?}", "ıı"},
        ReadCase{"NegativeUnicode", "{\\rtf1\\u-3913 ?}", "\xEF\x82\xB7"},
        ReadCase{"SkipsTablesAndUnknownDestinations",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\*\\generator x;}{\\info{\\title T}}"
                 "\\f0\\fs24 Hello {\\*\\unknown hidden}\\foo12 world\\par second}",
                 "Hello world\nsecond"},
        ReadCase{"FieldResultKept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "link"},
        ReadCase{"BinaryDataSkipped", "{\\rtf1{\\*\\pict\\bin3 }{}}ok}", "ok"},
        ReadCase{"Escapes", "{\\rtf1 a\\\\b\\{c\\}\\tab d\\~e\\emdash}", "a\\b{c}\td\u00A0e\u2014"}),
    test::RowName());

// Blanks before {\rtf1 are accepted, while empty text and text without the header give no
// document.
TEST(RtfRead, RefusesWhatIsNoRtf) {
  EXPECT_FALSE(read("plain text"));
  EXPECT_FALSE(read(""));
  EXPECT_TRUE(read("  {\\rtf1}"));
}

TEST(RtfRead, BoldToggleAndAlignmentOfAnotherWriter) {
  // \pard starts each paragraph's formatting afresh, so \qr applies only to the second paragraph.
  // \b and \b0 split the first paragraph into three runs, and only the middle run is bold.
  const auto doc = read("{\\rtf1\\pard\\qc plain \\b bold\\b0  again\\par\\pard\\qr right\\par}");
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->paragraphs.size(), 2u);
  EXPECT_EQ(doc->paragraphs[0].align, Align::Center);
  ASSERT_EQ(doc->paragraphs[0].runs.size(), 3u);
  EXPECT_TRUE(doc->paragraphs[0].runs[1].bold);
  EXPECT_EQ(doc->paragraphs[0].runs[1].text, "bold");
  EXPECT_FALSE(doc->paragraphs[0].runs[2].bold);
  EXPECT_EQ(doc->paragraphs[1].align, Align::Right);
}

// An independent reader and writer: pandoc reads our file's text, and its own file opens with ours.
TEST(RtfDocument, PandocReadsOursAndWeReadPandocs) {
  const fs::path ours = test::home_dir() / "ours.rtf";
  std::ofstream(ours, std::ios::binary) << write(sample());
  const auto plain = test::run_command({"/usr/bin/pandoc", "-f", "rtf", "-t", "plain", ours.string()});
  ASSERT_EQ(plain.exit_code, 0) << "pandoc is installed by scripts/setup";
  EXPECT_NE(plain.output.find(kTurkish), std::string::npos) << plain.output;
  EXPECT_NE(plain.output.find("Bold"), std::string::npos);

  const fs::path md = test::home_dir() / "theirs.md";
  std::ofstream(md) << "Başlık **kalın** yazı\n\nİkinci paragraf: Ğğ Çç Öö Üü Iı\n";
  const fs::path theirs = test::home_dir() / "theirs.rtf";
  ASSERT_EQ(test::run_command({"/usr/bin/pandoc", "-s", "-f", "markdown", "-t", "rtf", md.string(), "-o", theirs.string()}).exit_code, 0);
  std::ifstream in(theirs, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto doc = read(text);
  ASSERT_TRUE(doc);
  EXPECT_NE(doc->plain_text().find("Başlık kalın yazı"), std::string::npos) << doc->plain_text();
  EXPECT_NE(doc->plain_text().find("İkinci paragraf: Ğğ Çç Öö Üü Iı"), std::string::npos);
  // The bold run must hold exactly "kalın", so pandoc's bold group has to become one run with
  // nothing else in it.
  bool bold_found = false;
  for (const auto& p : doc->paragraphs)
    for (const auto& r : p.runs) bold_found = bold_found || (r.bold && r.text == "kalın");
  EXPECT_TRUE(bold_found);
}

}  // namespace
}  // namespace zelk::rtf
