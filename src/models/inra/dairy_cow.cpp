/*
 * Derives a dairy cow's daily needs. The constructor maps the dialog codes and derives the
 * pregnancy week, then runs energy, protein, intake capacity and minerals in that fixed order.
 * CALC_IC divides PDI by UFL, so it needs both earlier steps, and it calls CALC_MYPOT itself to
 * get the potential milk yield. MIN_VIT_REQ runs last because it raises a zero pregnancy week to
 * 1, a value CALC_IC must not see. REQ_DAIRY_CATLE builds the rows and the description on demand,
 * and OUTPUT formats the report from the same fields.
 */
#include "models/inra/dairy_cow.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

INRA_DAIRY_COW::INRA_DAIRY_COW(const DairyCowInputs& in) {
  static constexpr double kActivity[] = {0.95, 1.0, 1.1, 1.2, 1.3};
  // Activity codes 1 to 5 pick factors from 0.95 to 1.3 (code 3 gives 1.1). Any other code gives
  // 0, which zeroes the maintenance energy.
  NACTFACTOR = in.IAKTIV >= 1 && in.IAKTIV <= 5 ? kActivity[in.IAKTIV - 1] : 0.0;
  NPARITY = in.IPARITE;
  NCOWSTATE = in.ISVOKUR;
  NAGE = in.age;
  NLIVEWEIGHT = in.live_weight;
  NBCS = in.bcs;
  NMILKYIELD = in.milk_yield;
  NPEAKMILK = in.peak_milk;
  NMILKFAT = in.milk_fat;
  NMILKPROT = in.milk_protein;
  NLACTWEEK = in.lactation_week;
  // The insemination week counts in weeks of lactation; the week of insemination is pregnancy week 1.
  NPREGWEEK = in.insemination_week > 0 ? (NLACTWEEK - in.insemination_week) + 1 : 0.0;
  NCALFBW = in.calf_birth_weight;
  CALC_UFL_REQ();
  CALC_PDI_REQ();
  CALC_IC();
  MIN_VIT_REQ();
}

void INRA_DAIRY_COW::CALC_UFL_REQ() {
  NUFLMAINT = 0.0536 * std::pow(NLIVEWEIGHT, 0.75) * NACTFACTOR;
  // Growth is charged only under 40 months. At 24 months it is 3.14 - 1.848 = 1.292 UFL.
  NUFLGROWTH = NAGE < 40 ? 3.14 - 0.077 * NAGE : 0.0;
  // Only a cow in state 1 is charged for milk. A dry cow gets 0 whatever yield was entered.
  NUFLMILK = NCOWSTATE == 1 ? NMILKYIELD * (0.42 + 0.0053 * (NMILKFAT - 40) + 0.0032 * (NMILKPROT - 31)) : 0.0;
  // Energy for pregnancy starts in week 27, whereas the protein term below starts only after week
  // 27.
  NUFLPREG = NPREGWEEK >= 27 ? 0.000695 * NCALFBW * std::pow(NEBASE, 0.116 * NPREGWEEK) : 0.0;
  NUFLREQ = NUFLMAINT + NUFLGROWTH + NUFLMILK + NUFLPREG;
}

void INRA_DAIRY_COW::CALC_PDI_REQ() {
  NPDIEFF = 0.67;
  NPDIURIN = 0.312 * NLIVEWEIGHT;
  NPDISCURF = 0.2 * std::pow(NLIVEWEIGHT, 0.6) / NPDIEFF;
  NDMI = NLIVEWEIGHT * 2.5 / 100;
  NPDIFAECAL = NDMI * 19.8;
  NPDIMAINT = NPDIURIN + NPDISCURF + NPDIFAECAL;
  // A first-parity cow is charged growth protein at any age; an older cow is charged only under 40
  // months.
  NPDIGROWTH = NPARITY == 1 || NAGE < 40 ? (270 - 6.66 * NAGE) / NPDIEFF : 0.0;
  NPDIMILK = NMILKYIELD > 0 ? NMILKYIELD * NMILKPROT / NPDIEFF : 0.0;
  NPDIPREG = NPREGWEEK > 27 ? 0.0448 * NCALFBW * std::pow(NEBASE, 0.111 * NPREGWEEK) / NPDIEFF : 0.0;
  NPDIREQ = NPDIMAINT + NPDIGROWTH + NPDIMILK + NPDIPREG;
}

void INRA_DAIRY_COW::CALC_MYPOT() {
  const double wl = NLACTWEEK, wp = NPREGWEEK;
  const auto e = [this](double x) { return std::pow(NEBASE, x); };
  if (NPARITY == 1) {
    NMILKPOT = NPEAKMILK * (-0.55 + 1.66 * e(-0.0065 * wl) - 0.72 * e(-0.44 * wl) -
                            0.69 * e(kFirstLactationK * (45 - wp)));
  } else {
    NMILKPOT = NPEAKMILK * (-0.83 + 1.92 * e(-0.0083 * wl) - 0.74 * e(-0.88 * wl) - 0.5 * e(-0.12 * (45 - wp)));
  }
}

void INRA_DAIRY_COW::CALC_IC() {
  CALC_MYPOT();
  const double a = NPARITY == 1 ? 0.6 : 0.7;
  // Example for a first-parity cow: week 0 gives 0.6, and week 4 gives 0.6 + 0.4 x 0.632, about
  // 0.85.
  double fl = a + (1 - a) * (1 - std::exp(-0.25 * NLACTWEEK));
  double fg = 0.8 + 0.2 * (1 - std::exp(-0.25 * (40 - NPREGWEEK)));
  double fm = -0.1 + 1.1 * (1 - std::exp(-0.8 * NAGE));
  double fp = 0.91 + 0.115 / (1 + std::exp(0.13 * (90 - NPDIREQ / NUFLREQ)));
  // Any factor at zero or below is replaced by 1, so it cannot wipe out the capacity or flip its
  // sign.
  for (double* f : {&fl, &fg, &fm, &fp}) {
    if (*f <= 0) *f = 1.0;
  }
  // Cows under 600 kg are treated as 600 kg, so the weight term never goes negative.
  const double w = NLIVEWEIGHT < 600 ? 600 : NLIVEWEIGHT;
  NINTAKECAP = 14.25 + 0.015 * (w - 600) + 0.11 * NMILKPOT + (2.5 - NBCS);
  NINTAKECAP = NINTAKECAP * fl * fg * fm * fp;
}

void INRA_DAIRY_COW::MIN_VIT_REQ() {
  const double lw = NLIVEWEIGHT, my = NMILKYIELD;
  // Extra calcium for growth is charged only between 24 and 40 months. At 30 months it is -5.67 +
  // 8.03 = 2.36 g.
  const double gca = NAGE > 24 && NAGE < 40 ? -0.189 * NAGE + 8.03 : 0.0;
  const bool pregnant = NPREGWEEK > 0;
  // The week enters a logarithm below.
  if (NPREGWEEK <= 0) NPREGWEEK = 1;
  const double wp = NPREGWEEK;
  NCAABS = 0.663 * NDMI + 0.008 * lw + 1.21 * my + 23.5 / (1 + std::pow(NEBASE, 18.8 - 5.03 * std::log(wp))) + gca;
  const double gp = NAGE > 24 && NAGE < 40 ? -0.112 * NAGE + 4.76 : 0.0;
  NPABS = 0.83 * NDMI + 0.002 * lw + 0.87 * my + 7.38 / (1 + std::pow(NEBASE, 19.1 - 5.46 * std::log(wp))) + gp;
  dietary_calcium_phosphorus(*this);
  const bool late = wp >= 28;
  // Vitamin A is charged from week 28 of pregnancy or while the cow gives milk.
  NVITAREQ = late || my > 0 ? 110 * lw : 0.0;
  // The minerals count the end of pregnancy from the week after the vitamins do.
  cow_minerals_vitamins(*this, my, my > 0, wp > 28, late);
  // A milking cow that is not pregnant takes the milk branch of sodium; the week was checked before it
  // was raised to 1, or that branch could never be reached.
  NNAREQ = !pregnant && my > 0 ? 0.023 * lw + 0.45 * my : 0.015 * lw + (wp > 28 ? 1.3 : 0.0);
  dietary_magnesium(*this, kCattleMagnesium);
}

void INRA_DAIRY_COW::REQ_DAIRY_CATLE() {
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Lower, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      // The intake capacity is the one cell taken as written, 8 characters with 2 decimals.
      limit_row("UEL", "UEL/Day", Limit::Upper, fixed_width_number(NINTAKECAP, 8, 2)),
      limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 5, 2)),
      limit_row("PDI", "g/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
  };
  // The mineral rows follow the six fixed rows: absorbed minerals first, then the macro minerals,
  // DCAD and the vitamins.
  add_mineral_rows(ABMREQM, mineral_needs(*this),
                   joined({absorbed_rows(), macro_rows({"NA", "K", "CL", "S", "MG"}, 5, 1), {{"DCAD", "mEq/Day"}},
                           vitamin_rows(5)}));
  LDDEG = true;
  // The description is rebuilt after the rows, so it shows the pregnancy week as MIN_VIT_REQ left
  // it.
  AANIDESC = DESC_LACT_COW();
}

std::vector<std::string> INRA_DAIRY_COW::DESC_LACT_COW() const {
  return {
      NCOWSTATE == 1 ? "TYPE: PREGNANT/LACTATING COW" : "TYPE: DRY COW",
      "AGE (month): " + description_number(NAGE, 5, 0),
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "BODY CONDITION SCORE (0-5): " + description_number(NBCS, 5, 1),
      "MILK YIELD (Kg/Day): " + description_number(NMILKYIELD, 5, 2),
      "PEAK MILK YIELD (Kg/Day): " + description_number(NPEAKMILK, 5, 2),
      "MILK FAT TEST (g/Kg): " + description_number(NMILKFAT, 5, 2),
      "MILK PROTEIN TEST (g/Kg): " + description_number(NMILKPROT, 5, 2),
      "PREGNANCY DURATION (Weeks): " + description_number(NPREGWEEK, 5, 0),
      NPARITY == 2 ? "NUMBER OF LACTATIONS (Parity): >=2" : "NUMBER OF LACTATIONS (Parity): First",
  };
}

std::string INRA_DAIRY_COW::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::DairyCow).title,
                   NCOWSTATE == 1 ? "PREGNANT/LACTATING COW: " : "DRY COW: ", now, true);
  // A cow that is not pregnant was raised to week 1 for the minerals; the report shows it as 0, and
  // so a cow in her first week of pregnancy too.
  const double pregnancy_week = NPREGWEEK == 1 ? 0.0 : NPREGWEEK;
  r.requirement("AGE:", NAGE, 6, 2, " (month)", 37);
  r.field("LIVE WEIGHT: ", 37, description_number(NLIVEWEIGHT, 6, 2) + " (Kg)");
  r.requirement("PREGNANCY STATUS:", pregnancy_week, 6, 2, " (week)", 37);
  r.requirement("MILK YIELD:", NMILKYIELD, 6, 2, " (Kg/Day)", 37);
  r.requirement("PEAK MILK YIELD:", NPEAKMILK, 6, 2, " (Kg/Day)", 37);
  r.requirement("MILK FAT TEST:", NMILKFAT, 6, 2, " (g/Kg)", 37);
  r.requirement("MILK PROTEIN TEST:", NMILKPROT, 6, 2, " (g/Kg)", 37);
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, {
      {"DRY MATTER INTAKE (DMI):", NDMI, " (Kg/Day)"},
      {"INTAKE CAPACITY (UEL):", NINTAKECAP, " (UEL/Day)"},
      {"NET ENERGY NEED (UFL):", NUFLREQ, " (UFL/Day)"},
      {"METABOLIC PROTEIN NEED (PDI):", NPDIREQ, " (g/Day)"},
      {"CALCIUM NEED (Ca):", NCAREQ, " (g/Day)"},
      {"CALCIUM (Absorbable) NEED (Ca):", NCAABS, " (g/Day)"},
      {"PHOSPHORUS NEED (P):", NPREQ, " (g/Day)"},
      {"PHOSPHORUS (Absorbable) NEED (P):", NPABS, " (g/Day)"},
      {"MAGNESIUM NEED (Mg):", NMGREQ, " (g/Day)"},
      {"MAGNESIUM (Absorbable) NEED (Mg):", NMGABS, " (g/Day)"},
      {"SODIUM NEED (Na):", NNAREQ, " (g/Day)"},
      {"CHLORINE NEED (Cl):", NCLREQ, " (g/Day)"},
      {"POTASSIUM NEED (K):", NKREQ, " (g/Day)"},
      {"SULFUR NEED (S):", NSREQ, " (g/Day)"},
      {"VIT-A NEED:", NVITAREQ, " (IU/Day)"},
      {"VIT-D NEED:", NVITDREQ, " (IU/Day)"},
      {"VIT-E NEED:", NVITEREQ, " (IU/Day)"},
  });
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
