/*
 * Tests open_new_operation. It trims the row's code, makes the operation's folder under Isletme
 * with a Data subfolder, writes the operation's own registry, copies the library files, appends
 * the row to the operations table and makes the operation current. check_new_operation_code
 * reports whether a code is Free, Taken or Unusable; it trims blanks but keeps letter case. The
 * failure cases require that a refused code or a folder that cannot be made leaves no new row and
 * keeps Base current. A missing library file is only a warning.
 */
#include "operations/new_operation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/operation_globals.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "operations/ops_text.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class NewOperation : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
  }
  // Every cell except the code is fixed, so an appended record can be compared as one joined
  // string.
  static OperationRow farm(const std::string& code) {
    return {code, "Ayşe Yılmaz", "Köy yolu 3", "", "", "06000", "555", "", "a@example.org"};
  }
};

TEST_F(NewOperation, GetsFoldersRowRegistryAndLibraryCopies) {
  // The code's blanks are trimmed, so the folder, globals and row all use "FARM1".
  ASSERT_TRUE(open_new_operation(farm(" FARM1 "), {}));
  const std::string root = CDATAROOT + "/Isletme/FARM1";
  EXPECT_TRUE(fs::is_directory(root + "/Data"));
  EXPECT_EQ(CISLKODU, "FARM1");
  EXPECT_EQ(CISLPATH, root);
  EXPECT_EQ(CDATAPATH, root + "/Data");
  EXPECT_TRUE(LCOKISLETME);
  // The operation's registry is named after its code and has the same layout as the Base registry.
  EXPECT_EQ(dbfread_layout(root + "/FARM1.DBF"), layout_text(DATAKDBFSTRUCT()));
  for (const char* file : kOperationLibraryFiles) EXPECT_TRUE(fs::exists(root + "/" + file)) << file;
  const auto rows = dbfread_rows(operations_table_path());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "FARM1|Ayşe Yılmaz|Köy yolu 3|||06000|555||a@example.org");
  // Codes compare with letter case: "farm1" is free while "FARM1" is taken, and " Base " is taken
  // once trimmed.
  EXPECT_EQ(check_new_operation_code("FARM1"), OperationCodeCheck::Taken);
  EXPECT_EQ(check_new_operation_code("farm1"), OperationCodeCheck::Free);
  EXPECT_EQ(check_new_operation_code(" Base "), OperationCodeCheck::Taken);
}

TEST_F(NewOperation, CodeLeavingItsFolderIsRefusedAndNothingIsMade) {
  EXPECT_EQ(check_new_operation_code("../x"), OperationCodeCheck::Unusable);
  recorder().expect("cannot be used as a folder name");
  EXPECT_FALSE(open_new_operation(farm("../x"), {}));
  // The refused code creates nothing outside the data root's folders, and the operations table
  // keeps only its Base row.
  EXPECT_FALSE(fs::exists(CDATAROOT + "/x"));
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
}

TEST_F(NewOperation, FolderThatCannotBeMadeLeavesNoRow) {
  // A plain file named Isletme keeps the operations folder from being made.
  std::ofstream(CDATAROOT + "/Isletme") << "a file where the folder should be";
  recorder().expect("");
  EXPECT_FALSE(open_new_operation(farm("FARM2"), {}));
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
  EXPECT_EQ(CISLKODU, "Base");
  EXPECT_EQ(recorder().boxes().at(0).caption, "Hata...");
}

TEST_F(NewOperation, MissingLibraryIsReportedAndTheOthersAreCopied) {
  fs::remove(CDATAROOT + "/IFUSKUMAD.DBF");
  // The missing file is named in a warning box; the new operation is still opened with the
  // remaining files.
  recorder().expect("IFUSKUMAD.DBF Failed to transfer database to new operation!\r\n\r\nTake advantage");
  ASSERT_TRUE(open_new_operation(farm("FARM3"), {}));
  EXPECT_FALSE(fs::exists(CISLPATH + "/IFUSKUMAD.DBF"));
  EXPECT_TRUE(fs::exists(CISLPATH + "/IFUSBMDESC.DBF"));
  EXPECT_EQ(recorder().boxes().at(0).caption, "Uyarı...");
}

TEST_F(NewOperation, BaseDetailsAreRewrittenInPlace) {
  OperationRow details = farm("ignored");
  // The code "ignored" is not written: the Base row keeps its code, gets the other details, and no
  // row is added.
  ASSERT_TRUE(write_base_operation(details));
  const auto base = read_base_operation();
  ASSERT_TRUE(base);
  EXPECT_EQ(ops_trim((*base)[0]), "Base");
  EXPECT_EQ(ops_trim((*base)[1]), "Ayşe Yılmaz");
  EXPECT_EQ(dbfread_rows(operations_table_path()).size(), 1u);
}

}  // namespace
}  // namespace zelk::test
