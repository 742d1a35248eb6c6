// The INRA 2018 dairy cow, lactating or dry: net energy (UFL), dry-matter intake, PDI, potential milk
// yield and intake capacity (UEL), minerals and vitamins; 19 requirement rows, 10 description lines and
// the report "PREGNANT_LACTATING_COW_NUT_NEED_REPORT.TXT".
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// What SVEREN_INEK_DLG hands over, read as numbers (an empty text is 0).
struct DairyCowInputs {
  int ISVOKUR = 1;  // 1 lactating, 2 dry
  int IPARITE = 2;  // 1 first birth, 2 more than one
  int IAKTIV = 1;   // activity 1-5
  double age = 40, live_weight = 0, bcs = 2.5, milk_yield = 0, peak_milk = 45, milk_fat = 38, milk_protein = 33,
         lactation_week = 0, insemination_week = 13, calf_birth_weight = 42;
};

class INRA_DAIRY_COW {
 public:
  explicit INRA_DAIRY_COW(const DairyCowInputs& in);

  void CALC_UFL_REQ();
  void CALC_PDI_REQ();
  void CALC_MYPOT();
  void CALC_IC();
  void MIN_VIT_REQ();

  void REQ_DAIRY_CATLE();
  std::vector<std::string> DESC_LACT_COW() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  double NLIVEWEIGHT = 0, NCALFBW = 0, NACTFACTOR = 0, NAGE = 0, NPREGWEEK = 0, NLACTWEEK = 0, NMILKYIELD = 0,
         NPEAKMILK = 0, NMILKFAT = 0, NMILKPROT = 0, NBCS = 0;
  int NCOWSTATE = 0, NPARITY = 0;
  double NEBASE = 2.718281;
  double NUFLMAINT = 0, NUFLGROWTH = 0, NUFLMILK = 0, NUFLPREG = 0, NUFLREQ = 0;
  double NPDIEFF = 0, NPDIURIN = 0, NPDISCURF = 0, NPDIFAECAL = 0, NPDIMAINT = 0, NPDIGROWTH = 0, NPDIMILK = 0,
         NPDIPREG = 0, NPDIREQ = 0, NDMI = 0;
  double NMILKPOT = 0, NINTAKECAP = 0;
  double NCAABS = 0, NPABS = 0, NMGABS = 0, NCAREQ = 0, NPREQ = 0, NMGREQ = 0, NMGABSCOEF = 0, NNAREQ = 0,
         NKREQ = 0, NCLREQ = 0, NSREQ = 0, NVITAREQ = 0, NVITDREQ = 0, NVITEREQ = 0;

  // The first-lactation pregnancy coefficient of the potential milk yield: -0.16, a pregnancy effect of
  // the later-lactation kind (a whole -16 would erase the term for every pregnancy).
  static constexpr double kFirstLactationK = -0.16;
};

}  // namespace zelk::inra
