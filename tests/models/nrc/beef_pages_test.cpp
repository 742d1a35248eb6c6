// The NRC beef input pages without widgets: defaults by type and breed, field rules, the kept arrays and
// their checked refill, the OK checks with the boxes for impossible values, and the recall across runs.
#include "models/nrc/beef_pages.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/problem/active_problem.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using F = BeefField;

// A milking cow whose page 4 is filled only from set_cow_page_defaults for the given breeds.
BeefPages cow_pages(BreedChoice breeds) {
  BeefPages p;
  p.type = kMilkingCow;
  set_cow_page_defaults(p, breeds);
  return p;
}

TEST(BeefPages, CowPageDefaultsFollowTypeAndBreeds) {
  const BeefPages milking = cow_pages({1, 1, 0, 0});
  EXPECT_EQ(milking.SUTYAGI, "4.01");
  EXPECT_EQ(milking.SUTPPROTEINI, "3.4");
  EXPECT_EQ(milking.SUTSNF, "8.3");
  EXPECT_EQ(milking.BEKBUZDOGAG, "31");
  EXPECT_EQ(milking.PIKSUTVERIMI, "8");
  EXPECT_EQ(milking.GEBELIKSURESI, "");
  EXPECT_EQ(milking.BUZAGARALIGI, "");
  // These are the same birth weights and peak yields that breed_defaults gives in the model
  // figures: 33 and 7.5 for Angus × Hereford, 34.12 and 9.5 for the triple cross with Holstein
  // third.
  EXPECT_EQ(cow_pages({2, 1, 11, 0}).BEKBUZDOGAG, "33");
  EXPECT_EQ(cow_pages({2, 1, 11, 0}).PIKSUTVERIMI, "7.5");
  EXPECT_EQ(cow_pages({3, 1, 11, 12}).BEKBUZDOGAG, "34.12");
  EXPECT_EQ(cow_pages({3, 1, 11, 12}).PIKSUTVERIMI, "9.5");
  // A cross without its second breed chosen yet writes neither value.
  EXPECT_EQ(cow_pages({2, 1, 0, 0}).BEKBUZDOGAG, "");

  // A dry cow still gets the breed's calf weight, but peak yield and milk fat are written as
  // "0.00" and the calving interval as "12". The milk fat field is disabled for her.
  BeefPages dry;
  dry.type = kDryCow;
  set_cow_page_defaults(dry, {1, 1, 0, 0});
  EXPECT_EQ(dry.BEKBUZDOGAG, "31");
  EXPECT_EQ(dry.PIKSUTVERIMI, "0.00");
  EXPECT_EQ(dry.SUTYAGI, "0.00");
  EXPECT_EQ(dry.BUZAGARALIGI, "12");
  EXPECT_FALSE(cow_field_enabled(kDryCow, F::SUTYAGI));
  EXPECT_TRUE(cow_field_enabled(kDryCow, F::BUZAGARALIGI));
  EXPECT_TRUE(cow_field_enabled(kMilkingCow, F::SUTYAGI));
}

// typed is what the user enters, filtered is what survives typing, and left is what stays after
// leaving the field.
struct FieldCase {
  const char* name;
  BeefField field;
  const char* typed;
  const char* filtered;
  const char* left;
};

class BeefFieldRules : public ::testing::TestWithParam<FieldCase> {};

// Values are cut, not rounded: 18.5 → 18, 72.5 → 72, 6,25 → 6.2. A decimal comma passes the filter
// and becomes a point only on normalising.
TEST_P(BeefFieldRules, FilterThenNormalise) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(filter_field(c.field, c.typed), c.filtered);
  EXPECT_EQ(normalise_field(c.field, c.filtered), c.left);
}

// Only the temperature fields keep a minus, and only as the first character: "-1-2" filters to
// "-12". The grazing days lose theirs.
INSTANTIATE_TEST_SUITE_P(
    Fields, BeefFieldRules,
    ::testing::Values(FieldCase{"WholeMonthsCut", F::YAS, "18.5", "18.5", "18"},
                      FieldCase{"WholeDaysCut", F::GEBELIKSURESI, "280.5", "280.5", "280"},
                      FieldCase{"LettersVanish", F::CANAG, "4a50", "450", "450.0"},
                      FieldCase{"CommaBecomesPoint", F::CANAG, "12,5", "12,5", "12.5"},
                      FieldCase{"TwoDecimals", F::GUSIZE, "1,5", "1,5", "1.50"},
                      FieldCase{"OneDecimalCut", F::PIKVERIMZAMANI, "6,25", "6,25", "6.2"},
                      FieldCase{"MinusDropped", F::OTSURE, "-3", "3", "3"},
                      FieldCase{"ColdDayKeepsMinus", F::CEVSIC, "-5", "-5", "-5"},
                      FieldCase{"ColdMonthKeepsMinus", F::ONCEASO, "-1-2", "-12", "-12"},
                      FieldCase{"TypedRateKept", F::DNEY, "95", "95", "95"},
                      FieldCase{"ItemLeftAlone", F::DNEY, "90 ", "90", "90"},
                      FieldCase{"TypedTdnCut", F::RTSBMO, "72.5", "72.5", "72"},
                      FieldCase{"HairDepthCut", F::EFEKKILUZ, "2,25", "2,25", "2.2"}),
    test::RowName());

TEST(BeefPages, TypeCaptionsAndEstimates) {
  // Surrounding spaces are ignored, but the caption is case-sensitive: "dry cow" and "" both give
  // 0.
  EXPECT_EQ(GETBCTYPE("  Dry Cow  "), 3);
  EXPECT_EQ(GETBCTYPE("dry cow"), 0);
  EXPECT_EQ(GETBCTYPE("Young / Fattening"), 1);
  EXPECT_EQ(GETBCTYPE(""), 0);
  // The estimate is right-aligned in nine characters with one decimal, and leading spaces in the
  // two inputs are ignored.
  EXPECT_EQ(live_weight_estimate("150", "180"), "    447.9");
  EXPECT_EQ(live_weight_estimate("        120", "        150"), "    248.8");
  EXPECT_FALSE(gain_too_high("2"));
  EXPECT_TRUE(gain_too_high("2.5"));
}

// A milking cow of a dual cross that grazes, with a typed NEm rate and hair depth.
BeefPages full_cow() {
  BeefPages p;
  p.type = kMilkingCow;
  p.YAS = "48", p.CANAG = "520.0", p.KONSKOR = "6", p.BSAGIR = "550", p.ICAARTISI = "0.5";
  p.breeds = {2, 1, 11, 1};
  p.GEBELIKSURESI = "120", p.SUTVERIMSURESI = "60", p.LAKSAYISI = "2", p.PIKSUTVERIMI = "7.50";
  p.PIKVERIMZAMANI = "8.5", p.LAKSURESI = "30", p.SUTYAGI = "4.01", p.SUTPPROTEINI = "3.40", p.SUTSNF = "8.30";
  p.DKULYASI = "15", p.BUZAGARALIGI = "12.00", p.BEKBUZDOGAG = "33.00";
  // With grazing on, the grazing size, pasture mass, days and animal count all take part in
  // ok_check.
  p.additive = 4, p.grazing = true, p.terrain = 3, p.GUSIZE = "2.00", p.IPM = "900.0", p.OTLAK_TDNMUH = "55.00";
  p.OTSURE = "30", p.NOANI = "10", p.DNEY = "95", p.DNEV = "110", p.RTSBMO = "72", p.microbial = 2;
  p.RUZGHIZI = "10", p.CEVSIC = "-5", p.ONCEASO = "2", p.heat_stress = 2, p.night_cooling = 2, p.mud = 3;
  p.coat = 4, p.skin = 3, p.EFEKKILUZ = "1.3";
  return p;
}

// kept_arrays turns the pages into four string arrays of 13, 13, 9 and 12 entries. Flags are
// stored as ".T."/".F.". A typed NEm rate is stored as item 0, so its value is not kept.
TEST(BeefPages, KeptArraysRefillThePages) {
  const BeefPages cow = full_cow();
  const BeefKeptPages kept = kept_arrays(cow);
  ASSERT_EQ(kept.page1.size(), 13u);
  ASSERT_EQ(kept.page2.size(), 13u);
  ASSERT_EQ(kept.page3.size(), 9u);
  ASSERT_EQ(kept.page4.size(), 12u);
  EXPECT_EQ(kept.page1[5], "0.5");
  EXPECT_EQ(kept.page1[8], ".T.");
  EXPECT_EQ(kept.page2[7], "0");  // a typed rate is kept as item 0
  EXPECT_EQ(kept.page2[8], "2");
  EXPECT_EQ(kept.page2[11], "72");
  EXPECT_EQ(kept.page3[8], "2");

  BeefPages back;
  back.type = kMilkingCow;
  refill(back, kept.page1, kept.page2, kept.page3, kept.page4);
  // Refilling returns everything but the typed NEm rate, which comes back empty so that OK stops
  // on it. It also marks the cow page as kept.
  BeefPages expected = cow;
  expected.DNEY = "";  // comes back empty: OK then stops on it
  expected.cow_page_kept = true;
  EXPECT_EQ(kept_arrays(back), kept_arrays(expected));
  EXPECT_EQ(back.DNEY, "");
  EXPECT_TRUE(back.grazing);
  EXPECT_EQ(back.CEVSIC, "-5");

  // The types without cow data keep no page 4 and read none.
  BeefPages bull = cow;
  // A bull writes no page 4, and refilling a bull ignores a page 4 it is given: pregnancy days
  // stay empty and the cow page is not marked as kept.
  bull.type = kBreedingBull;
  EXPECT_TRUE(kept_arrays(bull).page4.empty());
  BeefPages bull_back;
  bull_back.type = kBreedingBull;
  refill(bull_back, kept.page1, kept.page2, kept.page3, kept.page4);
  EXPECT_EQ(bull_back.GEBELIKSURESI, "");
  EXPECT_FALSE(bull_back.cow_page_kept);

  // A decimal comma never reaches the comma-separated problem file.
  BeefPages typed = cow;
  typed.CANAG = "520,5";
  EXPECT_EQ(kept_arrays(typed).page1[2], "520.5");
}

struct DamageCase {
  const char* name;
  int page;
  std::size_t index;  // the element replaced, or the count when `value` is null
  const char* value;
};

class BeefDamagedKeptPage : public ::testing::TestWithParam<DamageCase> {};

// One page is damaged by replacing an element or resizing the page; that page must then refill as
// defaults while the others are recalled.
TEST_P(BeefDamagedKeptPage, OpensWithItsDefaultsOthersRecalled) {
  const BeefKeptPages good = kept_arrays(full_cow());
  BeefKeptPages bad = good;
  std::vector<std::string>* pages[] = {&bad.page1, &bad.page2, &bad.page3, &bad.page4};
  std::vector<std::string>& damaged = *pages[GetParam().page - 1];
  if (GetParam().value) {
    damaged[GetParam().index] = GetParam().value;
  } else {
    // resize both shortens and lengthens: page 2 grown to 14 gets empty strings and is still
    // refused.
    damaged.resize(GetParam().index);
  }
  BeefPages p;
  p.type = kMilkingCow;
  refill(p, bad.page1, bad.page2, bad.page3, bad.page4);
  BeefPages defaults;
  defaults.type = kMilkingCow;
  // Refilling from four empty arrays gives the defaults to compare a damaged page against.
  refill(defaults, {}, {}, {}, {});
  const BeefKeptPages got = kept_arrays(p);
  const BeefKeptPages fresh = kept_arrays(defaults);
  const std::vector<std::string>* got_pages[] = {&got.page1, &got.page2, &got.page3, &got.page4};
  const std::vector<std::string>* fresh_pages[] = {&fresh.page1, &fresh.page2, &fresh.page3, &fresh.page4};
  const std::vector<std::string>* good_pages[] = {&good.page1, &good.page2, &good.page3, &good.page4};
  for (int page = 1; page <= 4; ++page) {
    if (page == GetParam().page) {
      // Page 4's breed values follow page 1's recalled cross.
      if (page != 4) {
        EXPECT_EQ(*got_pages[page - 1], *fresh_pages[page - 1]) << "page " << page;
      } else {
        EXPECT_FALSE(p.cow_page_kept);
      }
    } else if (page != 2) {
      EXPECT_EQ(*got_pages[page - 1], *good_pages[page - 1]) << "page " << page;
    }
  }
}

// A page is refused for a wrong length, an item outside its list, a gender of 0, breed 29, a flag
// other than ".T."/".F.", or a comma in a text value.
INSTANTIATE_TEST_SUITE_P(
    Damage, BeefDamagedKeptPage,
    ::testing::Values(DamageCase{"ShortPage1", 1, 12, nullptr}, DamageCase{"GenderOutsideList", 1, 1, "6"},
                      DamageCase{"GenderZero", 1, 1, "0"}, DamageCase{"BreedOutsideTable", 1, 10, "29"},
                      DamageCase{"FlagNotAFlag", 1, 7, "T"}, DamageCase{"CommaInText", 1, 0, "4,8"},
                      DamageCase{"LongPage2", 2, 14, nullptr}, DamageCase{"RateItemOutsideList", 2, 7, "6"},
                      DamageCase{"TerrainOutsideList", 2, 3, "4"}, DamageCase{"HeatItemOutsideList", 3, 3, "9"},
                      DamageCase{"HairItemOutsideList", 3, 8, "3"}, DamageCase{"ShortPage4", 4, 11, nullptr}),
    test::RowName());

struct OkCase {
  const char* name;
  int type;
  std::function<void(BeefPages&)> change;
  BeefField stops_at;
  const char* message;  // "" for an empty field: no box
};

class BeefOkCheck : public ::testing::TestWithParam<OkCase> {};

TEST_P(BeefOkCheck, StopsAtTheFirstFieldInOrder) {
  BeefPages p = full_cow();
  p.type = GetParam().type;
  GetParam().change(p);
  // ok_check returns the first failing field; an empty field gives an empty message, meaning no
  // box.
  const std::optional<BeefOkStop> stop = ok_check(p);
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->field, GetParam().stops_at);
  if (std::string(GetParam().message).empty()) {
    EXPECT_EQ(stop->message, "");
  } else {
    EXPECT_NE(stop->message.find(GetParam().message), std::string::npos) << stop->message;
  }
}

// The milking cow's calving interval is checked before her milk fat. For a dry cow, empty milk fat
// and pregnancy days pass, and the check goes on to the grazing size. A pregnancy of 283 days is
// refused with a message naming 282.
INSTANTIATE_TEST_SUITE_P(
    Stops, BeefOkCheck,
    ::testing::Values(
        OkCase{"EmptyAge", kMilkingCow, [](BeefPages& p) { p.YAS = " "; }, F::YAS, ""},
        OkCase{"ZeroLiveWeight", kMilkingCow, [](BeefPages& p) { p.CANAG = "0"; }, F::CANAG, "Live weight (kg):"},
        OkCase{"ScoreTen", kMilkingCow, [](BeefPages& p) { p.KONSKOR = "10"; }, F::KONSKOR, "Condition score (1-9)"},
        OkCase{"ScoreEmpty", kYoungFattening, [](BeefPages& p) { p.KONSKOR = ""; }, F::KONSKOR, "Condition score"},
        OkCase{"ZeroAdultWeight", kBreedingBull, [](BeefPages& p) { p.BSAGIR = "0"; }, F::BSAGIR, "Adult weight"},
        OkCase{"EmptyGain", kYoungFattening, [](BeefPages& p) { p.ICAARTISI = ""; }, F::ICAARTISI, ""},
        OkCase{"IntervalBeforeMilkFat", kMilkingCow,
               [](BeefPages& p) { p.SUTYAGI = "", p.BUZAGARALIGI = ""; }, F::BUZAGARALIGI, ""},
        OkCase{"MilkFieldsOnlyForMilkingCow", kDryCow,
               [](BeefPages& p) { p.SUTYAGI = "", p.GEBELIKSURESI = "", p.GUSIZE = ""; }, F::GUSIZE, ""},
        OkCase{"ZeroPeakYield", kMilkingCow, [](BeefPages& p) { p.PIKSUTVERIMI = "0.00"; }, F::PIKSUTVERIMI,
               "Peak milk yield"},
        OkCase{"ZeroPeakWeek", kMilkingCow, [](BeefPages& p) { p.PIKVERIMZAMANI = "0"; }, F::PIKVERIMZAMANI,
               "Peak yield time"},
        OkCase{"TooLongPregnant", kBreedingHeifer, [](BeefPages& p) { p.GEBELIKSURESI = "283"; },
               F::GEBELIKSURESI, "282"},
        OkCase{"ZeroGrazingDays", kMilkingCow, [](BeefPages& p) { p.OTSURE = "0"; }, F::OTSURE, "Grazing time"},
        OkCase{"ZeroAnimals", kMilkingCow, [](BeefPages& p) { p.NOANI = "0"; }, F::NOANI, "Number of grazing"},
        OkCase{"EmptyNemRate", kMilkingCow, [](BeefPages& p) { p.DNEY = ""; }, F::DNEY, ""},
        OkCase{"NegativeNegRate", kMilkingCow, [](BeefPages& p) { p.DNEV = "-90"; }, F::DNEV, "NEg adjustment"},
        OkCase{"ZeroTdn", kYoungFattening, [](BeefPages& p) { p.RTSBMO = "0"; }, F::RTSBMO, "Ration TDN rate"},
        OkCase{"EmptyWind", kMilkingCow, [](BeefPages& p) { p.RUZGHIZI = ""; }, F::RUZGHIZI, ""},
        OkCase{"EmptyHairDepth", kMilkingCow, [](BeefPages& p) { p.EFEKKILUZ = ""; }, F::EFEKKILUZ, ""}),
    test::RowName());

TEST(BeefOkCheckPasses, CompletePagesAndUngrazedPasture) {
  EXPECT_FALSE(ok_check(full_cow()).has_value());
  BeefPages p = full_cow();
  p.grazing = false, p.GUSIZE = "", p.OTSURE = "", p.NOANI = "";
  EXPECT_FALSE(ok_check(p).has_value());
  // A dry cow passes with empty milk fat and a zero peak yield, and 282 pregnancy days is still
  // accepted.
  p.type = kDryCow, p.SUTYAGI = "", p.PIKSUTVERIMI = "0";
  EXPECT_FALSE(ok_check(p).has_value());
  p.GEBELIKSURESI = "282";
  EXPECT_FALSE(ok_check(p).has_value());
}

TEST(BeefPages, InputsFromPages) {
  // Items become numbers: the typed 95 becomes nem_adjust_pct 95, microbial item 2 becomes 10 %,
  // and night-cooling item 2 becomes true. A bull's pregnancy days become 0.
  const BeefInputs in = inputs_from_pages(full_cow());
  EXPECT_EQ(in.NHAYTIP, kMilkingCow);
  EXPECT_DOUBLE_EQ(in.age_months, 48);
  EXPECT_EQ(in.CCINSIYET, "Bull");
  EXPECT_DOUBLE_EQ(in.NCANAG, 520);
  EXPECT_DOUBLE_EQ(in.nem_adjust_pct, 95);
  EXPECT_DOUBLE_EQ(in.tdn_pct, 72);
  EXPECT_DOUBLE_EQ(in.microbial_pct, 10);
  EXPECT_DOUBLE_EQ(in.NCEVSIC, -5);
  EXPECT_TRUE(in.night_cooling);
  EXPECT_DOUBLE_EQ(in.NEFEKKILUZ, 1.3);
  EXPECT_DOUBLE_EQ(in.NPIKVERIMZAMANI, 8.5);
  EXPECT_DOUBLE_EQ(in.pregnancy_days, 120);
  BeefPages bull = full_cow();
  bull.type = kBreedingBull;
  EXPECT_DOUBLE_EQ(inputs_from_pages(bull).pregnancy_days, 0);
}

class BeefRecall : public ::testing::Test {
 protected:
  // start_pages reads both the remembered OKs and the active problem, so both are cleared before
  // each test, and the OKs again after.
  void SetUp() override {
    forget_beef_oks();
    active_problem().reset();
  }
  void TearDown() override { forget_beef_oks(); }
};

TEST_F(BeefRecall, KeptForTheChosenTypeOnly) {
  ActiveProblem& problem = active_problem();
  const BeefKeptPages cow = kept_arrays(full_cow());
  problem.NBCTYPE = kMilkingCow;
  problem.ABCPAGE1 = cow.page1, problem.ABCPAGE2 = cow.page2, problem.ABCPAGE3 = cow.page3;
  problem.ABCPAGE4 = cow.page4;
  // The problem's kept arrays are used only for the type it holds: a dry cow starts empty while
  // the problem is a milking cow.
  EXPECT_EQ(start_pages(kMilkingCow).PIKVERIMZAMANI, "8.5");
  EXPECT_EQ(start_pages(kDryCow).YAS, "");

  // A report run of a dry cow is remembered for dry cows; the milking cow keeps her own inputs.
  BeefPages dry = start_pages(kDryCow);
  dry.YAS = "60";
  // remember_ok stores the pages under their type, so only dry cows recall age 60.
  remember_ok(dry);
  EXPECT_EQ(start_pages(kDryCow).YAS, "60");
  const BeefPages milking = start_pages(kMilkingCow);
  EXPECT_EQ(milking.YAS, "48");
  EXPECT_EQ(milking.SUTYAGI, "4.01");

  // Another problem loaded since: its own inputs count, not the last OK.
  problem.NBCTYPE = kDryCow;
  problem.ABCPAGE1 = kept_arrays(full_cow()).page1;
  // Once the problem holds a dry cow, its kept page 1 (age 48) wins over the remembered OK of 60.
  EXPECT_EQ(start_pages(kDryCow).YAS, "48");
}

TEST_F(BeefRecall, NothingKeptGivesTheDefaults) {
  // With nothing kept or remembered, a dry cow opens with condition score 5, TDN 60, NEm rate 100,
  // 20 °C, and Angus calf weight 31.
  const BeefPages p = start_pages(kDryCow);
  EXPECT_EQ(p.KONSKOR, "5");
  EXPECT_EQ(p.RTSBMO, "60");
  EXPECT_EQ(p.DNEY, "100");
  EXPECT_EQ(p.CEVSIC, "20");
  EXPECT_EQ(p.EFEKKILUZ, "0.6");
  EXPECT_EQ(p.BUZAGARALIGI, "12");
  EXPECT_EQ(p.BEKBUZDOGAG, "31");
  EXPECT_FALSE(p.grazing);
}

}  // namespace
}  // namespace zelk::nrc
