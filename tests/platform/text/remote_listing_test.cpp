/*
 * Tests two checks on FTP listings. plain_name accepts a name that is one path segment: not empty,
 * not "." or "..", and with no slash, backslash or control character. mlsd_entry turns one MLSD
 * line, facts then a blank then the name, into an entry, or into nullopt when the name is not
 * plain.
 */
#include "platform/text/remote_listing.h"

#include <gtest/gtest.h>

namespace zelk::net {
namespace {

TEST(RemoteListing, APlainNameIsOneSegment) {
  for (const char* good : {"ZEK27-setup.tar.gz", "a b", "..x", "x..", ".hidden", "ü.tar.gz"})
    EXPECT_TRUE(plain_name(good)) << good;
  const std::string bad_names[] = {"", ".", "..", "../x", "a/b", "a\\..\\b.exe", "x\ny", std::string("x\0y", 3),
                                   "\x7f", "/"};
  for (const std::string& bad : bad_names)
    EXPECT_FALSE(plain_name(bad)) << bad;
}

// Server lines as they come: a number that does not fit is left out (never thrown on), a name that
// could reach another folder drops the line.
TEST(RemoteListing, MlsdLinesGiveEntriesOfPlainNamesOnly) {
  struct Case {
    const char* line;
    bool kept;
    const char* name;
    std::uint64_t size;
    std::int64_t modified;
    bool folder;
  };
  // Fact names match regardless of case, and a trailing \r is dropped. modify becomes seconds with
  // any fraction ignored, or -1 when it cannot be read. A size that is too large, negative or
  // malformed becomes 0. type=pdir always gives a ".." folder whatever name follows. cdir lines
  // are dropped, as are names with separators, control characters or no blank before them.
  const Case cases[] = {
      {"size=5000;type=file;modify=20240131235959; ZEK27-setup.tar.gz\r", true, "ZEK27-setup.tar.gz", 5000, 1706745599,
       false},
      {"Type=DIR;Modify=20240131235959.123; old", true, "old", 0, 1706745599, true},
      {"size=99999999999999999999999;type=file; ZEK27-setup.tar.gz", true, "ZEK27-setup.tar.gz", 0, -1, false},
      {"size=18446744073709551615;type=file; big", true, "big", 18446744073709551615u, -1, false},
      {"size=-1;type=file; minus", true, "minus", 0, -1, false},
      {"size=12x;modify=2024013123595x;type=file; odd", true, "odd", 0, -1, false},
      {"type=pdir; /home/x", true, "..", 0, -1, true},
      {"type=cdir; .", false, "", 0, 0, false},
      {"type=file; ../x", false, "", 0, 0, false},
      {"type=file; a\\..\\..\\b.exe", false, "", 0, 0, false},
      {"type=dir; a/b", false, "", 0, 0, false},
      {"type=file; ", false, "", 0, 0, false},
      {"type=file; a\x01" "b", false, "", 0, 0, false},
      {"type=file;no-blank", false, "", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto entry = mlsd_entry(c.line);
    ASSERT_EQ(entry.has_value(), c.kept);
    if (!entry) continue;
    EXPECT_EQ(entry->name, c.name);
    EXPECT_EQ(entry->size, c.size);
    EXPECT_EQ(entry->modified, c.modified);
    EXPECT_EQ(entry->folder, c.folder);
  }
}

}  // namespace
}  // namespace zelk::net
