// The INRA 2018 growing or breeding young goat (kid): net energy (UFL), intake, PDI, calcium and
// phosphorus and intake capacity (UEL); 10 requirement rows, 5 description lines and the report
// "BYoung_Kid_Chebich_Nut_Requirment_Report.TXT".
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// What GROW_YGOAT_WIND hands over, read as numbers.
struct YoungGoatInputs {
  double age_months = 0, live_weight = 0, gain = 0, adult_weight = 0;
  std::string gender = "Male";
  std::string breed = "Alpine";
};

class GOAT_GROW {
 public:
  explicit GOAT_GROW(const YoungGoatInputs& in);

  void ENERGY_REQ2();
  void PROT_REQ();
  void MIN_CALC();
  void ICAP();

  void NREQ_GROWG();
  std::vector<std::string> DESC_KECI() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  double NAGEMONTH = 0, NAGEDAYS = 0, NLIVEWEIGHT = 0, NLWGAIN = 0, NADULTWEIGHT = 0;
  std::string CGENDER, CBREED;
  double NUFLMAINT = 0, NUFLGROWTH = 0, NUFLREQ = 0, NFECREF = 0, NPDIEFF = 0, NDMI = 0, NPDIFAECAL = 0,
         NPDIURIN = 0, NPDISCURF = 0, NPDIMAINT = 0, NPDIGROWTH = 0, NPDIREQ = 0, NCAABS = 0, NPABS = 0,
         NCAREQ = 0, NPREQ = 0, NINTAKECAP = 0;

  bool alpine() const { return CBREED == "Alpine"; }
};

}  // namespace zelk::inra
