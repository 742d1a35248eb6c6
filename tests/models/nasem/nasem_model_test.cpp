// The NASEM model's worked figures, feed level to gaseous energy: whole runs on small made-up feeds,
// and single stages on a model whose inputs are set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "models/nasem/nasem_model.h"
#include "support/recording_channel.h"

namespace zelk::nasem {
namespace {

// A made-up feed: its category, type and numeric columns by (library) name.
struct Feed {
  // The defaults are a concentrate in "Energy Source", so a bare Feed{} is a concentrate with
  // every nutrient at 0.
  std::string category = "Energy Source";
  std::map<std::string, double> values;
  std::string type = "Concentrate";
};

// There are 34 names. They serve both as the columns after FD_CONC in rows_of and as the
// definition list the model is given.
const std::vector<std::string> kDefinitions = {
    "FD_DM",     "FD_DE_BASE", "FD_ADF",     "FD_NDF",     "FD_LG",      "FD_CP",      "FD_ST",      "FD_DCST",
    "FD_WSC",    "FD_CPARU_A", "FD_CPBRU_B", "FD_CPCRU_C", "FD_DCRUP",   "FD_KDRUP",   "FD_NPN_CP",  "FD_NDFIP",
    "FD_FA",     "FD_DCFA",    "FD_ASH",     "FD_C120_FA", "FD_C140_FA", "FD_C160_FA", "FD_C161_FA", "FD_C180_FA",
    "FDC181T_FA", "FDC181C_FA", "FD_C182_FA", "FD_C183_FA", "FD_OFA_FA", "FD_CA",      "FD_MG",      "FD_ZN",
    "FD_NA",     "FD_K"};

// Every row gets the same UID "X1" and name "Feed", so feeds are told apart only by their
// position.
NasemFeedRows rows_of(const std::vector<Feed>& feeds) {
  NasemFeedRows rows;
  rows.fields = {"UID", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC"};
  for (const auto& name : kDefinitions) rows.fields.push_back(name);
  for (const Feed& f : feeds) {
    std::vector<DbfValue> row = {std::string("X1"), std::string("Feed"), f.category, f.type};
    // FD_CONC is looked up by the exact key "Fd_Conc" and defaults to 100. Only an explicit 0
    // makes a feed a forage share.
    const auto conc = f.values.find("Fd_Conc");
    row.emplace_back(conc == f.values.end() ? 100.0 : conc->second);
    for (const auto& name : kDefinitions) {
      double v = 0;
      // Keys are upper-cased before the compare, so "Fd_NDF" or "FdC181t_FA" reach FD_NDF or
      // FDC181T_FA. If two keys match the same name, the later one in map order wins, and an
      // unmatched definition stays 0.
      for (const auto& [key, value] : f.values) {
        std::string a = key, b = name;
        for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (a == b) v = value;
      }
      row.emplace_back(v);
    }
    rows.rows.push_back(row);
  }
  return rows;
}

// The infusion list is all zeros and as long as the amounts, so a count mismatch can only come
// from the feeds.
NASEM_2020 run(const NasemInputs& in, const std::vector<Feed>& feeds, double dmi, std::vector<double> amounts) {
  return NASEM_2020(in, rows_of(feeds), kDefinitions, dmi, amounts, std::vector<double>(amounts.size(), 0.0));
}

NasemInputs cow() {
  NasemInputs in;
  in.An_StatePhys = "Lactating Cow";
  in.An_BW = 650;
  in.An_AgeDay = 1500;
  return in;
}

// A model with the infusion table and no feeds, for checking one stage on figures set by hand.
NASEM_2020 bare(const std::string& type = "Lactating Cow") {
  // CREATE_INF_SERVER runs so that stages reading the infusion table find it. No feeds are loaded,
  // so every figure a stage reads must be set by hand.
  NASEM_2020 m;
  m.in.An_StatePhys = type;
  m.CREATE_INF_SERVER();
  return m;
}

TEST(NasemRun, SharesAgeAndGestation) {
  test::RecordingChannel channel;
  // Amounts of 2, 6 and 12 sum to 20, which gives the shares 2/20 = 0.1, 6/20 = 0.3 and 12/20 =
  // 0.6.
  NASEM_2020 m = run(cow(), {Feed{}, Feed{}, Feed{}}, 20, {2, 6, 12});
  ASSERT_EQ(m.end, NasemRunEnd::Ran);
  EXPECT_DOUBLE_EQ(m.Fd_DMInpList[0], 0.1);
  EXPECT_DOUBLE_EQ(m.Fd_DMInpList[1], 0.3);
  EXPECT_DOUBLE_EQ(m.Fd_DMInpList[2], 0.6);
  EXPECT_DOUBLE_EQ(m.OFDINSERVER.get(2, "Fd_DMInp"), 60.0);  // a percentage once the sums ran

  // The description has 31 items, and all but two are left blank. Item 4 = "2" gives An_AgeDay 2 ×
  // 30.5 = 61.
  std::vector<DbfValue> description(31, DbfValue(std::string()));
  description[0] = std::string("Heifer");
  description[4] = std::string("2");
  NasemInputs in = nasem_inputs_from_description(description);
  EXPECT_DOUBLE_EQ(in.An_AgeDay, 61);
  // At 61 days An_LCT is 5. At 15.25 days, half of 30.5, it rises to 15.
  EXPECT_EQ(run(in, {Feed{}}, 5, {1}).An_LCT, 5);
  in.An_AgeDay = 0.5 * 30.5;
  EXPECT_EQ(run(in, {Feed{}}, 5, {1}).An_LCT, 15);

  // Gestation day 293 leaves 10 prepartum days. Day 294 and the negative day -5 both give -283.
  const std::pair<double, double> kGestation[] = {{293, 10}, {294, -283}, {-5, -283}};
  for (const auto& [days, prepart] : kGestation) {
    NasemInputs g = cow();
    g.An_GestDay = days;
    const NASEM_2020 r = run(g, {Feed{}}, 20, {1});
    EXPECT_DOUBLE_EQ(r.An_PrePartDay, prepart) << days;
  }
}

TEST(NasemRun, EndsEarlyWithoutDefinitionsOrMatchingAmounts) {
  test::RecordingChannel channel;
  // Each early end is checked on its own: no definitions, two feeds with one amount, and one feed
  // whose only amount is 0.
  EXPECT_EQ(NASEM_2020(cow(), rows_of({Feed{}}), {}, 20, {1}, {0}).end, NasemRunEnd::DefinitionsMissing);
  EXPECT_EQ(run(cow(), {Feed{}, Feed{}}, 20, {1}).end, NasemRunEnd::CountMismatch);
  EXPECT_EQ(run(cow(), {Feed{}}, 20, {0}).end, NasemRunEnd::NoShares);
}

// A definition table in another order still puts every value under its own column.
TEST(NasemRun, ValuesGoByNameWhateverTheDefinitionOrder) {
  test::RecordingChannel channel;
  Feed f;
  f.values = {{"Fd_NDF", 40}, {"Fd_Lg", 5}, {"Fd_CP", 15}};
  std::vector<std::string> reversed(kDefinitions.rbegin(), kDefinitions.rend());
  // Reading "fd_cp" shows that the table's name lookup ignores case as well as the definition
  // order.
  const NASEM_2020 m(cow(), rows_of({f}), reversed, 20, {1}, {0});
  EXPECT_DOUBLE_EQ(m.OFDSERVER.get(0, "Fd_NDF"), 40);
  EXPECT_DOUBLE_EQ(m.OFDSERVER.get(0, "fd_cp"), 15);
  // The tract NDF digestibility of the feed, derived from NDF 40 and lignin 5.
  EXPECT_NEAR(m.OFDSERVER.get(0, "TT_dcFdNDF_Lg"), 49.23, 0.005);
}

TEST(NasemRun, DescriptionConversions) {
  // The description starts as 31 blank text items, and only the items under test are set. ".T."
  // and ".F." are the logical values the conversion reads.
  std::vector<DbfValue> d(31, DbfValue(std::string()));
  d[0] = std::string("Lactating Cow");
  d[7] = std::string("33");
  d[12] = std::string(".T.");
  d[13] = std::string("Moderate");
  d[14] = std::string("0.5");
  d[24] = std::string(".T.");
  d[26] = std::string("3.2");
  d[28] = std::string(".F.");
  d[30] = std::string("280");
  const NasemInputs in = nasem_inputs_from_description(d);
  EXPECT_DOUBLE_EQ(in.An_Parity_rl, 1.67);
  EXPECT_DOUBLE_EQ(in.Env_Topo, 200);
  EXPECT_DOUBLE_EQ(in.Env_DistParlor, 500);
  // The milk protein target is item 26 scaled by 0.95: 3.2 × 0.95 = 3.04.
  EXPECT_DOUBLE_EQ(in.Trg_MilkTPp, 3.2 * 0.95);
  EXPECT_DOUBLE_EQ(in.An_305RHA_MlkTP, 280);
  d[12] = std::string(".F.");
  d[7] = std::string("150");
  const NasemInputs still = nasem_inputs_from_description(d);
  EXPECT_DOUBLE_EQ(still.Env_DistParlor, 0);
  EXPECT_DOUBLE_EQ(still.An_Parity_rl, 1);
  d[0] = std::string("Dry Cow");
  EXPECT_DOUBLE_EQ(nasem_inputs_from_description(d).An_Parity_rl, 2);
  // A herd average that holds no number takes the published preset of 280 kg; a number stands, 0 too.
  const std::pair<DbfValue, double> kHerdAverages[] = {
      {std::string(""), 280}, {std::string("  "), 280}, {std::string("kg"), 280}, {DbfValue{}, 280},
      {std::string("0"), 0},  {std::string("336"), 336}, {336.0, 336},           {std::string(".5"), 0.5}};
  // Text, blank, non-numeric, absent and numeric items are all run through the same conversion,
  // with item 28 still ".F.".
  for (const auto& [item, expected] : kHerdAverages) {
    d[30] = item;
    EXPECT_DOUBLE_EQ(nasem_inputs_from_description(d).An_305RHA_MlkTP, expected) << expected;
  }
  // Typed as crude protein: true is 0.95 of it; the preset is true protein already.
  d[28] = std::string(".T.");
  d[30] = std::string("300");
  // With item 28 ".T.", 300 becomes 300 × 0.95 = 285.
  EXPECT_DOUBLE_EQ(nasem_inputs_from_description(d).An_305RHA_MlkTP, 300 * 0.95);
  d[30] = std::string("");
  // An empty item still takes the 280 preset, unscaled, even with item 28 ".T.".
  EXPECT_DOUBLE_EQ(nasem_inputs_from_description(d).An_305RHA_MlkTP, 280);
}

TEST(NasemFeedLevel, EnergyAndCalfLiquidFeed) {
  test::RecordingChannel channel;
  Feed forage{"Grass/Legume Forage", {{"Fd_CP", 15}, {"Fd_FA", 3}, {"Fd_St", 2}, {"Fd_NDF", 45}, {"Fd_Ash", 8}}};
  EXPECT_NEAR(run(cow(), {forage}, 10, {1}).OFDSERVER.get(0, "Fd_GE"), 4.1841, 1e-9);

  NasemInputs calf;
  calf.An_StatePhys = "Calf";
  calf.An_BW = 60;
  Feed replacer{"Calf Liquid Feed", {{"Fd_CP", 25}, {"Fd_FA", 20}, {"Fd_Ash", 8}, {"Fd_Conc", 100}}};
  Feed starter{"Energy Source", {{"Fd_Conc", 100}}};
  // A DMI of 0.6 split 2:1 gives 0.4 of replacer and 0.2 of starter. The calf has no forage, so
  // Dt_DMIn_ClfFor is 0.
  const NASEM_2020 m = run(calf, {replacer, starter}, 0.6, {2, 1});
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_GE"), 5.1725, 1e-9);
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_DMIn_ClfLiq"), 0.4, 1e-12);
  // Liquid-feed DE is 0.95 of GE (5.1725 × 0.95 = 4.913875), and ME is 0.96 of that DE (4.71732).
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_DE_ClfLiq"), 4.913875, 1e-9);
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_ME_ClfLiq"), 4.71732, 1e-9);
  // 0.4 × 4.71732 = 1.886928.
  EXPECT_NEAR(m.Dt_MEIn_ClfLiq, 1.886928, 1e-9);
  EXPECT_NEAR(m.Dt_DMIn_ClfFor, 0, 1e-12);
  EXPECT_NEAR(m.Dt_DMIn_ClfStrt, 0.2, 1e-12);
}

TEST(NasemFeedLevel, DerivedCompositionAndProtein) {
  test::RecordingChannel channel;
  Feed silage{"Grain Crop Forage",
              {{"Fd_Conc", 0}, {"Fd_DM", 35}, {"Fd_NDF", 40}, {"Fd_NDFIP", 1.5}, {"Fd_CP", 8}, {"Fd_NPN_CP", 50},
               {"Fd_FA", 2.5}, {"Fd_Ash", 4}, {"Fd_St", 32}}};
  // With Fd_Conc 0, the whole silage counts as wet forage, so Fd_ForWet is 100.
  const NASEM_2020 s = run(cow(), {silage}, 10, {1});
  EXPECT_DOUBLE_EQ(s.OFDSERVER.get(0, "Fd_ForWet"), 100);
  // 8 % CP × 50 % NPN = 4 % CP, and 4 / 2.81 gives the NPN at 1.4235 % of DM.
  EXPECT_NEAR(s.OFDSERVER.get(0, "Fd_NPNDM"), 1.4235, 5e-5);
  // FA hydrated is 2.5 / 1.06 = 2.3585.
  EXPECT_NEAR(s.OFDSERVER.get(0, "Fd_FAhydr"), 2.3585, 5e-5);
  EXPECT_NEAR(s.OFDSERVER.get(0, "Fd_rOM"), 16.218, 5e-4);

  Feed meal{"Plant Protein",
            {{"Fd_CP", 20}, {"Fd_NPN_CP", 5}, {"Fd_CPARU_A", 20}, {"Fd_CPBRU_B", 70}, {"Fd_CPCRU_C", 10},
             {"Fd_KdRUP", 10}, {"Fd_Conc", 100}}};
  // 2 kg of a 20 % CP meal carries 0.4 kg CP, of which 0.130446 escapes the rumen.
  const NASEM_2020 m = run(cow(), {meal}, 2, {1});
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_RUPBIn"), 0.096754, 1e-6);
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_RUPIn"), 0.130446, 1e-6);
  // 0.130446 / 2 × 100 = 6.5223 % of DM, and the degraded rest is 20 - 6.5223 = 13.4777.
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_RUP"), 6.5223, 1e-4);
  EXPECT_NEAR(m.OFDSERVER.get(0, "Fd_RDP"), 13.4777, 1e-4);
  EXPECT_NEAR(m.Dt_RUPIn, 0.130446, 1e-6);  // the feeds' sum, not the diet-level equation

  // Without protein fractions a feed adds no undegraded protein, even when it carries NPN.
  Feed urea_like{"Vitamin/Mineral", {{"Fd_CP", 134}, {"Fd_NPN_CP", 100}}};
  EXPECT_DOUBLE_EQ(run(cow(), {urea_like}, 1, {1}).Dt_RUPIn, 0);
}

TEST(NasemFeedLevel, CategoryDigestibleEnergy) {
  struct Row {
    const char* category;
    double fa, cp, ash, rup, rdp, dc_rup, npn, expected, dc_fa = 0;
  };
  // Every row is run with a library DE of 2.5 and an FA digestibility of 0 unless dc_fa is given.
  // The two Vitamin/Mineral rows show that with no CP the result is 0, not -0.318.
  const Row kRows[] = {
      {"Calf Liquid Feed", 20, 22, 8, 0, 0, 0, 0, 4.8773},  // the whole sum x 0.95
      {"Animal Protein", 10, 60, 20, 30, 30, 80, 0, 3.79794},
      {"Sugar/Sugar Alcohol", 0, 0, 0, 0, 0, 0, 0, 3.522},
      {"Vitamin/Mineral", 0, 0, 0, 0, 0, 0, 0, 0},
      {"Vitamin/Mineral", 0, 281, 0, 0, 0, 0, 45, 281 * 0.089 - 0.318},
      {"Grass/Legume Forage", 3, 15, 8, 5, 10, 70, 0, 2.5},  // the library's value
      // 85 x 0.80 x 0.094 + (100 - 5 - 85 / 1.06 x 0.96) x 0.043 - 0.318
      {"Fat Supplement", 85, 0, 5, 0, 0, 0, 0, 6.848811, 80},
      // 90 x 0.80 x 0.094 - 0.318: nothing but the fatty acids
      {"Fatty Acid Supplement", 90, 10, 5, 0, 0, 0, 0, 6.45, 80},
  };
  for (const Row& r : kRows) {
    // category_de_base is static, so the rows are evaluated without building a model.
    EXPECT_NEAR(NASEM_2020::category_de_base(r.category, 2.5, r.fa, r.cp, r.ash, r.rup, r.rdp, r.dc_rup, r.dc_fa, r.npn),
                r.expected, 5e-5)
        << r.category;
  }
}

// A feed without its own FA digestibility takes 73 % as a fat or fatty-acid supplement and 68 %
// otherwise; a calf's concentrate other than milk takes 81 % whatever its library says.
TEST(NasemFeedLevel, FattyAcidDigestibilityDefaults) {
  struct Row {
    const char* category;
    const char* type;
    const char* animal;
    double library, expected;
  };
  const Row kRows[] = {
      {"Energy Source", "Concentrate", "Lactating Cow", 0, 68},
      {"Fat Supplement", "Concentrate", "Lactating Cow", 0, 73},
      {"Fatty Acid Supplement", "Concentrate", "Lactating Cow", 0, 73},
      {"Fat Supplement", "Concentrate", "Lactating Cow", 90, 90},
      {"Grass/Legume Forage", "Forage", "Lactating Cow", 55, 55},
      {"Energy Source", "Concentrate", "Calf", 60, 81},
      {"Grass/Legume Forage", "Forage", "Calf", 0, 68},
      {"Calf Liquid Feed", "Concentrate", "Calf", 0, 68},
  };
  // The three text columns and eight rows are added by hand, and only the FA digestibility pass is
  // run. No other stage can overwrite TT_dcFdFA here.
  NASEM_2020 m = bare();
  m.OFDSERVER.add_text_column("Fd_Categry");
  m.OFDSERVER.add_text_column("Fd_Type");
  m.OFDSERVER.add_text_column("An_StatePhys");
  m.OFDSERVER.resize(std::size(kRows));
  for (std::size_t k = 0; k < std::size(kRows); ++k) {
    m.OFDSERVER.put_text(k, "Fd_Categry", kRows[k].category);
    m.OFDSERVER.put_text(k, "Fd_Type", kRows[k].type);
    m.OFDSERVER.put_text(k, "An_StatePhys", kRows[k].animal);
    m.OFDSERVER.put(k, "Fd_dcFA", kRows[k].library);
  }
  m.pass_feed_fa_digestibility();
  for (std::size_t k = 0; k < std::size(kRows); ++k) {
    EXPECT_DOUBLE_EQ(m.OFDSERVER.get(k, "TT_dcFdFA"), kRows[k].expected) << k << " " << kRows[k].category;
  }
}

TEST(NasemFeedLevel, FatMineralsAndContents) {
  test::RecordingChannel channel;
  // 0.6 kg FA: C16:1 0.01, C18:1t 0.02, C18:1c 0.15, C18:2 0.2, C18:3 0.04.
  Feed fat{"Energy Source",
           {{"Fd_FA", 6}, {"Fd_C161_FA", 100.0 / 60}, {"FdC181t_FA", 200.0 / 60}, {"FdC181c_FA", 25},
            {"Fd_C182_FA", 100.0 / 3}, {"Fd_C183_FA", 20.0 / 3}, {"Fd_Ca", 0.5}, {"Fd_DM", 50}}};
  // 10 kg DMI at 6 % FA gives 0.6 kg FA. The listed shares of it are 0.01, 0.02, 0.15, 0.2 and
  // 0.04.
  const NASEM_2020 m = run(cow(), {fat}, 10, {1});
  // Unsaturated FA is 0.01 + 0.02 + 0.15 + 0.2 + 0.04 = 0.42. MUFA is the first three, 0.18, and
  // PUFA is the last two, 0.24. Saturated FA is 0.6 - 0.42 = 0.18.
  EXPECT_NEAR(m.Dt_UFAIn, 0.42, 1e-12);
  EXPECT_NEAR(m.Dt_MUFAIn, 0.18, 1e-12);
  EXPECT_NEAR(m.Dt_PUFAIn, 0.24, 1e-12);
  EXPECT_NEAR(m.Dt_SatFAIn, 0.18, 1e-12);
  EXPECT_NEAR(m.Dt_DM, 50, 1e-12);
  // 10 kg × 0.5 % Ca is 0.05 kg, which the model reports as 50.
  EXPECT_NEAR(m.Dt_CaIn, 50, 1e-12);
  EXPECT_NEAR(m.Dt_Ca, 0.5, 1e-12);

  Feed premix{"Vitamin/Mineral", {{"Fd_Mg", 10}}};
  // The expression is simply 50.
  Feed zinc{"Energy Source", {{"Fd_Zn", 50 * 19.8 / 19.8}}};
  // 0.2 kg of premix at 10 % Mg is 0.02 kg, reported as 20. Zinc is 19.8 kg × 50 = 990, and over
  // 20 kg DMI that is 49.5.
  const NASEM_2020 z = run(cow(), {premix, zinc}, 20, {0.2, 19.8});
  EXPECT_NEAR(z.OFDINSERVER.get(0, "Fd_MgIn_min"), 20, 1e-9);
  EXPECT_NEAR(z.Dt_MgIn_min, 20, 1e-9);
  EXPECT_NEAR(z.Dt_ZnIn, 990, 1e-9);
  EXPECT_NEAR(z.Dt_Zn, 49.5, 1e-9);
}

TEST(NasemInfusion, RumenDigestion) {
  NASEM_2020 m = bare();
  m.in.An_BW = 600;
  m.Dt_DMIn = 25;
  m.Dt_NDFIn = 7.5;    // 30 %
  m.Dt_StIn = 6.25;    // 25 %
  m.Dt_CPIn = 4.25;    // 17 %
  m.Dt_ADFIn = 4.5;    // ADF:NDF 0.6
  m.Dt_ForWet = 20;
  m.Dt_ForNDF = 20;
  // Starch 25 % and NDF 30 % of 25 kg DMI drive the rumen digestibilities. An_NIn_g is 4.25 / 6.25
  // × 1000 = 680.
  m.INF_CALCULATIONS();
  EXPECT_NEAR(m.Rum_dcNDF, 47.396, 1e-9);
  EXPECT_NEAR(m.Rum_dcSt, 60.8125, 1e-9);
  EXPECT_DOUBLE_EQ(m.An_DMIn, 25);
  EXPECT_DOUBLE_EQ(m.An_NIn_g, 4.25 * 160);

  NASEM_2020 low = bare();
  low.Dt_DMIn = 5;
  low.Dt_StIn = 1.6;
  low.Dt_ForNDF = 40;
  low.INF_CALCULATIONS();
  // The starch equation gives 102.3644 at this low intake, and the result is held at 100.
  EXPECT_DOUBLE_EQ(low.Rum_dcSt, 100);  // 102.3644 capped

  NASEM_2020 empty = bare();
  // With every input 0, the equations fall back on their constant terms, and no digested NDF is
  // produced.
  empty.INF_CALCULATIONS();
  EXPECT_DOUBLE_EQ(empty.Rum_dcNDF, 0.1);
  EXPECT_DOUBLE_EQ(empty.Rum_dcSt, 70.6);
  EXPECT_DOUBLE_EQ(empty.Rum_DigNDFIn, 0);
}

TEST(NasemPass, WaterAndTractDigestion) {
  NASEM_2020 heifer = bare("Heifer");
  heifer.in.Env_TempCurr = 25;
  heifer.Dt_DMIn = 8;
  heifer.Dt_DM = 50;
  heifer.pass_frame();
  // Heifer water intake at 25 degrees, 8 kg DMI and 50 % DM.
  EXPECT_NEAR(heifer.An_WaIn, 36.29, 0.005);

  NASEM_2020 cow_ = bare();
  cow_.in.Env_TempCurr = 20;
  cow_.pass_frame();
  // With DMI and DM left at 0, the cow's water equation returns only its negative constant part.
  EXPECT_NEAR(cow_.An_WaIn, -75.9, 1e-9);

  NASEM_2020 m = bare();
  m.Dt_NDFIn = 6;
  m.Dt_DigNDFIn_Base = 3;  // 50 %
  m.Dt_DMIn = 20;
  m.Dt_StIn = 6;           // starch share 0.30
  m.An_DMIn_BW = 0.04;
  // NDF digestibility 50 % at base, adjusted for a starch share of 0.30 and an intake of 4 % of
  // body weight, gives 47.09.
  m.pass_tract_digestion();
  EXPECT_NEAR(m.TT_dcNDF, 47.09, 1e-9);
}

TEST(NasemPass, MicrobialAndMetabolisableProtein) {
  NASEM_2020 m = bare();
  m.An_RDPIn = 2.5;
  m.An_RDP = 10;
  m.W.An_RDPIn_g = 2500;
  m.Rum_DigNDFIn = 4;
  m.Rum_DigStIn = 5;
  m.Dt_rOMIn = 6;
  m.Dt_ForNDFIn = 5;
  m.pass_microbial_protein();
  // With RDP intake at 2500, the microbial duodenal CP of 1850.79 leaves an RDP balance of 2500 -
  // 1850.79 = 649.21.
  EXPECT_NEAR(m.W.MiN_Sat_g, 296.13, 0.005);
  EXPECT_NEAR(m.W.Du_MiCP_g, 1850.79, 0.01);
  EXPECT_NEAR(m.Du_idMiTP, 1.2200, 5e-5);
  EXPECT_NEAR(m.An_RDPbal_g, 649.21, 0.01);
  EXPECT_NEAR(m.W.MiN_Lin_g, 495.97, 0.005);
  EXPECT_NEAR(m.W.MiN_Hyp_g, 336.60, 0.005);

  NASEM_2020 capped = bare();
  capped.An_RDPIn = 0.5;
  capped.W.An_RDPIn_g = 500;
  capped.Rum_DigNDFIn = 3;
  capped.Rum_DigStIn = 4;
  capped.pass_microbial_protein();
  // The low RDP and digested OM here bring the saturating microbial N down to 80.
  EXPECT_NEAR(capped.W.MiN_Sat_g, 80, 1e-9);

  NASEM_2020 p = bare();
  p.An_NDF = 30;
  p.Dt_DMIn = 20;
  p.pass_metabolisable_protein();
  // Endogenous faecal CP for NDF 30 % and 20 kg DMI.
  EXPECT_NEAR(p.Fe_CPend_g, 312, 1e-9);

  // The two calf equations differ only in how the 0.8 kg of liquid feed in the 1.5 kg DMI enters
  // the endogenous CP.
  for (const auto& [eqn, expected] : {std::pair{0, 23.94}, std::pair{1, 41.94}}) {
    NASEM_2020 calf = bare("Calf");
    calf.in.Fe_CPend_ClfLiq_eqn = eqn;
    calf.Dt_DMIn_ClfLiq = 0.8;
    calf.An_DMIn = 1.5;
    calf.pass_metabolisable_protein();
    EXPECT_NEAR(calf.Fe_CPend_g, expected, 1e-9);
  }
}

TEST(NasemPass, FattyAcidsEnergyAndGas) {
  test::RecordingChannel channel;
  Feed f{"Energy Source", {{"Fd_FA", 4}, {"Fd_dcFA", 80}, {"Fd_C160_FA", 25}}};
  const NASEM_2020 m = run(cow(), {f}, 10, {1});
  // 10 kg × 4 % FA × 80 % digestibility = 0.32. C16:0 is 25 % of that FA, so 0.4 × 0.25 × 0.8 =
  // 0.08.
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_DigFAIn"), 0.32, 1e-12);
  EXPECT_NEAR(m.OFDINSERVER.get(0, "Fd_DigC160In"), 0.08, 1e-12);

  NASEM_2020 inf = bare();
  inf.Inf_FAIn = 0.5;
  inf.pass_feed_fa_digestibility();
  inf.pass_fa_digestion();
  // Infused FA takes the 73 % digestibility, and 0.5 × 0.73 = 0.365.
  EXPECT_NEAR(inf.An_DigFAIn, 0.365, 1e-12);

  NASEM_2020 npn = bare();
  npn.Dt_NPNCPIn = 0.1;
  npn.W.SI_dcNPNCP = 100;
  npn.pass_frame();
  npn.pass_digestible_energy();
  // NPN CP of 0.1 yields 0.1 × 0.89 = 0.089 of DE. The CP-over-TP gap of 0.565 is 5.65 per unit of
  // that 0.1.
  EXPECT_NEAR(npn.W.Dt_DENPNCPIn, 0.089, 1e-12);
  EXPECT_NEAR(npn.W.Dt_DECPIn - npn.W.Dt_DETPIn, 0.565, 1e-12);

  // The lactating cow's equations (0.294 DMI - 0.347 FA % + 0.0409 digested NDF), and monensin's 5 %
  // less: 5.88 - 1.041 + 1.227 = 6.066 Mcal/day.
  for (const int monensin : {0, 1}) {
    NASEM_2020 g = bare();
    g.in.Monensin_eqn = monensin;
    g.Dt_DMIn = g.An_DMIn = 20;
    g.Dt_FAIn = 0.6;
    g.Dt_FA = 3;
    g.W.Dt_DigNDF = g.An_DigNDF = 30;
    g.pass_gaseous_energy();
    // Monensin takes 5 % off both the diet and the animal figure.
    const double factor = monensin == 1 ? 0.95 : 1.0;
    EXPECT_NEAR(g.Dt_GasEOut, 6.066 * factor, 1e-12) << monensin;
    EXPECT_NEAR(g.An_GasEOut, 6.066 * factor, 1e-12) << monensin;
  }

  // The two gas sets differ by the sign of the heifer's NDF term and the dry cow's constants.
  for (const char* type : {"Heifer", "Dry Cow"}) {
    NASEM_2020 g = bare(type);
    g.Dt_DMIn = g.An_DMIn = 10;
    g.Dt_GEIn = g.An_GEIn = 45;
    g.Dt_NDF = g.An_NDF = 40;
    g.Dt_FAIn = 0.3;
    g.Dt_FA = 3;
    g.pass_gaseous_energy();
    // For the heifer, the NDF term flips sign, so the gap is 2 × 0.0091 × 40 = 0.728. For the dry
    // cow, the gap is 1.38 + (0.0789 - 0.07) × 3 = 1.4067.
    const double expected = std::string(type) == "Heifer" ? 2 * 0.0091 * 40 : 1.38 + (0.0789 - 0.07) * 3;
    EXPECT_NEAR(g.An_GasEOut - g.Dt_GasEOut, expected, 1e-12) << type;
  }
}

}  // namespace
}  // namespace zelk::nasem
