/*
 * Tests the formula registry in the data root and the rows the registry screen edits.
 * load_registry_rows(false) lists unregistered problem files in the Data folder, reading their
 * kind and requirement system from each file's parameter record. load_registry_rows(true) lists
 * the registered ones. save_registry_rows rewrites the registry through a temporary ".new" table
 * and deletes the named files only after that succeeds. CHECKDUPLICATE, CHECKDUPLICATEA,
 * ISKODEXIST and code_taken_by_rows decide whether a code is taken, comparing in Turkish upper
 * case.
 */
#include "operations/registry_rows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "operations/formula_codes.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "operations/ops_text.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class RegistryRows : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    remove_example_problems();
    // Removing the example files first lets this listing drop every example row, so each case
    // starts with an empty registry.
    GETFKODLIST();  // drops the examples, whose files do not exist
  }
  // Files go in the current operation's Data folder, which is Base's after start-up.
  static std::string data(const std::string& name) { return CDATAPATH + "/" + name; }
  static std::vector<std::string> registry() { return dbfread_rows(CDATAROOT + "/ZEKFEEDKOD.DBF"); }
};

TEST_F(RegistryRows, EntryModeListsUnregisteredFilesWithTheirKind) {
  write_problem_file(data("MIX.ZVD"), "K", "");
  write_problem_file(data("COW.ZVD"), "G", "2");
  std::ofstream(data("NOTES.TXT")) << "not a problem file";
  // NOTES.TXT is not a problem file and is left out, so only the two problem files are listed.
  const auto rows = load_registry_rows(false, {});
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  // Type "G" shows as "Ration" and system digit 2 as INRA. The code and name start blank at 20 and
  // 25 characters, and the row number starts at 1.
  EXPECT_EQ((*rows)[0], (RegistryRow{1, "Ration", "INRA", std::string(20, ' '), std::string(25, ' '), "COW.ZVD"}));
  EXPECT_EQ((*rows)[1].KYR_TYPE, "Mixed feed");
  // MIX's parameter line has fewer than eight items, and it is still shown as INRA.
  EXPECT_EQ((*rows)[1].KYR_VTYPE, "INRA");  // fewer than eight items
}

TEST_F(RegistryRows, RegisterListAndDeleteKeepRegistryAndFolderConsistent) {
  write_problem_file(data("MIX.ZVD"), "K", "1");
  write_problem_file(data("COW.ZVD"), "G", "1");
  auto rows = *load_registry_rows(false, {});
  ASSERT_EQ(rows.size(), 2u);
  rows[0].KYR_KNAME = "cow1";
  rows[0].KYR_NAME = "Dairy cow";
  rows[1].KYR_KNAME = "mix1";
  rows[1].KYR_NAME = "Layer mix";
  ASSERT_TRUE(save_registry_rows(rows, {}));
  // Each record holds kind, code, system, name and file. The code is upper-cased the Turkish way,
  // so "mix1" becomes "MİX1", and digit 1 shows as NRC.
  EXPECT_EQ(registry(), (std::vector<std::string>{"Ration|COW1|NRC|Dairy cow|COW.ZVD",
                                                  "Mixed feed|MİX1|NRC|Layer mix|MIX.ZVD"}));
  // Registered files are no longer offered in entry mode.
  EXPECT_TRUE(load_registry_rows(false, {})->empty());
  // CHECKDUPLICATEA is true when the given code begins a registered one: "COW" begins "COW1", but
  // "COW2" begins none.
  EXPECT_TRUE(CHECKDUPLICATEA("COW"));   // begins a registered code
  EXPECT_FALSE(CHECKDUPLICATEA("COW2"));

  // Saving the same rows again replaces their records instead of doubling them.
  ASSERT_TRUE(save_registry_rows(rows, {}));
  EXPECT_EQ(registry().size(), 2u);

  // With true, the registered rows are listed instead.
  auto listed = *load_registry_rows(true, {});
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(ops_trim(listed[0].KYR_KNAME), "COW1");
  const std::string deleted = ops_trim(listed[0].KYR_FNAME);
  listed.erase(listed.begin());
  // The second argument names files to delete; the row dropped from the list disappears from the
  // registry, and its file is removed.
  ASSERT_TRUE(save_registry_rows(listed, {deleted}));
  EXPECT_EQ(registry(), (std::vector<std::string>{"Mixed feed|MİX1|NRC|Layer mix|MIX.ZVD"}));
  EXPECT_FALSE(fs::exists(data("COW.ZVD")));
  EXPECT_TRUE(fs::exists(data("MIX.ZVD")));
  EXPECT_EQ(GETFKODLIST().size(), 2u);
}

// The rewrite cannot make its new table (a folder stands in the way of its temporary name): the
// user is told, the registry keeps its records and no formula file is deleted.
TEST_F(RegistryRows, FailedRewriteKeepsEveryFormulaFile) {
  write_problem_file(data("MIX.ZVD"), "K", "1");
  write_problem_file(data("COW.ZVD"), "G", "1");
  auto rows = *load_registry_rows(false, {});
  rows[0].KYR_KNAME = "cow1";
  rows[1].KYR_KNAME = "mix1";
  ASSERT_TRUE(save_registry_rows(rows, {}));
  const std::string table = CDATAROOT + "/ZEKFEEDKOD.DBF";
  const std::string before = read_bytes(table);

  // A folder with the temporary table's name makes the new table impossible to create.
  fs::create_directory(table + ".new");
  recorder().expect("The formula registry could not be saved");
  // Empty rows plus two deletions are requested; after the failed rewrite, neither the registry
  // nor the files change.
  EXPECT_FALSE(save_registry_rows({}, {"COW.ZVD", "MIX.ZVD"}));
  EXPECT_EQ(read_bytes(table), before);
  EXPECT_TRUE(fs::exists(data("COW.ZVD")));
  EXPECT_TRUE(fs::exists(data("MIX.ZVD")));
  EXPECT_EQ(registry().size(), 2u);
}

TEST_F(RegistryRows, DeletionNeverReachesOutsideTheFormulaFolder) {
  std::ofstream(CDATAROOT + "/keep.ZVD") << "x";
  // "../keep.ZVD" points outside the Data folder. The save still succeeds, but that file stays.
  ASSERT_TRUE(save_registry_rows({}, {"../keep.ZVD"}));
  EXPECT_TRUE(fs::exists(CDATAROOT + "/keep.ZVD"));
}

TEST_F(RegistryRows, MissingAndUnreadableFilesAreReported) {
  recorder().expect("GONE.ZVD not found...");
  // A missing file shows a message and gives an empty type.
  EXPECT_EQ(GETVTYPE("GONE.ZVD", {}).type, "");
  std::ofstream(data("BAD.ZVD")) << "not a table";
  recorder().expect("BAD.ZVD file could not opened");
  // A file that is not a table shows a message and gives an empty system.
  EXPECT_EQ(GETVTYPE("BAD.ZVD", {}).system, "");
}

TEST_F(RegistryRows, OtherRowsCodesCountAsTaken) {
  std::vector<RegistryRow> rows{{1, "", "", "ABC", "", "A.ZVD"}, {2, "", "", "", "", "B.ZVD"}};
  // Every row except the one at the given index is checked, and a code counts as taken when it
  // begins another row's code in any letter case. With index 0, row 0's ABC is skipped and row 1's
  // empty code takes nothing.
  EXPECT_TRUE(code_taken_by_rows(rows, 1, "ab"));
  EXPECT_FALSE(code_taken_by_rows(rows, 0, "ab"));
  EXPECT_FALSE(code_taken_by_rows(rows, 1, "ABD"));
}

// A code lookup against the registry holding ABC, IŞIK and MİX1.
struct CodeCase {
  const char* name;
  const char* code;
  bool exact_in_index;  // CHECKDUPLICATE
  bool in_a_record;     // ISKODEXIST
};
class RegistryCodeLookup : public RegistryRows, public ::testing::WithParamInterface<CodeCase> {
 protected:
  void SetUp() override {
    RegistryRows::SetUp();
    // The saved codes become ABC, IŞIK and MİX1 under Turkish upper-casing.
    ASSERT_TRUE(save_registry_rows({{1, "Ration", "NRC", "abc", "A", "A.ZVD"},
                                    {2, "Ration", "NRC", "ışık", "B", "B.ZVD"},
                                    {3, "Mixed feed", "NRC", "mix1", "C", "C.ZVD"}},
                                   {}));
  }
};
TEST_P(RegistryCodeLookup, ChecksDuplicate) { EXPECT_EQ(CHECKDUPLICATE(GetParam().code), GetParam().exact_in_index); }
TEST_P(RegistryCodeLookup, IsKodExist) { EXPECT_EQ(ISKODEXIST(GetParam().code), GetParam().in_a_record); }
// Only an exact match after Turkish upper-casing counts. "işik" becomes "İŞİK", which is not
// "IŞIK", and "MIX1" has a dotless capital that differs from "MİX1". Prefixes, longer codes and an
// empty code never match.
INSTANTIATE_TEST_SUITE_P(
    Codes, RegistryCodeLookup,
    ::testing::Values(CodeCase{"Same", "ABC", true, true}, CodeCase{"LowerCase", "abc", true, true},
                      CodeCase{"BeginsARegisteredCode", "AB", false, false},
                      CodeCase{"LongerThanARegisteredCode", "ABCD", false, false},
                      CodeCase{"DotlessLowerI", "ışık", true, true}, CodeCase{"DottedLowerI", "işik", false, false},
                      CodeCase{"LowerIGivesDottedCapital", "mix1", true, true},
                      CodeCase{"DotlessCapitalIIsAnotherLetter", "MIX1", false, false},
                      CodeCase{"Empty", "", false, false}),
    test::RowName());

struct ParameterCase {
  const char* name;
  std::vector<std::string> items;
  int system;
};
class Prmsadesc : public ::testing::TestWithParam<ParameterCase> {};
// The eighth item picks the system: "1" gives 1, "2" gives 2, any other digit gives 1, and a line
// of only seven items gives 0.
TEST_P(Prmsadesc, ReadsItemEight) { EXPECT_EQ(GETPRMSADESC(GetParam().items), GetParam().system); }
INSTANTIATE_TEST_SUITE_P(
    Items, Prmsadesc,
    ::testing::Values(ParameterCase{"Nrc", {"G", "", "", "", "", "", "", "1"}, 1},
                      ParameterCase{"Inra", {"G", "", "", "", "", "", "", "2"}, 2},
                      ParameterCase{"Other", {"G", "", "", "", "", "", "", "9"}, 1},
                      ParameterCase{"Seven", {"G", "", "", "", "", "", ""}, 0}),
    test::RowName());

}  // namespace
}  // namespace zelk::test
