// The mineral and vitamin table: factorial absorbable amounts for heifers and cows, fixed amounts per kg
// of intake for calves.
#include "models/nrc/nrc2001_equations.h"
#include "models/nrc/nrc2001_model.h"

namespace zelk::nrc {

namespace {

// Pairs a row's label with its unit text; entry r of kMineralLabels feeds row r + 1.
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

}  // namespace

void NRDAIRYCATLE01::MINERALCOMPUTATIONS() {
  // assign resets every cell to 0 on each run, so any column a calf never fills reads 0.
  AMINTABLE.assign(18, MineralRow{});
  for (std::size_t r = 0; r < 18; ++r) {
    AMINTABLE[r].label = kMineralLabels[r].label;
    AMINTABLE[r].unit = kMineralLabels[r].unit;
  }
  const bool calf = CANIMTYPE == kYoungCalf;
  const double bw = NBW, d = NDMICALC;
  const int t = NDAYSPREG;
  // Rows are numbered 1 to 18, and row(r) maps to index r - 1.
  auto row = [this](int r) -> MineralRow& { return AMINTABLE[static_cast<std::size_t>(r - 1)]; };

  if (!calf) {
    MineralAnimal animal;
    // The gain passed on is the shrunk gain divided back by the shrunk share.
    animal.bw = bw, animal.mw = NMW, animal.milk = NMILK, animal.dmi = d, animal.gain = NSWG / kShrunkShare;
    animal.temperature = NTEMP, animal.days_pregnant = t;
    // The page's breed list gives the breed's name whole.
    animal.milk_calcium = breed_milk_calcium(CBREED, false);
    // Lactation here follows days in milk, not the animal type.
    animal.lactating = animal.counts_milk = NDIM > 0;
    animal.lactating_cow = CANIMTYPE == kLactatingCowText;
    animal.grows = bw > 0 && NSWG > 0;
    const auto factorial = factorial_minerals(animal);
    for (int r = 1; r <= 18; ++r) {
      const MineralColumns& columns = factorial[static_cast<std::size_t>(r - 1)];
      // The factorial columns are indexed by column number, so entries 3 to 10 land in the columns
      // with the same numbers.
      for (int c = 3; c <= 10; ++c) row(r).col(c) = columns[static_cast<std::size_t>(c)];
    }
  }

  // An animal at least as old as first calving plus one calving interval, and past its first
  // lactation, counts as mature and gets no growth column.
  const bool mature = NAGE >= NAFC + NCI && NLACTNO > 1;
  const bool with_starter = NCALFSTARTDMI != 0;
  for (int r = 1; r <= 18; ++r) {
    MineralRow& x = row(r);
    x.col(7) = x.col(3) + x.col(4) + x.col(5) + x.col(6);
    if (calf) {
      double rate = calf_mineral_rate(r, with_starter);
      // The phosphorus rate (row 2) is raised by dividing it by its absorption.
      if (r == 2) rate = rate / calf_phosphorus_absorption(with_starter);
      // Row 16 scales with the calf's live weight; every other row scales with intake.
      x.col(11) = r == 16 ? rate * NCALFLW : rate * d;
      continue;
    }
    if (mature) x.col(10) = 0;
    // The daily total is built from the sum of the maintenance, pregnancy, lactation and growth
    // columns.
    x.col(11) = mineral_daily_total(r, x.col(7) + x.col(8) + x.col(9) + x.col(10), bw, d, t,
                                    CANIMTYPE == kReplacementHeifer, CANIMTYPE == kDryCowText, LGRAZING);
  }
}

}  // namespace zelk::nrc
