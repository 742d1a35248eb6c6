/*
 * Computes a dairy goat's needs. The constructor stores the inputs, zeroes the walking distances
 * off pasture, and converts age to days and gestation to weeks before kidding. It then runs
 * intake, energy, protein, minerals and capacity in that order. The minerals use the UFL total and
 * the capacity uses the standard-milk figure from the energy step, so that order must be kept.
 * Several parts of each total are written only in some branches and otherwise keep their initial
 * zero. NREQ_KECI fills the rows and the description on demand, and OUTPUT formats the report.
 */
#include "models/inra/dairy_goat.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/inra/small_ruminant_report.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

constexpr double kDaysPerMonth = 30.416;

// What the end of pregnancy and milk add for a goat, and her gain terms.
constexpr SmallRuminantRow kGoatRow{.mg_late = 0.05, .mg_milk = 0.15, .k_late = 0.3, .k_milk = 1.8, .cl_gain = 1.0,
                                    .cl_milk = 0.3, .vit_a_late = 105, .vit_e_late = 5};

}  // namespace

DAIRY_GOAT::DAIRY_GOAT(const DairyGoatInputs& in) {
  NAGEMONTH = in.age_months;
  NAGEDAYS = NAGEMONTH * kDaysPerMonth;
  NLIVEWEIGHT = in.live_weight;
  NLWGAIN = in.gain;
  NMILKYIELD = in.milk_yield;
  NMILKFAT = in.milk_fat;
  NMILKPROT = in.milk_protein;
  LPASTURE = in.pasture;
  NVERTUP = LPASTURE ? in.vertical_up_km : 0.0;
  NVERTDOWN = LPASTURE ? in.vertical_down_km : 0.0;
  NHORDIST = LPASTURE ? in.horizontal_km : 0.0;
  NGESTDAYS = in.gestation_days;
  // Gestation lasts 148 days.
  NWEEKSTOKID = MROUND((148 - NGESTDAYS) / 7.0, 1);
  NLITTERSIZE = in.kids;
  NPREGCOUNT = in.pregnancies;
  CBREED = in.breed;
  NLACTWEEK = in.lactation_week;
  NCONCDM = in.concentrate;
  NRATIONCP = in.ration_cp;
  DMI_CALC();
  ENERGY_REQ();
  PROT_REQ();
  MIN_VIT_REQ();
  IC_CALC();
}

void DAIRY_GOAT::DMI_CALC() {
  const double lw = NLIVEWEIGHT, my = NMILKYIELD;
  // Three cases, and the last one that applies wins. At 60 kg with 3 kg of milk: 0.774 + 1.215 =
  // 1.989 kg. Adding 0.5 kg of concentrate gives 0.23 + 0.84 + 0.894 + 0.13 = 2.094 kg.
  NDMI = 0.0129 * lw;
  if (my > 0) NDMI = 0.0129 * lw + 0.405 * my;
  if (my > 0 && NCONCDM > 0) NDMI = 0.23 + 0.014 * lw + 0.298 * my + 0.26 * NCONCDM;
}

void DAIRY_GOAT::ENERGY_REQ() {
  const double lw = NLIVEWEIGHT, my = NMILKYIELD, g = NGESTDAYS, a = NAGEDAYS;
  if (my == 0 && g == 0) {
    // A dry goat that is not pregnant: the breed's age curve, rising from birth towards its plateau.
    NUFLREQ = alpine() ? 1.02 - 0.594 * std::exp(-0.00379 * a) : 1.18 - 0.747 * std::exp(-0.00325 * a);
    // The early return leaves every component at zero, NSTDMILK included, so the capacity later
    // gets no milk term.
    return;
  }
  NUFLMAINT = 0.0406 * std::pow(lw, 0.75);
  // Without a protein content the fat-only formula is used. Example: 3 kg at 38 g fat and 34 g
  // protein gives 3 x 0.4133 = 1.24 UFL, so NSTDMILK is about 3.19 kg.
  NUFLMILK = NMILKPROT == 0 ? my * (0.389 + 0.0056 * (NMILKFAT - 35.0))
                            : my * (0.389 + 0.0052 * (NMILKFAT - 35.0) + 0.0029 * (NMILKPROT - 31.0));
  // Standard milk carries 0.389 UFL a kg: richer milk counts as more of it.
  NSTDMILK = my > 0 ? NUFLMILK / 0.389 : 0.0;
  NUFLACTIV = LPASTURE ? lw * (0.00031 * NHORDIST + 0.0039 * NVERTUP + 0.0018 * NVERTDOWN) : 0.0;
  NUFLPREG = 0;
  const double months_to_kidding = MROUND((150.0 - g) / 30.0, 3);
  // Reached from 90 days of gestation on, since (150 - 90) / 30 = 2. A litter other than 1 or 2,
  // including 0, counts as the largest.
  if (months_to_kidding <= 2.0) {
    const double litter = NLITTERSIZE == 1 ? 1.8 : NLITTERSIZE == 2 ? 3.0 : 4.1;
    NUFLPREG = ((litter * std::exp(0.034 * g)) / 0.14 * 0.65) / 1760.0;
  }
  NUFLGROWTH = (alpine() ? 0.506 * std::exp(-0.00239 * a) : 0.53 * std::exp(-0.00198 * a)) / 1.76;
  NUFLREQ = NUFLMAINT + NUFLMILK + NUFLACTIV + NUFLGROWTH + NUFLPREG;
}

void DAIRY_GOAT::PROT_REQ() {
  const double lw = NLIVEWEIGHT, a = NAGEDAYS, g = NGESTDAYS;
  // A goat of a year or less eats as a young goat does.
  if (NAGEMONTH <= 12) {
    NDMI = 0.065 * std::pow(lw, 0.75);
  } else if (NDMI == 0) {
    DMI_CALC();
  }
  NFECREF = 300;
  NPDIEFF = 0.67;
  // With the reference of 300 the bracket is 0.5 x 27.9 = 13.95 g per kg of intake, before
  // efficiency.
  NPDIFAECAL = NDMI * (0.5 * (5.7 + 0.074 * NFECREF)) / NPDIEFF;
  NPDIURIN = 0.312 * lw;
  NPDISCURF = 0.2 * std::pow(lw, 0.6) / NPDIEFF;
  NPDIMAINT = NPDIFAECAL + NPDIURIN + NPDISCURF;
  // Maintenance uses efficiency 0.67, while milk and growth use 0.5. The field keeps 0.5 after
  // this call.
  NPDIEFF = 0.5;
  if (NMILKYIELD > 0) NPDIMILK = NMILKYIELD * NMILKPROT / NPDIEFF;
  NPDIGROWTH = (alpine() ? 30.0 * std::exp(-0.00281 * a) : 31.0 * std::exp(-0.00235 * a)) / NPDIEFF;
  if (g > 0) {
    // Litters of 1 and 2 pick their own coefficients; any other count takes 0.48.
    const double p = NLITTERSIZE == 1 ? 0.21 : NLITTERSIZE == 2 ? 0.35 : 0.48;
    NPDIPREG = p * std::exp(0.03383 * g);
  }
  NPDIREQ = NPDIMAINT + NPDIMILK + NPDIGROWTH + NPDIPREG;
}

void DAIRY_GOAT::MIN_VIT_REQ() {
  const double lw = NLIVEWEIGHT, lwg = NLWGAIN, my = NMILKYIELD;
  // Late pregnancy means six weeks or fewer to kidding, which is about 106 days of gestation or
  // more.
  const bool late = NWEEKSTOKID <= 6, milk = my > 0;
  NCAABS = 2.52 * NUFLREQ;
  NPABS = 2.22 * NUFLREQ;
  if (NLITTERSIZE >= 2) {
    NCAABS += 1.0;
    NPABS += 0.4;
  }
  dietary_calcium_phosphorus(*this);
  small_ruminant_minerals(*this, kGoatRow, lwg, late, milk);
  // Example at 60 kg with 3 kg of milk, no gain and not late: 0.9 + 1.38 + 1.35 = 3.63 g.
  NNAREQ = 0.015 * lw + (milk ? 0.023 : 0.0) * lw + 1.2 * lwg + (late ? 0.3 : 0.0) + (milk ? 0.45 * my : 0.0);
  dietary_magnesium(*this, kSmallRuminantMagnesium);
  small_ruminant_vitamins(*this, kGoatRow, late, milk);
}

void DAIRY_GOAT::IC_CALC() {
  const double small = 0.08 * std::pow(NLIVEWEIGHT, 0.75);
  // A goat with no pregnancies takes the weight-only formula.
  if (NPREGCOUNT == 0) {
    NINTAKECAP = small;
    return;
  }
  static constexpr double kWeekFactors[] = {0.72, 0.85, 0.92, 0.95, 0.98};
  double week = 0;
  // Only whole weeks 1 to 5 have factors. Week 0 or a fractional week leaves the factor at 0, the
  // product becomes 0, and the fallback below applies.
  if (NLACTWEEK > 5) {
    week = 1.0;
  } else if (NLACTWEEK >= 1 && NLACTWEEK == std::floor(NLACTWEEK)) {
    week = kWeekFactors[static_cast<int>(NLACTWEEK) - 1];
  }
  double gestation = 1.0;
  if (NGESTDAYS > 90) {
    double a = 0, b = 0;
    if (NLITTERSIZE == 1) a = 0.99, b = 0.10;
    if (NLITTERSIZE == 2) a = 0.92, b = 0.08;
    // With no kids recorded, a and b stay 0, so the factor becomes 0 and is reset to 1.
    if (NLITTERSIZE >= 3) a = 0.85, b = 0.15;
    gestation = a + b * (1 - std::exp(-0.33 * (150.0 - NGESTDAYS)));
    if (gestation <= 0) gestation = 1.0;
  }
  double protein = 1.0;
  if (NRATIONCP > 0) {
    // Protein below 150 is raised to 150, where the factor is 1.06 - 0.046 = 1.014.
    const double cp = NRATIONCP < 150 ? 150.0 : NRATIONCP;
    protein = 1.06 - 0.046 * std::exp(-0.025 * (cp - 150.0));
    if (protein <= 0) protein = 1.0;
  }
  const double weight = NLIVEWEIGHT < 60.0 ? 60.0 : NLIVEWEIGHT;
  double ic = (1.3 + 0.016 * (weight - 60.0) + 0.24 * NSTDMILK) * week * gestation * protein;
  if (ic <= 0) ic = small;
  NINTAKECAP = ic;
}

void DAIRY_GOAT::NREQ_KECI() {
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Lower, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      limit_row("UEL", "UEL/Day", Limit::Upper, cell(NINTAKECAP, 6, 2)),
      limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 6, 2)),
      limit_row("PDI", "PDI/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
  };
  add_mineral_rows(ABMREQM, mineral_needs(*this),
                   joined({absorbed_rows(), macro_rows({"NA", "K", "CL", "S", "MG"}, 5, 1), vitamin_rows(6),
                           {{"DCAD", "meQ/Day"}}}));
  LDDEG = true;
  AANIDESC = DESC_KECI();
}

std::vector<std::string> DAIRY_GOAT::DESC_KECI() const {
  return {
      "TYPE: LACTATING/SUCKLING GOAT",
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "MILK YIELD (lit/gün): " + description_number(NMILKYIELD, 5, 3),
      "MILK FAT TEST (g/Lit): " + description_number(NMILKFAT, 5, 3),
      "MILK PROTEIN (g/Lit): " + description_number(NMILKPROT, 5, 3),
  };
}

std::string DAIRY_GOAT::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::DairyGoat).title, "LACTATING/SUCKLING GOAT: ", now);
  need_lines(r, {
                    {"AGE: ", MROUND(NAGEDAYS / kDaysPerMonth, 1), " (month)", 37},
                    {"LIVE WEIGHT: ", NLIVEWEIGHT, " (kg)", 37},
                });
  std::string breed = CBREED;
  // Short breed names are right-aligned to eight characters, so a six-letter name gets two leading
  // spaces.
  if (breed.size() < 8) breed.insert(0, 8 - breed.size(), ' ');
  r.field("REFERENCE BREED: ", 37, breed);
  need_lines(r, {
                    {"MILK YIELD:", NMILKYIELD, " (Lit/Day)", 37},
                    {"MILK FAT CONTENT:", NMILKFAT, " (g/Lit)", 37},
                    {"MILK PROTEIN CONTENT:", NMILKPROT, " (g/Lit)", 37},
                });
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, small_ruminant_needs(*this, "SODIUM NEED (Na): "));
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
