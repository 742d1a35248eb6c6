#include "platform/gui/dialog_units.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QLabel>

namespace zelk {
namespace {

struct ConversionCase {
  const char* name;
  DialogUnitRect units;
  QRect pixels;
};

class DialogUnitConversion : public ::testing::TestWithParam<ConversionCase> {};

// Base units 6 x 13 are those of the classic 8-point dialog font, whose conversions are well known.
TEST_P(DialogUnitConversion, FollowsTheWindowsRule) {
  EXPECT_EQ(dialog_units_to_pixels(GetParam().units, DialogBaseUnits{6, 13}), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    DialogUnits, DialogUnitConversion,
    ::testing::Values(
        ConversionCase{"WholeDialog", {0, 0, 228, 44}, QRect(0, 0, 342, 72)},  // 71.5 rounds up
        ConversionCase{"ProgressLine", {8, 3, 212, 15}, QRect(12, 5, 318, 24)},
        ConversionCase{"StopButton", {102, 22, 24, 18}, QRect(153, 36, 36, 29)},
        ConversionCase{"OneUnit", {1, 1, 1, 1}, QRect(2, 2, 1, 1)},
        ConversionCase{"Empty", {0, 0, 0, 0}, QRect(0, 0, 0, 0)}),
    test::RowName());

TEST(DialogUnits, ControlsThatTouchInUnitsTouchInPixels) {
  const DialogBaseUnits base{7, 15};
  for (int x = 0; x < 60; ++x) {
    const QRect left = dialog_units_to_pixels({x, x, 3, 5}, base);
    const QRect right = dialog_units_to_pixels({x + 3, x + 5, 4, 4}, base);
    ASSERT_EQ(left.right() + 1, right.left()) << "x " << x;
    ASSERT_EQ(left.bottom() + 1, right.top()) << "x " << x;
  }
}

struct FaceCase {
  const char* name;
  const char* face;
  const char* free_face;
};

class FontSubstitution : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontSubstitution, WindowsFaceFindsItsFreeTwin) {
  const QFont font = resource_font(GetParam().face, 10);
  EXPECT_EQ(QFontInfo(font).family().toStdString(), GetParam().free_face);
}

INSTANTIATE_TEST_SUITE_P(
    DialogUnits, FontSubstitution,
    ::testing::Values(FaceCase{"CourierNew", "Courier New", "Liberation Mono"},
                      FaceCase{"Arial", "Arial", "Liberation Sans"},
                      FaceCase{"MicrosoftSansSerif", "Microsoft Sans Serif", "Liberation Sans"},
                      FaceCase{"MsShellDlg", "MS Shell Dlg", "Liberation Sans"},
                      FaceCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"}),
    test::RowName());

TEST(DialogUnits, DialogFontIsEightPointSans) {
  const QFontInfo info(dialog_font());
  EXPECT_EQ(info.family(), "Liberation Sans");
  EXPECT_EQ(info.pointSize(), 8);
  const DialogBaseUnits base = dialog_base_units(dialog_font());
  // An 8-point face: a few pixels per average letter, a dozen or so per line.
  EXPECT_GE(base.x, 4);
  EXPECT_LE(base.x, 8);
  EXPECT_GE(base.y, 10);
  EXPECT_LE(base.y, 16);
}

TEST(DialogUnits, ControlIsPlacedInTheDialogsUnitsNotItsOwnFont) {
  QDialog dialog;
  size_dialog_in_dialog_units(dialog, 228, 44);
  auto* title = new QLabel(&dialog);
  title->setFont(resource_font("Microsoft Sans Serif", 11, true));
  place_in_dialog_units(*title, {8, 3, 212, 15});
  const DialogBaseUnits base = dialog_base_units(dialog_font());
  EXPECT_EQ(title->geometry(), dialog_units_to_pixels({8, 3, 212, 15}, base));
  EXPECT_EQ(dialog.size(), dialog_units_to_pixels({0, 0, 228, 44}, base).size());
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

}  // namespace
}  // namespace zelk
