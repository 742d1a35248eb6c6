// The pages of the NRC 2001 input dialog without widgets: field rules, OK checks, kept arrays.
#include "models/nrc/nrc2001_pages.h"

#include "core/problem/problem_text.h"
#include "support/row_name.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelk::nrc {
namespace {

using F = PageField;

// One row of the normalisation table: a label for the row, the field it is typed into, the text as
// typed, and the exact text normalise_field must give back.
struct FieldCase {
  const char* name;
  PageField field;
  const char* typed;
  const char* shown;
};

const FieldCase kFields[] = {
    {"AgeCutsAtThePoint", F::YAS, "2,5", "2"},
    {"LiveWeightCutsAtThePoint", F::CA, "65.5", "65"},
    {"LeadingZerosGo", F::YAS, "007", "7"},
    {"ScoreKeepsHalves", F::KS, "3.5", "3.5"},
    {"ScoreFractionToHalfBelow", F::KS, "3.7", "3.5"},
    {"ScoreWhole", F::KS, "4.2", "4"},
    {"EmptyScoreIsThree", F::KS, "", "3"},
    {"CalfTemperatureKeepsMinus", F::BSICAKLIK, "-12", "-12.0"},
    {"CalfTemperatureOneDecimal", F::BSICAKLIK, "18,5", "18.5"},
    {"CalfTemperatureCut", F::BSICAKLIK, "9.87", "9.8"},
    {"TemperatureKeepsMinus", F::TEMP, "-5", "-5"},
    {"PreviousTemperatureKeepsMinus", F::PTEMP, "-8", "-8"},
    {"WindSpeedTakesNoMinus", F::WINSPEED, "-5", "5"},
    {"ProteinTwoDecimals", F::SPROTEINI, "3.4", "3.40"},
    {"MilkYieldOneDecimal", F::SV, "32", "32.0"},
    {"HairDepthCut", F::HDEPTH, "1.25", "1.2"},
    {"TdnCommaBecomesPoint", F::BTDN, "62,5", "62.5"},
    {"TdnEmptyIsFifty", F::BTDN, " ", "50"},
    {"FatAsTyped", F::FAT, "3.25", "3.25"},
};

// No setup is needed, since each case only holds plain text and a field.
class PageFieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PageFieldRules, ShowsTheNormalisedText) {
  // The comparison is on exact text, so padding such as "3.40" for SPROTEINI or "32.0" for SV is
  // part of the rule.
  EXPECT_EQ(normalise_field(GetParam().field, GetParam().typed), GetParam().shown);
}

// One test is run per row of kFields, each named through test::RowName.
INSTANTIATE_TEST_SUITE_P(Fields, PageFieldRules, ::testing::ValuesIn(kFields),
                         test::RowName());

TEST(PageFieldFilter, MinusOnlyLeadingAndOnlyInTemperatures) {
  // Keystroke filtering: in BSICAKLIK only a leading minus survives and letters go, so "-1-2a"
  // becomes "-12"; in CA the minus, space and letters all go, so "-650 kg" becomes "650".
  EXPECT_EQ(filter_field(F::BSICAKLIK, "-1-2a"), "-12");
  EXPECT_EQ(filter_field(F::CA, "-650 kg"), "650");
}

// These pages pass ok_check with no stop (the CowComplete row), so each failing row below differs
// from a passing set by the one change it makes.
Nrc2001Pages lactating_cow() {
  Nrc2001Pages p;
  p.YAS = "60", p.CA = "650", p.GEBSUR = "0", p.SVSURE = "100", p.LAKSA = "3";
  p.ERGAG = "680", p.BDOGAG = "43", p.SV = "30.0", p.SYAGI = "3.50";
  return p;
}

// The expected outcome of ok_check: stop is the field it halts on (nullopt means it passes), page
// is that field's page, and message tells whether a non-empty message is expected; empty fields
// stop silently, impossible values such as zero weights stop with a message.
struct OkCase {
  const char* name;
  Nrc2001Pages pages;
  std::optional<PageField> stop;
  int page;
  bool message;
};

// The pages are taken by value, so each table row changes its own copy; the captureless lambdas in
// kOk convert to this function pointer.
Nrc2001Pages with(Nrc2001Pages p, void (*change)(Nrc2001Pages&)) {
  change(p);
  return p;
}

// In GrazingCowNeedsTrips, FAT is cleared, yet the stop is OWTRIP, not FAT. With HAYTIPI 2 the
// same grazing pages pass, and HAYTIPI 4 pages built from defaults pass even with TEMP empty. The
// check set therefore depends on HAYTIPI and on the grazing flag.
const OkCase kOk[] = {
    {"CowComplete", lactating_cow(), std::nullopt, 0, false},
    {"CowNeedsAge", with(lactating_cow(), [](Nrc2001Pages& p) { p.YAS = " "; }), F::YAS, 1, false},
    {"LiveWeightZeroRefused", with(lactating_cow(), [](Nrc2001Pages& p) { p.CA = "0"; }), F::CA, 1, true},
    {"ScoreSixRefused", with(lactating_cow(), [](Nrc2001Pages& p) { p.KS = "6"; }), F::KS, 1, true},
    {"MilkYieldNeeded", with(lactating_cow(), [](Nrc2001Pages& p) { p.SV = ""; }), F::SV, 2, false},
    {"BreedBoxSkipsMilkChecks",
     with(lactating_cow(), [](Nrc2001Pages& p) { p.ERGAG = "", p.ERAGIRKORTHES = true, p.SV = "", p.LAKTOZ = ""; }),
     std::nullopt, 0, false},
    {"BirthBoxSkipsMilkChecks",
     with(lactating_cow(), [](Nrc2001Pages& p) { p.BDOGAG = "", p.BDAG_ERAGHES = true, p.SYAGI = ""; }),
     std::nullopt, 0, false},
    {"MatureWeightZeroRefused", with(lactating_cow(), [](Nrc2001Pages& p) { p.ERGAG = "0"; }), F::ERGAG, 2, true},
    {"HousedCowNeedsFat", with(lactating_cow(), [](Nrc2001Pages& p) { p.FAT = ""; }), F::FAT, 3, false},
    {"GrazingCowNeedsTrips",
     with(lactating_cow(), [](Nrc2001Pages& p) { p.grazing = true, p.DISTANCE = "800", p.FAT = ""; }), F::OWTRIP,
     3, false},
    {"GrazingDryCowNeedsDistanceOnly",
     with(lactating_cow(), [](Nrc2001Pages& p) { p.HAYTIPI = 2, p.grazing = true, p.DISTANCE = "800", p.FAT = ""; }),
     std::nullopt, 0, false},
    {"HeiferNeedsGainUnlessModel", with(lactating_cow(), [](Nrc2001Pages& p) { p.HAYTIPI = 3; }), F::ADG, 1, false},
    {"HeiferWithModelGain", with(lactating_cow(), [](Nrc2001Pages& p) { p.HAYTIPI = 3, p.ADG_MODEL = true; }),
     std::nullopt, 0, false},
    {"CalfWeightZeroRefused",
     with(Nrc2001Pages{}, [](Nrc2001Pages& p) { p.HAYTIPI = 4, p.ADG = "400", p.BCA = "0"; }), F::BCA, 1, true},
    {"CalfIgnoresOtherPages",
     with(Nrc2001Pages{}, [](Nrc2001Pages& p) { p.HAYTIPI = 4, p.ADG = "400", p.BCA = "45.0", p.TEMP = ""; }),
     std::nullopt, 0, false},
};

class PageOkCheck : public ::testing::TestWithParam<OkCase> {};

TEST_P(PageOkCheck, StopsAtTheFirstMissingOrImpossibleField) {
  const std::optional<OkStop> stop = ok_check(GetParam().pages);
  // ASSERT rather than EXPECT, because the lines below dereference both optionals and must not run
  // when only one of them holds a value.
  ASSERT_EQ(stop.has_value(), GetParam().stop.has_value());
  if (!stop) return;
  EXPECT_EQ(stop->field, *GetParam().stop);
  EXPECT_EQ(stop->page, GetParam().page);
  EXPECT_EQ(!stop->message.empty(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Checks, PageOkCheck, ::testing::ValuesIn(kOk),
                         test::RowName());

TEST(PageKeptArrays, RoundTripAsTextsAndHalfScore) {
  // This cow adds a half score, the true-protein flag, grazing on TPGRFY 2, and a BTDN typed with
  // a comma, so the round trip covers each of these conversions.
  Nrc2001Pages p = lactating_cow();
  p.KS = "3.5", p.real_protein = true, p.SPROTEINI = "3.16", p.grazing = true, p.TPGRFY = 2, p.BTDN = "62,5";
  const KeptPages kept = kept_arrays(p);
  EXPECT_EQ(kept.page1.size(), 14u);
  EXPECT_EQ(kept.page2.size(), 11u);
  EXPECT_EQ(kept.page3.size(), 15u);
  // The comma typed in BTDN is stored in its kept form as "62.5", at index 11 of page 3.
  EXPECT_EQ(kept.page3[11], "62.5");
  Nrc2001Pages back;
  refill(back, kept.page1, kept.page2, kept.page3);
  EXPECT_EQ(kept_arrays(back).page1, kept.page1);
  EXPECT_EQ(kept_arrays(back).page2, kept.page2);
  EXPECT_EQ(kept_arrays(back).page3, kept.page3);
  // From the refilled pages, KS "3.5" becomes NBCS 3.5, TPGRFY 2 becomes the topography text
  // "Hilly", and BTDN becomes the number 62.5.
  const Nrc2001Inputs in = inputs_from_pages(back);
  EXPECT_EQ(in.NBCS, 3.5);
  EXPECT_TRUE(in.LTRUEPROT);
  EXPECT_EQ(in.CTOPOGRAPHY, "Hilly");
  EXPECT_EQ(in.NDIETTDN, 62.5);
}

TEST(PageKeptArrays, DamagedArraysOpenThatPageWithDefaults) {
  // Each page is damaged in its own way: page 1 is one item short, page 2 has "7" as its first
  // item, and page 3 has "yes" where item 4 is read as a flag. After the refill, every page gives
  // the same arrays as default-constructed pages.
  const KeptPages good = kept_arrays(lactating_cow());
  std::vector<std::string> short_page1 = good.page1;
  short_page1.pop_back();
  std::vector<std::string> bad_breed = good.page2;
  bad_breed[0] = "7";
  std::vector<std::string> bad_flag = good.page3;
  bad_flag[4] = "yes";
  Nrc2001Pages p;
  refill(p, short_page1, bad_breed, bad_flag);
  const Nrc2001Pages defaults;
  EXPECT_EQ(kept_arrays(p).page1, kept_arrays(defaults).page1);
  EXPECT_EQ(kept_arrays(p).page2, kept_arrays(defaults).page2);
  EXPECT_EQ(kept_arrays(p).page3, kept_arrays(defaults).page3);
}

// The problem file keeps each array as comma-separated texts; what comes back refills the same pages.
TEST(PageKeptArrays, SurviveTheProblemFilesTextForm) {
  Nrc2001Pages p = lactating_cow();
  p.HAYTIPI = 3, p.ADG = "", p.ADG_MODEL = true, p.KS = "2.5", p.BTDN = "62,5", p.grazing = true;
  const KeptPages kept = kept_arrays(p);
  // Joining and then splitting mimics the problem file. The kept BTDN is already "62.5", so the
  // comma separator cannot split it into two items.
  const auto through_file = [](const std::vector<std::string>& a) {
    return problem_text::split_items(problem_text::join_items(a));
  };
  Nrc2001Pages back;
  refill(back, through_file(kept.page1), through_file(kept.page2), through_file(kept.page3));
  // Page 2 is not compared, because the heifer's milk fields come back empty instead of with the
  // cow's values, as the lines below show.
  EXPECT_EQ(kept_arrays(back).page1, kept.page1);
  EXPECT_EQ(kept_arrays(back).page3, kept.page3);
  // A heifer's page 2 brings back breed and weights; its milk fields open with their defaults.
  EXPECT_EQ(back.ERGAG, "680");
  EXPECT_EQ(back.SV, "");
  EXPECT_TRUE(back.ADG_MODEL);
  EXPECT_EQ(back.BTDN, "62.5");
}

TEST(PageWeights, BreedEstimates) {
  // The birth weight is derived from the mature-weight text: 682 gives 42.8, 454 gives 28.5, and
  // 545 gives 34.2.
  EXPECT_EQ(mature_weight_text("Holstein"), "682");
  EXPECT_EQ(birth_weight_text("682"), "42.8");
  EXPECT_EQ(mature_weight_text("Jersey"), "454");
  EXPECT_EQ(birth_weight_text("454"), "28.5");
  EXPECT_EQ(birth_weight_text("545"), "34.2");
}

}  // namespace
}  // namespace zelk::nrc
