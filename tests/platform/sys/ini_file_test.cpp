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
