/*
 * Checks the starter data: nutrient definitions for every library kind, starter feeds for the
 * DryMatter and AirDry libraries, the CSV parser, and fill_starter_data writing both into a folder
 * of empty tables. Definitions must name the nutrient columns in column order, with sizes and
 * decimals inside the limits checked. Feed values must survive formatting at their column's
 * decimals. Pure compounds are checked against mass shares computed from atomic masses. The last
 * tests read the filled tables back through CRYPTDBSERVER and dbfread, expecting values enciphered
 * on disk and definition tables another reader can parse.
 */
#include "core/library/starter_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>

#include "core/library/crypt_db_server.h"
#include "core/library/csv_text.h"
#include "core/number_cells.h"
#include "platform/dbf/dbf_table.h"
#include "support/dbfread.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Test-name label for each library kind; any value outside the five listed gives an empty string.
std::string kind_label(FeedLibrary kind) {
  switch (kind) {
    case FeedLibrary::DryMatter: return "DryMatter";
    case FeedLibrary::AirDry: return "AirDry";
    case FeedLibrary::Nrc2001: return "Nrc2001";
    case FeedLibrary::Inra2018: return "Inra2018";
    case FeedLibrary::Nasem21: return "Nasem21";
  }
  return "";
}

std::string upper(std::string text) {
  // The unsigned char cast keeps non-ASCII bytes inside the range std::toupper accepts.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string rtrim(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The nutrient column names of a library kind, upper-cased: a definition names its column without
// regard to letter case (the INRA definitions spell "Ca" as the INRA models do, "CA").
std::vector<std::string> nutrient_columns(FeedLibrary kind) {
  // The block starts at the dry-matter column and runs to the end; once in_block turns true it
  // stays true. For DryMatter that gives the 34 names from DM onward.
  const FieldList fields = feed_library_fields(kind);
  std::vector<std::string> names;
  bool in_block = false;
  for (const auto& f : fields) {
    in_block = in_block || f.name == feed_library_info(kind).dry_matter_column;
    if (in_block) names.push_back(upper(f.name));
  }
  return names;
}

class StarterDefinitions : public ::testing::TestWithParam<FeedLibrary> {};

// One definition per nutrient column, in column order, each with a unit the readers can act on.
TEST_P(StarterDefinitions, DescribeEveryNutrientColumnInOrder) {
  // Checks each definition's name and unit length against the 30- and 11-character limits and its
  // decimals against 0 to 4.
  const auto definitions = starter_definitions(GetParam());
  std::vector<std::string> abbreviations;
  for (const StarterDefinition& d : definitions) {
    abbreviations.push_back(upper(d.ABRRE));
    EXPECT_FALSE(d.NAME.empty()) << d.ABRRE;
    EXPECT_LE(d.NAME.size(), 30u) << d.ABRRE;
    EXPECT_FALSE(d.UNIT.empty()) << d.ABRRE;
    EXPECT_LE(d.UNIT.size(), 11u) << d.ABRRE;
    EXPECT_NE(d.UNIT, "%DM") << d.ABRRE << ": the unit conversion would scale it by DM again";
    EXPECT_GE(d.DECIM, 0);
    EXPECT_LE(d.DECIM, 4);
  }
  // Comparing whole vectors checks the number, order and names of the definitions against the
  // nutrient columns at once.
  EXPECT_EQ(abbreviations, nutrient_columns(GetParam()));
}
INSTANTIATE_TEST_SUITE_P(Kinds, StarterDefinitions, ::testing::ValuesIn(kAllFeedLibraries),
                         [](const auto& info) { return kind_label(info.param); });

struct UnitCase {
  const char* label;
  FeedLibrary kind;
  const char* column;
  const char* unit;
};
class StarterUnit : public ::testing::TestWithParam<UnitCase> {};
// The units the ration load, the requirement rows and the models read the values in.
TEST_P(StarterUnit, IsWhatTheReadersExpect) {
  // Matches ABRRE exactly, case included, and checks only the first definition with that name.
  for (const StarterDefinition& d : starter_definitions(GetParam().kind)) {
    if (d.ABRRE == GetParam().column) {
      EXPECT_EQ(d.UNIT, GetParam().unit);
      return;
    }
  }
  // Reached only when no definition carries the column's name.
  ADD_FAILURE() << "no definition of " << GetParam().column;
}
INSTANTIATE_TEST_SUITE_P(
    Units, StarterUnit,
    ::testing::Values(UnitCase{"DryMatterDm", FeedLibrary::DryMatter, "DM", "%"},
                      UnitCase{"DryMatterCp", FeedLibrary::DryMatter, "CP", "%"},
                      UnitCase{"DryMatterNdf", FeedLibrary::DryMatter, "NDF", "%"},
                      UnitCase{"DryMatterCalcium", FeedLibrary::DryMatter, "CALCIUM", "%"},
                      UnitCase{"DryMatterNel", FeedLibrary::DryMatter, "NE_L", "Mcal/kg"},
                      UnitCase{"DryMatterMe", FeedLibrary::DryMatter, "ME_RU", "Mcal/kg"},
                      UnitCase{"DryMatterZinc", FeedLibrary::DryMatter, "ZINC", "mg/kg"},
                      UnitCase{"DryMatterVitaminA", FeedLibrary::DryMatter, "VITA", "IU/kg"},
                      UnitCase{"AirDryPoultryMe", FeedLibrary::AirDry, "ME_PO", "kcal/kg"},
                      UnitCase{"AirDryDcad", FeedLibrary::AirDry, "DCAD", "mEq/kg"},
                      UnitCase{"AirDryElectrolytes", FeedLibrary::AirDry, "ED", "mEq/kg"},
                      UnitCase{"AirDryDigestibleLysine", FeedLibrary::AirDry, "DIG_LYSINE", "%"},
                      UnitCase{"NrcCp", FeedLibrary::Nrc2001, "CP", "% of DM"},
                      UnitCase{"NrcAminoAcid", FeedLibrary::Nrc2001, "LYS", "% of CP"},
                      UnitCase{"NrcAbsorption", FeedLibrary::Nrc2001, "CABIO", "fraction"},
                      UnitCase{"NrcVitaminA", FeedLibrary::Nrc2001, "VITA", "1000 IU/kg"},
                      UnitCase{"NrcVitaminD", FeedLibrary::Nrc2001, "VITD", "1000 IU/kg"},
                      UnitCase{"NrcVitaminE", FeedLibrary::Nrc2001, "VITE", "IU/kg"},
                      UnitCase{"NrcTraceMineral", FeedLibrary::Nrc2001, "ZN", "mg/kg DM"},
                      UnitCase{"InraUfl", FeedLibrary::Inra2018, "UFL", "UFL/kg"},
                      UnitCase{"InraDcad", FeedLibrary::Inra2018, "DCAD", "mEq/kg DM"},
                      UnitCase{"InraVitaminA", FeedLibrary::Inra2018, "VITA", "IU/kg DM"},
                      UnitCase{"NasemMacroMineral", FeedLibrary::Nasem21, "FD_CA", "% of DM"},
                      UnitCase{"NasemTraceMineral", FeedLibrary::Nasem21, "FD_ZN", "mg/kg DM"},
                      UnitCase{"NasemVitaminA", FeedLibrary::Nasem21, "FD_VITA", "IU/kg DM"},
                      UnitCase{"NasemAminoAcid", FeedLibrary::Nasem21, "FD_LYS_CP", "% of CP"}),
    [](const auto& info) { return info.param.label; });

class StarterFeeds : public ::testing::TestWithParam<FeedLibrary> {};
// 30 to 40 named feeds, each value in a column of the layout and no finer than the column shows it,
// so the library cells hold exactly the values of the sources.
TEST_P(StarterFeeds, FitTheLibrary) {
  const auto feeds = starter_feeds(GetParam());
  EXPECT_GE(feeds.size(), 30u);
  EXPECT_LE(feeds.size(), 40u);
  // Maps each definition's ABRRE to its DECIM, the decimals the library cell shows.
  std::map<std::string, int> decimals;
  for (const auto& d : starter_definitions(GetParam())) decimals[d.ABRRE] = d.DECIM;
  std::set<std::string> names;
  for (const StarterFeed& feed : feeds) {
    EXPECT_TRUE(names.insert(feed.name).second) << feed.name;
    EXPECT_LE(feed.name.size(), 30u) << feed.name;
    EXPECT_FALSE(feed.group.empty()) << feed.name;
    EXPECT_LE(feed.group.size(), 11u) << feed.name;
    EXPECT_GT(feed.price, 0.0) << feed.name;
    // Every feed must give a DM value.
    EXPECT_TRUE(feed.values.count("DM")) << feed.name;
    for (const auto& [column, value] : feed.values) {
      // A value under a column with no definition stops the test, since the decimals lookup would
      // be meaningless.
      ASSERT_TRUE(decimals.count(column)) << feed.name << ": " << column;
      // Formatting the value at the column's decimals and parsing it back must give the value
      // exactly; a figure with more decimals than DECIM would not read back equal.
      EXPECT_EQ(cell_value(starter_cell(value, decimals[column])), value) << feed.name << ": " << column;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Regular, StarterFeeds, ::testing::Values(FeedLibrary::DryMatter, FeedLibrary::AirDry),
                         [](const auto& info) { return kind_label(info.param); });

TEST(StarterFeedGroups, ForagesAreRoughageAndOnlyInTheDryMatterLibrary) {
  std::set<std::string> dry_matter_groups;
  for (const StarterFeed& feed : starter_feeds(FeedLibrary::DryMatter)) dry_matter_groups.insert(feed.group);
  // The DryMatter feeds use exactly these two groups; no AirDry feed is roughage, and the other
  // three kinds ship no feeds.
  EXPECT_EQ(dry_matter_groups, (std::set<std::string>{"Kesif", "Roughage"}));
  for (const StarterFeed& feed : starter_feeds(FeedLibrary::AirDry)) EXPECT_NE(feed.group, "Roughage") << feed.name;
  EXPECT_TRUE(starter_feeds(FeedLibrary::Nrc2001).empty());
  EXPECT_TRUE(starter_feeds(FeedLibrary::Inra2018).empty());
  EXPECT_TRUE(starter_feeds(FeedLibrary::Nasem21).empty());
}

// Mass shares from standard atomic masses.
constexpr double kCa = 40.078, kP = 30.974, kNa = 22.990, kCl = 35.453, kMg = 24.305, kS = 32.06;
// Atomic masses, in g/mol, used to build the compound formulas below.
constexpr double kC = 12.011, kO = 15.999, kH = 1.008, kN = 14.007;
// Lysine is C6H14N2O2, about 146.19; methionine is C5H11NO2S, about 149.21.
constexpr double kLysine = 6 * kC + 14 * kH + 2 * kN + 2 * kO;
constexpr double kMethionine = 5 * kC + 11 * kH + kN + 2 * kO + kS;

struct PureCase {
  const char* label;
  FeedLibrary kind;
  const char* feed;
  const char* column;
  double percent;
  // The default allows 0.00051, just over half of the third decimal; cases that check a rounded
  // stated figure pass a wider tolerance.
  double tolerance = 0.00051;  // half the last decimal the library shows; more for the stated figures
};
class PureCompound : public ::testing::TestWithParam<PureCase> {};
TEST_P(PureCompound, HoldsWhatItsFormulaGives) {
  const PureCase& c = GetParam();
  // Finds the feed by exact name and checks only the first match.
  for (const StarterFeed& feed : starter_feeds(c.kind)) {
    if (feed.name != c.feed) continue;
    ASSERT_TRUE(feed.values.count(c.column));
    EXPECT_NEAR(feed.values.at(c.column), c.percent, c.tolerance) << c.feed << " " << c.column;
    return;
  }
  ADD_FAILURE() << "no feed " << c.feed;
}
INSTANTIATE_TEST_SUITE_P(
    Formulas, PureCompound,
    ::testing::Values(
        PureCase{"LimestoneCalcium", FeedLibrary::AirDry, "Calcium carbonate, pure", "CALCIUM",
                 100 * kCa / (kCa + kC + 3 * kO)},
        PureCase{"LimestoneCalciumDryMatter", FeedLibrary::DryMatter, "Calcium carbonate, pure", "CALCIUM", 40.04, 0.0051},
        PureCase{"SaltSodium", FeedLibrary::AirDry, "Sodium chloride, pure", "SODIUM", 39.34, 0.0051},
        PureCase{"SaltChlorine", FeedLibrary::DryMatter, "Sodium chloride, pure", "CHLORINE", 100 * kCl / (kNa + kCl)},
        PureCase{"BicarbonateSodium", FeedLibrary::AirDry, "Sodium bicarbonate, pure", "SODIUM",
                 100 * kNa / (kNa + kH + kC + 3 * kO)},
        PureCase{"MagnesiaMagnesium", FeedLibrary::DryMatter, "Magnesium oxide, pure", "MAGNESIUM", 100 * kMg / (kMg + kO)},
        PureCase{"DicalciumPhosphorus", FeedLibrary::AirDry, "Dicalcium phosphate, pure", "TPHOSFOR",
                 100 * kP / (kCa + kH + kP + 4 * kO + 2 * (2 * kH + kO))},
        PureCase{"MonocalciumPhosphorus", FeedLibrary::AirDry, "Monocalcium phosphate, pure", "TPHOSFOR",
                 100 * 2 * kP / (kCa + 2 * (2 * kH + kP + 4 * kO) + 2 * kH + kO)},
        PureCase{"LysineHydrochloride", FeedLibrary::AirDry, "L-Lysine HCl, pure", "LYSINE", 80.0, 0.051},
        PureCase{"LysineHydrochlorideExact", FeedLibrary::AirDry, "L-Lysine HCl, pure", "LYSINE",
                 100 * kLysine / (kLysine + kH + kCl)},
        PureCase{"MethionineSulphur", FeedLibrary::AirDry, "DL-Methionine, pure", "SULFUR", 100 * kS / kMethionine},
        PureCase{"MethionineProtein", FeedLibrary::AirDry, "DL-Methionine, pure", "CP", 6.25 * 100 * kN / kMethionine, 0.0051},
        PureCase{"UreaProtein", FeedLibrary::DryMatter, "Urea, pure", "CP", 6.25 * 100 * 2 * kN / (kC + kO + 2 * (kN + 2 * kH)), 0.0051}),
    [](const auto& info) { return info.param.label; });

TEST(CsvText, ReadsQuotedFieldsAndLineEnds) {
  // Covers CRLF and LF line ends, a quoted comma, doubled quotes inside quotes, a blank line that
  // yields no record and a trailing empty field, which leaves 3 records.
  const auto records = parse_csv("A,B\r\n\"Salt, pure\",\"say \"\"hi\"\"\"\n\nx,\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1], (CsvRecord{"Salt, pure", "say \"hi\""}));
  EXPECT_EQ(records[2], (CsvRecord{"x", ""}));
}

// The tables of one operation folder, created empty the way the start-up creates them.
void create_empty_tables(const std::string& folder) {
  // Each kind gets its library table and its definition table; the create calls are asserted
  // false, as for tables that are used afterwards.
  fs::create_directories(folder);
  for (FeedLibrary kind : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(kind);
    ASSERT_FALSE(DbfTable::create(folder + "/" + info.table_file, feed_library_fields(kind)));
    ASSERT_FALSE(DbfTable::create(folder + "/" + info.definition_file, nutrient_definition_fields()));
  }
}

// Every starter feed read back through the enciphering server equals its source, value by value; a
// column without data stays blank.
TEST(StarterLibrary, ReadsBackThroughTheEncipheringServer) {
  // A folder name with non-ASCII characters checks that paths outside ASCII work.
  const std::string folder = (home_dir() / "Çiftlik İşletmesi").string();
  create_empty_tables(folder);
  fill_starter_data(folder);
  for (FeedLibrary kind : {FeedLibrary::DryMatter, FeedLibrary::AirDry}) {
    const FeedLibraryInfo& info = feed_library_info(kind);
    const auto feeds = starter_feeds(kind);
    CRYPTDBSERVER server;
    ASSERT_TRUE(server.INIT(folder + "/" + info.table_file, false, true));
    ASSERT_EQ(server.record_count(), feeds.size());
    std::size_t r = 0;
    // r advances with skip(), so record r is compared with feeds[r]: records must follow
    // starter_feeds order.
    for (server.go_top(); !server.eof(); server.skip(), ++r) {
      const StarterFeed& feed = feeds[r];
      EXPECT_EQ(rtrim(std::get<std::string>(server.FIELDGET("YM_ADI"))), feed.name);
      EXPECT_EQ(cell_value(std::get<std::string>(server.FIELDGET("FIATI"))), feed.price) << feed.name;
      // KOD counts from 1 in record order.
      EXPECT_EQ(std::get<double>(server.FIELDGET("KOD")), static_cast<double>(r + 1));
      if (kind == FeedLibrary::AirDry) {
        EXPECT_EQ(std::get<bool>(server.FIELDGET("STOKDA")), true);
      }
      for (const std::string& column : nutrient_columns(kind)) {
        const std::string cell = std::get<std::string>(server.FIELDGET(column));
        const auto value = feed.values.find(column);
        if (value == feed.values.end()) {
          // A column the feed gives no value for holds 11 spaces, the full nutrient width.
          EXPECT_EQ(cell, std::string(11, ' ')) << feed.name << ": " << column;
        } else {
          EXPECT_EQ(cell_value(cell), value->second) << feed.name << ": " << column;
        }
      }
    }
  }
  // The values are stored enciphered: no stored cell of a nutrient column reads as a number.
  DbfTable raw;
  ASSERT_TRUE(raw.open(folder + "/MATKUMAD7.DBF", {.read_only = true}));
  // The raw CP cell of the first DryMatter record contains no digit at all.
  EXPECT_EQ(raw.get_raw(raw.field_pos("CP")).find_first_of("0123456789"), std::string::npos);
}

// The definition tables as another reader sees them: one record per nutrient column, ABRRE the
// column names in order, NUM counting up, no blank unit.
TEST(StarterLibrary, DefinitionTablesReadInAnotherReader) {
  const std::string folder = (home_dir() / "Base").string();
  create_empty_tables(folder);
  fill_starter_data(folder);
  for (FeedLibrary kind : kAllFeedLibraries) {
    // dbfread gives each record as text fields: field 0 must count 1, 2 and so on, field 2 must be
    // the column name and field 3 must not be blank.
    const auto records = dbfread_records(folder + "/" + feed_library_info(kind).definition_file);
    const auto columns = nutrient_columns(kind);
    ASSERT_EQ(records.size(), columns.size()) << kind_label(kind);
    for (std::size_t k = 0; k < records.size(); ++k) {
      ASSERT_EQ(records[k].size(), 5u);
      EXPECT_EQ(records[k][0], std::to_string(k + 1));
      EXPECT_EQ(upper(records[k][2]), columns[k]);
      EXPECT_FALSE(records[k][3].empty()) << columns[k];
    }
  }
  // Kinds whose feed values may not ship keep their library as it was.
  for (FeedLibrary kind : {FeedLibrary::Nrc2001, FeedLibrary::Inra2018, FeedLibrary::Nasem21}) {
    DbfTable table;
    ASSERT_TRUE(table.open(folder + "/" + feed_library_info(kind).table_file, {.read_only = true}));
    // No feed records were written to these libraries.
    EXPECT_EQ(table.record_count(), 0u) << kind_label(kind);
  }
}

}  // namespace
}  // namespace zelk::test
