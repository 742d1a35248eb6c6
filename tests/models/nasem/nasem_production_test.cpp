// The worked figures of the later stages of the NASEM pass: amino acids, minerals, milk, gestation,
// gain, requirements and excretion, each stage run on a model whose inputs are set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/nasem/nasem_model.h"
#include "support/recording_channel.h"

namespace zelk::nasem {
namespace {

// Positions in the model's ten-entry amino acid arrays that these tests read. Positions 6 and 9
// have no name here because no assertion reads them.
constexpr std::size_t kArg = 0, kHis = 1, kIle = 2, kLeu = 3, kLys = 4, kMet = 5, kThr = 7, kTrp = 8;

// Builds a model with only the physiological state set, so each stage test fills in by hand just
// the inputs its stage reads. Every other field keeps its constructed value. The model is returned
// by value, so a test can copy one model into another, as the losing calf and the excretion calf
// do.
NASEM_2020 bare(const std::string& type = "Lactating Cow") {
  NASEM_2020 m;
  m.in.An_StatePhys = type;
  // The infusion table this builds is later written at row 0 without a resize, in the abomasal
  // infusion case.
  m.CREATE_INF_SERVER();
  // Body protein ratio that the gain and scurf figures rest on. The heifer's expected Frm_NPGain_g
  // of 90.48 is 0.86 × 105.21, and the cow's Scrf_NP_g of 7.988 matches 0.86 × 9.288 within its
  // tolerance.
  m.W.Body_NP_CP = 0.86;
  return m;
}

// A model with one feed row in each table, for the stages that walk the feeds.
NASEM_2020 one_feed(const std::string& type = "Lactating Cow") {
  NASEM_2020 m = bare(type);
  // Text columns are added before the resize, and the single feed row carries the same
  // physiological state as the model.
  m.OFDSERVER.add_text_column("Fd_Categry");
  m.OFDSERVER.add_text_column("An_StatePhys");
  m.OFDSERVER.resize(1);
  m.OFDSERVER.put_text(0, "An_StatePhys", type);
  // The intake table is replaced with a fresh one before it gets its single row.
  m.OFDINSERVER = NasemTable(false);
  m.OFDINSERVER.resize(1);
  return m;
}

// Walks one feed through four stages in order, each reading what the one before wrote: total amino
// acids and intake, RUP amino acids, duodenal flows, then digestible flows.
TEST(NasemAminoAcids, FeedIntakeToAbsorbed) {
  NASEM_2020 m = one_feed();
  m.OFDSERVER.put(0, "Fd_Lys_CP", 6);
  m.OFDSERVER.put(0, "Fd_CP", 20);
  m.OFDSERVER.put(0, "Fd_dcRUP", 80);
  m.OFDINSERVER.put(0, "Fd_DMIn", 10);
  m.OFDINSERVER.put(0, "Fd_CPIn", 2);
  m.pass_feed_amino_acids();
  // Lys at 6 % of CP becomes 6 × 1.066 = 6.396 on the hydrolysis basis. 6.396 % of 2 kg of CP
  // intake is 127.92 g/d.
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_Lyst_CP"), 6.396, 1e-9);
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_LysIn"), 127.92, 1e-9);

  // Set back to a round 6 so the RUP figure is easy to check: 6 % of 0.5 kg of RUP is 30 g/d.
  m.OFDSERVER.put(0, "Fd_Lyst_CP", 6);
  m.OFDINSERVER.put(0, "Fd_RUPIn", 0.5);
  m.pass_rup_amino_acids();
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_LysRUPIn"), 30, 1e-9);

  m.W.Du_MiTP_g = 1000;
  m.W.Du_EndCP_g = 200;
  m.W.Du_dcMiCP = 80;
  m.pass_duodenal_amino_acids();
  // These are fixed shares of the duodenal flows: Arg 5.47 % and Trp 1.37 % of 1000 g of microbial
  // true protein, and Arg 4.61 % and Met 1.26 % of 200 g of endogenous CP.
  EXPECT_NEAR(m.Du_AAMic_g[kArg], 54.7, 1e-9);
  EXPECT_NEAR(m.Du_AAMic_g[kTrp], 13.7, 1e-9);
  EXPECT_NEAR(m.Du_AAEnd_g[kArg], 9.22, 1e-9);
  EXPECT_NEAR(m.Du_AAEnd_g[kMet], 2.52, 1e-9);
  // The 24-h hydrolysis basis, by hand: Met (0 + 26.3 + 2.52) / 1.05, Lys (30 + 94.4 + 12.46) / 1.066.
  EXPECT_NEAR(m.Du_AA24h_g[kMet], 28.82 / 1.05, 1e-9);
  EXPECT_NEAR(m.Du_AA24h_g[kLys], 136.86 / 1.066, 1e-9);

  m.pass_digestible_amino_acids();
  // Feed RUP Lys times its 80 % digestibility gives 30 × 0.8 = 24. Microbial Arg times the 80 %
  // microbial digestibility gives 54.7 × 0.8 = 43.76.
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_IdLysRUPIn"), 24, 1e-9);
  EXPECT_NEAR(m.Du_IdAAMic_g[kArg], 43.76, 1e-9);

  // 20 g/d of Lys infused into the abomasum at 90 % digestibility.
  NASEM_2020 si = bare();
  si.OINFSERVER.put(0, "Inf_SI", 1);
  si.OINFSERVER.put(0, "Inf_Lys_g", 20);
  si.Inf_dcRUP = 90;
  si.pass_digestible_amino_acids();
  // The infused Lys alone reaches the absorbed pool, scaled by Inf_dcRUP: 20 × 0.90 = 18 g/d.
  EXPECT_NEAR(si.W.Abs_AAGut_g[kLys], 18, 1e-9);
}

// The same model is rerun after each change, so every call recomputes the sums from the fields as
// they stand.
TEST(NasemAminoAcids, AbsorbedSums) {
  NASEM_2020 m = bare();
  m.W.Abs_AAGut_g = {90, 50, 100, 150, 130, 45, 0, 95, 0, 0};
  m.An_MPIn_g = 2000;
  m.pass_absorbed_amino_acids();
  // His, Ile, Leu, Lys and Met squared give 2500 + 10000 + 22500 + 16900 + 2025 = 53925. Adding
  // Arg (8100) gives 62025, and adding Thr (9025) instead gives 62950.
  EXPECT_NEAR(m.W.Abs_EAASq_HILKM, 53925, 1e-9);
  EXPECT_NEAR(m.W.Abs_EAASq_RHILKM, 62025, 1e-9);
  EXPECT_NEAR(m.W.Abs_EAASq_HILKMT, 62950, 1e-9);
  // MP intake times 1.15, less the ten absorbed amounts, which total 660 here: 2300 − 660 = 1640.
  EXPECT_NEAR(m.W.Abs_NEAA_g, 2000 * 1.15 - 660, 1e-9);
  m.W.Abs_AAGut_g = {900, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  m.pass_absorbed_amino_acids();
  EXPECT_NEAR(m.W.Abs_NEAA_g, 1400, 1e-9);
  m.An_MPIn_g = 700;
  m.pass_absorbed_amino_acids();
  // 700 × 1.15 = 805, less 900 of absorbed Arg. The remainder is left negative, not held at 0.
  EXPECT_NEAR(m.W.Abs_NEAA_g, -95, 1e-9);
}

// Covers the feed-level coefficients and the diet Mg coefficient. The model is reused, so Dt_K and
// Dt_MgIn_min are later set back to 0 to read the Mg coefficient with neither in play.
TEST(NasemMinerals, Absorption) {
  NASEM_2020 m = one_feed();
  m.OFDSERVER.put_text(0, "Fd_Categry", "Grass/Legume Forage");
  m.OFDSERVER.put(0, "Fd_Pinor_P", 30);
  m.OFDSERVER.put(0, "Fd_Porg_P", 70);
  m.Dt_K = 1;
  m.Dt_MgIn = 10;
  m.pass_mineral_absorption();
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_acPtot"), 0.728, 1e-12);
  EXPECT_DOUBLE_EQ(m.OFDSERVER.get(0, "Fd_acCo"), 1);
  EXPECT_NEAR(m.Dt_acMg, 0.3162, 5e-5);
  // A Mg minimum of 5 takes 0.04 off the coefficient at the same potassium.
  m.Dt_MgIn_min = 5;
  m.pass_mineral_absorption();
  EXPECT_NEAR(m.Dt_acMg, 0.2762, 5e-5);
  m.Dt_K = 0;
  m.Dt_MgIn_min = 0;
  m.pass_mineral_absorption();
  EXPECT_NEAR(m.Dt_acMg, 0.441, 1e-12);

  // A weaned calf: the ten fixed coefficients, a mineral supplement included.
  NASEM_2020 calf = one_feed("Calf");
  calf.OFDSERVER.put_text(0, "Fd_Categry", "Vitamin/Mineral");
  calf.pass_mineral_absorption();
  const std::pair<const char*, double> kCoefficients[] = {
      {"Fd_acCa", 0.6}, {"Fd_acPtot", 0.75}, {"Fd_acNa", 1},  {"Fd_acK", 1},     {"Fd_acCl", 0.92},
      {"Fd_acCo", 0},   {"Fd_acCu", 0.1},    {"Fd_acFe", 0.1}, {"Fd_acMn", 0.005}, {"Fd_acZn", 0.2}};
  // Streams the column name, so a failure names the coefficient that differs.
  for (const auto& [column, value] : kCoefficients) EXPECT_DOUBLE_EQ(calf.OFDSERVER.get(0, column), value) << column;
}

// Scurf, endogenous urinary and metabolic faecal losses for a 600 kg cow and a 100 kg calf.
TEST(NasemProteinPools, EndogenousLosses) {
  NASEM_2020 cow = bare();
  cow.in.An_BW = 600;
  cow.Fe_NPend_g = 300;
  cow.pass_protein_pools();
  EXPECT_NEAR(cow.Scrf_CP_g, 9.288, 5e-4);
  EXPECT_NEAR(cow.Scrf_NP_g, 7.988, 5e-4);
  EXPECT_NEAR(cow.Ur_NPend_g, 198.75, 1e-9);
  // Both expected Arg figures are 5.125 mg per kg of body weight: 600 × 0.005125 = 3.075 for the
  // cow and 100 × 0.005125 = 0.5125 for the calf.
  EXPECT_NEAR(cow.Ur_AAEnd_g[kArg], 3.075, 1e-9);
  EXPECT_NEAR(cow.Ur_AAEnd_g[kHis], 1.47784, 1e-9);
  // Metabolic faecal Lys is 7.61 % of the 300 g of metabolic faecal NP.
  EXPECT_NEAR(cow.Fe_AAMet_g[kLys], 22.83, 1e-9);

  NASEM_2020 calf = bare("Calf");
  calf.in.An_BW = 100;
  calf.pass_protein_pools();
  EXPECT_NEAR(calf.Scrf_CP_g, 3.471, 5e-4);
  EXPECT_NEAR(calf.Ur_NPend_g, 27.5, 1e-9);
  EXPECT_NEAR(calf.Ur_AAEnd_g[kArg], 0.5125, 1e-9);
}

// The regression coefficients follow the herd's 305-day protein average, and 280 kg gives the base
// set.
TEST(NasemMilk, ProteinRegressionCoefficients) {
  NASEM_2020 m = bare();
  m.in.An_305RHA_MlkTP = 280;
  m.pass_milk_protein();
  EXPECT_NEAR(m.MlkNP_kAA[kHis], 1.675, 1e-9);
  EXPECT_NEAR(m.MlkNP_kAA[kMet], 1.839, 1e-9);
  EXPECT_NEAR(m.MlkNP_kEAASq, -0.00215, 1e-12);
  EXPECT_NEAR(m.W.MlkNPmx_AA[kHis], 326.24, 0.005);
  EXPECT_NEAR(m.W.Abs_AAMx_g[kHis], 389.53, 0.005);
  EXPECT_NEAR(m.W.MlkNP_AAAt10[kHis], 61.98, 0.005);

  // 336 kg is 1.2 × 280 and moves every coefficient off its base value.
  m.in.An_305RHA_MlkTP = 336;
  m.pass_milk_protein();
  EXPECT_NEAR(m.MlkNP_kAA[kHis], 1.65978, 5e-6);
  EXPECT_NEAR(m.MlkNP_kAA[kMet], 1.82229, 5e-6);
  EXPECT_NEAR(m.MlkNP_kAA[kLys], 1.14252, 5e-6);
  EXPECT_NEAR(m.MlkNP_kEAASq, -0.0017593, 5e-8);

  // Below 0.19 x 280 = 53.2 kg no parabola through the point at a tenth of the peak has so low a
  // maximum: the lowest one stands, 1.9 times the set's linear and 19 times its squared coefficient.
  for (double rha : {53.2, 40.0, 0.0}) {
    m.in.An_305RHA_MlkTP = rha;
    m.pass_milk_protein();
    EXPECT_NEAR(m.MlkNP_kAA[kHis], 1.9 * 1.675, 1e-6) << rha;
    EXPECT_NEAR(m.MlkNP_kEAASq, 19 * -0.00215, 1e-9) << rha;
  }

  // With the equation selector at 0, the entered target sets milk protein even for a dry cow: 40
  // kg × 3.2 % = 1.28 kg, or 1280 g.
  NASEM_2020 entered = bare("Dry Cow");
  entered.in.mPrt_eqn = 0;
  entered.in.Trg_MilkProd = 40;
  entered.in.Trg_MilkTPp = 3.2;
  entered.in.An_305RHA_MlkTP = 280;
  entered.pass_milk_protein();
  EXPECT_NEAR(entered.Mlk_NP_g, 1280, 1e-9);
  EXPECT_NEAR(entered.Trg_Mlk_NP, 1.28, 1e-12);

  // With the selector left as constructed, a dry cow makes no milk protein.
  NASEM_2020 dry = bare("Dry Cow");
  dry.in.An_305RHA_MlkTP = 280;
  dry.pass_milk_protein();
  EXPECT_DOUBLE_EQ(dry.Mlk_NP_g, 0);

  NASEM_2020 k = bare();
  k.in.mPrt_eqn = 0;
  k.in.Trg_MilkProd = 1;
  k.in.Trg_MilkTPp = 100;  // 1000 g/d of milk protein
  k.pass_milk_protein();
  // Milk CP is true protein over 0.95: 1000 / 0.95 = 1052.63. Lys and Met are 8.82 % and 3.03 % of
  // the 1000 g of true protein.
  EXPECT_NEAR(k.W.Mlk_CP_g, 1052.63, 0.005);
  EXPECT_NEAR(k.Mlk_AA_g[kLys], 88.2, 1e-9);
  EXPECT_NEAR(k.Mlk_AA_g[kMet], 30.3, 1e-9);
}

// The herd-average milk protein of a cow absorbing a lactating cow's amino acids, swept over 0-600 kg:
// milk protein never falls below 0 and rises with the herd average without a jump (an average of 0
// gave 2,658 g/day against 641 at 280, and 53 gave 641 where 60 gave -209).
TEST(NasemMilk, ProteinFollowsTheHerdAverageSmoothly) {
  NASEM_2020 m = bare();
  m.W.Abs_AAGut_g = {100, 60, 110, 190, 160, 55, 110, 100, 30, 120};
  m.An_MPIn_g = 2500;
  // The absorbed sums are filled first because the milk protein stage reads them.
  m.pass_absorbed_amino_acids();
  m.in.An_BW = 612;
  m.An_DigNDF = 17.06;
  m.An_DENonProtIn = 60;
  // -1 marks the first pass, which has no earlier step to compare against.
  double before = -1;
  for (int rha = 0; rha <= 600; ++rha) {
    m.in.An_305RHA_MlkTP = rha;
    m.pass_milk_protein();
    EXPECT_GE(m.Mlk_NP_g, 0) << rha;
    if (before >= 0) {
      // Each added kilogram may neither lower the protein, beyond rounding, nor raise it by more
      // than 60 g.
      EXPECT_GE(m.Mlk_NP_g, before - 1e-9) << rha;
      EXPECT_LE(m.Mlk_NP_g - before, 60) << rha;  // the steepest kilogram, near 62 kg, adds about 50 g
    }
    before = m.Mlk_NP_g;
  }
}

// Predicted fat comes from intake, digested fatty acids and absorbed Ile and Met. Milk yield then
// comes from a set fat target, per breed and day in milk.
TEST(NasemMilk, FatAndYield) {
  NASEM_2020 m = bare();
  m.in.An_LactDay = 100;
  m.Dt_DMIn = 25;
  m.Dt_FAIn = 1;
  m.W.Dt_DigC160In = 0.3;
  m.W.Dt_DigC183In = 0.02;
  m.Abs_AA_g[kIle] = 120;
  m.Abs_AA_g[kMet] = 55;
  m.pass_milk_fat_and_yield();
  EXPECT_NEAR(m.W.Mlk_FatPred_g, 1306.18, 1e-9);

  struct Breed {
    const char* breed;
    double lactday, expected;
  };
  const Breed kBreeds[] = {{"Holstein", 137.1, 34.672}, {"Jersey", 137.1, 31.272}, {"Ayrshire", 137.1, 33.146},
                           {"Holstein", 37.1, 41.3523}};
  // Each breed and day gets a fresh model. At 137.1 days Holstein expects the most and Jersey the
  // least, and the same Holstein at 37.1 days expects more than at 137.1.
  for (const Breed& b : kBreeds) {
    NASEM_2020 y = bare();
    y.in.An_Breed = b.breed;
    y.in.An_LactDay = b.lactday;
    y.in.mFat_eqn = 0;
    y.in.Trg_MilkProd = 1;
    y.in.Trg_MilkFatp = 150;  // 1.5 kg/d of fat
    y.W.Mlk_NP = 1.2;
    y.An_DEIn = 70;
    y.pass_milk_fat_and_yield();
    EXPECT_NEAR(y.W.Mlk_ProdPred, b.expected, 5e-4) << b.breed << " " << b.lactday;
  }
}

TEST(NasemGestation, UterusAndConceptus) {
  struct Row {
    const char* type;
    double age, gestday, dim, uter, gruter, gain;
  };
  // At day 0 and 10 days in milk only the empty uterus is left, so both weights are 1.55253. Its
  // expected gain is −0.2 of that weight: 1.55253 × 0.2 = 0.31051.
  const Row kRows[] = {
      {"Lactating Cow", 900, 200, 0, 2.45141, 15.96863, 0.30979},
      {"Lactating Cow", 900, 283, 0, 10.1684, 79.904, 1.38765},
      {"Lactating Cow", 900, 0, 10, 1.55253, 1.55253, -0.31051},
      {"Heifer", 600, 10, 0, 0.01513, 0.11234, 0.0027},
  };
  for (const Row& r : kRows) {
    NASEM_2020 m = bare(r.type);
    // Parity follows the type: 0 for the heifer and 1 for the cows.
    m.in.An_Parity_rl = std::string(r.type) == "Heifer" ? 0 : 1;
    m.in.Fet_BWbrth = 44;
    m.in.An_GestLength = 283;
    m.in.An_AgeDay = r.age;
    m.in.An_GestDay = r.gestday;
    m.in.An_LactDay = r.dim;
    m.pass_gestation();
    EXPECT_NEAR(m.W.Uter_Wt, r.uter, 5e-5) << r.gestday;
    EXPECT_NEAR(m.W.GrUter_Wt, r.gruter, 5e-5) << r.gestday;
    EXPECT_NEAR(m.W.GrUter_BWgain, r.gain, 5e-5) << r.gestday;
    // Gestation Lys is checked only at day 200.
    if (r.gestday == 200) {
      EXPECT_NEAR(m.Gest_AA_g[kLys], 2.5888, 5e-5);
    }
  }
}

// The expected empty weights are 0.82, 0.85 and 0.93 of body weight (650 → 533, 400 → 340, 60 →
// 55.8). The cow's mature 700 → 574 uses the same 0.82.
TEST(NasemGain, EmptyBodyAndComposition) {
  NASEM_2020 cow = bare();
  cow.in.An_Parity_rl = 1;
  cow.in.An_BW = 650;
  cow.in.An_BW_mature = 700;
  cow.in.Trg_RsrvGain = 0.2;
  cow.pass_body_gain();
  EXPECT_NEAR(cow.W.An_BW_empty, 533, 1e-9);
  EXPECT_NEAR(cow.An_BWmature_empty, 574, 1e-9);
  EXPECT_NEAR(cow.Rsrv_CPGain_g, 25.157, 5e-4);
  EXPECT_NEAR(cow.W.Body_CPGain_g, 13.6, 1e-9);

  NASEM_2020 heifer = bare("Heifer");
  heifer.in.An_Parity_rl = 0;
  heifer.in.An_BW = 400;
  heifer.in.An_BW_mature = 700;
  heifer.in.Trg_FrmGain = 0.8;
  heifer.pass_body_gain();
  EXPECT_NEAR(heifer.W.An_BW_empty, 340, 1e-9);
  EXPECT_NEAR(heifer.W.FatGain_FrmGain, 0.28129, 5e-6);
  EXPECT_NEAR(heifer.Frm_NPGain_g, 90.48, 0.005);
  EXPECT_NEAR(heifer.Frm_CPGain_g, 105.21, 0.005);

  NASEM_2020 calf = bare("Calf");
  calf.in.An_Parity_rl = 0;
  calf.in.An_BW = 60;
  calf.in.An_BW_mature = 700;
  calf.in.Trg_FrmGain = 0.6;
  calf.Dt_DMIn_ClfLiq = 0.8;
  calf.Dt_DMIn_ClfStrt = 0.3;
  calf.pass_body_gain();
  EXPECT_NEAR(calf.W.An_BW_empty, 55.8, 1e-9);
  EXPECT_NEAR(calf.W.Clf_GainFactor, 1.1721, 5e-5);
  EXPECT_NEAR(calf.Frm_NPGain_g, 103.92, 0.005);
  EXPECT_NEAR(calf.Body_AAGain_g[kLys], 8.209, 5e-4);

  // A calf losing weight and an animal without a mature weight: every value stays a number.
  NASEM_2020 losing = calf;
  losing.in.Trg_FrmGain = -0.3;
  losing.in.An_BW_mature = 0;
  losing.pass_body_gain();
  losing.pass_mp_requirement();
  EXPECT_DOUBLE_EQ(losing.W.Clf_GainFactor, 0);
  EXPECT_TRUE(std::isfinite(losing.Frm_NPGain_g));
  EXPECT_TRUE(std::isfinite(losing.Body_MPUse_g_Trg));
}

// In each case here, pass_protein_use runs before pass_mp_requirement.
TEST(NasemProtein, MpRequirementAndAllowableMilk) {
  NASEM_2020 m = bare();
  m.in.An_Parity_rl = 1;
  m.in.Trg_MilkTPp = 3.2;
  m.Scrf_NP_g = 20;
  m.Fe_NPend_g = 300;
  m.Ur_NPend_g = 200;
  m.Trg_Mlk_NP_g = 1000;
  m.An_MPIn = 2.3;
  m.An_MPIn_g = 2300;
  m.pass_protein_use();
  m.pass_mp_requirement();
  EXPECT_NEAR(m.An_MPUse_g_Trg, 2113.04, 0.005);
  // The balance is MP intake less use: 2300 − 2113.04 = 186.96.
  EXPECT_NEAR(m.An_MPBal_g_Trg, 186.96, 0.005);
  EXPECT_NEAR(m.An_MPEff_Trg, 0.62857, 5e-6);
  EXPECT_NEAR(m.W.Mlk_NP_MPalow_g, 1129.0, 0.05);
  // Allowable milk at the 3.2 % protein target is 1129.0 g / 0.032 = 35.28 kg/d.
  EXPECT_NEAR(m.Mlk_Prod_MPalow, 35.281, 5e-4);

  // Heifer growth efficiency against the ratio of empty to mature empty weight: it falls from
  // 0.516 at 0.1, to 0.4214 at 0.5, to 0.33884 at 0.9.
  const std::pair<double, double> kHeiferK[] = {{0.5, 0.4214}, {0.9, 0.33884}, {0.1, 0.516}};
  for (const auto& [ratio, expected] : kHeiferK) {
    NASEM_2020 h = bare("Heifer");
    h.in.An_Parity_rl = 0;
    h.W.An_BW_empty = ratio * 100;
    h.An_BWmature_empty = 100;
    h.pass_protein_use();
    h.pass_mp_requirement();
    EXPECT_NEAR(h.W.K_MPg, expected, 5e-6) << ratio;
  }
  NASEM_2020 calf = bare("Calf");
  calf.in.An_Parity_rl = 0;
  calf.in.An_BW = 60;
  calf.in.An_BW_mature = 700;
  calf.pass_protein_use();
  calf.pass_mp_requirement();
  EXPECT_NEAR(calf.W.K_MPg, 0.56278, 5e-6);
}

// Nitrogen in products (gestation and body CP over 6.25, milk CP over 6.34) and in urine (the CP
// intake less faeces, scurf, endogenous loss and products, over 6.25).
TEST(NasemProtein, NitrogenInProductsAndUrine) {
  NASEM_2020 m = bare();
  m.Gest_CPgain_g = 125;
  m.W.Body_CPGain_g = 250;
  m.W.Mlk_CP_g = 634;
  m.An_NIn_g = 480;
  m.pass_protein_use();
  EXPECT_NEAR(m.An_Nprod_g, 375 / 6.25 + 100, 1e-9);
  EXPECT_NEAR(m.An_Nprod_NIn, 160.0 / 480, 1e-12);
  m.An_CPIn = 3;
  m.W.Fe_CP = 1;
  m.Scrf_CP_g = 25;
  m.Fe_CPend_g = 300;
  m.W.Gest_CPuse_g = 141;
  // Urinary N and its energy come from the energy supply stage, so that stage runs here once the
  // intake and losses are set.
  m.pass_energy_supply();
  // (3000 - 1000 - 25 - 300 - 634 - 250 - 141) / 6.25
  EXPECT_NEAR(m.Ur_Nout_g, 104, 1e-9);
  // 104 g of urinary N × 0.0143 gives 1.4872.
  EXPECT_NEAR(m.Ur_DEout, 0.0143 * 104, 1e-12);
}

// The densities the diet must hold: an absorbed requirement over its absorption coefficient, then over
// the intake (macro-minerals in % of DM, trace minerals in mg/kg, vitamins in IU/kg); 0 without a
// coefficient.
TEST(NasemMinerals, RequiredDensities) {
  NASEM_2020 m = bare();
  m.in.An_BW = 600;
  m.in.Trg_MilkProd = 30;
  m.An_DMIn = 20;
  m.An_CaReq = 60, m.Abs_CaIn = 40, m.Dt_CaIn = 100;  // 60 / 0.4 / 20 / 10
  m.An_SReq = 40;                                    // 40 / 20 / 10
  m.An_CoReq = 5;                                    // no coefficient taken
  m.An_CuReq = 10, m.Abs_CuIn = 5, m.Dt_CuIn = 100;  // 10 / 0.05 / 20
  m.An_ZnReq = 500;                                  // no zinc in the diet: no coefficient
  m.An_VitAReq = 60000;
  m.pass_vitamins_and_densities();
  EXPECT_NEAR(m.Dt_CaReqDens, 0.75, 1e-12);
  EXPECT_NEAR(m.Dt_SReqDens, 0.2, 1e-12);
  // Co is divided straight by intake: 5 / 20 = 0.25 mg/kg.
  EXPECT_NEAR(m.Dt_CoReqDens, 0.25, 1e-12);
  EXPECT_NEAR(m.Dt_CuReqDens, 10, 1e-12);
  EXPECT_DOUBLE_EQ(m.Dt_ZnReqDens, 0);
  EXPECT_NEAR(m.Dt_VitAReqDens, 3000, 1e-9);
  EXPECT_NEAR(m.Dt_VitDReqDens, 40 * 600 / 20.0, 1e-9);  // a milking cow's 40 IU per kg of weight
}

TEST(NasemEnergy, SupplyMaintenanceAndRequirements) {
  NASEM_2020 calf = bare("Calf");
  calf.Dt_DMIn_ClfLiq = 1;
  calf.Dt_DEIn_base_ClfLiq = 2.5;
  calf.Dt_DEIn_base_ClfDry = 1.0;
  calf.pass_energy_supply();
  EXPECT_NEAR(calf.An_MEIn, 3.33, 1e-12);
  // NEL is 0.66 of the ME: 3.33 × 0.66 = 2.1978.
  EXPECT_NEAR(calf.An_NELIn, 2.1978, 1e-12);

  NASEM_2020 cow = bare();
  cow.in.An_BW = 600;
  cow.An_MBW = std::pow(600, 0.75);
  cow.in.Env_TempCurr = 30;
  cow.An_UCT = 25;
  // Four trips of 500 m to the parlour make 2 km walked.
  cow.in.Env_DistParlor = 500;
  cow.in.Env_TripsParlor = 4;
  cow.in.Env_Topo = 200;
  cow.Dt_DMIn = 20;
  cow.Dt_PastIn = 10;
  cow.Dt_PastSupplIn = 10;
  cow.pass_maintenance_energy();
  EXPECT_NEAR(cow.An_NEmReq_Base, 12.123, 5e-4);
  // 30 °C is above the 25 °C upper critical temperature, yet the expected environmental cost is 0.
  // The calf below its lower critical temperature (−5 against 5) gets 0.4333.
  EXPECT_DOUBLE_EQ(cow.An_NEmReq_Env, 0);
  EXPECT_NEAR(cow.An_NEmReq_Graze, 0.7274, 5e-5);
  EXPECT_NEAR(cow.W.An_NEmReq_Walk, 0.42, 1e-12);
  EXPECT_NEAR(cow.W.An_NEmReq_Topo, 0.804, 1e-12);

  NASEM_2020 cold = bare("Calf");
  cold.in.An_BW = 60;
  cold.An_MBW = std::pow(60, 0.75);
  cold.An_LCT = 5;
  cold.in.Env_TempCurr = -5;
  cold.pass_maintenance_energy();
  EXPECT_NEAR(cold.An_NEmReq_Env, 0.4333, 5e-5);

  NASEM_2020 weaned = bare("Calf");
  weaned.An_MEIn = 2.8;
  weaned.An_DMIn = 1;
  weaned.Dt_DMIn_ClfStrt = 1;
  weaned.pass_maintenance_energy();
  EXPECT_NEAR(weaned.K_MEm, 0.6185, 5e-5);

  NASEM_2020 mixed = bare("Calf");
  mixed.An_DE = 3.2;
  mixed.Dt_DMIn = 2;
  mixed.Dt_DMIn_ClfLiq = 1;
  mixed.Dt_DMIn_ClfStrt = 1;
  mixed.pass_maintenance_energy();
  EXPECT_NEAR(mixed.W.K_MEg_ClfDry, 0.4123, 5e-5);
  EXPECT_NEAR(mixed.K_MEfrm, 0.4862, 1e-4);  // the worked figure rounds K_MEg_ClfDry first
  EXPECT_NEAR(mixed.K_MEm, 0.69, 1e-12);

  NASEM_2020 milk = bare();
  milk.in.Trg_MilkProd = 30;
  milk.in.Trg_MilkFatp = 3.5;
  milk.in.Trg_MilkTPp = 3.0;
  milk.An_MEIn = 60;
  milk.K_MElact = 0.66;
  // Efficiencies of 1 leave the maintenance, gestation and reserve terms as entered.
  milk.K_MEm = 1;
  milk.W.An_NEmReq = 15;
  milk.K_MEgest = 1;
  milk.Gest_REgain = 1;
  milk.K_MErsrv = 1;
  milk.W.Rsrv_FatGain = 2 / 9.4;
  milk.pass_energy_requirements();
  EXPECT_NEAR(milk.Trg_MilkLac, 4.78, 1e-12);
  EXPECT_NEAR(milk.Trg_MilkNE, 0.68946, 5e-6);
  EXPECT_NEAR(milk.Trg_ECM, 30.3135, 5e-5);
  // (60 − 15 − 1 − 2) × 0.66 = 27.72 Mcal, and over 0.68946 Mcal per kg that is 40.205 kg. The
  // 2/9.4 kg of reserve fat counts as the 2 Mcal in that sum.
  EXPECT_NEAR(milk.Mlk_Prod_NEalow, 40.205, 5e-4);
}

// The cow model is rerun at a second gestation day, and each call recomputes from the current
// fields.
TEST(NasemMineralRequirements, MacroTraceAndVitamins) {
  NASEM_2020 cow = bare();
  cow.in.An_BW = 600;
  cow.in.An_BW_mature = 700;
  cow.W.Body_Gain = 0.5;
  cow.in.An_GestDay = 250;
  cow.pass_macro_minerals();
  EXPECT_NEAR(cow.Body_CaReq, 5.0845, 5e-5);
  EXPECT_NEAR(cow.Body_PReq, 2.9974, 5e-5);
  EXPECT_NEAR(cow.Gest_CaReq, 6.1330, 5e-5);
  EXPECT_NEAR(cow.Gest_PReq, 3.7569, 5e-5);
  cow.in.An_GestDay = 191;
  cow.pass_macro_minerals();
  EXPECT_NEAR(cow.Gest_MgReq, 0.2517, 5e-5);
  EXPECT_NEAR(cow.Gest_NaReq, 1.1748, 5e-5);
  EXPECT_NEAR(cow.Gest_ClReq, 0.8392, 5e-5);
  EXPECT_NEAR(cow.Gest_KReq, 0.8643, 5e-5);

  NASEM_2020 liquid = bare("Calf");
  liquid.Dt_DMIn_ClfLiq = 0.5;
  liquid.W.An_BW_empty = 50;
  liquid.W.Body_Gain_empty = 0.6;
  liquid.pass_macro_minerals();
  EXPECT_NEAR(liquid.An_CaReq, 7.7411, 5e-5);
  EXPECT_NEAR(liquid.An_NaReq, 4.4885, 5e-5);
  EXPECT_NEAR(liquid.An_ClReq, 3.5908, 5e-5);

  // Milk Ca for 30 kg of milk: 1.03 g/kg for Holstein and 1.17 g/kg for the other entries.
  const std::pair<const char*, double> kMilkCa[] = {{"Holstein", 30.9}, {"Jersey", 35.1}, {"", 35.1}};
  for (const auto& [breed, expected] : kMilkCa) {
    NASEM_2020 c = bare();
    c.in.An_Breed = breed;
    c.in.Trg_MilkProd = 30;
    c.pass_macro_minerals();
    EXPECT_NEAR(c.Mlk_CaReq, expected, 1e-9) << breed;
  }
  // With a true protein percent and an NP amount given, the Ca and P figures differ from the
  // breed-only ones.
  NASEM_2020 tp = bare();
  tp.in.Trg_MilkProd = 30;
  tp.in.Trg_MilkTPp = 3.0;
  tp.Mlk_NP_g = 900;
  tp.W.Mlk_TPFrac = 0.03;
  tp.pass_macro_minerals();
  EXPECT_NEAR(tp.Mlk_CaReq, 30.36, 1e-9);
  EXPECT_NEAR(tp.Mlk_PReq, 26.1, 1e-9);

  NASEM_2020 cu = bare();
  cu.in.An_BW = 600;
  cu.W.Body_Gain = 0.5;
  cu.in.Trg_MilkProd = 30;
  cu.in.An_GestDay = 250;
  cu.pass_trace_minerals();
  EXPECT_NEAR(cu.An_CuReq, 12.28, 1e-9);
  EXPECT_NEAR(cu.An_IReq, 9.3287, 5e-5);
  EXPECT_NEAR(cu.An_VitAReq, 66000, 1e-9);
  cu.in.Trg_MilkProd = 40;
  cu.pass_trace_minerals();
  // Ten more kg of milk add 5000 IU of vitamin A, or 500 IU per kg.
  EXPECT_NEAR(cu.An_VitAReq, 71000, 1e-9);

  NASEM_2020 calf = bare("Calf");
  calf.in.An_BW = 60;
  calf.W.Body_Gain = 0.6;
  calf.W.Body_Gain_empty = 0.6;
  calf.An_DMIn = 1.2;
  calf.Dt_DMIn_ClfLiq = 0.8;
  calf.pass_trace_minerals();
  EXPECT_NEAR(calf.An_CuReq, 4.74, 1e-9);
  EXPECT_NEAR(calf.An_FeReq, 81.6, 1e-9);
  EXPECT_NEAR(calf.An_MnReq, 57.6, 1e-9);
  EXPECT_NEAR(calf.An_ZnReq, 67.2, 1e-9);

  NASEM_2020 dcad = bare();
  dcad.Dt_K = 1.5;
  dcad.Dt_Na = 0.3;
  dcad.Dt_Cl = 0.4;
  dcad.Dt_S = 0.2;
  dcad.pass_trace_minerals();
  // (0.3/0.023 + 1.5/0.039 − 0.4/0.0355 − 0.2/0.016) × 10 = 277.37 mEq/kg, with each mineral in %
  // of DM.
  EXPECT_NEAR(dcad.Dt_DCAD, 277.37, 0.005);

  NASEM_2020 dry = bare("Dry Cow");
  dry.in.An_Parity_rl = 2;
  dry.in.An_BW = 650;
  dry.pass_vitamins_and_densities();
  // Vitamin D is 32 IU and vitamin E 2 IU per kg of the dry cow's 650 kg. The heifer's vitamin E
  // is 0.8 IU per kg.
  EXPECT_NEAR(dry.An_VitDReq, 20800, 1e-9);
  EXPECT_NEAR(dry.An_VitEReq, 1300, 1e-9);
  NASEM_2020 heifer = bare("Heifer");
  heifer.in.An_Parity_rl = 0;
  heifer.in.An_BW = 650;
  heifer.pass_vitamins_and_densities();
  EXPECT_NEAR(heifer.An_VitEReq, 520, 1e-9);
}

TEST(NasemAminoAcidUse, TargetsAndGuardedEfficiencies) {
  NASEM_2020 m = bare();
  m.Trg_Mlk_NP_g = 1000;
  m.Scrf_AA_g[kLys] = 1;
  m.Fe_AAMet_g[kLys] = 20;
  m.Ur_AAEnd_g[kLys] = 3;
  m.Trg_EffAA[kLys] = 0.72;
  m.W.K_MPy = 0.33;
  m.W.K_MPg = 0;  // no growth efficiency: the quotient is 0, not infinite
  m.Body_AAGain_g[kLys] = 5;
  m.pass_amino_acid_use();
  EXPECT_NEAR(m.Mlk_AA_g_Trg[kLys], 88.2, 1e-9);
  // (88.2 milk + 1 scurf + 20 faecal) / 0.72 = 151.67, plus 3 of urinary endogenous Lys gives
  // 154.67. The 5 g of body Lys adds nothing at a growth efficiency of 0, and Arg, with no inputs,
  // stays 0.
  EXPECT_NEAR(m.Trg_AbsAA_g[kLys], 154.67, 0.005);
  EXPECT_DOUBLE_EQ(m.Trg_AbsAA_g[kArg], 0);
  // Absorbed Lys equal to the urinary loss leaves nothing for the other uses, so both efficiencies
  // come out 0.
  m.Abs_AA_g[kLys] = 3;  // all of it goes to urine
  m.pass_amino_acid_use();
  EXPECT_DOUBLE_EQ(m.An_AAEff[kLys], 0);
  EXPECT_DOUBLE_EQ(m.An_AAEff_Trg[kLys], 0);
}

TEST(NasemExcretion, MethaneManureAndMinerals) {
  NASEM_2020 m = bare();
  m.An_GasEOut = 5;
  m.An_DMIn = 25;
  m.Dt_DMIn = 25;
  m.Dt_K = 1.5;
  m.An_NDF = 30;
  m.An_CP = 17;
  m.An_CaRetain = 0;
  m.Dt_CaIn = 300;
  m.Dt_CuIn = 2000;
  m.pass_excretion();
  EXPECT_NEAR(m.CH4_Out_g, 376.94, 0.005);
  EXPECT_NEAR(m.CH4_Out_L, 564.27, 0.005);
  EXPECT_NEAR(m.Man_Out, 80.3, 1e-9);
  EXPECT_NEAR(m.Man_VolSld, 8.554, 1e-9);
  // 300 of Ca plus 2000 of Cu over 1000 gives 302, with no Ca retained.
  EXPECT_NEAR(m.W.Man_MinOut_g, 302, 1e-9);
  // No milk yield is set, so methane per kg of milk is 0.
  EXPECT_DOUBLE_EQ(m.CH4_g_Milk, 0);

  // A copy of the cow changed only in state. A calf gets no manure figure.
  NASEM_2020 calf = m;
  calf.in.An_StatePhys = "Calf";
  calf.pass_excretion();
  EXPECT_DOUBLE_EQ(calf.Man_Out, 0);
}

TEST(NasemPredictedMilk, TableOfALactatingCow) {
  NASEM_2020 m = bare();
  m.Mlk_Prod_NEalow = 31.456;
  m.Mlk_Prod_MPalow = -4.2;
  m.Mlk_Prod = 33;
  m.Mlk_NP_g = 1050;
  m.Mlk_Fat = 1.3;
  m.pass_predicted_milk();
  // Nine rows of three columns. Row 0 holds rules of 37 and 9 underscores, and later rows hold a
  // 37-character label, an 8-character value with two decimals and an 8-character unit.
  ASSERT_EQ(m.AANIMAL_DESCRIP3.size(), 9u);
  for (const auto& row : m.AANIMAL_DESCRIP3) ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(m.AANIMAL_DESCRIP3[0][0], std::string(37, '_'));
  EXPECT_EQ(m.AANIMAL_DESCRIP3[0][1], std::string(9, '_'));
  EXPECT_EQ(m.AANIMAL_DESCRIP3[1][1], " Value  ");
  EXPECT_EQ(m.AANIMAL_DESCRIP3[3][0], "Milk, NEL Allowable                  ");
  // 31.456 rounds to 31.46, and the negative MP allowable prints with its sign.
  EXPECT_EQ(m.AANIMAL_DESCRIP3[3][1], "   31.46");
  EXPECT_EQ(m.AANIMAL_DESCRIP3[3][2], "kg/d    ");
  EXPECT_EQ(m.AANIMAL_DESCRIP3[4][1], "   -4.20");
  // Rows 6 to 8 print the model's predictions.
  EXPECT_EQ(m.AANIMAL_DESCRIP3[5][1], "   33.00");
  // Milk protein is entered in g and printed in kg: 1050 becomes 1.05.
  EXPECT_EQ(m.AANIMAL_DESCRIP3[6][1], "    1.05");
  EXPECT_EQ(m.AANIMAL_DESCRIP3[7][1], "    1.30");

  // Only a lactating cow gets the table; every other state leaves it empty.
  for (const char* type : {"Dry Cow", "Heifer", "Calf", "Other"}) {
    NASEM_2020 other = bare(type);
    other.pass_predicted_milk();
    EXPECT_TRUE(other.AANIMAL_DESCRIP3.empty()) << type;
  }
}

// Whole runs with awkward animals: every result stays a number.
TEST(NasemPass, AwkwardAnimalsStayFinite) {
  test::RecordingChannel channel;
  NasemFeedRows rows;
  rows.fields = {"UID", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC", "FD_CP", "FD_NDF", "FD_DM", "FD_ASH"};
  rows.rows = {{std::string("A"), std::string("Hay"), std::string("Grass/Legume Forage"), std::string("Forage"), 0.0,
                15.0, 50.0, 88.0, 8.0}};
  const std::vector<std::string> definitions = {"FD_CP", "FD_NDF", "FD_DM", "FD_ASH"};
  NasemInputs herd;
  herd.An_StatePhys = "Lactating Cow";
  herd.An_BW = 600;
  herd.An_BW_mature = 700;
  // A herd average of 40 kg lies below the 53.2 kg floor of the milk protein coefficients.
  herd.An_305RHA_MlkTP = 40;
  NasemInputs calf;
  calf.An_StatePhys = "Calf";
  calf.An_BW = 50;
  // A mature weight of 0 and a negative gain, as in the losing calf.
  calf.An_BW_mature = 0;
  calf.Trg_FrmGain = -0.2;
  calf.An_Parity_rl = 0;
  for (const NasemInputs& in : {herd, calf}) {
    const NASEM_2020 m(in, rows, definitions, 10, {1}, {0});
    // Each listed name is looked up and dereferenced, so every name must resolve to a value.
    for (const std::string& name : NASEM_2020::value_names()) {
      EXPECT_TRUE(std::isfinite(*m.value(name))) << in.An_StatePhys << " " << name;
    }
  }
}

}  // namespace
}  // namespace zelk::nasem
