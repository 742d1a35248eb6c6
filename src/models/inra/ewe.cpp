/*
 * Computes the daily energy, protein, mineral, vitamin and intake needs of a milked or suckling
 * ewe, possibly in late pregnancy, from EweInputs. The constructor copies the inputs into the
 * public fields and derives the days of gestation. It then runs MAINT_REQ, PROT_REQ, MIN_REQ,
 * WIT_REQ and IC_CALC in that order. NREQ_SEWE turns the results into requirement rows and
 * description lines, and OUTPUT writes the text report from the same fields. Minerals and vitamins
 * go through shared small-ruminant helpers, with kEweRow supplying the ewe's late-pregnancy and
 * milk terms.
 */
#include "models/inra/ewe.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/inra/small_ruminant_report.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

// What the end of pregnancy and milk add for a ewe, and her gain terms.
constexpr SmallRuminantRow kEweRow{.mg_late = 0.03, .mg_milk = 0.18, .k_late = 0.2, .k_milk = 1.4, .cl_gain = 0.7,
                                   .cl_milk = 0.15, .vit_a_late = 152, .vit_e_late = 6};

}  // namespace

DAIRY_SEWE_SYSTEM::DAIRY_SEWE_SYSTEM(const EweInputs& in) {
  NLIVEWEIGHT = in.live_weight;
  NLWGAIN = in.gain;
  NADULTWEIGHT = in.adult_weight;
  NBCS = in.bcs;
  NMILKYIELD = in.milk_yield;
  NMILKFAT = in.milk_fat;
  NMILKPROT = in.milk_protein;
  NLACTDAYS = in.lactation_days;
  NWEEKSTOLAMB = in.weeks_to_lambing;
  NLITTERWT = in.litter_weight;
  NLITTERGAIN = in.litter_gain;
  NLITTERSIZE = in.litter_size;
  CDISTANCE = in.distance;
  // Only the class "More" keeps the vertical and horizontal distances; every other class zeroes
  // them, so MAINT_REQ adds walking energy for "More" alone.
  const bool walking = CDISTANCE == "More";
  NVERTDIST = walking ? in.vertical_km : 0.0;
  NHORDIST = walking ? in.horizontal_km : 0.0;
  LWEANED = in.weaned;
  // Pregnancy lasts 21 weeks.
  NGESTDAYS = NWEEKSTOLAMB > 0 ? (21 - NWEEKSTOLAMB) * 7 : 0.0;
  // NGESTDAYS counts days already pregnant: 4 weeks to lambing gives (21 − 4) × 7 = 119, and 0
  // weeks gives 0. PROT_REQ sets NDMI, which MIN_REQ reads, so this order must hold.
  MAINT_REQ();
  PROT_REQ();
  MIN_REQ();
  WIT_REQ();
  IC_CALC();
}

void DAIRY_SEWE_SYSTEM::MAINT_REQ() {
  const double lw = NLIVEWEIGHT, w = NWEEKSTOLAMB, litter = NLITTERWT, g = NLITTERGAIN, d = NLACTDAYS;
  // Maintenance scales with metabolic weight lw^0.75; the two middle distance classes raise it by
  // 10% or 20%, while "Inside" and "More" leave it unchanged.
  NUFLMAINT = 0.0345 * std::pow(lw, 0.75);
  NUFLACTIV = 0;
  if (CDISTANCE == "0<-<5 km") NUFLMAINT *= 1.1;
  if (CDISTANCE == "5-8 km") NUFLMAINT *= 1.2;
  // Walking: 0.62 kcal per kg of live weight and horizontal km, 6.69 per kg and vertical km.
  if (CDISTANCE == "More" && NVERTDIST > 0 && NHORDIST > 0) {
    // Example: 60 kg, 4 km horizontal and 0.2 km vertical give 60 × (2.48 + 1.338) / 1000 / 1.76 ≈
    // 0.13 UFL/day.
    NUFLACTIV = lw * (0.62 * NHORDIST + 6.69 * NVERTDIST) / 1000 / 1.76;
  }
  NUFLPREG = late_pregnancy() ? -0.0145 * w * litter + 0.0896 * litter - 0.0096 * w + 0.0751 : 0.0;
  // A weaned ewe's milk energy comes from her yield with its fat and protein; a suckling ewe's
  // comes from her litter's gain and the days of lactation instead.
  NUFLMILK = LWEANED ? 0.686 * NMILKYIELD * (0.0071 * NMILKFAT + 0.043 * NMILKPROT + 0.2224)
                     : -0.0274 * g * d - 0.0007 * d + 3.66 * g + 0.0602;
  // Body gain counts only up to 100 days of gestation; a ewe that is not pregnant has NGESTDAYS 0
  // and qualifies, one in late pregnancy (at least 105 days) does not.
  NUFLGROWTH = NLWGAIN > 0 && NGESTDAYS <= 100 ? 0.28 * NLWGAIN / 100 : 0.0;
  NUFLREQ = NUFLMAINT + NUFLACTIV + NUFLPREG + NUFLMILK + NUFLGROWTH;
}

void DAIRY_SEWE_SYSTEM::PROT_REQ() {
  const double lw = NLIVEWEIGHT, w = NWEEKSTOLAMB, litter = NLITTERWT, g = NLITTERGAIN, d = NLACTDAYS;
  NPDIEFF = 0.58;
  // NFECREF is the constant 915 × 0.44 = 402.6, so faecal PDI varies only with NDMI.
  NFECREF = 915 * (1 - 0.56);
  // Intake is taken as 2.09% of live weight, e.g. 1.254 kg for 60 kg; MIN_REQ reuses this NDMI.
  NDMI = lw * (2.09 / 100);
  NPDIFAECAL = NDMI * (0.5 * (5.7 + 0.074 * NFECREF)) / NPDIEFF;
  NPDIURIN = 0.312 * lw;
  NPDISCURF = 0.2 * std::pow(lw, 0.6) / NPDIEFF;
  NPDIMAINT = NPDIFAECAL + NPDIURIN + NPDISCURF;
  NPDIMETW = 0.22 * std::pow(lw, 0.75) / NPDIEFF;
  // NPDIPREG is set only in late pregnancy and otherwise keeps its initial 0. While NPDIEFF is
  // 0.58, the × 0.58 / NPDIEFF factor equals 1, here and in the suckling milk term.
  if (late_pregnancy()) NPDIPREG = ((-1.28 * w * litter + 12.6 * litter - 3.41 * w + 17.6) * 0.58) / NPDIEFF;
  // A suckling ewe's milk follows her litter's gain in the first 14 weeks, then her yield.
  NPDIMILK = !LWEANED && d / 7 <= 14 ? ((-3.22 * g * d - 0.018 * d + 420 * g + 4.64) * 0.58) / NPDIEFF
                                     : NMILKYIELD * NMILKPROT / NPDIEFF;
  NPDIGROWTH = NLWGAIN > 0 && NGESTDAYS <= 100 ? 0.13 * NLWGAIN / NPDIEFF : 0.0;
  NPDIREQ = NPDIMAINT + NPDIMETW + NPDIPREG + NPDIMILK + NPDIGROWTH;
}

void DAIRY_SEWE_SYSTEM::MIN_REQ() {
  const double lw = NLIVEWEIGHT, a = NADULTWEIGHT, g = NLWGAIN, gk = g / 1000, w = NWEEKSTOLAMB, litter = NLITTERWT,
               my = NMILKYIELD;
  const bool late = late_pregnancy(), milk = lactating();
  // The ratio is 1 for a ewe at her adult weight and above 1 for a lighter one, raising the Ca and
  // P per gram of gain.
  const double maturity = std::pow(a, 0.28) * std::pow(lw, -0.28);
  NCAABS = 2 * (0.67 * NDMI + 0.01 * lw) + 0.015 * lw + ((6.75 * maturity + 1.2) / 1000) * g +
           (late ? (0.0093 * w * w - 0.127 * w + 0.571) * litter + 0.263 : 0.0) + 1.9 * my;
  NPABS = 0.905 * NDMI + 0.002 * lw + 0.3 + ((3.19 * maturity + 1.2) / 1000) * g +
          (late ? (-0.03 * w + 0.24) * litter - 0.04 * w + 0.33 : 0.0) + 1.5 * my;
  // NCAABS and NPABS are filled before the Ca and P helper receives the whole object.
  dietary_calcium_phosphorus(*this);
  small_ruminant_minerals(*this, kEweRow, gk, late, milk);
  // Sodium adds 0.023 g per kg and 0.45 g per unit of yield only while lactating, and 0.3 g in
  // late pregnancy.
  NNAREQ = 0.015 * lw + (milk ? 0.023 * lw : 0.0) + 0.9 * gk + (late ? 0.3 : 0.0) + (milk ? 0.45 * my : 0.0);
  dietary_magnesium(*this, kSmallRuminantMagnesium);
}

void DAIRY_SEWE_SYSTEM::WIT_REQ() {
  small_ruminant_vitamins(*this, kEweRow, late_pregnancy(), lactating());
}

void DAIRY_SEWE_SYSTEM::IC_CALC() {
  // base falls as body condition rises: BCS 2.5 and 60 kg give 0.075 × 60^0.75 ≈ 0.075 × 21.56 ≈
  // 1.62.
  const double base = (0.1 - 0.01 * NBCS) * std::pow(NLIVEWEIGHT, 0.75), g = NLITTERGAIN, d = NLACTDAYS;
  // A ewe that is not pregnant has NGESTDAYS 0, so she takes the base here whatever her milk; the
  // later branches need milk and more than 100 days of gestation.
  if (NMILKYIELD == 0 || NGESTDAYS <= 100) {
    NINTAKECAP = base;
  } else if (late_pregnancy()) {
    NINTAKECAP = base + 0.0503 * NLITTERWT - 0.152 * NLITTERSIZE;
  } else {
    // The lactation week picks the band: weeks 1–3 take 80% of the early capacity, weeks 4–6 all
    // of it, and weeks 7–20 the base plus a term in days and litter gain. Any other week takes the
    // base.
    const double week = MROUND(d / 7, 0);
    if (week >= 1 && week <= 3) {
      NINTAKECAP = 0.8 * (3.0 * g + base);
    } else if (week > 3 && week <= 6) {
      NINTAKECAP = 3.0 * g + base;
    } else if (week >= 7 && week <= 20) {
      NINTAKECAP = base + (-0.027 * d * g + 3.244 * g - 0.001 * d);
    } else {
      NINTAKECAP = base;
    }
  }
}

void DAIRY_SEWE_SYSTEM::NREQ_SEWE() {
  // The constructor does not run this, so ABMREQM, LDDEG and AANIDESC stay empty or false until it
  // is called. The rows come in a fixed order: six energy and protein rows, then CA, CAABS, P,
  // PABS, NA, CL, K, S, MG, three vitamins, and the empty EB and DCAD rows, 20 in all.
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Lower, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      limit_row("UEL", "UEL/Day", Limit::Upper, cell(NINTAKECAP, 6, 2)),
      limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 6, 2)),
      limit_row("PDI", "PDI/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
  };
  add_mineral_rows(ABMREQM, mineral_needs(*this),
                   joined({absorbed_rows(), macro_rows({"NA", "CL", "K", "S", "MG"}, 6, 0), vitamin_rows(6),
                           {{"EB", "meQ/Day"}, {"DCAD", "meQ/Day"}}}));
  LDDEG = true;
  AANIDESC = DESC_SUCKLING_EWE();
}

std::vector<std::string> DAIRY_SEWE_SYSTEM::DESC_SUCKLING_EWE() const {
  return {
      "TYPE: LACTATING/SUCKLING SHEEP",
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 3),
      "LIVE WEIGHT GAIN (g/Day): " + description_number(NLWGAIN, 5, 3),
      "ADULT WEIGHT (Kg): " + description_number(NADULTWEIGHT, 5, 3),
      "BODY CONDITION SCORE (1-5) : " + description_number(NBCS, 5, 3),
      "MILK YIELD (lit/Day): " + description_number(NMILKYIELD, 5, 3),
      "MILK FAT TEST (g/Lit): " + description_number(NMILKFAT, 5, 3),
      "MILK PROTEIN (g/Lit): " + description_number(NMILKPROT, 5, 3),
  };
}

std::string DAIRY_SEWE_SYSTEM::OUTPUT(const std::tm& now) const {
  ReportText r;
  // OUTPUT only reads fields, so it does not depend on NREQ_SEWE; the seven input lines pad their
  // labels to 37 characters.
  inra_report_head(r, inra_kind_row(InraKind::Ewe).title, "LACTATING/SUCKLING SHEEP: ", now);
  need_lines(r, {
                    {"LIVE WEIGHT: ", NLIVEWEIGHT, " (kg)", 37},
                    {"LIVE WEIGHT GAIN: ", NLWGAIN, " (g/Day)", 37},
                    {"BODY CONDITION SCORE: ", NBCS, " (1-5)", 37},
                    {"ADULT WEIGHT: ", NADULTWEIGHT, " (kg)", 37},
                    {"MILK YIELD: ", NMILKYIELD, " (Lit/Day)", 37},
                    {"MILK FAT CONTENT: ", NMILKFAT, " (g/Lit)", 37},
                    {"MILK PROTEIN CONTENT: ", NMILKPROT, " (g/Lit)", 37},
                });
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, small_ruminant_needs(*this, "SODIUM REQUIREMENT (Na): "));
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
