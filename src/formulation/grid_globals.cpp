#include "formulation/grid_globals.h"

namespace zelk {

std::optional<bool> aymstok_at(std::size_t recno) {
  if (recno == 0 || recno > AYMSTOK.size()) return std::nullopt;
  return static_cast<bool>(AYMSTOK[recno - 1]);
}

}  // namespace zelk
