/*
 * Tests build_mix_programme, which turns MixInputs into a MixProgramme. The inputs are feeds with
 * price, limits and stock, nutrients with limits, a nutrient-by-feed matrix, ratios and groups.
 * The result holds an LP, a status and report rows, and each report row records the LP row it maps
 * to, if any. The tests check the row order and the right-hand sides, with percentages becoming
 * shares of one. They also check when limits split into two rows or vanish, how unknown ratios are
 * reported and the stock and price checks. A final suite covers GETNTRUNCATED's joining of two
 * names.
 */
#include "solver/mix_lp_builder.h"

#include <gtest/gtest.h>

#include "solver/simplex_core.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

// The defaults give a feed with no limits, in stock, with its last field empty.
MixFeed feed(const std::string& name, std::optional<double> price, MixLimits limits = {}, bool in_stock = true) {
  return MixFeed{name, price, limits, in_stock, std::nullopt};
}

// Three feeds, CA and P with a ratio, and a group: the small problem most cases start from.
MixInputs small_problem() {
  MixInputs in;
  in.feeds = {feed("Barley", 0.30), feed("Soybean meal", 0.55), feed("Limestone", 0.05)};
  in.nutrients = {{"WEIGHT", {1.0, {}, {}}}, {"CA", {{}, 0.6, 1.2}}, {"P", {}}, {"CP", {{}, 16.0, {}}}};
  in.matrix = {{1, 1, 1}, {0.05, 0.3, 38.0}, {0.35, 0.65, 0.0}, {11.0, 44.0, 0.0}};
  return in;
}

// The LP matrix is row-major with num_columns entries per row, and this slices out one row.
std::vector<double> lp_row(const MixProgramme& p, std::size_t row) {
  return {p.lp.matrix.begin() + static_cast<std::ptrdiff_t>(row * p.lp.num_columns),
          p.lp.matrix.begin() + static_cast<std::ptrdiff_t>((row + 1) * p.lp.num_columns)};
}

TEST(MixLpBuilder, RowsFollowTheBlockOrder) {
  MixInputs in = small_problem();
  in.feeds[0].limits = {{}, 10.0, 40.0};
  // The blanks around "CA " and " P" still match the nutrients, as the row name "CA/P" shows.
  in.ratios = {{"CA ", " P", {2.0, {}, {}}}};
  in.groups = {{"Grains", {{}, {}, 50.0}, {1.0}}};  // membership shorter than the feeds: padded
  const MixProgramme p = build_mix_programme(in);
  ASSERT_EQ(p.status, MixBuildStatus::Ok);

  // Report rows: 4 nutrients + CA's upper half, the ratio, 4 feed rows, the group.
  std::vector<std::string> names;
  std::vector<std::string> kinds;
  for (const MixReportRow& r : p.rows) {
    names.push_back(r.name);
    kinds.push_back(mix_row_kind_text(r.kind));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"WEIGHT", "CA", "P", "CP", "CA", "CA/P", "Barley", "Soybean meal",
                                             "Limestone", "Barley", "Grains"}));
  EXPECT_EQ(kinds, (std::vector<std::string>{"Fix", "Lower", "None", "Lower", "Upper", "Fix", "Lower", "Lower",
                                             "Lower", "Upper", "Upper"}));
  EXPECT_EQ(p.nutrient_rows, 5u);
  EXPECT_TRUE(p.rows[4].upper_half);
  EXPECT_EQ(p.rows[4].source, 1u);

  // The unlimited P is left out of the programme; every other row has one, in report order.
  EXPECT_FALSE(p.rows[2].lp_row.has_value());
  // LP rows are numbered in report order, skipping rows of kind None: WEIGHT 0, CA 1, CP 2, CA
  // upper 3, ratio 4, three feed lowers 5 to 7, Barley upper 8, Grains 9.
  std::size_t expected = 0;
  for (const MixReportRow& r : p.rows) {
    if (r.kind != MixRowKind::None) {
      EXPECT_EQ(r.lp_row, expected++) << r.name;
    }
  }
  ASSERT_EQ(p.lp.num_rows(), 10u);
  EXPECT_EQ(p.lp.rhs[3], 1.2);                        // CA's upper half
  // CA = 2 P becomes CA - 2 P = 0, so Barley's coefficient is 0.05 - 2 x 0.35.
  EXPECT_EQ(lp_row(p, 4), (std::vector<double>{0.05 - 0.7, 0.3 - 1.3, 38.0}));  // CA - 2 P = 0
  EXPECT_EQ(p.lp.rhs[4], 0.0);
  EXPECT_EQ(p.lp.kind[4], LpRowKind::Fixed);
  // Percent limits become shares of the batch: 10 % gives 0.1.
  EXPECT_DOUBLE_EQ(p.lp.rhs[5], 0.1);                 // Barley >= 10 %
  EXPECT_EQ(p.lp.rhs[6], 0.0);                        // a feed without limits still has x >= 0
  EXPECT_DOUBLE_EQ(p.lp.rhs[8], 0.4);                 // Barley <= 40 %, in the upper block
  EXPECT_EQ(p.lp.kind[8], LpRowKind::Upper);
  EXPECT_EQ(lp_row(p, 9), (std::vector<double>{1.0, 0.0, 0.0}));
  EXPECT_DOUBLE_EQ(p.lp.rhs[9], 0.5);
  // These point at the CA and P rows, 1 and 2.
  EXPECT_EQ(p.rows[5].numerator_row, 1u);
  EXPECT_EQ(p.rows[5].denominator_row, 2u);
}

TEST(MixLpBuilder, FixedLimitWinsAndTinyRatioCoefficientsVanish) {
  MixInputs in = small_problem();
  // Fix 5, lower 3 and upper 8 together keep only the fix.
  in.nutrients[1].limits = {5.0, 3.0, 8.0};
  // Barley's CA value is 2 x P + 5e-9, so its ratio coefficient is 5e-9, which the builder zeroes.
  in.matrix[1] = {2.0 * 0.35 + 5e-9, 0.3, 38.0};
  in.ratios = {{"CA", "P", {{}, 2.0, {}}}};
  const MixProgramme p = build_mix_programme(in);
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  EXPECT_EQ(p.nutrient_rows, 4u);  // no split: the fixed limit alone stays
  EXPECT_EQ(p.rows[1].kind, MixRowKind::Fix);
  EXPECT_EQ(p.lp.rhs[1], 5.0);
  EXPECT_EQ(p.lp.at(3, 0), 0.0);   // 5e-9 is below the ratio row's zero
}

TEST(MixLpBuilder, UnknownRatioNutrientIsLeftOutAndNamed) {
  MixInputs in = small_problem();
  // The three ratios are one with the unknown nutrient MG, one with an empty numerator and CA/P
  // with no limits. Only CA/P gets a report row, of kind None, and its source is its index 2 in
  // the ratio list. Only CA/MG is named as unused, and the empty-named ratio is neither listed nor
  // named.
  in.ratios = {{"CA", "MG", {1.0, {}, {}}}, {"", "P", {1.0, {}, {}}}, {"CA", "P", {}}};
  const MixProgramme p = build_mix_programme(in);
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  std::size_t ratio_rows = 0;
  for (const MixReportRow& r : p.rows) ratio_rows += r.section == MixRowSection::Ratio ? 1 : 0;
  EXPECT_EQ(ratio_rows, 1u);  // only CA/P, as "None"
  EXPECT_EQ(p.rows[p.nutrient_rows].kind, MixRowKind::None);
  EXPECT_EQ(p.rows[p.nutrient_rows].source, 2u);
  EXPECT_EQ(p.unused_ratios, std::vector<std::string>{"CA/MG"});
  EXPECT_NE(unused_ratios_text(p).find("\nCA/MG"), std::string::npos);
  in.ratios.pop_back();
  // With both a lower and an upper limit the ratio would split in two, yet it is named once.
  in.ratios.front().limits = {{}, 1.0, 2.0};  // a split ratio is named once
  EXPECT_EQ(build_mix_programme(in).unused_ratios, std::vector<std::string>{"CA/MG"});
  in.ratios.clear();
  // With no ratios the text is empty, not a heading alone.
  EXPECT_TRUE(unused_ratios_text(build_mix_programme(in)).empty());
}

// The columns field counts priced feeds that are in stock, and it is 0 when the build fails.
struct CheckCase {
  std::string name;
  std::vector<MixFeed> feeds;
  MixBuildStatus status;
  std::size_t columns;
};

// Lets gtest print the case name in failure messages.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class MixLpBuilderChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MixLpBuilderChecks, StockAndPriceChecks) {
  MixInputs in = small_problem();
  in.feeds = GetParam().feeds;
  const MixProgramme p = build_mix_programme(in);
  EXPECT_EQ(p.status, GetParam().status);
  EXPECT_EQ(p.lp.num_columns, GetParam().columns);
}

// The stock check runs before the price check: TwoOutOfStock fails on stock even though all three
// feeds are priced. A price of 0.0 counts as priced.
INSTANTIATE_TEST_SUITE_P(
    Feeds, MixLpBuilderChecks,
    ::testing::Values(
        // Two in stock pass the stock check, then only one is priced.
        CheckCase{"OneOutOfStockOneUnpriced",
                  {feed("A", 1.0), feed("B", 1.0, {}, false), feed("C", std::nullopt)},
                  MixBuildStatus::FewerThanTwoPriced, 0},
        CheckCase{"TwoOutOfStock", {feed("A", 1.0), feed("B", 1.0, {}, false), feed("C", 1.0, {}, false)},
                  MixBuildStatus::FewerThanTwoInStock, 0},
        CheckCase{"ZeroPriceIsAPrice", {feed("A", 0.0), feed("B", 1.0), feed("C", std::nullopt)},
                  MixBuildStatus::Ok, 2},
        CheckCase{"TurkishNamesKept", {feed("Arpa kırması", 0.3), feed("Soya küspesi", 0.5), feed("Mermer tozu", 0.1)},
                  MixBuildStatus::Ok, 3}),
    test::RowName());

// With every nutrient limit removed only one row per feed remains. Soybean's fix of 100 % alone
// sets the batch, so x = 1 and the cost is its price, 0.55.
TEST(MixLpBuilder, NutrientsWithoutLimitsSolveOnTheFeedRowsAlone) {
  MixInputs in = small_problem();
  for (MixNutrient& n : in.nutrients) n.limits = {};
  in.feeds[1].limits.fix = 100.0;
  const MixProgramme p = build_mix_programme(in);
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  EXPECT_EQ(p.lp.num_rows(), 3u);
  const SimplexResult r = solve_lp(p.lp, kMixFeedTolerances);
  ASSERT_TRUE(r.optimal());
  EXPECT_DOUBLE_EQ(r.solution->x[1], 1.0);
  EXPECT_NEAR(r.solution->objective, 0.55, 1e-12);
}

struct NameCase {
  std::string a, b, expected;
};

class Getntruncated : public ::testing::TestWithParam<NameCase> {};

TEST_P(Getntruncated, CutsLongPartsToTwelveCharacters) {
  EXPECT_EQ(GETNTRUNCATED(GetParam().a, GetParam().b), GetParam().expected);
}

// The cases show both names kept whole when their lengths sum to 24 or less (5 + 19, 20 + 2). When
// the sum is over 24, each name is cut to 12 (12 + 13 gives 12 + 12).
INSTANTIATE_TEST_SUITE_P(
    Names, Getntruncated,
    ::testing::Values(NameCase{"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL/ABCDEFGHIJKL"},
                      NameCase{"ABCDEFGHIJKL", "ABCDEFGHIJKLM", "ABCDEFGHIJKL/ABCDEFGHIJKL"},
                      NameCase{"ABCDE", "ABCDEFGHIJKLMNOPQRS", "ABCDE/ABCDEFGHIJKLMNOPQRS"},
                      NameCase{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN", "ABCDEFGHIJKL/ABCDEFGHIJKL"},
                      NameCase{"ABCDEFGHIJKLMNOPQRST", "AB", "ABCDEFGHIJKLMNOPQRST/AB"},
                      // Characters, not bytes: "ş" and "ğ" are one each.
                      NameCase{"Kalsiyumşğıİ", "Fosforşğıİabc", "Kalsiyumşğıİ/Fosforşğıİab"}));

}  // namespace
}  // namespace zelk::test
