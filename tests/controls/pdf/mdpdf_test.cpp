/*
 * Tests MDPDF, a PDF writer used in the order OPEN, ADDPAGE, drawing calls, then OUTPUT or CLOSE.
 * Its produced bytes are checked line by line, and written files are run through qpdf, pdftotext,
 * pdfinfo and pdfimages. The tests cover number formatting and escaping, the objects of a minimal
 * document, units, orientation and display modes, the error each misuse raises, font width tables
 * with CP1254 text, colours and cells, Unicode document information, and hand-built PNG and JPEG
 * pictures.
 */
#include "controls/pdf/mdpdf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/dbf/cp1254.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

std::string home(const std::string& name) { return (test::home_dir() / name).string(); }

// Binary mode keeps the bytes unchanged. The temporary stream flushes and closes at the end of the
// statement, before the file is read.
void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The lines of a file's bytes.
std::vector<std::string> lines(const std::string& bytes) {
  // Splits on '\n' alone, so carriage returns stay in the lines and a final '\n' adds no empty
  // line.
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < bytes.size()) {
    auto end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(from, end - from));
    from = end + 1;
  }
  return out;
}

bool has_line(const std::string& bytes, const std::string& line) {
  for (const std::string& l : lines(bytes)) {
    if (l == line) return true;
  }
  return false;
}

// qpdf --check exits with 0 when it finds no problem in the file.
test::CommandResult check(const std::string& pdf) { return test::run_command({"/usr/bin/qpdf", "--check", pdf}); }

// Every failure tells the user and throws.
void expect_error(const std::function<void()>& work, const std::string& message) {
  // The message to the user carries the "MDPDF error: " prefix, while the exception's text is the
  // bare message.
  test::recorder().expect("MDPDF error: " + message);
  try {
    work();
    // Reached only if work returned without throwing.
    ADD_FAILURE() << "no error for " << message;
  } catch (const PdfError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

TEST(Mdpdf, NumbersAndEscapes) {
  // FMTREAL rounds to the given number of decimals and drops trailing zeros and a bare point, so
  // 2.0 gives 2 and 2.834645669 at 6 decimals gives 2.834646.
  EXPECT_EQ(MDPDF::FMTREAL(2.0, 4), "2");
  EXPECT_EQ(MDPDF::FMTREAL(0.0, 2), "0");
  EXPECT_EQ(MDPDF::FMTREAL(841.9, 4), "841.9");
  EXPECT_EQ(MDPDF::FMTREAL(2.834645669, 6), "2.834646");
  EXPECT_EQ(MDPDF::FMTREAL(-3.25, 5), "-3.25");
  EXPECT_EQ(MDPDF::FMTREAL(0.125, 2), "0.13");     // ties away from zero
  EXPECT_EQ(MDPDF::FMTREAL(12345678.5, 1), "12345678.5");  // never cut
  EXPECT_EQ(MDPDF::ESCAPE("a(b)c\\d"), "a\\(b\\)c\\\\d");
}

TEST(Mdpdf, OneEmptyPageHasItsSixObjects) {
  MDPDF pdf;
  pdf.SETTITLE("a(b)c\\d");
  pdf.OPEN();
  pdf.ADDPAGE();
  const std::string file = home("one.pdf");
  pdf.OUTPUT(file);
  const std::string bytes = test::read_file(file);
  const auto l = lines(bytes);
  EXPECT_EQ(l[0], "%PDF-1.3");
  // 2.834646 is 72 / 25.4 points per millimetre, the default unit's scale. 841.9 moves the origin
  // to the page's top edge, and y values are then written negated.
  EXPECT_TRUE(has_line(bytes, "2.834646 0 0 2.834646 0 841.9 cm"));
  EXPECT_TRUE(has_line(bytes, "0.2 w"));
  // Six objects plus the free entry 0 give /Size 7 and the cross-reference range 0 7.
  EXPECT_TRUE(has_line(bytes, "<< /Size 7"));
  EXPECT_TRUE(has_line(bytes, "/Root 6 0 R"));
  EXPECT_TRUE(has_line(bytes, "/Info 5 0 R >>"));
  EXPECT_TRUE(has_line(bytes, "0 7"));
  EXPECT_TRUE(has_line(bytes, "/Title (a\\(b\\)c\\\\d)"));
  EXPECT_TRUE(has_line(bytes, "/OpenAction [2 0 R /FitH null]"));
  EXPECT_TRUE(has_line(bytes, "/MediaBox [0 0 595.3 841.9]"));
  // The length object holds the content stream's length.
  const auto start = bytes.find("stream\n") + 7;
  // start lies just past the 7 bytes of "stream\n", so end - start is the stream's length.
  const auto end = bytes.find("endstream");
  EXPECT_TRUE(has_line(bytes, std::to_string(end - start)));
  // Stamp of today at noon.
  EXPECT_TRUE(std::regex_search(bytes, std::regex(R"(/CreationDate \(D:\d{8}120000\) >>)")));
  const auto c = check(file);
  EXPECT_EQ(c.exit_code, 0) << c.output;
  // bytes() returns exactly what OUTPUT wrote.
  EXPECT_EQ(test::read_file(file), pdf.bytes());
  pdf.OUTPUT(file);  // a second output writes the same bytes
  EXPECT_EQ(test::read_file(file), bytes);
}

TEST(Mdpdf, PagesLandscapeAndDisplayModes) {
  // In landscape the media box is 841.9 wide by 595.3 high, and the unit pt gives a scale of 1.
  MDPDF pdf("landscape", "pt");
  // Zoom 133 appears in the open action as 1.3. The default mode appears as 0.
  pdf.SETDISPLAYMODE("zoom", 133);
  pdf.OPEN();
  pdf.ADDPAGE();
  pdf.ADDPAGE();
  pdf.CLOSE();
  const std::string bytes = pdf.bytes();
  // The second page's object is 5, three numbers after the first.
  EXPECT_TRUE(has_line(bytes, "/Kids [2 0 R 5 0 R ]"));
  EXPECT_TRUE(has_line(bytes, "/Count 2"));
  EXPECT_TRUE(has_line(bytes, "/MediaBox [0 0 841.9 595.3]"));
  EXPECT_TRUE(has_line(bytes, "1 0 0 1 0 595.3 cm"));
  EXPECT_TRUE(has_line(bytes, "/OpenAction [2 0 R /XYZ null null 1.3]"));
  MDPDF other;
  other.SETDISPLAYMODE("default");
  other.OPEN();
  other.ADDPAGE();
  other.CLOSE();
  EXPECT_TRUE(has_line(other.bytes(), "/OpenAction [2 0 R /XYZ null null 0]"));
}

TEST(Mdpdf, Errors) {
  expect_error([] { MDPDF pdf; pdf.OPEN(); pdf.OUTPUT(home("none.pdf")); }, "Document contains no page");
  // The upper-case unit MM is refused.
  expect_error([] { MDPDF pdf("P", "MM"); }, "Incorrect unit: MM");
  // Without OPEN the file would lack its header and not be a PDF: nothing is written.
  expect_error([] { MDPDF pdf; pdf.ADDPAGE(); }, "Document is not open");
  expect_error([] { MDPDF pdf; pdf.OUTPUT(home("never.pdf")); }, "Document is not open");
  EXPECT_FALSE(std::filesystem::exists(home("never.pdf")));
  // After CLOSE the document counts as not open, so ADDPAGE raises the same error as it does
  // before OPEN.
  expect_error([] { MDPDF pdf; pdf.OPEN(); pdf.ADDPAGE(); pdf.CLOSE(); pdf.ADDPAGE(); }, "Document is not open");
  expect_error([] { MDPDF pdf("sideways"); }, "Incorrect orientation: sideways");
  expect_error([] { MDPDF pdf; pdf.SETDISPLAYMODE("huge"); }, "Incorrect display mode: huge");
  expect_error([] { MDPDF pdf; pdf.SETFONT("helvetica", "U", 10); }, "Incorrect font family or style : helvetica U");
  // IMAGE needs a type: a file with no extension and no type given fails, and gif is not among the
  // types read.
  expect_error([] { MDPDF pdf; pdf.OPEN(); pdf.ADDPAGE(); pdf.IMAGE(home("picture"), 0, 0, 10); },
               "Image file has no extension and no type was specified: " + home("picture"));
  expect_error([] { MDPDF pdf; pdf.OPEN(); pdf.ADDPAGE(); pdf.IMAGE(home("p.gif"), 0, 0, 10); },
               "Unsupported image file type: gif");
}

TEST(Mdpdf, BlocksNeverSplitAWriteAndOffsetsStayTrue) {
  MDPDF pdf("P", "pt");
  pdf.OPEN();
  pdf.ADDPAGE();
  pdf.SETFONT("courier", "", 10);
  const std::string line(1000, 'x');
  // 150 writes of more than 1000 bytes each pass 65,520, so the content spans blocks, and qpdf's
  // check confirms that every offset still points at its object.
  for (int i = 0; i < 150; ++i) pdf.DRAWTEXT(10, 10, line);  // past one block of 65,520 bytes
  const std::string file = home("blocks.pdf");
  pdf.OUTPUT(file);
  const auto c = check(file);
  EXPECT_EQ(c.exit_code, 0) << c.output;
  EXPECT_EQ(test::read_file(file).size(), pdf.bytes().size());
}

TEST(Mdpdf, FontsWidthsAndTurkishText) {
  const std::string folder = home("fonts/");
  std::filesystem::create_directories(folder);
  // "*=>" sets the default width, and CHR(n) or a quoted character sets the width of one
  // character. Entries are split by commas or line breaks, and widths are thousandths of the font
  // size. So AB at 10 points is (722 + 600) / 1000 * 10 = 13.22, and the comma is 2.5.
  write(folder + "helvetica.ftb", "*=>600,CHR(65)=>722,\n','=>250\n");
  MDPDF measured("P", "pt", folder);
  measured.SETFONT("helvetica", "", 10);
  EXPECT_DOUBLE_EQ(measured.GETSTRINGWIDTH("AB"), 13.22);
  EXPECT_DOUBLE_EQ(measured.GETSTRINGWIDTH(","), 2.5);
  write(folder + "times.ftb", "*=>500,oops\n");
  // An entry that does not parse stops with an error naming it.
  expect_error([&] { MDPDF bad("P", "pt", folder); bad.SETFONT("times", "", 10); }, "Error in font width table: oops");
  // With a folder given, the table for courier bold is looked for there as courierb.ftb, and its
  // absence is an error.
  expect_error([&] { MDPDF bad("P", "pt", folder); bad.SETFONT("courier", "B", 10); },
               "File not found: " + folder + "courierb.ftb");

  MDPDF pdf;
  EXPECT_EQ(pdf.GETSTRINGWIDTH("A"), 0.0);  // no font yet
  pdf.SETFONTSIZE(20);                       // no font: nothing changes
  // Family and style match without regard to case, and arial bold is written as Helvetica-Bold.
  pdf.SETFONT("Arial", "b", 12);             // chosen before the first page: carried into it
  pdf.OPEN();
  pdf.ADDPAGE();
  pdf.SETFONT("arial", "B", 12);  // the same font again writes nothing
  pdf.SETFONT("times", "IB", 12);
  // Symbol given B is written with BaseFont /Symbol.
  pdf.SETFONT("symbol", "B", 12);
  pdf.SETFONT("helvetica", "", 12);
  pdf.SETXY(10, 20);
  // The Turkish letters go into the content in CP1254, and pdftotext reads them back as the same
  // UTF-8.
  pdf.CELL(40, 10, "İı Şş Ğğ", 1);
  pdf.ADDPAGE();
  const std::string file = home("fonts.pdf");
  pdf.OUTPUT(file);
  const std::string bytes = test::read_file(file);
  EXPECT_TRUE(has_line(bytes, "/BaseFont /Helvetica-Bold"));
  EXPECT_TRUE(has_line(bytes, "/BaseFont /Times-BoldItalic"));
  EXPECT_TRUE(has_line(bytes, "/BaseFont /Symbol"));
  std::size_t count = 0;
  // 12 points appear as 4.23 because the content is scaled by 2.834646, and 12 / 2.834646 ≈ 4.23.
  for (const std::string& l : lines(bytes)) count += l == "BT /F1 4.23 Tf ET";
  EXPECT_EQ(count, 1u);  // written once into the first page, not again for the same font
  const auto c = check(file);
  EXPECT_EQ(c.exit_code, 0) << c.output;
  const auto text = test::run_command({"/usr/bin/pdftotext", file, "-"});
  EXPECT_NE(text.output.find("İı Şş Ğğ"), std::string::npos) << text.output;
}

TEST(Mdpdf, ColoursLinesAndCells) {
  MDPDF pdf;
  pdf.SETFILLCOLOR(10, 20, 30);  // before the first page: written at its top
  pdf.OPEN();
  pdf.ADDPAGE();
  pdf.SETFILLCOLOR(255, 0, 0);
  pdf.SETDRAWCOLOR(0, 0, 0);
  // With green at -1 the colour is a grey taken from red alone, 128 / 255 = 0.502 g. The early 10,
  // 20, 30 similarly becomes 0.039 0.078 0.118.
  pdf.SETFILLCOLOR(128, -1, 0);
  pdf.SETLINEWIDTH(0.5);
  // y is negated on output, so this line is written as 10 -20 m 100 -20 l S.
  pdf.LINE(10, 20, 100, 20);
  pdf.RECT(10, 20, 50, 8, "DF");
  // Lower-case "fd" is not recognised, so this rectangle is only stroked (S), while "DF" gives B.
  pdf.RECT(10, 20, 50, 8, "fd");
  pdf.SETFONT("helvetica", "", 12);
  pdf.SETXY(10, 20);
  pdf.SETFILLCOLOR(0, 0, 0);
  // The text starts at x 11, which is 10 plus the 1 mm cell margin. Its baseline is 20 + 10 / 2 +
  // 0.3 * 4.2333 ≈ 26.27.
  pdf.CELL(40, 10, "Total", 1);
  pdf.SETTEXTCOLOR(0, 0, 255);
  // The ln value 1 moves to the next line: x returns to the left margin 10 and y drops by the
  // height to 30.
  pdf.CELL(40, 10, "Blue", 0, 1, "R");
  EXPECT_DOUBLE_EQ(pdf.GETX(), 10);
  EXPECT_DOUBLE_EQ(pdf.GETY(), 30);
  // A negative x counts from the right edge. The page is 595.3 / 2.834646 ≈ 210.01 wide, so 210.01
  // - 30 = 180.01.
  pdf.SETX(-30);
  EXPECT_NEAR(pdf.GETX(), 180.01, 1e-9);
  // SETY also resets x to the left margin. A negative y counts from the bottom, so 297 - 20 = 277.
  pdf.SETY(-20);
  EXPECT_DOUBLE_EQ(pdf.GETX(), 10);
  EXPECT_DOUBLE_EQ(pdf.GETY(), 277);
  // y 277 plus the height of 10 passes the page-break trigger, so a new page begins before the
  // cell is drawn.
  pdf.CELL(20, 10, "break");  // past the trigger: a new page, x kept
  EXPECT_EQ(pdf.PAGENO(), 2);
  const std::string bytes = pdf.bytes();
  for (const char* line : {"0.039 0.078 0.118 rg", "1 0 0 rg", "0 G", "0.502 g", "0.5 w", "10 -20 m 100 -20 l S",
                           "10 -20 50 -8 re B", "10 -20 50 -8 re S", "10 -20 40 -10 re S BT 11 -26.2699 Td (Total) Tj ET"}) {
    EXPECT_TRUE(has_line(bytes, line)) << line;
  }
  EXPECT_NE(bytes.find("q 0 0 1 rg BT "), std::string::npos);  // the text colour wraps the text
}

TEST(Mdpdf, MulticellBreaksJustifiesAndFrames) {
  MDPDF pdf("P", "pt");
  pdf.OPEN();
  pdf.ADDPAGE();
  // Without a font, MULTICELL draws nothing, and y stays at the top margin of 28.35.
  pdf.MULTICELL(100, 10, "nothing without a font");
  EXPECT_EQ(pdf.GETY(), 28.35);
  pdf.SETFONT("courier", "", 10);  // 6 points a character
  // 100 wide, margins 2.835 each: 15 characters a line.
  pdf.MULTICELL(100, 10, "aaaa bbbb cccc dddd\r\neeee\r\n", 1, "J");
  const std::string bytes = pdf.bytes();
  std::vector<std::string> tw;
  for (const std::string& l : lines(bytes)) {
    if (l.ends_with(" Tw")) tw.push_back(l);
  }
  EXPECT_EQ(tw, (std::vector<std::string>{"5.165 Tw", "0 Tw", "0 Tw"}));
  EXPECT_NE(bytes.find("(aaaa bbbb cccc)"), std::string::npos);
  EXPECT_NE(bytes.find("(dddd)"), std::string::npos);
  EXPECT_NE(bytes.find("(eeee)"), std::string::npos);
  EXPECT_EQ(bytes.find("\r"), std::string::npos);  // the final carriage return is never drawn
  // Three lines of 10 below the top margin.
  EXPECT_DOUBLE_EQ(pdf.GETY(), 28.35 + 30);
  EXPECT_TRUE(has_line(bytes, "28.35 -28.35 m 128.35 -28.35 l"));  // the top edge once
  pdf.MULTICELL(10, 10, "abcdef");  // a word longer than the cell is cut; one character at least a line
  EXPECT_NE(pdf.bytes().find("(a)"), std::string::npos);
}

TEST(Mdpdf, DocumentInformationReadsBackBeyondAscii) {
  MDPDF pdf;
  pdf.SETTITLE("Ünlü (test) \\ başlık");
  pdf.SETAUTHOR("Şükrü Işık 𝄞");  // one character beyond the 16-bit range as well
  pdf.SETSUBJECT("plain (ascii)");
  pdf.OPEN();
  pdf.ADDPAGE();
  const std::string file = home("info.pdf");
  pdf.OUTPUT(file);
  // -enc UTF-8 makes pdfinfo print the fields as UTF-8, so they compare directly with the strings
  // that were set.
  const auto info = test::run_command({"/usr/bin/pdfinfo", "-enc", "UTF-8", file});
  ASSERT_EQ(info.exit_code, 0) << info.output;
  auto field = [&](const std::string& name) {
    for (const std::string& l : lines(info.output)) {
      // Takes the text after "Name:" and its padding spaces.
      if (l.starts_with(name + ":")) return l.substr(l.find_first_not_of(' ', name.size() + 1));
    }
    return std::string("(none)");
  };
  EXPECT_EQ(field("Title"), "Ünlü (test) \\ başlık");
  EXPECT_EQ(field("Author"), "Şükrü Işık 𝄞");
  EXPECT_EQ(field("Subject"), "plain (ascii)");
  EXPECT_TRUE(has_line(pdf.bytes(), "/Subject (plain \\(ascii\\))"));  // ASCII stays a plain string
}

// Every character a text font can draw has a width; a zero would misplace aligned and wrapped text.
TEST(Mdpdf, EveryPrintableCodeOfATextFontHasAWidth) {
  MDPDF pdf("P", "pt");
  for (const char* family : {"courier", "helvetica", "times"}) {
    for (const char* style : {"", "B", "I", "BI"}) {
      pdf.SETFONT(family, style, 10);
      for (int code = 32; code < 256; ++code) {
        // Each single byte is first turned from CP1254 into UTF-8, because GETSTRINGWIDTH measures
        // UTF-8 text.
        const std::string utf8 = cp1254_to_utf8(std::string(1, static_cast<char>(code)));
        // The codes without a glyph in the fonts' encoding.
        if (code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) continue;
        EXPECT_GT(pdf.GETSTRINGWIDTH(utf8), 0.0) << family << style << " code " << code;
      }
    }
  }
  pdf.SETFONT("helvetica", "", 10);
  // At 10 points, ³ adds 3.33, so its table width is 333. The same holds for ¹ and ², which sum to
  // 6.66.
  EXPECT_DOUBLE_EQ(pdf.GETSTRINGWIDTH("kg/m³") - pdf.GETSTRINGWIDTH("kg/m"), 3.33);
  EXPECT_DOUBLE_EQ(pdf.GETSTRINGWIDTH("¹²"), 6.66);
}

TEST(Mdpdf, LineFeedsBreakMulticellsAndLnTakesAnyNumber) {
  MDPDF pdf("P", "pt");
  pdf.OPEN();
  pdf.ADDPAGE();
  pdf.SETFONT("courier", "", 10);
  // A plain '\n' also breaks a line, and a trailing one opens no empty line.
  pdf.MULTICELL(200, 10, "Line one\nLine two\n");
  const std::string bytes = pdf.bytes();
  EXPECT_NE(bytes.find("(Line one)"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("(Line two)"), std::string::npos) << bytes;
  EXPECT_DOUBLE_EQ(pdf.GETY(), 28.35 + 20);  // two lines; the closing line feed adds none
  pdf.CELL(20, 7, "x");
  pdf.LN(-5);  // a negative number moves up by it
  EXPECT_DOUBLE_EQ(pdf.GETY(), 28.35 + 15);
  EXPECT_DOUBLE_EQ(pdf.GETX(), 28.35);
  pdf.LN();  // no number: the last cell's height
  EXPECT_DOUBLE_EQ(pdf.GETY(), 28.35 + 22);
  // LN(0) moves down by nothing, not by the last cell's height.
  pdf.LN(0);
  EXPECT_DOUBLE_EQ(pdf.GETY(), 28.35 + 22);
}

// A PNG with its pixels in a stored (uncompressed) deflate stream.
std::string png(int width, int height, int color, const std::string& extra_chunks) {
  auto be32 = [](std::uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  // Chunk CRCs are left as zero.
  auto chunk = [&](const std::string& type, const std::string& data) { return be32(data.size()) + type + data + be32(0); };
  const int channels = color == 2 ? 3 : 1;
  std::string raw;
  // Each row is a filter byte 0 followed by width times channels samples of one value. Colour type
  // 2 gets three channels here, and the other types get one.
  for (int y = 0; y < height; ++y) raw += '\0' + std::string(static_cast<std::size_t>(width * channels), '\x40');
  std::uint32_t a = 1, b = 0;
  // a and b are the two running sums of the zlib Adler-32 check value over the raw rows.
  for (unsigned char ch : raw) a = (a + ch) % 65521, b = (b + a) % 65521;
  // The stored block's length and its complement are written low byte first, so the rows must fit
  // one block of at most 65535 bytes. rgb.png's 100 rows of 601 bytes come to 60,100.
  const std::string z = std::string("\x78\x01\x01", 3) + char(raw.size() & 0xff) + char(raw.size() >> 8) +
                        char(~raw.size() & 0xff) + char((~raw.size() >> 8) & 0xff) + raw + be32((b << 16) | a);
  // The fields are bit depth 8 and the colour type, followed by compression, filter and interlace
  // all at 0.
  std::string ihdr = be32(width) + be32(height) + std::string{8, char(color), 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + extra_chunks + chunk("IDAT", z) + chunk("IEND", "");
}

std::string chunk_of(const std::string& type, const std::string& data) {
  auto be32 = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  return be32(data.size()) + type + data + be32(0);
}

TEST(Mdpdf, PicturesFromPngAndJpeg) {
  write(home("rgb.png"), png(200, 100, 2, ""));
  // A tRNS value of grey 5 becomes /Mask [5 5 ].
  write(home("grey.png"), png(4, 4, 0, chunk_of("tRNS", std::string("\0\5", 2))));
  // The 9 palette bytes are 3 entries, hence the highest index 2 in /Indexed. The tRNS makes only
  // index 2 transparent, giving /Mask [2 2 ].
  write(home("pal.png"), png(4, 4, 3, chunk_of("PLTE", std::string(9, '\x10')) + chunk_of("tRNS", std::string("\xff\xff\0", 3))));
  write(home("alpha.png"), png(4, 4, 6, ""));
  const std::string cmyk = test::read_file(test::fixture("controls") / "cmyk.jpg");  // four channels
  ASSERT_FALSE(cmyk.empty());
  write(home("cmyk.jpg"), cmyk);
  // Padding the JPEG with 65001 bytes makes IMAGE refuse it as too large.
  write(home("big.jpg"), cmyk + std::string(65001, '\0'));
  MDPDF pdf;
  pdf.OPEN();
  pdf.ADDPAGE();
  // Only the width is given, so the height of 20 follows the 200 x 100 aspect. The picture's
  // bottom at 30 + 20 is written as y -50.
  pdf.IMAGE(home("rgb.png"), 10, 30, 40);
  pdf.IMAGE(home("RGB.PNG"), 10, 60, 40, 20);  // the same picture: one image object
  pdf.IMAGE(home("grey.png"), 60, 30, 10);
  pdf.IMAGE(home("pal.png"), 80, 30, 10);
  pdf.IMAGE(home("cmyk.jpg"), 100, 30, 10);
  expect_error([&] { pdf.IMAGE(home("alpha.png"), 0, 0, 10); }, "Alpha channel not supported: " + home("alpha.png"));
  expect_error([&] { pdf.IMAGE(home("big.jpg"), 0, 0, 10); }, "Jpeg file is too large: " + home("big.jpg"));
  const std::string file = home("pictures.pdf");
  pdf.OUTPUT(file);
  const std::string bytes = test::read_file(file);
  EXPECT_TRUE(has_line(bytes, "q 40 0 0 20 10 -50 cm /I1 Do Q"));
  // Predictor 15 with Colors 3 and Columns 200 matches PNG rows that keep their filter bytes.
  EXPECT_TRUE(has_line(bytes, "/DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 200 >>"));
  EXPECT_TRUE(has_line(bytes, "/Mask [5 5 ]"));
  EXPECT_TRUE(has_line(bytes, "/Mask [2 2 ]"));
  EXPECT_TRUE(has_line(bytes, "/ColorSpace /DeviceCMYK"));
  EXPECT_NE(bytes.find("/ColorSpace [/Indexed /DeviceRGB 2 "), std::string::npos);
  const auto c = check(file);
  EXPECT_EQ(c.exit_code, 0) << c.output;
  const auto list = test::run_command({"/usr/bin/pdfimages", "-list", file});
  EXPECT_NE(list.output.find("cmyk"), std::string::npos) << list.output;
  EXPECT_NE(list.output.find("index"), std::string::npos) << list.output;
}

}  // namespace
}  // namespace zelk
