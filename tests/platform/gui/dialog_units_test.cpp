#include "platform/gui/dialog_units.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <QGroupBox>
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

// A window is made as a plain child of the shell and moves into the MDI area only later; the shell
// has the desktop's font. Its controls, also those inside a box with a font of its own, are measured in
// the window's font: in the shell's they came out lower and wider, cut at the window's bottom edge.
TEST(DialogUnits, WindowMadeInsideTheShellPlacesItsControlsInItsOwnFont) {
  QWidget shell;
  shell.setFont(resource_font("Arial", 14));
  auto* window = new QWidget(&shell);
  size_dialog_in_dialog_units(*window, 553, 227);
  auto* cost = new QLabel(window);
  place_in_dialog_units(*cost, {224, 199, 53, 11});
  auto* box = new QGroupBox(window);
  box->setFont(resource_font("Microsoft Sans Serif", 12));
  place_in_dialog_units(*box, {4, 4, 100, 50});
  auto* inner = new QLabel(box);
  place_in_dialog_units(*inner, {6, 10, 40, 8});

  const DialogBaseUnits base = dialog_base_units(dialog_font());
  ASSERT_NE(dialog_base_units(shell.font()).y, base.y) << "the shell's font must differ to show anything";
  EXPECT_EQ(cost->geometry(), dialog_units_to_pixels({224, 199, 53, 11}, base));
  EXPECT_EQ(box->geometry(), dialog_units_to_pixels({4, 4, 100, 50}, base));
  EXPECT_EQ(inner->geometry(), dialog_units_to_pixels({6, 10, 40, 8}, base));
  EXPECT_TRUE(window->rect().contains(cost->geometry()));
  EXPECT_EQ(&dialog_units_owner(*inner), window);
}

// Without a window laid out in dialog units, a control keeps the font of its top-level window.
TEST(DialogUnits, ControlWithoutAMarkedWindowUsesItsTopLevelWindowsFont) {
  QWidget top;
  top.setFont(resource_font("Arial", 14));
  auto* panel = new QWidget(&top);
  auto* label = new QLabel(panel);
  place_in_dialog_units(*label, {8, 8, 40, 10});
  EXPECT_EQ(label->geometry(), dialog_units_to_pixels({8, 8, 40, 10}, top.font()));
  EXPECT_EQ(&dialog_units_owner(top), &top);
}

// Liberation Sans has Arial's glyph widths, and Arial states an average width of 904 units of 2048 per
// em: the grids' character width is that figure, not the larger one the free face states itself.
TEST(DialogUnits, AverageCharacterWidthIsTheOneArialStates) {
  for (int points : {8, 9, 10, 12, 20}) {
    const QFont font = resource_font("Arial", points);
    const double em = QFontMetricsF(font).fontDpi() * points / 72.0;
    EXPECT_EQ(average_char_width(font), std::lround(904.0 / 2048.0 * em)) << points << " points";
  }
}

}  // namespace
}  // namespace zelk
