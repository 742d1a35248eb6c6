/*
 * Tests open_link_target, which hands a text to xdg-open only when it is an http, https or mailto
 * address or an existing file, and returns whether it did. test::RecordingSpawner records the
 * processes started. Each case then checks that exactly one xdg-open ran with the text as its only
 * argument, or that nothing started at all.
 */
#include "platform/sys/link_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/recording_spawner.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

struct LinkCase {
  const char* name;
  const char* text;
  bool opens;
};

// Refused cases: text starting with "-", other schemes including file:, a control character
// anywhere, and a scheme with nothing after it.
const LinkCase kLinks[] = {
    {"Https", "https://example.org/feed?id=3", true},
    {"HttpAnyCase", "HTTP://example.org", true},
    {"Mailto", "mailto:someone@example.org", true},
    {"Option", "-x", false},
    {"OptionLikeAddress", "--help", false},
    {"ShellCommand", "calc; rm x", false},
    {"MissingFile", "/no/such/file.txt", false},
    {"Empty", "", false},
    {"OtherScheme", "javascript:alert(1)", false},
    {"FileScheme", "file:///etc/passwd", false},
    {"ControlCharacter", "https://example.org/\n-x", false},
    {"BareScheme", "https://", false},
};

class LinkTarget : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTarget, OpensOnlyAddressesAndExistingFiles) {
  const LinkCase& c = GetParam();
  test::RecordingSpawner spawner;
  EXPECT_EQ(open_link_target(c.text), c.opens);
  const auto started = spawner.started_named("xdg-open");
  if (c.opens) {
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.text}));
  } else {
    EXPECT_TRUE(spawner.started.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkTarget, ::testing::ValuesIn(kLinks), test::RowName());

// A file or folder goes as its absolute path: one argument that cannot begin with "-".
TEST(LinkTarget, ExistingFilesGoAsAbsolutePaths) {
  const std::filesystem::path folder = test::home_dir() / "links ış";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "-rf") << "x";
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  EXPECT_EQ(link_argument("./-rf"), (folder / "-rf").string());
  // The same file named bare is refused for its leading "-", even though it exists in the current
  // folder.
  EXPECT_EQ(link_argument("-rf"), std::nullopt);
  // The working folder is restored before the last check, whose absolute path must come back
  // unchanged.
  std::filesystem::current_path(before);
  EXPECT_EQ(link_argument(folder.string()), folder.string());
}

}  // namespace
}  // namespace zelk
