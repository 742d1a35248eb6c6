/*
 * Holds the fourteen reference types of growing and fattening cattle and computes
 * INRA_GROWFINISH's requirements for one type, weight and gain. accepted_weights bisects the
 * reference growth curve to find the live weights at which a gain keeps the deposits positive. The
 * constructor picks the UFV system for gains above 1.0 kg/day, then runs the steps from gain
 * composition through energy, intake, PDI, and minerals with vitamins. Each step reads fields the
 * earlier ones stored. REQ_GROW_FINISH and OUTPUT then read those fields to build rows and the
 * report.
 */
#include "models/inra/grow_finish.h"

#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

// Each row is: caption, W1, W2, curve exponent and rate, gut fill at W1 and W2 (% of live weight),
// lipid at W1 and W2 (% of empty body), then the intake coefficient and exponent. The first row's
// mature weight is 300 × e^1.1028 ≈ 904 kg.
constexpr std::array<ReferenceType, kReferenceTypes> kTypes{{
    {"High Size-Late Maturing (e.g. Charolais)", 300, 800, 1.1028, 0.0037, 16, 11, 8, 16, 0.284, 0.54},
    {"Late Maturing (e.g. Limousin)", 300, 730, 1.1028, 0.0037, 15, 10.8, 8, 15, 0.22, 0.57},
    {"Medium Maturing (e.g. Salers, Aubracs)", 250, 680, 1.4078, 0.003763, 18, 12, 10, 19.5, 0.233, 0.575},
    {"Dairy Breeds", 200, 550, 1.4078, 0.003763, 20, 12, 7.5, 20, 0.157, 0.652},
    {"Late Maturing-Castrated Male (20-33 months)", 500, 750, 0.629, 0.0035, 12, 10, 11, 16.5, 0.2205, 0.6},
    {"Early Maturing Male (24-28 months)", 540, 660, 0.629, 0.0035, 13, 11, 16, 21.2, 0.2425, 0.6},
    {"Late Maturing Heifer (15-30 months)", 450, 700, 0.6174, 0.0035, 13, 10, 13, 18, 0.2205, 0.6},
    {"British Breed x Dairy Breed Cross-Kastre Male (20-24 months)", 450, 650, 0.66114, 0.004, 19.8, 15.5, 16, 31,
     0.2261, 0.6},
    {"English Breed x Dairy Breed Cross-Heifer (20-24 months)", 400, 600, 0.7439, 0.0035, 21.2, 16.2, 14.7, 29,
     0.2261, 0.6},
    {"Late Maturing-Male (8-24 months)", 300, 540, 1.114, 0.0025, 16, 12, 8, 11, 0.03459, 0.9},
    {"Early Maturing-Male (6-24 months)", 200, 520, 1.5013, 0.0025, 20, 13, 7.5, 18, 0.03915, 0.9},
    {"Late Maturing Heifer (8-28 months)", 300, 550, 1.114, 0.0025, 18, 13, 9, 14, 0.03459, 0.9},
    {"Dairy Heifer (6-24 months)", 200, 480, 1.5013, 0.0025, 20, 13, 9, 21, 0.03915, 0.9},
    {"English Breed x Dairy Breed Cross-Heifer (6-12 months)", 200, 350, 1.06061, 0.002, 20, 19.3, 7.5, 18.9,
     0.0396, 0.9},
}};

}  // namespace

// Types are numbered from 1; at() throws std::out_of_range for any type outside 1–14.
const ReferenceType& reference_type(int type) { return kTypes.at(static_cast<std::size_t>(type - 1)); }

double mature_weight(int type) {
  const ReferenceType& t = reference_type(type);
  return t.w1 * std::exp(t.curve_exponent);
}

namespace {

// The reference animal's daily gain at live weight w (GCOMP_CALC's NREFADG).
double reference_gain(const ReferenceType& t, double mature, double w) {
  // The curve is 0 at w = mature and positive below it, rising to its peak r × A / e at w = A / e.
  return t.curve_rate * w * std::log(mature / w);
}

// The weight between `ok` and `bad` where the reference gain crosses `needed` (it is monotonic there).
double crossing(const ReferenceType& t, double mature, double needed, double ok, double bad) {
  // Bisection: each step moves whichever end matches the midpoint's side, for at most 200 halvings
  // or until the ends are 1e-9 kg apart. Returning ok keeps a weight whose reference gain still
  // reaches needed.
  for (int k = 0; k < 200 && std::fabs(bad - ok) > 1e-9; ++k) {
    const double mid = (ok + bad) / 2;
    (reference_gain(t, mature, mid) >= needed ? ok : bad) = mid;
  }
  return ok;
}

}  // namespace

std::optional<WeightRange> accepted_weights(int type, double gain) {
  const ReferenceType& t = reference_type(type);
  const double mature = mature_weight(type);
  // With no gain nothing is deposited, so every weight up to the mature weight is accepted.
  if (gain <= 0) return WeightRange{0, mature};
  const double lipid_share = ((t.lipid1 + t.lipid2) / 2) / 100;
  // Lipid gain exceeds empty-body gain when share × (gain / reference gain)^0.78 > 1, that is,
  // when the reference gain drops below this value. Type 1 has share 0.12, so a 1.2 kg gain needs
  // ≈ 0.079.
  const double needed = gain * std::pow(lipid_share, 1 / 0.78);
  // The reference gain peaks at A/e.
  const double peak = mature / std::exp(1.0);
  // The peak is the largest reference gain: type 1 peaks at 0.0037 × 904 / e ≈ 1.23, so a needed
  // value above that leaves no weight.
  if (reference_gain(t, mature, peak) < needed) return std::nullopt;
  // One search runs down from the peak towards 0, the other up towards the mature weight, each
  // over a monotonic side of the curve.
  const double low = crossing(t, mature, needed, peak, 0);
  const double high = crossing(t, mature, needed, peak, mature);
  // Rounding the low end up and the high end down keeps both bounds inside the valid interval.
  return WeightRange{std::ceil(low * 10) / 10, std::floor(high * 10) / 10};
}

INRA_GROWFINISH::INRA_GROWFINISH(const GrowFinishInputs& in) {
  NREFTYPE = in.type;
  NAGE = in.age;
  NLIVEWEIGHT = in.live_weight;
  NGAIN = in.gain;
  // Gains above 1.0 kg/day use UFV with the UEB intake row; 1.0 and below use UFL and UEL.
  LUFVSYS = NGAIN > 1.0;
  // Order matters: CALC_EN_REQ needs NPROTG and NLIPG, CALC_MP_REQ needs NINTAKECAP and NPROTG,
  // and CALC_MIN_WIT needs NDMI and NMATUREW.
  GCOMP_CALC();
  CALC_EN_REQ();
  CALC_IC();
  CALC_MP_REQ();
  CALC_MIN_WIT();
}

// The empty body follows the reference animal's allometry EBW = a x LW^b through its two reference
// points, so an empty-body gain is the slope a b W^(b-1) times the live-weight gain; the lipid share of
// the gain grows with the gain as (gain / reference gain)^1.78. A gain of 0 deposits nothing.
void INRA_GROWFINISH::GCOMP_CALC() {
  const ReferenceType& t = reference_type(NREFTYPE);
  const double w = NLIVEWEIGHT, g = NGAIN;
  NREFLW1 = t.w1;
  NREFLW2 = t.w2;
  NGUTFILL1 = t.gut1;
  NGUTFILL2 = t.gut2;
  NLIPIDPCT1 = t.lipid1;
  NLIPIDPCT2 = t.lipid2;
  NMATUREW = NREFLW1 * std::exp(t.curve_exponent);
  NREFADG = t.curve_rate * w * std::log(NMATUREW / w);
  NREFEBW1 = NREFLW1 * (100 - NGUTFILL1) / 100;
  NREFEBW2 = NREFLW2 * (100 - NGUTFILL2) / 100;
  // b comes from the two reference points. For type 1, EBW1 = 300 × 0.84 = 252 and EBW2 = 800 ×
  // 0.89 = 712, so b = ln(712/252) / ln(800/300) ≈ 1.059.
  NEBWEXP = std::log(NREFEBW2 / NREFEBW1) / std::log(NREFLW2 / NREFLW1);
  NEBWCOEF = NREFEBW1 / std::pow(NREFLW1, NEBWEXP);
  NLIPIDFRAC = ((NLIPIDPCT1 + NLIPIDPCT2) / 2) / 100;
  const double slope = NEBWCOEF * NEBWEXP * std::pow(w, NEBWEXP - 1);
  NREFEBWG = slope * NREFADG;
  NREFLIPG = NLIPIDFRAC * NREFEBWG;
  NEBWG = slope * g;
  NLIPG = g > 0 ? NREFLIPG * std::pow(NEBWG / NREFEBWG, 1.78) : 0.0;
  NFFEBWG = NEBWG - NLIPG;
  // Protein is 21.7% of the fat-free empty-body gain; a zero gain forces both NLIPG and NPROTG to
  // 0.
  NPROTG = g > 0 ? 0.217 * NFFEBWG : 0.0;
}

void INRA_GROWFINISH::CALC_EN_REQ() {
  const double w = NLIVEWEIGHT, g = NGAIN;
  NNEM = 101 * std::pow(w, 0.75) / 1000;
  NRE = 5.48 * NPROTG + 9.39 * NLIPG;
  // q is 0.6 under UFV; under UFL it grows with gain, e.g. 0.358 at 0 and about 0.609 at 1.0
  // kg/day.
  NQ = LUFVSYS ? 0.6 : 0.62 - 0.262 * std::exp(-3.175 * g);
  NKM = 0.287 * NQ + 0.554;
  // NMEM uses the q-based NKM; the UFV branch sets NKM to 0.73 afterwards, and only NUFVMAINT
  // reads that value.
  NMEM = NNEM / NKM;
  if (NRE != 0) {
    const double protein_share = 5.48 * NPROTG / NRE;
    // kf runs from 0.35 when all retained energy is protein to 0.6 when it is all lipid.
    NKF = 0.35 + 0.25 * (1 - protein_share) * (1 - protein_share);
    NMEG = NRE / NKF;
  } else {
    // Nothing deposited: no energy for gain.
    NKF = 0;
    NMEG = 0;
  }
  if (LUFVSYS) {
    NKM = 0.73;
    NKMF = 0.62;
    NNEV = (NMEM + NMEG) * NKMF;
    NUFVREQ = NNEV / 1.76;
  } else {
    // kl moves with q around 0.63: q = 0.609 gives 0.65 − 0.005 ≈ 0.645.
    NKL = 0.65 + 0.247 * (NQ - 0.63);
    NNEL = (NMEM + NMEG) * NKL;
    NUFLREQ = NNEL / 1.76;
  }
  // The UFV maintenance, gain and recommended values are computed under both systems, but OUTPUT
  // shows NUFVREC only when LUFVSYS is set.
  NUFVGAIN = NMEG * 0.62 / 1.76;
  NUFVMAINT = (NNEM / NKM) * 0.62 / 1.76;
  NUFVREC = NUFVMAINT + NUFVGAIN;
}

void INRA_GROWFINISH::CALC_IC() {
  const ReferenceType& t = reference_type(NREFTYPE);
  // Example: type 1 at 400 kg gives 0.284 × 400^0.54 ≈ 0.284 × 25.4 ≈ 7.2.
  NINTAKECAP = t.ic_coefficient * std::pow(NLIVEWEIGHT, t.ic_exponent);
}

void INRA_GROWFINISH::CALC_MP_REQ() {
  const double w = NLIVEWEIGHT, w1 = NREFLW1, w2 = NREFLW2;
  // A weight 100, 200 or 300 kg above W1 belongs to the band that starts there.
  if (w == w1) {
    NPDIEFF = 0.64;
  } else if (w > w1 && w < w1 + 100) {
    NPDIEFF = 0.55;
  } else if (w >= w1 + 100 && w < w1 + 200) {
    NPDIEFF = 0.52;
  } else if (w >= w1 + 200 && w < w1 + 300) {
    NPDIEFF = 0.5;
  } else if (w == w2) {
    NPDIEFF = 0.45;
  } else {
    NPDIEFF = 0.48;
  }
  // DMI is 85% of intake capacity, and faecal PDI is 19.8 g per kg of it.
  NDMI = NINTAKECAP * 0.85;
  NPDIFAECAL = NDMI * 19.8;
  NPDIURINE = 0.312 * w;
  NPDISCURF = 0.2 * std::pow(w, 0.6) / 0.67;
  NPDIMAINT = NPDIURINE + NPDISCURF + NPDIFAECAL;
  // NPROTG is in kg/day, so ×1000 turns it into grams before dividing by the efficiency.
  NPDIREQ = NPDIMAINT + (NPROTG / NPDIEFF) * 1000;
}

void INRA_GROWFINISH::CALC_MIN_WIT() {
  const double w = NLIVEWEIGHT, g = NGAIN, a = NMATUREW;
  // The ratio exceeds 1 below maturity and raises the Ca and P per kg of gain.
  const double maturity = std::pow(a, 0.22) * std::pow(w, -0.22);
  NCAABS = 0.015 * w + 9.83 * maturity * g;
  NPABS = 0.025 * w + (1.2 + 4.66 * maturity) * g;
  // NCAABS and NPABS are filled before the Ca and P helper receives the object, and NMGABS before
  // the magnesium helper.
  dietary_calcium_phosphorus(*this);
  NSREQ = 2 * NDMI;
  NKREQ = 1.6 * g + 0.07 * w;
  NMGABS = 0.4 * g + 0.011 * w;
  NNAREQ = 1.4 * g + 0.015 * w;
  NCLREQ = 1.0 * g + 0.023 * w;
  NVITAREQ = 47 * w;
  NVITDREQ = 5.7 * w;
  NVITEREQ = 0.31 * w;
  dietary_magnesium(*this, kCattleMagnesium);
}

void INRA_GROWFINISH::REQ_GROW_FINISH() {
  // Unlike the ewe, DMI here is a fixed limit, and the capacity and energy rows switch key with
  // LUFVSYS. The constructor does not build these rows, so ABMREQM, LDDEG and AANIDESC stay empty
  // or false until this runs.
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Fixed, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      LUFVSYS ? limit_row("UEB", "UEB/Day", Limit::Upper, cell(NINTAKECAP, 6, 2))
              : limit_row("UEL", "UEL/Day", Limit::Upper, cell(NINTAKECAP, 6, 2)),
      LUFVSYS ? limit_row("UFV", "UFV/Day", Limit::Lower, cell(NUFVREQ, 6, 2))
              : limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 6, 2)),
      limit_row("PDI", "PDI/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      limit_row("RPB", "g/Day", Limit::Lower, cell(NRPB, 5, 1)),
  };
  // Sulphur's cell keeps no decimals.
  add_mineral_rows(ABMREQM, mineral_needs(*this),
                   joined({absorbed_rows(), macro_rows({"NA", "CL", "K", "MG"}, 6, 0), {{"S", "g/Day", 6, 0, 0}},
                           vitamin_rows(6), {{"EB", "meQ/Day"}, {"DCAD", "meQ/Day"}}}));
  LDDEG = true;
  AANIDESC = DESC_GROW_FINISH();
}

std::vector<std::string> INRA_GROWFINISH::DESC_GROW_FINISH() const {
  // Age prints with no decimals here but with two in OUTPUT.
  return {
      "TYPE: YOUNG/FATTENING CATTLE",
      "AGE (month): " + description_number(NAGE, 4, 0),
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "WEIGHT GAIN (Kg/Day): " + description_number(NGAIN, 5, 3),
  };
}

std::string INRA_GROWFINISH::OUTPUT(const std::string& cRefAnimal, const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::GrowFinish).title, "YOUNG/FATTENING CATTLE: ", now);
  // The caller passes in the reference animal's caption; the model does not store it.
  r.field("REFERENCE ANIMAL TYPE: ", 25, cRefAnimal);
  r.requirement("AGE:", NAGE, 6, 2, " (month)", 37);
  r.field("LIVE WEIGHT: ", 37, description_number(NLIVEWEIGHT, 6, 2) + " (Kg)");
  r.requirement("WEIGHT GAIN:", NGAIN, 6, 2, " (Kg/Day)", 37);
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  // The energy lines depend on the system: three under UFV, including NUFVREC, and two under UFL.
  std::vector<NeedLine> lines{{"DRY MATTER INTAKE (DMI):", NDMI, " (Kg/Day)"}};
  // The capacity is labelled with the key of its row: UEB in the UFV system, UEL in the UFL system.
  if (LUFVSYS) {
    lines.push_back({"INTAKE CAPACITY (UEB):", NINTAKECAP, " (UEB/Day)"});
    lines.push_back({"NET ENERGY NEED (UFV):", NUFVREQ, " (UFV/Day)"});
    lines.push_back({"RECOMMENDED AMOUNT OF ENERGY (UFV):", NUFVREC, " (UFV/Day)"});
  } else {
    lines.push_back({"INTAKE CAPACITY (UEL):", NINTAKECAP, " (UEL/Day)"});
    lines.push_back({"NET ENERGY NEED (UFL):", NUFLREQ, " (UFL/Day)"});
  }
  // Most of these lines set the label width to 37 and the value width to 6; PDI uses 33 and 10.
  const std::vector<NeedLine> rest{
      {"METABOLIC PROTEIN NEED (PDI):", NPDIREQ, " (g/Day)", 33, 10},
      {"CALCIUM NEED (Ca):", NCAREQ, " (g/Day)", 37, 6},
      {"CALCIUM (Absorbable) NEED (Ca):", NCAABS, " (g/Day)", 37, 6},
      {"PHOSPHORUS NEED (P):", NPREQ, " (g/Day)", 37, 6},
      {"PHOSPHORUS (Absorbable) NEED (P):", NPABS, " (g/Day)", 37, 6},
      {"SODIUM NEED (Na):", NNAREQ, " (g/Day)", 37, 6},
      {"CHLORINE NEED (Cl):", NCLREQ, " (g/Day)", 37, 6},
      {"POTASSIUM (K) NEED:", NKREQ, " (g/Day)", 37, 6},
      {"MAGNESIUM NEED (Mg):", NMGREQ, " (g/Day)", 37, 6},
      {"MAGNESIUM (Absorbable) NEED (Mg):", NMGABS, " (g/Day)", 37, 6},
      {"SULFUR REQUIREMENT (S):", NSREQ, " (g/Day)", 37, 6},
      {"VIT-A NEED:", NVITAREQ, " (IU/Day)"},
      {" VIT-D NEED:", NVITDREQ, " (IU/Day)"},
      {"VIT-E  NEED:", NVITEREQ, " (IU/Day)"},
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  need_lines(r, lines);
  r.blank();
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
