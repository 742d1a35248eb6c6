// The requirement block the ewe's and the dairy goat's reports share: intake, capacity, energy, PDI,
// minerals (calcium to magnesium written at width 6 in 8 characters) and vitamins.
#pragma once

#include <string>
#include <vector>

#include "models/inra/inra_frame.h"

namespace zelk::inra {

// `sodium` is the sodium line's label, which the two reports word differently.
template <class Model>
std::vector<NeedLine> small_ruminant_needs(const Model& m, const std::string& sodium) {
  return {
      {"DRY MATTER INTAKE (DMI): ", m.NDMI, " (Kg/Day)", 37},
      {"INTAKE CAPACITY (UEL): ", m.NINTAKECAP, " (UEL/Day)", 37},
      {"NET ENERGY NEED (UFL): ", m.NUFLREQ, " (UFL/Day)", 37},
      {"METABOLIC PROTEIN NEED (PDI): ", m.NPDIREQ, " (g/Day)", 37},
      {"CALCIUM NEED (Ca): ", m.NCAREQ, " (g/Day)", 37, 6, 2, 8},
      {"CALCIUM (Absorbable) NEED (Ca): ", m.NCAABS, " (g/Day)", 37, 6, 2, 8},
      {"PHOSPHORUS NEED (P): ", m.NPREQ, " (g/Day)", 37, 6, 2, 8},
      {"PHOSPHORUS (Absorbable) NEED (P): ", m.NPABS, " (g/Day)", 37, 6, 2, 8},
      {"MAGNESIUM NEED (Mg): ", m.NMGREQ, " (g/Day)", 37, 6, 2, 8},
      {"MAGNESIUM (Absorbable) NEED (Mg): ", m.NMGABS, " (g/Day)", 37, 6, 2, 8},
      {sodium, m.NNAREQ, " (g/Day)", 37},
      {"CHLORINE NEED (Cl): ", m.NCLREQ, " (g/Day)", 37},
      {"POTASSIUM NEED (K): ", m.NKREQ, " (g/Day)", 37},
      {"SULFUR NEED (S): ", m.NSREQ, " (g/Day)", 37},
      {"VIT-A NEED: ", m.NVITAREQ, " (IU/Day)", 37},
      {"VIT-D NEED: ", m.NVITDREQ, " (IU/Day)", 37},
      {"VIT-E NEED: ", m.NVITEREQ, " (IU/Day)", 37},
  };
}

}  // namespace zelk::inra
