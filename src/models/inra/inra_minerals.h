// The INRA mineral and vitamin equations the animals share, written once: dietary calcium, phosphorus
// and magnesium from the absorbed amounts, the adult cow's macro minerals with vitamins D and E, and the
// small ruminants' rows, each of these animals giving its own coefficients. The models keep these
// results under the same member names, which the templates read and write.
#pragma once

#include "core/number_cells.h"

namespace zelk::inra {

// Dietary calcium and phosphorus: the absorbed amounts over their absorption coefficients.
template <class Animal>
void dietary_calcium_phosphorus(Animal& a, int decimals = 2) {
  a.NCAREQ = MROUND(a.NCAABS / a.NCAABSCOEF, decimals);
  a.NPREQ = MROUND(a.NPABS / a.NPABSCOEF, decimals);
}

// Magnesium absorption falls with the potassium of the diet (g per kg DM), on a line of its own for
// cattle and for small ruminants.
struct MagnesiumAbsorption {
  double base, per_potassium;
};
inline constexpr MagnesiumAbsorption kCattleMagnesium{0.254, 0.003};
inline constexpr MagnesiumAbsorption kSmallRuminantMagnesium{0.456, 0.004};

template <class Animal>
void dietary_magnesium(Animal& a, MagnesiumAbsorption line) {
  a.NMGABSCOEF = line.base - line.per_potassium * (a.NKREQ / a.NDMI);
  a.NMGREQ = MROUND(a.NMGABS / a.NMGABSCOEF, 2);
}

// An adult cow's potassium, chlorine, absorbed magnesium and sulphur, and vitamins D and E: maintenance,
// to which milk (`milk` kg/day, counted when `milking`) and the end of pregnancy add. Whether the end of
// pregnancy counts is said apart for the minerals and the vitamins.
template <class Cow>
void cow_minerals_vitamins(Cow& c, double milk, bool milking, bool late_minerals, bool late_vitamins) {
  const double lw = c.NLIVEWEIGHT;
  c.NVITDREQ = late_vitamins || milking ? 5.7 * lw : 0.0;
  c.NVITEREQ = late_vitamins ? 1.6 * lw : milking ? 0.8 * lw : 0.0;
  c.NMGABS = 0.011 * lw + (late_minerals ? 0.3 : 0.0) + (milking ? 0.15 * milk : 0.0);
  c.NKREQ = (milking ? 0.115 * lw : 0.07 * lw) + (late_minerals ? 1.0 : 0.0) + (milking ? 1.5 * milk : 0.0);
  c.NCLREQ = (milking ? 0.035 * lw : 0.023 * lw) + (milking ? 0.15 * milk : 0.0) + (late_minerals ? 1.0 : 0.0);
  c.NSREQ = 2.0 * c.NDMI;
}

// What the end of pregnancy (`late`) and milk add for a small ruminant, and her gain terms.
struct SmallRuminantRow {
  double mg_late, mg_milk;       // absorbed magnesium: g/day, g per kg of milk
  double k_late, k_milk;         // potassium: g/day, g per kg of milk
  double cl_gain, cl_milk;       // chlorine: g per unit of gain, g/day
  double vit_a_late, vit_e_late;  // IU per kg of live weight
};

// Potassium, chlorine, absorbed magnesium and sulphur of a ewe or a dairy goat gaining `gain`.
template <class Animal>
void small_ruminant_minerals(Animal& a, const SmallRuminantRow& row, double gain, bool late, bool milk) {
  const double lw = a.NLIVEWEIGHT, my = a.NMILKYIELD;
  a.NMGABS = 0.014 * lw + 0.4 * gain + (late ? row.mg_late : 0.0) + (milk ? row.mg_milk * my : 0.0);
  a.NKREQ = (milk ? 0.115 : 0.07) * lw + 1.8 * gain + (late ? row.k_late : 0.0) + (milk ? row.k_milk * my : 0.0);
  a.NCLREQ = 0.023 * lw + 0.035 * lw + (gain > 0 ? row.cl_gain * gain : 0.0) + (late ? 0.4 : 0.0) +
             (milk ? row.cl_milk : 0.0);
  a.NSREQ = 2.0 * a.NDMI + 2.7 * a.NDMI;
}

// Vitamins A, D and E of a ewe or a dairy goat.
template <class Animal>
void small_ruminant_vitamins(Animal& a, const SmallRuminantRow& row, bool late, bool milk) {
  const double lw = a.NLIVEWEIGHT;
  a.NVITAREQ = 333.0 * lw + (late ? row.vit_a_late * lw : 0.0) + (milk ? 178.0 * lw : 0.0);
  a.NVITDREQ = 1000.0 * a.NDMI;
  a.NVITEREQ = 10.0 * lw + (late ? row.vit_e_late * lw : 0.0) + (milk ? 6.0 * lw : 0.0);
}

}  // namespace zelk::inra
