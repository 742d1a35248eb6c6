// The NRC 1989 requirements of growing cattle, a cow and a bull against worked figures of the
// published equations, compared at the places the rows and reports print.
#include "models/nrc/nrc1989_model.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "models/nrc/nrc1989_animals.h"
#include "models/requirement_rows.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using worked::bull;
using worked::cow;
using worked::heifer;

using Member = std::function<double(const NUTREQESTIMATE&)>;

// One parameterised case: inputs for the model, a member that reads one number from the computed
// model, and the text that number must print as at `decimals` places.
struct Figure {
  const char* name;
  Nrc1989Inputs inputs;
  Member member;
  int decimals;
  const char* expected;
};

// Takes the inputs by value, so the worked animals stay as they are and each case changes only its
// own copy.
template <typename Change>
Nrc1989Inputs with(Nrc1989Inputs in, Change change) {
  change(in);
  return in;
}

// Each expected text is the figure as printed, so cases differ only by what crosses a rounding
// place. Neighbouring cases mark a boundary: calcium falls from 23.111 at 250 kg to 23.037 at 251
// kg, and rises from 25.779 at 400 kg to 28.296 at 401 kg. Some members are derived. At day 211
// the cow's NE_L minus 0.024 x 600^0.75 is again the open cow's 30.34. NAPMAINT over scurf plus
// urine protein gives the factor of the pregnancy number, 1.2, 1.1 or 1.0.
const Figure kFigures[] = {
    // Worked cow.
    {"CowNelConcentration", cow(), [](auto& m) { return m.NNELCONC; }, 3, "1.599"},
    {"CowLowMilkThreshold", cow(), [](auto& m) { return m.milk_low; }, 3, "10.757"},
    {"CowHighMilkThreshold", cow(), [](auto& m) { return m.milk_high; }, 3, "43.030"},
    {"CowDmi", cow(), [](auto& m) { return m.NDMI; }, 2, "18.97"},
    {"CowTdn", cow(), [](auto& m) { return m.NTDNREQ; }, 2, "13.31"},
    {"CowNel", cow(), [](auto& m) { return m.NNELREQ; }, 2, "30.34"},
    {"CowCalcium", cow(), [](auto& m) { return m.NCAREQ; }, 1, "113.4"},
    {"CowPhosphorus", cow(), [](auto& m) { return m.NPREQ; }, 1, "72.1"},
    {"CowVitaminA", cow(), [](auto& m) { return m.NVITAREQ; }, 0, "45600"},
    // Worked growing female.
    {"HeiferNem", heifer(), [](auto& m) { return m.NNEMREQ; }, 3, "6.199"},
    {"HeiferNeg", heifer(), [](auto& m) { return m.NNEGREQ; }, 3, "2.393"},
    {"HeiferMeConcentration", heifer(), [](auto& m) { return m.NMEGCONC; }, 3, "2.402"},
    {"HeiferDmi", heifer(), [](auto& m) { return m.NDMI; }, 2, "6.66"},
    {"HeiferDmiPerCentOfWeight", heifer(), [](auto& m) { return m.NDMIPCT; }, 2, "2.22"},
    // Worked bull.
    {"BullDmi", bull(), [](auto& m) { return m.NDMI; }, 2, "11.23"},
    {"BullCalcium", bull(), [](auto& m) { return m.NCAREQ; }, 2, "32.42"},
    {"BullPhosphorus", bull(), [](auto& m) { return m.NPREQ; }, 2, "20.00"},
    {"BullHasNoNeg", bull(), [](auto& m) { return m.NNEGREQ; }, 3, "0.000"},
    // Base ME concentration by share of mature weight: 2.67 up to 0.125, the line, 2.0 from 0.75.
    {"ShareBelowEighth", with(heifer(), [](auto& i) { i.live_weight = 90; }), [](auto& m) { return m.NMEGCONC; },
     3, "2.670"},
    {"ShareOfOneEighth", with(heifer(), [](auto& i) { i.live_weight = 100; }), [](auto& m) { return m.NMEGCONC; },
     3, "2.670"},
    {"ShareOfThreeQuarters", with(heifer(), [](auto& i) { i.live_weight = 600; }),
     [](auto& m) { return m.NMEGCONC; }, 3, "2.000"},
    {"ShareAboveThreeQuarters", with(heifer(), [](auto& i) { i.live_weight = 700; }),
     [](auto& m) { return m.NMEGCONC; }, 3, "2.000"},
    {"EnergyFactorScalesMe", with(heifer(), [](auto& i) { i.energy = 1.05; }), [](auto& m) { return m.NMEGCONC; },
     3, "2.522"},
    // Calcium bands of growing cattle at 90, 250 and 400 kg.
    {"CalciumBelow90", with(heifer(), [](auto& i) { i.live_weight = 89; }), [](auto& m) { return m.NCAREQ; }, 3,
     "0.000"},
    {"CalciumAt90", with(heifer(), [](auto& i) { i.live_weight = 90; }), [](auto& m) { return m.NCAREQ; }, 3,
     "17.239"},
    {"CalciumAt250", with(heifer(), [](auto& i) { i.live_weight = 250; }), [](auto& m) { return m.NCAREQ; }, 3,
     "23.111"},
    {"CalciumAt251", with(heifer(), [](auto& i) { i.live_weight = 251; }), [](auto& m) { return m.NCAREQ; }, 3,
     "23.037"},
    {"CalciumAt400", with(heifer(), [](auto& i) { i.live_weight = 400; }), [](auto& m) { return m.NCAREQ; }, 3,
     "25.779"},
    {"CalciumAt401", with(heifer(), [](auto& i) { i.live_weight = 401; }), [](auto& m) { return m.NCAREQ; }, 3,
     "28.296"},
    // NE_L concentration by milk yield and share of the requirement met.
    {"DryCow", with(cow(), [](auto& i) { i.milk = 0; }), [](auto& m) { return m.NNELCONC; }, 3, "1.250"},
    {"BelowLowThreshold", with(cow(), [](auto& i) { i.milk = 10.7; }), [](auto& m) { return m.NNELCONC; }, 3,
     "1.420"},
    {"AboveLowThreshold", with(cow(), [](auto& i) { i.milk = 10.8; }), [](auto& m) { return m.NNELCONC; }, 3,
     "1.420"},
    {"BelowHighThreshold", with(cow(), [](auto& i) { i.milk = 43; }), [](auto& m) { return m.NNELCONC; }, 3,
     "1.720"},
    {"AboveHighThreshold", with(cow(), [](auto& i) { i.milk = 60; }), [](auto& m) { return m.NNELCONC; }, 3,
     "1.720"},
    {"ShareBelowOneGives167", with(cow(), [](auto& i) { i.feed_status = 2, i.nel_ratio = 0.9; }),
     [](auto& m) { return m.NNELCONC; }, 3, "1.670"},
    {"ShareBelowOneDryCowTimesEnergy",
     with(cow(), [](auto& i) { i.milk = 0, i.feed_status = 2, i.nel_ratio = 0.9, i.energy = 0.95; }),
     [](auto& m) { return m.NNELCONC; }, 4, "1.5865"},
    {"StatusOneIgnoresShare", with(cow(), [](auto& i) { i.feed_status = 1, i.nel_ratio = 0.8; }),
     [](auto& m) { return m.NNELCONC; }, 3, "1.599"},
    {"WeightLossOverFourPointNineTwo", with(cow(), [](auto& i) { i.feed_status = 2, i.nel_ratio = 0.9; }),
     [](auto& m) { return m.NWGTCHG * 4.92 / (m.NNELREQ / 0.9); }, 3, "-0.100"},
    {"FastLossFlooredProtein", with(cow(), [](auto& i) { i.feed_status = 2, i.nel_ratio = 0.7; }),
     [](auto& m) { return m.NAPCHG; }, 1, "-187.5"},
    {"GainAddsAbsorbedProtein", with(cow(), [](auto& i) { i.feed_status = 3, i.weight_change = 0.5; }),
     [](auto& m) { return m.NAPCHG; }, 1, "128.0"},
    // Pregnancy from day 211 on.
    {"Day210NoConceptus", with(cow(), [](auto& i) { i.days_pregnant = 210; }), [](auto& m) { return m.NPREGP; }, 1,
     "0.0"},
    {"Day211Conceptus", with(cow(), [](auto& i) { i.days_pregnant = 211; }), [](auto& m) { return m.NPREGP; }, 1,
     "100.0"},
    {"Day211PregnancyEnergy", with(cow(), [](auto& i) { i.days_pregnant = 211; }),
     [](auto& m) { return m.NNELREQ - 0.024 * std::pow(600.0, 0.75); }, 2, "30.34"},
    // Maintenance by pregnancy: 1.2, 1.1, 1.0, and a larger number held to 3.
    {"FirstPregnancyProtein", with(cow(), [](auto& i) { i.pregnancies = 1; }),
     [](auto& m) { return m.NAPMAINT / (m.NAPSCURF + m.NAPURINE); }, 3, "1.200"},
    {"SecondPregnancyProtein", with(cow(), [](auto& i) { i.pregnancies = 2; }),
     [](auto& m) { return m.NAPMAINT / (m.NAPSCURF + m.NAPURINE); }, 3, "1.100"},
    {"ThirdPregnancyProtein", cow(), [](auto& m) { return m.NAPMAINT / (m.NAPSCURF + m.NAPURINE); }, 3, "1.000"},
    {"FifthPregnancyHeldToThird", with(cow(), [](auto& i) { i.pregnancies = 5; }),
     [](auto& m) { return m.NAPMAINT / (m.NAPSCURF + m.NAPURINE); }, 3, "1.000"},
    {"FifthPregnancyEnergyAsThird", with(cow(), [](auto& i) { i.pregnancies = 5; }),
     [](auto& m) { return m.NNELREQ; }, 2, "30.34"},
    {"FirstPregnancyCalcium", with(cow(), [](auto& i) { i.pregnancies = 1, i.milk = 0; }),
     [](auto& m) { return m.NCAREQ / (0.0154 * 600 / 0.38); }, 3, "1.200"},
    // Crude protein per dry matter: growing 12-16 %, dry cow 12 %, bull at least 10 %.
    {"DryCowCrudeProtein", with(cow(), [](auto& i) { i.milk = 0; }), [](auto& m) { return m.NCPRECPCT; }, 2,
     "12.00"},
    {"HeavyHeiferCrudeProteinFloor", with(heifer(), [](auto& i) { i.live_weight = 800, i.gain = 400; }),
     [](auto& m) { return m.NCPRECPCT; }, 2, "12.00"},
    {"LightCalfCrudeProteinCeiling",
     with(heifer(), [](auto& i) { i.live_weight = 100, i.gain = 1000, i.size_class = 4; }),
     [](auto& m) { return m.NCPRECPCT; }, 2, "16.00"},
    {"BullCrudeProteinFloor", bull(), [](auto& m) { return m.NCPRECPCT; }, 2, "10.00"},
    {"CrudeProteinFollowsShare", bull(), [](auto& m) { return m.NCPREC / (m.NDMI * 10); }, 2, "10.00"},
};

// Lets gtest show a case by its name in failure messages instead of as raw bytes.
void PrintTo(const Figure& f, std::ostream* os) { *os << f.name; }

class Nrc1989Figures : public ::testing::TestWithParam<Figure> {};

TEST_P(Nrc1989Figures, MatchesAtPrintedPlaces) {
  const Figure& f = GetParam();
  NUTREQESTIMATE model(f.inputs);
  // The constructor computes the model. Incomplete inputs leave computed false and the members
  // meaningless, so the comparison is skipped then.
  ASSERT_TRUE(model.computed);
  // The figure is compared as text at width 20 and the case's places, so it only has to agree
  // where the reports round it, e.g. the cow's NDMI as "18.97".
  EXPECT_EQ(description_number(f.member(model), 20, f.decimals), f.expected);
}

// ValuesIn makes one test for each kFigures entry, in array order.
INSTANTIATE_TEST_SUITE_P(Equations, Nrc1989Figures, ::testing::ValuesIn(kFigures),
                         test::RowName());

// Size classes 2 and 3 give the heifer the same NE_G requirement but different intakes, so intake
// depends on the class where NE_G does not.
TEST(Nrc1989Model, SmallBreedFemaleAndLargeBreedMaleShareNegButNotIntake) {
  NUTREQESTIMATE small_female(with(heifer(), [](auto& i) { i.size_class = 2; }));
  NUTREQESTIMATE large_male(with(heifer(), [](auto& i) { i.size_class = 3; }));
  EXPECT_EQ(small_female.NNEGREQ, large_male.NNEGREQ);
  EXPECT_NE(small_female.NDMI, large_male.NDMI);
}

TEST(Nrc1989Model, RupShareAt33PerCentChoosesTheReference) {
  // Both sides of the 33 % test: the recommended protein lies half way to the chosen reference.
  for (const Nrc1989Inputs& in : {cow(), with(cow(), [](auto& i) { i.milk = 10; })}) {
    // A fresh model for each cow: the worked one at 30 kg of milk and one at 10 kg.
    NUTREQESTIMATE m(in);
    // Below a 33 % RUP share the reference is the feed's RDP over 0.67; otherwise it is the RUP
    // requirement over 0.33. NCPREC must match within 0.01.
    const double reference = m.NRUPSHARE < 33 ? m.NRDPFEED / (1 - 0.33) : m.NRUPREQ / 0.33;
    // The share is printed on failure, which shows which branch the case took.
    EXPECT_NEAR(m.NCPREC, m.NCPINT + 0.5 * (reference - m.NCPINT), 1e-2) << m.NRUPSHARE;
  }
}

// A case of inputs lacking one value the model needs, named for gtest output.
struct Missing {
  const char* name;
  Nrc1989Inputs inputs;
};

// One zero or out-of-range value per case. Size class 5 counts as unknown just as 0 does, and type
// 0 leaves no animal type.
const Missing kMissing[] = {
    {"GrowingWithoutWeight", with(heifer(), [](auto& i) { i.live_weight = 0; })},
    {"GrowingWithoutGain", with(heifer(), [](auto& i) { i.gain = 0; })},
    {"GrowingWithoutSizeClass", with(heifer(), [](auto& i) { i.size_class = 0; })},
    {"GrowingWithUnknownSizeClass", with(heifer(), [](auto& i) { i.size_class = 5; })},
    {"CowWithoutPregnancies", with(cow(), [](auto& i) { i.pregnancies = 0; })},
    {"CowWithoutEnergy", with(cow(), [](auto& i) { i.energy = 0; })},
    {"BullWithoutWeight", with(bull(), [](auto& i) { i.live_weight = 0; })},
    {"NoType", with(bull(), [](auto& i) { i.type = 0; })},
};

void PrintTo(const Missing& m, std::ostream* os) { *os << m.name; }

class Nrc1989Missing : public ::testing::TestWithParam<Missing> {};

TEST_P(Nrc1989Missing, ComputesAndBuildsNothing) {
  NUTREQESTIMATE model(GetParam().inputs);
  // build_rows is called even though computing failed, to show that it then adds nothing: LDDEG
  // stays false, and no rows or description lines appear.
  model.build_rows();
  EXPECT_FALSE(model.computed);
  EXPECT_FALSE(model.LDDEG);
  EXPECT_TRUE(model.ABMREQM.empty());
  EXPECT_TRUE(model.AANIDESC.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Nrc1989Missing, ::testing::ValuesIn(kMissing),
                         test::RowName());

}  // namespace
}  // namespace zelk::nrc
