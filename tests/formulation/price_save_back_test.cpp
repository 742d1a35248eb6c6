#include "formulation/price_save_back.h"

#include <gtest/gtest.h>

#include "core/data/data_openers.h"
#include "formulation/picker_fixture.h"
#include "formulation/library_writer.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

CellRow feed_row(const std::string& name, const std::string& price) {
  CellRow row(feed_col::k::kWidth, kBlankCell);
  row[feed_col::YMNAME] = name;
  row[feed_col::YMPRICE] = price;
  return row;
}

std::string library_price(const std::string& name) {
  for (ORMSERVER->go_top(); !ORMSERVER->eof(); ORMSERVER->skip(1)) {
    const DbfValue v = ORMSERVER->FIELDGET("YM_ADI");
    if (problem_text::trim(std::get<std::string>(v)) == name) return std::get<std::string>(ORMSERVER->FIELDGET("FIATI"));
  }
  return "missing";
}

// Only a price that differs in value is written; an equal value in another form, and a feed that is not
// in the library, change nothing.
TEST(PriceSaveBack, WritesOnlyPricesThatDifferInValue) {
  test::RecordingChannel channel;
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, {{"DM", "%"}},
                                  {{"Arpa", "Tahıl", "     12.500", {"      89.00"}},
                                   {"Yulaf", "Tahıl", "      0.280", {"      89.00"}}}));
  const std::string path = CISLPATH + "/MATNRC7.DBF";
  ASSERT_TRUE(RMDATAFOPEN(path));
  const RowList rows = {feed_row("  Arpa ", "12.5"), feed_row("Yulaf", "     12.500"), feed_row("Soya", "1")};
  EXPECT_EQ(write_changed_prices(*ORMSERVER, rows, false), 1u);
  ORMSERVER.reset();
  ASSERT_TRUE(RMDATAFOPEN(path));
  EXPECT_EQ(library_price("Arpa"), "     12.500");
  EXPECT_EQ(library_price("Yulaf"), "     12.500");
  ORMSERVER.reset();
}

// An INRA ration finds its feeds by code and name; what reached the file is read back by another DBF
// reader (the INRA library keeps its prices plain on disk).
TEST(PriceSaveBack, InraPricesReadBackByAnotherReader) {
  test::RecordingChannel channel;
  ASSERT_TRUE(test::write_library(FeedLibrary::Inra2018, {{"DM", "%"}},
                                  {{"Hay", "Roughage", "  12.500", {"      89.00"}, "FV0123"},
                                   {"Barley", "Grains", "   0.280", {"      88.00"}, "CE0100"},
                                   {"Oats", "Grains", "   0.300", {"      88.00"}, "CE0200"}}));
  ASSERT_TRUE(FUSRMDFOPEN());
  // The grid's cells are 11 wide; the INRA price field is 8 wide and keeps the whole number.
  const RowList rows = {feed_row("FV0123-Hay", "12.5"), feed_row("CE0100-Barley", "     12.500"),
                        feed_row("CE0200-Oats", "   1234.5678"), feed_row("CE0100-Oats", "1"),
                        feed_row("Barley", "2")};
  EXPECT_EQ(write_changed_prices(*ORMSERVER, rows, true), 2u);
  ORMSERVER.reset();
  const std::string path = CISLPATH + "/" + feed_library_info(FeedLibrary::Inra2018).table_file;
  const auto result = test::run_python(R"(
import sys, dbfread
for r in dbfread.DBF(sys.argv[1], encoding='cp1254'):
    print(r['INR_FKOD'].strip(), repr(r['FIATI']))
)",
                                       {path});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  // "12.5" against "12.500" is the same price: the stored text stays as it was.
  EXPECT_EQ(result.output, "FV0123 '  12.500'\nCE0100 '  12.500'\nCE0200 '1234.568'\n");
}

}  // namespace
}  // namespace zelk
