// The first stages of the animal-level pass: water, digestion in the rumen and the whole tract,
// microbial and metabolisable protein, fatty acids, digestible energy and gaseous energy. Values the
// report does not print live in the pass's working record W, which starts at 0 on every pass.
#include <algorithm>
#include <cmath>

#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

// Resets the working record W and then runs the passes in a fixed order, each reading values the
// earlier passes set. For example, pass_digestible_energy sums faecal outputs from the tract,
// protein and fatty-acid passes, so moving a pass earlier would make it read zeros.
void NASEM_2020::PST_CALCULATIONS() {
  W = NasemWork{};
  pass_frame();
  pass_tract_digestion();
  pass_rumen_protein();
  pass_microbial_protein();
  pass_metabolisable_protein();
  pass_feed_fa_digestibility();
  pass_fa_digestion();
  pass_digestible_energy();
  pass_gaseous_energy();
  pass_feed_amino_acids();
  pass_rup_amino_acids();
  pass_duodenal_amino_acids();
  pass_digestible_amino_acids();
  pass_absorbed_amino_acids();
  pass_mineral_absorption();
  pass_protein_pools();
  pass_milk_protein();
  pass_milk_fat_and_yield();
  pass_gestation();
  pass_body_gain();
  pass_protein_use();
  pass_mp_requirement();
  pass_energy_supply();
  pass_maintenance_energy();
  pass_energy_requirements();
  pass_macro_minerals();
  pass_trace_minerals();
  pass_vitamins_and_densities();
  pass_amino_acid_use();
  pass_excretion();
  pass_predicted_milk();
}

void NASEM_2020::pass_frame() {
  set_heats_of_combustion();
  // Sets the energy values of infused acetate, propionate and butyrate, which
  // pass_digestible_energy uses in gross and digestible energy.
  W.En_Acet = 3.48;
  W.En_Prop = 4.96;
  W.En_Butr = 5.95;
  An_WaIn_Lact = -91.1 + 2.93 * Dt_DMIn + 0.61 * Dt_DM + 0.062 * (Dt_Na / 0.023 + Dt_K / 0.039) * 10 +
                 2.49 * Dt_CP + 0.76 * in.Env_TempCurr;
  An_WaIn_Dry = 1.16 * Dt_DMIn + 0.23 * Dt_DM + 0.44 * in.Env_TempCurr +
                0.061 * (in.Env_TempCurr - 16.4) * (in.Env_TempCurr - 16.4);
  const std::string& type = in.An_StatePhys;
  // Only "Lactating Cow", "Dry Cow" and "Heifer" get a water intake; any other state, such as
  // "Calf", gets 0.
  An_WaIn = type == "Lactating Cow" ? An_WaIn_Lact : type == "Dry Cow" || type == "Heifer" ? An_WaIn_Dry : 0.0;
}

void NASEM_2020::pass_tract_digestion() {
  const double glc_vfa = InfRum_GlcIn + InfRum_AcetIn + InfRum_PropIn + InfRum_ButrIn + InfSI_GlcIn + InfSI_AcetIn +
                         InfSI_PropIn + InfSI_ButrIn;
  const double dm_gut = Dt_DMIn + InfRum_DMIn + InfSI_DMIn;
  W.Fe_rOMend_DMI = 3.43;
  // Writes 96 into Fd_dcrOM for every feed before the loop below reads it, replacing any stored
  // value.
  for (std::size_t k = 0; k < feeds(); ++k) OFDSERVER.put(k, "Fd_dcrOM", 96);
  // Endogenous residual organic matter is 3.43% of dry matter intake; 20 kg gives 0.686 kg.
  Fe_rOMend = W.Fe_rOMend_DMI / 100 * Dt_DMIn;
  W.Dt_DigStIn_Base = W.Dt_DigrOMtIn = 0;
  for (std::size_t k = 0; k < feeds(); ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    OFDSERVER.put(k, "Fd_DigrOMt", fd(k, "Fd_dcrOM") / 100 * fd(k, "Fd_rOM"));
    // Apparent digestibility is true digestibility minus the same 3.43 endogenous points for each
    // feed.
    OFDSERVER.put(k, "Fd_DigrOMa", fd(k, "Fd_DigrOMt") - W.Fe_rOMend_DMI);
    OFDINSERVER.put(k, "Fd_DigrOMaIn", fd(k, "Fd_DigrOMa") / 100 * dmi);
    OFDINSERVER.put(k, "Fd_DigrOMtIn", fd(k, "Fd_DigrOMt") / 100 * dmi);
    OFDSERVER.put(k, "Fd_DigWSC", fd(k, "Fd_WSC"));
    OFDINSERVER.put(k, "Fd_DigWSCIn", fd(k, "Fd_DigWSC") / 100 * dmi);
    OFDSERVER.put(k, "Fd_DigSt", fd(k, "Fd_St") * fd(k, "Fd_dcSt") / 100);
    OFDINSERVER.put(k, "Fd_DigStIn_Base", fd(k, "Fd_DigSt") / 100 * dmi);
    W.Dt_DigStIn_Base += fin(k, "Fd_DigStIn_Base");
    W.Dt_DigrOMtIn += fin(k, "Fd_DigrOMtIn");
  }
  W.Dt_DigrOMaIn = W.Dt_DigrOMtIn - Fe_rOMend;
  An_DigrOMaIn = W.Dt_DigrOMaIn + glc_vfa;
  An_DigrOMtIn = W.Dt_DigrOMtIn + glc_vfa;
  TT_dcDtSt_Base = dv(W.Dt_DigStIn_Base, Dt_StIn) * 100;
  // Starch digestibility drops 1 point per 0.01 of An_DMIn_BW above 0.035: a base of 90 at 0.04
  // gives 89.5. A base of 0, which includes a diet with no starch because dv returns 0, stays 0
  // rather than taking the correction.
  TT_dcDtSt = TT_dcDtSt_Base == 0 ? 0.0 : TT_dcDtSt_Base - 1 * (An_DMIn_BW - 0.035) * 100;
  W.Dt_DigStIn = Dt_StIn * TT_dcDtSt / 100;
  An_DigStIn = W.Dt_DigStIn + Inf_StIn * inf("Inf_ttdcSt") / 100;
  W.Fe_rOM = An_rOMIn - An_DigrOMaIn;
  W.Fe_St = Dt_StIn + Inf_StIn - An_DigStIn;
  TT_dcNDF_Base = dv(Dt_DigNDFIn_Base, Dt_NDFIn) * 100;
  const double starch_share = dv(Dt_StIn + InfRum_StIn + InfSI_StIn, dm_gut);
  // NDF digestibility is corrected for starch share and intake level. A base of 50 with a starch
  // share of 0.30 at 0.035 gives (0.5 − 0.59 × 0.04) × 100 = 47.64.
  TT_dcNDF = TT_dcNDF_Base == 0
                 ? 0.0
                 : (TT_dcNDF_Base / 100 - 0.59 * (starch_share - 0.26) - 1.1 * (An_DMIn_BW - 0.035)) * 100;
  W.Dt_DigNDFIn = TT_dcNDF / 100 * Dt_NDFIn;
  An_DigNDFIn = W.Dt_DigNDFIn + InfRum_NDFIn * TT_dcNDF / 100;
  W.Dt_DigNDF = dv(W.Dt_DigNDFIn, Dt_DMIn) * 100;
  An_DigNDF = dv(An_DigNDFIn, dm_gut) * 100;
  W.Fe_NDF = Dt_NDFIn - W.Dt_DigNDFIn;
}

void NASEM_2020::pass_rumen_protein() {
  const double dm_gut = Dt_DMIn + InfRum_DMIn + InfSI_DMIn;
  W.Dt_idRUPIn = 0;
  for (std::size_t k = 0; k < feeds(); ++k) {
    OFDINSERVER.put(k, "Fd_idRUPIn", fd(k, "Fd_dcRUP") / 100 * fin(k, "Fd_RUPIn"));
    // Feeds with no protein intake get an intestinally digested RUP share of 0.
    OFDSERVER.put(k, "Fd_idRUP", fin(k, "Fd_CPIn") > 0 ? dv(fin(k, "Fd_idRUPIn"), fin(k, "Fd_DMIn")) * 100 : 0.0);
    W.Dt_idRUPIn += fin(k, "Fd_idRUPIn");
    OFDSERVER.put(k, "Fd_Fe_RUPout", fin(k, "Fd_RUPIn") * (1 - fd(k, "Fd_dcRUP") / 100));
  }
  // Infused protein escapes the rumen as concentrate protein does.
  W.InfRum_fCPA_RUP = 0.064;
  W.InfRum_KpCP = 5.28;
  // Infused rumen protein escapes as follows: the soluble A fraction less NPN at a fixed 0.064,
  // the B fraction by passage over passage plus degradation, and all of the C fraction.
  W.InfRum_RUPIn = (InfRum_CPAIn - InfRum_NPNCPIn) * W.InfRum_fCPA_RUP +
                   InfRum_CPBIn * dv(W.InfRum_KpCP, Inf_KdCPB + W.InfRum_KpCP) + InfRum_CPCIn;
  W.InfRum_RUP_CP = dv(W.InfRum_RUPIn, InfRum_CPIn) * 100;
  W.InfRum_idRUPIn = W.InfRum_RUPIn * Inf_dcRUP / 100;
  W.InfSI_idTPIn = InfSI_TPIn * Inf_dcRUP / 100;
  W.SI_dcNPNCP = 100;
  W.InfSI_idCPIn = W.InfSI_idTPIn + InfSI_NPNCPIn * W.SI_dcNPNCP / 100;
  W.Inf_idCPIn = W.InfRum_idRUPIn + W.InfSI_idCPIn;
  An_RUPIn = Dt_RUPIn + W.InfRum_RUPIn;
  An_RUP = dv(An_RUPIn, Dt_DMIn + InfRum_DMIn) * 100;
  An_idRUPIn = W.Dt_idRUPIn + W.InfRum_idRUPIn + W.InfSI_idTPIn;
  // Unlike An_RUP and An_RDP, this ratio is not multiplied by 100.
  An_idRUP = dv(An_idRUPIn, dm_gut);
  Dt_RDPIn = Dt_CPIn - Dt_RUPIn;
  W.InfRum_RDPIn = InfRum_CPIn - W.InfRum_RUPIn;
  An_RDPIn = Dt_RDPIn + W.InfRum_RDPIn;
  An_RDP = dv(An_RDPIn, Dt_DMIn + InfRum_DMIn) * 100;
  W.An_RDPIn_g = An_RDPIn * 1000;
}

void NASEM_2020::pass_microbial_protein() {
  W.MiN_VmInt = 100.8;
  W.MiN_VmRDPSlp = 81.56;
  W.MiN_KmNDF = 0.0939;
  W.MiN_KmSt = 0.0274;
  W.MiTP_MiCP = 0.824;
  W.Du_dcMiCP = 80;
  // When RDP exceeds 12% of rumen dry matter, the RDP counted is capped at 12%; 20 kg at 13%
  // counts 2.4 kg.
  W.An_RDPIn_MiNmax = An_RDP > 12 ? (Dt_DMIn + InfRum_DMIn) * 0.12 : An_RDPIn;
  W.MiN_Vm = W.MiN_VmInt + W.MiN_VmRDPSlp * W.An_RDPIn_MiNmax;
  W.MiN_Sat_g = W.MiN_Vm / (1 + dv(W.MiN_KmNDF, Rum_DigNDFIn) + dv(W.MiN_KmSt, Rum_DigStIn));
  // Microbial N can never exceed the nitrogen in RDP, which is grams of RDP divided by 6.25.
  W.MiN_Sat_g = std::min(W.MiN_Sat_g, 1 * W.An_RDPIn_g / 6.25);
  W.MiN_Lin_g = 18.686 + 10.214 * Rum_DigStIn + 28.976 * Rum_DigNDFIn + 43.405 * An_RDPIn - 11.731 * Dt_rOMIn +
                8.895 * Dt_ForNDFIn + 2.861 * Dt_rOMIn * Dt_rOMIn + 5.637 * Rum_DigStIn * Dt_rOMIn -
                2.22 * Rum_DigNDFIn * Dt_ForNDFIn;
  W.MiN_Hyp_g = 7.47 + 0.574 * An_RDPIn * 1000 / (1 + dv(3.6, Rum_DigNDFIn) + dv(12.3, Rum_DigStIn));
  // An equation number outside 1 to 3 is written back into `in` as 1, so later passes and later
  // runs see the saturating equation.
  if (in.MiN_eqn < 1 || in.MiN_eqn > 3) in.MiN_eqn = 1;
  W.MiN_g = in.MiN_eqn == 1 ? W.MiN_Sat_g : in.MiN_eqn == 2 ? W.MiN_Lin_g : W.MiN_Hyp_g;
  // Microbial CP has a floor of 10 g per day whichever equation ran.
  W.Du_MiCP_g = std::max(W.MiN_g * 6.25, 10.0);
  Du_MiCP = W.Du_MiCP_g / 1000;
  W.Du_MiTP_g = W.MiTP_MiCP * W.Du_MiCP_g;
  An_RDPbal_g = W.An_RDPIn_g - W.Du_MiCP_g;
  W.Du_EndCP_g = 96.1 + 7.54 * (Dt_DMIn + InfRum_DMIn);
  W.Du_idMiCP_g = W.Du_dcMiCP / 100 * W.Du_MiCP_g;
  W.Du_idMiCP = W.Du_idMiCP_g / 1000;
  W.Du_idMiTP_g = W.MiTP_MiCP * W.Du_idMiCP_g;
  Du_idMiTP = W.Du_idMiTP_g / 1000;
}

void NASEM_2020::pass_metabolisable_protein() {
  const double dm_gut = Dt_DMIn + InfRum_DMIn + InfSI_DMIn;
  const bool calf = is_calf();
  Fe_CPend_g = (12 + 0.12 * An_NDF) * dm_gut;
  W.Fe_CPend_ClfLiq = calf && in.Fe_CPend_ClfLiq_eqn > 0 ? 34.4 : 11.9;
  // For calves, endogenous faecal CP is recomputed from liquid and dry intake, replacing the
  // NDF-based value above.
  if (calf) Fe_CPend_g = W.Fe_CPend_ClfLiq * Dt_DMIn_ClfLiq + 20.6 * (An_DMIn - Dt_DMIn_ClfLiq);
  Fe_CPend = Fe_CPend_g / 1000;
  W.Fe_NPend = Fe_CPend * 0.73;
  Fe_NPend_g = W.Fe_NPend * 1000;
  W.Fe_MiCP = Du_MiCP - W.Du_idMiCP;
  W.Fe_RUP = An_RUPIn + InfSI_TPIn - An_idRUPIn;
  W.Dt_dcCP_ClfDry = calf && Dt_DMIn_ClfLiq < 0.01 ? 0.70 : 0.75;
  W.Dt_dcCP_ClfLiq = 0.95;
  W.Fe_CP = W.Fe_RUP + W.Fe_MiCP + Fe_CPend + InfSI_NPNCPIn * (1 - W.SI_dcNPNCP / 100);
  if (calf) {
    W.Fe_CP = (1 - W.Dt_dcCP_ClfLiq) * Dt_CPIn_ClfLiq + (1 - W.Dt_dcCP_ClfDry) * (An_CPIn - Dt_CPIn_ClfLiq) + Fe_CPend;
  }
  W.Dt_DigCPaIn = Dt_CPIn - W.Fe_CP;
  W.Dt_DigCPtIn = calf ? W.Dt_DigCPaIn + Fe_CPend : Dt_RDPIn + W.Dt_idRUPIn;
  An_DigCPaIn = An_CPIn - InfArt_CPIn - W.Fe_CP;
  An_DigCPtIn = calf ? W.Dt_DigCPtIn + W.Inf_idCPIn : An_RDPIn + An_idRUPIn;
  W.An_DigTPaIn_Fe = An_TPIn - InfArt_CPIn - W.Fe_CP;
  // Calves take their metabolisable protein from digestible CP. Other animals sum digested RUP,
  // digested microbial true protein and arterially infused true protein.
  An_MPIn = calf ? An_DigCPtIn : An_idRUPIn + Du_idMiTP + InfArt_TPIn;
  An_MPIn_g = An_MPIn * 1000;
  An_MP = dv(An_MPIn, dm_gut) * 100;
}

void NASEM_2020::pass_feed_fa_digestibility() {
  W.TT_dcFA_Base = 68;
  W.TT_dcFA_Supp = 73;
  W.TT_dcFA_ClfDryFd = 81;
  for (std::size_t k = 0; k < feeds(); ++k) {
    const std::string cat = category(k);
    double dc = fd(k, "Fd_dcFA");
    // A feed with no stored digestibility gets 73 if it is a fat or fatty-acid supplement and 68
    // otherwise.
    if (dc == 0 && (cat == "Fatty Acid Supplement" || cat == "Fat Supplement")) dc = W.TT_dcFA_Supp;
    if (dc == 0) dc = W.TT_dcFA_Base;
    // A calf's dry concentrate takes 81 even when the feed carries its own stored value.
    if (feed_text(k, "An_StatePhys") == "Calf" && cat != "Calf Liquid Feed" &&
        feed_text(k, "Fd_Type") == "Concentrate") {
      dc = W.TT_dcFA_ClfDryFd;
    }
    OFDSERVER.put(k, "TT_dcFdFA", dc);
  }
}

void NASEM_2020::pass_fa_digestion() {
  static constexpr const char* kGroups[10][2] = {
      {"Fd_DigC120In", "Fd_C120_FA"},   {"Fd_DigC140In", "Fd_C140_FA"}, {"Fd_DigC160In", "Fd_C160_FA"},
      {"Fd_DigC161In", "Fd_C161_FA"},   {"Fd_DigC180In", "Fd_C180_FA"}, {"Fd_DigC181tIn", "FdC181t_FA"},
      {"Fd_DigC181cIn", "FdC181c_FA"},  {"Fd_DigC182In", "Fd_C182_FA"}, {"Fd_DigC183In", "Fd_C183_FA"},
      {"Fd_DigOtherFAIn", "Fd_OFA_FA"}};
  W.Dt_DigFAIn = W.Dt_DigC160In = W.Dt_DigC183In = 0;
  for (std::size_t k = 0; k < feeds(); ++k) {
    const double dc = fd(k, "TT_dcFdFA") / 100;
    const double fa_in = fd(k, "Fd_FA") / 100 * fin(k, "Fd_DMIn");
    OFDINSERVER.put(k, "Fd_DigFAIn", dc * fa_in);
    // Each pair names the digestible intake written and the composition column read: digestibility
    // × group share of fatty acids × fatty-acid intake.
    for (const auto& group : kGroups) OFDINSERVER.put(k, group[0], dc * fd(k, group[1]) / 100 * fa_in);
    W.Dt_DigFAIn += fin(k, "Fd_DigFAIn");
    W.Dt_DigC160In += fin(k, "Fd_DigC160In");
    W.Dt_DigC183In += fin(k, "Fd_DigC183In");
  }
  // Infused fatty acids use the supplement digestibility of 73%.
  W.Inf_DigFAIn = Inf_FAIn * W.TT_dcFA_Supp / 100;
  An_DigFAIn = W.Dt_DigFAIn + W.Inf_DigFAIn;
  W.Fe_FAOut = Dt_FAIn + InfRum_FAIn + InfSI_FAIn - W.Dt_DigFAIn - W.Inf_DigFAIn;
  An_dcFA = dv(W.Dt_DigFAIn + W.Inf_DigFAIn, Dt_FAIn + Inf_FAIn) * 100;
}

void NASEM_2020::pass_digestible_energy() {
  W.Fe_OMOut = W.Fe_CP + W.Fe_NDF + W.Fe_St + W.Fe_rOM + W.Fe_FAOut;
  Fe_OMend = Fe_rOMend + Fe_CPend;
  Dt_OMIn = Dt_DMIn - Dt_AshIn;
  An_OMIn = Dt_OMIn + Inf_OMIn;
  An_DigOMaIn = An_DigNDFIn + An_DigStIn + An_DigFAIn + An_DigrOMaIn + An_DigCPaIn;
  An_DigOMtIn = An_DigNDFIn + An_DigStIn + An_DigFAIn + An_DigrOMtIn + An_DigCPtIn;
  An_GEIn = Dt_GEIn + Inf_NDFIn * En_NDF + Inf_StIn * En_St + Inf_FAIn * En_FA + Inf_TPIn * En_CP +
            Inf_NPNCPIn * En_NPNCP + Inf_AcetIn * W.En_Acet + Inf_PropIn * W.En_Prop + Inf_ButrIn * W.En_Butr;
  W.Dt_DEStIn = W.Dt_DigStIn * En_St;
  W.Dt_DErOMIn = W.Dt_DigrOMaIn * En_rOM;
  W.Dt_DENDFIn = W.Dt_DigNDFIn * En_NDF;
  W.Dt_DECPIn = W.Dt_DigCPaIn * En_CP;
  W.Dt_DENPNCPIn = Dt_NPNCPIn * W.SI_dcNPNCP / 100 * En_NPNCP;
  // True-protein DE is digestible CP energy minus the NPN part, converted back to CP mass and
  // priced at En_CP.
  W.Dt_DETPIn = W.Dt_DECPIn - W.Dt_DENPNCPIn / En_NPNCP * En_CP;
  W.Dt_DEFAIn = W.Dt_DigFAIn * En_FA;
  An_DEStIn = An_DigStIn * En_St;
  An_DErOMIn = An_DigrOMaIn * En_rOM;
  An_DENDFIn = An_DigNDFIn * En_NDF;
  An_DECPIn = An_DigCPaIn * En_CP;
  An_DENPNCPIn = W.Dt_DENPNCPIn + Inf_NPNCPIn * W.SI_dcNPNCP / 100 * En_NPNCP;
  W.An_DETPIn = An_DECPIn - An_DENPNCPIn / En_NPNCP * En_CP;
  An_DEFAIn = An_DigFAIn * En_FA;
  W.Inf_DEAcetIn = Inf_AcetIn * W.En_Acet;
  W.Inf_DEPropIn = Inf_PropIn * W.En_Prop;
  W.Inf_DEButrIn = Inf_ButrIn * W.En_Butr;
  Dt_DEIn = W.Dt_DENDFIn + W.Dt_DEStIn + W.Dt_DErOMIn + W.Dt_DETPIn + W.Dt_DENPNCPIn + W.Dt_DEFAIn;
  An_DEIn = An_DENDFIn + An_DEStIn + An_DErOMIn + W.An_DETPIn + An_DENPNCPIn + An_DEFAIn + W.Inf_DEAcetIn +
            W.Inf_DEPropIn + W.Inf_DEButrIn;
  // A calf with liquid feed replaces both DE totals with base values from the liquid and dry parts
  // of its diet.
  if (is_calf() && Dt_DMIn_ClfLiq > 0) {
    Dt_DEIn = Dt_DEIn_base_ClfLiq + Dt_DEIn_base_ClfDry;
    An_DEIn = Dt_DEIn;
  }
  // Monensin raises dietary and animal DE by 2% when Monensin_eqn is 1.
  if (in.Monensin_eqn == 1) {
    Dt_DEIn *= 1.02;
    An_DEIn *= 1.02;
  }
  En_DigOMt = dv(An_DEIn, An_DigOMtIn);
  An_DE = dv(An_DEIn, An_DMIn);
  An_DENonProtIn = An_DEIn - W.An_DETPIn - An_DENPNCPIn;
}

void NASEM_2020::pass_gaseous_energy() {
  const std::string& type = in.An_StatePhys;
  // "Dry Cow" takes the dry value, "Calf" 0, and "Lactating Cow" the lactating value; any other
  // state takes the heifer value. Monensin then lowers the result by 5%.
  auto choose = [&](double dry, double heifer, double lact) {
    double gas = type == "Dry Cow" ? dry : heifer;
    if (type == "Calf") gas = 0;
    if (type == "Lactating Cow") gas = lact;
    if (in.Monensin_eqn == 1) gas *= 0.95;
    return gas;
  };
  W.Dt_GasEOut_Lact = 0.294 * Dt_DMIn - 0.347 * Dt_FA + 0.0409 * W.Dt_DigNDF;
  W.Dt_GasEOut_Heif = -0.038 + 0.051 * Dt_GEIn - 0.0091 * Dt_NDF;
  W.Dt_GasEOut_Dry = -0.69 + 0.053 * Dt_GEIn - 0.0789 * Dt_FA;
  Dt_GasEOut = choose(W.Dt_GasEOut_Dry, W.Dt_GasEOut_Heif, W.Dt_GasEOut_Lact);
  const double dm_rumen = Dt_DMIn + InfRum_DMIn;
  // Fat is expressed as a percentage of the dry matter reaching the rumen, including infused dry
  // matter and fatty acids.
  const double fa_rumen = dv(Dt_FAIn + InfRum_FAIn, dm_rumen) * 100;
  W.An_GasEOut_Lact = 0.294 * dm_rumen - 0.347 * fa_rumen + 0.0409 * An_DigNDF;
  W.An_GasEOut_Heif = -0.038 + 0.051 * An_GEIn + 0.0091 * An_NDF;
  W.An_GasEOut_Dry = 0.69 + 0.053 * An_GEIn - 0.07 * fa_rumen;
  An_GasEOut = choose(W.An_GasEOut_Dry, W.An_GasEOut_Heif, W.An_GasEOut_Lact);
  An_GasE_DMIn = dv(An_GasEOut, An_DMIn);
  An_GasE_GEIn = dv(An_GasEOut, An_GEIn);
  An_GasE_DEIn = dv(An_GasEOut, An_DEIn);
}

}  // namespace zelk::nasem
