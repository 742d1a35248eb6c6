/*
 * Computes a growing kid's daily requirements entirely in the GOAT_GROW constructor, in a fixed
 * order: energy, then protein and intake, then minerals, then intake capacity. The order matters
 * because MIN_CALC uses NDMI, which PROT_REQ sets. NREQ_GROWG is called separately to pack the
 * results into requirement rows and the description lines. OUTPUT formats the same members as
 * report text.
 */
#include "models/inra/young_goat.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

GOAT_GROW::GOAT_GROW(const YoungGoatInputs& in) {
  NAGEMONTH = in.age_months;
  // Converts months to days at 30.416 days per month; 6 months gives 182.5 days.
  NAGEDAYS = NAGEMONTH * 30.416;
  NLIVEWEIGHT = in.live_weight;
  NLWGAIN = in.gain;
  NADULTWEIGHT = in.adult_weight;
  CGENDER = in.gender;
  CBREED = in.breed;
  ENERGY_REQ2();
  PROT_REQ();
  MIN_CALC();
  ICAP();
}

void GOAT_GROW::ENERGY_REQ2() {
  // Maintenance scales with metabolic weight: 20 kg gives 20^0.75 ≈ 9.457, times 0.0406 ≈ 0.384
  // UFL.
  NUFLMAINT = 0.0406 * std::pow(NLIVEWEIGHT, 0.75);
  // The growth term depends only on age and breed, not on NLWGAIN, and shrinks with age. Any breed
  // text other than "Alpine" takes the second curve; at day 0 an Alpine kid gets 0.506 / 1.76 ≈
  // 0.288 UFL.
  NUFLGROWTH = (alpine() ? 0.506 * std::exp(-0.00239 * NAGEDAYS) : 0.53 * std::exp(-0.00198 * NAGEDAYS)) / 1.76;
  NUFLREQ = NUFLMAINT + NUFLGROWTH;
}

void GOAT_GROW::PROT_REQ() {
  const double lw = NLIVEWEIGHT;
  NFECREF = 300.0;
  NPDIEFF = 0.5;
  // Dry matter intake is set here, and MIN_CALC later reads it for both absorbable minerals.
  NDMI = 0.065 * std::pow(lw, 0.75);
  // With NFECREF at 300, 0.5 × (5.7 + 22.2) = 13.95, and dividing by the efficiency of 0.5 gives
  // 27.9 × NDMI.
  NPDIFAECAL = NDMI * (0.5 * (5.7 + 0.074 * NFECREF)) / NPDIEFF;
  NPDIURIN = 0.312 * lw;
  NPDISCURF = 0.2 * std::pow(lw, 0.6) / NPDIEFF;
  NPDIMAINT = NPDIFAECAL + NPDIURIN + NPDISCURF;
  NPDIGROWTH = (alpine() ? 30 * std::exp(-0.00281 * NAGEDAYS) : 31 * std::exp(-0.00235 * NAGEDAYS)) / NPDIEFF;
  NPDIREQ = NPDIMAINT + NPDIGROWTH;
}

void GOAT_GROW::MIN_CALC() {
  // The maturity factor is (adult / live)^0.28; an adult weight of 60 kg at 30 kg gives 2^0.28 ≈
  // 1.214. It scales the gain terms of both minerals.
  const double lw = NLIVEWEIGHT, maturity = std::pow(NADULTWEIGHT, 0.28) * std::pow(lw, -0.28);
  NCAABS = 0.67 * NDMI + 0.01 * lw + 6.75 * maturity * NLWGAIN;
  NPABS = 0.3 + 0.905 * NDMI + 0.002 * lw + (1.2 + 3.19 * maturity) * NLWGAIN;
  dietary_calcium_phosphorus(*this);
}

void GOAT_GROW::ICAP() { NINTAKECAP = 0.08 * std::pow(NLIVEWEIGHT, 0.75); }

// Lower limits for UFL, PDI and the minerals, an upper limit for UEL and a fixed DMI. The DM, RPB,
// EB and DCAD rows carry no value.
void GOAT_GROW::NREQ_GROWG() {
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Fixed, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      limit_row("UEL", "UEL/Day", Limit::Upper, cell(NINTAKECAP, 6, 2)),
      limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 6, 2)),
      limit_row("PDI", "PDI/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
      limit_row("CAABS", "g/Day", Limit::Lower, cell(NCAABS, 5, 1)),
      limit_row("PABS", "g/Day", Limit::Lower, cell(NPABS, 5, 1)),
      empty_row("EB", "meQ/Day"),
      empty_row("DCAD", "meQ/Day"),
  };
  LDDEG = true;
  AANIDESC = DESC_KECI();
}

std::vector<std::string> GOAT_GROW::DESC_KECI() const {
  return {
      "TYPE: YOUNG/GROWING GOAT",
      "REFERENCE BREED: " + CBREED,
      "GENDER: " + CGENDER,
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 6, 0),
      "WEIGHT GAIN (Kg/Day): " + description_number(NLWGAIN, 6, 3),
  };
}

std::string GOAT_GROW::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::YoungGoat).title, "YOUNG/GROWING-CAPRICORN/CHEBICH: ", now);
  // Pads text shorter than 8 characters on the left to width 8, so "Male" becomes four spaces then
  // "Male"; longer text is left as is.
  const auto text = [](const std::string& t) { return t.size() < 8 ? std::string(8 - t.size(), ' ') + t : t; };
  r.field("GENDER: ", 37, text(CGENDER));
  r.field("REFERENCE BREED: ", 37, text(CBREED));
  need_lines(r, {
                    {"LIVE WEIGHT: ", NLIVEWEIGHT, " (Kg)", 37, 8, 3},
                    {"LIVE WEIGHT GAIN: ", NLWGAIN, " (Kg/Day)", 37, 8, 3},
                });
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, {
                    {"DRY MATTER INTAKE (DMI): ", NDMI, " (Kg/Day)", 37, 8, 3},
                    {"INTAKE CAPACITY (UEL): ", NINTAKECAP, " (UEL/Day)", 37, 8, 3},
                    {"NET ENERGY NEED (UFL): ", NUFLREQ, " (UFL/Day)", 37, 8, 3},
                    {"METABOLIC PROTEIN NEED (PDI): ", NPDIREQ, " (g/Day)", 37, 8, 3},
                    {"CALCIUM NEED (Ca): ", NCAREQ, " (g/Day)", 37, 6, 3, 8},
                    {"CALCIUM (Absorbable) NEED (Ca): ", NCAABS, " (g/Day)", 37, 6, 3, 8},
                    {"PHOSPHORUS NEED (P): ", NPREQ, " (g/Day)", 37, 6, 3, 8},
                    {"PHOSPHORUS (Absorbable) NEED (P): ", NPABS, " (g/Day)", 37, 6, 3, 8},
                });
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
