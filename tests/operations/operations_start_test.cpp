#include "operations/operations_start.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "core/problem/example_problems.h"
#include "operations/logon.h"
#include "operations/operations_table.h"
#include "operations/ops_fixture.h"
#include "operations/user_table.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using OperationsStart = OperationsTest;

TEST_F(OperationsStart, FreshMachineGetsEveryTableInItsLayout) {
  ASSERT_FALSE(fs::exists(CDATAROOT));
  operations_start_checks();
  EXPECT_TRUE(fs::is_directory(CDATAROOT + "/Data"));
  EXPECT_EQ(dbfread_layout(user_table_path()), layout_text(user_table_fields()));
  EXPECT_EQ(dbfread_layout(operations_table_path()), layout_text(ISLTMLRDBFSTRUCT()));
  EXPECT_EQ(dbfread_layout(CDATAROOT + "/ZEKFEEDKOD.DBF"), layout_text(DATAKDBFSTRUCT()));
  for (FeedLibrary library : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(library);
    EXPECT_EQ(dbfread_layout(CDATAROOT + "/" + info.table_file), layout_text(feed_library_fields(library)));
    EXPECT_EQ(dbfread_layout(CDATAROOT + "/" + info.definition_file), layout_text(nutrient_definition_fields()));
  }
  for (const char* file : kOperationLibraryFiles) EXPECT_TRUE(fs::exists(CDATAROOT + "/" + file)) << file;
  EXPECT_TRUE(files_containing("KM57").empty());
  for (const char* folder : {"Temp_Data", "Html_Out", "PDF_Out", "Excel_Out", "Logo_In"}) {
    const fs::path path = CDATAROOT + "/" + folder;
    EXPECT_TRUE(fs::is_directory(path)) << folder;
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
}

TEST_F(OperationsStart, ExistingTablesAreKept) {
  operations_start_checks();
  const std::size_t starter_feeds = dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").size();
  {
    DbfTable t;
    ASSERT_TRUE(t.open(CDATAROOT + "/MATKUMAD7.DBF"));
    ASSERT_TRUE(t.append());
    t.put("KOD", 7.0);
    ASSERT_TRUE(t.close());
  }
  operations_start_checks();
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").size(), starter_feeds + 1);
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
  EXPECT_EQ(dbfread_rows(user_table_path()).size(), 1u);
}

// Every file under the data root with its bytes.
std::map<std::string, std::string> data_root_bytes() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(CDATAROOT)) {
    if (entry.is_regular_file()) files[entry.path().string()] = read_bytes(entry.path());
  }
  return files;
}

// The first start and the Base log-on fill every definition table and the regular libraries, and
// put the ten example problems the Base registry names into the Base Data folder; a second start
// and log-on change no byte.
TEST_F(OperationsStart, FirstStartShipsTheStarterDataAndTheSecondChangesNothing) {
  operations_start_checks();
  ASSERT_TRUE(complete_logon("Base", {}));
  for (FeedLibrary library : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(library);
    const auto rows = dbfread_rows(CDATAROOT + "/" + info.definition_file);
    ASSERT_EQ(rows.size(), starter_definitions(library).size()) << info.definition_file;
    const FieldList fields = feed_library_fields(library);
    const auto first = fields.size() - rows.size();
    EXPECT_EQ(fields[first].name, info.dry_matter_column);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      // NUM|NAME|ABRRE|UNIT|DECIM
      std::vector<std::string> cells;
      std::istringstream row(rows[k]);
      for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
      ASSERT_EQ(cells.size(), 5u) << rows[k];
      EXPECT_EQ(cells[0], std::to_string(k + 1));
      // A definition names its column without regard to letter case ("CA" for the INRA table's "Ca").
      const auto upper = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
      };
      EXPECT_EQ(upper(cells[2]), upper(fields[first + k].name));
      EXPECT_FALSE(cells[3].empty()) << rows[k];
    }
  }
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").size(), starter_feeds(FeedLibrary::DryMatter).size());
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/MATNRC7.DBF").size(), starter_feeds(FeedLibrary::AirDry).size());
  for (const auto& row : dbfread_rows(CDATAROOT + "/ZEKFEEDKOD.DBF")) {
    const std::string file = row.substr(row.rfind('|') + 1);
    EXPECT_TRUE(fs::exists(CDATAROOT + "/Data/" + file)) << file;
  }

  const auto before = data_root_bytes();
  operations_start_checks();
  ASSERT_TRUE(complete_logon("Base", {}));
  EXPECT_TRUE(before == data_root_bytes());
}

// Only an empty definition table is filled, and only the library whose definitions were filled in
// the same step and that names no feed gets the starter feeds.
TEST_F(OperationsStart, WritesOnlyWhatIsMissingOrEmpty) {
  fs::create_directories(CDATAROOT + "/Data");
  {
    // A definition table of the user's own, with one record.
    ASSERT_FALSE(DbfTable::create(CDATAROOT + "/ZTMRBMDESC7.DBF", nutrient_definition_fields()));
    DbfTable own;
    ASSERT_TRUE(own.open(CDATAROOT + "/ZTMRBMDESC7.DBF"));
    ASSERT_TRUE(own.append() && own.put("NUM", 1.0) && own.put("ABRRE", std::string("DM")) &&
                own.put("UNIT", std::string("%")));
    ASSERT_TRUE(own.close());
    // An air-dry library holding a feed of the user's, beside empty definitions.
    ASSERT_FALSE(DbfTable::create(CDATAROOT + "/MATNRC7.DBF", HKM_STRCREATE()));
    DbfTable library;
    ASSERT_TRUE(library.open(CDATAROOT + "/MATNRC7.DBF"));
    ASSERT_TRUE(library.append() && library.put("KOD", 1.0) && library.put("YM_ADI", std::string("Kendi yemim")));
    ASSERT_TRUE(library.close());
  }
  const std::string own_definitions = read_bytes(CDATAROOT + "/ZTMRBMDESC7.DBF");
  const std::string own_library = read_bytes(CDATAROOT + "/MATNRC7.DBF");
  operations_start_checks();
  EXPECT_EQ(read_bytes(CDATAROOT + "/ZTMRBMDESC7.DBF"), own_definitions);
  EXPECT_TRUE(dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").empty()) << "its definitions were not filled now";
  EXPECT_EQ(read_bytes(CDATAROOT + "/MATNRC7.DBF"), own_library);
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/ZMKBMDESC7.DBF").size(), starter_definitions(FeedLibrary::AirDry).size());

  // A library emptied on purpose while its definitions stay is left empty.
  ASSERT_FALSE(DbfTable::create(CDATAROOT + "/MATNRC7.DBF", HKM_STRCREATE()));
  const std::string emptied = read_bytes(CDATAROOT + "/MATNRC7.DBF");
  operations_start_checks();
  ASSERT_TRUE(complete_logon("Base", {}));
  EXPECT_EQ(read_bytes(CDATAROOT + "/MATNRC7.DBF"), emptied);
}

// An example problem the user replaced keeps the user's content.
TEST_F(OperationsStart, ExampleFilesAreNeverWrittenOver) {
  fs::create_directories(CDATAROOT + "/Data");
  std::ofstream(CDATAROOT + "/Data/EXAMPLE3.ZVD") << "mine";
  operations_start_checks();
  EXPECT_EQ(read_bytes(CDATAROOT + "/Data/EXAMPLE3.ZVD"), "mine");
  EXPECT_TRUE(fs::exists(CDATAROOT + "/Data/EXAMPLE4.ZVD"));
}

// The log-on fills the definitions of the chosen operation when they are empty, with the starter
// feeds of its empty regular library.
TEST_F(OperationsStart, LogOnFillsEmptyDefinitionsOfTheOperation) {
  operations_start_checks();
  ASSERT_FALSE(DbfTable::create(CDATAROOT + "/ZTMRBMDESC7.DBF", nutrient_definition_fields()));
  ASSERT_FALSE(DbfTable::create(CDATAROOT + "/MATKUMAD7.DBF", KMM_STRCREATE()));
  ASSERT_TRUE(complete_logon("Base", {}));
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/ZTMRBMDESC7.DBF").size(), starter_definitions(FeedLibrary::DryMatter).size());
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").size(), starter_feeds(FeedLibrary::DryMatter).size());
}

}  // namespace
}  // namespace zelk::test
