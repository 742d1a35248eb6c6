/*
 * Tests producer_detail_rows, which always gives nine rows numbered " 1" to " 9" for a formula
 * file. When the file is registered, the first rows name the operation, the formula code and the
 * file; otherwise the first row says the file is not registered.
 */
#include "operations/producer_detail.h"

#include <gtest/gtest.h>

#include "core/folders.h"
#include "operations/formula_codes.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"

namespace zelk::test {
namespace {

class ProducerDetail : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    // Row 0 names the current operation, so the code is set explicitly.
    CISLKODU = "Base";
  }
};

TEST_F(ProducerDetail, RegisteredFileStandsBesideTheOperation) {
  std::ofstream(CDATAPATH + "/ABC.ZVD") << "x";
  // The code is registered as "abc" but shown upper-cased as "ABC".
  ASSERT_TRUE(ADDFEEDKOD("abc", "NRC", "Abc feed", "ABC.ZVD", 1, {}, nullptr));
  const auto rows = producer_detail_rows(CDATAPATH + "/ABC.ZVD");
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], (ProducerDetailRow{" 1", "İşletme Kodu: Base", "Mixed Feed/Ration Code: ABC"}));
  EXPECT_EQ(rows[2].RKYDESC, "File Name: ABC.ZVD");
  // Rows past the details are blank descriptions 35 characters wide.
  EXPECT_EQ(rows[3].RKYDESC, std::string(35, ' '));
  EXPECT_EQ(rows[8].NUM, " 9");
}

TEST_F(ProducerDetail, UnregisteredOrOtherCaseFileIsSaidSo) {
  std::ofstream(CDATAPATH + "/ABC.ZVD") << "x";
  ASSERT_TRUE(ADDFEEDKOD("abc", "NRC", "Abc feed", "ABC.ZVD", 1, {}, nullptr));
  // The lower-case name does not match the registered "ABC.ZVD" record.
  const auto rows = producer_detail_rows(CDATAPATH + "/abc.zvd");
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].RKYDESC, "This Mixed Feed/Ration has not registred yet!");
}

}  // namespace
}  // namespace zelk::test
