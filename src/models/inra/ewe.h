// The INRA 2018 ewe that is milked, suckles her lambs or is in late pregnancy: net energy (UFL) with the
// grazing distance, PDI, minerals, vitamins and intake capacity (UEL); 20 requirement rows, 8
// description lines and the report "Milking_Suckling_Sheep_Nut_Requirements.TXT".
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// The grazing-distance classes of SEWE_SD_DLG.
inline constexpr const char* kEweDistances[] = {"Inside", "0<-<5 km", "5-8 km", "More"};

// What SEWE_SD_DLG hands over, read as numbers. The distances count only for "More".
struct EweInputs {
  double live_weight = 0, gain = 0, adult_weight = 0, bcs = 2.5, milk_yield = 0, milk_fat = 79,
         milk_protein = 62, lactation_days = 0, weeks_to_lambing = 0, litter_weight = 8, litter_gain = 0,
         litter_size = 2, vertical_km = 0, horizontal_km = 0;
  std::string distance = "Inside";
  bool weaned = false;
};

class DAIRY_SEWE_SYSTEM {
 public:
  explicit DAIRY_SEWE_SYSTEM(const EweInputs& in);

  void MAINT_REQ();
  void PROT_REQ();
  void MIN_REQ();
  void WIT_REQ();
  void IC_CALC();

  void NREQ_SEWE();
  std::vector<std::string> DESC_SUCKLING_EWE() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  double NLIVEWEIGHT = 0, NADULTWEIGHT = 0, NLWGAIN = 0, NDMI = 0, NUFLREQ = 0, NUFLMAINT = 0, NUFLACTIV = 0,
         NUFLPREG = 0, NUFLGROWTH = 0, NHORDIST = 0, NVERTDIST = 0, NWEEKSTOLAMB = 0, NLITTERSIZE = 0,
         NLITTERWT = 0, NLITTERGAIN = 0, NUFLMILK = 0, NMILKYIELD = 0, NLACTDAYS = 0, NMILKFAT = 0, NMILKPROT = 0;
  bool LWEANED = false;
  std::string CDISTANCE;
  double NPDIEFF = 0, NPDIREQ = 0, NPDIMETW = 0, NPDIMILK = 0, NPDIGROWTH = 0, NPDIPREG = 0, NPDIMAINT = 0,
         NPDIFAECAL = 0, NPDIURIN = 0, NPDISCURF = 0, NFECREF = 0;
  double NCAABS = 0, NPABS = 0, NCAREQ = 0, NPREQ = 0, NMGABS = 0, NMGABSCOEF = 0, NMGREQ = 0, NGESTDAYS = 0,
         NINTAKECAP = 0, NBCS = 0, NKREQ = 0, NNAREQ = 0, NCLREQ = 0, NSREQ = 0, NVITAREQ = 0, NVITEREQ = 0,
         NVITDREQ = 0;

  // The last six weeks before lambing. Weeks 0 mean a ewe that is not pregnant.
  bool late_pregnancy() const { return NWEEKSTOLAMB > 0 && NWEEKSTOLAMB <= 6; }
  bool lactating() const { return NMILKYIELD > 0; }
};

}  // namespace zelk::inra
