// The amino-acid and mineral supply of the animal-level pass: per-feed amino-acid intakes, the
// duodenal, digestible and absorbed amino acids, mineral absorption and the endogenous protein losses.
#include <cmath>

#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

namespace {

// Per amino acid, Arg ... Val: g per 100 g of microbial true protein, of endogenous CP, and the
// divisor whose inverse is the share a 24-h hydrolysis recovers.
constexpr AaValues kMicrobialTP{5.47, 2.21, 6.99, 9.23, 9.44, 2.63, 6.3, 6.23, 1.37, 6.88};
constexpr AaValues kEndogenousCP{4.61, 2.9, 4.09, 7.67, 6.23, 1.26, 3.98, 5.18, 1.29, 5.29};
constexpr AaValues kHydrolysis{1.061, 1.073, 1.12, 1.065, 1.066, 1.05, 1.061, 1.067, 1.06, 1.102};

// Builds a column name by plain concatenation: ("Fd_", code, "In") runs "Fd_", the code and "In"
// together, so every name below depends on the exact spelling of the codes.
std::string column(const char* prefix, const char* code, const char* suffix) {
  return std::string(prefix) + code + suffix;
}

}  // namespace

// Amino-acid composition of the protein pools, g per 100 g of true protein.
const AaValues kMilkTP{3.74, 2.92, 6.18, 10.56, 8.82, 3.03, 5.26, 4.62, 1.65, 6.9};
const AaValues kBodyTP{8.2, 3.04, 3.69, 8.27, 7.9, 2.37, 4.41, 4.84, 1.05, 5.15};
const AaValues kUrineEndTP = kBodyTP;
const AaValues kFaecalMetTP{5.9, 3.54, 5.39, 9.19, 7.61, 1.73, 5.28, 7.36, 1.79, 7.01};
const AaValues kScurfTP{9.6, 1.75, 2.96, 6.93, 5.64, 1.4, 3.61, 4.01, 0.73, 4.66};

// Works in two sweeps: the first fills Fd_<code>t_CP for every feed from its Fd_<code>_CP value
// and the hydrolysis recovery, and the second turns that share into grams of intake, so later
// passes read only these column families.
void NASEM_2020::pass_feed_amino_acids() {
  for (std::size_t k = 0; k < feeds(); ++k) {
    for (std::size_t a = 0; a < 10; ++a) {
      const char* code = kNasemAminoAcids[a];
      const double hyd_rec = 1 / kHydrolysis[a];
      OFDSERVER.put(k, column("Fd_", code, "t_CP"), dv(fd(k, column("Fd_", code, "_CP")), hyd_rec));
    }
  }
  for (std::size_t k = 0; k < feeds(); ++k) {
    for (const char* code : kNasemAminoAcids) {
      // Grams per day from percent of CP, percent CP and DM intake: 6 % of CP, 16 % CP and 20 of
      // DMIn give 0.06 × 0.16 × 20 × 1000 = 192; a feed without CP intake gets 0 whatever its
      // composition.
      const double in = fin(k, "Fd_CPIn") > 0
                            ? fd(k, column("Fd_", code, "t_CP")) / 100 * fd(k, "Fd_CP") / 100 * fin(k, "Fd_DMIn") * 1000
                            : 0.0;
      OFDINSERVER.put(k, column("Fd_", code, "In"), in);
    }
  }
}

// Needs the Fd_<code>In columns from pass_feed_amino_acids; both diet totals are zeroed first
// because each one is summed feed by feed.
void NASEM_2020::pass_rup_amino_acids() {
  Dt_AAIn_g.fill(0);
  Dt_AARUPIn_g.fill(0);
  for (std::size_t k = 0; k < feeds(); ++k) {
    const double rup = fin(k, "Fd_RUPIn");
    for (std::size_t a = 0; a < 10; ++a) {
      const char* code = kNasemAminoAcids[a];
      Dt_AAIn_g[a] += fin(k, column("Fd_", code, "In"));
      // RUP amino acid in grams: t_CP 6 and Fd_RUPIn 1.5 give 0.06 × 1500 = 90; a feed without RUP
      // gets 0. The next line reads this value back from the intake table to add it to the diet
      // total.
      OFDINSERVER.put(k, column("Fd_", code, "RUPIn"), rup > 0 ? fd(k, column("Fd_", code, "t_CP")) / 100 * (rup * 1000) : 0.0);
      Dt_AARUPIn_g[a] += fin(k, column("Fd_", code, "RUPIn"));
    }
  }
  for (std::size_t a = 0; a < 10; ++a) {
    W.InfRum_AARUPIn_g[a] = inf("Inf_Rum") * inf(column("Inf_", kNasemAminoAcids[a], "_g")) * (W.InfRum_RUP_CP / 100);
  }
}

// Duodenal flow is the sum of four sources, so this pass needs pass_rup_amino_acids and
// W.Du_MiTP_g and W.Du_EndCP_g already set.
void NASEM_2020::pass_duodenal_amino_acids() {
  for (std::size_t a = 0; a < 10; ++a) {
    // With Du_MiTP_g of 1000 the first amino acid gets 1000 × 5.47 / 100 = 54.7 g.
    Du_AAMic_g[a] = W.Du_MiTP_g * (kMicrobialTP[a] / 100);
    Du_AAEnd_g[a] = W.Du_EndCP_g * (kEndogenousCP[a] / 100);
    Du_AA_g[a] = Dt_AARUPIn_g[a] + W.InfRum_AARUPIn_g[a] + Du_AAMic_g[a] + Du_AAEnd_g[a];
    // The amount a 24-h hydrolysis would recover, e.g. 100 g / 1.061 ≈ 94.3 g for the first amino
    // acid.
    Du_AA24h_g[a] = Du_AA_g[a] * (1 / kHydrolysis[a]);
  }
}

// Needs Fd_<code>RUPIn from pass_rup_amino_acids and Du_AAMic_g from pass_duodenal_amino_acids;
// Dt_IdAARUPIn_g is cleared first since it is accumulated.
void NASEM_2020::pass_digestible_amino_acids() {
  Dt_IdAARUPIn_g.fill(0);
  for (std::size_t k = 0; k < feeds(); ++k) {
    for (std::size_t a = 0; a < 10; ++a) {
      const char* code = kNasemAminoAcids[a];
      const double rup_aa = fin(k, column("Fd_", code, "RUPIn"));
      // The feed's dcRUP percent of its RUP amino acid, e.g. 80 % of 90 g = 72 g; 0 when the feed
      // has no RUP amino acid.
      OFDINSERVER.put(k, column("Fd_Id", code, "RUPIn"), rup_aa > 0 ? fd(k, "Fd_dcRUP") / 100 * rup_aa : 0.0);
      Dt_IdAARUPIn_g[a] += fin(k, column("Fd_Id", code, "RUPIn"));
    }
  }
  for (std::size_t a = 0; a < 10; ++a) {
    const double infused = inf(column("Inf_", kNasemAminoAcids[a], "_g"));
    W.Inf_IdAAIn_g[a] = (infused * inf("Inf_SI") + W.InfRum_AARUPIn_g[a]) * (Inf_dcRUP / 100);
    Du_IdAAMic_g[a] = W.Du_dcMiCP / 100 * Du_AAMic_g[a];
    W.Abs_AAGut_g[a] = (Du_IdAAMic_g[a] + Dt_IdAARUPIn_g[a]) + W.Inf_IdAAIn_g[a];
  }
}

void NASEM_2020::pass_absorbed_amino_acids() {
  for (std::size_t a = 0; a < 10; ++a) {
    Abs_AA_g[a] = W.Abs_AAGut_g[a] + inf(column("Inf_", kNasemAminoAcids[a], "_g")) * inf("Inf_Art");
  }
  W.Abs_EAA_g = 0;
  for (double v : Abs_AA_g) W.Abs_EAA_g += v;
  // Non-essential supply is what remains of 1.15 × metabolizable protein after the ten amino
  // acids: MP 2000 g with 900 g summed gives 2300 − 900 = 1400.
  W.Abs_NEAA_g = An_MPIn_g * 1.15 - W.Abs_EAA_g;
  auto sq = [this](std::size_t a) { return Abs_AA_g[a] * Abs_AA_g[a]; };
  // Arg 0, His 1, Ile 2, Leu 3, Lys 4, Met 5, Thr 7.
  W.Abs_EAASq_HILKM = sq(1) + sq(2) + sq(3) + sq(4) + sq(5);
  W.Abs_EAASq_RHILKM = sq(0) + W.Abs_EAASq_HILKM;
  W.Abs_EAASq_HILKMT = W.Abs_EAASq_HILKM + sq(7);
}

// For a non-calf, the Ca, Na, K, Cl, Cu, Fe, Mn and Zn coefficients are whatever the feed table
// already holds; only P and Co are set here.
void NASEM_2020::pass_mineral_absorption() {
  const bool calf = is_calf();
  for (std::size_t k = 0; k < feeds(); ++k) {
    const bool liquid = fin(k, "Dt_DMIn_ClfLiq") > 0;
    if (calf) OFDSERVER.put(k, "Fd_acCa", liquid ? 1 : 0.6);
    if (category(k) != "Vitamin/Mineral") {
      // The P coefficient weighs the inorganic and organic P values: 50 and 50 give 0.42 + 0.34 =
      // 0.76; vitamin/mineral feeds keep their stored value.
      OFDSERVER.put(k, "Fd_acPtot", fd(k, "Fd_Pinor_P") * 0.0084 + fd(k, "Fd_Porg_P") * 0.0068);
    }
    if (calf) {
      // For calves this overwrites the value just computed, so the calf coefficients apply
      // whatever the feed's category.
      OFDSERVER.put(k, "Fd_acPtot", liquid ? 1 : 0.75);
      OFDSERVER.put(k, "Fd_acNa", 1);
      OFDSERVER.put(k, "Fd_acK", 1);
      OFDSERVER.put(k, "Fd_acCl", liquid ? 1 : 0.92);
    }
    OFDINSERVER.put(k, "Fd_absCaIn", fin(k, "Fd_CaIn") * fd(k, "Fd_acCa"));
    OFDINSERVER.put(k, "Fd_absPIn", fin(k, "Fd_PIn") * fd(k, "Fd_acPtot"));
    OFDINSERVER.put(k, "Fd_absNaIn", fin(k, "Fd_NaIn") * fd(k, "Fd_acNa"));
    OFDINSERVER.put(k, "Fd_absKIn", fin(k, "Fd_KIn") * fd(k, "Fd_acK"));
    OFDINSERVER.put(k, "Fd_absClIn", fin(k, "Fd_ClIn") * fd(k, "Fd_acCl"));
  }
  struct Trace {
    const char* code;
    double weaned;  // a calf without liquid feed
  };
  static constexpr Trace kTrace[] = {{"Cu", 0.1}, {"Fe", 0.1}, {"Mn", 0.005}, {"Zn", 0.2}};
  for (std::size_t k = 0; k < feeds(); ++k) {
    const bool liquid = fin(k, "Dt_DMIn_ClfLiq") > 0;
    OFDSERVER.put(k, "Fd_acCo", calf ? 0 : 1);
    for (const Trace& t : kTrace) {
      // A calf feed with liquid intake absorbs the trace mineral fully; any other calf feed gets
      // the weaned value, e.g. 0.005 for Mn.
      if (calf) OFDSERVER.put(k, column("Fd_ac", t.code, ""), liquid ? 1 : t.weaned);
    }
    for (const char* code : {"Co", "Cu", "Fe", "Mn", "Zn"}) {
      OFDINSERVER.put(k, column("Fd_abs", code, "In"), fin(k, column("Fd_", code, "In")) * fd(k, column("Fd_ac", code, "")));
    }
  }
  struct Sum {
    const char* column;
    double NASEM_2020::*field;
  };
  // Pairs each absorbed-intake column with the member that gets its sum over feeds; the members
  // are zeroed first because they are summed with +=.
  static constexpr Sum kSums[] = {
      {"Fd_absCaIn", &NASEM_2020::Abs_CaIn}, {"Fd_absPIn", &NASEM_2020::Abs_PIn},
      {"Fd_absNaIn", &NASEM_2020::Abs_NaIn}, {"Fd_absKIn", &NASEM_2020::Abs_KIn},
      {"Fd_absClIn", &NASEM_2020::Abs_ClIn}, {"Fd_absCoIn", &NASEM_2020::Abs_CoIn},
      {"Fd_absCuIn", &NASEM_2020::Abs_CuIn}, {"Fd_absFeIn", &NASEM_2020::Abs_FeIn},
      {"Fd_absMnIn", &NASEM_2020::Abs_MnIn}, {"Fd_absZnIn", &NASEM_2020::Abs_ZnIn}};
  for (const Sum& s : kSums) this->*s.field = 0;
  for (std::size_t k = 0; k < feeds(); ++k) {
    for (const Sum& s : kSums) this->*s.field += fin(k, s.column);
  }
  if (calf) {
    Dt_acMg = 1;
  } else {
    // Without potassium the log term is 0; with Dt_K of 1, ln 10 ≈ 2.303, so the first two terms
    // give 44.1 − 12.48 = 31.62.
    const double log_k = Dt_K > 0 ? std::log(Dt_K * 10) : 0.0;
    Dt_acMg = (44.1 - 5.42 * log_k - 0.08 * dv(Dt_MgIn_min, Dt_MgIn) * 100) / 100;
  }
  Abs_MgIn = Dt_acMg * Dt_MgIn;
}

// Fe_NPend_g is read here, not set, so it must be filled before this pass.
void NASEM_2020::pass_protein_pools() {
  W.Body_NP_CP = 0.86;
  const double bw = in.An_BW;
  const double bw06 = bw > 0 ? std::pow(bw, 0.6) : 0.0;
  // Scurf CP grows with BW^0.6: at 600 kg, 600^0.6 ≈ 46.4, giving about 9.29 g for a non-calf; a
  // weight of zero or less gives 0.
  Scrf_CP_g = is_calf() ? 0.219 * bw06 : 0.2 * bw06;
  Scrf_NP_g = Scrf_CP_g * W.Body_NP_CP;
  // At 600 kg this is (7.84 + 330) / 1000 ≈ 0.338; Ur_Nend_g is then 31.8 and a non-calf's
  // Ur_NPend_g is 198.75.
  W.Ur_MeHisEnd_g = (7.84 + 0.55 * bw) / 1000;
  W.Ur_Nend_g = 0.053 * bw;
  Ur_NPend_g = is_calf() ? 2.75 * (bw > 0 ? std::sqrt(bw) : 0.0) : W.Ur_Nend_g * 6.25;
  for (std::size_t a = 0; a < 10; ++a) {
    Scrf_AA_g[a] = Scrf_NP_g * kScurfTP[a] / 100;
    Fe_AAMet_g[a] = Fe_NPend_g * kFaecalMetTP[a] / 100;
    // Uses 0.0625 × BW of protein rather than Ur_NPend_g: 600 kg gives 37.5 g, 3.075 g of it for
    // the first amino acid at 8.2 %.
    Ur_AAEnd_g[a] = 0.01 * 6.25 * bw * kUrineEndTP[a] / 100;
  }
  Ur_AAEnd_g[1] += W.Ur_MeHisEnd_g;  // histidine also carries the methylhistidine loss
}

}  // namespace zelk::nasem
