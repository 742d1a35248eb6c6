/*
 * Tests the formula registry: ZEKFEEDKOD.DBF in the data root, or <code>.DBF inside the folder of
 * an operation that has its own. FEEDKKONTROL creates or checks it, FILLTEMDBFWDATA seeds an empty
 * base registry, BASEFKCONTROL rebuilds a table with another layout, GETRASCFILE and ISRFKAYITLI
 * read it, and FEEDKDBFSIL deletes an operation's copy. The fixture resets the operation globals
 * and the registry slot, and add_rows writes rows straight into the table.
 */
#include "core/data/formula_registry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/operation_globals.h"
#include "support/dbfread.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using test::recorder;

class FormulaRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    LCOKISLETME = false;
    fs::create_directories(CDATAROOT);
  }
  void TearDown() override {
    OFKSERVER.reset();
    LCOKISLETME = false;
  }

  std::string base_table() const { return CDATAROOT + "/ZEKFEEDKOD.DBF"; }

  // Only the named fields are set, so the rest stay blank. The table is closed so that the code
  // under test and dbfread see the rows.
  static void add_rows(const std::string& path, const std::vector<std::vector<std::pair<const char*, std::string>>>& rows) {
    DbfTable t;
    ASSERT_TRUE(t.open(path));
    for (const auto& row : rows) {
      ASSERT_TRUE(t.append());
      for (const auto& [field, value] : row) t.put(field, value);
    }
    ASSERT_TRUE(t.close());
  }

  // The three globals are set as for an operation with its own folder, and that folder is created;
  // the registry is then expected at CISLPATH/<code>.DBF.
  void use_operation(const char* code) {
    LCOKISLETME = true;
    CISLKODU = code;
    CISLPATH = CDATAROOT + "/Isletme/" + code;
    fs::create_directories(CISLPATH);
  }
};

// A fresh root gets the base registry with the DATAKDBFSTRUCT layout, one row per
// registry_examples entry in the same order, and its index. GETRASCFILE then returns the 10 code
// and file pairs in ascending code order.
TEST_F(FormulaRegistry, FreshDataRootGetsTheSeededBaseRegistry) {
  ASSERT_TRUE(FEEDKKONTROL());
  EXPECT_TRUE(fs::exists(CDATAROOT + "/FEEDKODX.CDX"));
  EXPECT_FALSE(OFKSERVER) << "closed before returning";

  EXPECT_EQ(test::dbfread_layout(base_table(), test::kWithDecimals),
            test::layout_text(DATAKDBFSTRUCT(), test::kWithDecimals));
  const auto rows = test::dbfread_records(base_table());
  ASSERT_EQ(rows.size(), registry_examples().size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& e = registry_examples()[i];
    EXPECT_EQ(rows[i], (std::vector<std::string>{e.type, e.code, e.system, e.name, e.file})) << i;
  }
  EXPECT_EQ(rows[6], (std::vector<std::string>{"Ration", "EXAMPLE BEEF", "NRC", "EXAMPLE BEEF RATION",
                                               "EXAMPLE BEEF RATION.ZVD"}));

  // In index order: codes ascending.
  const auto pairs = GETRASCFILE();
  ASSERT_EQ(pairs.size(), 10u);
  EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>{"EXAMPLE BEEF", "EXAMPLE BEEF RATION.ZVD"}));
  EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{"EXAMPLE6", "EXAMPLE6.ZVD"}));
}

// FEEDKKONTROL leaves an empty base registry empty. FILLTEMDBFWDATA, run while operation ABC is
// selected, switches the globals back to Base and then adds the 10 rows.
TEST_F(FormulaRegistry, EmptyBaseRegistryIsSeededOnlyByTheStartUpFill) {
  ASSERT_TRUE(CREATEDATAKDBF(base_table()));
  ASSERT_TRUE(FEEDKKONTROL());
  EXPECT_TRUE(GETRASCFILE().empty());

  use_operation("ABC");
  ASSERT_TRUE(FILLTEMDBFWDATA());
  EXPECT_EQ(CISLKODU, "Base");
  EXPECT_EQ(CISLPATH, CDATAROOT);
  EXPECT_EQ(GETRASCFILE().size(), 10u);
}

TEST_F(FormulaRegistry, RegistryWithRowsIsLeftAlone) {
  ASSERT_TRUE(CREATEDATAKDBF(base_table()));
  add_rows(base_table(), {{{"FEED_KOD", "MINE"}, {"DATA_FNAME", "MINE.ZVD"}}});
  ASSERT_TRUE(FILLTEMDBFWDATA());
  EXPECT_EQ(GETRASCFILE(), (std::vector<std::pair<std::string, std::string>>{{"MINE", "MINE.ZVD"}}));
}

// The operation's own registry and its ABCX.CDX index are created empty, and no base registry is
// made.
TEST_F(FormulaRegistry, OwnRegistryOfAnOperationIsCreatedEmpty) {
  use_operation("ABC");
  ASSERT_TRUE(FEEDKKONTROL());
  EXPECT_TRUE(fs::exists(CISLPATH + "/ABC.DBF"));
  EXPECT_FALSE(fs::exists(base_table()));
  EXPECT_TRUE(GETRASCFILE().empty());
  EXPECT_TRUE(fs::exists(CISLPATH + "/ABCX.CDX"));
}

// The old layout has OLDFIELD at position 1 and a 30-wide DATA_FNAME. The rebuild keeps values by
// field name, drops OLDFIELD, keeps the Turkish FEED_NAME and leaves no ".rebuild" entry behind.
TEST_F(FormulaRegistry, RegistryOfAnotherLayoutIsRebuiltWithItsRows) {
  FieldList six = DATAKDBFSTRUCT();
  six.insert(six.begin() + 1, DbfField{"OLDFIELD", 'C', 5, 0});
  six.back().width = 30;  // DATA_FNAME narrower in the old layout
  ASSERT_FALSE(DbfTable::create(base_table(), six));
  add_rows(base_table(), {{{"FEED_TYPE", "Ration"}, {"OLDFIELD", "x"}, {"FEED_KOD", "K1"}, {"DATA_FNAME", "K1.ZVD"}},
                          {{"FEED_TYPE", "Mixed feed"}, {"FEED_KOD", "A0"}, {"FEED_NAME", "Ağıl"}, {"DATA_FNAME", "A0.ZVD"}}});

  BASEFKCONTROL();
  EXPECT_EQ(test::dbfread_layout(base_table(), test::kWithDecimals),
            test::layout_text(DATAKDBFSTRUCT(), test::kWithDecimals));
  const auto rows = test::dbfread_records(base_table());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Ration", "K1", "", "", "K1.ZVD"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Mixed feed", "A0", "", "Ağıl", "A0.ZVD"}));
  EXPECT_EQ(GETRASCFILE().front().first, "A0");
  for (const auto& entry : fs::directory_iterator(CDATAROOT)) {
    EXPECT_EQ(entry.path().string().find(".rebuild"), std::string::npos) << entry.path();
  }
}

// EXTRA makes the layout differ, and a folder at the ".rebuild" path blocks the rebuild. The check
// shows one box and stops, and the table keeps its 6 fields and its row.
TEST_F(FormulaRegistry, RegistryThatCannotBeRebuiltEndsTheCheck) {
  FieldList six = DATAKDBFSTRUCT();
  six.push_back({"EXTRA", 'C', 3, 0});
  ASSERT_FALSE(DbfTable::create(base_table(), six));
  add_rows(base_table(), {{{"FEED_KOD", "KEEP"}}});
  // A folder stands where the new table would be written: the rebuild fails and the old table stays.
  fs::create_directories(base_table() + ".rebuild");
  recorder().allow("Failed to create operation file...");
  BASEFKCONTROL();
  EXPECT_EQ(recorder().boxes().size(), 1u) << "the check gives up instead of looping";
  DbfTable t;
  ASSERT_TRUE(t.open(base_table()));
  EXPECT_EQ(t.field_count(), 6);
  EXPECT_EQ(t.get_string("FEED_KOD").substr(0, 4), "KEEP");
}

TEST_F(FormulaRegistry, DuplicateCodesAreReadOnce) {
  ASSERT_TRUE(CREATEDATAKDBF(base_table()));
  add_rows(base_table(), {{{"FEED_KOD", "SAME"}, {"DATA_FNAME", "FIRST.ZVD"}},
                          {{"FEED_KOD", "SAME"}, {"DATA_FNAME", "SECOND.ZVD"}}});
  // With two rows sharing a code, only the first row's file name is returned.
  EXPECT_EQ(GETRASCFILE(), (std::vector<std::pair<std::string, std::string>>{{"SAME", "FIRST.ZVD"}}));
}

struct RegisteredCase {
  const char* name;
  const char* stored;
  const char* asked;
  bool registered;
};

class FormulaRegistryLookup : public FormulaRegistry, public ::testing::WithParamInterface<RegisteredCase> {};

// Names are compared after Turkish upper-casing, where i becomes İ and ı becomes I. "karişim"
// therefore becomes "KARİŞİM", which differs from the stored "KARIŞIM".
TEST_P(FormulaRegistryLookup, ComparesFileNamesInTurkishUpperCase) {
  ASSERT_TRUE(CREATEDATAKDBF(base_table()));
  add_rows(base_table(), {{{"FEED_KOD", "K"}, {"DATA_FNAME", GetParam().stored}}});
  EXPECT_EQ(ISRFKAYITLI(GetParam().asked), GetParam().registered);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FormulaRegistryLookup,
    ::testing::Values(RegisteredCase{"Same", "ABC.ZVD", "ABC.ZVD", true},
                      RegisteredCase{"LowerCase", "ABC.ZVD", "abc.zvd", true},
                      RegisteredCase{"DottedI", "SİLAJ.ZVD", "silaj.zvd", true},
                      RegisteredCase{"DotlessI", "KARIŞIM.ZVD", "karışım.zvd", true},
                      RegisteredCase{"AsciiIIsNotDotless", "KARIŞIM.ZVD", "karişim.zvd", false},
                      RegisteredCase{"Other", "ABC.ZVD", "ABD.ZVD", false}),
    test::RowName());

// With no registry file, both calls warn that it is missing and give nothing back.
TEST_F(FormulaRegistry, UnreadableRegistryGivesNothing) {
  recorder().expect("ZEKFEEDKOD.DBF file not found..!").expect("ZEKFEEDKOD.DBF file not found..!");
  EXPECT_TRUE(GETRASCFILE().empty());
  EXPECT_FALSE(ISRFKAYITLI("ABC.ZVD"));
}

// FEEDKDBFSIL removes only the operation's table and index and leaves the base pair; a second call
// with nothing left to delete shows no box.
TEST_F(FormulaRegistry, DeletingAnOperationsRegistryLeavesTheBaseOne) {
  ASSERT_TRUE(FEEDKKONTROL());
  use_operation("ABC");
  ASSERT_TRUE(FEEDKKONTROL());
  GETRASCFILE();  // the opener makes the index
  ASSERT_TRUE(fs::exists(CISLPATH + "/ABCX.CDX"));
  FEEDKDBFSIL();
  EXPECT_FALSE(fs::exists(CISLPATH + "/ABC.DBF"));
  EXPECT_FALSE(fs::exists(CISLPATH + "/ABCX.CDX"));
  EXPECT_TRUE(fs::exists(base_table()));
  EXPECT_TRUE(fs::exists(CDATAROOT + "/FEEDKODX.CDX"));
  FEEDKDBFSIL();  // nothing left to delete: silent
}

// A code with ".." is refused by both calls, each with a box, so the base table it points at
// survives.
TEST_F(FormulaRegistry, OperationCodeThatLeavesItsFolderDeletesNothing) {
  ASSERT_TRUE(FEEDKKONTROL());
  use_operation("ABC");
  CISLKODU = "../../ZEKFEEDKOD";
  recorder().expect("cannot be used as a file name").expect("cannot be used as a file name");
  FEEDKDBFSIL();
  EXPECT_FALSE(FEEDKKONTROL());
  EXPECT_TRUE(fs::exists(base_table()));
}

}  // namespace
}  // namespace zelk
