#include "update/listing_parsers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "update/long_listing_page.h"

namespace zelk {
namespace {

struct TimeCase {
  const char* name;
  const char* in;
  const char* out;
};
class VoTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(VoTime, GivesTwentyFourHourTimesWithSeconds) { EXPECT_EQ(GETVOTIME(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Texts, VoTime,
                         ::testing::Values(TimeCase{"Pm", "02:30PM", "14:30:00"}, TimeCase{"Am", "10:30AM", "10:30:00"},
                                           TimeCase{"Plain", "10:30", "10:30:00"}, TimeCase{"Noon", "12:05PM", "12:05:00"},
                                           TimeCase{"Midnight", "12:05am", "00:05:00"},
                                           TimeCase{"WithSeconds", "10:30:15", "10:30:15"}),
                         test::RowName());

TEST(ListingParsers, ApacheLineGivesNameDateTimeAndSizeText) {
  const std::string line = R"(<A HREF="ZEK27E-setup.tar.gz">ZEK27E-setup.tar.gz</A> 12-JAN-2009 10:30  1.2M )";
  const auto row = GETFILEAPACHE(line, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(*row, (ListingRow{"ZEK27E-setup.tar.gz", 0, "1.2M", {2009, 1, 12}, "10:30:00", ""}));
  EXPECT_FALSE(GETFILEAPACHE(R"(<A HREF="..">Parent</A>)", 0));
  EXPECT_FALSE(GETFILEAPACHE(R"(<A HREF="">x</A>)", 0));
  const auto bare = GETFILEAPACHE(R"(<A HREF="x.gz">x.gz)", 0);  // no closing tag: the name alone
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->date.empty());
}

TEST(ListingParsers, ServerKindFromTheHeader) {
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("HTTP/1.1 200 OK\r\nServer: Microsoft-IIS/6.0\r\n").version, "6.0");
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("Server: Microsoft-IIS/6.0\r\n").kind, "IIS");
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("server: Apache/2.4").kind, "APACHE");
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("Server: LiteSpeed").kind, "LITESPEED");
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("Server: nginx", {"APACHE", ""}).kind, "APACHE");
  EXPECT_EQ(EXTRACTSERVERFROMRESPONSE("Date: x", {}).kind, "");
}

TEST(ListingParsers, IisAndFtpLinesAndPages) {
  const auto iis = GETFILEIIS(R"(MONDAY, JANUARY 12, 2009 10:30 AM 123456 <A HREF="/pub/ZEK27-setup.tar.gz">x</A>)");
  ASSERT_TRUE(iis);
  EXPECT_EQ(iis->name, "ZEK27-setup.tar.gz");
  EXPECT_EQ(iis->date, (ListingDate{2009, 1, 12}));
  EXPECT_EQ(iis->size_text, "123456");
  const std::string file_line = R"(01/12/09 10:30PM 1,234,567 <A HREF="/pub/ZEK27-setup.tar.gz">)";
  const auto ftp_file = GETFILEFTP(file_line, file_line.find("<A"));
  ASSERT_TRUE(ftp_file);
  EXPECT_EQ(*ftp_file, (ListingRow{"ZEK27-setup.tar.gz", 1234567, "", {2009, 1, 12}, "22:30:00", "A"}));
  const std::string dir_line = R"(01/12/2009 10:30AM <DIR> <A HREF="/pub/sub/">)";
  const auto ftp_dir = GETFILEFTP(dir_line, dir_line.find("<A"));
  ASSERT_TRUE(ftp_dir);
  EXPECT_EQ(ftp_dir->name, "sub");
  EXPECT_EQ(ftp_dir->attributes, "D");

  const std::string page = "<PRE>\n  <A HREF=\"a.txt\">a.txt</A> 01-FEB-2010 09:00  3K \n"
                           "  <A HREF=\"ZEK27-setup.tar.gz\">ZEK27-setup.tar.gz</A> 12-JAN-2009 10:30  1.2M \n</PRE>";
  const auto found = FINDFILEINPAGE(page, {"APACHE", ""}, "zek27-setup.tar.gz", false);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].size_text, "1.2M");
  EXPECT_TRUE(FINDFILEINPAGE(page, {"NGINX", ""}, "ZEK27-setup.tar.gz", false).empty());
  EXPECT_TRUE(FINDFILEINPAGE(page, {"APACHE", ""}, "missing.gz", false).empty());
  const auto in_dir = FINDFILEINDIRECTORY(page, "ZEK27-setup.tar.gz");
  ASSERT_EQ(in_dir.size(), 1u);
  EXPECT_EQ(in_dir[0].date, (ListingDate{2009, 1, 12}));
}

// Rows parted by <BR> on one line.
constexpr const char* kBreakPage = "<A HREF=\"old-a.gz\">old-a.gz</A> 01-FEB-2008 09:00  3K<br>"
                                   "<A HREF=\"a.gz\">a.gz</A> 12-JAN-2009 10:30  1.2M<br><A HREF=\"b.gz\">b.gz</A>";

// A page row is found by its whole name, also when its line starts with the link (a listing without
// icons) and when an earlier name ends with it or a longer one begins with it.
TEST(ListingParsers, APageRowIsFoundByItsWholeName) {
  const std::string page = "<PRE>\n"
                           "<A HREF=\"old-ZEK27-setup.tar.gz\">old-ZEK27-setup.tar.gz</A> 01-FEB-2008 09:00  3K\n"
                           "<A HREF=\"ZEK27-setup.tar.gz.sig\">ZEK27-setup.tar.gz.sig</A> 02-FEB-2009 09:00  1K\n"
                           "<A HREF=\"ZEK27-setup.tar.gz\">ZEK27-setup.tar.gz</A> 12-JAN-2009 10:30  1.2M\n"
                           "</PRE>";
  const auto found = FINDFILEINPAGE(page, {"APACHE", ""}, "ZEK27-setup.tar.gz", false);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "ZEK27-SETUP.TAR.GZ");
  EXPECT_EQ(found[0].size_text, "1.2M");
  EXPECT_EQ(found[0].date, (ListingDate{2009, 1, 12}));
  const std::string only_old = "<A HREF=\"old-ZEK27-setup.tar.gz\">old-ZEK27-setup.tar.gz</A> 01-FEB-2008 09:00  3K\n";
  EXPECT_TRUE(FINDFILEINPAGE(only_old, {"APACHE", ""}, "ZEK27-setup.tar.gz", false).empty());
  const std::string first_line = "<A HREF=\"a.gz\">a.gz</A> 01-FEB-2010 09:00  3K";
  ASSERT_EQ(FINDFILEINPAGE(first_line, {"APACHE", ""}, "a.gz", false).size(), 1u);
  ASSERT_EQ(FINDFILEINPAGE("x\n" + first_line, {"APACHE", ""}, "a.gz", false).size(), 1u);
  // The first row of a page parted by <BR> ends at the first mark, not at the page's end.
  const auto between = FINDFILEINPAGE(kBreakPage, {"APACHE", ""}, "a.gz", false);
  ASSERT_EQ(between.size(), 1u);
  EXPECT_EQ(between[0].size_text, "1.2M");
}

// A directory row is the row of the link that holds the whole name, in its own letter case: a longer
// name that holds it and comes first is passed over, and text that names no file finds no row.
struct DirectoryCase {
  const char* name;
  const char* page;
  const char* file;
  const char* row;  // name, size, date and time of the row found; empty for none
};
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }
class DirectoryRow : public ::testing::TestWithParam<DirectoryCase> {};

std::string described(const std::vector<ListingRow>& rows) {
  std::string text;
  for (const ListingRow& r : rows) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.date.year % 10000, r.date.month % 100, r.date.day % 100);
    text += (text.empty() ? "" : "; ") + r.name + " " + r.size_text + " " + date + " " + r.time;
  }
  return text;
}

TEST_P(DirectoryRow, IsTheRowOfTheWholeName) {
  EXPECT_EQ(described(FINDFILEINDIRECTORY(GetParam().page, GetParam().file)), GetParam().row);
}

constexpr const char* kDirectoryPage =
    "<HTML><HEAD><TITLE>Index of /zelk</TITLE></HEAD>\n<PRE>\n"
    "<A HREF=\"old-ZEK27-setup.tar.gz\">old-ZEK27-setup.tar.gz</A> 01-FEB-2008 09:00  3K\n"
    "<A HREF=\"ZEK27-setup.tar.gz.sig\">ZEK27-setup.tar.gz.sig</A> 02-FEB-2009 09:00  1K\n"
    "<a href=\"zek27-setup.tar.gz\">zek27-setup.tar.gz</a> 03-MAR-2009 11:00  2K\n"
    "<A HREF=\"ZEK27-setup.tar.gz\">ZEK27-setup.tar.gz</A> 12-JAN-2009 10:30  1.2M\n"
    "</PRE></HTML>";

INSTANTIATE_TEST_SUITE_P(
    Pages, DirectoryRow,
    ::testing::Values(
        DirectoryCase{"AfterALongerNameHoldingIt", kDirectoryPage, "ZEK27-setup.tar.gz",
                      "ZEK27-setup.tar.gz 1.2M 2009-01-12 10:30:00"},
        DirectoryCase{"InItsOwnCase", kDirectoryPage, "zek27-setup.tar.gz",
                      "zek27-setup.tar.gz 2K 2009-03-03 11:00:00"},
        DirectoryCase{"NoFileNamedByPageText", kDirectoryPage, "HTML", ""},
        DirectoryCase{"NoFileNamedByPartOfNames", kDirectoryPage, "setup.tar.gz", ""},
        // Rows parted by <BR> on one line, or ended by CR LF: the size is the row's own.
        DirectoryCase{"BetweenBreaks", kBreakPage, "a.gz", "a.gz 1.2M 2009-01-12 10:30:00"},
        DirectoryCase{"CrLfLines", "<A HREF=\"a.gz\">a.gz</A> 12-JAN-2009 10:30  1.2M\r\n<A HREF=\"b.gz\">b.gz</A>\r\n",
                      "a.gz", "a.gz 1.2M 2009-01-12 10:30:00"}),
    test::RowName());

// A page from a server costs a pass or two over it, however it is laid out. Pages without a line feed
// (rows parted by blanks or by <BR>), or with one <BR> above rows on lines of their own, once cost their
// whole length at every row that names a longer file holding the asked name: minutes for a few
// megabytes. A page of one line is one row to FINDFILEINPAGE (its first link), so it finds none there.
struct LongPageCase {
  const char* name;
  const char* head;
  const char* separator;
  bool page_row;  // FINDFILEINPAGE finds the asked row: it is a line of its own
};
void PrintTo(const LongPageCase& c, std::ostream* os) { *os << c.name; }
class LongPage : public ::testing::TestWithParam<LongPageCase> {};

TEST_P(LongPage, GivesTheAskedRowAtItsEnd) {
  const LongPageCase& c = GetParam();
  const std::string page = test::long_listing_page(c.head, c.separator, std::size_t{4} << 20);
  EXPECT_EQ(described(FINDFILEINDIRECTORY(page, test::kAskedFile)), "asked.zip 9K 2009-01-12 10:30:00");
  EXPECT_EQ(described(FINDFILEINPAGE(page, {"APACHE", ""}, test::kAskedFile, false)),
            c.page_row ? "ASKED.ZIP 9K 2009-01-12 10:30:00" : "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, LongPage,
                         ::testing::Values(LongPageCase{"OneLine", "<PRE>", " ", false},
                                           LongPageCase{"RowsPartedByBreaks", "<PRE>", "<br>", true},
                                           LongPageCase{"FeedLinesBelowABreak", "<PRE><BR>", "\n", true}),
                         test::RowName());

// A name from a server is one plain path segment, or its row is dropped.
TEST(ListingParsers, RowsWhoseNamesAreNotPlainSegmentsAreDropped) {
  for (const char* line : {R"(<A HREF="../../../etc/x">x</A> 12-JAN-2009 10:30  1K)",
                           R"(<A HREF="sub/">sub/</A> 12-JAN-2009 10:30  -)", R"(<A HREF="a\..\b.exe">b</A>)",
                           "<A HREF=\"a\x01.gz\">a</A>", R"(<A HREF=".">.</A>)"})
    EXPECT_FALSE(GETFILEAPACHE(line, 0)) << line;
  for (const char* link : {R"(a\..\..\b.exe)", "/pub/a\x02.gz", "/", "/pub/.."}) {
    SCOPED_TRACE(link);
    const std::string file_line = std::string("01/12/09 10:30PM 5 <A HREF=\"") + link + "\">";
    EXPECT_FALSE(GETFILEFTP(file_line, file_line.find("<A")));
    const std::string dir_line = std::string("01/12/09 10:30PM <DIR> <A HREF=\"") + link + "\">";
    EXPECT_FALSE(GETFILEFTP(dir_line, dir_line.find("<A")));
    // An IIS link is a path whose last part is the name.
    if (std::string(link).find('\\') == std::string::npos) {
      EXPECT_FALSE(GETFILEIIS(std::string("JANUARY 12, 2009 10:30 AM 5 <A HREF=\"") + link + "\">x</A>"));
    }
  }
  const std::string folder = R"(01/12/09 10:30PM <DIR> <A HREF="/pub/sub/">)";
  ASSERT_TRUE(GETFILEFTP(folder, folder.find("<A")));
  // A huge number in a US date is no date.
  const std::string huge = R"(99999999999999999999/12/09 10:30PM 5 <A HREF="/pub/x.gz">)";
  const auto row = GETFILEFTP(huge, huge.find("<A"));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->date.empty());
}

}  // namespace
}  // namespace zelk
