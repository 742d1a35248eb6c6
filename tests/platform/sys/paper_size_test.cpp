#include "platform/sys/paper_size.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zelk {
namespace {

TEST(PaperSize, LetterOnlyForItsOwnSize) {
  EXPECT_EQ(paper_name_for(216, 279), "letter");
  EXPECT_EQ(paper_name_for(210, 297), "A4");
  EXPECT_EQ(paper_name_for(216, 356), "A4") << "legal is not printed on";
  EXPECT_EQ(paper_name_for(0, 0), "A4");
}

// The C locale and a locale that is not installed both give A4; the program's own locale is untouched.
TEST(PaperSize, LocaleWithoutLetterGivesA4) {
  const char* old = std::getenv("LC_ALL");
  const std::string kept = old != nullptr ? old : "";
  for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
    setenv("LC_ALL", name, 1);
    EXPECT_EQ(locale_paper_name(), "A4") << name;
  }
  if (old != nullptr) setenv("LC_ALL", kept.c_str(), 1); else unsetenv("LC_ALL");
}

}  // namespace
}  // namespace zelk
