/*
 * Tests the readable Windows name built from version, build and display-version strings, the
 * Windows 10 or 11 choice by build number, and SECOND, which reads the seconds field of a time
 * text.
 */
#include "platform/sys/windows_version.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct VersionCase {
  const char* name;
  const char* version;
  const char* build;
  const char* display;
  const char* expected;
};

class WindowsVersionName : public ::testing::TestWithParam<VersionCase> {};

TEST_P(WindowsVersionName, BuildsTheReadableName) {
  const auto& c = GetParam();
  EXPECT_EQ(windows_version_name(c.version, c.build, c.display), c.expected);
}

// Version 10.0 with build 22000 is named Windows 11, and a nonempty display version appears in
// parentheses. Other versions keep their number, and an empty version gives the fixed message.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowsVersionName,
    ::testing::Values(VersionCase{"Windows10", "10.0", "19045", "22H2", "Windows 10 (22H2) Build: 19045"},
                      VersionCase{"Windows11", "10.0", "22000", "", "Windows 11 Build: 22000"},
                      VersionCase{"OlderVersion", "6.3", "9600", "", "Windows 6.3 Build: 9600"},
                      VersionCase{"NoVersion", "", "19045", "", "The Windows version could not be obtained."}),
    test::RowName());

TEST(Getwin10or11, ByBuildNumber) {
  EXPECT_EQ(windows_10_or_11("22631"), "Windows 11");
  EXPECT_EQ(windows_10_or_11("19045"), "Windows 10");
  EXPECT_EQ(windows_10_or_11(""), "Windows 10");
  // On this platform the calls without arguments report Windows 10 and a nonempty name.
  EXPECT_EQ(GETWIN10OR11(), "Windows 10");
  EXPECT_FALSE(GETWINDOWSNAMEVO().empty());
}

TEST(Second, SecondsOfATimeText) {
  EXPECT_EQ(SECOND("12:34:56"), 56);
  EXPECT_EQ(SECOND(""), 0);
  // A bare 0 in the seconds field and an empty text both give 0.
  EXPECT_EQ(SECOND("12:34:0"), 0);
  EXPECT_EQ(SECOND("12:34:07"), 7);
}

}  // namespace
}  // namespace zelk
