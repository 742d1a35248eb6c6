/*
 * Tests of ALERT, a plain modeless message window with a single line FT_IMES. Without an owner it
 * is a top-level window, and with one it leaves the owner usable. AMESS and SETMES each replace
 * the line, and the layout comes from dialog units on a light-blue background.
 */
#include "platform/gui/alert.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "platform/gui/dialog_units.h"

namespace zelk {
namespace {

// The background colour expected on both the window and its label.
const QColor kLightBlue(202, 202, 255);

TEST(Alert, WithoutOwnerStandsAsAWindowOfItsOwn) {
  ALERT window;
  EXPECT_EQ(window.parentWidget(), nullptr);
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_FALSE(window.isModal());
  window.hide();
  EXPECT_FALSE(window.isVisible());
}

TEST(Alert, OwnerStaysUsable) {
  QWidget owner;
  owner.show();
  ALERT window(&owner);
  // exec returns without a modal loop, and Escape does not close the window.
  EXPECT_EQ(window.exec(), window.result());
  window.show();
  EXPECT_TRUE(owner.isEnabled());
  window.reject();  // Escape
  EXPECT_TRUE(window.isVisible());
}

TEST(Alert, AmessAndSetmesReplaceTheLine) {
  ALERT window;
  EXPECT_EQ(window.text(), "Calculations are being done... Please wait!");
  window.AMESS("Feed prices are being saved...");
  EXPECT_EQ(window.FT_IMES->text(), "Feed prices are being saved...");
  // SETMES replaces the line just as AMESS does, and it takes Turkish text as given.
  window.SETMES("Yedek alınıyor...");
  EXPECT_EQ(window.text(), "Yedek alınıyor...");
}

TEST(Alert, LaidOutFromItsResourceOnLightBlue) {
  ALERT window;
  EXPECT_EQ(window.windowTitle(), "Process Mesage...");
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.size(), dialog_size_to_pixels(213, 29));
  EXPECT_EQ(window.FT_IMES->geometry(),
            dialog_units_to_pixels({4, 3, 204, 19}, dialog_base_units(dialog_font())));
  // Both the window and the label must fill their backgrounds with light blue, or the label would
  // show a different colour.
  for (const QWidget* painted : {static_cast<const QWidget*>(&window),
                                 static_cast<const QWidget*>(window.FT_IMES)}) {
    EXPECT_EQ(painted->palette().color(QPalette::Window), kLightBlue);
    EXPECT_TRUE(painted->autoFillBackground());
  }
  EXPECT_EQ(window.FT_IMES->palette().color(QPalette::WindowText), QColor(Qt::black));
  const QFontInfo font(window.FT_IMES->font());
  EXPECT_EQ(font.family(), "Liberation Sans");
  EXPECT_EQ(font.pointSize(), 11);
  EXPECT_FALSE(font.bold());
}

}  // namespace
}  // namespace zelk
