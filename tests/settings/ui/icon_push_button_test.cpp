/*
 * Tests for ICONPUSHBUTTON: where it places its icon and caption, which icon it picks for the
 * raised, pressed and disabled states and how a missing icon falls back, that it paints, clicks
 * and asks for repaints, and how the predefined kinds and classes set their pictures.
 * ButtonOnWindow builds a fresh shown dialog for each test, so no state carries from one test to
 * another. Only the repaint test shares state across steps: it runs kRepaintSteps in array order
 * on one button, so each expected count depends on what the steps before it left behind.
 */
#include "settings/ui/icon_push_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>

#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// A button on a shown window, so focus and painting behave as in a dialog.
struct ButtonOnWindow {
  QDialog window;
  ICONPUSHBUTTON* button;
  // The default 100 by 30 size is what the rectangle numbers in LaysOutIconAndCaptionByHeight are
  // worked out from.
  explicit ButtonOnWindow(int width = 100, int height = 30) {
    window.resize(300, 100);
    button = new ICONPUSHBUTTON(&window, 7, QPoint(10, 10), QSize(width, height), QStringLiteral("&Ok"));
    window.show();
    QApplication::processEvents();
    button->clearFocus();  // a dialog gives its first button the focus; tests start unfocused
  }
};

TEST(IconPushButton, LaysOutIconAndCaptionByHeight) {
  ButtonOnWindow on;
  on.button->ICONUP(resource_icon("ICOOKUP"));
  EXPECT_EQ(on.button->id(), 7);
  // With height 30 the icon is a square of 30 - 2 - 2 = 26 pixels, with its left edge at 4 and its
  // top at 2; the caption then starts at 4 + 26 = 30.
  EXPECT_EQ(on.button->icon_rect(), QRect(4, 2, 26, 26));
  // Unfocused: (30, 2) to (W-3, 28) in exclusive corners.
  EXPECT_EQ(on.button->text_rect(), QRect(QPoint(30, 2), QPoint(100 - 3 - 1, 28 - 1)));
  on.window.activateWindow();
  on.button->setFocus();
  QApplication::processEvents();
  // Where the window system grants no focus, the focused layout cannot be observed, so the test is
  // skipped rather than failed.
  if (!on.button->hasFocus()) GTEST_SKIP() << "the platform gives no focus";
  // Focus shrinks the caption box by one pixel on every side, giving (31, 3) to (96, 26)
  // inclusive.
  EXPECT_EQ(on.button->text_rect(), QRect(QPoint(31, 3), QPoint(100 - 4 - 1, 27 - 1)));
  on.button->LEFTICONBORDER(9);
  // Only the left edge moves: the top stays at 2 because the vertical margin comes from the
  // height.
  EXPECT_EQ(on.button->icon_rect().topLeft(), QPoint(9, 2));
}

TEST(IconPushButton, WithoutAnIconOnlyTheCaptionIsLaidOut) {
  ButtonOnWindow on;
  EXPECT_TRUE(on.button->icon_rect().isEmpty());
  // With no icon the caption starts at the left border of 4 rather than after an icon box.
  EXPECT_EQ(on.button->text_rect().left(), 4);
  EXPECT_FALSE(on.button->grab().isNull());
}

TEST(IconPushButton, ChoosesTheIconOfItsState) {
  ButtonOnWindow on;
  const QIcon up = resource_icon("RUNRUN");
  const QIcon down = resource_icon("RUNRUNDOWN");
  const QIcon disabled = resource_icon("RUNRUNDISABLE");
  on.button->ICONUP(up);
  // The ICONDOWN getter already returns the up icon when no down icon was given.
  EXPECT_EQ(on.button->ICONDOWN().name(), up.name()) << "the up icon stands in for a missing down icon";
  on.button->setDown(true);
  EXPECT_EQ(on.button->state_icon().name(), up.name());
  on.button->ICONDOWN(down);
  EXPECT_EQ(on.button->state_icon().name(), down.name());
  on.button->setDown(false);
  on.button->DISABLE();
  // While disabled without a disabled icon, the state icon falls back to the up icon, not to the
  // down one.
  EXPECT_EQ(on.button->state_icon().name(), up.name()) << "no disabled icon: the up icon";
  on.button->ICONDISABLED(disabled);
  EXPECT_EQ(on.button->state_icon().name(), disabled.name());
  on.button->ENABLE();
  // The button is no longer down, so enabling it returns to the up icon even though a down icon is
  // set.
  EXPECT_EQ(on.button->state_icon().name(), up.name());
}

TEST(IconPushButton, DownIconAloneServesEveryState) {
  ButtonOnWindow on;
  on.button->ICONDOWN(resource_icon("HESMAKDOWN"));
  // With only a down icon given, it is used for the raised state too, and, after DISABLE, for the
  // disabled state.
  EXPECT_EQ(on.button->state_icon().name(), QStringLiteral("HESMAKDOWN"));
  on.button->DISABLE();
  EXPECT_EQ(on.button->state_icon().name(), QStringLiteral("HESMAKDOWN"));
}

// Counts pixels of the icon box that differ from the button face: the icon must be drawn there.
int drawn_pixels(const QImage& shot, const QRect& box) {
  // The face colour is sampled at the horizontal middle, three pixels above the bottom edge, and
  // taken as the plain button background.
  const QRgb face = shot.pixel(shot.width() / 2, shot.height() - 3);
  int differing = 0;
  // top() to bottom() and left() to right() are inclusive bounds, so every pixel of the box is
  // counted, 676 for a 26 by 26 icon.
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) differing += shot.pixel(x, y) != face ? 1 : 0;
  }
  return differing;
}

TEST(IconPushButton, PaintsItsIconInEveryState) {
  ButtonOnWindow on;
  on.button->ICONUP(resource_icon("ICOCANCELUP"));
  on.button->ICONDISABLED(resource_icon("ICOCANCELDISABLED"));
  const QRect box = on.button->icon_rect();
  // More than 40 pixels must differ in each state, so the icon has to be painted in the box
  // whichever picture is chosen.
  EXPECT_GT(drawn_pixels(on.button->grab().toImage(), box), 40);
  on.button->setDown(true);
  EXPECT_GT(drawn_pixels(on.button->grab().toImage(), box), 40);
  on.button->setDown(false);
  on.button->DISABLE();
  EXPECT_GT(drawn_pixels(on.button->grab().toImage(), box), 40);
}

TEST(IconPushButton, ClickReachesItsOwner) {
  ButtonOnWindow on;
  int clicked = 0;
  QObject::connect(on.button, &QPushButton::clicked, [&clicked] { ++clicked; });
  const QPointF inside(on.button->width() / 2.0, on.button->height() / 2.0);
  const QPointF global = on.button->mapToGlobal(inside);
  // The press carries LeftButton as the held buttons, while the release carries NoButton, since no
  // button is held once it is released.
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(on.button, &press);
  EXPECT_TRUE(on.button->isDown());
  // Pressing by mouse must switch the painted icon to the down one, just as setDown does.
  EXPECT_EQ(on.button->state_icon().name(), on.button->ICONDOWN().name());
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(on.button, &release);
  EXPECT_EQ(clicked, 1);
  on.button->DISABLE();
  // A disabled button must not emit clicked, so the count stays at 1.
  on.button->click();
  EXPECT_EQ(clicked, 1);
}

// One step on a painted button and the repaints it must ask for: state changes always, icon changes
// only in the state that the icon serves, repeated enabling or disabling never.
struct RepaintStep {
  const char* name;
  void (*act)(ICONPUSHBUTTON&);
  int repaints;
};

// Expected counts rely on the running state: after "Disable" the disabled icon is shown, so
// changing the up icon asks for nothing; "DownIconWhilePressed" leaves the button down, so the
// last up-icon change is hidden and asks for nothing.
constexpr RepaintStep kRepaintSteps[] = {
    {"UpIconWhileRaised", [](ICONPUSHBUTTON& b) { b.ICONUP(resource_icon("RUNRUN")); }, 1},
    {"DownIconWhileRaised", [](ICONPUSHBUTTON& b) { b.ICONDOWN(resource_icon("RUNRUNDOWN")); }, 0},
    {"DisabledIconWhileEnabled", [](ICONPUSHBUTTON& b) { b.ICONDISABLED(resource_icon("RUNRUNDISABLE")); }, 0},
    {"EnableWhenEnabled", [](ICONPUSHBUTTON& b) { b.ENABLE(); }, 0},
    {"Disable", [](ICONPUSHBUTTON& b) { b.DISABLE(); }, 1},
    {"DisableWhenDisabled", [](ICONPUSHBUTTON& b) { b.DISABLE(); }, 0},
    {"UpIconWhileDisabled", [](ICONPUSHBUTTON& b) { b.ICONUP(resource_icon("RUNRUN")); }, 0},
    {"DisabledIconWhileDisabled", [](ICONPUSHBUTTON& b) { b.ICONDISABLED(resource_icon("RUNRUNDISABLE")); }, 1},
    {"Enable", [](ICONPUSHBUTTON& b) { b.ENABLE(); }, 1},
    {"DownIconWhilePressed",
     [](ICONPUSHBUTTON& b) {
       b.setDown(true);
       b.ICONDOWN(resource_icon("RUNRUNDOWN"));
     },
     1},
    {"UpIconWhilePressed", [](ICONPUSHBUTTON& b) { b.ICONUP(resource_icon("RUNRUN")); }, 0},
};

TEST(IconPushButton, AsksForARepaintOnlyWhereTheChangeShows) {
  QDialog hidden;
  ICONPUSHBUTTON fresh(&hidden, 1, QPoint(0, 0), QSize(80, 24), QStringLiteral("&Ok"));
  fresh.ICONUP(resource_icon("ICOOKUP"));
  fresh.ICONDOWN(resource_icon("ICOOKDOWN"));
  fresh.ICONDISABLED(resource_icon("ICOOKDISABLED"));
  // The button's dialog is never shown and nothing grabs it, so it has never painted and its icon
  // changes must not count.
  EXPECT_FALSE(fresh.painted());
  EXPECT_EQ(fresh.repaint_requests(), 0) << "icons given before the first paint ask for nothing";

  ButtonOnWindow on;
  // grab forces a paint, and that first paint is what makes the later icon changes count.
  ASSERT_FALSE(on.button->grab().isNull());
  ASSERT_TRUE(on.button->painted());
  for (const RepaintStep& step : kRepaintSteps) {
    const int before = on.button->repaint_requests();
    step.act(*on.button);
    EXPECT_EQ(on.button->repaint_requests() - before, step.repaints) << step.name;
  }
  // The steps must end enabled: the last enable/disable step is "Enable".
  EXPECT_TRUE(on.button->isEnabled());
}

class PredefinedIconButtons : public ::testing::TestWithParam<IconButtonKind> {};

TEST_P(PredefinedIconButtons, KindSetsItsThreePictures) {
  const IconButtonKind& kind = GetParam();
  QDialog window;
  PredefinedIconPushButton button(kind, &window, 1, QStringLiteral("&Save"));
  // The name is converted using its explicit length rather than a terminator.
  const QString up = QString::fromLatin1(kind.up.data(), static_cast<int>(kind.up.size()));
  EXPECT_EQ(button.ICONUP().name(), up);
  // An empty down name means the up icon serves as the down icon.
  EXPECT_EQ(button.ICONDOWN().name(),
            kind.down.empty() ? up : QString::fromLatin1(kind.down.data(), static_cast<int>(kind.down.size())));
  // An empty disabled name leaves the disabled icon null, and a disabled button then shows the up
  // icon.
  EXPECT_EQ(button.ICONDISABLED().isNull(), kind.disabled.empty());
  button.DISABLE();
  EXPECT_EQ(button.state_icon().name(),
            kind.disabled.empty() ? up
                                  : QString::fromLatin1(kind.disabled.data(), static_cast<int>(kind.disabled.size())));
}

// Each instance is named after its class_name, so a failure names the button class.
INSTANTIATE_TEST_SUITE_P(Kinds, PredefinedIconButtons, ::testing::ValuesIn(kIconButtonKinds),
                         [](const auto& info) { return std::string(info.param.class_name); });

TEST(PredefinedIconButtonClasses, ClassesCarryTheirKind) {
  QDialog window;
  OKPUSHBUTTON save(&window, 109, QStringLiteral("&Save"));
  EXPECT_EQ(save.kind().class_name, "OKPUSHBUTTON");
  EXPECT_EQ(save.ICONUP().name(), QStringLiteral("ICOOKUP"));
  EXPECT_EQ(save.text(), QStringLiteral("&Save"));

  SEARCHPBUTTON search(&window);
  // SEARCHPBUTTON has a down picture that serves every state: pressed and disabled both show it.
  EXPECT_EQ(search.ICONDOWN().name(), QStringLiteral("SEARCH"));
  search.setDown(true);
  EXPECT_EQ(search.state_icon().name(), QStringLiteral("SEARCH"));
  search.setDown(false);
  search.DISABLE();
  EXPECT_EQ(search.state_icon().name(), QStringLiteral("SEARCH"));

  KAPIPBUTTON exit(&window, 2, QStringLiteral("&Exit..."));
  exit.DISABLE();
  // KAPIPBUTTON has no disabled picture, so when disabled it shows its up icon.
  EXPECT_EQ(exit.state_icon().name(), QStringLiteral("KAPIUP"));
  // The kinds table must hold exactly 36 entries.
  EXPECT_EQ(std::size(kIconButtonKinds), 36u);
}

}  // namespace
}  // namespace zelk
