/*
 * Tests the operations table and the current-operation globals. ISISLETMEEXIST creates the table
 * with a Base row when it is missing and removes rows with blank codes. It sets LCOKISLETME only
 * when a code other than Base remains. TEMRASDBFKONT creates the Base registry with its example
 * rows. is_usable_operation_code, operation_root and set_current_operation must agree on which
 * codes may name a folder.
 */
#include "operations/operations_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "core/operation_globals.h"
#include "operations/ops_fixture.h"
#include "operations/ops_text.h"
#include "platform/dbf/path_lookup.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using OperationsTable = OperationsTest;

// Appends records that set only OPERCODE. A failed ASSERT here returns from this helper, not from
// the calling test.
void append_codes(const std::vector<std::string>& codes) {
  DbfTable t;
  ASSERT_TRUE(t.open(operations_table_path()));
  for (const auto& code : codes) {
    ASSERT_TRUE(t.append());
    t.put("OPERCODE", code);
  }
  ASSERT_TRUE(t.close());
}

class OperationsTableStart : public OperationsTest {
 protected:
  // Only the data root is made, so each case meets the missing tables without any start-up checks
  // having run.
  void SetUp() override {
    OperationsTest::SetUp();
    fs::create_directories(CDATAROOT);
  }
};

TEST_F(OperationsTableStart, MissingTableIsCreatedWithTheBaseRow) {
  // Set beforehand so the case proves ISISLETMEEXIST clears the flag when Base is the only
  // operation.
  LCOKISLETME = true;
  ASSERT_TRUE(ISISLETMEEXIST());
  EXPECT_FALSE(LCOKISLETME);
  EXPECT_EQ(dbfread_layout(operations_table_path()), layout_text(ISLTMLRDBFSTRUCT()));
  const auto rows = dbfread_rows(operations_table_path());
  ASSERT_EQ(rows.size(), 1u);
  // Rows read back as "|"-joined cells, so the first cell is the code "Base".
  EXPECT_EQ(rows[0].substr(0, 5), "Base|");
}

TEST_F(OperationsTableStart, BlankCodesAreRemovedAndOnlyRealOperationsCount) {
  ASSERT_TRUE(ISISLETMEEXIST());
  // Both codes are blank once trimmed, so the next check deletes them and one row is left.
  append_codes({"", "   "});
  ASSERT_TRUE(ISISLETMEEXIST());
  EXPECT_FALSE(LCOKISLETME);
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
  // FARM1 is kept and makes LCOKISLETME true; the blank " " row is deleted, leaving Base and
  // FARM1.
  append_codes({"FARM1", " "});
  ASSERT_TRUE(ISISLETMEEXIST());
  EXPECT_TRUE(LCOKISLETME);
  EXPECT_EQ(operation_codes(), (std::vector<std::string>{"Base", "FARM1"}));
}

TEST_F(OperationsTableStart, BaseRegistryIsCreatedWithItsExamplesOnce) {
  // Called twice: the second call finds the registry and leaves its 10 rows as they are.
  ASSERT_TRUE(TEMRASDBFKONT());
  const std::string registry = CDATAROOT + "/ZEKFEEDKOD.DBF";
  EXPECT_EQ(dbfread_rows(registry).size(), 10u);
  ASSERT_TRUE(TEMRASDBFKONT());
  EXPECT_EQ(dbfread_rows(registry).size(), 10u);
}

struct CodeCase {
  const char* name;
  const char* code;
  bool usable;
};

class OperationCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(OperationCode, OnlyCodesThatStayInsideTheirFolderAreUsable) {
  const CodeCase& c = GetParam();
  // Trimmed codes of 1 to 15 characters without "/", "\" or ".." are usable. The 15-letter case
  // passes and the 16-letter case fails.
  EXPECT_EQ(is_usable_operation_code(c.code), c.usable);
  const std::string root = operation_root(c.code);
  if (c.usable) {
    // A usable code's root is the Isletme folder under the data root plus the trimmed code.
    EXPECT_EQ(root, CDATAROOT + "/Isletme/" + ops_trim(c.code));
  } else {
    EXPECT_TRUE(root.empty());
    // A refused code gives an empty root and cannot be made current.
    EXPECT_FALSE(set_current_operation(c.code));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, OperationCode,
    ::testing::Values(CodeCase{"Plain", "FARM1", true}, CodeCase{"Blanks", "  FARM1 ", true},
                      CodeCase{"Turkish", "ÇİFTLİK", true}, CodeCase{"FifteenLetters", "ABCDEFGHIJKLMNO", true},
                      CodeCase{"SixteenLetters", "ABCDEFGHIJKLMNOP", false}, CodeCase{"Parent", "../x", false},
                      CodeCase{"DotDot", "..", false}, CodeCase{"Slash", "a/b", false},
                      CodeCase{"Backslash", "a\\b", false}, CodeCase{"Empty", "  ", false}),
    test::RowName());

TEST_F(OperationsTable, CurrentOperationSetsFoldersAndSearchPath) {
  // Base lives directly in the data root, not under Isletme.
  ASSERT_TRUE(set_current_operation("Base"));
  EXPECT_EQ(CISLPATH, CDATAROOT);
  EXPECT_EQ(CDATAPATH, CDATAROOT + "/Data");
  ASSERT_TRUE(set_current_operation("FARM1"));
  EXPECT_EQ(CISLKODU, "FARM1");
  EXPECT_EQ(CISLPATH, CDATAROOT + "/Isletme/FARM1");
  EXPECT_EQ(CDATAPATH, CISLPATH + "/Data");
  // Files are searched in the program folder first, then the operation folder, then its Data
  // folder.
  EXPECT_EQ(search_path(), (std::vector<std::string>{CPROGDIR, CISLPATH, CDATAPATH}));
}

}  // namespace
}  // namespace zelk::test
