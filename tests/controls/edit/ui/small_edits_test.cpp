/*
 * Tests the smaller controls. TIMERSLE shows a stopwatch read from clocks the test injects.
 * SMARTSLE replaces its text on the first typed key and moves focus on Enter. The blinking
 * controls are checked for rate and hidden phase, and XTABCONTROL refuses tabs locked with
 * PREVENTSELECTION.
 */
#include "controls/edit/ui/small_edits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QThread>

#include "support/gui_keys.h"

namespace zelk {
namespace {

using namespace std::chrono_literals;

// A stopwatch read off a clock the test moves.
class TimerSle : public ::testing::Test {
 protected:
  // Both the monotonic clock and the time of day come from the fixture's fields, so the shown text
  // depends only on now and time_of_day.
  TimerSle() { edit.set_clocks([this] { return now; }, [this] { return time_of_day; }); }
  QDialog owner;
  TIMERSLE edit{&owner};
  zelk::Stopwatch::Clock::time_point now{};
  std::chrono::seconds time_of_day = 13h + 5min + 9s;
};

TEST_F(TimerSle, RunsGatherSeconds) {
  edit.START();
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
  // Runs of 3 s and then 2 s add up to 5. TIMER only refreshes the text from the clock.
  now += 3s;
  edit.STOP();
  edit.START();
  now += 2s;
  edit.TIMER();
  EXPECT_EQ(edit.text(), QStringLiteral("5"));
  edit.RESET();
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
  EXPECT_FALSE(edit.running());
}

TEST_F(TimerSle, StylesAndTheClock) {
  // Style 2 counts whole minutes: 59 s still shows 0 and 60 s shows 1. Style 0 shows the time of
  // day.
  edit.STYLE(2);
  edit.START();
  now += 59s;
  edit.TIMER();
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
  now += 1s;
  edit.TIMER();
  EXPECT_EQ(edit.text(), QStringLiteral("1"));
  edit.STYLE(0);
  edit.TIMER();
  EXPECT_EQ(edit.text(), QStringLiteral("13:05:09"));
}

TEST_F(TimerSle, TicksRefreshWhileRunning) {
  // A 20 ms tick with a 60 ms sleep lets the timer refresh on its own. After STOP the ticks no
  // longer advance the count.
  edit.INTERVAL(20);
  edit.START();
  now += 4s;
  QThread::msleep(60);
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("4"));
  edit.STOP();
  now += 4s;
  QThread::msleep(60);
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("4"));
}

class SmartEdits : public ::testing::Test {
 protected:
  SmartEdits() {
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    first->setText(QStringLiteral("ABC"));
    second->setText(QStringLiteral("DEF"));
    owner.show();
    // Makes the dialog the active window so focus changes happen for real.
    QApplication::setActiveWindow(&owner);
  }
  QDialog owner;
  SMARTSLE* first = new SMARTSLE(&owner);
  SMARTSLE* second = new SMARTSLE(&owner);
};

TEST_F(SmartEdits, FirstCharacterReplacesTheText) {
  first->setCursorPosition(3);
  // Moving the caret leaves the text alone. The first typed character then replaces all of it and
  // sets LEMPTIED.
  test::press_key(first, Qt::Key_Left);
  EXPECT_EQ(first->text(), QStringLiteral("ABC"));
  test::type_keys(first, QStringLiteral("XY"));
  EXPECT_EQ(first->text(), QStringLiteral("XY"));
  EXPECT_TRUE(first->LEMPTIED);
}

TEST_F(SmartEdits, EnterWrapsToTheFirstWithItsTextSelected) {
  second->setFocus();
  // Enter moves focus to the next SMARTSLE, wrapping from the last to the first, and selects all
  // of its text.
  test::press_key(second, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(first->selectedText(), QStringLiteral("ABC"));
  test::press_key(first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(SmartEdits, EnterBeforeAnotherKindOfControlStays) {
  auto* button = new QPushButton(&owner);
  button->setObjectName(QStringLiteral("button"));
  second->setFocus();
  // The next control after second is a button, not a SMARTSLE, so Enter leaves focus where it is.
  test::press_key(second, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST(Blinking, PeriodsAndStopping) {
  QDialog owner;
  BLINKINGFIXEDTEXT label(&owner, QStringLiteral("Look"));
  // Blinking is on from construction at 333 ms. A rate of 50 comes out as 200, stopping still
  // stores the rate given, and BLINKING(true) alone keeps the stored rate.
  EXPECT_TRUE(label.blinking());
  EXPECT_EQ(label.blink_rate(), 333);
  label.BLINKING(true, 50);
  EXPECT_EQ(label.blink_rate(), 200);
  label.BLINKING(false, 1000);
  EXPECT_FALSE(label.blinking());
  EXPECT_EQ(label.blink_rate(), 1000);
  label.BLINKING(true);
  EXPECT_EQ(label.blink_rate(), 1000);
}

TEST(Blinking, StoppingInTheHiddenPhaseShowsTheControl) {
  QDialog owner;
  BLINKINGSLE edit(&owner);
  owner.show();
  edit.BLINKING(true, 200);
  // Waits up to 3 s for the hidden phase, then stopping must show the control again.
  const auto deadline = std::chrono::steady_clock::now() + 3s;
  while (!edit.hidden_phase() && std::chrono::steady_clock::now() < deadline) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  ASSERT_TRUE(edit.hidden_phase());
  EXPECT_FALSE(edit.isVisible());
  edit.BLINKING();
  EXPECT_TRUE(edit.isVisible());
  EXPECT_FALSE(edit.hidden_phase());
}

TEST(XTabControl, LockedTabRefusesClickAndKeys) {
  QDialog owner;
  XTABCONTROL tabs(&owner);
  for (const char* name : {"one", "two", "three"}) {
    tabs.APPENDTAB(QString::fromLatin1(name), QString::fromLatin1(name), new QWidget);
  }
  tabs.resize(300, 200);
  owner.show();
  // Locks the third tab. The index 7 is outside the three tabs and changes nothing.
  tabs.PREVENTSELECTION(2);
  tabs.PREVENTSELECTION(7);  // outside the tabs: ignored
  const QPoint third = tabs.tabBar()->tabRect(2).center();
  test::click(tabs.tabBar(), third);
  EXPECT_EQ(tabs.currentIndex(), 0);
  // Neither the Right arrow on the bar nor Ctrl+Tab may move off the first tab.
  test::press_key(tabs.tabBar(), Qt::Key_Right);
  test::press_key(&tabs, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs.currentIndex(), 0);
  // Once unlocked, the third tab takes a click, and other tabs still do.
  tabs.ALLOWSELECTION(2);
  test::click(tabs.tabBar(), third);
  EXPECT_EQ(tabs.currentIndex(), 2);
  test::click(tabs.tabBar(), tabs.tabBar()->tabRect(1).center());
  EXPECT_EQ(tabs.currentIndex(), 1);
}

}  // namespace
}  // namespace zelk
