/*
 * Computes the NRC 1989 requirements in one pass run by the constructor. read_inputs copies and
 * checks the inputs. CALC_PREG_LACTATION (cow) or CALC_GROW_BULL (growing cattle, bull) then fills
 * energy, intake, minerals and vitamins. CALC_ALLPROTEIN then builds the protein balance from
 * NDMI, NIDM, NNELREQ or NTDNREQ and NNEGPERKG. Shares stay fractions until the protein step's end
 * scales them to per cent.
 */
#include "models/nrc/nrc1989_model.h"
#include "core/net_energy.h"

#include <algorithm>
#include <cmath>

namespace zelk::nrc {

namespace {

// NE_G coefficients and mature weight of the four size classes of growing cattle.
struct SizeClass {
  double a, b, mature_weight;
};
// Indexed by size class minus one: class 1 reads a 0.035, b 1.119 and a mature weight of 800.
constexpr SizeClass kSizeClasses[] = {{0.035, 1.119, 800}, {0.025, 1.097, 600}, {0.025, 1.097, 1000},
                                      {0.035, 1.097, 800}};

// Maintenance factor of a cow by her pregnancy: first 1.2, second 1.1, third or later 1.0.
double pregnancy_factor(int pregnancies) { return pregnancies == 1 ? 1.2 : pregnancies == 2 ? 1.1 : 1.0; }

}  // namespace

// Caps at 3 but passes 0 and negatives through for read_inputs to refuse: 5 gives 3, 0 gives 0.
int held_pregnancies(int pregnancies) { return std::min(pregnancies, 3); }

NUTREQESTIMATE::NUTREQESTIMATE(const Nrc1989Inputs& inputs) {
  // Incomplete inputs leave computed false; the members read so far keep their values and no step
  // runs.
  if (!read_inputs(inputs)) return;
  if (NCATTYPE == 2) {
    CALC_PREG_LACTATION();
  } else {
    CALC_GROW_BULL();
  }
  CALC_ALLPROTEIN();
  computed = true;
}

bool NUTREQESTIMATE::read_inputs(const Nrc1989Inputs& in) {
  NCATTYPE = in.type;
  NREPKIND = in.report_kind;
  NLIVEWT = static_cast<float>(in.live_weight);
  NENCONC = in.energy;
  NNELRATIO = 1;
  switch (NCATTYPE) {
    case 1:
      NGAIN = static_cast<float>(in.gain);
      NSIZECLS = in.size_class;
      // A size class outside the four has no coefficients or mature weight: treated as missing.
      return NLIVEWT != 0 && NENCONC != 0 && NGAIN != 0 && NSIZECLS >= 1 && NSIZECLS <= 4;
    case 2:
      NMILK = static_cast<float>(in.milk);
      NMILKFAT = in.milk_fat;
      NDAYSPREG = in.days_pregnant;
      NPREGNO = held_pregnancies(in.pregnancies);
      NFEEDSTAT = in.feed_status;
      // Status 1 or 3 forces 1 whatever ratio was typed; statuses 0 and 2 take the typed ratio,
      // while types 1 and 3 keep the 1 set above.
      NNELRATIO = (NFEEDSTAT == 1 || NFEEDSTAT == 3) ? 1.0f : static_cast<float>(in.nel_ratio);
      NWGTCHG = in.weight_change;
      return NLIVEWT != 0 && NENCONC != 0 && NPREGNO > 0;
    case 3:
      // A bull never sets NGAIN, so CALC_GROW_BULL gives it no gain energy and CALC_ALLPROTEIN no
      // growth protein.
      return NLIVEWT != 0 && NENCONC != 0;
    default:
      return false;
  }
}

void NUTREQESTIMATE::CALC_GROW_BULL() {
  const double W = NLIVEWT;
  const double G = NGAIN;
  const double metabolic = std::pow(W, 0.75);
  NNEMREQ = static_cast<float>(0.086 * metabolic);
  double base = 2.0;
  if (NCATTYPE == 1) {
    // read_inputs has kept NSIZECLS within 1-4 and NGAIN nonzero, so this index and the division
    // by G/1000 are defined.
    const SizeClass& size = kSizeClasses[NSIZECLS - 1];
    NNEGREQ = static_cast<float>(size.a * metabolic * std::pow(G / 1000, size.b) + G / 1000);
    NNEGPERKG = static_cast<float>(NNEGREQ / (G / 1000));
    NMATWT = static_cast<float>(size.mature_weight);
    NMATFRAC = W / NMATWT;
    const double r = NMATFRAC;
    // Base falls linearly from 2.67 to 2.0 between 0.125 and 0.75 of mature weight: 400 kg in an
    // 800 kg class gives r 0.5 and 2.67 - 0.67 × 0.6 = 2.268.
    if (r < 0.125) {
      base = 2.67;
    } else if (r <= 0.75) {
      base = 2.67 - 0.67 * (r - 0.125) / (0.75 - 0.125);
    } else {
      base = 2.0;
    }
  }
  NMEGCONC = static_cast<float>(base * NENCONC);
  const double ME = NMEGCONC;
  NNEMCONC = static_cast<float>(net_energy_maintenance(ME));
  NNEGCONC = static_cast<float>(net_energy_gain(ME));
  NDMIMAINT = NNEMREQ / NNEMCONC;
  NDMIGAIN = NNEGREQ / NNEGCONC;
  NDMI = NDMIMAINT + NDMIGAIN;
  NMEGREQ = static_cast<float>(ME * NDMI);
  NDEGCONC = (ME + 0.45) / 1.01;
  NDEGREQ = NDMI * NDEGCONC;
  NTDNREQ = NDEGREQ / 4.409;
  NTDNPCT = NTDNREQ / NDMI;
  NVITAREQ = 42.4 * W;
  NVITDREQ = 6.6 * W;
  // A growing animal under 90 kg takes no branch, so NCAREQ and NPREQ stay 0.
  if (NCATTYPE == 3) {
    NCAREQ = 0.0154 * W / 0.38;
    NPREQ = 0.0125 * W / 0.5;
  } else if (W >= 90 && W <= 250) {
    NCAREQ = 8.0 + 0.0367 * W + 0.00848 * G;
    NPREQ = 0.884 + 0.05 * W + 0.00486 * G;
  } else if (W > 250 && W <= 400) {
    NCAREQ = 13.4 + 0.0184 * W + 0.00717 * G;
    NPREQ = 7.27 + 0.0215 * W + 0.00602 * G;
  } else if (W > 400) {
    NCAREQ = 25.4 + 0.00092 * W + 0.00361 * G;
    NPREQ = 13.5 + 0.00207 * W + 0.00829 * G;
  }
  const bool bull = NCATTYPE == 3;
  intake_shares(bull ? 0.33 : 0.30, bull ? 0.21 : 0.20);
}

void NUTREQESTIMATE::intake_shares(double ndf_share, double adf_share) {
  // NIDM is intake less 0.92 of the TDN requirement; CALC_ALLPROTEIN reads it for NMFP.
  NTDNDISC = NTDNREQ * (1 - 0.08);
  NIDM = static_cast<float>(NDMI - NTDNDISC);
  NDMIPCT = NDMI / NLIVEWT;
  NCAPCT = NCAREQ / (NDMI * 1000);
  NPPCT = NPREQ / (NDMI * 1000);
  NVITAKG = NVITAREQ / NDMI;
  NVITDKG = NVITDREQ / NDMI;
  NNDFREQ = ndf_share * NDMI;
  NADFREQ = adf_share * NDMI;
}

void NUTREQESTIMATE::CALC_PREG_LACTATION() {
  const double W = NLIVEWT;
  const double metabolic = std::pow(W, 0.75);
  const double nel_per_kg_milk = 0.3512 + 0.0962 * NMILKFAT;
  // r is 1 at 600 kg and scales with metabolic weight: 800 kg gives about 1.24. With 4 % fat,
  // nel_per_kg_milk is 0.736, so at 600 kg the thresholds are about 10.1 and 40.2 kg.
  const double r = W == 600 ? 1.0 : metabolic / std::pow(600.0, 0.75);
  const double per_kg_step = r * 0.74 / nel_per_kg_milk;
  milk_low = 10 * per_kg_step;
  milk_high = 40 * per_kg_step;
  double concentration;
  // Each step of milk above milk_low adds 0.01, reaching 1.72 exactly at milk_high where the last
  // branch takes over: with the thresholds above, 25 kg gives 1.42 + 0.01 × 14.87 ≈ 1.569.
  if (NMILK == 0) {
    concentration = 1.25;
  } else if (NMILK < milk_low) {
    concentration = 1.42;
  } else if (NMILK <= milk_high) {
    concentration = 1.42 + 0.01 * (NMILK - milk_low) / per_kg_step;
  } else {
    concentration = 1.72;
  }
  // Feeding below the requirement replaces the milk-based value with 1.67.
  if (NNELRATIO < 1) concentration = 1.67;
  NNELCONC = static_cast<float>(concentration * NENCONC);
  NTDNPCT = (NNELCONC + 0.12) / 2.45;
  NDECONC = 4.409 * NTDNPCT;
  NMECONC = 1.01 * NDECONC - 0.45;

  const double maintenance_nel = 0.08 * metabolic * pregnancy_factor(NPREGNO);
  NDMIMAINT = maintenance_nel / NNELCONC;
  const double maintenance_tdn = NDMIMAINT * NTDNPCT;
  const double maintenance_me = NDMIMAINT * NMECONC;
  const double maintenance_de = NDMIMAINT * NDECONC;

  const double fat_corrected_milk = NMILK * (0.4 + 0.15 * NMILKFAT);
  const double milk_nel = nel_per_kg_milk * NMILK;
  const double milk_dm = milk_nel / NNELCONC;
  const double milk_tdn = milk_dm * NTDNPCT, milk_me = milk_dm * NMECONC, milk_de = milk_dm * NDECONC;

  // Pregnancy energy and mineral_base count only past 210 days; CALC_ALLPROTEIN uses the same
  // limit.
  const bool late_pregnancy = NDAYSPREG > 210;
  const double preg_tdn = late_pregnancy ? 0.0106 * metabolic : 0;
  const double preg_nel = late_pregnancy ? 0.024 * metabolic : 0;
  const double preg_me = late_pregnancy ? 0.04 * metabolic : 0;
  const double preg_de = late_pregnancy ? 0.046 * metabolic : 0;

  // Only a gain adds energy; a weight loss counts as 0 in these sums.
  const double gain = NWGTCHG > 0 ? NWGTCHG : 0;
  const double gain_nel = 5.12 * gain, gain_tdn = 2.26 * gain, gain_me = 8.55 * gain, gain_de = 9.96 * gain;
  if (NNELRATIO < 1) NWGTCHG = 0;

  const double mineral_base = late_pregnancy ? 1.23 * W : 0;
  const double g = pregnancy_factor(NPREGNO);
  NCAREQ = (g * 0.0154 * W + 1.22 * fat_corrected_milk + 0.0078 * mineral_base) / 0.38;
  NPREQ = (g * 0.0143 * W + 0.99 * fat_corrected_milk + 0.0047 * mineral_base) / 0.5;
  NVITAREQ = 76 * W;
  NVITDREQ = 30 * W;

  NTDNREQ = maintenance_tdn + milk_tdn + preg_tdn + gain_tdn;
  NNELREQ = static_cast<float>(maintenance_nel + milk_nel + preg_nel + gain_nel);
  NMEREQ = maintenance_me + milk_me + preg_me + gain_me;
  NDEREQ = maintenance_de + milk_de + preg_de + gain_de;

  // Below the requirement the energy shortfall becomes a weight change: ratio 0.9 and NNELREQ 30
  // give (27 - 30) / 4.92 ≈ -0.61 kg; all four energy sums and the TDN are then scaled by the
  // ratio.
  if (NNELRATIO < 1) NWGTCHG = (NNELRATIO * NNELREQ - NNELREQ) / 4.92;
  NNELREQ = NNELREQ * NNELRATIO;
  NMEREQ *= NNELRATIO;
  NDEREQ *= NNELRATIO;
  NTDNREQ *= NNELRATIO;

  NDMI = NTDNREQ / NTDNPCT;
  const bool dry = NMILK == 0;
  intake_shares(dry ? 0.33 : 0.25, dry ? 0.21 : 0.17);
}

void NUTREQESTIMATE::CALC_ALLPROTEIN() {
  constexpr double kBacterialTrueShare = 0.8, kBacterialDigestibility = 0.8, kRupDigestibility = 0.8;
  constexpr double kMaintenanceEfficiency = 0.67, kPregnancyEfficiency = 0.5, kFaecalPerKgIdm = 0.09;
  constexpr double kNucleicDigestibility = 1.0, kRdpCapture = 0.9, kRecycled = 0.15;
  constexpr double kLactationEfficiency = 0.7, kGrowthEfficiency = 0.5, kPerKgChange = 256;
  const double W = NLIVEWT;

  NSCURFP = 0.2 * std::pow(W, 0.6);
  NURINEP = 2.75 * std::pow(W, 0.5);
  NAPSCURF = NSCURFP / kMaintenanceEfficiency;
  NAPURINE = NURINEP / kMaintenanceEfficiency;
  // Only a cow's maintenance protein carries the pregnancy factor.
  NAPMAINT = static_cast<float>((NAPSCURF + NAPURINE) * (NCATTYPE == 2 ? pregnancy_factor(NPREGNO) : 1.0));
  NMFP = NIDM * kFaecalPerKgIdm * 1000;

  const double milk_protein = (1.9 + 0.4 * NMILKFAT) / 100;
  NMILKP = static_cast<float>(NMILK * milk_protein * 1000);
  NAPLACT = static_cast<float>(NMILKP / kLactationEfficiency);

  NPREGP = NDAYSPREG > 210 ? 1.136 * std::pow(W, 0.7) : 0;
  NAPPREG = NPREGP / kPregnancyEfficiency;

  // A cow never sets NGAIN and the bull is excluded, so only growing cattle get growth protein;
  // elsewhere NGROWP and NAPGROW stay 0.
  if (NGAIN != 0 && NCATTYPE != 3) {
    NGROWP = (211 - 26.2 * NNEGPERKG) * NGAIN / 1000;
    NAPGROW = NGROWP / kGrowthEfficiency;
  }
  // Floored at -187.5: a 0.5 kg gain gives 128, a 1 kg loss -256 and so -187.5.
  NAPCHG = std::max(kPerKgChange * NWGTCHG, -187.5);
  NAPREQ = NAPMAINT + NAPLACT + NMFP + NAPPREG + NAPGROW + NAPCHG;

  NBCP = NCATTYPE == 2 ? 6.25 * (11.45 * NNELREQ - 30.93) : 6.25 * (26.12 * NTDNREQ - 31.86);
  NRDPREQ = NBCP / kRdpCapture;
  NBTP = NBCP * kBacterialTrueShare;
  NDBTP = NBTP * kBacterialDigestibility;
  NUBTP = static_cast<float>(NBTP - NDBTP);
  NNUCP = static_cast<float>(NBCP - NBTP);
  NDNUCP = NNUCP * kNucleicDigestibility;
  NUNUCP = static_cast<float>(NNUCP - NDNUCP);

  NDRUP = NAPREQ - NDBTP;
  NRUPREQ = NDRUP / kRupDigestibility;
  NRUPPCT = NRUPREQ / (NDMI * 1000);
  NURUP = static_cast<float>(NRUPREQ - NDRUP);

  NRUMEFF = NRDPREQ * (1 - kRdpCapture);
  NLACTINC = NAPLACT - NMILKP;
  NPREGINC = NAPPREG - NPREGP;
  NGROWINC = NAPGROW - NGROWP;

  // RDP 1000 g and RUP 610 g give an intake of 1610 / 1.15 = 1400 g, of which 210 g is NRUMINF.
  NCPINT = static_cast<float>((NRDPREQ + NRUPREQ) / (1 + kRecycled));
  NCPINTPCT = static_cast<float>(NCPINT / (NDMI * 1000));
  NRUMINF = kRecycled * NCPINT;
  NRDPFEED = NRDPREQ - NRUMINF;
  NRDPPCT = NRDPFEED / (NDMI * 1000);
  NRUPSHARE = NRUPREQ / NCPINT;
  NAPCPR = NAPREQ / NCPINT;

  const double reference = NRUPSHARE < 0.33 ? NRDPFEED / (1 - 0.33) : NRUPREQ / 0.33;
  // The recommendation lies halfway between intake and the reference chosen by the RUP share.
  NCPREC = NCPINT + 0.5 * (reference - NCPINT);
  NCPRECPCT = NCPREC / (NDMI * 1000);
  // Bounds on the share of dry matter per type, after which NCPREC is recomputed: 10 kg DMI and
  // 1800 g give 0.18, held to 0.16 for growing cattle, so 1600 g; a lactating cow keeps her value.
  if (NCATTYPE == 1) {
    NCPRECPCT = std::clamp(NCPRECPCT, 0.12, 0.16);
  } else if (NCATTYPE == 2 && NMILK == 0) {
    NCPRECPCT = 0.12;
  } else if (NCATTYPE == 3) {
    NCPRECPCT = std::max(NCPRECPCT, 0.10);
  }
  NCPREC = NDMI * NCPRECPCT * 1000;

  NFECP = NUBTP + NUNUCP + NURUP + NMFP;
  NURINP = NRUMEFF + NDNUCP + NAPMAINT + NLACTINC + NPREGINC + NGROWINC - NRUMINF - NSCURFP;
  NMILKPR = static_cast<float>(NMILKP / NCPINT);
  NPREGPR = NPREGP / NCPINT;
  NGROWPR = NGROWP / NCPINT;
  NAPCHGR = NAPCHG / NCPINT;
  NSCURFPR = NSCURFP / NCPINT;
  NURINPR = NURINP / NCPINT;
  NFECPR = NFECP / NCPINT;

  NSITP = NBTP + NRUPREQ;
  NSICP = NBCP + NRUPREQ;
  const double T = 0.92 * NTDNREQ;
  const double rup_nitrogen = NRUPREQ / 6.25;
  NSIEQ1 = (32.3 * T - 8.63) * 6.25;
  NSIEQ2 = (40.11 * T - 40.56) * 6.25;
  NSIEQ3 = static_cast<float>((22.62 * T + 0.687 * rup_nitrogen + 4.3) * 6.25);
  NSIEQ4 = (23.85 * T + 0.6 * rup_nitrogen + 8.6) * 6.25;

  // The reports print these shares as per cent; the tests above worked on the fractions.
  for (double* share : {&NAPCPR, &NTDNPCT, &NCAPCT, &NCPRECPCT, &NRDPPCT, &NDMIPCT, &NAPCHGR, &NFECPR, &NPPCT,
                        &NGROWPR, &NSCURFPR, &NRUPPCT, &NRUPSHARE, &NURINPR, &NPREGPR}) {
    *share *= 100;
  }
  // These two are floats, which the double* list above cannot hold.
  NCPINTPCT *= 100;
  NMILKPR *= 100;
}

}  // namespace zelk::nrc
