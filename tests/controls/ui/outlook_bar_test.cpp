/*
 * Drives an OUTLOOKBAR with synthetic mouse events and checks both its layout arithmetic and what
 * it reports to a listener. The fixture adds the groups first, then sets the style, spacing and
 * header height, and calls RECALC after resizing, so every area a test reads comes from that last
 * layout. Recorder keeps the symbol of each header change, item click and item change in the order
 * they arrive. The free tests cover the new-style item colour and the inclusive hit test of a
 * single header.
 */
#include "controls/ui/outlook_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace zelk {
namespace {

struct Recorder : OutlookBarListener {
  std::vector<std::string> clicks, changes, headers;
  void OLBHEADERCHANGED(OUTLOOKBARHEADER& h) override { headers.push_back(h.NAMESYM); }
  void OLBITEMCLICKED(OUTLOOKBARITEM& i) override { clicks.push_back(i.NAMESYM); }
  void OLBITEMCHANGED(OUTLOOKBARITEM& i) override { changes.push_back(i.NAMESYM); }
};

// Six groups of the given sizes, laid out as the shell lays out its bar: 32-pixel images, header
// height 30, item spacing 8, the new style.
class OutlookBarTest : public ::testing::Test {
 protected:
  void build(const std::vector<int>& sizes, QSize size) {
    bar.set_listener(&recorder);
    // Nineteen empty icons only fill the image list; item i gets image index i, and the row height
    // is built from the 32-pixel image size.
    std::vector<QIcon> images(19);
    bar.set_IMAGELIST(images, 32);
    for (std::size_t g = 0; g < sizes.size(); ++g) {
      auto header = std::make_unique<OUTLOOKBARHEADER>("G" + std::to_string(g), "Group " + std::to_string(g));
      for (int i = 1; i <= sizes[g]; ++i)
        header->ADDITEM(std::make_unique<OUTLOOKBARITEM>("G" + std::to_string(g) + "I" + std::to_string(i),
                                                         "Item " + std::to_string(i), i));
      bar.ADDHEADER(std::move(header));
    }
    bar.set_ACTIVEHEADER("G0");
    bar.set_STYLE(OutlookBarStyle::NEWSTYLE);
    bar.set_ITEMSPACING(8);
    bar.set_HEADERHEIGHT(30);
    bar.resize(size);
    // Areas, arrows and the inside rect hold only after this; a test that changes the bar calls
    // RECALC again before it reads them.
    bar.RECALC();
  }
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Press and release name the left button as the one that changed and a move names none, while
    // held carries the buttons still down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), bar.mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(&bar, &event);
  }
  void click(QPoint at) {
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  static QPoint centre(const WRECT& r) { return QPoint((r.LEFT + r.RIGHT) / 2, (r.TOP + r.BOTTOM) / 2); }
  // Item positions start at 1; position 0 yields no item.
  OUTLOOKBARITEM& item(int group, int position) { return *bar.header_at(group)->GETITEM(position); }

  OUTLOOKBAR bar{nullptr};
  Recorder recorder;
};

TEST_F(OutlookBarTest, SixHeadersStackAroundTheItemBandOfTheFirst) {
  build({5, 3, 1, 4, 2, 2}, QSize(180, 400));
  // Six 30-pixel headers in 400 pixels leave 400 - 6*30 = 220 pixels of band under header 0, from
  // 30 to 249, so headers 1 to 5 fill 250 to 399.
  EXPECT_EQ(bar.header_at(0)->AREA, (WRECT{0, 0, 179, 29}));
  EXPECT_EQ(bar.header_at(1)->AREA.TOP, 250);
  EXPECT_EQ(bar.header_at(5)->AREA.BOTTOM, 399);
  EXPECT_EQ(bar.GETINSIDERECT(), (WRECT{0, 30, 179, 249}));
  // Rows of 43 pixels (image 32, spacing 8, label spacing 3), the first 5 below the header.
  EXPECT_EQ(item(0, 1).AREA.TOP, 35);
  EXPECT_EQ(item(0, 2).AREA.TOP, 35 + 43);
  EXPECT_EQ(item(0, 1).LABELAREA.LEFT, 32 + 15);
}

TEST_F(OutlookBarTest, AClickRunsItsItemOnceAndADragOffSendsNothing) {
  build({5, 3, 1, 4, 2, 2}, QSize(180, 400));
  click(centre(item(0, 2).LABELAREA));
  EXPECT_EQ(recorder.clicks, std::vector<std::string>{"G0I2"});
  // A second click on the same item is still reported as a click, but not as a change.
  click(centre(item(0, 2).LABELAREA));
  EXPECT_EQ(recorder.clicks.size(), 2u);
  EXPECT_EQ(recorder.changes, std::vector<std::string>{"G0I2"});  // only when it differs from the last

  mouse(QEvent::MouseButtonPress, centre(item(0, 1).LABELAREA), Qt::LeftButton);
  EXPECT_TRUE(item(0, 1).pressed);
  // Moving off the pressed item while the button is held clears its pressed state, so the release
  // over item 3 reports no click.
  mouse(QEvent::MouseMove, centre(item(0, 3).LABELAREA), Qt::LeftButton);
  EXPECT_FALSE(item(0, 1).pressed);
  mouse(QEvent::MouseButtonRelease, centre(item(0, 3).LABELAREA), Qt::NoButton);
  EXPECT_EQ(recorder.clicks.size(), 2u);
}

TEST_F(OutlookBarTest, DisabledItemsAndShiftClicksDoNothing) {
  build({5, 3, 1, 4, 2, 2}, QSize(180, 400));
  item(0, 3).DISABLE();
  click(centre(item(0, 3).LABELAREA));
  mouse(QEvent::MouseButtonPress, centre(item(0, 1).LABELAREA), Qt::LeftButton, Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, centre(item(0, 1).LABELAREA), Qt::NoButton, Qt::ShiftModifier);
  EXPECT_TRUE(recorder.clicks.empty());
  // Lit all the same.
  mouse(QEvent::MouseMove, centre(item(0, 3).LABELAREA), Qt::NoButton);
  EXPECT_EQ(bar.lit_item(), "G0I3");
}

TEST_F(OutlookBarTest, AHeaderClickOpensItsGroupOnce) {
  build({5, 3, 1, 4, 2, 2}, QSize(180, 400));
  click(centre(bar.header_at(3)->AREA));
  EXPECT_EQ(bar.ACTIVEHEADER(), "G3");
  EXPECT_EQ(recorder.headers, std::vector<std::string>{"G3"});
  // Lays the bar out again with G3 open so its header area is current; clicking the group that is
  // already open reports nothing.
  bar.RECALC();
  click(centre(bar.header_at(3)->AREA));
  EXPECT_EQ(recorder.headers.size(), 1u);
}

TEST_F(OutlookBarTest, AnArrowScrollsOneItem) {
  build({8, 1, 1, 1, 1, 1}, QSize(180, 400));
  OUTLOOKBARHEADER& first = *bar.header_at(0);
  ASSERT_TRUE(first.ISDOWNARROW);
  EXPECT_FALSE(first.ISUPARROW);
  // Eight 43-pixel rows do not fit the 220-pixel band, so at first only the down arrow shows; one
  // click moves the first visible item from 1 to 2, and item 2 takes the top row at 35.
  click(centre(first.DOWNARROW.AREA));
  EXPECT_EQ(first.FIRSTVISIBLEITEM, 2);
  EXPECT_TRUE(first.ISUPARROW);
  EXPECT_EQ(item(0, 2).AREA.TOP, 35);
  // The arrow overlaps an item: the press takes the arrow.
  click(centre(first.UPARROW.AREA));
  EXPECT_EQ(first.FIRSTVISIBLEITEM, 1);
  EXPECT_TRUE(recorder.clicks.empty());
}

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets each paint still reach the bar; the filter only counts.
    return false;
  }
};

// Opening a header by program and the highlight colour only change what the next paint draws; the
// background colour repaints at once (the counter does see paints).
TEST_F(OutlookBarTest, ActiveHeaderAndHighlightWritesAskNoRepaint) {
  build({5, 3, 1, 4, 2, 2}, QSize(180, 400));
  bar.show();
  // Flushes the paints caused by showing the bar before the counter is installed, so only the
  // later writes are counted.
  QApplication::processEvents();
  PaintCounter counter;
  bar.installEventFilter(&counter);
  bar.set_ACTIVEHEADER("G1");
  bar.set_HILITEBACKGROUNDCOLOR(QColor(1, 2, 3));
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  // 60 is two 30-pixel headers stacked above the band of G1.
  EXPECT_EQ(bar.GETINSIDERECT().TOP, 60);  // laid out again below the second header
  EXPECT_EQ(bar.HILITEBACKGROUNDCOLOR(), QColor(1, 2, 3));
  bar.set_BACKGROUNDCOLOR(QColor(4, 5, 6));
  QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
}

// A header with a picture raises the header height to the picture's height and 4; never lowers it.
TEST_F(OutlookBarTest, AHeaderWithAPictureRaisesTheHeaderHeight) {
  build({2, 2}, QSize(180, 400));
  ASSERT_EQ(bar.HEADERHEIGHT(), 30);
  bar.ADDHEADER(std::make_unique<OUTLOOKBARHEADER>("PLAIN", "Plain"));
  EXPECT_EQ(bar.HEADERHEIGHT(), 30);
  auto pictured = std::make_unique<OUTLOOKBARHEADER>("PICTURED", "Pictured");
  pictured->IMAGEINDEX = 1;
  bar.INSERTHEADER(std::move(pictured), "G1");
  // A 32-pixel image plus 4 gives 36; the plain header left the height at 30, and inserting before
  // G1 puts the new header at index 1.
  EXPECT_EQ(bar.HEADERHEIGHT(), 36);
  EXPECT_EQ(bar.header_at(1)->NAMESYM, "PICTURED");
  bar.set_HEADERHEIGHT(40);
  auto second = std::make_unique<OUTLOOKBARHEADER>("SECOND", "Second");
  second->IMAGEINDEX = 2;
  bar.ADDHEADER(std::move(second));
  EXPECT_EQ(bar.HEADERHEIGHT(), 40);
}

TEST(OutlookBarStyle, NewStyleColourFromTheSystemHighlight) {
  EXPECT_EQ(newstyle_items_colour(QColor(0, 120, 215)), QColor(20, 144, 255));
  EXPECT_EQ(newstyle_items_colour(QColor(10, 0, 250)), QColor(12, 20, 255));
}

TEST(OutlookBarElements, HitTestsIncludeTheRightAndBottomEdges) {
  OUTLOOKBARHEADER header("H", "Header");
  header.AREA.SETRECT(0, 0, 10, 5);
  // The area runs from 0 to 10 across and 0 to 5 down with both ends inside, so (10, 5) hits and
  // (11, 5) misses.
  EXPECT_TRUE(header.HITTEST(10, 5));
  EXPECT_FALSE(header.HITTEST(11, 5));
  EXPECT_EQ(header.GETITEM(0), nullptr);
  EXPECT_EQ(header.FIRSTVISIBLEITEM, -1);
  header.ADDITEM(std::make_unique<OUTLOOKBARITEM>("A", "", 1));
  // A second item with the same symbol is still added, and a lookup by symbol returns the first
  // one, with image 1; FIRSTVISIBLEITEM goes from -1 to 1 once the header holds an item.
  header.ADDITEM(std::make_unique<OUTLOOKBARITEM>("A", "second", 2));
  EXPECT_EQ(header.FIRSTVISIBLEITEM, 1);
  EXPECT_EQ(header.GETITEMFROMSYMBOL("A")->IMAGEINDEX, 1);
  EXPECT_EQ(header.GETITEM(3), nullptr);
}

}  // namespace
}  // namespace zelk
