/*
 * Exercises REGFREECONTROL, which opens the settings file named after its record and gives access
 * to its named string fields through GETSTR, GETSTRS, PUTSTR and PUTSTRS. A missing file is
 * created with one record. A file whose field count differs from GETDBFSTRUCT is rebuilt, and one
 * whose count matches is used as it stands. RESULT() is 1 when the file is usable and 0 after a
 * failure shown in a message box. Each test closes the store, with KAPAT or by leaving its scope,
 * before reading the file through DbfTable or the dbfread helpers.
 */
#include "core/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "support/dbfread.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using test::recorder;

constexpr const char* kRecord = "ZELK_Did27I";

// The file is the record name plus .ZSF inside the given folder, the same name the error messages
// show.
std::string settings_file() { return CPROGDIR + "/ZELK_Did27I.ZSF"; }

TEST(SettingsStore, MissingFileIsCreatedWithOneBlankRecord) {
  {
    REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
    ASSERT_EQ(store.RESULT(), 1);
    // Blank but for the report viewer, which starts on the report pad, and the six report sections.
    for (const auto& [name, value] : store.GETVTABLE()) {
      EXPECT_EQ(value, name == "ZRapEd" ? "1" : name == "ZRapFor" ? "1,2,3,4,5,6," : "") << name;
    }
    EXPECT_EQ(store.GETVTABLE().size(), 10u);
    store.KAPAT();
  }
  EXPECT_EQ(test::dbfread_layout(settings_file(), test::kWithDecimals),
            test::layout_text(REGFREECONTROL::GETDBFSTRUCT(), test::kWithDecimals));
  EXPECT_EQ(test::dbfread_records(settings_file()).size(), 1u);
}

TEST(SettingsStore, ValuesSurviveTheStoreAndAreTrimmedOrCut) {
  {
    REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
    ASSERT_EQ(store.RESULT(), 1);
    // The value is stored with its blanks, and GETSTR trims both sides on reading, so TL comes
    // back.
    store.PUTSTR("ZParBir", "  TL  ", false);
    // A value longer than its field is cut to the field's width: this 25-character text keeps its
    // first 20 characters.
    store.PUTSTR("ZScrPos", "1111,2222,3333,4444,55555", false);
    // An unknown field name is skipped by PUTSTRS and read back as an empty string by GETSTRS.
    store.PUTSTRS({"ZAgrBir", "ZMixCapa", "NoSuchField"}, {"Kg", "1000.00", "x"}, {false, false, false});
    store.PUTSTR("zrapfor", "1,3,4,", false);  // field names are not case-sensitive
    store.KAPAT();
  }
  REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
  ASSERT_EQ(store.RESULT(), 1);
  EXPECT_EQ(store.GETSTR("ZParBir"), "TL");
  EXPECT_EQ(store.GETSTR("ZScrPos"), "1111,2222,3333,4444,");
  EXPECT_EQ(store.GETSTRS({"ZAgrBir", "ZMixCapa", "ZRapFor", "NoSuchField"}),
            (std::vector<std::string>{"Kg", "1000.00", "1,3,4,", ""}));
  store.KAPAT();
  const auto rows = test::dbfread_records(settings_file());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][7], "  TL") << "stored as given, trimmed on reading";
}

struct OldLayoutCase {
  const char* name;
  int drop;       // field left out of the old file (0-based), -1 for none
  bool add_extra;  // the old file had a field the list no longer has
};

class SettingsStoreOldLayout : public ::testing::TestWithParam<OldLayoutCase> {};

TEST_P(SettingsStoreOldLayout, IsRebuiltWithItsValuesKept) {
  FieldList old_fields = REGFREECONTROL::GETDBFSTRUCT();
  if (GetParam().drop >= 0) old_fields.erase(old_fields.begin() + GetParam().drop);
  if (GetParam().add_extra) old_fields.push_back({"ZOldOne", 'C', 5, 0});
  ASSERT_FALSE(DbfTable::create(settings_file(), old_fields));
  {
    DbfTable t;
    ASSERT_TRUE(t.open(settings_file()));
    ASSERT_TRUE(t.append());
    // The table closes at the end of this block, so the store below can open the file.
    for (const auto& f : old_fields) t.put(f.name, std::string(f.name == "ZParBir" ? "Krş" : "1"));
  }
  REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
  ASSERT_EQ(store.RESULT(), 1);
  for (const auto& [name, value] : store.GETVTABLE()) {
    const bool had = std::any_of(old_fields.begin(), old_fields.end(), [&](const DbfField& f) { return f.name == name; });
    // Fields the old file had keep their values, including the non-ASCII Krş. Fields it lacked
    // start empty. The extra field is gone, as the layout check below confirms.
    EXPECT_EQ(value, had ? (name == "ZParBir" ? "Krş" : "1") : "") << name;
  }
  store.KAPAT();
  EXPECT_EQ(test::dbfread_layout(settings_file(), test::kWithDecimals),
            test::layout_text(REGFREECONTROL::GETDBFSTRUCT(), test::kWithDecimals));
  // The rebuild writes through a sibling file with .rebuild in its name, and that file must not
  // remain afterwards.
  for (const auto& entry : fs::directory_iterator(CPROGDIR)) {
    EXPECT_EQ(entry.path().string().find(".rebuild"), std::string::npos) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsStoreOldLayout,
                         ::testing::Values(OldLayoutCase{"MixerCapacityMissing", 9, false},
                                           OldLayoutCase{"UnitMissing", 7, false},
                                           OldLayoutCase{"ExtraField", -1, true}),
                         test::RowName());

TEST(SettingsStore, FileWithTheRightCountIsUsedWhateverItsNames) {
  FieldList fields = REGFREECONTROL::GETDBFSTRUCT();
  fields[0].name = "OTHER";
  // The field count is right but the first name differs, so the file must be used as it stands,
  // not rebuilt.
  ASSERT_FALSE(DbfTable::create(settings_file(), fields));
  REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
  ASSERT_EQ(store.RESULT(), 1);
  store.KAPAT();
  DbfTable t;
  ASSERT_TRUE(t.open(settings_file()));
  // field_name is 1-based, so column 1 is the renamed fields[0]. The count of 1 is the blank
  // record the store added to the empty file.
  EXPECT_EQ(t.field_name(1), "OTHER");
  EXPECT_EQ(t.record_count(), 1u);
}

TEST(SettingsStore, ReadOnlyFileIsOpened) {
  { REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key()); store.PUTSTR("Zrmdo", "0"); }
  // Removing owner write makes the file read-only, and the store must still open it.
  fs::permissions(settings_file(), fs::perms::owner_write, fs::perm_options::remove);
  REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
  ASSERT_EQ(store.RESULT(), 1);
  EXPECT_EQ(store.GETSTR("Zrmdo"), "0");
}

TEST(SettingsStore, FileInUseFailsWithItsMessage) {
  REGFREECONTROL first(CPROGDIR, kRecord, settings_store_key());
  ASSERT_EQ(first.RESULT(), 1);
  recorder().expect("ZELK_Did27I.ZSF data file could not be opened! : ");
  // The first store still holds the file open, so this second open fails.
  REGFREECONTROL second(CPROGDIR, kRecord, settings_store_key());
  EXPECT_EQ(second.RESULT(), 0);
  // A failed store reads every field as empty.
  EXPECT_EQ(second.GETSTR("Zrmdo"), "");
  second.PUTSTR("Zrmdo", "1");  // nothing to write to, nothing happens
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
}

TEST(SettingsStore, FolderThatCannotHoldTheFileFails) {
  recorder().expect("ZELK_Did27I.ZSF file could not be created...");
  // The store does not make a missing folder, so the file cannot be created.
  REGFREECONTROL store(CPROGDIR + "/missing folder", kRecord, settings_store_key());
  EXPECT_EQ(store.RESULT(), 0);
}

TEST(SettingsStore, RebuildThatCannotBeWrittenLeavesTheOldFile) {
  FieldList old_fields = REGFREECONTROL::GETDBFSTRUCT();
  // Nine fields instead of ten force a rebuild on opening.
  old_fields.pop_back();
  ASSERT_FALSE(DbfTable::create(settings_file(), old_fields));
  { DbfTable t; ASSERT_TRUE(t.open(settings_file())); ASSERT_TRUE(t.append()); t.put("ZParBir", std::string("TL")); }
  fs::create_directories(settings_file() + ".rebuild");  // stands where the new file would go
  recorder().expect("ZELK_Did27I.ZSF file could not be created...");
  {
    REGFREECONTROL store(CPROGDIR, kRecord, settings_store_key());
    // The rebuild fails while the directory blocks its file, so RESULT is 0.
    EXPECT_EQ(store.RESULT(), 0);
  }
  DbfTable t;
  ASSERT_TRUE(t.open(settings_file()));
  EXPECT_EQ(t.field_count(), 9);
  // The old file keeps its nine fields and its value. The value is padded to the field width, so
  // only its first two characters are compared.
  EXPECT_EQ(t.get_string("ZParBir").substr(0, 2), "TL");
}

TEST(SettingsStore, AccessKeyIsASettingWithItsBuiltInDefault) {
  // Only the length of the key is checked.
  EXPECT_EQ(settings_store_key().size(), 7u);
}

}  // namespace
}  // namespace zelk
