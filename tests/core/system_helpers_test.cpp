/*
 * Tests window placement by qv_move_origin, the per-name single-instance lock of ISAPPRUNNING, the
 * Turkish-language check in SYSCONFIG and the old-system queries. The Sysconfig fixture clears
 * LC_ALL, LC_MESSAGES and LANG before each test and restores them afterwards. Each test therefore
 * sets only the variables it needs and leaves the process environment as it found it.
 */
#include "core/system_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

struct PlaceCase {
  const char* name;
  // x and y are measured from the area's bottom-left corner, with y growing upwards.
  int width, height, area_width, area_height;
  std::optional<int> placement, horizontal, vertical;
  int x, y;
};

class QvMoveOrigin : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(QvMoveOrigin, PlacesTheWindow) {
  const PlaceCase& c = GetParam();
  const WindowOrigin o =
      qv_move_origin(c.width, c.height, c.area_width, c.area_height, c.placement, c.horizontal, c.vertical);
  EXPECT_EQ(o.x, c.x);
  EXPECT_EQ(o.y, c.y);
  // Top-down: the same window's top edge, measured from the area's top.
  EXPECT_EQ(o.top_left_x, c.x);
  // For TopLeft this is 700 - 300 - 400 = 0, so the window's top edge sits at the area's top.
  EXPECT_EQ(o.top_left_y, c.area_height - c.height - c.y);
}

constexpr std::optional<int> kNone = std::nullopt;

// Here the free space is 600 by 400. Placements 1 to 5 put the window at a corner or in the
// centre, and none or any other number gives the sixth position, (300, 342). Offsets are taken by
// size, ignoring sign, and cut to the free space, or to half of it for the centre. So vertical
// -5000 becomes 400 and moves the top-left window down to 0, while 5000 adds 200 to the centre's
// 200. Odd free space halves downwards: 599 gives 299 and -1 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, QvMoveOrigin,
    ::testing::Values(PlaceCase{"TopLeft", 400, 300, 1000, 700, 1, kNone, kNone, 0, 400},
                      PlaceCase{"TopRight", 400, 300, 1000, 700, 2, kNone, kNone, 600, 400},
                      PlaceCase{"Centre", 400, 300, 1000, 700, 3, kNone, kNone, 300, 200},
                      PlaceCase{"BottomRight", 400, 300, 1000, 700, 4, kNone, kNone, 600, 0},
                      PlaceCase{"BottomLeft", 400, 300, 1000, 700, 5, kNone, kNone, 0, 0},
                      PlaceCase{"Sixth", 400, 300, 1000, 700, kNone, kNone, kNone, 300, 342},
                      PlaceCase{"OutOfRangeIsSixth", 400, 300, 1000, 700, 9, 0, 0, 300, 342},
                      PlaceCase{"TopLeftOffsets", 400, 300, 1000, 700, 1, 50, 30, 50, 370},
                      PlaceCase{"OffsetsClampedWithoutSign", 400, 300, 1000, 700, 1, 5000, -5000, 600, 0},
                      PlaceCase{"SixthPositiveVerticalIgnored", 400, 300, 1000, 700, kNone, 0, 30, 300, 342},
                      PlaceCase{"SixthNegativeVerticalMovesDown", 400, 300, 1000, 700, kNone, 0, -30, 300, 312},
                      PlaceCase{"CentreOffsetsAtMostHalf", 400, 300, 1000, 700, 3, 50, 5000, 350, 400},
                      PlaceCase{"LargerTopLeft", 1200, 800, 1000, 700, 1, kNone, kNone, 0, -100},
                      PlaceCase{"LargerSixthZeroOffsets", 1200, 800, 1000, 700, kNone, 0, 0, -300, -85},
                      PlaceCase{"OddFreeSpaceFloors", 401, 301, 1000, 700, 3, kNone, kNone, 299, 199},
                      PlaceCase{"NegativeOddFloors", 1001, 701, 1000, 700, 3, kNone, kNone, -1, -1}),
    test::RowName());

TEST(Isapprunning, OneHolderPerName) {
  const std::string name = "zelk-test-" + std::to_string(::getpid());
  // The first call takes the lock and reports not running. The second, in the same process, finds
  // it held.
  EXPECT_FALSE(ISAPPRUNNING(name));
  EXPECT_TRUE(ISAPPRUNNING(name));  // held already
  // Another process sees the lock held.
  const std::string lock = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/zelk-" + name + ".lock";
  const auto other = test::run_python(
      "import fcntl, sys\nf = open(sys.argv[1], 'a')\n"
      "try:\n    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)\n    print('free')\n"
      "except OSError:\n    print('held')\n",
      {lock});
  EXPECT_EQ(other.output, "held\n");
  // A new name, even one holding a slash and .., reports not running on its first call.
  EXPECT_FALSE(ISAPPRUNNING("zelk-test-other/../name " + std::to_string(::getpid())));
}

class Sysconfig : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(v);
      // nullopt records that a variable was unset, so TearDown unsets it again instead of setting
      // it to an empty value.
      saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Sysconfig, TurkishSessionPassesSilently) {
  setenv("LANG", "tr_TR.UTF-8", 1);
  EXPECT_TRUE(SYSCONFIG(WindowHandle{}));
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_ALL", "tr_TR.UTF-8", 1);  // LC_ALL comes first
  EXPECT_TRUE(SYSCONFIG(WindowHandle{}));
  EXPECT_TRUE(test::recorder().boxes().empty());
}

TEST_F(Sysconfig, OtherLanguageShowsTheBox) {
  setenv("LANG", "tr_TR.UTF-8", 1);
  // LC_MESSAGES set to another language outweighs a Turkish LANG.
  setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
  test::recorder().expect("dil olarak Türkçe'yi seçiniz!");
  EXPECT_FALSE(SYSCONFIG(WindowHandle{}));
  ASSERT_EQ(test::recorder().boxes().size(), 1u);
  EXPECT_EQ(test::recorder().boxes()[0].caption, "Sistem Ayarı");
  EXPECT_EQ(test::recorder().boxes()[0].icon, BoxIcon::Stop);
}

TEST(SystemVersion, OldSystemsAreNeverReported) {
  // Both old-system queries must report false.
  EXPECT_FALSE(ISWIN98());
  EXPECT_FALSE(ISWINME());
  EXPECT_EQ(IS64BITOS(), sizeof(void*) == 8 || IS64BITOS());
  // A 64-bit build must report a 64-bit system.
  if (sizeof(void*) == 8) {
    EXPECT_TRUE(IS64BITOS());
  }
}

}  // namespace
}  // namespace zelk
