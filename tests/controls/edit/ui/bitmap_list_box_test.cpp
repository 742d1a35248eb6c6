/*
 * Exercises BITMAPLISTBOX on a real dialog. Nodes added with ADDNODE get ids and are held in the
 * ALISTBOX node list, separate from the row order shown. TREESEEK finds a node's index by id. The
 * BONDELETE and BONMOUSEDBLCLK callbacks are driven by real key and mouse events, and drawing is
 * checked by grabbing the viewport and reading pixels.
 */
#include "controls/edit/ui/bitmap_list_box.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPainter>

#include "support/gui_keys.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Ids start at 2 and keep counting after LISTCLEAR: the next node after clearing gets 5, not 2.
TEST(BitmapListBox, IdsFromTwoAndRowsWhereAsked) {
  QDialog owner;
  BITMAPLISTBOX list(&owner, QRect(0, 0, 200, 120));
  EXPECT_EQ(list.ADDNODE(QStringLiteral("a"), 10), 2);
  EXPECT_EQ(list.ADDNODE(QStringLiteral("b"), 20), 3);
  // The last argument places the row at index 1, while the node still goes to the end of ALISTBOX,
  // so row order and node order differ from here on.
  const int c = list.ADDNODE(QStringLiteral("c"), 30, NodeImage::None, {}, {}, {}, 1);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(list.count(), 3);
  list.setCurrentRow(1);
  EXPECT_EQ(list.GETACTIVEID(), c);  // inserted at row 1, last in the node list
  EXPECT_EQ(list.GETACTIVEVALUE(), QVariant(30));
  // "b" is the second node, so id 3 is found at index 1. A missing id, or an empty list, gives -1.
  EXPECT_EQ(TREESEEK(list.ALISTBOX(), 3), 1);
  EXPECT_EQ(TREESEEK(list.ALISTBOX(), 9), -1);
  list.LISTCLEAR();
  EXPECT_TRUE(list.EMPTY());
  EXPECT_EQ(list.ADDNODE(QStringLiteral("d"), 40), 5);
  EXPECT_EQ(TREESEEK({}, 5), -1);
}

TEST(BitmapListBox, DeleteKeyAsksBeforeRemoving) {
  QDialog owner;
  BITMAPLISTBOX list(&owner, QRect(0, 0, 200, 120));
  list.ADDNODE(QStringLiteral("keep"), 1);
  list.ADDNODE(QStringLiteral("go"), 2);
  bool refuse = true;
  int asked = 0;
  // A true return refuses the removal, so the first Delete press must leave both the rows and the
  // nodes untouched.
  list.BONDELETE = [&](BITMAPLISTBOX&) {
    ++asked;
    return refuse;
  };
  list.setCurrentRow(1);
  test::press_key(&list, Qt::Key_Delete);
  EXPECT_EQ(list.count(), 2);
  // Both the row count and the node list are checked, so they stay in step after a refusal.
  EXPECT_EQ(list.ALISTBOX().size(), 2U);
  refuse = false;
  test::press_key(&list, Qt::Key_Delete);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.ALISTBOX().front().text, QStringLiteral("keep"));
  list.REMOVENODE(99);  // no such node: nothing goes
  EXPECT_EQ(list.count(), 1);
}

TEST(BitmapListBox, DoubleClickHandsTheValueOver) {
  QDialog owner;
  BITMAPLISTBOX list(&owner, QRect(0, 0, 200, 120));
  std::vector<QVariant> got;
  list.BONMOUSEDBLCLK = [&](BITMAPLISTBOX&, const QVariant& value) { got.push_back(value); };
  owner.show();
  // A double-click on an empty list must not call the callback.
  test::double_click(list.viewport(), {5, 5});
  EXPECT_TRUE(got.empty());
  list.ADDNODE(QStringLiteral("one"), QStringLiteral("v1"));
  list.setCurrentRow(0);
  test::double_click(list.viewport(), {5, 5});
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0], QVariant(QStringLiteral("v1")));
}

// Two lists on one window each draw their own rows, and go on drawing when the other one is gone.
TEST(BitmapListBox, EachListDrawsItself) {
  QDialog owner;
  // Allocated on the heap so it can be deleted while the second list stays shown and must still
  // paint its own red picture.
  auto* first = new BITMAPLISTBOX(&owner, QRect(0, 0, 120, 60));
  BITMAPLISTBOX second(&owner, QRect(0, 70, 120, 60));
  QPixmap red(20, 16);
  red.fill(Qt::red);
  second.ADDNODE(QStringLiteral("row"), 1, NodeImage::Bitmap, red);
  first->ADDNODE(QStringLiteral("row"), 1, NodeImage::Bitmap, red);
  owner.show();
  delete first;
  second.clearFocus();
  const QImage shot = second.viewport()->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::red));
}

TEST(BitmapListBox, PicturesFromAFileAndMultiLineText) {
  QDialog owner;
  BITMAPLISTBOX list(&owner, QRect(0, 0, 160, 100));
  list.MULTILINE = true;
  // With 40-pixel rows, the point (5, 45) falls in the second row, whose picture file does not
  // exist.
  list.NBITMAPHEIGHT = 40;
  // The file name holds a non-ASCII character, so the path must pass through std::string and
  // QString intact.
  const std::string file = (test::home_dir() / "blue ş.png").string();
  QImage blue(20, 16, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(QString::fromStdString(file)));
  list.ADDNODE(QStringLiteral("a;b;c"), 1, NodeImage::File, {}, {}, QString::fromStdString(file));
  list.ADDNODE(QStringLiteral("none"), 2, NodeImage::File, {}, {}, QStringLiteral("/no/such.png"));
  owner.show();
  const QImage shot = list.viewport()->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::blue));
  EXPECT_NE(QColor(shot.pixel(5, 45)), QColor(Qt::blue));
}

}  // namespace
}  // namespace zelk
