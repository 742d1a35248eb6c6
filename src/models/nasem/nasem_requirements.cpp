// The closing stages of the animal-level pass: mineral and vitamin requirements with the diet
// densities they call for, amino-acid use at the entered production, excretion and the milk table.
#include <algorithm>
#include <cmath>

#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

// For each of Ca, P, Mg, Na, Cl and K, the requirement is maintenance + body gain + gestation +
// milk, except for a calf on liquid feed, which takes the single calf equation instead. The
// balance is absorbed intake minus requirement, and the retained amount counts only gestation,
// milk and gain. This pass reads An_DMIn, the gain weights and every Abs_*In, so those must
// already hold this run's values.
void NASEM_2020::pass_macro_minerals() {
  const double ebw = W.An_BW_empty, ebg = W.Body_Gain_empty, mw = in.An_BW_mature, bw = in.An_BW;
  const double d = in.An_GestDay, gain = W.Body_Gain, milk = in.Trg_MilkProd;
  // A calf with no liquid dry matter intake uses the adult sums.
  const bool liquid_calf = is_calf() && Dt_DMIn_ClfLiq > 0;
  const double late = d > 190 ? 1.0 : 0.0;  // gestation terms of Mg, Na, Cl and K from day 191
  // The ratio (mature / current weight)^0.22 is 1 at mature weight and above 1 for lighter
  // animals, which scales the gain terms up.
  const double growth_ratio = pw(mw, 0.22) * pw(bw, -0.22);
  // The curve a·exp((b − c·d)·d) at day d minus the same curve at day d − 1 gives one day's
  // accretion, scaled by bw / 715.
  auto gest = [&](double a, double b, double c) {
    return (a * std::exp((b - c * d) * d) - a * std::exp((b - c * (d - 1)) * (d - 1))) * bw / 715;
  };

  // Calcium.
  W.An_CaReq_Clf = (0.0127 * ebw + 14.4 * pw(ebw, -0.139) * ebg) / 0.73;
  Fe_CaMaint = 0.9 * An_DMIn;
  Body_CaReq = 9.83 * growth_ratio * gain;
  Gest_CaReq = gest(0.0245, 0.05581, 0.00007);
  const std::string breed = in.An_Breed;
  W.Mlk_CaConc = breed == "Jersey" || breed.empty() ? 1.17 : 1.03;
  // Mlk_CaConc is used only when Mlk_NP_g is 0; otherwise the entered true-protein percentage sets
  // the calcium per kg of milk.
  Mlk_CaReq = Mlk_NP_g == 0 ? W.Mlk_CaConc * milk : (0.295 + 0.239 * in.Trg_MilkTPp) * milk;
  An_CaReq = liquid_calf ? W.An_CaReq_Clf : Fe_CaMaint + Body_CaReq + Gest_CaReq + Mlk_CaReq;
  An_CaBal = Abs_CaIn - An_CaReq;
  An_CaRetain = Gest_CaReq + Mlk_CaReq + Body_CaReq;

  // Phosphorus.
  W.An_PReq_Clf = (0.0118 * ebw + 5.85 * pw(ebw, -0.027) * ebg) / 0.65;
  // Faecal phosphorus is 1.0 per kg of DMI for animals with parity above 0 and 0.8 otherwise.
  Fe_PMaint = (in.An_Parity_rl > 0 ? 1.0 : 0.8) * An_DMIn;
  Ur_PMaint = 0.0006 * bw;
  W.An_PMaint = Fe_PMaint + Ur_PMaint;
  Body_PReq = (1.2 + 4.635 * growth_ratio) * gain;
  Gest_PReq = gest(0.02743, 0.05527, 0.000075);
  // Mlk_TPFrac × 100 turns the fraction into a percentage: 0.032 gives 0.48 + 0.13 × 3.2 = 0.896
  // per kg of milk.
  Mlk_PReq = milk == 0 ? 0.0 : (0.48 + 0.13 * W.Mlk_TPFrac * 100) * milk;
  An_PReq = liquid_calf ? W.An_PReq_Clf : W.An_PMaint + Body_PReq + Gest_PReq + Mlk_PReq;
  An_PBal = Abs_PIn - An_PReq;
  An_PRetain = Gest_PReq + Mlk_PReq + Body_PReq;

  // Magnesium.
  W.An_MgReq_Clf = (0.0035 * ebw + 0.6 * pw(ebw, -0.036) * ebg) / 0.3;
  Fe_MgMaint = 0.3 * An_DMIn;
  Ur_MgMaint = 0.0007 * bw;
  W.An_MgMaint = Fe_MgMaint + Ur_MgMaint;
  Body_MgReq = 0.45 * gain;
  Gest_MgReq = late * 0.3 * bw / 715;
  Mlk_MgReq = 0.11 * milk;
  An_MgReq = liquid_calf ? W.An_MgReq_Clf : W.An_MgMaint + Body_MgReq + Gest_MgReq + Mlk_MgReq;
  An_MgBal = Abs_MgIn - An_MgReq;
  An_MgRetain = Gest_MgReq + Mlk_MgReq + Body_MgReq;

  // Sodium and chlorine share the calf equation (chlorine at 0.8 of it).
  const double na_calf = (0.00637 * ebw + 1.508 * pw(ebw, -0.045) * ebg) / 0.24;
  W.An_NaReq_Clf = na_calf;
  Fe_NaMaint = 1.45 * An_DMIn;
  Body_NaReq = 1.4 * gain;
  Gest_NaReq = late * 1.4 * bw / 715;
  Mlk_NaReq = 0.4 * milk;
  An_NaReq = liquid_calf ? W.An_NaReq_Clf : Fe_NaMaint + Body_NaReq + Gest_NaReq + Mlk_NaReq;
  An_NaBal = Abs_NaIn - An_NaReq;
  An_NaRetain = Gest_NaReq + Mlk_NaReq + Body_NaReq;

  W.An_ClReq_Clf = 0.8 * na_calf;
  Fe_ClMaint = 1.11 * An_DMIn;
  Body_ClReq = 1.0 * gain;
  Gest_ClReq = late * 1.0 * bw / 715;
  Mlk_ClReq = 1.0 * milk;
  An_ClReq = liquid_calf ? W.An_ClReq_Clf : Fe_ClMaint + Body_ClReq + Gest_ClReq + Mlk_ClReq;
  An_ClBal = Abs_ClIn - An_ClReq;
  An_ClRetain = Gest_ClReq + Mlk_ClReq + Body_ClReq;

  // Potassium.
  W.An_KReq_Clf = (0.0203 * ebw + 1.14 * pw(ebw, -0.048) * ebg) / 0.13;
  Fe_KMaint = 2.5 * An_DMIn;
  // Urinary potassium for maintenance is 0.2 per kg of body weight when milk is entered and 0.07
  // otherwise.
  Ur_KMaint = (milk > 0 ? 0.2 : 0.07) * bw;
  W.An_KMaint = Fe_KMaint + Ur_KMaint;
  Body_KReq = 2.5 * gain;
  Gest_KReq = late * 1.03 * bw / 715;
  Mlk_KReq = 1.5 * milk;
  An_KReq = liquid_calf ? W.An_KReq_Clf : W.An_KMaint + Body_KReq + Gest_KReq + Mlk_KReq;
  An_KBal = Abs_KIn - An_KReq;
  An_KRetain = Gest_KReq + Mlk_KReq + Body_KReq;

  // Sulphur, as dietary sulphur.
  An_SReq = 2 * An_DMIn;
  An_SBal = Dt_SIn - An_SReq;
}

void NASEM_2020::pass_trace_minerals() {
  const double bw = in.An_BW, gain = W.Body_Gain, d = in.An_GestDay, milk = in.Trg_MilkProd;
  const bool liquid_calf = is_calf() && Dt_DMIn_ClfLiq > 0;
  const double late = d > 190 ? 1.0 : 0.0;
  An_CoReq = 0.2 * An_DMIn;
  An_CoBal = Abs_CoIn - An_CoReq;

  W.An_CuReq_Clf = (0.0145 * bw + 2.5 * W.Body_Gain_empty) / 0.5;
  An_CuMaint = 0.0145 * bw;
  Body_CuReq = 2 * gain;
  // Gestation copper steps up: none before day 90, 0.0003·bw up to day 190, then 0.0023·bw. For
  // 600 kg this gives 0, 0.18 and 1.38.
  Gest_CuReq = d < 90 ? 0.0 : d <= 190 ? 0.0003 * bw : 0.0023 * bw;
  Mlk_CuReq = 0.04 * milk;
  An_CuReq = liquid_calf ? W.An_CuReq_Clf : An_CuMaint + Body_CuReq + Gest_CuReq + Mlk_CuReq;
  An_CuBal = Abs_CuIn - An_CuReq;
  An_CuRetain = Gest_CuReq + Mlk_CuReq + Body_CuReq;

  // Every calf takes the DMI-based iodine requirement, not only calves on liquid feed.
  An_IReq = is_calf() ? 0.8 * An_DMIn : 0.216 * pw(bw, 0.528) + 0.1 * milk;
  An_IBal = Dt_IIn - An_IReq;

  W.An_FeReq_Clf = 34 * gain / 0.25;
  Body_FeReq = 34 * gain;
  Gest_FeReq = late * 0.025 * bw;
  Mlk_FeReq = 1.0 * milk;
  An_FeReq = liquid_calf ? W.An_FeReq_Clf : Body_FeReq + Gest_FeReq + Mlk_FeReq;
  An_FeBal = Abs_FeIn - An_FeReq;
  An_FeRetain = Gest_FeReq + Mlk_FeReq + Body_FeReq;

  W.An_MnReq_Clf = (0.0026 * bw + 0.7 * gain) / 0.01;
  An_MnMaint = 0.0026 * bw;
  Body_MnReq = 0.7 * gain;
  Gest_MnReq = late * 0.00042 * bw;
  Mlk_MnReq = 0.03 * milk;
  An_MnReq = liquid_calf ? W.An_MnReq_Clf : An_MnMaint + Body_MnReq + Gest_MnReq + Mlk_MnReq;
  An_MnBal = Abs_MnIn - An_MnReq;
  An_MnRetain = Gest_MnReq + Mlk_MnReq + Body_MnReq;

  An_SeReq = 0.3 * An_DMIn;
  An_SeBal = Dt_SeIn - An_SeReq;

  W.An_ZnReq_Clf = (2 * An_DMIn + 24 * gain) / 0.25;
  An_ZnMaint = 5 * An_DMIn;
  Body_ZnReq = 24 * gain;
  Gest_ZnReq = late * 0.017 * bw;
  Mlk_ZnReq = 4 * milk;
  An_ZnReq = liquid_calf ? W.An_ZnReq_Clf : An_ZnMaint + Body_ZnReq + Gest_ZnReq + Mlk_ZnReq;
  An_ZnBal = Abs_ZnIn - An_ZnReq;
  An_ZnRetain = Gest_ZnReq + Mlk_ZnReq + Body_ZnReq;

  // The cations K and Na minus the anions Cl and S, each divided by its own factor, then
  // multiplied by 10.
  Dt_DCAD = (Dt_K / 0.039 + Dt_Na / 0.023 - Dt_Cl / 0.0355 - Dt_S / 0.016) * 10;
  // Each kg of milk above 35 adds 1000: 650 kg with 40 kg of milk gives 71500 + 5000 = 76500.
  An_VitAReq = milk <= 35 ? 110 * bw : 110 * bw + 1000 * (milk - 35);
  An_VitABal = Dt_VitAIn - An_VitAReq;
}

// Needs the requirements set by pass_macro_minerals and pass_trace_minerals, and turns them into
// the diet densities that meet them.
void NASEM_2020::pass_vitamins_and_densities() {
  const double bw = in.An_BW;
  An_VitDReq = (in.Trg_MilkProd > 0 ? 40 : 32) * bw;
  An_VitDBal = Dt_VitDIn - An_VitDReq;
  An_VitEReq = in.Trg_MilkProd == 0 && in.An_Parity_rl >= 1 ? 2.0 * bw : 0.8 * bw;
  // The overrides run in order: the calf value replaces the base, late pregnancy replaces both,
  // and pasture is then subtracted. For 600 kg pregnant at day 260 on 10 kg of pasture: 1800 − 500
  // = 1300, never below 0.
  if (is_calf()) An_VitEReq = 2 * bw;
  if (in.An_GestDay >= 259 && W.An_Preg == 1) An_VitEReq = 3 * bw;
  An_VitEReq = std::max(An_VitEReq - 50 * Dt_PastIn, 0.0);
  An_VitEBal = Dt_VitEIn - An_VitEReq;

  // Each absorption coefficient is absorbed over dietary intake; a mineral with no intake gets 0
  // from dv.
  Dt_acCa = dv(Abs_CaIn, Dt_CaIn);
  Dt_acP = dv(Abs_PIn, Dt_PIn);
  Dt_acNa = dv(Abs_NaIn, Dt_NaIn);
  Dt_acMg = dv(Abs_MgIn, Dt_MgIn);
  Dt_acK = dv(Abs_KIn, Dt_KIn);
  Dt_acCl = dv(Abs_ClIn, Dt_ClIn);
  Dt_acCo = dv(Abs_CoIn, Dt_CoIn);
  Dt_acCu = dv(Abs_CuIn, Dt_CuIn);
  Dt_acFe = dv(Abs_FeIn, Dt_FeIn);
  Dt_acMn = dv(Abs_MnIn, Dt_MnIn);
  Dt_acZn = dv(Abs_ZnIn, Dt_ZnIn);
  // This matches pass_trace_minerals, where iron has no maintenance term.
  An_FeMaint = 0;

  // The requirement is divided by the absorption coefficient and then by DMI to give the dietary
  // amount per kg of DM. A coefficient of 0 gives a density of 0.
  auto absorbed = [this](double req, double ac) { return dv(dv(req, ac), An_DMIn); };
  // Macro densities are divided by 10: Ca 80 with coefficient 0.5 and DMI 20 gives 80 / 0.5 / 20 =
  // 8, then 0.8.
  Dt_CaReqDens = absorbed(An_CaReq, Dt_acCa) / 10;
  Dt_PReqDens = absorbed(An_PReq, Dt_acP) / 10;
  Dt_MgReqDens = absorbed(An_MgReq, Dt_acMg) / 10;
  Dt_KReqDens = absorbed(An_KReq, Dt_acK) / 10;
  Dt_NaReqDens = absorbed(An_NaReq, Dt_acNa) / 10;
  Dt_ClReqDens = absorbed(An_ClReq, Dt_acCl) / 10;
  // S, Co, I, Se and the vitamins skip the absorption coefficient, as their balances do.
  Dt_SReqDens = dv(An_SReq, An_DMIn) / 10;
  Dt_CoReqDens = dv(An_CoReq, An_DMIn);
  Dt_CuReqDens = absorbed(An_CuReq, Dt_acCu);
  Dt_FeReqDens = absorbed(An_FeReq, Dt_acFe);
  Dt_IReqDens = dv(An_IReq, An_DMIn);
  Dt_MnReqDens = absorbed(An_MnReq, Dt_acMn);
  Dt_SeReqDens = dv(An_SeReq, An_DMIn);
  Dt_ZnReqDens = absorbed(An_ZnReq, Dt_acZn);
  Dt_VitAReqDens = dv(An_VitAReq, An_DMIn);
  Dt_VitDReqDens = dv(An_VitDReq, An_DMIn);
  Dt_VitEReqDens = dv(An_VitEReq, An_DMIn);
}

// Sets the target use, the absorbed target and the efficiencies for each of the 10 amino acids;
// index 0 gets no absorbed target.
void NASEM_2020::pass_amino_acid_use() {
  for (std::size_t a = 0; a < 10; ++a) {
    // kMilkTP[a] is a percentage of the target milk true protein.
    Mlk_AA_g_Trg[a] = Trg_Mlk_NP_g * kMilkTP[a] / 100;
    An_AAUse_g_Trg[a] =
        Mlk_AA_g_Trg[a] + Scrf_AA_g[a] + Fe_AAMet_g[a] + Ur_AAEnd_g[a] + Gest_AA_g[a] + Body_AAGain_g[a];
    // A zero efficiency or an absorbed amount used up by urine and gestation gives 0, as every
    // quotient of the model does.
    Trg_AbsAA_g[a] = a == 0 ? 0.0
                            : dv(Mlk_AA_g_Trg[a] + Scrf_AA_g[a] + Fe_AAMet_g[a], Trg_EffAA[a]) + Ur_AAEnd_g[a] +
                                  dv(Gest_AA_g[a], W.K_MPy) + dv(Body_AAGain_g[a], W.K_MPg);
    // Urinary endogenous use and gestation use (grossed up by K_MPy) come off the absorbed amount
    // before the efficiencies are taken, and off the use as well.
    const double available = Abs_AA_g[a] - Ur_AAEnd_g[a] - dv(Gest_AA_g[a], W.K_MPy);
    An_AAEff[a] = dv(An_AAUse_g[a] - Gest_AA_g[a] - Ur_AAEnd_g[a], available);
    An_AAEff_Trg[a] = dv(An_AAUse_g_Trg[a] - Gest_AA_g[a] - Ur_AAEnd_g[a], available);
  }
}

void NASEM_2020::pass_excretion() {
  const bool calf = is_calf();
  W.CH4_L_kg = 1497;
  // 55.5 / 4.184 ≈ 13.26, so 3 Mcal of gas energy gives 226 g and then about 339 L of methane.
  W.CH4_Mcal_kg = 55.5 / 4.184;
  CH4_Out_g = dv(An_GasEOut, W.CH4_Mcal_kg) * 1000;
  CH4_Out_L = CH4_Out_g / 1000 * W.CH4_L_kg;
  // With no milk, the per-kg-milk ratios come out 0 through dv.
  CH4_g_Milk = dv(CH4_Out_g, Mlk_Prod);
  CH4_L_Milk = dv(CH4_Out_L, Mlk_Prod);
  // Calves get no manure output.
  Man_Out = calf ? 0.0 : -28.3 + 3.6 * An_DMIn + 12.4 * Dt_K;
  Man_VolSld = 0.364 * (Dt_DMIn + InfRum_DMIn + InfSI_DMIn) + 0.026 * An_NDF - 0.078 * An_CP;
  Man_VolSld_Milk = dv(Man_VolSld, Mlk_Prod);
  Man_NOut_g = An_NIn_g - An_Nprod_g;
  // Per mineral: intake, retained, absorbed, manure output and the retained share of the absorbed; the
  // six macro minerals (g) first, then the four micro minerals (mg).
  using M = double NASEM_2020::*;
  // Member pointers let one loop run over all ten minerals. The macro pastes names together, so Ca
  // expands to Dt_CaIn, An_CaRetain, Abs_CaIn, Man_CaOut_g and An_CaRetain_Abs, and each such
  // member must exist.
  struct Flow {
    M intake, retained, absorbed, manure, retained_share;
  };
#define ZELK_NASEM_FLOW(x, unit)                                                                     \
  {&NASEM_2020::Dt_##x##In, &NASEM_2020::An_##x##Retain, &NASEM_2020::Abs_##x##In,                   \
   &NASEM_2020::Man_##x##Out_##unit, &NASEM_2020::An_##x##Retain_Abs}
  static constexpr Flow kFlows[10] = {ZELK_NASEM_FLOW(Ca, g),  ZELK_NASEM_FLOW(P, g),   ZELK_NASEM_FLOW(Mg, g),
                                      ZELK_NASEM_FLOW(K, g),   ZELK_NASEM_FLOW(Na, g),  ZELK_NASEM_FLOW(Cl, g),
                                      ZELK_NASEM_FLOW(Cu, mg), ZELK_NASEM_FLOW(Fe, mg), ZELK_NASEM_FLOW(Mn, mg),
                                      ZELK_NASEM_FLOW(Zn, mg)};
#undef ZELK_NASEM_FLOW
  constexpr std::size_t kMacro = 6;
  // Manure output is intake minus retained, for every mineral.
  for (const Flow& f : kFlows) this->*f.manure = this->*f.intake - this->*f.retained;
  // Summed in table order from the first, so each total is the sum as written out term by term.
  W.Man_MacroOut_g = this->*kFlows[0].manure;
  for (std::size_t i = 1; i < kMacro; ++i) W.Man_MacroOut_g += this->*kFlows[i].manure;
  W.Man_MicroOut_mg = this->*kFlows[kMacro].manure;
  for (std::size_t i = kMacro + 1; i < 10; ++i) W.Man_MicroOut_mg += this->*kFlows[i].manure;
  // Micro minerals are in mg and become g here before they are added to the macro total.
  W.Man_MinOut_g = W.Man_MacroOut_g + W.Man_MicroOut_mg / 1000;
  // A mineral with no absorbed amount gets a retained share of 0.
  for (const Flow& f : kFlows) this->*f.retained_share = dv(this->*f.retained, this->*f.absorbed);
  Man_WaOut = Man_Out - W.Fe_OMOut - Ur_Nout_g / 0.45 / 1000 - W.Man_MinOut_g / 1000;
  An_WaIn_Milk = dv(An_WaIn, Mlk_Prod);
  Man_WaOut_Milk = dv(Man_WaOut, Mlk_Prod);
  if (calf) Man_WaOut = 0;
}

// Sets the milk-protein contributions of energy, digestible NDF and the amino acids, then rebuilds
// table 1.3 for a lactating cow.
void NASEM_2020::pass_predicted_milk() {
  MlkNP_DENonProt_g = An_DENonProtIn * MlkNP_kDENonProt;
  // Digestible NDF counts only above 17.06; below that the term is negative, so 20 gives 2.94 ×
  // MlkNP_kDigNDF.
  MlkNP_DigNDF_g = (An_DigNDF - 17.06) * MlkNP_kDigNDF;
  for (std::size_t a = 0; a < 10; ++a) MlkNP_AA_g[a] = Abs_AA_g[a] * MlkNP_kAA[a];
  MlkNP_EAASq_g = Abs_EAASq_MlkNP * MlkNP_kEAASq;
  MlkNP_OthAA_g = Abs_OthAA_g * MlkNP_kOthAA;
  // An exact, untrimmed comparison; for any other state the return comes before the clear, so
  // AANIMAL_DESCRIP3 keeps what it held.
  if (in.An_StatePhys != "Lactating Cow") return;
  const std::vector<int> widths = {37, 8, 8};
  auto row = [](const char* item, double value) {
    return ReportRow{cell::label(item, 37), cell::number(value, 8, 2), cell::label("kg/d", 8)};
  };
  // The table is cleared so that a repeated run does not append a second copy.
  AANIMAL_DESCRIP3.clear();
  AANIMAL_DESCRIP3.push_back(rule_row(widths));
  AANIMAL_DESCRIP3.push_back({cell::label("Item", 37), cell::centred("Value", 8), cell::label("Unit", 8)});
  AANIMAL_DESCRIP3.push_back(rule_row(widths));
  AANIMAL_DESCRIP3.push_back(row("Milk, NEL Allowable", Mlk_Prod_NEalow));
  AANIMAL_DESCRIP3.push_back(row("Milk, MP Allowable", Mlk_Prod_MPalow));
  // The model's own predictions, not the entered milk.
  AANIMAL_DESCRIP3.push_back(row("Milk Production, Nutrient Predicted", Mlk_Prod));
  // Mlk_NP_g is in grams, and dividing by 1000 gives the kg/d shown in the unit column.
  AANIMAL_DESCRIP3.push_back(row("Milk True Protein, Nutrient Predicted", Mlk_NP_g / 1000));
  AANIMAL_DESCRIP3.push_back(row("Milk Fat, Nutrient Predicted", Mlk_Fat));
  AANIMAL_DESCRIP3.push_back(rule_row(widths));
}

}  // namespace zelk::nasem
