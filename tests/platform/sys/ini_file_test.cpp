/*
 * Tests three text-level INI helpers. ini_value reads one key of one section, ini_with_value
 * returns the text with one key set or removed, and ini_without_section drops a whole section. All
 * of them take and return strings, with no file involved. Section and key names match regardless
 * of letter case, blanks around names and values are trimmed, and lines starting with ";" are
 * comments.
 */
#include "platform/sys/ini_file.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct IniCase {
  const char* name;
  const char* text;
  std::optional<std::string> value;  // of HashOpsLimit in [Logon]
};

class IniValue : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniValue, ReadsTheNamedValueOfItsSection) {
  EXPECT_EQ(ini_value(GetParam().text, "Logon", "HashOpsLimit"), GetParam().value);
}

// The first matching line wins. A line without "=", one with nothing before it, and a commented
// copy are all skipped. [LogonX] and [Log] both fail against Logon, because the whole bracketed
// name must match. A key with nothing after "=" gives an empty string, which differs from the
// nullopt of a missing key.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniValue,
    ::testing::Values(
        IniCase{"CrLfLines", "[Logon]\r\nHashOpsLimit=1\r\nHashMemLimit=8192\r\n", "1"},
        IniCase{"BlanksAndTabsTrimmed", "  [Logon]  \n\t HashOpsLimit \t=  3 \n", "3"},
        IniCase{"OtherSectionIgnored", "[Keys]\nHashOpsLimit=1\n[Logon]\nOther=2\n", std::nullopt},
        IniCase{"FirstOneWins", "[Logon]\nHashOpsLimit=4\nHashOpsLimit=5\n", "4"},
        IniCase{"CommentAndBadLinesSkipped", "[Logon]\n;HashOpsLimit=9\nnonsense\n=7\nHashOpsLimit=6", "6"},
        IniCase{"SectionNameMustMatchWhole", "[LogonX]\nHashOpsLimit=1\n[Log]\nHashOpsLimit=2\n", std::nullopt},
        IniCase{"EmptyValue", "[Logon]\nHashOpsLimit=\n", ""},
        IniCase{"EmptyText", "", std::nullopt}),
    test::RowName());

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// The "[" inside proxy's value does not start a section, so User is still found in [ftp] after it.
TEST(IniValue, NamesMatchWithoutRegardToCaseAndABracketInsideAValueEndsNothing) {
  const char* text = "[ftp]\r\nproxy=a[b\r\nUser = x \r\n";
  EXPECT_EQ(ini_value(text, "FTP", "USER"), "x");
  EXPECT_EQ(ini_value(text, "Ftp", "Proxy"), "a[b");
}

struct IniWriteCase {
  const char* name;
  const char* before;
  const char* key;
  std::optional<std::string> value;
  const char* after;
};

class IniWithValue : public ::testing::TestWithParam<IniWriteCase> {};

TEST_P(IniWithValue, RewritesOnlyItsLineAndKeepsTheLineEnds) {
  const auto& c = GetParam();
  // The view points into the string owned by the test parameter and is used only while that
  // parameter lives.
  const std::optional<std::string_view> v = c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
  EXPECT_EQ(ini_with_value(c.before, "FTP", c.key, v), c.after);
}

// New text gets CRLF; otherwise the file's own line end is reused. A found key is rewritten in
// place with the caller's spelling, and its later duplicates are dropped. A new key goes after the
// section's last key line, before any blank line, and nullopt removes the key. A value holding a
// line end, or a key starting with ";" or "[", leaves the text unchanged because that line would
// not read back as the key. Blanks around the key are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniWithValue,
    ::testing::Values(
        IniWriteCase{"NewFileGetsCrLf", "", "USER", "u", "[FTP]\r\nUSER=u\r\n"},
        IniWriteCase{"LfFileStaysLf", "; note\n[FTP]\nUSER=a\n", "SERVER", "s", "; note\n[FTP]\nUSER=a\nSERVER=s\n"},
        IniWriteCase{"ExistingKeyReplacedInPlace", "[FTP]\r\nUSER=a\r\nSERVER=s\r\n", "user", "b",
                     "[FTP]\r\nuser=b\r\nSERVER=s\r\n"},
        IniWriteCase{"LaterDuplicatesDropped", "[FTP]\nUSER=a\nUSER=c\n", "USER", "b", "[FTP]\nUSER=b\n"},
        IniWriteCase{"AddedAfterTheSectionsLastValue", "[FTP]\nUSER=a\n\n[Other]\nX=1\n", "PROXY", "p",
                     "[FTP]\nUSER=a\nPROXY=p\n\n[Other]\nX=1\n"},
        IniWriteCase{"LastLineWithoutEnd", "[FTP]\nUSER=a", "PROXY", "p", "[FTP]\nUSER=a\nPROXY=p\n"},
        IniWriteCase{"MissingSectionAppended", "[Other]\nX=1", "USER", "u", "[Other]\nX=1\n[FTP]\nUSER=u\n"},
        IniWriteCase{"EmptyValueRemovesTheKey", "[FTP]\nUSER=a\nSERVER=s\n", "USER", std::nullopt, "[FTP]\nSERVER=s\n"},
        IniWriteCase{"LineEndInValueRefused", "[FTP]\nUSER=a\n", "USER", "b\n[X]", "[FTP]\nUSER=a\n"},
        // Lines that would not read back under their name: a comment, a section header.
        IniWriteCase{"CommentKeyRefused", "[FTP]\nUSER=a\n", ";USER", "b", "[FTP]\nUSER=a\n"},
        IniWriteCase{"HeaderLineRefused", "[FTP]\nUSER=a\n", "[X]", "]", "[FTP]\nUSER=a\n"},
        IniWriteCase{"BlanksAroundTheKey", "[FTP]\nUSER=a\n", " USER\t", "b", "[FTP]\nUSER=b\n"},
        IniWriteCase{"OtherSectionsKeyUntouched", "[Other]\nUSER=a\n", "USER", "b", "[Other]\nUSER=a\n[FTP]\nUSER=b\n"}),
    test::RowName());

// Removes everything from the header up to the next header, comment lines included; the section
// name matches regardless of case.
TEST(IniWithoutSection, DropsTheSectionUpToTheNextHeader) {
  EXPECT_EQ(ini_without_section("[A]\nx=1\n[FTP]\nUSER=a\n;c\n[B]\ny=2\n", "ftp"), "[A]\nx=1\n[B]\ny=2\n");
}

}  // namespace
}  // namespace zelk
