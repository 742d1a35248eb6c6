/*
 * Checks that read_report_text gives a file's bytes as they stand when they are UTF-8, drops a
 * leading byte order mark, reads bytes that are not valid UTF-8 (overlong or cut-off sequences
 * included) through Windows-1254, and gives no value at all for a missing file.
 */
#include "reports/pad_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> text;
};

class ReadReportText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ReadReportText, Utf8ElseWindows1254) {
  const auto file = test::home_dir() / "r.TXT";
  // Binary mode puts each case's bytes on disk unchanged, and every case rewrites the same file.
  std::ofstream(file, std::ios::binary) << GetParam().bytes;
  EXPECT_EQ(read_report_text(file.string()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadReportText,
    ::testing::Values(DecodeCase{"Utf8", "Şeker ığ\r\n", "Şeker ığ\r\n"},
                      DecodeCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFİş", "İş"},
                      DecodeCase{"Windows1254", "\xDE" "eker \xFD\xF0", "Şeker ığ"},
                      DecodeCase{"OverlongIsNoUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
                      DecodeCase{"TruncatedSequence", "ab\xC5", "abÅ"}),
    test::RowName());

TEST(ReadReportText, MissingFileIsNothing) { EXPECT_FALSE(read_report_text((test::home_dir() / "none").string())); }

}  // namespace
}  // namespace zelk
