// The feed-level equations of the NASEM model: composition, energy and intake of each ration feed,
// the diet sums and contents, then the infusions and rumen digestion. Every diet sum is set to 0 right
// before the pass that adds it up, so a run never sees an earlier run's values.
#include <algorithm>
#include <cmath>

#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

namespace {

// The fatty-acid intake columns with the profile column each reads (% of FA).
constexpr const char* kFattyAcids[10][3] = {
    {"Fd_C120In", "Fd_C120_FA", "Dt_C120In"},   {"Fd_C140In", "Fd_C140_FA", "Dt_C140In"},
    {"Fd_C160In", "Fd_C160_FA", "Dt_C160In"},   {"Fd_C161In", "Fd_C161_FA", "Dt_C161In"},
    {"Fd_C180In", "Fd_C180_FA", "Dt_C180In"},   {"Fd_C181tIn", "FdC181t_FA", "Dt_C181tIn"},
    {"Fd_C181cIn", "FdC181c_FA", "Dt_C181cIn"}, {"Fd_C182In", "Fd_C182_FA", "Dt_C182In"},
    {"Fd_C183In", "Fd_C183_FA", "Dt_C183In"},   {"Fd_OtherFAIn", "Fd_OFA_FA", "Dt_OtherFAIn"}};

}  // namespace

// Fills the per-feed composition columns of OFDSERVER and the per-feed intake columns of
// OFDINSERVER, then adds them up into the Dt_ diet members. The passes must keep this order, since
// each one reads columns an earlier pass wrote: Fd_For comes before Fd_ForIn, and Fd_RUP and
// Fd_RDP come before category_de_base. It expects Fd_DMInpList to hold shares that sum to 1 and
// expects SET_UP to have already written those shares into Fd_DMInp.
void NASEM_2020::PRE_CALCULATIONS() {
  const std::size_t n = feeds();
  // put writes a feed's composition to OFDSERVER; putin writes its daily intakes to OFDINSERVER.
  auto put = [this](std::size_t k, const char* name, double v) { OFDSERVER.put(k, name, v); };
  auto putin = [this](std::size_t k, const char* name, double v) { OFDINSERVER.put(k, name, v); };
  // Unlike the category checks at the Fd_CPIn_ClfLiq and Fd_DEIn_base_ClfLiq steps, this one also
  // needs a calf run, so a liquid feed in any other run is treated as a dry feed here.
  auto liquid = [this](std::size_t k) { return is_calf() && category(k) == "Calf Liquid Feed"; };

  // Base NDF digestibility from lignin.
  for (std::size_t k = 0; k < n; ++k) {
    const double ndf = fd(k, "Fd_NDF");
    const double lg = fd(k, "Fd_Lg");
    // An NDF of 0 becomes Const_eps (e^-6, about 0.00248) so the divisions stay finite; with
    // lignin also 0 the result is 0.
    const double N = ndf == 0.0 ? Const_eps : ndf;
    const double ratio = lg / N;
    // A ratio of 0 or below skips pow and gives no lignin term. Example: NDF 40, Lg 4 gives ratio
    // 0.1 and 0.1^0.667 ≈ 0.215, so 0.75 × 36 × 0.785 / 40 × 100 ≈ 53.0.
    const double lg_term = ratio > 0 ? std::pow(ratio, 0.667) : 0.0;
    put(k, "TT_dcFdNDF_Lg", 0.75 * (ndf - lg) * (1 - lg_term) / N * 100);
    // The base digestibility starts as the lignin-based value, and the NDF digestible intake below
    // reads it.
    put(k, "TT_dcFdNDF_Base", fd(k, "TT_dcFdNDF_Lg"));
  }
  // ADF:NDF of the diet by the shares.
  Dt_ADF = Dt_NDF = 0;
  // Fd_DMInp still holds SET_UP's fraction here, not the percent written later, so these two sums
  // are share-weighted contents and only their ratio is kept; Dt_NDF is replaced by the
  // intake-based value further down.
  for (std::size_t k = 0; k < n; ++k) {
    Dt_ADF += fd(k, "Fd_ADF") * fin(k, "Fd_DMInp");
    Dt_NDF += fd(k, "Fd_NDF") * fin(k, "Fd_DMInp");
  }
  Dt_ADF_NDF = dv(Dt_ADF, Dt_NDF);
  // The En_ heats must be set before the gross-energy pass reads them.
  set_heats_of_combustion();
  // Gross energy.
  for (std::size_t k = 0; k < n; ++k) {
    const double cp = fd(k, "Fd_CP"), fa = fd(k, "Fd_FA"), ash = fd(k, "Fd_Ash");
    const double st = fd(k, "Fd_St"), ndf = fd(k, "Fd_NDF");
    // A liquid feed has no starch or NDF term, so all organic matter beyond CP and FA is valued at
    // En_rOM. Example of a dry feed: CP 20, FA 4, St 30, NDF 25, Ash 6 gives 1.13 + 0.376 + 1.269
    // + 1.05 + 0.15 × 4 = 4.425.
    const double ge = liquid(k) ? cp / 100 * En_CP + fa / 100 * En_FA + (100 - ash - cp - fa) / 100 * En_rOM
                                : cp / 100 * En_CP + fa / 100 * En_FA + st / 100 * En_St + ndf / 100 * En_NDF +
                                      (100 - cp - fa - st - ndf - ash) / 100 * En_rOM;
    put(k, "Fd_GE", ge);
  }

  // Calf liquid feed, forage and starter intakes, then each feed's intake.
  for (std::size_t k = 0; k < n; ++k) {
    const bool liq = liquid(k);
    // A liquid feed's intake is the target intake times its share, the same value Fd_DMIn gets
    // later.
    putin(k, "Fd_DMIn_ClfLiq", liq ? in.Trg_Dt_DMIn * Fd_DMInpList[k] : 0.0);
    put(k, "Fd_DE_ClfLiq", liq ? 0.95 * fd(k, "Fd_GE") : 0.0);
    // DE is 95 % of GE and ME is 96 % of DE; every other feed gets 0 in both columns.
    put(k, "Fd_ME_ClfLiq", liq ? fd(k, "Fd_DE_ClfLiq") * 0.96 : 0.0);
  }
  Dt_DMIn_ClfLiq = Dt_MEIn_ClfLiq = 0;
  for (std::size_t k = 0; k < n; ++k) {
    Dt_DMIn_ClfLiq += fin(k, "Fd_DMIn_ClfLiq");
    // Each feed's ME content is weighted by its own liquid intake, which is 0 for every non-liquid
    // feed.
    Dt_MEIn_ClfLiq += fd(k, "Fd_ME_ClfLiq") * fin(k, "Fd_DMIn_ClfLiq");
  }
  Dt_DMIn_ClfFor = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // The liquid total goes into every row, so it can only be written after the previous loop has
    // finished the sum.
    putin(k, "Dt_DMIn_ClfLiq", Dt_DMIn_ClfLiq);
    // The forage part of each feed is its non-concentrate share of its intake, and this applies to
    // liquid feeds as well.
    putin(k, "Fd_DMIn_ClfFor", (1 - fd(k, "Fd_Conc") / 100) * (in.Trg_Dt_DMIn * Fd_DMInpList[k]));
    Dt_DMIn_ClfFor += fin(k, "Fd_DMIn_ClfFor");
  }
  // The starter intake is whatever part of the target intake remains after the liquid and forage
  // parts.
  Dt_DMIn_ClfStrt = in.Trg_Dt_DMIn - Dt_DMIn_ClfLiq - Dt_DMIn_ClfFor;
  Dt_DMIn = in.Trg_Dt_DMIn;
  for (std::size_t k = 0; k < n; ++k) {
    // Because the shares sum to 1, the feeds' Fd_DMIn values add up to Dt_DMIn apart from
    // rounding.
    putin(k, "Fd_DMIn", Fd_DMInpList[k] * Dt_DMIn);
    // Converts dry matter to as-fed. Example: 2 kg of DM at 40 % DM gives 5 kg as fed.
    putin(k, "Fd_AFIn", dv(fin(k, "Fd_DMIn"), fd(k, "Fd_DM") / 100));
  }

  // Derived composition.
  for (std::size_t k = 0; k < n; ++k) {
    const std::string cat = category(k);
    put(k, "Fd_For", 100 - fd(k, "Fd_Conc"));
    // A feed counts as wet forage only when its forage share is above 50 and its DM is below 71;
    // otherwise it gets 0.
    put(k, "Fd_ForWet", fd(k, "Fd_For") > 50 && fd(k, "Fd_DM") < 71 ? fd(k, "Fd_For") : 0.0);
    put(k, "Fd_Past", cat == "Pasture" ? 100 : 0);
    put(k, "Fd_ForNDF", (1 - fd(k, "Fd_Conc") / 100) * fd(k, "Fd_NDF"));
    put(k, "Fd_NDFnf", fd(k, "Fd_NDF") - fd(k, "Fd_NDFIP"));
    put(k, "Fd_NPNCP", fd(k, "Fd_CP") * (fd(k, "Fd_NPN_CP") / 100));
    // CP divided by 6.25 gives N, the same factor as the 0.16 used for Fd_NPNIn; dividing by 2.81
    // gives the NPN dry matter.
    put(k, "Fd_NPN", fd(k, "Fd_NPNCP") / 6.25);
    put(k, "Fd_NPNDM", fd(k, "Fd_NPNCP") / 2.81);
    put(k, "Fd_TP", fd(k, "Fd_CP") - fd(k, "Fd_NPNCP"));
    // The factor is 1 for the "Fatty Acid Supplement" category and 1/1.06 (about 0.943) for every
    // other feed.
    put(k, "Fd_fHydr_FA", cat == "Fatty Acid Supplement" ? 1.0 : 1 / 1.06);
    put(k, "Fd_FAhydr", fd(k, "Fd_FA") * fd(k, "Fd_fHydr_FA"));
    // The residual organic matter is 100 minus the listed fractions and has no floor here, unlike
    // the diet value Dt_rOMIn.
    put(k, "Fd_rOM", 100 - fd(k, "Fd_Ash") - fd(k, "Fd_NDF") - fd(k, "Fd_St") - fd(k, "Fd_FA") * fd(k, "Fd_fHydr_FA") -
                         fd(k, "Fd_TP") - fd(k, "Fd_NPNDM"));
  }

  // Daily nutrient intakes per feed.
  for (std::size_t k = 0; k < n; ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    // Turns a column given in % of DM into an intake in the units of the feed's Fd_DMIn.
    auto per_dm = [&](const char* column) { return fd(k, column) / 100 * dmi; };
    putin(k, "Fd_ADFIn", per_dm("Fd_ADF"));
    putin(k, "Fd_NDFIn", per_dm("Fd_NDF"));
    putin(k, "Fd_StIn", per_dm("Fd_St"));
    putin(k, "Fd_WSCIn", per_dm("Fd_WSC"));
    putin(k, "Fd_LgIn", per_dm("Fd_Lg"));
    // This line reads TT_dcFdNDF_Base from the first pass and Fd_NDFIn from the line above, so
    // both must already be written.
    putin(k, "Fd_DigNDFIn_Base", fd(k, "TT_dcFdNDF_Base") / 100 * fin(k, "Fd_NDFIn"));
    putin(k, "Fd_ForIn", per_dm("Fd_For"));
    putin(k, "Fd_ForWetIn", per_dm("Fd_ForWet"));
    putin(k, "Fd_PastIn", per_dm("Fd_Past"));
  }
  for (std::size_t k = 0; k < n; ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    putin(k, "Fd_CPIn", fd(k, "Fd_CP") / 100 * dmi);
    putin(k, "Fd_TPIn", fd(k, "Fd_TP") / 100 * dmi);
    // The NPN and the A, B and C protein fractions are all percentages of the feed's CP intake.
    putin(k, "Fd_NPNCPIn", fin(k, "Fd_CPIn") * fd(k, "Fd_NPN_CP") / 100);
    putin(k, "Fd_NPNIn", fin(k, "Fd_NPNCPIn") * 0.16);
    putin(k, "Fd_NPNDMIn", fin(k, "Fd_NPNCPIn") / 2.81);
    putin(k, "Fd_CPAIn", fin(k, "Fd_CPIn") * fd(k, "Fd_CPARU_A") / 100);
    putin(k, "Fd_CPBIn", fin(k, "Fd_CPIn") * fd(k, "Fd_CPBRU_B") / 100);
    putin(k, "Fd_CPCIn", fin(k, "Fd_CPIn") * fd(k, "Fd_CPCRU_C") / 100);
    // This checks the category alone, with no calf-run condition.
    putin(k, "Fd_CPIn_ClfLiq", category(k) == "Calf Liquid Feed" ? dmi * fd(k, "Fd_CP") / 100 : 0.0);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const double kd = fd(k, "Fd_KdRUP");
    const double cpb = fin(k, "Fd_CPBIn");
    // The B fraction escapes the rumen in proportion to passage/(passage + Kd). The passage rate
    // is 4.87 for the forage part and 5.28 for the concentrate part. Example: CPB intake 1, forage
    // 100 %, Kd 5 gives 4.87/9.87 ≈ 0.493.
    putin(k, "Fd_RUPBIn", cpb * fd(k, "Fd_For") / 100 * dv(4.87, kd + 4.87) +
                              cpb * fd(k, "Fd_Conc") / 100 * dv(5.28, kd + 5.28));
    // A feed without protein fractions has no undegraded protein (the published model leaves it out).
    const bool fractions = fd(k, "Fd_CPARU_A") != 0 || fd(k, "Fd_CPBRU_B") != 0 || fd(k, "Fd_CPCRU_C") != 0;
    putin(k, "Fd_RUPIn", fractions ? (fin(k, "Fd_CPAIn") - fin(k, "Fd_NPNCPIn")) * 0.064 + fin(k, "Fd_RUPBIn") +
                                         fin(k, "Fd_CPCIn") + (-0.086 / 3.39) * fin(k, "Fd_CPIn")
                                   : 0.0);
    // A feed with no CP intake gets 0 for both RUP and RDP.
    const bool has_cp = fin(k, "Fd_CPIn") > 0;
    // RUP is stored as % of DM, and RDP is the remainder of CP.
    put(k, "Fd_RUP", has_cp ? dv(fin(k, "Fd_RUPIn"), fin(k, "Fd_DMIn")) * 100 : 0.0);
    put(k, "Fd_RDP", has_cp ? fd(k, "Fd_CP") - fd(k, "Fd_RUP") : 0.0);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    const double fa = fd(k, "Fd_FA");
    putin(k, "Fd_FAIn", fa / 100 * dmi);
    putin(k, "Fd_FAhydrIn", fd(k, "Fd_FAhydr") / 100 * dmi);
    // Each acid's intake is its % of FA times FA % of DM times the DM intake.
    for (const auto& acid : kFattyAcids) putin(k, acid[0], fd(k, acid[1]) / 100 * fa / 100 * dmi);
    putin(k, "Fd_AshIn", fd(k, "Fd_Ash") / 100 * dmi);
    putin(k, "Fd_GEIn", fd(k, "Fd_GE") * dmi);
  }

  // Digestible energy base: six categories replace the library's value.
  for (std::size_t k = 0; k < n; ++k) {
    const std::string cat = category(k);
    // category_de_base reads the Fd_RUP and Fd_RDP values that the protein pass just wrote.
    const double de = category_de_base(cat, fd(k, "Fd_DE_base"), fd(k, "Fd_FA"), fd(k, "Fd_CP"), fd(k, "Fd_Ash"),
                                       fd(k, "Fd_RUP"), fd(k, "Fd_RDP"), fd(k, "Fd_dcRUP"), fd(k, "Fd_dcFA"),
                                       fd(k, "Fd_NPN"));
    put(k, "Fd_DE_base", de);
    const double de_in = de * fin(k, "Fd_DMIn");
    putin(k, "Fd_DEIn_base", de_in);
    const bool liq = cat == "Calf Liquid Feed";
    // The DE intake is split so that liquid feeds go to one sum and all other feeds go to the
    // other.
    putin(k, "Fd_DEIn_base_ClfLiq", liq ? de_in : 0.0);
    putin(k, "Fd_DEIn_base_ClfDry", liq ? 0.0 : de_in);
  }

  // Diet intakes and shares.
  Dt_AFIn = Dt_DMInSum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    Dt_DMInSum += fin(k, "Fd_DMIn");
    Dt_AFIn += fin(k, "Fd_AFIn");
  }
  // Fd_DMInp is overwritten from a fraction to a percent, so any later read of this column gets a
  // percent.
  for (std::size_t k = 0; k < n; ++k) putin(k, "Fd_DMInp", dv(fin(k, "Fd_DMIn"), Dt_DMIn) * 100);
  Dt_NDFIn = Dt_NDFnfIn = Dt_ADFIn = Dt_LgIn = Dt_ForNDFIn = Dt_DigNDFIn_Base = Dt_ForWetIn = Dt_PastIn = 0;
  Dt_ForIn = Dt_StIn = Dt_WSCIn = Dt_CPIn = Dt_CPIn_ClfLiq = Dt_TPIn = Dt_NPNCPIn = Dt_NPNIn = 0;
  Dt_NPNDMIn = Dt_CPAIn = Dt_CPCIn = Dt_RUPBIn = Dt_RUPIn = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    Dt_NDFIn += fin(k, "Fd_NDFIn");
    // The NDFnf and forage-NDF intakes have no intake column of their own and are computed
    // straight from the contents.
    Dt_NDFnfIn += fd(k, "Fd_NDFnf") / 100 * dmi;
    Dt_ADFIn += fin(k, "Fd_ADFIn");
    Dt_LgIn += fin(k, "Fd_LgIn");
    Dt_ForNDFIn += fd(k, "Fd_ForNDF") / 100 * dmi;
    Dt_DigNDFIn_Base += fin(k, "Fd_DigNDFIn_Base");
    Dt_ForWetIn += fin(k, "Fd_ForWetIn");
    Dt_PastIn += fin(k, "Fd_PastIn");
    Dt_ForIn += fin(k, "Fd_ForIn");
    Dt_StIn += fin(k, "Fd_StIn");
    Dt_WSCIn += fin(k, "Fd_WSCIn");
    Dt_CPIn += fin(k, "Fd_CPIn");
    Dt_CPIn_ClfLiq += fin(k, "Fd_CPIn_ClfLiq");
    Dt_TPIn += fin(k, "Fd_TPIn");
    Dt_NPNCPIn += fin(k, "Fd_NPNCPIn");
    Dt_NPNIn += fin(k, "Fd_NPNIn");
    Dt_NPNDMIn += fin(k, "Fd_NPNDMIn");
    Dt_CPAIn += fin(k, "Fd_CPAIn");
    Dt_CPCIn += fin(k, "Fd_CPCIn");
    Dt_RUPBIn += fin(k, "Fd_RUPBIn");
    // The published diet RUP is the feeds' sum, not the diet-level alternative equation.
    Dt_RUPIn += fin(k, "Fd_RUPIn");
  }
  // The supplement intake on pasture is every DM intake that is not pasture.
  Dt_PastSupplIn = Dt_DMInSum - Dt_PastIn;
  // The diet RUP intake is not allowed to fall below 0.
  Dt_RUPIn = std::max(Dt_RUPIn, 0.0);

  // Fat, ash and energy sums.
  Dt_FAIn = Dt_FAhydrIn = Dt_AshIn = Dt_GEIn = Dt_DEIn_base_ClfLiq = Dt_DEIn_base_ClfDry = 0;
  Dt_C120In = Dt_C140In = Dt_C160In = Dt_C161In = Dt_C180In = Dt_C181tIn = Dt_C181cIn = Dt_C182In = 0;
  Dt_C183In = Dt_OtherFAIn = 0;
  // The pointers must follow the row order of kFattyAcids, because the summing loop pairs them by
  // index.
  double* acids[10] = {&Dt_C120In, &Dt_C140In, &Dt_C160In,  &Dt_C161In, &Dt_C180In,
                       &Dt_C181tIn, &Dt_C181cIn, &Dt_C182In, &Dt_C183In, &Dt_OtherFAIn};
  for (std::size_t k = 0; k < n; ++k) {
    Dt_FAIn += fin(k, "Fd_FAIn");
    Dt_FAhydrIn += fin(k, "Fd_FAhydrIn");
    for (int a = 0; a < 10; ++a) *acids[a] += fin(k, kFattyAcids[a][0]);
    Dt_AshIn += fin(k, "Fd_AshIn");
    Dt_GEIn += fin(k, "Fd_GEIn");
    Dt_DEIn_base_ClfLiq += fin(k, "Fd_DEIn_base_ClfLiq");
    Dt_DEIn_base_ClfDry += fin(k, "Fd_DEIn_base_ClfDry");
  }
  // The unsaturated total is C16:1, both C18:1 forms, C18:2 and C18:3, and the first three of
  // these make up MUFA.
  Dt_UFAIn = Dt_C161In + Dt_C181tIn + Dt_C181cIn + Dt_C182In + Dt_C183In;
  Dt_MUFAIn = Dt_C161In + Dt_C181tIn + Dt_C181cIn;
  // This works out to C18:2 plus C18:3.
  Dt_PUFAIn = Dt_UFAIn - (Dt_C161In + Dt_C181tIn + Dt_C181cIn);
  // The saturated total is all the rest, including the other-FA column.
  Dt_SatFAIn = Dt_FAIn - Dt_UFAIn;
  Dt_rOMIn = std::max(0.0, Dt_DMIn - Dt_AshIn - Dt_NDFIn - Dt_StIn - Dt_FAhydrIn - Dt_TPIn - Dt_NPNDMIn);
  Dt_OMIn = Dt_DMIn - Dt_AshIn;
  // The diet DM percentage is the DM intake over the as-fed intake.
  Dt_DM = dv(Dt_DMIn, Dt_AFIn) * 100;
  Dt_NDF = dv(Dt_NDFIn, Dt_DMIn) * 100;
  Dt_ForNDF = dv(Dt_ForNDFIn, Dt_DMIn) * 100;
  Dt_WSC = dv(Dt_WSCIn, Dt_DMIn) * 100;
  Dt_rOM = dv(Dt_rOMIn, Dt_DMIn) * 100;
  Dt_FA = dv(Dt_FAIn, Dt_DMIn) * 100;
  Dt_CP = dv(Dt_CPIn, Dt_DMIn) * 100;
  Dt_ForWet = dv(Dt_ForWetIn, Dt_DMIn) * 100;
  Dt_ForDM = dv(Dt_ForIn, Dt_DMIn) * 100;

  // Minerals and vitamins.
  struct Nutrient {
    const char* intake;
    const char* content;
    double scale;  // g/d from % of DM, or as is from mg or IU per kg
    // Points to the members that receive the diet sum and the diet content of this nutrient.
    double NASEM_2020::*sum;
    double NASEM_2020::*density;
  };
  static const Nutrient kNutrients[] = {
      {"Fd_CaIn", "Fd_Ca", 10, &NASEM_2020::Dt_CaIn, &NASEM_2020::Dt_Ca},
      {"Fd_PIn", "Fd_P", 10, &NASEM_2020::Dt_PIn, &NASEM_2020::Dt_P},
      {"Fd_NaIn", "Fd_Na", 10, &NASEM_2020::Dt_NaIn, &NASEM_2020::Dt_Na},
      {"Fd_MgIn", "Fd_Mg", 10, &NASEM_2020::Dt_MgIn, &NASEM_2020::Dt_Mg},
      {"Fd_KIn", "Fd_K", 10, &NASEM_2020::Dt_KIn, &NASEM_2020::Dt_K},
      {"Fd_ClIn", "Fd_Cl", 10, &NASEM_2020::Dt_ClIn, &NASEM_2020::Dt_Cl},
      {"Fd_SIn", "Fd_S", 10, &NASEM_2020::Dt_SIn, &NASEM_2020::Dt_S},
      {"Fd_CoIn", "Fd_Co", 1, &NASEM_2020::Dt_CoIn, &NASEM_2020::Dt_Co},
      {"Fd_CrIn", "Fd_Cr", 1, &NASEM_2020::Dt_CrIn, &NASEM_2020::Dt_Cr},
      {"Fd_CuIn", "Fd_Cu", 1, &NASEM_2020::Dt_CuIn, &NASEM_2020::Dt_Cu},
      {"Fd_FeIn", "Fd_Fe", 1, &NASEM_2020::Dt_FeIn, &NASEM_2020::Dt_Fe},
      {"Fd_IIn", "Fd_I", 1, &NASEM_2020::Dt_IIn, &NASEM_2020::Dt_I},
      {"Fd_MnIn", "Fd_Mn", 1, &NASEM_2020::Dt_MnIn, &NASEM_2020::Dt_Mn},
      {"Fd_SeIn", "Fd_Se", 1, &NASEM_2020::Dt_SeIn, &NASEM_2020::Dt_Se},
      {"Fd_ZnIn", "Fd_Zn", 1, &NASEM_2020::Dt_ZnIn, &NASEM_2020::Dt_Zn},
      {"Fd_VitAIn", "Fd_VitA", 1, &NASEM_2020::Dt_VitAIn, &NASEM_2020::Dt_VitA},
      {"Fd_VitDIn", "Fd_VitD", 1, &NASEM_2020::Dt_VitDIn, &NASEM_2020::Dt_VitD},
      {"Fd_VitEIn", "Fd_VitE", 1, &NASEM_2020::Dt_VitEIn, &NASEM_2020::Dt_VitE},
      {"Fd_CholineIn", "Fd_Choline", 1, &NASEM_2020::Dt_CholineIn, &NASEM_2020::Dt_Choline},
      {"Fd_BiotinIn", "Fd_Biotin", 1, &NASEM_2020::Dt_BiotinIn, &NASEM_2020::Dt_Biotin},
      {"Fd_NiacinIn", "Fd_Niacin", 1, &NASEM_2020::Dt_NiacinIn, &NASEM_2020::Dt_Niacin},
      {"Fd_B_CaroteneIn", "Fd_BCarotn", 1, &NASEM_2020::Dt_B_CaroteneIn, &NASEM_2020::Dt_B_Carotene},
  };
  // Zeroes every diet sum through its member pointer before the feed loop adds to it.
  for (const Nutrient& nu : kNutrients) this->*nu.sum = 0;
  Dt_MgIn_min = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double dmi = fin(k, "Fd_DMIn");
    for (const Nutrient& nu : kNutrients) {
      // Macro-minerals: % of DM to g/d is x 10 (x / 100 x 1000).
      const double amount = nu.scale == 10 ? dmi * (fd(k, nu.content) / 100) * 1000 : dmi * fd(k, nu.content);
      putin(k, nu.intake, amount);
    }
    // Only feeds in the "Vitamin/Mineral" category add to the mineral-source Mg.
    putin(k, "Fd_MgIn_min", category(k) == "Vitamin/Mineral" ? dmi * (fd(k, "Fd_Mg") / 100) * 1000 : 0.0);
    // Each feed's intakes are added right after they are written, within the same iteration.
    for (const Nutrient& nu : kNutrients) this->*nu.sum += fin(k, nu.intake);
    Dt_MgIn_min += fin(k, "Fd_MgIn_min");
  }
  for (const Nutrient& nu : kNutrients) {
    // Macro-minerals go back to % of DM. Example: 160 g over 20 kg gives 8 g/kg, /1000 × 100 = 0.8
    // %. The other nutrients stay as amount per kg of DM.
    this->*nu.density = nu.scale == 10 ? dv(this->*nu.sum, Dt_DMIn) / 1000 * 100 : dv(this->*nu.sum, Dt_DMIn);
  }
}

// Returns the library value unless the category matches one of the checks below. The checks run in
// sequence, so for "Vitamin/Mineral" with NPN above 0 the CP-based value replaces the 0.
double NASEM_2020::category_de_base(const std::string& cat, double library, double fa, double cp, double ash,
                                    double rup, double rdp, double dc_rup, double dc_fa, double npn) {
  double de = library;
  if (cat == "Animal Protein") {
    // The FA, protein and remaining-organic-matter terms each carry their own factor, and 0.318 is
    // taken off the sum.
    de = 0.73 * fa * 0.094 + (rdp + rup * dc_rup / 100) * 0.056 + 0.96 * (100 - fa / 1.06 - cp - ash) * 0.04 - 0.318;
  }
  if (cat == "Fat Supplement") de = fa * dc_fa / 100 * 0.094 + (100 - ash - (fa / 1.06) * 0.96) * 0.043 - 0.318;
  if (cat == "Fatty Acid Supplement") de = fa * dc_fa / 100 * 0.094 - 0.318;
  // The published equation scales the whole sum by 0.95, not the carbohydrate term alone.
  if (cat == "Calf Liquid Feed") de = (0.094 * fa + 0.057 * cp + 0.04 * (100 - ash - cp - fa)) * 0.95;
  if (cat == "Sugar/Sugar Alcohol") de = (100 - ash) * 0.04 * 0.96 - 0.318;
  if (cat == "Vitamin/Mineral") de = 0;
  // A vitamin or mineral source that carries NPN takes its DE from its CP alone.
  if (cat == "Vitamin/Mineral" && npn > 0) de = cp * 0.089 - 0.318;
  return de;
}

// Turns the infusion inputs from g into the intake units, splits them by site, adds them to the
// diet sums as animal totals, and then predicts rumen NDF and starch digestibility. It must run
// after PRE_CALCULATIONS, because it reads the Dt_ sums as well as Dt_ForWet and Dt_ForNDF.
void NASEM_2020::INF_CALCULATIONS() {
  auto g = [this](const char* column) { return inf(column) / 1000; };
  Inf_DMIn = g("Inf_DM_g");
  Inf_StIn = g("Inf_St_g");
  Inf_NDFIn = g("Inf_NDF_g");
  Inf_ADFIn = g("Inf_ADF_g");
  Inf_GlcIn = g("Inf_Glc_g");
  Inf_CPIn = g("Inf_CP_g");
  Inf_NPNCPIn = g("Inf_NPNCP_g");
  Inf_FAIn = g("Inf_FA_g");
  Inf_AshIn = g("Inf_Ash_g");
  Inf_AcetIn = g("Inf_Acet_g");
  Inf_PropIn = g("Inf_Prop_g");
  Inf_ButrIn = g("Inf_Butr_g");
  // The A, B and C fractions are percentages of the infused CP.
  Inf_CPARumIn = Inf_CPIn * inf("Inf_CPARum_CP") / 100;
  Inf_CPBRumIn = Inf_CPIn * inf("Inf_CPBRum_CP") / 100;
  Inf_CPCRumIn = Inf_CPIn * inf("Inf_CPCRum_CP") / 100;
  Inf_TPIn = Inf_CPIn - Inf_NPNCPIn;
  Inf_OMIn = Inf_DMIn - Inf_AshIn;
  Inf_KdCPB = inf("Inf_KdCPB");
  Inf_dcRUP = inf("Inf_dcRUP");

  const std::string site = OINFSERVER.text(0, "Inf_Location");
  OINFSERVER.put(0, "Inf_Rum", site == "Rumen" ? 1 : 0);
  // The site text can match only one of the three groups, so at most one of the flags is 1, and an
  // unlisted site leaves all three at 0.
  OINFSERVER.put(0, "Inf_SI", site == "Abomasum" || site == "Duodenum" || site == "Duodenal" ? 1 : 0);
  OINFSERVER.put(0, "Inf_Art",
                 site == "Jugular" || site == "Arterial" || site == "Iliac Artery" || site == "Blood" ? 1 : 0);
  // The flags are read back from the table after being written, and each scales its own set of
  // site intakes below.
  const double rum = inf("Inf_Rum"), si = inf("Inf_SI"), art = inf("Inf_Art");
  InfRum_DMIn = rum * Inf_DMIn;
  InfRum_CPIn = rum * Inf_CPIn;
  InfRum_NPNCPIn = rum * Inf_NPNCPIn;
  InfRum_StIn = rum * Inf_StIn;
  InfRum_NDFIn = rum * Inf_NDFIn;
  InfRum_ADFIn = rum * Inf_ADFIn;
  InfRum_FAIn = rum * Inf_FAIn;
  InfRum_GlcIn = rum * Inf_GlcIn;
  InfRum_AcetIn = rum * Inf_AcetIn;
  InfRum_PropIn = rum * Inf_PropIn;
  InfRum_ButrIn = rum * Inf_ButrIn;
  InfRum_AshIn = rum * Inf_AshIn;
  InfRum_CPAIn = rum * Inf_CPARumIn;
  InfRum_CPBIn = rum * Inf_CPBRumIn;
  InfRum_CPCIn = rum * Inf_CPCRumIn;
  InfSI_DMIn = si * Inf_DMIn;
  InfSI_CPIn = si * Inf_CPIn;
  InfSI_NPNCPIn = si * Inf_NPNCPIn;
  InfSI_StIn = si * Inf_StIn;
  InfSI_GlcIn = si * Inf_GlcIn;
  InfSI_NDFIn = si * Inf_NDFIn;
  InfSI_ADFIn = si * Inf_ADFIn;
  InfSI_FAIn = si * Inf_FAIn;
  InfSI_AcetIn = si * Inf_AcetIn;
  InfSI_PropIn = si * Inf_PropIn;
  InfSI_ButrIn = si * Inf_ButrIn;
  InfSI_AshIn = si * Inf_AshIn;
  InfSI_TPIn = InfSI_CPIn - InfSI_NPNCPIn;
  InfArt_DMIn = art * Inf_DMIn;
  InfArt_CPIn = art * Inf_CPIn;
  // An arterial infusion adds only DM, CP and TP.
  InfArt_TPIn = art * Inf_TPIn;

  // Animal totals over the dry matter that reaches the gut.
  const double D = Dt_DMIn + InfRum_DMIn + InfSI_DMIn;
  An_DMIn = Dt_DMIn + Inf_DMIn;
  An_DMIn_BW = dv(An_DMIn, in.An_BW);
  An_StIn = Dt_StIn + InfRum_StIn + InfSI_StIn;
  An_St = dv(An_StIn, D) * 100;
  // Rumen-infused glucose counts as residual OM; glucose infused into the small intestine does
  // not.
  An_rOMIn = Dt_rOMIn + InfRum_GlcIn + InfRum_AcetIn + InfRum_PropIn + InfRum_ButrIn + InfSI_AcetIn + InfSI_PropIn +
             InfSI_ButrIn;
  An_NDFIn = Dt_NDFIn + InfRum_NDFIn + InfSI_NDFIn;
  An_NDF = dv(An_NDFIn, D) * 100;
  An_ADFIn = Dt_ADFIn + InfRum_ADFIn + InfSI_ADFIn;
  An_ADF = dv(An_ADFIn, D) * 100;
  // An_CPIn adds all infused CP, arterial included, but An_CP divides it by D, which leaves
  // arterial DM out.
  An_CPIn = Dt_CPIn + Inf_CPIn;
  An_CPIn_g = An_CPIn * 1000;
  An_CP = dv(An_CPIn, D) * 100;
  // The N intake in g is CP × 0.16 × 1000.
  An_NIn_g = An_CPIn * 0.16 * 1000;
  An_TPIn = Dt_TPIn + Inf_TPIn;
  An_FAIn = Dt_FAIn + Inf_FAIn;
  An_FA = dv(An_FAIn, D) * 100;
  An_AshIn = Dt_AshIn + InfRum_AshIn + InfSI_AshIn;
  An_Ash = dv(An_AshIn, D) * 100;

  // Rumen digestion of NDF and starch.
  const double R = Dt_DMIn + InfRum_DMIn;
  const double rum_ndf = Dt_NDFIn + InfRum_NDFIn;
  // The NDF, starch and CP contents here use only what enters the rumen: the diet plus rumen
  // infusions.
  const double NDFr = dv(rum_ndf, R) * 100;
  const double Str = dv(Dt_StIn + InfRum_StIn, R) * 100;
  const double CPr = dv(Dt_CPIn + InfRum_CPIn, R) * 100;
  // Without rumen NDF the ADF:NDF term is 0; an empty rumen counts as a ratio of 1.
  const double Q = R == 0.0 ? 1.0 : dv(Dt_ADFIn + InfRum_ADFIn, rum_ndf);
  // The ADF:NDF ratio Q is scaled to a percent inside the NDF digestibility equation.
  Rum_dcNDF = -31.9 + 0.721 * NDFr - 0.247 * Str + 6.63 * CPr - 0.211 * CPr * CPr - 0.387 * Q * 100 -
              0.121 * Dt_ForWet + 1.51 * R;
  // NDF digestibility has a floor of 0.1 but no upper bound, unlike the starch value below.
  Rum_dcNDF = std::max(Rum_dcNDF, 0.1);
  Rum_dcSt = 70.6 - 1.45 * R + 0.424 * Dt_ForNDF + 1.39 * Str - 0.0219 * Str * Str - 0.154 * Dt_ForWet;
  Rum_dcSt = std::clamp(Rum_dcSt, 0.1, 100.0);
  // The digested amounts are the digestibility percentages applied to the NDF and starch intakes
  // that enter the rumen.
  Rum_DigNDFIn = Rum_dcNDF / 100 * rum_ndf;
  Rum_DigStIn = Rum_dcSt / 100 * (Dt_StIn + InfRum_StIn);
}

}  // namespace zelk::nasem
