/*
 * Tests the openers that fill the global table-server slots OFKSERVER, OISLSERVER, ORMSERVER and
 * OBMSERVER. A table of OpenerCase rows runs four checks on every opener: a missing file gives a
 * warning, a read-only file is made writable, a server still held elsewhere blocks a reopen, and
 * an overwritten slot releases its table. Further suites check the key-column count each
 * feed-library opener leaves in WRMKEYCOLS, the column enciphering done by the NRC opener, and
 * where the registry opener finds its table and index under the operation globals. OpenerTest
 * clears the shared globals before and after each case.
 */
#include "core/data/data_openers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/library/crypt.h"
#include "core/operation_globals.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using test::recorder;

// Openers keep their servers in globals; every case starts and ends with empty slots.
class OpenerTest : public ::testing::Test {
 protected:
  // With LCOKISLETME off, no case starts in multi-operation mode; the data root has to exist
  // because the tables are created inside it.
  void SetUp() override {
    LCOKISLETME = false;
    fs::create_directories(CDATAROOT);
  }
  // Every slot is emptied so that the next case starts with no server held and slot_is_open
  // reports false.
  void TearDown() override {
    OFKSERVER.reset();
    OISLSERVER.reset();
    ORMSERVER.reset();
    OBMSERVER.reset();
    LCOKISLETME = false;
  }
};

// One row per opener: open runs it, slot_is_open checks the global it fills, and release_slot
// empties that global. missing is the whole warning text, and failed is the prefix of the error
// text.
struct OpenerCase {
  const char* name;
  const char* file;  // in CISLPATH (CDATAROOT for the operations table)
  std::function<bool()> open;
  std::function<bool()> slot_is_open;
  std::function<void()> release_slot;
  const char* missing;
  const char* failed;
};

// A file that feed_library_by_file knows gets its library's fields; every other file gets the
// nutrient definition fields.
FieldList table_fields(const std::string& file) {
  if (const FeedLibraryInfo* info = feed_library_by_file(file)) return feed_library_fields(info->library);
  return nutrient_definition_fields();
}

std::string in_root(const char* file) { return CISLPATH + "/" + file; }

// Several openers share a slot: ORMSERVER serves four feed libraries and OBMSERVER four definition
// tables. The two openers that take a path are wrapped in lambdas. The messages differ slightly
// between openers (the Inra one ends "!!"; the NASEM ones start "There is no") and are compared as
// written.
const OpenerCase kOpeners[] = {
    {"Registry", "ZEKFEEDKOD.DBF", FKDATAFOPEN, [] { return OFKSERVER && OFKSERVER->is_open(); },
     [] { OFKSERVER.reset(); }, "ZEKFEEDKOD.DBF file not found..!", "ZEKFEEDKOD.DBF file could not be opened! : "},
    {"Operations", "ZPRO_ISLETME.DBF", IDSERVEROPEN, [] { return OISLSERVER && OISLSERVER->is_open(); },
     [] { OISLSERVER.reset(); }, "ZPRO_ISLETME.DBF file not found..!",
     "ZPRO_ISLETME.DBF file could not be opened! : "},
    {"DryMatter", "MATKUMAD7.DBF", [] { return RMDATAFOPEN(in_root("MATKUMAD7.DBF")); },
     [] { return ORMSERVER && ORMSERVER->is_open(); }, [] { ORMSERVER.reset(); }, "MATKUMAD7.DBF file not found..!",
     "MATKUMAD7.DBF file could not be opened! : "},
    {"Inra", "IFUSKUMAD.DBF", FUSRMDFOPEN, [] { return ORMSERVER && ORMSERVER->is_open(); },
     [] { ORMSERVER.reset(); }, "IFUSKUMAD.DBF file not found..!", "IFUSKUMAD.DBF file could not be opened!! : "},
    {"Nrc", "ZNRC01KUMAD.DBF", NRCFLIBOPEN, [] { return ORMSERVER && ORMSERVER->is_open(); },
     [] { ORMSERVER.reset(); }, "ZNRC01KUMAD.DBF file not found..!", "ZNRC01KUMAD.DBF file could not be opened! : "},
    {"Nasem", "NASEMKUMAD.DBF", NASRMDFOPEN, [] { return ORMSERVER && ORMSERVER->is_open(); },
     [] { ORMSERVER.reset(); }, "There is no NASEMKUMAD.DBF file..!", "NASEMKUMAD.DBF data file could not be opened! : "},
    {"Definitions", "ZTMRBMDESC7.DBF", [] { return BMDATAFOPEN(in_root("ZTMRBMDESC7.DBF")); },
     [] { return OBMSERVER && OBMSERVER->is_open(); }, [] { OBMSERVER.reset(); },
     "ZTMRBMDESC7.DBF file not found..!", "ZTMRBMDESC7.DBF file could not be opened! : "},
    {"NrcDefinitions", "ZNRC01BMDESC.DBF", BMDATAFOPEN2, [] { return OBMSERVER && OBMSERVER->is_open(); },
     [] { OBMSERVER.reset(); }, "ZNRC01BMDESC.DBF file not found..!", "ZNRC01BMDESC.DBF file could not be opened! : "},
    {"InraDefinitions", "IFUSBMDESC.DBF", FUSBMDFOPEN, [] { return OBMSERVER && OBMSERVER->is_open(); },
     [] { OBMSERVER.reset(); }, "IFUSBMDESC.DBF file not found..!", "IFUSBMDESC.DBF file could not be opened! : "},
    {"NasemDefinitions", "NASEMBMDESC.DBF", NASBMDFOPEN, [] { return OBMSERVER && OBMSERVER->is_open(); },
     [] { OBMSERVER.reset(); }, "There is no NASEMBMDESC.DBF file..!",
     "NASEMBMDESC.DBF data file could not be opened! : "},
};

class DataOpener : public OpenerTest, public ::testing::WithParamInterface<OpenerCase> {
 protected:
  // The registry table is made by CREATEDATAKDBF; every other table is made by DbfTable::create,
  // where an empty result means no error.
  std::string make_table() {
    const std::string path = CISLPATH + "/" + GetParam().file;
    if (std::string(GetParam().file) == "ZEKFEEDKOD.DBF") {
      EXPECT_TRUE(CREATEDATAKDBF(path));
    } else {
      EXPECT_FALSE(DbfTable::create(path, table_fields(GetParam().file)));
    }
    return path;
  }
};

// The missing file gives a single ownerless Information box captioned "Warning..." with exactly
// the missing text, and the slot stays closed.
TEST_P(DataOpener, MissingFileIsReportedAsAWarning) {
  recorder().expect(GetParam().missing);
  EXPECT_FALSE(GetParam().open());
  EXPECT_FALSE(GetParam().slot_is_open());
  ASSERT_EQ(recorder().boxes().size(), 1u);
  const auto& box = recorder().boxes()[0];
  EXPECT_EQ(box.caption, "Warning...");
  EXPECT_EQ(box.text, GetParam().missing);
  EXPECT_EQ(box.icon, BoxIcon::Information);
  EXPECT_FALSE(box.has_owner);
}

TEST_P(DataOpener, ReadOnlyFileIsMadeWritableAndOpened) {
  const std::string path = make_table();
  // Write permission is removed for owner, group and others; the opener must give owner write back
  // before it can open the table.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ASSERT_TRUE(GetParam().open());
  EXPECT_TRUE(GetParam().slot_is_open());
  EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

// Only this case's opener has run since TearDown cleared every slot, so the chain below picks up
// the one slot that was filled. The second open then fails while holder keeps the first server
// alive: the slot ends empty and the box text is the failed prefix followed by a reason.
TEST_P(DataOpener, TableStillHeldElsewhereCannotBeOpenedAgain) {
  make_table();
  ASSERT_TRUE(GetParam().open());
  // A window took the server from the slot and still has it.
  std::shared_ptr<void> holder = OFKSERVER ? std::shared_ptr<void>(OFKSERVER)
                                 : OISLSERVER ? std::shared_ptr<void>(OISLSERVER)
                                 : ORMSERVER  ? std::shared_ptr<void>(ORMSERVER)
                                              : std::shared_ptr<void>(OBMSERVER);
  recorder().expect(GetParam().failed);
  EXPECT_FALSE(GetParam().open());
  EXPECT_FALSE(GetParam().slot_is_open());
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
  // rfind with position 0 matches only at the start, so this checks that the text begins with the
  // prefix.
  EXPECT_EQ(recorder().boxes()[0].text.rfind(GetParam().failed, 0), 0u);
  EXPECT_GT(recorder().boxes()[0].text.size(), std::string(GetParam().failed).size()) << "the reason follows";
}

// Reopening overwrites the slot; since the slot was the only holder, the first server goes away
// and the second open succeeds. Once release_slot has run, an ordinary DbfTable can open the file.
TEST_P(DataOpener, OverwrittenSlotLetsItsTableGo) {
  make_table();
  ASSERT_TRUE(GetParam().open());
  ASSERT_TRUE(GetParam().open());  // no one else held the first server
  EXPECT_TRUE(GetParam().slot_is_open());
  GetParam().release_slot();
  DbfTable again;
  EXPECT_TRUE(again.open(CISLPATH + "/" + GetParam().file)) << "the slot's server closed with its last holder";
}

INSTANTIATE_TEST_SUITE_P(Openers, DataOpener, ::testing::ValuesIn(kOpeners),
                         test::RowName());

// rename_dm renames any DM or FD_DM column to the given name; expected is the WRMKEYCOLS the
// opener should leave.
struct KeyColumnCase {
  const char* name;
  const char* file;
  std::function<bool()> open;
  const char* rename_dm;  // the dry-matter column under another name, or null
  int expected;
};

class LibraryKeyColumns : public OpenerTest, public ::testing::WithParamInterface<KeyColumnCase> {};

TEST_P(LibraryKeyColumns, CountTheColumnsBeforeDryMatter) {
  const auto& c = GetParam();
  FieldList fields = table_fields(c.file);
  if (c.rename_dm) {
    for (auto& f : fields) {
      if (f.name == "DM" || f.name == "FD_DM") f.name = c.rename_dm;
    }
  }
  ASSERT_FALSE(DbfTable::create(in_root(c.file), fields));
  // Setting 99 first makes sure a matching value came from the opener and was not left over.
  WRMKEYCOLS = 99;
  ASSERT_TRUE(c.open());
  EXPECT_EQ(WRMKEYCOLS, c.expected);
}

// Renaming the dry-matter column changes only the air-dry count (6 to 4). The Nasem row renames to
// "DM" itself, which turns FD_DM into DM and leaves a column already named DM as it was.
INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryKeyColumns,
    ::testing::Values(
        KeyColumnCase{"DryMatter", "MATKUMAD7.DBF", [] { return RMDATAFOPEN(in_root("MATKUMAD7.DBF")); }, nullptr, 4},
        KeyColumnCase{"AirDry", "MATNRC7.DBF", [] { return RMDATAFOPEN(in_root("MATNRC7.DBF")); }, nullptr, 6},
        KeyColumnCase{"Nrc", "ZNRC01KUMAD.DBF", NRCFLIBOPEN, nullptr, 5},
        KeyColumnCase{"Inra", "IFUSKUMAD.DBF", FUSRMDFOPEN, nullptr, 8},
        KeyColumnCase{"Nasem", "NASEMKUMAD.DBF", NASRMDFOPEN, nullptr, 7},
        KeyColumnCase{"AirDryWithoutDm", "MATNRC7.DBF", [] { return RMDATAFOPEN(in_root("MATNRC7.DBF")); }, "XDM", 4},
        KeyColumnCase{"NrcWithoutDm", "ZNRC01KUMAD.DBF", NRCFLIBOPEN, "XDM", 5},
        KeyColumnCase{"InraWithoutDm", "IFUSKUMAD.DBF", FUSRMDFOPEN, "XDM", 8},
        KeyColumnCase{"NasemWithoutDm", "NASEMKUMAD.DBF", NASRMDFOPEN, "DM", 7}),
    test::RowName());

// The server is expected to hold the library's crypt key and plain-column list. A value written
// through FIELDPUT must be stored on disk as Crypt of that value; a plain DbfTable reads the raw
// bytes once the slot has been reset.
TEST_F(OpenerTest, NrcOpenerEnciphersWithTheDryMatterKey) {
  ASSERT_FALSE(DbfTable::create(in_root("ZNRC01KUMAD.DBF"), NRCMAT_STRUCTCREATE()));
  ASSERT_TRUE(NRCFLIBOPEN());
  EXPECT_EQ(ORMSERVER->crypt_key(), "KWPB");
  EXPECT_EQ(ORMSERVER->plain_columns(), feed_library_plain_columns(FeedLibrary::Nrc2001));
  ASSERT_TRUE(ORMSERVER->APPEND());
  ASSERT_TRUE(ORMSERVER->FIELDPUT("DM", std::string("      90.10")));
  ORMSERVER.reset();
  DbfTable plain;
  ASSERT_TRUE(plain.open(in_root("ZNRC01KUMAD.DBF")));
  EXPECT_EQ(plain.get_raw(plain.field_pos("DM")), Crypt("      90.10", "KWPB"));
}

// --- The registry opener ------------------------------------------------------------------------

struct RegistryPlaceCase {
  const char* name;
  bool several_operations;
  const char* code;
  bool in_operation_folder;
};

class RegistryPlace : public OpenerTest, public ::testing::WithParamInterface<RegistryPlaceCase> {};

TEST_P(RegistryPlace, FollowsTheOperationRule) {
  const auto& c = GetParam();
  LCOKISLETME = c.several_operations;
  CISLKODU = c.code;
  // The code "Base" keeps CISLPATH at the data root; any other code uses Isletme/<code> below it.
  CISLPATH = std::string(c.code) == "Base" ? CDATAROOT : CDATAROOT + "/Isletme/" + c.code;
  fs::create_directories(CISLPATH);
  const std::string table = c.in_operation_folder ? CISLPATH + "/" + c.code + ".DBF" : CDATAROOT + "/ZEKFEEDKOD.DBF";
  const std::string index = c.in_operation_folder ? CISLPATH + "/" + c.code + "X.CDX" : CDATAROOT + "/FEEDKODX.CDX";
  ASSERT_TRUE(CREATEDATAKDBF(table));
  ASSERT_TRUE(FKDATAFOPEN());
  EXPECT_EQ(CFKINDEX, index);
  EXPECT_TRUE(fs::exists(index));
  EXPECT_EQ(OFKSERVER->path(), table);
  EXPECT_EQ(OFKSERVER->order(), 1);
}

// A single operation uses the base registry even with code ABC, and so does "Base" when there are
// several operations. The Turkish code checks that non-ASCII letters work in both file names.
INSTANTIATE_TEST_SUITE_P(Operations, RegistryPlace,
                         ::testing::Values(RegistryPlaceCase{"OneOperation", false, "ABC", false},
                                           RegistryPlaceCase{"SeveralBase", true, "Base", false},
                                           RegistryPlaceCase{"SeveralOther", true, "ABC", true},
                                           RegistryPlaceCase{"TurkishCode", true, "ÇİFTLİK", true}),
                         test::RowName());

// Three rows with codes B2, A1, B2 come back in index order as A1 then B2, each only once.
// FEED_KOD is 20 characters wide, so each code carries 18 trailing spaces. The inner block closes
// t before the opener runs.
TEST_F(OpenerTest, RegistryIndexIsUniqueOnTheCode) {
  ASSERT_TRUE(CREATEDATAKDBF(CDATAROOT + "/ZEKFEEDKOD.DBF"));
  {
    DbfTable t;
    ASSERT_TRUE(t.open(CDATAROOT + "/ZEKFEEDKOD.DBF"));
    for (const char* code : {"B2", "A1", "B2"}) {
      ASSERT_TRUE(t.append());
      ASSERT_TRUE(t.put("FEED_KOD", std::string(code)));
    }
  }
  ASSERT_TRUE(FKDATAFOPEN());
  std::vector<std::string> codes;
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) codes.push_back(OFKSERVER->get_string("FEED_KOD"));
  EXPECT_EQ(codes, (std::vector<std::string>{"A1" + std::string(18, ' '), "B2" + std::string(18, ' ')}));
  OFKSERVER.reset();

  // A read-only index file is made writable and used; a rebuild keeps the order.
  fs::permissions(CDATAROOT + "/FEEDKODX.CDX", fs::perms::owner_write, fs::perm_options::remove);
  ASSERT_TRUE(FKDATAFOPEN());
  EXPECT_EQ(OFKSERVER->order(), 1);
  EXPECT_TRUE(QVREINDEX());
  EXPECT_TRUE(QVREINDEXX());
  EXPECT_TRUE(fs::exists(CFKINDEX));
  int count = 0;
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) ++count;
  EXPECT_EQ(count, 2);
}

// With no registry open, both reindex calls fail, and a failure box is expected for each.
TEST_F(OpenerTest, ReindexWithoutAnOpenRegistryFails) {
  recorder().expect("Mixed Feed Codes database indexing failed!");
  recorder().expect("Karma Yem Kodları veritabanı indeksleme başarısız!");
  EXPECT_FALSE(QVREINDEX());
  EXPECT_FALSE(QVREINDEXX());
}

// A code containing ".." would lead out of its folder, so the opener refuses it with a "Hata..."
// box and leaves the slot empty.
TEST_F(OpenerTest, OperationCodeThatLeavesItsFolderIsRefused) {
  LCOKISLETME = true;
  CISLKODU = "../../x";
  CISLPATH = CDATAROOT + "/Isletme/sub";
  recorder().expect("cannot be used as a file name");
  EXPECT_FALSE(FKDATAFOPEN());
  EXPECT_FALSE(OFKSERVER);
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
}

}  // namespace
}  // namespace zelk
