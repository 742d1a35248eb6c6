/*
 * Tests the settings record. write_settings puts keys into the store, load_settings_globals reads
 * them into LRMATRIS, LEBSAKLA, LPRGUPD, the viewer and section flags and the unit strings, and
 * the single-key writers update both the store and their globals. The fixture clears the globals
 * before each test, and its SettingsSnapshot puts back what they held once the test ends. stored()
 * reads a key straight from the store so a test can compare the file with the globals.
 */
#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "settings/settings_snapshot.h"
#include "core/library/cipher_keys.h"
#include "core/settings_store.h"
#include "settings/settings_globals.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Opens the store in CPROGDIR under kSettingsRecord with settings_store_key() on each call and
// returns the key's text.
std::string stored(const std::string& key) {
  REGFREECONTROL store(CPROGDIR, std::string(kSettingsRecord), settings_store_key());
  return store.GETSTR(key);
}

class SettingsRecord : public ::testing::Test {
 protected:
  void SetUp() override { test::clear_settings_globals(); }
  // A member, so its destructor runs as each test's fixture is torn down and the globals other
  // suites rely on are restored.
  test::SettingsSnapshot saved_;
};

struct LoadCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> keys;
  bool rmatris;
  bool ebsakla;
  bool prgupd;
  int viewer;
  // One flag per report section, index 0 being section 1: "1,3,5," gives {true, false, true,
  // false, true, false}.
  std::array<bool, 6> sections;
};

class SettingsRecordLoad : public SettingsRecord, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsRecordLoad, ReadsTheRecordIntoTheGlobals) {
  const LoadCase& c = GetParam();
  ASSERT_TRUE(write_settings(c.keys));
  ASSERT_TRUE(load_settings_globals());
  EXPECT_EQ(LRMATRIS, c.rmatris);
  EXPECT_EQ(LEBSAKLA, c.ebsakla);
  EXPECT_EQ(LPRGUPD, c.prgupd);
  EXPECT_EQ(viewer_from_flags(), c.viewer);
  EXPECT_EQ(report_section_flags(), c.sections);
}

// Only exact pieces count. In StrayPiecesAndViewer, "x" and "Y" read as false and viewer 7 reads
// as 0. Of " 2, x,6 ,0," the trimmed 2 and 6 tick sections 2 and 6, while x and 0 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingsRecordLoad,
    ::testing::Values(
        // A record made at the first start shows reports in the report pad with every section; a blank
        // stored later means none.
        LoadCase{"FirstStart", {}, true, false, false, 1, {true, true, true, true, true, true}},
        LoadCase{"NoSectionStored", {{"ZRapFor", ""}}, true, false, false, 1, {}},
        LoadCase{"BlankViewerStored", {{"ZRapEd", ""}}, true, false, false, 0, {true, true, true, true, true, true}},
        LoadCase{"DataFile",
                 {{"Zrmdo", "0"}, {"ZSakla", "1"}, {"ZPrgUpd", "1"}, {"ZRapEd", "6"}, {"ZRapFor", "1,3,5,"}},
                 false, true, true, 6, {true, false, true, false, true, false}},
        LoadCase{"ReadyMatrixAllSections",
                 {{"Zrmdo", "1"}, {"ZSakla", "0"}, {"ZRapEd", "1"}, {"ZRapFor", "1,2,3,4,5,6,"}},
                 true, false, false, 1, {true, true, true, true, true, true}},
        LoadCase{"StrayPiecesAndViewer",
                 {{"Zrmdo", "x"}, {"ZSakla", "Y"}, {"ZRapEd", "7"}, {"ZRapFor", " 2, x,6 ,0,"}},
                 false, false, false, 0, {false, true, false, false, false, true}}),
    test::RowName());

// The leading blank of " Krş" is trimmed and the two-byte ş is kept; the capacity is read as
// stored, "2500.50".
TEST_F(SettingsRecord, UnitsAreReadTrimmedWithTurkishLetters) {
  ASSERT_TRUE(write_settings({{"ZParBir", " Krş"}, {"ZAgrBir", "Ton"}, {"ZMixCapa", "2500.50"}}));
  ASSERT_TRUE(load_settings_globals());
  EXPECT_EQ(CPARABIR, "Krş");
  EXPECT_EQ(CAGRBIR, "Ton");
  EXPECT_EQ(CMIXCAPA, "2500.50");
}

TEST_F(SettingsRecord, WritersSetTheirGlobalsExceptTheDataSource) {
  LRMATRIS = true;
  // ACTMATKAYCONT writes Zrmdo "0" but leaves LRMATRIS true. The other two writers set their
  // globals, and after SETREPORTVIEWER(4) viewer_from_flags() reports 0.
  ASSERT_TRUE(ACTMATKAYCONT(false));
  EXPECT_TRUE(LRMATRIS);
  EXPECT_EQ(stored("Zrmdo"), "0");
  ASSERT_TRUE(CIKISEBSAKLA(true));
  EXPECT_TRUE(LEBSAKLA);
  EXPECT_EQ(stored("ZSakla"), "1");
  ASSERT_TRUE(SETREPORTVIEWER(4));
  EXPECT_EQ(stored("ZRapEd"), "4");
  EXPECT_EQ(viewer_from_flags(), 0);
}

TEST_F(SettingsRecord, AStoreThatCannotOpenWritesNothingAndKeepsTheGlobals) {
  // A folder where the settings file should be: the store can neither create nor open it.
  std::filesystem::create_directories(std::filesystem::path(CPROGDIR) / "ZELK_Did27I.ZSF");
  // Boxes naming the file are allowed here; the last check requires at least one to have been
  // shown.
  test::recorder().allow("ZELK_Did27I.ZSF");
  LEBSAKLA = true;
  EXPECT_FALSE(CIKISEBSAKLA(false));
  EXPECT_TRUE(LEBSAKLA);
  // A failed load keeps the globals too: LEBSAKLA is still true.
  EXPECT_FALSE(load_settings_globals());
  EXPECT_TRUE(LEBSAKLA);
  EXPECT_FALSE(test::recorder().boxes().empty());
}

TEST(SettingsRecordText, ReportFormatAndCapacity) {
  EXPECT_EQ(report_format_string({}), "");
  EXPECT_EQ(report_format_string({true, false, true, false, true, false}), "1,3,5,");
  EXPECT_EQ(report_format_string({true, true, true, true, true, true}), "1,2,3,4,5,6,");
  const std::pair<const char*, const char*> capacities[] = {
      {"2500,5", "2500.50"}, {"  1000  ", "1000.00"}, {"", ""}, {"-.5", "-0.50"}, {"007.129", "7.12"}};
  for (const auto& [typed, kept] : capacities) EXPECT_EQ(mixer_capacity_text(typed), kept) << typed;
}

}  // namespace
}  // namespace zelk
