// The mineral and vitamin table: factorial absorbable amounts for heifers and cows, fixed amounts per kg
// of intake for calves.
#include <cmath>

#include "models/nrc/nrc2001_model.h"

namespace zelk::nrc {

namespace {

struct MineralLabel {
  const char* label;
  const char* unit;
};

// The vitamins' amounts are daily: their unit texts say so.
constexpr MineralLabel kMineralLabels[18] = {
    {"CALCIUM, (Ca):", "(g/day)"},          {"PHOSPORUS, (P):", "(g/day)"},   {"MAGNESIUM, (Mg):", "(g/gün)"},
    {"CHLORINE, (Cl):", "(g/day)"},         {"POTASSIUM, (K):", "(g/Day)"},   {"SODIUM, (Na):", "(g/Day)"},
    {"SULFUR, (S):", "(g/Day)"},            {"COBALT, (Co):", "(mg/Day)"},    {"COPPER, (Cu):", "(mg/Day)"},
    {"IODINE, (I):", "(mg/Day)"},           {"IRON, (Fe):", "(mg/Day)"},      {"MANGANESE, (Mn):", "(mg/Day)"},
    {"SELENIUM, (Se):", "(mg/Day)"},        {"ZINC, (Zn):", "(mg/Day)"},      {"MOLLYPDEN, (Mo):", "(mg/gün)"},
    {"VITAMIN-A, (Vit A):", "(1000 IU/day)"}, {"VITAMIN-D, (Vit D):", "(1000 IU/day)"},
    {"VITAMIN-E, (Vit E):", "(IU/day)"}};

// Calf amounts per kg of intake (vitamin A per kg live weight): {milk table, starter table}.
constexpr double kCalfRates[18][2] = {{10, 7},       {7.5 / 0.9, 4.5 / 0.78}, {0.7, 1}, {2, 2},     {6.5, 6.5},
                                      {1, 1.5},      {2.9, 2},                {0.1, 0.1}, {10, 10}, {0.25, 0.25},
                                      {100, 50},     {40, 40},                {0.3, 0.3}, {40, 40}, {0, 0},
                                      {0.11, 0.11},  {0.6, 0.6},              {50, 50}};

double calcium_pregnancy(double t) {
  auto deposit = [](double d) { return 0.02456 * std::exp((0.05581 - 0.00007 * d) * d); };
  return deposit(t) - deposit(t - 1);
}

double phosphorus_pregnancy(double t) {
  auto deposit = [](double d) { return 0.02743 * std::exp((0.05527 - 0.000075 * d) * d); };
  return deposit(t) - deposit(t - 1);
}

// Sweat losses start at 25 degrees (the edge joins the band above).
double sweat(double temp, double low, double high, double bw) {
  if (temp < 25) return 0;
  if (temp < 30) return low * bw / 100;
  return high * bw / 100;
}

// Copper of the conceptus; day 100 joins the band above.
double copper_pregnancy(int t) {
  if (t == 0) return 0;
  if (t < 100) return 0.5;
  if (t < 225) return 1.5;
  return 2;
}

}  // namespace

void NRDAIRYCATLE01::MINERALCOMPUTATIONS() {
  AMINTABLE.assign(18, MineralRow{});
  for (std::size_t r = 0; r < 18; ++r) {
    AMINTABLE[r].label = kMineralLabels[r].label;
    AMINTABLE[r].unit = kMineralLabels[r].unit;
  }
  const bool calf = CANIMTYPE == kYoungCalf;
  const double bw = NBW, mw = NMW, m = NMILK, d = NDMICALC, g = NSWG / 0.96;
  const int t = NDAYSPREG;
  const bool lactating = NDIM > 0;
  const bool late = t > 190;
  auto row = [this](int r) -> MineralRow& { return AMINTABLE[static_cast<std::size_t>(r - 1)]; };

  if (!calf) {
    const bool grows = bw > 0 && NSWG > 0;
    double k = 1.37;
    if (CBREED == "Holstein" || CBREED == "Milking Shorthorn") {
      k = 1.22;
    } else if (CBREED == "Jersey") {
      k = 1.45;
    }
    MineralRow& ca = row(1);
    ca.col(3) = (lactating ? 3.1 : 1.54) * bw / 100;
    ca.col(4) = 0.08 * bw / 100;
    ca.col(8) = late ? calcium_pregnancy(t) : 0;
    ca.col(9) = lactating ? k * m : 0;
    ca.col(10) = grows ? 9.83 * std::pow(mw, 0.22) * std::pow(bw, -0.22) * g : 0;

    MineralRow& p = row(2);
    // Faecal loss per kg DMI: the lactating cow's is the higher one; a dry cow's is a heifer's.
    p.col(3) = (CANIMTYPE == kLactatingCowText ? 1.0 : 0.8) * d;
    p.col(4) = 0.002 * bw;
    p.col(8) = t >= 190 ? phosphorus_pregnancy(t) : 0;
    p.col(9) = lactating ? 0.9 * m : 0;
    p.col(10) = grows ? (1.2 + 4.635 * std::pow(mw, 0.22) * std::pow(bw, -0.22)) * g : 0;

    MineralRow& mg = row(3);
    mg.col(3) = 0.003 * bw;
    mg.col(8) = late ? 0.33 : 0;
    mg.col(9) = lactating ? 0.15 * m : 0;
    mg.col(10) = 0.45 * g;

    MineralRow& cl = row(4);
    cl.col(3) = 2.25 * bw / 100;
    cl.col(8) = late ? 1 : 0;
    cl.col(9) = 1.15 * m;
    cl.col(10) = g;

    const bool lactating_cow = CANIMTYPE == kLactatingCowText;
    MineralRow& k_row = row(5);
    k_row.col(3) = (lactating_cow ? 6.1 : 2.6) * d;
    k_row.col(4) = 0.038 * bw;
    k_row.col(5) = sweat(NTEMP, 0.04, 0.4, bw);
    k_row.col(8) = late ? 1.027 : 0;
    k_row.col(9) = 1.5 * m;
    k_row.col(10) = 1.6 * g;

    MineralRow& na = row(6);
    na.col(3) = (lactating_cow ? 0.038 : 0.015) * bw;
    na.col(5) = sweat(NTEMP, 0.1, 0.5, bw);
    na.col(8) = late ? 1.39 : 0;
    na.col(9) = 0.63 * m;
    na.col(10) = 1.4 * g;

    MineralRow& cu = row(9);
    cu.col(3) = 0.0071 * bw;
    cu.col(8) = copper_pregnancy(t);
    cu.col(9) = lactating ? 0.15 * m : 0;
    cu.col(10) = 1.15 * g;

    MineralRow& iodine = row(10);
    iodine.col(6) = lactating ? 0 : 0.6 * bw / 100;
    iodine.col(9) = lactating ? 1.5 * bw / 100 : 0;

    MineralRow& fe = row(11);
    fe.col(8) = late ? 18 : 0;
    fe.col(9) = m;
    fe.col(10) = 34 * g;

    MineralRow& mn = row(12);
    mn.col(3) = 0.002 * bw;
    mn.col(8) = late ? 0.3 : 0;
    mn.col(9) = lactating ? 0.03 * m : 0;
    mn.col(10) = 0.7 * g;

    MineralRow& zn = row(14);
    zn.col(3) = 0.033 * bw;
    zn.col(4) = 0.012 * bw;
    zn.col(8) = late ? 12 : 0;
    zn.col(9) = 4 * m;
    zn.col(10) = 24 * g;
  }

  const bool mature = NAGE >= NAFC + NCI && NLACTNO > 1;
  for (int r = 1; r <= 18; ++r) {
    MineralRow& x = row(r);
    x.col(7) = x.col(3) + x.col(4) + x.col(5) + x.col(6);
    if (calf) {
      const double rate = kCalfRates[r - 1][NCALFSTARTDMI != 0 ? 1 : 0];
      x.col(11) = r == 16 ? rate * NCALFLW : rate * d;
      continue;
    }
    if (mature) x.col(10) = 0;
    if (r <= 15) x.col(11) = x.col(7) + x.col(8) + x.col(9) + x.col(10);
    if (r == 16) x.col(11) = CANIMTYPE == kReplacementHeifer && t <= 259 ? 0.08 * bw : 0.11 * bw;
    if (r == 17) x.col(11) = 0.03 * bw;
    if (r == 18) {
      const bool dry = CANIMTYPE == kDryCowText;
      x.col(11) = LGRAZING ? (dry ? 0.5 : 0.26) * bw : (dry ? 1.6 : 0.8) * bw;
    }
    if (r == 7) x.col(11) = 2 * d;
    if (r == 8) x.col(11) = 0.11 * d;
    if (r == 13) x.col(11) = 0.3 * d;
  }
}

}  // namespace zelk::nrc
