// The NRC 1989 input forms without widgets: the rule on leaving a field, the kept arrays read back from
// a problem, the OK checks and the inputs the model gets.
#include "models/nrc/nrc1989_form.h"

#include <gtest/gtest.h>

#include "core/number_cells.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using F = Nrc1989Field;

// One field left on a form. `shown` is the text left in the field, whether the value was accepted
// or not.
struct LeaveCase {
  const char* name;
  int type;
  Nrc1989Field field;
  const char* typed;
  bool accepted;
  const char* shown;  // the field's text afterwards
};

class Nrc1989Leave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Nrc1989Leave, RangeIsCheckedOnTheShownText) {
  const LeaveCase& c = GetParam();
  const Nrc1989LeftField left = nrc1989_leave_field(c.type, c.field, c.typed);
  EXPECT_EQ(left.accepted, c.accepted);
  EXPECT_EQ(left.text, c.shown);
}

// Accepted numbers are shown again at two decimals, while rejected text stays as typed. Days and
// pregnancies are whole numbers with any fraction cut. Pregnancies above three are held to 3.
// Characters other than digits and the point are dropped, so "4-5a 0" becomes 450.00. Empty energy
// becomes 1.00, but an empty milk field stays empty and is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Fields, Nrc1989Leave,
    ::testing::Values(LeaveCase{"EmptyEnergyIsOne", 2, F::Energy, "", true, "1.00"},
                      LeaveCase{"EnergyLowBound", 1, F::Energy, "0.95", true, "0.95"},
                      LeaveCase{"EnergyHighBound", 3, F::Energy, "1.05", true, "1.05"},
                      LeaveCase{"EnergyBelow", 2, F::Energy, "0.94", false, "0.94"},
                      LeaveCase{"EnergyAbove", 1, F::Energy, "1.06", false, "1.06"},
                      LeaveCase{"EnergyWhole", 3, F::Energy, "1", true, "1.00"},
                      LeaveCase{"GrowingWeightLow", 1, F::LiveWeight, "100", true, "100.00"},
                      LeaveCase{"GrowingWeightHigh", 1, F::LiveWeight, "800", true, "800.00"},
                      LeaveCase{"GrowingWeightBelow", 1, F::LiveWeight, "99", false, "99"},
                      LeaveCase{"CowWeightBelow", 2, F::LiveWeight, "399.99", false, "399.99"},
                      LeaveCase{"BullWeightLow", 3, F::LiveWeight, "500", true, "500.00"},
                      LeaveCase{"BullWeightHigh", 3, F::LiveWeight, "1400", true, "1400.00"},
                      LeaveCase{"BullWeightAbove", 3, F::LiveWeight, "1400.01", false, "1400.01"},
                      LeaveCase{"GainBelow", 1, F::Gain, "399", false, "399"},
                      LeaveCase{"GainHigh", 1, F::Gain, "1000", true, "1000.00"},
                      LeaveCase{"MilkHigh", 2, F::Milk, "66", true, "66.00"},
                      LeaveCase{"MilkAbove", 2, F::Milk, "66.01", false, "66.01"},
                      LeaveCase{"FatHigh", 2, F::MilkFat, "5.5", true, "5.50"},
                      // The fraction is cut before the range is checked, never swallowed into 2105.
                      LeaveCase{"DaysFractionCut", 2, F::Days, "210.5", true, "210"},
                      LeaveCase{"DaysHigh", 2, F::Days, "282", true, "282"},
                      LeaveCase{"DaysAbove", 2, F::Days, "283", false, "283"},
                      LeaveCase{"PregnanciesHeldToThree", 2, F::Pregnancies, "5", true, "3"},
                      LeaveCase{"PregnanciesFractionCut", 2, F::Pregnancies, "2.7", true, "2"},
                      LeaveCase{"ShareLow", 2, F::Share, "0.70", true, "0.70"},
                      LeaveCase{"ShareBelow", 2, F::Share, "0.69", false, "0.69"},
                      LeaveCase{"ExpectedGainAbove", 2, F::WeightGain, "3.01", false, "3.01"},
                      LeaveCase{"EmptyStaysEmpty", 2, F::Milk, "", true, ""},
                      LeaveCase{"OnlyDigitsAndPointCount", 1, F::LiveWeight, "4-5a 0", true, "450.00"}),
    test::RowName());

// When `defaults` is set, the array is rejected and the form must equal `nrc1989_defaults`;
// otherwise it must read back unchanged.
struct KeptCase {
  const char* name;
  int type;
  std::vector<std::string> kept;
  bool defaults;
};

class Nrc1989Kept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(Nrc1989Kept, DamagedArraysOpenWithTheDefaults) {
  const KeptCase& c = GetParam();
  const Nrc1989Form form = nrc1989_form_from_kept(c.type, c.kept);
  if (c.defaults) {
    const Nrc1989Form first = nrc1989_defaults(c.type);
    EXPECT_EQ(form.texts, first.texts);
    EXPECT_EQ(form.choice, first.choice);
  } else {
    EXPECT_EQ(nrc1989_kept(form), c.kept);
  }
}

// Eight field texts followed by the status choice, which is at index 8; index 2 is milk and index
// 4 is days.
const std::vector<std::string> kCowKept = {"1.00", "600.00", "30.00", "3.50", "0", "3", "0.80", "", "2"};

std::vector<std::string> cow_with(std::size_t index, const std::string& text) {
  std::vector<std::string> kept = kCowKept;
  kept[index] = text;
  return kept;
}

// A growing array needs four entries with a class from 1 to 4. A cow array needs nine entries with
// a status from 0 to 3. A bull array needs exactly two entries. A comma, letters or any value out
// of range rejects the whole array.
INSTANTIATE_TEST_SUITE_P(
    Arrays, Nrc1989Kept,
    ::testing::Values(KeptCase{"GrowingWhole", 1, {"1.00", "300.00", "700.00", "1"}, false},
                      KeptCase{"GrowingClassAsTextOfFour", 1, {"0.95", "300.00", "700.00", "4"}, false},
                      KeptCase{"GrowingThreeElements", 1, {"1.00", "300.00", "700.00"}, true},
                      KeptCase{"GrowingClassFive", 1, {"1.00", "300.00", "700.00", "5"}, true},
                      KeptCase{"GrowingClassZero", 1, {"1.00", "300.00", "700.00", "0"}, true},
                      KeptCase{"GrowingClassEmpty", 1, {"1.00", "300.00", "700.00", ""}, true},
                      KeptCase{"GrowingWeightOutOfRange", 1, {"1.00", "2000.00", "700.00", "1"}, true},
                      KeptCase{"GrowingNegativeWeight", 1, {"1.00", "-300", "700.00", "1"}, true},
                      KeptCase{"CowWhole", 2, kCowKept, false},
                      KeptCase{"CowStatusZero", 2, cow_with(8, "0"), false},
                      KeptCase{"CowStatusFour", 2, cow_with(8, "4"), true},
                      KeptCase{"CowStatusLetters", 2, cow_with(8, "x"), true},
                      KeptCase{"CowDaysOutOfRange", 2, cow_with(4, "300"), true},
                      KeptCase{"CowLettersInMilk", 2, cow_with(2, "3O"), true},
                      KeptCase{"CowTenElements", 2, [] { auto k = kCowKept; k.push_back(""); return k; }(), true},
                      KeptCase{"BullWhole", 3, {"1.05", "900.00"}, false},
                      KeptCase{"BullWithAClass", 3, {"1.05", "900.00", "1"}, true},
                      KeptCase{"BullComma", 3, {"1.05", "900,00"}, true}),
    test::RowName());

// Reading applies the same rules as leaving a field: 5 pregnancies become 3 and an empty energy
// becomes 1.00, while status "1" fills `choice`.
TEST(Nrc1989Kept, ReadingHoldsPregnanciesToThreeAndFillsAnEmptyEnergy) {
  const Nrc1989Form form = nrc1989_form_from_kept(2, {"", "600.00", "30.00", "3.50", "0", "5", "", "", "1"});
  EXPECT_EQ(form.text(F::Pregnancies), "3");
  EXPECT_EQ(form.text(F::Energy), "1.00");
  EXPECT_EQ(form.choice, 1);
}

// Starts from the cow defaults, then replaces the texts and the status choice.
Nrc1989Form cow(std::vector<std::string> texts, int status) {
  Nrc1989Form form = nrc1989_defaults(2);
  form.texts = std::move(texts);
  form.choice = status;
  return form;
}

// An empty `stop` means the form passes. Otherwise `message` is compared exactly; it is empty for
// days out of range.
struct OkCase {
  const char* name;
  Nrc1989Form form;
  std::optional<Nrc1989Field> stop;
  const char* message;
};

class Nrc1989OkCheck : public ::testing::TestWithParam<OkCase> {};

TEST_P(Nrc1989OkCheck, StopsAtTheFieldThatKeepsTheModelFromComputing) {
  const OkCase& c = GetParam();
  const Nrc1989Ok ok = nrc1989_ok_check(c.form);
  ASSERT_EQ(ok.stop.has_value(), c.stop.has_value());
  if (!c.stop) return;
  EXPECT_EQ(ok.stop->field, *c.stop);
  EXPECT_EQ(ok.stop->message, c.message);
}

Nrc1989Form growing(const char* weight, const char* gain) {
  Nrc1989Form form = nrc1989_defaults(1);
  form.texts = {"1.00", weight, gain};
  return form;
}

// Zero pregnancies stop the form just as an empty field does. Status 2 needs the share at index 6
// and status 3 needs the expected gain at index 7; status 1 needs neither.
INSTANTIATE_TEST_SUITE_P(
    Forms, Nrc1989OkCheck,
    ::testing::Values(
        OkCase{"CowComplete", cow({"1.00", "600", "30", "3.5", "0", "3", "", ""}, 1), std::nullopt, ""},
        OkCase{"CowEmptyWeight", cow({"1.00", "", "30", "3.5", "0", "3", "", ""}, 1), F::LiveWeight, kLiveWeightMissingText},
        OkCase{"CowEmptyPregnancies", cow({"1.00", "600", "30", "3.5", "0", "", "", ""}, 1), F::Pregnancies,
               kPregnanciesMissingText},
        OkCase{"CowZeroPregnancies", cow({"1.00", "600", "30", "3.5", "0", "0", "", ""}, 1), F::Pregnancies,
               kPregnanciesMissingText},
        OkCase{"CowDaysOutOfRange", cow({"1.00", "600", "30", "3.5", "300", "3", "", ""}, 1), F::Days, ""},
        OkCase{"StatusTwoWithoutShare", cow({"1.00", "600", "30", "3.5", "0", "3", "", ""}, 2), F::Share,
               kShareMissingText},
        OkCase{"StatusTwoWithShare", cow({"1.00", "600", "30", "3.5", "0", "3", "0.8", ""}, 2), std::nullopt, ""},
        OkCase{"StatusThreeWithoutGain", cow({"1.00", "600", "30", "3.5", "0", "3", "", ""}, 3), F::WeightGain,
               kGainMissingText},
        OkCase{"GrowingEmptyGain", growing("300", ""), F::Gain, kGainMissingText},
        OkCase{"GrowingEmptyWeight", growing("", "700"), F::LiveWeight, kLiveWeightMissingText},
        OkCase{"GrowingComplete", growing("300", "700"), std::nullopt, ""}),
    test::RowName());

// OK puts the texts into the same form that leaving each field would: an empty energy becomes
// 1.00, 210.5 becomes 210 and 7 becomes 3. The second argument to `nrc1989_inputs` becomes
// `report_kind`, and the kept array ends with the choice.
TEST(Nrc1989OkCheck, OkShowsTheFieldsAsTheModelReadsThem) {
  const Nrc1989Ok ok = nrc1989_ok_check(cow({"", "600", "30", "3.5", "210.5", "7", "", ""}, 1));
  ASSERT_FALSE(ok.stop.has_value());
  EXPECT_EQ(ok.form.texts, (std::vector<std::string>{"1.00", "600.00", "30.00", "3.50", "210", "3", "", ""}));
  const Nrc1989Inputs in = nrc1989_inputs(ok.form, 2);
  EXPECT_EQ(in.pregnancies, 3);
  EXPECT_EQ(in.days_pregnant, 210);
  EXPECT_EQ(in.report_kind, 2);
  EXPECT_EQ(nrc1989_kept(ok.form).back(), "1");
}

// The worked cow of the published tables, entered as a user types it, reaches the model's figures.
TEST(Nrc1989Inputs, TypedCowGivesTheWorkedFigures) {
  // The figures are compared as two-decimal cells, so float noise below the rounding cannot fail
  // the test. Energy typed as "1" reaches the worked DMI of 18.97 and NEL of 30.34. The heifer
  // keeps the default size class 1 and gets a DMI of 6.66.
  const Nrc1989Ok ok = nrc1989_ok_check(cow({"1", "600", "30", "3.5", "0", "3", "", ""}, 1));
  ASSERT_FALSE(ok.stop.has_value());
  NUTREQESTIMATE model(nrc1989_inputs(ok.form, 1));
  ASSERT_TRUE(model.computed);
  EXPECT_EQ(number_cell(model.NDMI, 2), number_cell(18.97, 2));
  EXPECT_EQ(number_cell(model.NNELREQ, 2), number_cell(30.34, 2));
  const Nrc1989Ok heifer = nrc1989_ok_check(growing("300", "700"));
  NUTREQESTIMATE young(nrc1989_inputs(heifer.form, 1));
  ASSERT_TRUE(young.computed);
  EXPECT_EQ(young.NSIZECLS, 1);
  EXPECT_EQ(number_cell(young.NDMI, 2), number_cell(6.66, 2));
}

}  // namespace
}  // namespace zelk::nrc
