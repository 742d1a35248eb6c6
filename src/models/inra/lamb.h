// The INRA 2018 growing and fattening lamb: dry-matter intake, energy (UFV), PDI and absorbable calcium
// and phosphorus looked up by live weight and daily gain in a table of 32 pairs, total calcium and
// phosphorus derived; 9 requirement rows, 3 description lines and the report
// "Growing_Fattening_Lamb_Nut_Need_report.TXT".
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// One pair of the requirement table: live weight (kg), gain (g/day) and what the lamb needs.
struct LambTableRow {
  int live_weight, gain;
  double dmi, ufv, pdi, caabs, pabs;
};
inline constexpr std::size_t kLambTableRows = 32;
const std::array<LambTableRow, kLambTableRows>& lamb_requirement_table();

// The gains the table holds for a live weight (g/day, in steps of 50); none for another weight.
std::vector<int> lamb_gains(int live_weight);

// What LAMB_GFINISH_DLG hands over: the chosen live weight (kg) and gain (g/day).
struct LambInputs {
  double live_weight = 15, gain = 100;
};

class INRA_LAMB_REQ {
 public:
  explicit INRA_LAMB_REQ(const LambInputs& in);

  // The table's row of the pair; FALSE (every need 0) for a pair the table lacks.
  bool GET_REQ_ARRAY();

  void NREQ_LAMB();
  std::vector<std::string> DESC_LAMB() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;
  bool found = false;  // the pair is in the table

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  double NLIVEWEIGHT = 0, NGAIN = 0, NDMI = 0, NENERGYREQ = 0, NPDIREQ = 0, NCAABS = 0, NPABS = 0, NCAREQ = 0,
         NPREQ = 0;
};

}  // namespace zelk::inra
