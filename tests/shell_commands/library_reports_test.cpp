/*
 * Checks the report commands: the feed price lists from the air-dry and dry-matter libraries, how
 * a finished report reaches the chosen viewer, and the active matrix report. Price-list tests
 * first write an enciphered library with write_library, then run HKM_FIATLIST or KMM_FIATLIST and
 * compare the text in Temp_Data with a checked golden file or check its lines. Matrix tests build
 * a feeds-by-nutrients matrix with shape and check how active_matrix_text splits it into blocks
 * and pages separated by form feeds.
 */
#include "shell_commands/library_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "reports/report_viewer.h"
#include "shell_commands/report_viewer_seam.h"
#include "solver/solver_globals.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::fixture;
using test::read_file;

// Splits on CRLF only: "a\r\nb" gives "a" and "b", a trailing CRLF adds no empty last line, and
// empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    lines.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return lines;
}

// With ZELK_WRITE_GOLDEN set the reports are written into tests/fixtures/shell_commands (to be checked
// by hand before they are committed); otherwise they are compared with the checked files.
void expect_golden(const std::string& text, const std::string& file) {
  test::expect_golden(text, fixture("shell_commands") / file);
}

// A regular library with the given feeds (name, price), written through the enciphering server.
void write_library(FeedLibrary library, const std::vector<PriceListRow>& feeds) {
  // The table lies in CISLPATH under the file name feed_library_info gives for the library.
  const std::string path = CISLPATH + "/" + feed_library_info(library).table_file;
  fs::create_directories(CISLPATH);
  // An empty result from create means the table was made.
  ASSERT_FALSE(DbfTable::create(path, feed_library_fields(library)).has_value());
  CRYPTDBSERVER server;
  server.INIT(path, false, false);
  ASSERT_FALSE(server.has_status());
  int code = 0;
  for (const PriceListRow& feed : feeds) {
    ASSERT_TRUE(server.APPEND());
    // Codes run 1, 2, 3 in the order of the list, stored as doubles.
    server.FIELDPUT("KOD", static_cast<double>(++code));
    server.FIELDPUT("YM_ADI", feed.name);
    server.FIELDPUT("FIATI", feed.price);
  }
  server.commit();
  server.close();
}

class PriceList : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(CDATAROOT + "/Temp_Data");
    // TearDown clears current_viewer_slot so a slot set by one test never reaches the next.
    SETACTVIEWER(1);
  }
  void TearDown() override { current_viewer_slot = nullptr; }
};

// Prices are kept as text, as the library holds them; the third feed has none.
const std::vector<PriceListRow> kFeeds = {{"Arpa", "  4.2500"}, {"Soya küspesi", "12.1000"}, {"Mısır silajı", ""}};

TEST_F(PriceList, AirDryListMatchesTheCheckedFile) {
  write_library(FeedLibrary::AirDry, kFeeds);
  ASSERT_TRUE(HKM_FIATLIST(WindowHandle{}));
  const fs::path file = CDATAROOT + "/Temp_Data/Feed_Ingredient_Price_List.TXT";
  expect_golden(read_file(file), "price_list_air_dry.TXT");
  // CSONRAPDOSYA holds the path of the report just written.
  EXPECT_EQ(CSONRAPDOSYA, file.string());
}

// The dry-matter list names its own basis and prints its prices in the 11 columns of its heading.
TEST_F(PriceList, DryMatterListMatchesTheCheckedFile) {
  write_library(FeedLibrary::DryMatter, kFeeds);
  ASSERT_TRUE(KMM_FIATLIST(WindowHandle{}));
  const std::string text = read_file(CDATAROOT + "/Temp_Data/Feed_Ingredient_Price.TXT");
  expect_golden(text, "price_list_dry_matter.TXT");
  const auto lines = lines_of(text);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_NE(lines[0].find("(Dry Matter Matrix)"), std::string::npos);
  // The price is padded to the 11 columns from 41 that the heading "PRICE" fills, so both end in
  // the same column.
  EXPECT_EQ(lines[4].substr(41, 11), "     4.2500") << "price under the right edge of \"PRICE\"";
  EXPECT_EQ(lines[2].substr(41, 11), "      PRICE");
}

TEST_F(PriceList, EmptyLibraryGivesTheSixLines) {
  write_library(FeedLibrary::AirDry, {});
  ASSERT_TRUE(HKM_FIATLIST(WindowHandle{}));
  const auto lines = lines_of(read_file(CDATAROOT + "/Temp_Data/Feed_Ingredient_Price_List.TXT"));
  // An empty library still gives six lines, each 100 characters as counted by utf8_length rather
  // than bytes.
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) EXPECT_EQ(utf8_length(line), 100u);
  EXPECT_EQ(lines[3], lines[4]) << "rule, rule";
  // The first 52 characters of the last line are blank except "<>" at columns 27 and 28.
  EXPECT_EQ(lines[5].substr(0, 52), std::string(5, ' ') + std::string(22, ' ') + "<>" + std::string(23, ' '));
}

// A fresh install has no Temp_Data: the list makes it.
TEST_F(PriceList, MissingReportFolderIsMade) {
  write_library(FeedLibrary::AirDry, kFeeds);
  // Temp_Data, made in SetUp, is removed so the list has to make the folder itself.
  fs::remove_all(CDATAROOT + "/Temp_Data");
  ASSERT_TRUE(HKM_FIATLIST(WindowHandle{}));
  EXPECT_TRUE(fs::exists(CDATAROOT + "/Temp_Data/Feed_Ingredient_Price_List.TXT"));
}

TEST_F(PriceList, MissingLibraryWritesNothing) {
  // The error message must name MATKUMAD7.DBF, and no list file may be written.
  test::recorder().expect("MATKUMAD7.DBF");
  EXPECT_FALSE(KMM_FIATLIST(WindowHandle{}));
  EXPECT_FALSE(fs::exists(CDATAROOT + "/Temp_Data/Feed_Ingredient_Price.TXT"));
}

// An export viewer cannot show a plain list: the pad shows it at once and the choice comes back.
TEST_F(PriceList, ExportViewerShowsThePadOnceAndKeepsTheChoice) {
  write_library(FeedLibrary::AirDry, kFeeds);
  struct Case {
    int viewer;
    int shown;
  };
  // Viewers 1 and 2 never call the viewer slot here, while 4, 5 and 6 call it once with LVIEWPAD
  // set; every case keeps GETACTVIEWER at the viewer chosen before.
  for (const Case c : {Case{1, 0}, Case{2, 0}, Case{4, 1}, Case{5, 1}, Case{6, 1}}) {
    SETACTVIEWER(c.viewer);
    int shown = 0;
    current_viewer_slot = [&](WindowHandle) {
      ++shown;
      EXPECT_TRUE(LVIEWPAD);
    };
    ASSERT_TRUE(HKM_FIATLIST(WindowHandle{}));
    EXPECT_EQ(shown, c.shown) << c.viewer;
    EXPECT_EQ(GETACTVIEWER(), c.viewer);
  }
}

TEST_F(PriceList, WordPadGetsTheFileInItsFolderWithoutBlanks) {
  fs::create_directories(linux_folder_for("C:\\ZELK_PData"));
  SETACTVIEWER(3);
  // With viewer 3 the text goes to the folder mapped from C:\ZELK_PData instead of the given one,
  // and the blank in "My Feed.TXT" becomes an underscore.
  EXPECT_TRUE(hand_over_report(WindowHandle{}, CDATAROOT + "/Data/My Feed.TXT", "x"));
  EXPECT_EQ(CSONRAPDOSYA, linux_folder_for("C:\\ZELK_PData") + "/My_Feed.TXT");
  EXPECT_EQ(read_file(CSONRAPDOSYA), "x");
}

// --- active matrix -------------------------------------------------------------------------------

struct MatrixShape {
  std::vector<std::string> feeds, nutrients;
  RowList matrix;
};

// Each nutrient row holds one cell per feed reading " n.f000", so nutrient 2, feed 3 gives "
// 2.3000" and every cell shows where it came from.
MatrixShape shape(std::size_t feeds, std::size_t nutrients) {
  MatrixShape s;
  for (std::size_t f = 1; f <= feeds; ++f) s.feeds.push_back("Yem " + std::to_string(f));
  for (std::size_t n = 1; n <= nutrients; ++n) {
    s.nutrients.push_back("Besin " + std::to_string(n));
    CellRow row;
    for (std::size_t f = 1; f <= feeds; ++f) row.push_back(" " + std::to_string(n) + "." + std::to_string(f) + "000");
    s.matrix.push_back(row);
  }
  return s;
}

std::string matrix_text(std::size_t feeds, std::size_t nutrients) {
  const MatrixShape s = shape(feeds, nutrients);
  return active_matrix_text("KARMA", s.feeds, s.nutrients, s.matrix);
}

TEST(ActiveMatrix, EightFeedsFiftyFourNutrientsMatchTheCheckedFile) {
  const std::string text = matrix_text(8, 54);
  expect_golden(text, "active_matrix_8x54.TXT");
  // Two blocks of two pages each: three page breaks inside, one form feed after each block.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4);
  // The text must not start with a form feed and must end with one.
  EXPECT_NE(text.front(), '\f');
  EXPECT_EQ(text.back(), '\f');
  // The second block's second page is labelled "Page  2.2" after 75 blanks.
  EXPECT_NE(text.find(std::string(75, ' ') + "Page  2.2"), std::string::npos);
}

struct ShapeCase {
  const char* name;
  std::size_t feeds, nutrients;
  int form_feeds;
  int blank_columns;  // of the last block's heading
};

class ActiveMatrixShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ActiveMatrixShapes, BlocksPagesAndBlankColumns) {
  const ShapeCase& c = GetParam();
  const std::string text = matrix_text(c.feeds, c.nutrients);
  // No feeds or no nutrients must give empty text.
  if (c.feeds == 0 || c.nutrients == 0) {
    EXPECT_TRUE(text.empty());
    return;
  }
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), c.form_feeds);
  for (std::string line : lines_of(text)) {
    // Form feeds are removed before measuring; every other non-empty line must be exactly 100
    // bytes, which holds since all names here are ASCII.
    std::erase(line, '\f');
    if (!line.empty()) {
      EXPECT_EQ(line.size(), 100u) << line;
    }
  }
  // The last heading line ends in the blank columns past the last feed.
  const std::size_t last_heading = text.rfind(c.feeds <= 6 ? "  Nutrient" : "   ");
  ASSERT_NE(last_heading, std::string::npos);
  const std::string last_feed = "Yem " + std::to_string(c.feeds);
  const std::size_t at = text.rfind(last_feed);
  ASSERT_NE(at, std::string::npos);
  // After the last feed's name come blank_columns columns of 12 characters: for 8 feeds that is 5
  // columns, 60 blanks.
  const std::string tail = text.substr(at + last_feed.size(), 12 * c.blank_columns);
  EXPECT_EQ(tail, std::string(12 * c.blank_columns, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveMatrixShapes,
    ::testing::Values(ShapeCase{"SixFeedsOneBlockNoBlankColumn", 6, 3, 1, 0},
                      ShapeCase{"EightFeedsFiveBlankColumns", 8, 3, 2, 5},
                      ShapeCase{"FiftyThreeNutrientsOnePagePerBlock", 13, 53, 2, 0},
                      ShapeCase{"FiftyFourNutrientsSecondPage", 13, 54, 4, 0},
                      ShapeCase{"NoFeeds", 0, 5, 0, 0}, ShapeCase{"NoNutrients", 5, 0, 0, 0}),
    test::RowName());

TEST(ActiveMatrix, CommandWritesBesideTheProblemFile) {
  fs::create_directories(CDATAPATH);
  const std::string path = CDATAPATH + "/KARMA.ZVD";
  // The problem table needs one field for OAKTSERVER to open it; the report is expected in
  // KARMA.TXT beside KARMA.ZVD.
  ASSERT_FALSE(DbfTable::create(path, {{"YMADI", 'C', 30, 0}}).has_value());
  OAKTSERVER = std::make_shared<DBSERVERR>();
  OAKTSERVER->INIT(path, true, false);
  const MatrixShape s = shape(2, 2);
  active_problem().AAKTYMADI = s.feeds;
  active_problem().AAKTBMADI = s.nutrients;
  active_problem().AAKTMAT = s.matrix;
  SETACTVIEWER(1);
  ASSERT_TRUE(DOAMATREPORT(WindowHandle{}));
  EXPECT_EQ(read_file(CDATAPATH + "/KARMA.TXT"), matrix_text(2, 2));
  OAKTSERVER.reset();
  // Resetting the active problem keeps this matrix out of later tests.
  active_problem().reset();
}

}  // namespace
}  // namespace zelk
