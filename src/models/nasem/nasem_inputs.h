// What the NASEM 2021 dairy model is told about one animal: the description the evaluation window
// gathers, the equation switches and the few set-up values a caller may change. The members carry the
// standard's names; the defaults are the ones every evaluation runs with.
#pragma once

#include <string>
#include <vector>

#include "platform/dbf/dbf_types.h"

namespace zelk::nasem {

struct NasemInputs {
  // Animal and production.
  std::string An_StatePhys = "Lactating Cow";  // "Calf", "Heifer", "Lactating Cow", "Dry Cow", "Other"
  std::string An_Breed = "Holstein";
  double An_BW_mature = 0;     // kg
  double An_AgeDay = 0;        // d
  double An_BW = 0;            // kg
  double An_BCS = 0;           // 1 to 5
  double An_LactDay = 0;       // d
  double An_GestDay = 0;       // d
  double An_AgeCalv1st = 0;    // month; no equation uses it
  double Env_TempCurr = 0;     // deg C
  bool Env_Grazing = false;
  std::string Env_TopoText;    // "None", "Mild", "Moderate", "Sever"
  double Env_Topo = 0;         // m of climb, from the topography
  double Env_DistParlor = 0;   // m between pasture and parlour
  double Env_TripsParlor = 0;  // one-way trips a day
  double Fet_BWbrth = 0;       // kg
  double Trg_FrmGain = 0;      // kg/d
  double Trg_RsrvGain = 0;     // kg/d
  double Trg_MilkProd = 0;     // kg/d
  double Trg_MilkFatp = 0;     // %
  double Trg_MilkTPp = 0;      // % true protein
  double Trg_MilkLacp = 0;     // %; 0 when none was entered
  double An_305RHA_MlkTP = 0;  // kg true protein per 305 d
  double Trg_Dt_DMIn = 0;      // kg/d, the intake the ration is evaluated at

  // Set-up. The parity is a real number: a herd with a share of first-lactation cows lies between
  // 1 and 2 (0 for calves and heifers, 2 for dry cows).
  double An_Parity_rl = 1;
  double An_GestLength = 283;  // d

  // Equation switches.
  int DMIn_eqn = 0;
  int Use_DNDF_IV = 0;
  int MiN_eqn = 1;
  int mProd_eqn = 1;
  int mPrt_eqn = 1;
  int mFat_eqn = 1;
  int Monensin_eqn = 0;
  int RumDevDisc_Clf = 0;
  int NonMilkCP_ClfLiq = 0;
  int Fe_CPend_ClfLiq_eqn = 0;
  int ClfDryME_eqn = 0;
};

// The inputs from the window's 31-element animal description. Milk protein entered as crude protein
// (element 25 or 29 ".T.") is turned into true protein (x 0.95); the parlour distance is typed in km
// and used in metres; a lactating cow's parity follows from the share of first-parity cows
// (element 8, in %). A text that holds no number reads 0.
NasemInputs nasem_inputs_from_description(const std::vector<DbfValue>& description);

}  // namespace zelk::nasem
