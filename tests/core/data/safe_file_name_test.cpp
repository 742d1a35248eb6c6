/*
 * Table-driven check of is_safe_file_name, where each row gives a text and whether it must be
 * accepted. Plain, Turkish and dotted names pass. Empty, dot, parent-folder, slash, backslash,
 * absolute, drive-prefixed and control-character names must be refused.
 */
#include "core/data/safe_file_name.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct NameCase {
  const char* name;
  const char* text;
  bool safe;
};

class SafeFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, AcceptsOnlyNamesThatStayInTheirFolder) {
  EXPECT_EQ(is_safe_file_name(GetParam().text), GetParam().safe);
}

// The name member of each row is never read by the test body; it only labels the generated case
// through test::RowName.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    ::testing::Values(NameCase{"PlainCode", "ABC", true}, NameCase{"Base", "Base", true},
                      NameCase{"Turkish", "ÇİFTLİK ş", true}, NameCase{"WithDots", "A.B", true},
                      NameCase{"Empty", "", false}, NameCase{"Dot", ".", false},
                      NameCase{"DotDot", "..", false}, NameCase{"Slash", "../x", false},
                      NameCase{"Backslash", "..\\x", false}, NameCase{"Absolute", "/etc", false},
                      NameCase{"Drive", "C:x", false}, NameCase{"Control", "a\nb", false}),
    test::RowName());

}  // namespace
}  // namespace zelk
