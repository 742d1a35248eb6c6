#include "core/problem/inra_feed_name.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// A row name splits at its first "-": a name may hold further dashes, a row without one is both parts.
TEST(InraFeedName, SplitsAtTheFirstDash) {
  struct Case {
    const char* shown;
    const char* code;
    const char* name;
  };
  for (const Case& c : {Case{"10004-Hay", "10004", "Hay"}, Case{"10004-Hay - late cut", "10004", "Hay - late cut"},
                        Case{"Hay", "Hay", "Hay"}, Case{"10004-", "10004", ""}, Case{"", "", ""}}) {
    EXPECT_EQ(inra_feed_code(c.shown), c.code) << c.shown;
    EXPECT_EQ(inra_feed_name_part(c.shown), c.name) << c.shown;
  }
  EXPECT_EQ(inra_feed_row_name("10004", "Hay"), "10004-Hay");
}

}  // namespace
}  // namespace zelk
