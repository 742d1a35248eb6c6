/*
 * Tests the formula-code registry. Listing removes records without a code, without a file name,
 * whose file is gone, or whose path leaves the data folder, and lists the rest in code order after
 * a fixed first entry. A file's code is found whatever the case of its name. Registering refuses a
 * taken code or a path out of the folder, cuts codes to 15 characters and appends the new entry
 * last. The fixture runs the start checks, removes the example problems and empties AFKODLIST
 * before each test; add writes a registry record and, if asked, a one-byte problem file.
 */
#include "operations/formula_codes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class FormulaCodes : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    remove_example_problems();
    AFKODLIST.clear();
  }
  // A registry record and, when `with_file`, its problem file.
  static void add(const std::string& code, const std::string& file, bool with_file = true) {
    ASSERT_TRUE(FKDATAFOPEN());
    ASSERT_TRUE(OFKSERVER->append());
    OFKSERVER->put("FEED_TYPE", std::string("Ration"));
    OFKSERVER->put("FEED_KOD", code);
    OFKSERVER->put("DATA_FNAME", file);
    OFKSERVER->close();
    OFKSERVER.reset();
    if (with_file && !file.empty()) std::ofstream(CDATAPATH + "/" + file) << "x";
  }
};

// Seven records go in, but only A1, B2 and C3 survive, listed in code order after the fixed entry.
// The registry file itself keeps three rows, so the removed records are deleted and not just
// hidden.
TEST_F(FormulaCodes, ListCleansTheRegistryAndFollowsCodeOrder) {
  // The ten examples have no files: they go at the first listing.
  add("B2", "B2.ZVD");
  add("A1", "A1.ZVD");
  add("C3", "C3.ZVD");
  add("", "NOCODE.ZVD");
  add("NOFILE", "");
  add("GONE", "GONE.ZVD", false);
  add("ESCAPE", "../outside.ZVD");
  // The escaping file exists under CDATAROOT, yet its record is still removed because its path
  // leaves the data folder.
  std::ofstream(CDATAROOT + "/outside.ZVD") << "x";
  const FormulaCodeList list = GETFKODLIST();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], (FormulaCodeEntry{"< Mixed feed - Ration >", "< Mixed feed - Ration >"}));
  EXPECT_EQ(list[1], (FormulaCodeEntry{"    1.- A1", "A1.ZVD"}));
  EXPECT_EQ(list[3], (FormulaCodeEntry{"    3.- C3", "C3.ZVD"}));
  EXPECT_EQ(dbfread_rows(CDATAROOT + "/ZEKFEEDKOD.DBF").size(), 3u);
}

// Numbers of one or two digits are right-aligned in five columns; 100 takes six.
TEST_F(FormulaCodes, EntryNumbersAreRightAligned) {
  EXPECT_EQ(formula_entry_text(9, "X"), "    9.- X");
  EXPECT_EQ(formula_entry_text(10, "X"), "   10.- X");
  EXPECT_EQ(formula_entry_text(100, "X"), "   100.- X");
}

// FKODBUL matches the file name whatever its case. SETFCODETOCB selects the matching entry (index
// 1 here) and falls back to index 0, the fixed entry, for an unknown file.
TEST_F(FormulaCodes, FileCodeIsFoundWhateverTheCaseOfTheName) {
  add("ABC", "ABC.ZVD");
  EXPECT_EQ(FKODBUL(CDATAPATH + "/abc.zvd"), "ABC");
  EXPECT_EQ(FKODBUL("other.zvd"), "");
  AFKODLIST = GETFKODLIST();
  FakeCombo combo;
  combo.current = 5;
  SETFCODETOCB("abc.zvd", combo);
  EXPECT_EQ(combo.current, 1);
  SETFCODETOCB("other.zvd", combo);
  EXPECT_EQ(combo.current, 0);
}

// ABC sorts before ZZZ but is numbered 2 and appended last. The lowercase code is stored in upper
// case, and the combo is refilled from AFKODLIST. An 18-character code is cut to its first 15
// characters both in the list and in the registry row.
TEST_F(FormulaCodes, RegistrationRefusesTakenCodesAndNumbersTheNewEntryLast) {
  add("ZZZ", "ZZZ.ZVD");
  AFKODLIST = GETFKODLIST();
  FakeCombo combo;
  ASSERT_TRUE(ADDFEEDKOD("abc", "NRC", "Abc feed", "ABC.ZVD", 1, {}, &combo));
  EXPECT_EQ(AFKODLIST.back(), (FormulaCodeEntry{"    2.- ABC", "ABC.ZVD"}));
  EXPECT_EQ(combo.items, AFKODLIST);
  recorder().expect("There is a code with the same name...\r\n\r\nPlease change this code...");
  EXPECT_FALSE(ADDFEEDKOD("ABC", "NRC", "again", "ABC2.ZVD", 2, {}, nullptr));
  ASSERT_TRUE(ADDFEEDKOD("ABCDEFGHIJKLMNOPQR", "INRA", "long", "LONG.ZVD", 2, {}, nullptr));
  EXPECT_EQ(AFKODLIST.back().text, "    3.- ABCDEFGHIJKLMNO");
  const auto rows = dbfread_rows(CDATAROOT + "/ZEKFEEDKOD.DBF");
  EXPECT_EQ(rows.back(), "Ration|ABCDEFGHIJKLMNO|INRA|long|LONG.ZVD");
  recorder().expect("cannot be used in the formula folder");
  EXPECT_FALSE(ADDFEEDKOD("X", "NRC", "x", "../X.ZVD", 1, {}, nullptr));
}

}  // namespace
}  // namespace zelk::test
