/*
 * Builds the non-modal producer detail window for a file that is not in the registry and checks
 * its title, its nine rows, the header of column 2 and the first row, which names the current
 * operation and says the file is not registered yet.
 */
#include "operations/ui/isletme_rasyon_detay.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "core/folders.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"

namespace zelk::test {
namespace {

using IsletmeRasyonDetay = OperationsTest;

TEST_F(IsletmeRasyonDetay, ListsOperationBesideTheUnregisteredFile) {
  operations_start_checks();
  // NEW.ZVD is not registered, which is what fills column 2 of the first row.
  ISLETME_RASYON_DETAY window(nullptr, CDATAPATH + "/NEW.ZVD");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Producer Detail"));
  EXPECT_FALSE(window.isModal());
  ASSERT_EQ(window.LV_ISLRDETAY->topLevelItemCount(), 9);
  EXPECT_EQ(window.LV_ISLRDETAY->headerItem()->text(2), QStringLiteral("Mixe Feed/Ration"));
  EXPECT_EQ(window.LV_ISLRDETAY->topLevelItem(0)->text(1), QStringLiteral("İşletme Kodu: Base"));
  EXPECT_EQ(window.LV_ISLRDETAY->topLevelItem(0)->text(2), QStringLiteral("This Mixed Feed/Ration has not registred yet!"));
}

}  // namespace
}  // namespace zelk::test
