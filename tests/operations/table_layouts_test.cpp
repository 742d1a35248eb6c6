// Every table the program creates, read back by an independent reader and compared with the layouts
// written down in tests/fixtures/layouts/ (one "NAME TYPE WIDTH DECIMALS" line per field, "#" lines
// give the reason for a deliberate difference). The expected files are written from the table
// descriptions, not from the program's own field lists, so a changed width in the code shows here.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "shell_api/data_file_create.h"
#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "core/settings_store.h"
#include "operations/operations_start.h"
#include "operations/operations_table.h"
#include "operations/ops_fixture.h"
#include "operations/user_table.h"
#include "support/dbfread.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

// The written layout in the form dbfread_layout gives with decimals: "NAME:T:width:decimals", ";"-joined.
std::string expected_layout(const std::string& file) {
  std::ifstream in(fixture("layouts") / file);
  EXPECT_TRUE(in) << file;
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, type, width, decimals;
    words >> name >> type >> width >> decimals;
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!out.empty()) out += ';';
    out += name + ":" + type + ":" + width + ":" + decimals;
  }
  return out;
}

struct LayoutCase {
  const char* name;
  const char* expected;
  std::string (*table)();  // makes the table the program's way and returns its path
};

std::string in_root(const char* file) { return CDATAROOT + "/" + file; }

std::string problem_file(int kind, const char* file) {
  const std::string path = (home_dir() / file).string();
  EXPECT_TRUE(DATAFILECREATE(path, kind));
  return path;
}

std::string settings_file() {
  REGFREECONTROL store(home_dir().string(), "ZELK_Did27I", settings_store_key());
  EXPECT_EQ(store.RESULT(), 1);
  return (home_dir() / "ZELK_Did27I.ZSF").string();
}

class TableLayouts : public OperationsTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
  }
};

TEST_P(TableLayouts, MatchTheWrittenLayout) {
  EXPECT_EQ(dbfread_layout(GetParam().table(), kWithDecimals), expected_layout(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableLayouts,
    ::testing::Values(
        LayoutCase{"UserTable", "user_table.txt", [] { return user_table_path(); }},
        LayoutCase{"OperationsTable", "operations_table.txt", [] { return operations_table_path(); }},
        LayoutCase{"FormulaRegistry", "formula_registry.txt", [] { return in_root("ZEKFEEDKOD.DBF"); }},
        LayoutCase{"AirDryLibrary", "MATNRC7.DBF.txt", [] { return in_root("MATNRC7.DBF"); }},
        LayoutCase{"DryMatterLibrary", "MATKUMAD7.DBF.txt", [] { return in_root("MATKUMAD7.DBF"); }},
        LayoutCase{"Nrc2001Library", "ZNRC01KUMAD.DBF.txt", [] { return in_root("ZNRC01KUMAD.DBF"); }},
        LayoutCase{"Inra2018Library", "IFUSKUMAD.DBF.txt", [] { return in_root("IFUSKUMAD.DBF"); }},
        LayoutCase{"Nasem21Library", "NASEMKUMAD.DBF.txt", [] { return in_root("NASEMKUMAD.DBF"); }},
        LayoutCase{"AirDryDefinitions", "nutrient_definitions.txt", [] { return in_root("ZMKBMDESC7.DBF"); }},
        LayoutCase{"DryMatterDefinitions", "nutrient_definitions.txt", [] { return in_root("ZTMRBMDESC7.DBF"); }},
        LayoutCase{"Nrc2001Definitions", "nutrient_definitions.txt", [] { return in_root("ZNRC01BMDESC.DBF"); }},
        LayoutCase{"Inra2018Definitions", "nutrient_definitions.txt", [] { return in_root("IFUSBMDESC.DBF"); }},
        LayoutCase{"Nasem21Definitions", "nutrient_definitions.txt", [] { return in_root("NASEMBMDESC.DBF"); }},
        LayoutCase{"ProblemFile", "problem_file.txt", [] { return problem_file(1, "P.ZVD"); }},
        LayoutCase{"CompoundFeedCopy", "problem_file.txt", [] { return problem_file(2, "P.ZKD"); }},
        LayoutCase{"RationCopy", "ration_copy.txt", [] { return problem_file(3, "P.RVD"); }},
        LayoutCase{"SettingsStore", "settings_store.txt", settings_file}),
    test::RowName());

}  // namespace
}  // namespace zelk::test
