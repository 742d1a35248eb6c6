/*
 * Tests QVMOVEWINDOW and SYSTEMMENUCLOSE. QVMOVEWINDOW places a window inside its owner's canvas,
 * or on the primary screen when it has no owner, by one of five placements or a default sixth one,
 * with optional offsets. It returns the origin of the window's lower-left corner, measured with y
 * pointing up. The parameterised table gives that origin for each case on a 1000 x 700 owner, and
 * the other tests check top-level windows through their frame geometry. SYSTEMMENUCLOSE turns a
 * window's title-bar close button off and on.
 */
#include "platform/gui/window_helpers.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zelk {
namespace {

// A placement or offset left unset is passed as nullopt; origin holds the expected lower-left
// corner, with y pointing up.
struct PlacementCase {
  const char* name;
  QSize window;
  std::optional<int> placement;
  std::optional<int> horizontal;
  std::optional<int> vertical;
  QvOrigin origin;
};

class QvMoveWindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

// A child window in an owner canvas of 1000 x 700; the origin is its lower-left corner, y upward.
TEST_P(QvMoveWindowPlacement, LandsAtTheOriginOfTheTable) {
  const PlacementCase& row = GetParam();
  QWidget owner;
  owner.resize(1000, 700);
  QWidget window(&owner);
  window.resize(row.window);
  const QvOrigin origin = QVMOVEWINDOW(window, row.placement, row.horizontal, row.vertical);
  EXPECT_EQ(origin.x, row.origin.x);
  EXPECT_EQ(origin.y, row.origin.y);
  // Back in Qt's y-down coordinates the top is 700 - height - y; for TopLeft with kSmall that is
  // 700 - 300 - 400 = 0.
  EXPECT_EQ(window.pos(), QPoint(row.origin.x, 700 - row.window.height() - row.origin.y));
}

// Short alias that keeps the table rows readable.
constexpr std::nullopt_t none = std::nullopt;
const QSize kSmall(400, 300);
// kLarge leaves -200 across and -100 up, so TopLeft puts its origin at y -100.
const QSize kLarge(1200, 800);  // larger than its owner: negative free space

// kSmall leaves 600 across and 400 up, so TopRight is (600, 400) and Centre is (300, 200). Offsets
// move inward from the chosen corner and are clamped to the free space: TopLeftOffsetsClamped ends
// at (600, 0). A missing or out-of-range placement uses the default spot (300, 342), where a
// positive vertical offset is ignored and a negative one moves the window down.
INSTANTIATE_TEST_SUITE_P(
    QvMoveWindow, QvMoveWindowPlacement,
    ::testing::Values(
        PlacementCase{"TopLeft", kSmall, 1, none, none, {0, 400}},
        PlacementCase{"TopRight", kSmall, 2, none, none, {600, 400}},
        PlacementCase{"Centre", kSmall, 3, none, none, {300, 200}},
        PlacementCase{"BottomRight", kSmall, 4, none, none, {600, 0}},
        PlacementCase{"BottomLeft", kSmall, 5, none, none, {0, 0}},
        PlacementCase{"NoPlacement", kSmall, none, none, none, {300, 342}},
        PlacementCase{"PlacementOutOfRange", kSmall, 9, 0, 0, {300, 342}},
        PlacementCase{"TopLeftOffsets", kSmall, 1, 50, 30, {50, 370}},
        PlacementCase{"TopLeftOffsetsClamped", kSmall, 1, 5000, -5000, {600, 0}},
        PlacementCase{"TopRightOffsets", kSmall, 2, 50, 30, {550, 370}},
        PlacementCase{"BottomRightOffsets", kSmall, 4, -50, 30, {550, 30}},
        PlacementCase{"BottomLeftOffsets", kSmall, 5, 50, 30, {50, 30}},
        PlacementCase{"SixthPositiveVerticalIgnored", kSmall, none, 0, 30, {300, 342}},
        PlacementCase{"SixthNegativeVerticalMovesDown", kSmall, none, 0, -30, {300, 312}},
        PlacementCase{"SixthHorizontalOffset", kSmall, 0, 40, none, {340, 342}},
        PlacementCase{"CentreOffsetsRightAndUp", kSmall, 3, 20, 10, {320, 210}},
        PlacementCase{"LargeTopLeft", kLarge, 1, none, none, {0, -100}},
        PlacementCase{"LargeSixthZeroOffsets", kLarge, none, 0, 0, {-300, -85}}),
    test::RowName());

// With no owner the canvas is the primary screen, whose size FULLWINSIZE reports; positions are
// compared on the frame geometry, so the title bar and borders count.
TEST(QvMoveWindow, WindowWithoutOwnerIsPlacedOnThePrimaryScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(FULLWINSIZE(), screen.size());
  QDialog window;
  window.resize(200, 100);
  const QSize outer = window.frameGeometry().size();
  const QvOrigin origin = QVMOVEWINDOW(window, 5);
  EXPECT_EQ(origin, (QvOrigin{0, 0}));
  EXPECT_EQ(window.frameGeometry().bottomLeft(), screen.bottomLeft());
  QVMOVEWINDOW(window, 2);
  EXPECT_EQ(window.frameGeometry().topRight(), screen.topRight());
  // Moving the window never resizes its frame.
  EXPECT_EQ(window.frameGeometry().size(), outer);
}

// An owned top-level dialog is placed in global coordinates over its owner's client area: TopLeft
// lands on the owner's (0, 0) and BottomRight on its last pixel (999, 699).
TEST(QvMoveWindow, OwnedTopLevelWindowIsPlacedInItsOwnersCanvas) {
  QWidget owner;
  owner.resize(1000, 700);
  owner.move(50, 40);
  owner.show();
  QDialog window(&owner);
  window.resize(400, 300);
  QVMOVEWINDOW(window, 1);
  EXPECT_EQ(window.frameGeometry().topLeft(), owner.mapToGlobal(QPoint(0, 0)));
  QVMOVEWINDOW(window, 4);
  EXPECT_EQ(window.frameGeometry().bottomRight(), owner.mapToGlobal(QPoint(999, 699)));
}

// Setting window flags on a shown Qt widget hides it, so the visibility check shows that the
// window stays on screen; with no second argument, SYSTEMMENUCLOSE turns the close button back on.
TEST(SystemMenuClose, GreysAndEnablesTheTitleBarsCloseOfAShownWindow) {
  QDialog dialog;
  dialog.show();
  SYSTEMMENUCLOSE(&dialog, false);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowTitleHint);
  EXPECT_TRUE(dialog.isVisible()) << "new flags do not hide the window";
  SYSTEMMENUCLOSE(&dialog);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  SYSTEMMENUCLOSE(nullptr, false);  // no window: nothing happens
}

}  // namespace
}  // namespace zelk
