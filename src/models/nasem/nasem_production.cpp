// Production and its cost in the animal-level pass: milk protein, fat and yield, gestation, body gain,
// protein use and the MP requirement, then the energy supply and requirements.
#include <algorithm>
#include <cmath>

#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

namespace {

// The milk-protein regression's three coefficient sets.
struct MilkProteinSet {
  // Int is the intercept; kBW multiplies An_BW - 612, kDigNDF multiplies An_DigNDF - 17.06 and
  // kDENonProt multiplies An_DENonProtIn.
  double Int, kBW, kDENonProt, kDigNDF;
  // Linear coefficient per amino acid, Arg ... Val. A 0 keeps that amino acid out of the per-acid
  // terms: its peak, its peak position and its rescaled coefficient all come out 0.
  AaValues kAA;
  // kEAASq is negative in every set, so each amino acid's term c·x + q·x² is a downward parabola
  // that peaks and then falls.
  double kNEAA, kOthAA, kEAASq;
};
// Indexed by mPrt_eqn - 1.
constexpr MilkProteinSet kMilkProteinSets[3] = {
    {-97, -0.4201, 10.79, -4.595, {0, 1.675, 0.885, 0.466, 1.153, 1.839, 0, 0, 0, 0}, 0, 0.0773, -0.00215},
    {-141, -0.4146, 10.65, -4.62, {0.8175, 1.641, 0.837, 0.623, 1.235, 1.846, 0, 0, 0, 0}, 0.0925, 0, -0.002451},
    {-73.7, -0.3663, 0, 0, {0, 1.19, 1.08, 0.238, 1.08, 1.91, 0, 1.36, 0, 0}, 0.075, 0, -0.00175}};

}  // namespace

void NASEM_2020::pass_milk_protein() {
  const int eqn = in.mPrt_eqn;
  // Any equation number outside 1..3, including 0, falls back to set 1. The regression therefore
  // still runs when eqn 0 later replaces its result with the target.
  const int set_index = eqn >= 1 && eqn <= 3 ? eqn : 1;
  W.MlkNP_Set = set_index;
  const MilkProteinSet& set = kMilkProteinSets[set_index - 1];
  MlkNP_Int = set.Int;
  MlkNP_kBW = set.kBW;
  MlkNP_kDENonProt = set.kDENonProt;
  MlkNP_kDigNDF = set.kDigNDF;
  W.MlkNP_kNEAA = set.kNEAA;
  MlkNP_kOthAA = set.kOthAA;
  // The squared absorbed-EAA sum that matches the chosen set: RHILKM for set 2, HILKMT for set 3,
  // HILKM otherwise.
  Abs_EAASq_MlkNP = eqn == 2 ? W.Abs_EAASq_RHILKM : eqn == 3 ? W.Abs_EAASq_HILKMT : W.Abs_EAASq_HILKM;
  // Arg 0, Phe 6, Thr 7, Trp 8, Val 9.
  Abs_OthAA_g = W.Abs_NEAA_g + Abs_AA_g[0] + Abs_AA_g[6] + Abs_AA_g[7] + Abs_AA_g[8] + Abs_AA_g[9];
  // This equals An_305RHA_MlkTP / 280: a herd average of 280 gives 1, and 350 gives 1.25.
  W.MlkNP_RHAScale = 1 + 1 * (in.An_305RHA_MlkTP / 280 - 1);
  const double q = set.kEAASq;
  for (std::size_t a = 0; a < 10; ++a) {
    const double c = set.kAA[a];
    // For c·x + q·x², the peak value is -c²/(4q) at x = -c/(2q). His in set 1 (c 1.675, q
    // -0.00215) peaks at about 326.2 when x is about 389.5 g.
    W.MlkNPmx_AA[a] = dv(-c * c, 4 * q);
    W.Abs_AAMx_g[a] = dv(-c, 2 * q);
    const double tenth = 0.1 * W.Abs_AAMx_g[a];
    // The original parabola's value at a tenth of the peak's x. For His in set 1: t ≈ 38.95 g, so
    // 1.675·38.95 - 0.00215·38.95² ≈ 62.0.
    W.MlkNP_AAAt10[a] = tenth * c + tenth * tenth * q;
    // The rescaled parabola keeps its value at a tenth of the peak, so its maximum cannot fall below
    // that value (a herd average under about 53 kg asks for it): the lowest maximum stands there.
    // Milk protein then falls continuously with the herd average, where the set's own coefficients
    // made it jump back up, and a herd average of 0 turned the squared term positive.
    W.MlkNPmx_AARHA[a] = std::max(W.MlkNPmx_AA[a] * W.MlkNP_RHAScale, W.MlkNP_AAAt10[a]);
    // Solves for the linear coefficient k of a parabola that peaks at M and still passes through
    // (t, R). That is k² t²/(4M) - k t + R = 0, and the smaller root is taken. At scale 1 the His
    // example gives (652.5 - 587.2)/38.95 ≈ 1.676, which is the set's own c.
    const double M = W.MlkNPmx_AARHA[a], R = W.MlkNP_AAAt10[a];
    // When M was clamped to R the root is 0, and max keeps rounding from making it negative. k is
    // then 2M/t.
    const double root = std::max(M * M - R * M, 0.0);
    // Amino acids with a zero coefficient have a zero peak position, so their coefficient stays 0
    // instead of dividing by a zero tenth.
    MlkNP_kAA[a] = W.Abs_AAMx_g[a] == 0 ? 0.0 : -(2 * std::sqrt(root) - 2 * M) / tenth;
  }
  {
    // One squared coefficient serves all amino acids. It is taken from Met's (index 5) rescaled
    // parabola as q' = (R - k t)/t².
    const double M = W.MlkNPmx_AARHA[5], R = W.MlkNP_AAAt10[5];
    const double root = std::max(M * M - R * M, 0.0);
    const double tenth = 0.1 * W.Abs_AAMx_g[5];
    MlkNP_kEAASq = tenth == 0 ? q : (2 * std::sqrt(root) - 2 * M + R) / (tenth * tenth);
  }
  // Both terms are centred, so a 650 kg cow adds 38·kBW, about -16 g in set 1.
  const double digndf = An_DigNDF - 17.06, bw = in.An_BW - 612;
  // The ceiling adds the peaks of Arg, His, Ile, Leu, Lys, Met, Thr and Val, skipping Phe and Trp.
  // It serves only as the denominator of MlkNP_MlkNPmx.
  W.Mlk_NPmx = MlkNP_Int + W.MlkNPmx_AARHA[0] + W.MlkNPmx_AARHA[1] + W.MlkNPmx_AARHA[2] + W.MlkNPmx_AARHA[3] +
               W.MlkNPmx_AARHA[4] + W.MlkNPmx_AARHA[5] + W.MlkNPmx_AARHA[7] + W.MlkNPmx_AARHA[9] +
               An_DENonProtIn * MlkNP_kDENonProt + digndf * MlkNP_kDigNDF + bw * MlkNP_kBW +
               W.Abs_NEAA_g * W.MlkNP_kNEAA + Abs_OthAA_g * MlkNP_kOthAA;
  Mlk_NP_g = MlkNP_Int + bw * MlkNP_kBW + digndf * MlkNP_kDigNDF + An_DENonProtIn * MlkNP_kDENonProt;
  for (std::size_t a = 0; a < 10; ++a) Mlk_NP_g += Abs_AA_g[a] * MlkNP_kAA[a];
  Mlk_NP_g += Abs_EAASq_MlkNP * MlkNP_kEAASq + W.Abs_NEAA_g * W.MlkNP_kNEAA + Abs_OthAA_g * MlkNP_kOthAA;
  // At a low herd average the regression bends below 0; a cow secretes no negative protein.
  Mlk_NP_g = std::max(Mlk_NP_g, 0.0);
  // This ratio is taken before the non-lactating zeroing, so it is reported for every animal type.
  MlkNP_MlkNPmx = dv(Mlk_NP_g, W.Mlk_NPmx);
  if (in.An_StatePhys != "Lactating Cow") Mlk_NP_g = 0;
  // Target kg × 1000 × percent / 100: 35 kg at 3.2 % gives 1120 g.
  Trg_Mlk_NP_g = in.Trg_MilkProd * 1000 * in.Trg_MilkTPp / 100;
  Trg_Mlk_NP = Trg_Mlk_NP_g / 1000;
  // Equation 0 sets the target even after the non-lactating zeroing above.
  if (eqn == 0) Mlk_NP_g = Trg_Mlk_NP_g;
  W.Mlk_NP = Mlk_NP_g / 1000;
  W.Mlk_CP_g = Mlk_NP_g / 0.95;
  // kMilkTP is in g per 100 g of true protein, hence the / 100.
  for (std::size_t a = 0; a < 10; ++a) Mlk_AA_g[a] = Mlk_NP_g * kMilkTP[a] / 100;
}

void NASEM_2020::pass_milk_fat_and_yield() {
  const bool lactating = in.An_StatePhys == "Lactating Cow";
  // Days in milk are capped at 375 for both the fat and the yield equations.
  W.An_DIM_MlkPred = std::min(in.An_LactDay, 375.0);
  // The intake terms are scaled by 1000. Abs_AA_g[2] is Ile and [5] is Met.
  W.Mlk_FatPred_g = 453 - 1.42 * W.An_DIM_MlkPred + 24.52 * (Dt_DMIn - Dt_FAIn) + 0.41 * W.Dt_DigC160In * 1000 +
                    1.8 * W.Dt_DigC183In * 1000 + 1.45 * Abs_AA_g[2] + 1.34 * Abs_AA_g[5];
  if (!lactating) W.Mlk_FatPred_g = 0;
  Trg_Mlk_Fat = in.Trg_MilkProd * in.Trg_MilkFatp / 100;
  W.Trg_Mlk_Fat_g = Trg_Mlk_Fat * 1000;
  // Any nonzero mFat_eqn takes the prediction. The target stays nonzero for dry animals.
  W.Mlk_Fat_g = in.mFat_eqn != 0 ? W.Mlk_FatPred_g : W.Trg_Mlk_Fat_g;
  Mlk_Fat = W.Mlk_Fat_g / 1000;
  // Milk stays 0 for non-lactating animals: the later overrides for mProd_eqn 2, 3 and 4 also
  // check for lactating.
  Mlk_Prod = 0;
  if (!lactating) return;
  // Days in milk are centred at 137.1 for the quartic lactation curve. A first-parity cow gets no
  // parity term.
  const double D = W.An_DIM_MlkPred - 137.1;
  W.Mlk_ProdPred = 4.541 + 11.13 * W.Mlk_NP + 2.648 * Mlk_Fat + 0.1829 * An_DEIn - 0.06257 * D + 0.0002766 * D * D +
                   1.603e-06 * D * D * D - 7.397e-09 * D * D * D * D + 1.567 * (in.An_Parity_rl - 1);
  // Holstein takes no adjustment, Jersey takes -3.4 kg, and every other breed takes -1.526 kg.
  if (in.An_Breed == "Jersey") {
    W.Mlk_ProdPred -= 3.4;
  } else if (in.An_Breed != "Holstein") {
    W.Mlk_ProdPred -= 1.526;
  }
  // Any value other than 1 keeps the target here. pass_mp_requirement and pass_energy_requirements
  // may still replace it for equations 3, 2 and 4.
  Mlk_Prod = in.mProd_eqn == 1 ? W.Mlk_ProdPred : in.Trg_MilkProd;
}

void NASEM_2020::pass_gestation() {
  const double d = in.An_GestDay, length = in.An_GestLength, dim = in.An_LactDay;
  // Pregnant means the gestation day lies in (0, length]. Calved means not pregnant and in days 1
  // to 99 of lactation.
  const bool pregnant = d > 0 && d <= length;
  const bool calved = d <= 0 && dim > 0 && dim < 100;
  W.An_Preg = pregnant ? 1 : 0;
  W.Uter_WtPart = in.Fet_BWbrth * 0.2311;
  // Animals aged 240 days or more carry a non-pregnant uterus of 0.204 kg.
  W.Uter_Wt = in.An_AgeDay >= 240 ? 0.204 : 0.0;
  // Grows back exponentially from the weight at parturition. At d = length the factor is 1: a 44
  // kg calf birth weight gives 10.17 kg.
  if (pregnant) W.Uter_Wt = W.Uter_WtPart * std::exp(-(0.0242 - 3.53e-05 * d) * (length - d));
  // After calving the uterus shrinks toward 0.204 kg at 0.2 per day. On day 10: (10.17 -
  // 0.204)·e⁻² + 0.204 ≈ 1.55 kg.
  if (calved) W.Uter_Wt = (W.Uter_WtPart - 0.204) * std::exp(-0.2 * dim) + 0.204;
  if (in.An_Parity_rl > 0 && W.Uter_Wt < 0.204) W.Uter_Wt = 0.204;
  W.GrUter_WtPart = in.Fet_BWbrth * 1.816;
  W.GrUter_Wt = W.Uter_Wt;
  if (pregnant) W.GrUter_Wt = W.GrUter_WtPart * std::exp(-(0.0243 - 2.45e-05 * d) * (length - d));
  if (W.GrUter_Wt < W.Uter_Wt) W.GrUter_Wt = W.Uter_Wt;
  // The daily gain is the exponential's derivative, rate × current weight. Involution after
  // calving makes it negative.
  W.Uter_BWgain = pregnant ? (0.0242 - 3.53e-05 * d) * W.Uter_Wt : calved ? -0.2 * W.Uter_Wt : 0.0;
  // After calving the gravid uterus follows the uterus, so the conceptus gain is 0.
  W.GrUter_BWgain = pregnant ? (0.0243 - 2.45e-05 * d) * W.GrUter_Wt : calved ? W.Uter_BWgain : 0.0;
  W.Conc_BWgain = W.GrUter_BWgain - W.Uter_BWgain;
  Gest_REgain = W.GrUter_BWgain * 0.95;
  Gest_CPgain_g = W.GrUter_BWgain * 0.123 * 1000;
  // W.Body_NP_CP comes from an earlier stage. If it is 0, the NP gain is 0 and dv makes
  // Gest_CPuse_g 0.
  Gest_NPgain_g = Gest_CPgain_g * W.Body_NP_CP;
  W.Gest_NPuse_g = Gest_NPgain_g;
  W.Gest_CPuse_g = dv(W.Gest_NPuse_g, W.Body_NP_CP);
  for (std::size_t a = 0; a < 10; ++a) Gest_AA_g[a] = W.Gest_NPuse_g * kBodyTP[a] / 100;
}

void NASEM_2020::pass_body_gain() {
  const std::string& type = in.An_StatePhys;
  const bool calf = type == "Calf";
  const double bw = in.An_BW, mature = in.An_BW_mature;
  // A mature weight of 0 makes the weight ratios 0.
  const double bw_mature = dv(bw, mature);
  // Reads GrUter_Wt, so pass_gestation must run first.
  W.An_BWnp = bw - W.GrUter_Wt;
  // The later rules override the earlier ones. The result is 0.06 unless a calf, heifer or
  // parous-cow rule applies. A calf fed exactly 0.01 kg of liquid DM matches none of the three
  // calf rules.
  W.An_GutFill_BWmature = 0.18;
  W.An_GutFill_BW = 0.06;
  if (calf && Dt_DMIn_ClfLiq > 0.01 && Dt_DMIn_ClfStrt <= 0.01 && bw > 0.16 * mature) W.An_GutFill_BW = 0.09;
  if (calf && Dt_DMIn_ClfLiq > 0.01 && Dt_DMIn_ClfStrt > 0.01) W.An_GutFill_BW = 0.07;
  if (calf && Dt_DMIn_ClfLiq < 0.01) W.An_GutFill_BW = 0.15;
  if (type == "Heifer") W.An_GutFill_BW = 0.15;
  if ((type == "Dry Cow" || type == "Lactating Cow") && in.An_Parity_rl > 0) W.An_GutFill_BW = W.An_GutFill_BWmature;
  // A parous 650 kg cow that is not pregnant has a fill of 117 kg and an empty weight of 533 kg.
  W.An_GutFill_Wt = W.An_GutFill_BW * W.An_BWnp;
  W.An_BW_empty = bw - W.An_GutFill_Wt;
  // Mature empty weight uses the mature fill fraction, 0.18, for every animal type.
  An_BWmature_empty = mature * (1 - W.An_GutFill_BWmature);
  W.Frm_Gain = in.Trg_FrmGain;
  W.Rsrv_Gain = in.Trg_RsrvGain;
  W.Body_Gain = W.Frm_Gain + W.Rsrv_Gain;
  // Reported body-weight gain includes the conceptus gain, but the empty-body gains below do not.
  An_BWGain = W.Body_Gain + W.Conc_BWgain;
  W.Frm_Gain_empty = W.Frm_Gain * (1 - W.An_GutFill_BW);
  // A calf on both liquid feed and starter uses a fixed 0.91, which replaces the fill-based
  // fraction.
  if (Dt_DMIn_ClfLiq > 0 && Dt_DMIn_ClfStrt > 0) W.Frm_Gain_empty = 0.91 * W.Frm_Gain;
  W.Rsrv_Gain_empty = W.Rsrv_Gain;
  W.Body_Gain_empty = W.Frm_Gain_empty + W.Rsrv_Gain_empty;
  // The calf equations need a gain above 0; a calf that loses weight gets no growth factor.
  W.Clf_GainFactor = W.Body_Gain_empty > 0 ? std::pow(W.Body_Gain_empty, 1.1) * pw(W.An_BW_empty, 0.205) : 0.0;
  // At BW/mature 0.5 a non-calf's frame gain is 0.067 + 0.1875 = 0.2545 fat.
  W.FatGain_FrmGain = calf ? 0.0786 + 0.037 * W.Clf_GainFactor : 0.067 + 0.375 * bw_mature;
  W.FatGain_RsrvGain = 0.622;
  W.Frm_FatGain = W.FatGain_FrmGain * W.Frm_Gain_empty;
  W.Rsrv_FatGain = W.FatGain_RsrvGain * W.Rsrv_Gain_empty;
  W.Body_FatGain = W.Frm_FatGain + W.Rsrv_FatGain;
  // Protein share of frame gain falls with maturity: 0.201 - 0.081·0.5 = 0.1605 at half mature
  // weight.
  W.CPGain_FrmGain = 0.201 - 0.081 * bw_mature;
  W.NPGain_FrmGain = W.CPGain_FrmGain * W.Body_NP_CP;
  W.Frm_NPGain = W.NPGain_FrmGain * W.Frm_Gain_empty;
  // The calf equation gives NP gain in g, and / 1000 keeps W.Frm_NPGain in kg like the non-calf
  // path.
  if (calf) W.Frm_NPGain = (166.22 * W.Body_Gain_empty + 6.13 * dv(W.Clf_GainFactor, W.Body_Gain_empty)) / 1000;
  Frm_NPGain_g = 1000 * W.Frm_NPGain;
  W.Frm_CPGain = dv(W.Frm_NPGain, W.Body_NP_CP);
  Frm_CPGain_g = 1000 * W.Frm_CPGain;
  W.CPGain_RsrvGain = 0.068;
  W.NPGain_RsrvGain = W.CPGain_RsrvGain * W.Body_NP_CP;
  W.Rsrv_NPGain = W.NPGain_RsrvGain * W.Rsrv_Gain_empty;
  Rsrv_NPGain_g = 1000 * W.Rsrv_NPGain;
  W.Rsrv_CPGain = W.CPGain_FrmGain * W.Rsrv_Gain_empty;
  Rsrv_CPGain_g = 1000 * W.Rsrv_CPGain;
  W.Body_NPGain = W.Frm_NPGain + W.Rsrv_NPGain;
  W.Body_CPGain = dv(W.Body_NPGain, W.Body_NP_CP);
  W.Body_NPGain_g = 1000 * W.Body_NPGain;
  W.Body_CPGain_g = 1000 * W.Body_CPGain;
  for (std::size_t a = 0; a < 10; ++a) Body_AAGain_g[a] = W.Body_NPGain_g * kBodyTP[a] / 100;
}

void NASEM_2020::pass_protein_use() {
  An_NPUse_g_Trg = Scrf_NP_g + Fe_NPend_g + Ur_NPend_g + Trg_Mlk_NP_g + W.Body_NPGain_g + Gest_NPgain_g;
  An_NPUse_g = Scrf_NP_g + Fe_NPend_g + Ur_NPend_g + Mlk_NP_g + W.Body_NPGain_g + Gest_NPgain_g;
  An_CPUse_g = Scrf_CP_g + Fe_CPend_g + Ur_NPend_g + W.Mlk_CP_g + W.Body_CPGain_g + Gest_CPgain_g;
  // Gain and gestation CP use 6.25 g CP per g N, while milk CP uses 6.34.
  An_Nprod_g = (Gest_CPgain_g + W.Body_CPGain_g) / 6.25 + W.Mlk_CP_g / 6.34;
  An_Nprod_NIn = dv(An_Nprod_g, An_NIn_g);
  for (std::size_t a = 0; a < 10; ++a) {
    An_AAUse_g[a] = Gest_AA_g[a] + Mlk_AA_g[a] + Body_AAGain_g[a] + Scrf_AA_g[a] + Fe_AAMet_g[a] + Ur_AAEnd_g[a];
  }
  // Trg_AAEff holds His ... Val in 0..8 and the MP efficiency in 9. Shifting by one aligns
  // Trg_EffAA with Arg ... Val, so His gets 0.75 and Trg_MPEff gets 0.69.
  Trg_EffAA[0] = 0;  // Arg has no target efficiency
  for (std::size_t a = 1; a < 10; ++a) Trg_EffAA[a] = Trg_AAEff[a - 1];
  Trg_MPEff = Trg_AAEff[9];
}

void NASEM_2020::pass_mp_requirement() {
  const std::string& type = in.An_StatePhys;
  const bool young = type == "Calf" || type == "Heifer";
  W.K_MP_Trg = Trg_MPEff;
  // Calves and heifers use 0.66 for maintenance; every other animal uses the MP target efficiency.
  W.K_MPm = young ? 0.66 : W.K_MP_Trg;
  W.K_MPl = W.K_MP_Trg;
  W.K_MPy = 0.33;
  W.K_NPy = 1;
  const double empty_ratio = dv(W.An_BW_empty, An_BWmature_empty);
  // Later lines override earlier ones. For a nulliparous animal above 12 % of mature empty weight:
  // at 0.5, (0.64 - 0.15) = 0.49 × NP/CP. The 0.394 floor comes before the calf rule, so a calf is
  // not floored. Parous animals take Trg_AAEff[9].
  W.K_MPg = 0.6 * W.Body_NP_CP;
  if (in.An_Parity_rl == 0 && empty_ratio > 0.12) W.K_MPg = (0.64 - 0.3 * empty_ratio) * W.Body_NP_CP;
  if (W.K_MPg < 0.394 * W.Body_NP_CP) W.K_MPg = 0.394 * W.Body_NP_CP;
  if (type == "Calf") W.K_MPg = (0.7 - 0.532 * dv(in.An_BW, in.An_BW_mature)) * W.Body_NP_CP;
  if (in.An_Parity_rl > 0) W.K_MPg = Trg_AAEff[9];

  // Young animals divide their endogenous CP pools, the others their NP pools.
  Fe_MPendUse_g_Trg = (young ? Fe_CPend_g : Fe_NPend_g) / W.K_MPm;
  Scrf_MPUse_g_Trg = (young ? Scrf_CP_g : Scrf_NP_g) / W.K_MPm;
  Ur_MPendUse_g = Ur_NPend_g;
  Rsrv_MPUse_g_Trg = dv(Rsrv_NPGain_g, W.K_MPg);
  Frm_MPUse_g_Trg = dv(Frm_NPGain_g, W.K_MPg);
  Body_MPUse_g_Trg = dv(W.Body_NPGain_g, W.K_MPg);
  // Negative gestation use (involution) is credited one to one. Positive use is divided by 0.33,
  // so 100 g NP needs about 303 g MP.
  Gest_MPUse_g_Trg = W.Gest_NPuse_g < 0 ? W.Gest_NPuse_g * W.K_NPy : W.Gest_NPuse_g / W.K_MPy;
  Mlk_MPUse_g_Trg = Trg_Mlk_NP_g / W.K_MPl;
  W.An_MPm_g_Trg = Fe_MPendUse_g_Trg + Scrf_MPUse_g_Trg + Ur_MPendUse_g;
  An_MPUse_g_Trg = W.An_MPm_g_Trg + Body_MPUse_g_Trg + Gest_MPUse_g_Trg + Mlk_MPUse_g_Trg;
  W.An_MEIn_approx = An_DENonProtIn + An_DENPNCPIn + (W.An_DigTPaIn_Fe - W.Body_NPGain) * 4 + W.Body_NPGain * En_CP -
                     An_GasEOut;
  W.An_MPUse_g_TrgMin = An_MPUse_g_Trg;
  if (type == "Heifer") {
    // A heifer needs at least (53 - 25·BW/mature) g MP per Mcal of approximate ME. At half mature
    // weight and 20 Mcal that is 40.5 × 20 = 810 g.
    const double floor = (53 - 25 * dv(in.An_BW, in.An_BW_mature)) * W.An_MEIn_approx;
    if (An_MPUse_g_Trg < floor) W.An_MPUse_g_TrgMin = floor;
  }
  // Positive only for a heifer below that floor, and 0 for every other animal.
  W.An_MPShort_g = W.An_MPUse_g_TrgMin - An_MPUse_g_Trg;
  if (type == "Heifer" && W.An_MPShort_g > 0) {
    // The shortfall is charged to frame growth. K_MPg is then recomputed from the frame, so the
    // reserve and body uses follow that lower efficiency.
    Frm_MPUse_g_Trg += W.An_MPShort_g;
    W.K_MPg = dv(Frm_NPGain_g, Frm_MPUse_g_Trg);
    Rsrv_MPUse_g_Trg = dv(Rsrv_NPGain_g, W.K_MPg);
    Body_MPUse_g_Trg = dv(W.Body_NPGain_g, W.K_MPg);
  }
  An_MPUse_g_Trg = W.An_MPm_g_Trg + Frm_MPUse_g_Trg + Rsrv_MPUse_g_Trg + Gest_MPUse_g_Trg + Mlk_MPUse_g_Trg;
  An_MPBal_g_Trg = An_MPIn_g - An_MPUse_g_Trg;
  // MP left for scurf, faecal, milk and body protein after urine and gestation.
  const double available = An_MPIn_g - Ur_NPend_g - Gest_MPUse_g_Trg;
  An_MPEff_Trg = dv(Scrf_NP_g + Fe_NPend_g + Trg_Mlk_NP_g + W.Body_NPGain_g, available);
  // An_MPIn is in kg. The MP of the target uses other than milk is subtracted, so all of the
  // milk's target MP counts as available again.
  W.An_MPavail_Milk = An_MPIn - An_MPUse_g_Trg / 1000 + Mlk_MPUse_g_Trg / 1000;
  W.Mlk_NP_MPalow_g = W.An_MPavail_Milk * W.K_MP_Trg * 1000;
  // The NP allowed is divided by the target protein fraction: 1000 g NP at 3.2 % allows 31.25 kg
  // of milk.
  Mlk_Prod_MPalow = dv(W.Mlk_NP_MPalow_g, in.Trg_MilkTPp / 100) / 1000;
  if (type == "Lactating Cow" && in.mProd_eqn == 3) Mlk_Prod = Mlk_Prod_MPalow;
  An_MPEff = dv(Scrf_NP_g + Fe_NPend_g + Mlk_NP_g + W.Body_NPGain_g, available);
  // Actual use divides by the efficiency the animal achieved. Heifers keep 0.69 for maintenance.
  W.K_MPm_An = type == "Heifer" ? 0.69 : An_MPEff;
  W.K_MPl_An = An_MPEff;
  Fe_MPendUse_g = dv(Fe_NPend_g, W.K_MPm_An);
  Scrf_MPUse_g = dv(Scrf_NP_g, W.K_MPm_An);
  Mlk_MPUse_g = dv(Mlk_NP_g, W.K_MPl_An);
  An_MPUse_g = Fe_MPendUse_g + Scrf_MPUse_g + Ur_MPendUse_g + Body_MPUse_g_Trg + Gest_MPUse_g_Trg + Mlk_MPUse_g;
  An_MPBal_g = An_MPIn_g - An_MPUse_g;
}

void NASEM_2020::pass_energy_supply() {
  // Nitrogen intake, in g of CP, less faecal CP and everything retained or secreted, divided by
  // 6.25 gives urinary N.
  Ur_Nout_g = (An_CPIn * 1000 - W.Fe_CP * 1000 - Scrf_CP_g - Fe_CPend_g - W.Mlk_CP_g - W.Body_CPGain_g -
               W.Gest_CPuse_g) /
              6.25;
  // 0.0143 Mcal per g of urinary N.
  Ur_DEout = 0.0143 * Ur_Nout_g;
  Ur_DEout_DMI = dv(Ur_DEout, An_DMIn);
  Ur_DEout_GE = dv(Ur_DEout, An_GEIn);
  Ur_DEout_DE = dv(Ur_DEout, An_DEIn);
  An_MEIn = An_DEIn - An_GasEOut - Ur_DEout;
  // A calf drinking over 1.5 % of body weight as liquid DM, with ClfDryME_eqn above 0, converts
  // dry-feed DE at 0.837 instead of 0.93.
  K_DE_ME_ClfDry = is_calf() && Dt_DMIn_ClfLiq > 0.015 * in.An_BW && in.ClfDryME_eqn > 0 ? 0.93 * 0.9 : 0.93;
  // Calves on liquid feed replace the whole ME intake with base DE times 0.96 for liquid and the
  // factor above for dry feed.
  if (is_calf() && Dt_DMIn_ClfLiq > 0) An_MEIn = 0.96 * Dt_DEIn_base_ClfLiq + K_DE_ME_ClfDry * Dt_DEIn_base_ClfDry;
  An_ME = dv(An_MEIn, An_DMIn);
  An_ME_GE = dv(An_MEIn, An_GEIn);
  An_ME_DE = dv(An_MEIn, An_DEIn);
  An_NELIn = 0.66 * An_MEIn;
  An_NEL = dv(An_NELIn, An_DMIn);
  An_NEL_GE = dv(An_NELIn, An_GEIn);
  An_NEL_DE = dv(An_NELIn, An_DEIn);
  An_NEL_ME = dv(An_NELIn, An_MEIn);
  An_MPIn_MEIn = dv(An_MPIn_g, An_MEIn);
}

void NASEM_2020::pass_maintenance_energy() {
  const std::string& type = in.An_StatePhys;
  const bool calf = type == "Calf";
  // The base is 0.1 × metabolic BW. Calves use empty-body weight^0.75 instead: 0.0769, or 0.097
  // once weaned.
  An_NEmReq_Base = 0.1 * An_MBW;
  if (calf) An_NEmReq_Base = 0.0769 * pw(W.An_BW_empty, 0.75);
  if (calf && Dt_DMIn_ClfLiq == 0) An_NEmReq_Base = 0.097 * pw(W.An_BW_empty, 0.75);
  An_NEmReq_Env = 0;
  // Cold or heat cost applies only below 100 kg. Five degrees under the lower limit at a metabolic
  // BW of 20 costs 0.201 Mcal.
  if (in.Env_TempCurr < An_LCT && in.An_BW < 100) An_NEmReq_Env = 0.00201 * (An_LCT - in.Env_TempCurr) * An_MBW;
  if (in.Env_TempCurr > An_UCT && in.An_BW < 100) An_NEmReq_Env = 0.00201 * (in.Env_TempCurr - An_UCT) * An_MBW;
  const double pasture = dv(Dt_PastIn, Dt_DMIn);
  // Pasture below 0.5 % of DM costs nothing. Supplement lowers the grazing cost, which reaches 0
  // at 50.
  An_NEmReq_Graze = pasture < 0.005 ? 0.0 : 0.0075 * An_MBW * (600 - 12 * Dt_PastSupplIn) / 600;
  W.An_NEmReq_Walk = 0.00035 * in.Env_DistParlor / 1000 * in.Env_TripsParlor * in.An_BW;
  W.An_NEmReq_Topo = 0.0067 * in.Env_Topo / 1000 * in.An_BW;
  An_NEmReq_Act = An_NEmReq_Graze + W.An_NEmReq_Walk + W.An_NEmReq_Topo;
  W.An_NEmReq = An_NEmReq_Base + An_NEmReq_Env + An_NEmReq_Act;
  W.An_MEIn_ClfDry = An_MEIn - Dt_MEIn_ClfLiq;
  W.An_ME_ClfDry = dv(W.An_MEIn_ClfDry, An_DMIn - Dt_DMIn_ClfLiq);
  const double me = W.An_ME_ClfDry;
  // Cubic NEm concentration of the calf's dry-feed ME, in Mcal/kg. It gives the efficiency only
  // for weaned calves where both values are positive.
  W.An_NEm_ClfDry = 1.1104 * me - 0.0946 * me * me + 0.0065 * me * me * me - 0.7783;
  W.K_MEm_Clf = calf && W.An_ME_ClfDry > 0 && W.An_NEm_ClfDry > 0 && Dt_DMIn_ClfLiq == 0
                    ? W.An_NEm_ClfDry / W.An_ME_ClfDry
                    : 0.69;
  if (calf && Dt_DMIn_ClfStrt == 0 && Dt_DMIn_ClfLiq > 0) W.K_MEm_Clf = 0.723;
  K_MEm = calf ? W.K_MEm_Clf : 0.63;
  if (type == "Lactating Cow" || type == "Dry Cow") K_MEm = 0.66;
  K_MElact = 0.66;
  // DE × 0.93 approximates dry-feed ME for the growth-efficiency cubic.
  const double me_dry = An_DE * 0.93;
  W.K_MEg_ClfDry = dv(1.1376 * me_dry - 0.1198 * me_dry * me_dry + 0.0076 * me_dry * me_dry * me_dry - 1.2979, me_dry);
  // The calf growth efficiency is weighted by DM share: liquid feed counts at 0.56 and dry feed at
  // the cubic.
  W.K_MEg_Clf = 0.56 * dv(Dt_DMIn_ClfLiq, Dt_DMIn) + W.K_MEg_ClfDry * dv(Dt_DMIn - Dt_DMIn_ClfLiq, Dt_DMIn);
  K_MEfrm = calf ? W.K_MEg_Clf : 0.4;
  K_MErsrv = 0.6;
  // The order matters: a lactating target with reserve gain uses 0.75, and no gain or a loss uses
  // 0.89, above the 0.6 default.
  if (in.Trg_MilkProd > 0 && in.Trg_RsrvGain > 0) K_MErsrv = 0.75;
  if (in.Trg_RsrvGain <= 0) K_MErsrv = 0.89;
  K_MEgest = Gest_REgain < 0 ? 0.89 : 0.14;
}

void NASEM_2020::pass_energy_requirements() {
  An_MEmReq = dv(W.An_NEmReq, K_MEm);
  An_NEm_MEIn = dv(W.An_NEmReq, An_MEIn);
  An_NEm_DEIn = dv(W.An_NEmReq, An_DEIn);
  Gest_MEReq = dv(Gest_REgain, K_MEgest);
  Gest_NELReq = Gest_MEReq * K_MElact;
  Gest_NE_DEIn = dv(Gest_REgain, An_DEIn);
  // 9.4 Mcal per kg of fat and 5.55 per kg of CP retained.
  W.Body_NEGain = 9.4 * W.Body_FatGain + 5.55 * W.Body_CPGain;
  W.Rsrv_NEGain = 9.4 * W.Rsrv_FatGain + 5.55 * W.Rsrv_CPGain;
  W.Frm_NEGain = 9.4 * W.Frm_FatGain + 5.55 * W.Frm_CPGain;
  Rsrv_NE_DEIn = dv(W.Rsrv_NEGain, An_DEIn);
  Frm_NE_DEIn = dv(W.Frm_NEGain, An_DEIn);
  Rsrv_MEReq = dv(W.Rsrv_NEGain, K_MErsrv);
  Frm_MEReq = dv(W.Frm_NEGain, K_MEfrm);
  Body_MEReq = Rsrv_MEReq + Frm_MEReq;
  Rsrv_NELReq = Rsrv_MEReq * K_MElact;
  Frm_NELReq = Frm_MEReq * K_MElact;
  Body_NE_MEIn = dv(W.Body_NEGain, An_MEIn);
  // Writes back into the inputs, so a lactose of 0 stays 4.78 % for the rest of the run.
  if (in.Trg_MilkLacp == 0) in.Trg_MilkLacp = 4.78;
  Trg_MilkLac = in.Trg_MilkLacp;
  const double fat = in.Trg_MilkFatp, tp = in.Trg_MilkTPp;
  // 3.8 % fat, 3.2 % TP and 4.78 % lactose give 0.353 + 0.187 + 0.189 ≈ 0.729 Mcal/kg.
  Trg_MilkNE = 9.29 * fat / 100 + 5.85 * tp / 100 + 3.95 * Trg_MilkLac / 100;
  if (Trg_MilkNE == 0) Trg_MilkNE = 0.36 + 9.69 * fat / 100;
  Trg_ECM = 0.327 * in.Trg_MilkProd + 12.97 * fat / 100 * in.Trg_MilkProd + 7.65 * tp / 100 * in.Trg_MilkProd;
  // ME left after body gain, maintenance and gestation is converted at 0.66, then divided by NE
  // per kg of milk.
  Mlk_Prod_NEalow = dv((An_MEIn - Body_MEReq - An_MEmReq - Gest_MEReq) * K_MElact, Trg_MilkNE);
  const bool lactating = in.An_StatePhys == "Lactating Cow";
  if (lactating && in.mProd_eqn == 2) Mlk_Prod = Mlk_Prod_NEalow;
  if (lactating && in.mProd_eqn == 4) Mlk_Prod = std::min(Mlk_Prod_NEalow, Mlk_Prod_MPalow);
  // Actual fat and protein fractions of the chosen yield, while lactose stays at its target.
  W.Mlk_TPFrac = lactating ? dv(Mlk_NP_g / 1000, Mlk_Prod) : 0.0;
  W.Mlk_FatFrac = lactating ? dv(Mlk_Fat, Mlk_Prod) : 0.0;
  W.Mlk_NE = 9.29 * W.Mlk_FatFrac + 5.85 * W.Mlk_TPFrac + 3.95 * Trg_MilkLac / 100;
  Mlk_NEOut = W.Mlk_NE * Mlk_Prod;
  Mlk_MEReq = dv(Mlk_NEOut, K_MElact);
  Mlk_NE_DEIn = dv(Mlk_NEOut, An_DEIn);
  An_MEReq = An_MEmReq + Body_MEReq + Gest_MEReq + Mlk_MEReq;
  // The NEL requirement sums net energies directly, with gestation as retained energy.
  W.An_NELReq = W.An_NEmReq + W.Body_NEGain + Gest_REgain + Mlk_NEOut;
  An_MEBal = An_MEIn - An_MEReq;
  An_NELBal = An_NELIn - W.An_NELReq;
  An_MPUse_MEReq = dv(An_MPUse_g, An_MEReq);
}

}  // namespace zelk::nasem
