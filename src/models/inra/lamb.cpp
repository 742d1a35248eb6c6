/*
 * The growing or fattening lamb's model. The constructor looks up the weight and gain pair in a
 * constant table and records in `found` whether the pair was there. It then derives total calcium
 * and phosphorus by dividing the absorbed amounts by the coefficients 0.4 and 0.6. For 25 kg at
 * 200 g, the absorbed 2.3 and 1.8 give 5.75 and 3.0. NREQ_LAMB must run before ABMREQM and
 * AANIDESC are read. OUTPUT needs only what the constructor set.
 */
#include "models/inra/lamb.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

// Built once as a static constexpr, ordered by weight and then by gain. Weight 15 has 4 gains, 20
// and 25 have 5 each, and 30, 35 and 40 have 6 each, making the 32 rows.
const std::array<LambTableRow, kLambTableRows>& lamb_requirement_table() {
  static constexpr std::array<LambTableRow, kLambTableRows> kTable{{
      {15, 100, 0.52, 0.48, 50, 1.3, 1.0},  {15, 150, 0.62, 0.58, 64, 1.8, 1.3},  {15, 200, 0.72, 0.68, 77, 2.3, 1.6},
      {15, 250, 0.82, 0.78, 90, 2.8, 1.9},  {20, 100, 0.63, 0.57, 58, 1.4, 1.1},  {20, 150, 0.72, 0.67, 71, 1.8, 1.4},
      {20, 200, 0.82, 0.77, 85, 2.3, 1.7},  {20, 250, 0.92, 0.87, 98, 2.7, 1.9},  {20, 300, 1.02, 0.97, 112, 3.2, 2.2},
      {25, 150, 0.83, 0.76, 79, 1.8, 1.5},  {25, 200, 0.93, 0.86, 93, 2.3, 1.8},  {25, 250, 1.03, 0.96, 106, 2.7, 2.0},
      {25, 300, 1.13, 1.06, 119, 3.1, 2.3}, {25, 350, 1.23, 1.17, 133, 3.6, 2.5}, {30, 150, 0.94, 0.85, 87, 1.9, 1.6},
      {30, 200, 1.04, 0.95, 100, 2.3, 1.9}, {30, 250, 1.14, 1.05, 114, 2.7, 2.1}, {30, 300, 1.24, 1.16, 127, 3.1, 2.4},
      {30, 350, 1.33, 1.26, 141, 3.5, 2.6}, {30, 400, 1.43, 1.36, 154, 3.9, 2.9}, {35, 150, 1.04, 0.94, 95, 1.9, 1.7},
      {35, 200, 1.14, 1.04, 108, 2.3, 2.0}, {35, 250, 1.24, 1.14, 122, 2.7, 2.2}, {35, 300, 1.34, 1.25, 135, 3.1, 2.5},
      {35, 350, 1.44, 1.35, 148, 3.5, 2.7}, {35, 400, 1.54, 1.45, 162, 3.9, 2.9}, {40, 150, 1.15, 1.03, 104, 2.0, 1.8},
      {40, 200, 1.25, 1.13, 116, 2.4, 2.1}, {40, 250, 1.35, 1.23, 129, 2.8, 2.3}, {40, 300, 1.45, 1.34, 143, 3.1, 2.6},
      {40, 350, 1.55, 1.44, 156, 3.5, 2.8}, {40, 400, 1.65, 1.54, 170, 3.9, 3.0},
  }};
  return kTable;
}

// Gains come back in table order, so they ascend: 20 kg gives 100, 150, 200, 250, 300, and 22 kg
// gives an empty vector.
std::vector<int> lamb_gains(int live_weight) {
  std::vector<int> gains;
  for (const LambTableRow& row : lamb_requirement_table()) {
    if (row.live_weight == live_weight) gains.push_back(row.gain);
  }
  return gains;
}

// When the pair is missing, every need stays 0 and the calcium step below yields 0 / 0.4 = 0.
INRA_LAMB_REQ::INRA_LAMB_REQ(const LambInputs& in) {
  NLIVEWEIGHT = in.live_weight;
  NGAIN = in.gain;
  found = GET_REQ_ARRAY();
  dietary_calcium_phosphorus(*this);
}

bool INRA_LAMB_REQ::GET_REQ_ARRAY() {
  // The key is the weight's digits followed by the gain's (25 kg, 200 g: 25200).
  const long key = std::lround(NLIVEWEIGHT) * 1000 + std::lround(NGAIN);
  for (const LambTableRow& row : lamb_requirement_table()) {
    // The `1000L` widens the table's int weight to long, matching the key's type.
    if (row.live_weight * 1000L + row.gain != key) continue;
    NDMI = row.dmi;
    NENERGYREQ = row.ufv;
    NPDIREQ = row.pdi;
    NCAABS = row.caabs;
    NPABS = row.pabs;
    return true;
  }
  return false;
}

// Only DMI, UFV, PDI and the four calcium and phosphorus rows carry a lower limit; DM and RPB go
// in as empty rows.
void INRA_LAMB_REQ::NREQ_LAMB() {
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Lower, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      // The lamb's energy is in UFV: under the UFL key it would limit the ration's UFL.
      limit_row("UFV", "UFV/Day", Limit::Lower, cell(NENERGYREQ, 6, 2)),
      limit_row("PDI", "PDI/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
      limit_row("CA", "g/Day", Limit::Lower, cell(NCAREQ, 5, 1)),
      limit_row("CAABS", "g/Day", Limit::Lower, cell(NCAABS, 5, 1)),
      limit_row("P", "g/Day", Limit::Lower, cell(NPREQ, 5, 1)),
      limit_row("PABS", "g/Day", Limit::Lower, cell(NPABS, 5, 1)),
  };
  LDDEG = true;
  AANIDESC = DESC_LAMB();
}

// The gain is printed with 3 decimals although the table gains are whole numbers.
std::vector<std::string> INRA_LAMB_REQ::DESC_LAMB() const {
  return {
      "TYPE: GROWING/FATTENING LAMB",
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "WEIGHT GAIN (g/Day): " + description_number(NGAIN, 5, 3),
  };
}

// A const method reading only fields the constructor set, so a report can be written without
// calling NREQ_LAMB.
std::string INRA_LAMB_REQ::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::Lamb).title, "LAMB-GROWING/FATTENING: ", now);
  need_lines(r, {{"LIVE WEIGHT: ", NLIVEWEIGHT, " (kg)", 37}, {"LIVE WEIGHT GAIN: ", NGAIN, " (g/Day)", 37}});
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, {
                    {"DRY MATTER INTAKE (DMI): ", NDMI, " (Kg/Day)", 37},
                    {"NET ENERGY NEED (UFV): ", NENERGYREQ, " (UFV/Day)", 37},
                    {"METABOLIC PROTEIN NEED (PDI): ", NPDIREQ, " (g/Day)", 37},
                    {"CALCIUM NEED (Ca): ", NCAREQ, " (g/Day)", 37, 6, 2, 8},
                    {"CALCIUM (Absorbable) NEED (Ca): ", NCAABS, " (g/Day)", 37, 6, 2, 8},
                    {"PHOSPHORUS NEED (P): ", NPREQ, " (g/Day)", 37, 6, 2, 8},
                    {"PHOSPHORUS (Absorbable) NEED (P): ", NPABS, " (g/Day)", 37, 6, 2, 8},
                });
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
