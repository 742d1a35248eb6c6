/*
 * Tests FABBITMAPBUTTON, an owner-drawn button that, when activated, calls the owner's invokable
 * method named after the button's object name. A press arms it and a release inside fires it once.
 * Dragging out unpushes it, and dragging back in pushes it again. Further tests check the caption
 * position setter, the computed layout, which image of the list is painted in each state, the
 * drop-down variant's narrower client area and the table of predefined kinds.
 */
#include "controls/ownerdrawn/ui/fab_bitmap_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>

#include "controls/ownerdrawn/ui/predefined_bitmap_buttons.h"
#include "support/gui_keys.h"
#include "support/row_name.h"

namespace zelk {
namespace {

class Owner : public QDialog {
  Q_OBJECT

 public:
  Q_INVOKABLE void PBSAVE() { ++calls; }
  int calls = 0;
};

class BitmapButton : public ::testing::Test {
 protected:
  BitmapButton() {
    // The object name PBSAVE is what ties the button to Owner::PBSAVE.
    button->setObjectName(QStringLiteral("PBSAVE"));
    button->CAPTION(QStringLiteral("Save"));
    owner.show();
    QApplication::setActiveWindow(&owner);
  }
  Owner owner;
  // Made with new because the owner, as its Qt parent, deletes it. It is declared after owner, so
  // owner is built first.
  FABBITMAPBUTTON* button = new FABBITMAPBUTTON(&owner, 1, QRect(10, 10, 100, 24));
};

TEST_F(BitmapButton, PressAndReleaseInsideCallsTheOwnerOnce) {
  // The click also gives the button focus, and the button is no longer pushed after the release.
  test::click(button, {5, 5});
  EXPECT_EQ(owner.calls, 1);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_FALSE(button->pushed());
}

TEST_F(BitmapButton, DraggedOutCallsNothingAndBackCallsOnce) {
  test::mouse_press(button, {5, 5});
  EXPECT_TRUE(button->pushed());
  // Moving out of the rectangle clears pushed, and the release outside calls nothing.
  test::mouse_move(button, {200, 5});
  EXPECT_FALSE(button->pushed());
  test::mouse_release(button, {200, 5});
  EXPECT_EQ(owner.calls, 0);
  test::mouse_press(button, {5, 5});
  test::mouse_move(button, {200, 5});
  // Coming back in while the mouse is still down pushes the button again, so the release inside
  // counts.
  test::mouse_move(button, {6, 6});
  EXPECT_TRUE(button->pushed());
  test::mouse_release(button, {6, 6});
  EXPECT_EQ(owner.calls, 1);
}

TEST_F(BitmapButton, KeysAndClick) {
  // Return, Space and click() each call the owner's method once.
  test::press_key(button, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  test::press_key(button, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  button->click();
  EXPECT_EQ(owner.calls, 3);
}

TEST_F(BitmapButton, OwnerWithoutTheMethodIsNoError) {
  // With no owner method of that name, clicks are ignored without error.
  button->setObjectName(QStringLiteral("PBNOTHERE"));
  test::click(button, {5, 5});
  button->click();
  EXPECT_EQ(owner.calls, 0);
}

TEST_F(BitmapButton, CaptionPositionNamesAndLayout) {
  // The unknown name MIDDLE leaves the position set by "right".
  button->CAPTIONPOS("right");
  button->CAPTIONPOS("MIDDLE");
  EXPECT_EQ(button->CAPTIONPOS(), CaptionPos::RIGHT);
  QPixmap red(16, 16);
  red.fill(Qt::red);
  button->IMAGELIST(ImageList{QSize(16, 16), {red}});
  // A 16 x 16 image in the 100 x 24 rectangle matches the Right row of the layout table. The press
  // shifts the image down by 2, and an empty caption gets the box 6..94.
  EXPECT_EQ(button->layout().image, (ButtonRect{8, 4, 24, 20}));
  test::mouse_press(button, {5, 5});
  EXPECT_EQ(button->layout().image, (ButtonRect{8, 6, 24, 22}));
  test::mouse_release(button, {5, 5});
  button->CAPTION(QString());
  EXPECT_EQ(button->layout().caption, (ButtonRect{6, 6, 94, 18}));
}

// The picture drawn for a state: one colour per image, read back from the painted button.
struct ImageStateCase {
  const char* name;
  int images;
  bool pressed;
  bool disabled;
  QRgb expected;  // 0: greyed
};

const QRgb kColours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};

// With one image it shows while pressed and is greyed when disabled. With three, pressed draws the
// second image and disabled is greyed. With four, disabled draws the fourth image and normal draws
// the first.
const ImageStateCase kImageStates[] = {
    {"OneImagePressed", 1, true, false, qRgb(255, 0, 0)},
    {"OneImageDisabledGreyed", 1, false, true, 0},
    {"ThreeImagesPressed", 3, true, false, qRgb(0, 255, 0)},
    {"ThreeImagesDisabledGreyed", 3, false, true, 0},
    {"FourImagesDisabled", 4, false, true, qRgb(255, 255, 0)},
    {"FourImagesNormal", 4, false, false, qRgb(255, 0, 0)},
};

class BitmapButtonImages : public ::testing::TestWithParam<ImageStateCase> {};

TEST_P(BitmapButtonImages, ImageByState) {
  const ImageStateCase& c = GetParam();
  Owner owner;
  FABBITMAPBUTTON button(&owner, 1, QRect(0, 0, 100, 24));
  button.CAPTIONPOS(CaptionPos::RIGHT);
  ImageList list{QSize(16, 16), {}};
  for (int i = 0; i < c.images; ++i) {
    QPixmap p(16, 16);
    p.fill(QColor(kColours[i]));
    list.images.push_back(p);
  }
  button.IMAGELIST(list);
  owner.show();
  if (c.disabled) button.setEnabled(false);
  if (c.pressed) test::mouse_press(&button, {50, 5});
  const ButtonRect at = button.layout().image;
  // Reads the pixel at the image's centre, 8 in from its corner, from the button's own painting.
  const QColor got = button.grab().toImage().pixelColor(at.left + 8, at.top + 8);
  // For the greyed rows, the pixel only needs equal red, green and blue.
  if (c.expected == 0) {
    EXPECT_EQ(got.red(), got.green());
    EXPECT_EQ(got.green(), got.blue());
  } else {
    EXPECT_EQ(got, QColor(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapButtonImages, ::testing::ValuesIn(kImageStates), test::RowName());

TEST(DropDownBitmapButton, ContentIsNarrowerAndItClicksAlike) {
  Owner owner;
  FABDROPDOWNBITMAPBUTTON button(&owner, 1, QRect(0, 0, 100, 24));
  button.setObjectName(QStringLiteral("PBSAVE"));
  // The 100-wide button reports a client rectangle 14 pixels narrower.
  EXPECT_EQ(button._GETCLIENTRECT().width(), 86);
  button.CAPTION(QStringLiteral("Go"));
  owner.show();
  // A click at x 95, beyond the 86-wide client area, still calls the owner.
  test::click(&button, {95, 12});
  EXPECT_EQ(owner.calls, 1);
  EXPECT_FALSE(button.grab().isNull());
}

class PredefinedBitmapButtons : public ::testing::TestWithParam<BitmapButtonKind> {};

TEST_P(PredefinedBitmapButtons, OneImageAndTheCaptionAtTheRight) {
  const BitmapButtonKind& kind = GetParam();
  QDialog owner;
  PredefinedBitmapButton button(kind, &owner, 1, QRect(0, 0, 90, 24));
  // Kinds with no icon have no image list and a centred caption.
  if (kind.icon.empty()) {
    EXPECT_FALSE(button.IMAGELIST().has_value());
    EXPECT_EQ(button.CAPTIONPOS(), CaptionPos::CENTER);
    return;
  }
  ASSERT_TRUE(button.IMAGELIST().has_value());
  EXPECT_EQ(button.IMAGELIST()->count(), 1);
  // Both the list's image size and the size of its one image equal the row's list_size.
  EXPECT_EQ(button.IMAGELIST()->size, QSize(kind.list_size, kind.list_size));
  EXPECT_EQ(button.IMAGELIST()->images[0].size(), QSize(kind.list_size, kind.list_size));
  EXPECT_EQ(button.CAPTIONPOS(), CaptionPos::RIGHT);
}

// Each instance is named after the kind's class name.
INSTANTIATE_TEST_SUITE_P(Table, PredefinedBitmapButtons, ::testing::ValuesIn(kBitmapButtonKinds),
                         [](const auto& info) { return std::string(info.param.class_name); });

TEST(PredefinedBitmapButtons, ClassesTakeTheirRows) {
  QDialog owner;
  HSECBMPBUTTON wide(&owner);
  OKBMPBUTTON ok(&owner);
  EXPECT_EQ(wide.IMAGELIST()->size, QSize(24, 24));
  EXPECT_EQ(ok.kind().class_name, "OKBMPBUTTON");
  EXPECT_EQ(std::size(kBitmapButtonKinds), 25U);
}

}  // namespace
}  // namespace zelk

#include "fab_bitmap_button_test.moc"
