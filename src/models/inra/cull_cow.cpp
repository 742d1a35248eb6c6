/*
 * Computes a cull cow's needs from the inputs. The constructor copies the dialog values, then runs
 * IC_CALC, PROT_CALC and MIN_CALC in that order, because dry-matter intake derives from intake
 * capacity and the minerals from dry-matter intake. The energy need is not computed here: it
 * arrives in the inputs, and cull_cow_energy computes such a value from the tables of
 * cull_cow_table. REQ_CCOW must be called separately to fill the requirement rows and the
 * description, and OUTPUT renders the text report from the same fields. The unit string chosen in
 * the constructor decides the beef or dairy branch everywhere.
 */
#include "models/inra/cull_cow.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

// Both tables are function-local statics, built once on the first call and returned by reference,
// so callers may keep the reference.
const CullCowTable& cull_cow_table(bool dairy) {
  static const CullCowTable kBeef{"Beef breed",
                                  {500, 550, 600, 650, 700, 750, 800, 850, 900, 950},
                                  {4.48, 4.93, 5.37, 5.82, 6.27, 6.72, 7.17, 7.61, 8.06, 8.51},
                                  {0.6, 0.8, 1.0, 1.2, 1.4, 1.6},
                                  {1.59, 2.33, 3.15, 4.02, 4.95, 5.92},
                                  {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
                                  {0.29, 0.57, 0.86, 1.14, 1.43, 1.71, 2.0, 2.29, 2.57},
                                  {3, 4, 5, 6, 7, 8, 9},
                                  {0.11, 0.15, 0.19, 0.23, 0.27, 0.3, 0.34},
                                  {"Mini", "Small", "Middle", "High"},
                                  {1.019, 0.998, 0.997, 0.991}};
  static const CullCowTable kDairy{"Dairy breed",
                                   {500, 550, 600, 650, 700, 750, 800},
                                   {3.79, 4.17, 4.55, 4.93, 5.31, 5.69, 6.06},
                                   {0.6, 0.8, 1.0, 1.2, 1.4},
                                   {3.0, 4.06, 5.14, 6.22, 7.32},
                                   {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
                                   {0.16, 0.33, 0.49, 0.66, 0.82, 0.99, 1.15, 1.31, 1.48},
                                   {3, 4, 5, 6, 7},
                                   {0.48, 0.64, 0.81, 0.97, 1.13},
                                   {"Mini", "Small", "Middle", "High"},
                                   {1.0, 0.99, 0.98, 0.98}};
  return dairy ? kDairy : kBeef;
}

float cull_cow_energy(const CullCowTable& t, std::size_t weight, std::size_t gain, std::size_t score,
                      std::size_t age, std::size_t height) {
  float sum = static_cast<float>(t.weight_terms.at(weight));
  sum = sum + static_cast<float>(t.gain_terms.at(gain));
  sum = sum + static_cast<float>(t.score_terms.at(score));
  sum = sum + static_cast<float>(t.age_terms.at(age));
  return sum * static_cast<float>(t.height_factors.at(height));
}

CULL_COW::CULL_COW(const CullCowInputs& in) {
  CSIZE = in.size;
  CCOWTYPE = in.type;
  // Any type text other than "Beef breed", not only "Dairy breed", selects UFL and with it every
  // dairy branch below.
  CENUNIT = CCOWTYPE == "Beef breed" ? "UFV" : "UFL";
  NLIVEWEIGHT = in.live_weight;
  NGAIN = in.gain;
  NBCS = in.bcs;
  NAGE = in.age;
  NENERGYREQ = in.energy_need;
  // Order matters: PROT_CALC reads NINTAKECAP, and MIN_CALC reads NDMI.
  IC_CALC();
  PROT_CALC();
  MIN_CALC();
}

void CULL_COW::IC_CALC() {
  const double lw = NLIVEWEIGHT;
  // A dairy cow's capacity grows by 1.5 % of her weight on a base of 3.2 UEL, as the beef cow's does
  // (3.3 + 0.015 x LW); 3.2 times 1.5 % of the weight would give some 28 UEL at 600 kg.
  NINTAKECAP = beef() ? 0.22 * std::pow(lw, 0.55) : (3.2 + lw * 1.5 / 100) - 0.002 * lw * (NBCS - 2.5);
}

void CULL_COW::PROT_CALC() {
  const double lw = NLIVEWEIGHT;
  NPDIEFF = 0.45;
  // Intake is taken as 85 % of capacity, so a capacity of 7.42 UEB gives about 6.31 kg.
  NDMI = 0.85 * NINTAKECAP;
  NPDIFAECAL = NDMI * 18.9;
  NPDIURINE = 0.312 * lw;
  NPDISCURF = 0.2 * lw / NPDIEFF;
  NPDIREQ = NPDIFAECAL + NPDIURINE + NPDISCURF;
}

void CULL_COW::MIN_CALC() {
  NCAABS = 0.663 * NDMI + 0.008 * NLIVEWEIGHT;
  NPABS = 0.83 * NDMI + 0.002 * NLIVEWEIGHT;
  // NCAREQ and NPREQ, which OUTPUT prints, get no value anywhere else in this file.
  dietary_calcium_phosphorus(*this, 1);
}

void CULL_COW::REQ_CCOW() {
  // Nine rows in a fixed order. Empty rows carry a name and a unit but no limit. The capacity row
  // is an upper bound, and the other rows are lower bounds.
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Lower, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      limit_row(beef() ? "UEB" : "UEL", beef() ? "UEB/Day" : "UEL/Day", Limit::Upper, cell(NINTAKECAP, 5, 2)),
      limit_row(beef() ? "UFV" : "UFL", beef() ? "UFV/Day" : "UFL/Day", Limit::Lower, cell(NENERGYREQ, 5, 2)),
      limit_row("PDI", "g/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
      empty_row("DCAD", "mEq/Day"),
      limit_row("CAABS", "g/Day", Limit::Lower, cell(NCAABS, 5, 1)),
      limit_row("PABS", "g/Day", Limit::Lower, cell(NPABS, 5, 1)),
  };
  // Set only after the rows and the description have been rebuilt.
  LDDEG = true;
  AANIDESC = DESCCULL_COW();
}

std::vector<std::string> CULL_COW::DESCCULL_COW() const {
  return {
      "TYPE: " + CCOWTYPE,
      "AGE (year): " + description_number(NAGE, 5, 0),
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "LIVE WEIGHT GAIN (Kg): " + description_number(NGAIN, 5, 2),
      "CONDITION SCORE: " + description_number(NBCS, 5, 0),
  };
}

std::string CULL_COW::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::CullCow).title, "CULL COW:", now);
  r.field("TYPE:", 37, CCOWTYPE);
  // The age is shown here with two decimals, while the description rounds it to whole years.
  r.field("AGE:", 39, description_number(NAGE, 6, 2) + " (Yıl)");
  r.field("LIVE WEIGHT:", 37, description_number(NLIVEWEIGHT, 6, 2) + " (Kg)");
  need_lines(r, {
                    {"WEIGHT GAIN:", NGAIN, " (Kg/Day)", 37, 6},
                    {"BODY CONDITION SCORE:", NBCS, " (0-5)", 37, 6},
                });
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, {
                    {"DRY MATTER INTAKE (DMI):", NDMI, " (Kg/Day)"},
                    {beef() ? "INTAKE CAPACITY (UEB):" : "INTAKE CAPACITY (UEL):", NINTAKECAP,
                     beef() ? " (UEB/Day)" : " (UEL/Day)"},
                    {beef() ? "NET ENERGY NEED (UFV):" : "NET ENERGY NEED (UFL):", NENERGYREQ,
                     beef() ? " (UFV/Day)" : " (UFL/Day)"},
                    {"METABOLIC PROTEIN NEED (PDI):", NPDIREQ, " (g/Day)", 33, 10},
                    {"CALCIUM NEED (Ca):", NCAREQ, " (g/Day)", 37, 6},
                    {"CALCIUM (Absorbable) NEED (Ca):", NCAABS, " (g/Day)", 37, 6},
                    {"PHOSPHORUS NEED (P):", NPREQ, " (g/Day)", 37, 6},
                    {"PHOSPHORUS (Absorbable) NEED (P):", NPABS, " (g/Day)", 37, 6},
                });
  r.blank();
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
