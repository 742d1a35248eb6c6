/*
 * Checks the split frame that puts a left pane beside a client widget with a bar between them, and
 * the painter of the MDI background. The fixture gives a 1000 by 600 frame a client and a left
 * pane and shows the pane, so each test starts at the default 20 percent, 200 pixels. Drags and
 * bar releases set both the percent and the pixel size, and the pane follows whichever one POSTYPE
 * selects. The background tests paint into images and read single pixels.
 */
#include "app/shell/fab_split_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "app/shell/acf_mdi_area.h"

namespace zelk {
namespace {

class SplitFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    frame.resize(1000, 600);
    frame.set_client(new QWidget);
    frame.set_LEFTPANE(new QWidget);
    frame.set_SHOWLEFTPANE(true);
  }
  FABSPLITSHELLWINDOW frame;
};

TEST_F(SplitFrame, PercentSizesFollowTheWidthAndADragSetsBoth) {
  EXPECT_EQ(frame.__LEFTSIZE(), 200);
  EXPECT_EQ(frame.LEFTPANE()->geometry(), QRect(0, 0, 200, 600));
  EXPECT_EQ(frame.client()->geometry(), QRect(200 + kSplitBarThickness, 0, 1000 - 200 - kSplitBarThickness, 601));
  // A drag of 133 takes the pane from 200 to 333 pixels. The percent is 333 of 1000, kept as 33,
  // so in percent mode the pane is 330 wide; switching to pixel mode gives the stored 333.
  frame.ONVERTSPLITBARMOVE(133);
  EXPECT_EQ(frame.LEFTSIZEPERCENT(), 33);
  EXPECT_EQ(frame.LEFTSIZEPIXEL(), 333);
  EXPECT_EQ(frame.LEFTPANE()->width(), 330);
  frame.set_POSTYPE(PaneSizeType::PIXEL);
  frame.REFRESH();
  EXPECT_EQ(frame.LEFTPANE()->width(), 333);
}

TEST_F(SplitFrame, DragsOutsideTheFrameAreDropped) {
  // −200 would leave the pane 0 wide and 801 would make it 1001, past the 1000-pixel frame; both
  // are dropped, so 20 percent and 200 pixels stay.
  frame.ONVERTSPLITBARMOVE(-200);
  frame.ONVERTSPLITBARMOVE(801);
  EXPECT_EQ(frame.LEFTSIZEPERCENT(), 20);
  EXPECT_EQ(frame.LEFTPANE()->width(), 200);
  frame.ONVERTSPLITBARMOVE(0);  // a click: the same size, now also in pixels
  EXPECT_EQ(frame.LEFTSIZEPIXEL(), 200);
}

TEST_F(SplitFrame, TheBarSetsTheSizeOnlyWhenReleased) {
  frame.show();
  FABSPLITBAR* bar = frame.vertical_bar();
  const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
    const QPointF at(x, 10);
    QMouseEvent event(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  };
  // The press at x 2 and the move to 52 are 50 apart, so the tracker shows at 250 while the pane
  // keeps 200; only the release moves the pane to 250 and hides the tracker.
  send(QEvent::MouseButtonPress, 2, Qt::LeftButton);
  send(QEvent::MouseMove, 52, Qt::LeftButton);
  EXPECT_TRUE(frame.tracker()->isVisible());
  EXPECT_EQ(frame.tracker()->x(), 250);
  EXPECT_EQ(frame.LEFTPANE()->width(), 200);
  send(QEvent::MouseButtonRelease, 52, Qt::NoButton);
  EXPECT_FALSE(frame.tracker()->isVisible());
  EXPECT_EQ(frame.LEFTPANE()->width(), 250);
}

TEST_F(SplitFrame, HiddenOrFixedPaneLeavesTheClientTheRoom) {
  // With the pane hidden the client starts at 0. With the pane shown but fixed, the client starts
  // at 200 with no bar between. A frame with no left pane refuses to show one.
  frame.set_SHOWLEFTPANE(false);
  EXPECT_EQ(frame.client()->x(), 0);
  EXPECT_EQ(frame.LEFTPANE()->width(), 0);
  frame.set_SHOWLEFTPANE(true);
  frame.set_CANRESIZELEFTPANE(false);
  EXPECT_EQ(frame.client()->x(), 200);
  FABSPLITSHELLWINDOW empty;
  EXPECT_FALSE(empty.set_SHOWLEFTPANE(true));
}

TEST(MdiBackground, GradientRowsRunFromTheTopColourToTheBottomOne) {
  const QColor top(127, 127, 127), bottom(172, 172, 172);
  EXPECT_EQ(gradient_row_colour(top, bottom, 300, 0), top);
  EXPECT_EQ(gradient_row_colour(top, bottom, 300, 299), bottom);
  // Row 149 of 300 lies 149/299 of the way from 127 to 172: 127 + 45 × 149 / 299 is about 149.4,
  // giving 149.
  EXPECT_EQ(gradient_row_colour(top, bottom, 300, 149), QColor(149, 149, 149));
}

TEST(MdiBackground, PaintedGradientAndPlacedBitmap) {
  MdiBackground background;
  background.COLORINI = QColor(127, 127, 127);
  background.COLOREND = QColor(172, 172, 172);
  QPixmap bitmap(100, 50);
  bitmap.fill(Qt::red);
  // Setting a picture on a fresh background gives style 2, and placing it at a point then gives
  // style 4.
  background.set_BITMAP(bitmap);
  EXPECT_EQ(background.BITMAPSTYLE, 2u);
  background.set_BITMAPPOSITION(QPoint(10, 20));
  EXPECT_EQ(background.BITMAPSTYLE, 4u);
  QImage image(800, 600, QImage::Format_RGB32);
  QPainter p(&image);
  paint_mdi_background(p, image.size(), background);
  p.end();
  EXPECT_EQ(QColor(image.pixel(5, 0)), QColor(127, 127, 127));
  EXPECT_EQ(QColor(image.pixel(5, 599)), QColor(172, 172, 172));
  // The position counts from the bottom-left: a 50-high picture at y 20 spans rows 530 to 579 of
  // 600 (600 − 20 − 50 = 530) and columns 10 to 109.
  EXPECT_EQ(QColor(image.pixel(10, 530)), QColor(Qt::red));
  EXPECT_NE(QColor(image.pixel(9, 530)), QColor(Qt::red));
  EXPECT_NE(QColor(image.pixel(10, 529)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(109, 579)), QColor(Qt::red));
}

TEST(MdiBackground, CentredBitmapStretchesWhenTheAreaIsNarrower) {
  MdiBackground background;
  QPixmap bitmap(400, 50);
  bitmap.fill(Qt::blue);
  background.BITMAPSTYLE = 3;
  background.set_BITMAP(bitmap);
  EXPECT_EQ(background.BITMAPSTYLE, 3u);  // a picture keeps a style already set
  background.BITMAPSTYLE = 2;
  QImage image(300, 200, QImage::Format_RGB32);
  QPainter p(&image);
  paint_mdi_background(p, image.size(), background);
  p.end();
  // A 400-wide picture in a 300-wide area under style 2 covers both far corners, so it is
  // stretched over the whole area.
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::blue));
  EXPECT_EQ(QColor(image.pixel(299, 199)), QColor(Qt::blue));
}

}  // namespace
}  // namespace zelk
