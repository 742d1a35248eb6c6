#include "platform/sys/paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace zelk {

std::string paper_name_for(unsigned width_mm, unsigned height_mm) {
  return width_mm == 216 && height_mm == 279 ? "letter" : "A4";
}

std::string locale_paper_name() {
  // A locale object of its own: setlocale would change number formatting for the whole program.
  const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (paper == static_cast<locale_t>(nullptr)) return "A4";
  // glibc returns these two numbers in the pointer's place.
  const auto width = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
  const auto height = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
  freelocale(paper);
  return paper_name_for(width, height);
}

}  // namespace zelk
