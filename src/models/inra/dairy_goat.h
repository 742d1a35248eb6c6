// The INRA 2018 dairy goat, milked, pregnant or both: dry-matter intake, net energy (UFL), PDI,
// minerals, vitamins and intake capacity (UEL); 19 requirement rows, 5 description lines and the report
// "Dairy_Goat_Nut_Need_Report.TXT".
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// What DAIRY_GOAT_DWIND hands over, read as numbers. The distances count only on pasture.
struct DairyGoatInputs {
  double age_months = 0, live_weight = 0, gain = 0, milk_yield = 0, milk_fat = 38, milk_protein = 34,
         lactation_week = 0, gestation_days = 0, concentrate = 0, ration_cp = 0, vertical_up_km = 0,
         vertical_down_km = 0, horizontal_km = 0;
  std::string breed = "Alpine";
  int pregnancies = 0;  // "Number of pregnancies:" 0-3
  int kids = 0;         // "Number of kids born (piece):" 0-3, the litter carried
  bool pasture = false;
};

class DAIRY_GOAT {
 public:
  explicit DAIRY_GOAT(const DairyGoatInputs& in);

  void DMI_CALC();
  void ENERGY_REQ();
  void PROT_REQ();
  void MIN_VIT_REQ();
  void IC_CALC();

  void NREQ_KECI();
  std::vector<std::string> DESC_KECI() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  double NAGEDAYS = 0, NLIVEWEIGHT = 0, NLWGAIN = 0, NMILKYIELD = 0, NMILKPROT = 0, NMILKFAT = 0, NLACTWEEK = 0,
         NINTAKECAP = 0, NUFLREQ = 0, NUFLMAINT = 0, NUFLMILK = 0, NSTDMILK = 0, NUFLACTIV = 0, NUFLGROWTH = 0,
         NUFLPREG = 0, NHORDIST = 0, NVERTUP = 0, NVERTDOWN = 0, NGESTDAYS = 0, NLITTERSIZE = 0;
  std::string CBREED;
  double NPDIEFF = 0, NPDIREQ = 0, NDMI = 0, NFECREF = 0, NPDIMILK = 0, NPDIMAINT = 0, NPDIFAECAL = 0,
         NPDIURIN = 0, NPDISCURF = 0, NPDIGROWTH = 0, NPDIPREG = 0;
  bool LPASTURE = false;
  double NAGEMONTH = 0, NCONCDM = 0, NRATIONCP = 0, NPREGCOUNT = 0;
  double NCAREQ = 0, NPREQ = 0, NCAABS = 0, NPABS = 0, NMGABSCOEF = 0, NMGABS = 0, NMGREQ = 0, NKREQ = 0,
         NNAREQ = 0, NCLREQ = 0, NSREQ = 0, NVITAREQ = 0, NVITDREQ = 0, NVITEREQ = 0;
  double NWEEKSTOKID = 0;

  bool alpine() const { return CBREED == "Alpine"; }
};

}  // namespace zelk::inra
