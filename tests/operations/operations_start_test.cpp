#include "operations/operations_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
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
}

TEST_F(OperationsStart, ExistingTablesAreKept) {
  operations_start_checks();
  {
    DbfTable t;
    ASSERT_TRUE(t.open(CDATAROOT + "/MATKUMAD7.DBF"));
    ASSERT_TRUE(t.append());
    t.put("KOD", 7.0);
    ASSERT_TRUE(t.close());
  }
  operations_start_checks();
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/MATKUMAD7.DBF").size(), 1u);
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
  EXPECT_EQ(dbfread_rows(user_table_path()).size(), 1u);
}

}  // namespace
}  // namespace zelk::test
