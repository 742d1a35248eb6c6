#include "formulation/price_save_back.h"

#include <gtest/gtest.h>

#include "core/data/data_openers.h"
#include "formulation/picker_fixture.h"
#include "support/recording_channel.h"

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

}  // namespace
}  // namespace zelk
