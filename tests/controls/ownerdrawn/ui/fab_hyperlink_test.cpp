/*
 * Tests FABHYPERLINK, an owner-drawn link whose activation opens an address. A recording spawner
 * captures xdg-open commands instead of running them. A non-blank ACTION is opened. With a blank
 * ACTION, the owner's method named after the link runs, and if there is no such method the caption
 * is opened. Further tests check that the link paints and sizes itself with an underlined copy of
 * the owner's font, and check the font and colour accessors of FABCUSTOMTEXTCNTRL.
 */
#include "controls/ownerdrawn/ui/fab_hyperlink.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>

#include "support/gui_keys.h"
#include "support/recording_spawner.h"

namespace zelk {
namespace {

class Owner : public QDialog {
  Q_OBJECT

 public:
  Q_INVOKABLE void LNKHELP() { ++calls; }
  int calls = 0;
};

class Hyperlink : public ::testing::Test {
 protected:
  Hyperlink() {
    link->setObjectName(QStringLiteral("LNKHELP"));
    link->CAPTION(QStringLiteral("https://example.org/caption"));
    owner.show();
  }
  // Gives the argument lists of the xdg-open commands started so far, with the address at index 1.
  std::vector<std::vector<std::string>> opened() const { return spawner.started_named("xdg-open"); }
  // Declared first, so it exists before the link can open anything and is destroyed after the
  // owner and link.
  test::RecordingSpawner spawner;
  Owner owner;
  FABHYPERLINK* link = new FABHYPERLINK(&owner, 1, QRect(5, 5, 50, 20));
};

TEST_F(Hyperlink, ActionOpensTheAddressAndNotTheMethod) {
  link->ACTION = QStringLiteral("https://example.org/action");
  test::click(link, {2, 2});
  EXPECT_EQ(owner.calls, 0);
  ASSERT_EQ(opened().size(), 1U);
  EXPECT_EQ(opened()[0][1], "https://example.org/action");
}

TEST_F(Hyperlink, BlankActionCallsTheOwnersMethod) {
  // Only whitespace, tab and line breaks included, counts as blank.
  link->ACTION = QStringLiteral(" \t\r\n");
  test::click(link, {2, 2});
  EXPECT_EQ(owner.calls, 1);
  EXPECT_TRUE(opened().empty());
}

TEST_F(Hyperlink, WithoutMethodTheCaptionOpens) {
  link->setObjectName(QStringLiteral("LNKOTHER"));
  // A right click opens nothing.
  test::click(link, {2, 2}, Qt::RightButton);
  EXPECT_TRUE(opened().empty());
  // The press lands on the owner, outside the link, yet the release on the link still opens the
  // caption.
  test::mouse_press(&owner, {200, 200});
  test::mouse_release(link, {2, 2});
  ASSERT_EQ(opened().size(), 1U);
  EXPECT_EQ(opened()[0][1], "https://example.org/caption");
}

TEST_F(Hyperlink, LooksAndSizesItselfOnAnUnderlinedCopy) {
  QFont plain = owner.font();
  plain.setUnderline(false);
  owner.setFont(plain);
  FABHYPERLINK second(&owner, 2);
  second.CAPTION(QStringLiteral("Feeds & more"));
  second.show();
  const QImage shot = second.grab().toImage();
  // The owner's font stays without underline, and only the link's own copy is underlined.
  EXPECT_FALSE(owner.font().underline());
  EXPECT_TRUE(second.FONT().underline());
  const QFontMetrics metrics(second.FONT());
  // With AUTOSIZE, the size is exactly the caption's advance by the font's height.
  EXPECT_EQ(second.size(), QSize(metrics.horizontalAdvance(QStringLiteral("Feeds & more")), metrics.height()));
  EXPECT_EQ(second.TEXTCOLOR(), QColor(0, 0, 255));
  EXPECT_EQ(second.cursor().shape(), Qt::PointingHandCursor);
  // With AUTOSIZE off, a longer caption keeps the old size.
  second.AUTOSIZE = false;
  second.CAPTION(QStringLiteral("A much longer caption than before"));
  second.grab();
  EXPECT_EQ(second.size(), QSize(metrics.horizontalAdvance(QStringLiteral("Feeds & more")), metrics.height()));
}

TEST(FabCustomTextCntrl, FontColourAndCaption) {
  QDialog owner;
  FABCUSTOMTEXTCNTRL control(&owner);
  EXPECT_EQ(control.CAPTION(), QString());
  EXPECT_EQ(control.FONT(), owner.font());
  QFont own(QStringLiteral("Liberation Serif"), 14);
  // The setter returns the font set before, which is empty when none was. Passing nullopt returns
  // the own font and falls back to the owner's font.
  EXPECT_FALSE(control.FONT(own).has_value());
  EXPECT_EQ(control.FONT(), own);
  EXPECT_EQ(control.FONT(std::nullopt), own);
  EXPECT_EQ(control.FONT(), owner.font());
  control.TEXTCOLOR(QColor(10, 20, 30));
  // An invalid QColor is ignored and the earlier colour stays.
  control.TEXTCOLOR(QColor());
  EXPECT_EQ(control.TEXTCOLOR(), QColor(10, 20, 30));
}

}  // namespace
}  // namespace zelk

#include "fab_hyperlink_test.moc"
