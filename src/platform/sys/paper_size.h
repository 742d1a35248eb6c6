// The paper size of the user's locale, for pages the program prints (the PDF export).
#pragma once

#include <string>

namespace zelk {

// "letter" for a page of 216 x 279 mm, "A4" for any other size: the program prints on one of the two.
std::string paper_name_for(unsigned width_mm, unsigned height_mm);
// The paper of the locale's LC_PAPER category as the environment sets it (LC_ALL, LC_PAPER, LANG),
// read without changing the program's own locale; "A4" when the locale cannot be read.
std::string locale_paper_name();

}  // namespace zelk
