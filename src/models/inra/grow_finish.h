// The INRA 2018 growing and fattening cattle: from one of fourteen reference types, the live weight and
// the gain, the daily lipid and protein deposited, then energy (UFV above 1.0 kg/day, UFL otherwise),
// intake capacity, PDI, minerals and vitamins; 20 requirement rows, 4 description lines and the report
// "Growing_Fattening_Nut_Need-Report.TXT".
#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// A reference type: the caption INRA_TS_FORM shows, W1 and W2 (kg), the growth curve's exponent and
// rate, digestive contents (% of live weight) and lipid (% of empty body) at W1 and W2, and the intake
// capacity's coefficient and exponent.
struct ReferenceType {
  const char* caption;
  double w1, w2, curve_exponent, curve_rate, gut1, gut2, lipid1, lipid2, ic_coefficient, ic_exponent;
};
inline constexpr int kReferenceTypes = 14;
// Type 1-14.
const ReferenceType& reference_type(int type);
// W1 x e^exponent, the weight at which the reference animal stops growing.
double mature_weight(int type);

// The live weights at which the equations hold for a type and a daily gain: the reference gain
// r W ln(A/W) falls to 0 at the mature weight A (and towards 0 kg), and once it is below
// gain x lipid share^(1/0.78) the lipid gain outgrows the empty-body gain, so the protein gain and the
// PDI requirement turn negative and the energy grows without bound. Every weight strictly between
// `smallest` and `largest` is taken; both are rounded inwards to 0.1 kg. Nothing when no weight holds
// for this gain.
struct WeightRange {
  double smallest = 0, largest = 0;
};
std::optional<WeightRange> accepted_weights(int type, double gain);

// What INRA_TS_FORM and GF_ANIDESC_DLG hand over. The weight lies above 0 and below the type's mature
// weight and the gain is 0 or more: the dialog refuses anything else.
struct GrowFinishInputs {
  int type = 1;
  double age = 0, live_weight = 0, gain = 0;
  std::string reference_animal;
};

class INRA_GROWFINISH {
 public:
  explicit INRA_GROWFINISH(const GrowFinishInputs& in);

  void GCOMP_CALC();
  void CALC_EN_REQ();
  void CALC_IC();
  void CALC_MP_REQ();
  void CALC_MIN_WIT();

  void REQ_GROW_FINISH();
  std::vector<std::string> DESC_GROW_FINISH() const;
  std::string OUTPUT(const std::string& cRefAnimal, const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  int NREFTYPE = 1;
  double NAGE = 0, NLIVEWEIGHT = 0, NGAIN = 0;
  bool LUFVSYS = false;

  // Composition of gain.
  double NREFLW1 = 0, NREFLW2 = 0, NGUTFILL1 = 0, NGUTFILL2 = 0, NLIPIDPCT1 = 0, NLIPIDPCT2 = 0, NMATUREW = 0;
  double NREFADG = 0, NREFEBW1 = 0, NREFEBW2 = 0, NEBWEXP = 0, NEBWCOEF = 0, NLIPIDFRAC = 0, NREFEBWG = 0,
         NREFLIPG = 0, NEBWG = 0, NLIPG = 0, NFFEBWG = 0, NPROTG = 0;
  // Energy.
  double NNEM = 0, NRE = 0, NQ = 0, NKM = 0, NMEM = 0, NKF = 0, NMEG = 0, NKMF = 0, NNEV = 0, NUFVREQ = 0, NKL = 0,
         NNEL = 0, NUFLREQ = 0, NUFVMAINT = 0, NUFVGAIN = 0, NUFVREC = 0;
  // Intake, protein, minerals, vitamins.
  double NINTAKECAP = 0, NPDIEFF = 0, NDMI = 0, NPDIFAECAL = 0, NPDIURINE = 0, NPDISCURF = 0, NPDIMAINT = 0,
         NPDIREQ = 0;
  double NCAABS = 0, NCAREQ = 0, NPABS = 0, NPREQ = 0, NMGABS = 0, NMGABSCOEF = 0, NMGREQ = 0, NKREQ = 0,
         NNAREQ = 0, NCLREQ = 0, NSREQ = 0, NVITAREQ = 0, NVITDREQ = 0, NVITEREQ = 0;
  double NRPB = 0;
};

}  // namespace zelk::inra
