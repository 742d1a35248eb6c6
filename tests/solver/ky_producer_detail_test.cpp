/*
 * Checks how URETICIDETAYI turns a feed file name into producer detail lines, looking the file up
 * through the registration that FEEDKKONTROL reads and the operation through the ZPRO_ISLETME.DBF
 * table. Each test writes the table with make_operations, then calls FEEDKKONTROL and asserts that
 * it succeeds, then calls URETICIDETAYI. The call reports through its returned lines and through
 * the globals CURETICI, CISLBASLIK and CFKADI. SetUp seeds those globals with "previous", so a
 * test can tell whether a call wrote them.
 */
#include "core/producer_detail.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/turkish_text.h"
#include "platform/dbf/dbf_table.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class ProducerDetail : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(CDATAROOT);
    CISLKODU = "Base";
    // "previous" is a marker value: the unregistered and missing-table tests expect it to be left
    // in place.
    CURETICI = CISLBASLIK = CFKADI = "previous";
  }

  // The operations table with one row per {code, producer, e-mail}.
  void make_operations(const std::vector<std::array<std::string, 3>>& rows) {
    const std::string path = CDATAROOT + "/ZPRO_ISLETME.DBF";
    // The field widths set the cuts seen later, such as the producer and e-mail limited to 35
    // characters. Only four of the nine columns get values, and the rest stay blank.
    ASSERT_FALSE(DbfTable::create(path, {{"OPERCODE", 'C', 15}, {"PRODUCER", 'C', 35}, {"ADRESS1", 'C', 35},
                                         {"ADRESS2", 'C', 35}, {"ADRESS3", 'C', 35}, {"POSTCODE", 'C', 15},
                                         {"TELNUMBR", 'C', 15}, {"FAXNUMBR", 'C', 15}, {"EMAIL", 'C', 35}}));
    DbfTable t;
    ASSERT_TRUE(t.open(path));
    for (const auto& [code, producer, email] : rows) {
      ASSERT_TRUE(t.append());
      t.put("OPERCODE", code);
      t.put("PRODUCER", producer);
      t.put("ADRESS1", std::string("Atatürk Cad. 12"));
      t.put("EMAIL", email);
    }
    ASSERT_TRUE(t.close());
  }
};

TEST_F(ProducerDetail, RegisteredMixedFeedGivesBothColumns) {
  // The "Other" row comes first and does not match CISLKODU "Base", so the lookup has to skip it
  // rather than take the first row.
  make_operations({{"Other", "Someone", ""},
                   {"Base", "Çiftlik Yem Anonim Şirketi Ortaklığı Ltd", "satis.bolumu@ciftlik-yem.com.tr"}});
  ASSERT_TRUE(FEEDKKONTROL());
  const std::vector<std::string> lines = URETICIDETAYI(CDATAROOT + "/EXAMPLE6.ZVD", 'K');
  ASSERT_EQ(lines.size(), 9u);
  // 81 characters is a left column of 35, one blank, then a right column of 45.
  for (const std::string& l : lines) EXPECT_EQ(utf8_length(l), 81u) << l;
  EXPECT_EQ(lines[0], "Operation code: Base                Mixed feed code: EXAMPLE6                    ");
  // The stored producer (cut to its 35-character field) shows its first 25 characters.
  EXPECT_EQ(utf8_left(lines[1], 35), "Producer: Çiftlik Yem Anonim Şirket");
  EXPECT_EQ(utf8_mid(lines[1], 36, 45), "Mixed feed name: EXAMPLE6                    ");
  EXPECT_EQ(utf8_mid(lines[2], 36, 45), "File name: EXAMPLE6.ZVD                      ");
  EXPECT_EQ(utf8_left(lines[8], 35), "e-mail: satis.bolumu@ciftlik-yem.co");
  EXPECT_EQ(utf8_right(lines[8], 45), std::string(45, ' '));
  EXPECT_EQ(CURETICI, "Çiftlik Yem Anonim Şirketi Ortaklığ");
  // The heading puts the operation code in capitals ("Base" to "BASE") and wraps the 35-character
  // producer in brackets.
  EXPECT_EQ(CISLBASLIK, "BASE OPERATION (Çiftlik Yem Anonim Şirketi Ortaklığ)");
  EXPECT_EQ(CFKADI, "EXAMPLE6");
}

TEST_F(ProducerDetail, UnregisteredFileAndUnknownOperation) {
  make_operations({{"Other", "Someone", ""}});
  ASSERT_TRUE(FEEDKKONTROL());
  // Letter case counts here: "example6.zvd" is not the registered "EXAMPLE6.ZVD".
  const std::vector<std::string> mixed = URETICIDETAYI(CDATAROOT + "/example6.zvd", 'K');
  ASSERT_EQ(mixed.size(), 1u);
  // No left column here: 36 blanks, then a message cut to the 45-character right column, which is
  // why it ends in "regis".
  EXPECT_EQ(mixed[0], std::string(36, ' ') + "Mixed feed code: This mixed feed has no regis");
  // 'G' switches the wording from mixed feed to ration.
  const std::vector<std::string> ration = URETICIDETAYI(CDATAROOT + "/none.ZVD", 'G');
  EXPECT_EQ(ration[0], std::string(36, ' ') + "Ration code: This ration has no registration.");
  EXPECT_EQ(CURETICI, "previous");
  EXPECT_EQ(CFKADI, "previous");
}

TEST_F(ProducerDetail, MissingOperationsTableGivesNoLines) {
  // Without the table a message naming it is expected, no lines come back and the globals keep
  // their marker.
  recorder().expect("ZPRO_ISLETME.DBF");
  EXPECT_TRUE(URETICIDETAYI(CDATAROOT + "/EXAMPLE6.ZVD", 'K').empty());
  EXPECT_EQ(CURETICI, "previous");
}

}  // namespace
}  // namespace zelk::test
