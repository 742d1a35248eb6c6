/*
 * Checks the column layouts of the five feed libraries and the name rules used to find columns.
 * Each LayoutCase gives a layout function, its library, the total column count, the number of key
 * columns and their names. Key columns must come first, with the dry-matter column right after
 * them, and every later column must be a width-11 character field with no decimals. Other tests
 * cover the duplicated INRA amino-acid names, lookup of a library by file name, and how
 * nutrient_column matches a nutrient name to a column.
 */
#include "core/library/feed_library_layouts.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/dbf/dbf_layout.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// columns is the full field count; key_columns counts the leading fields listed, in order, in
// keys, and the nutrient block starts right after them.
struct LayoutCase {
  const char* name;
  FieldList (*layout)();
  FeedLibrary library;
  int columns;
  int key_columns;
  std::vector<std::string> keys;
};

class FeedLibraryLayout : public ::testing::TestWithParam<LayoutCase> {};

// Lookups by name go through the table layer's own rule (first of that name, case ignored).
int position_of(const FieldList& fields, const std::string& name) { return DbfLayout(fields).field_pos(name); }

TEST_P(FeedLibraryLayout, HasItsKeyColumnsThenElevenWideNutrients) {
  const auto& c = GetParam();
  const FieldList fields = c.layout();
  ASSERT_EQ(static_cast<int>(fields.size()), c.columns);
  const auto& info = feed_library_info(c.library);
  // field_pos is 1-based, so the dry-matter column sits at key_columns + 1; for DryMatter, with 4
  // keys, that is position 5.
  EXPECT_EQ(position_of(fields, info.dry_matter_column), c.key_columns + 1);
  // fields is a 0-based vector, so key i is compared with fields[i].
  for (int i = 0; i < c.key_columns; ++i) EXPECT_EQ(fields[static_cast<std::size_t>(i)].name, c.keys[static_cast<std::size_t>(i)]);
  for (std::size_t i = static_cast<std::size_t>(c.key_columns); i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].type, 'C') << fields[i].name;
    EXPECT_EQ(fields[i].width, 11) << fields[i].name;
    EXPECT_EQ(fields[i].decimals, 0) << fields[i].name;
    // Names are held to 10 characters, the limit of a dBASE header field name.
    EXPECT_LE(fields[i].name.size(), 10u) << fields[i].name;
  }
  // The record-number column of the starter record is numeric and a key column.
  const int code = position_of(fields, info.record_number_column);
  // A found column has a positive 1-based position; code - 1 turns it into a vector index.
  ASSERT_GT(code, 0);
  EXPECT_LE(code, c.key_columns);
  EXPECT_EQ(fields[static_cast<std::size_t>(code - 1)].type, 'N');
}

TEST_P(FeedLibraryLayout, PlainColumnsAreKeyColumns) {
  const auto& c = GetParam();
  const FieldList fields = c.layout();
  // Every name the library lists as a plain column must resolve to a position inside the key
  // block, never in the nutrient block.
  for (const auto& plain : feed_library_plain_columns(c.library)) {
    const int pos = position_of(fields, plain);
    EXPECT_GT(pos, 0) << plain;
    EXPECT_LE(pos, c.key_columns) << plain;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, FeedLibraryLayout,
    ::testing::Values(
        LayoutCase{"DryMatter", KMM_STRCREATE, FeedLibrary::DryMatter, 38, 4, {"KOD", "YM_ADI", "FIATI", "GRUBU"}},
        LayoutCase{"AirDry", HKM_STRCREATE, FeedLibrary::AirDry, 89, 6,
                   {"KOD", "YM_ADI", "FIATI", "STOKDA", "GRUBU", "WEIGHT"}},
        LayoutCase{"Nrc2001", NRCMAT_STRUCTCREATE, FeedLibrary::Nrc2001, 95, 5,
                   {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"}},
        LayoutCase{"Inra2018", INMAT_STRCREATE, FeedLibrary::Inra2018, 112, 8,
                   {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI"}},
        LayoutCase{"Nasem21", NASMAT_STRUCTCREATE, FeedLibrary::Nasem21, 86, 7,
                   {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC", "FD_PRICE"}}),
    test::RowName());

TEST(FeedLibraryLayout, InraDigestibleAminoAcidsStandTwiceAndTheFirstIsFoundByName) {
  const FieldList fields = INMAT_STRCREATE();
  // Each of these three names must appear exactly twice in the INRA layout.
  for (const char* name : {"LysDI", "MetDI", "HisDI"}) {
    int count = 0;
    for (const auto& f : fields) count += f.name == name ? 1 : 0;
    EXPECT_EQ(count, 2) << name;
  }
  // Seventh nutrient column (eight key columns before it), not the seventy-fifth.
  EXPECT_EQ(position_of(fields, "LysDI"), 8 + 7);
  // Lookup ignores case, so the lower-case name finds the same first column.
  EXPECT_EQ(position_of(fields, "lysdi"), 8 + 7);
  // Index 8 + 75 - 1 is 0-based, so it is the seventy-fifth nutrient column: the second LysDI,
  // which lookup by name never reaches.
  EXPECT_EQ(fields[8 + 75 - 1].name, "LysDI");
}

TEST(FeedLibraryLayout, OtherNamesAreUniquePerTable) {
  for (FeedLibrary library : kAllFeedLibraries) {
    std::set<std::string> seen;
    for (const auto& f : feed_library_fields(library)) {
      // Only the three names shown to repeat are exempt; every other name may appear once per
      // table.
      if (f.name == "LysDI" || f.name == "MetDI" || f.name == "HisDI") continue;
      EXPECT_TRUE(seen.insert(f.name).second) << f.name;
    }
  }
}

TEST(FeedLibraryLayout, TablesAreKnownByTheirExactFileName) {
  // Lookup by file name is case-sensitive, unlike field lookup: the lower-case name and an unknown
  // name both give nullptr.
  ASSERT_NE(feed_library_by_file("MATKUMAD7.DBF"), nullptr);
  EXPECT_EQ(feed_library_by_file("MATKUMAD7.DBF")->library, FeedLibrary::DryMatter);
  EXPECT_EQ(feed_library_by_file("matkumad7.dbf"), nullptr);
  EXPECT_EQ(feed_library_by_file("OTHER.DBF"), nullptr);
}

// Which column a problem's nutrient row reads: its own name first, then another case, then the name
// without hyphens; never a column that only begins like it.
TEST(NutrientColumn, SameNameThenAnyCaseThenWithoutHyphens) {
  // 0-based indexes: KOD 0, DM 1, Ca 2, CA 3, CAABS 4, VitA 5, VITD 6, VIT_E 7.
  const std::vector<std::string> columns = {"KOD", "DM", "Ca", "CA", "CAABS", "VitA", "VITD", "VIT_E"};
  // Traces: "CA" matches index 3 exactly before "Ca" is considered; "ca" has no exact match, so
  // the first any-case match is Ca at 2; "VIT-A" becomes VITA and matches VitA at 5 ignoring case;
  // "VIT-E" becomes VITE, which VIT_E does not equal; "CAAB" and "C" only begin like a column;
  // "DM-" becomes DM at 1.
  const struct {
    const char* nutrient;
    std::optional<std::size_t> column;
  } cases[] = {{"CA", 3},          {"Ca", 2},          {"ca", 2},          {"CAABS", 4},  {"VITA", 5},
               {"VIT-A", 5},       {"VIT-D", 6},       {"vit-d", 6},       {"VIT-E", std::nullopt},
               {"C", std::nullopt}, {"CAAB", std::nullopt}, {"DM-", 1},    {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(nutrient_column(columns, c.nutrient), c.column) << c.nutrient;
  // An empty column list gives no match for any name.
  EXPECT_EQ(nutrient_column({}, "VIT-A"), std::nullopt);
}

}  // namespace
}  // namespace zelk
