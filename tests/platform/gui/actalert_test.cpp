/*
 * Tests of ACTALERT, a modeless progress window with a stop button and a count line. COUNTER
 * counts calls and shows the count at most every update_interval_ms, letting queued events run
 * when it shows. A stop click sets LDURDUR, which the job reads through stop_requested. DDESTROY
 * removes the button, and CAPANDMESSCHANGE switches the title and line text. A job reaches the
 * window through QtUserChannel::open_progress, and run_job copies how a job drives it.
 */
#include "platform/gui/actalert.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {
namespace {

// A press and release at the button's centre, delivered like the user's own click.
void click(QPushButton& button) {
  // sendEvent delivers the press and release at once, without waiting for the event loop.
  const QPointF centre = QRectF(button.rect()).center();
  const QPointF global = button.mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&button, &release);
}

// The way the optimisers drive the window: the flag at every iteration, COUNTER at every second.
struct JobEnd {
  int iterations = 0;
  bool stopped = false;
};

// The stop flag is read at the start of each iteration and counter is called after every second
// one. The flag can only change while events run inside counter, so a stop is always seen right
// after a counter call, and iterations stay at twice the count.
JobEnd run_job(ProgressWindow& progress, int limit) {
  JobEnd end;
  int since_counter = 0;
  while (end.iterations < limit) {
    if (progress.stop_requested()) {
      end.stopped = true;
      break;
    }
    ++end.iterations;
    if (++since_counter == 2) {
      progress.counter();
      since_counter = 0;
    }
  }
  progress.hide();
  return end;
}

class ActAlertTest : public ::testing::Test {
 protected:
  QWidget owner;
  // Each test gets a visible 600 by 400 owner, so the windows have a shown parent.
  void SetUp() override {
    owner.resize(600, 400);
    owner.show();
  }
};

TEST_F(ActAlertTest, StopClickedDuringTheJobEndsTheJob) {
  QtUserChannel channel;
  std::unique_ptr<ProgressWindow> progress = channel.open_progress(window_handle(&owner));
  progress->show();
  // open_progress creates the ACTALERT as a child of the owner, so it is found there.
  auto* window = owner.findChild<ACTALERT*>();
  ASSERT_NE(window, nullptr);
  // The click waits in the queue until the job's next COUNTER lets events run.
  QTimer::singleShot(0, window, [window] { click(*window->stop_button()); });
  const JobEnd end = run_job(*progress, 100000);
  EXPECT_TRUE(end.stopped);
  EXPECT_LT(end.iterations, 100000);
  // Example: the click runs during the first counter call at iteration 2, the next check stops the
  // job, and the result is 2 iterations for a count of 1.
  EXPECT_EQ(end.iterations, 2 * static_cast<int>(progress->count()));
}

TEST_F(ActAlertTest, StopTwiceKeepsTheFlagAndTheWindowOpen) {
  ACTALERT window(&owner);
  window.show();
  EXPECT_FALSE(window.LDURDUR);
  // A second click leaves the flag set and does not close the window, and COUNTER does not clear
  // the flag.
  click(*window.stop_button());
  click(*window.stop_button());
  EXPECT_TRUE(window.LDURDUR);
  EXPECT_TRUE(window.isVisible());
  window.COUNTER();
  EXPECT_TRUE(window.LDURDUR);
}

TEST_F(ActAlertTest, CounterShowsTheNumberOfCalls) {
  ACTALERT window(&owner);
  // An interval of 0 makes every COUNTER call update the line.
  window.update_interval_ms = 0;
  window.show();
  EXPECT_EQ(window.line(), "Getting ready....");
  for (int i = 0; i < 5; ++i) window.COUNTER();
  EXPECT_EQ(window.FT_COUNTER->text(), "iteration: 5");
  EXPECT_EQ(window.count(), 5u);
}

TEST_F(ActAlertTest, CapAndMessChangeThenCounterContinuesTheCount) {
  ACTALERT window(&owner);
  window.update_interval_ms = 0;
  for (int i = 0; i < 3; ++i) window.COUNTER();
  window.CAPANDMESSCHANGE();
  EXPECT_EQ(window.windowTitle(), "Process message...");
  EXPECT_EQ(window.line(), "File data is being read. Please wait!");
  window.COUNTER();
  // The count continues from 3 after the caption change, so the next call shows 4.
  EXPECT_EQ(window.line(), "iteration: 4");
}

TEST_F(ActAlertTest, AfterDdestroyOnlyTheTextRemainsAndStopStaysFalse) {
  ACTALERT window(&owner);
  window.update_interval_ms = 0;
  window.show();
  window.DDESTROY();
  window.DDESTROY();  // a second call finds nothing to remove
  EXPECT_EQ(window.stop_button(), nullptr);
  EXPECT_TRUE(window.findChildren<QPushButton*>().isEmpty());
  // With no button left, nothing can set the flag. 50 iterations call COUNTER 25 times.
  const JobEnd end = run_job(window, 50);
  EXPECT_FALSE(end.stopped);
  EXPECT_FALSE(window.LDURDUR);
  EXPECT_EQ(window.line(), "iteration: 25");
}

// A solve of hundreds of steps shows its count (and lets the events through) at most every 50 ms:
// the first step at once, the steps within the interval only counted, the next one after it shown.
TEST_F(ActAlertTest, CounterShowsTheCountAtMostEveryFiftyMilliseconds) {
  ACTALERT window(&owner);
  window.show();
  int repaints = 0;
  struct Counter : QObject {
    int* repaints;
    explicit Counter(int* r) : repaints(r) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*repaints;
      return false;
    }
  } counter(&repaints);
  window.FT_COUNTER->installEventFilter(&counter);
  QElapsedTimer clock;
  clock.start();
  window.COUNTER();
  EXPECT_EQ(window.line(), "iteration: 1");
  const int after_first = repaints;
  // Stops after 200 calls or 40 ms. The checks inside run only if less than 50 ms have passed, so
  // a slow machine does not fail the test.
  for (int i = 0; i < 200 && clock.elapsed() < 40; ++i) window.COUNTER();
  if (clock.elapsed() < 50) {
    EXPECT_EQ(window.line(), "iteration: 1") << "within the interval the steps are only counted";
    EXPECT_EQ(repaints, after_first);
  }
  EXPECT_GT(window.count(), 1u);
  while (clock.elapsed() < 60) QThread::msleep(5);
  window.COUNTER();
  EXPECT_EQ(window.line(), "iteration: " + std::to_string(window.count()));
}

TEST_F(ActAlertTest, ModelessWithoutCloseBoxAndOwnerStaysUsable) {
  ACTALERT window(&owner);
  // exec returns the current result at once instead of running a modal loop.
  EXPECT_EQ(window.exec(), window.result());  // never enters a modal loop
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
  EXPECT_TRUE(owner.isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
  // Escape, sent here as reject, leaves the window shown. Only hide removes it.
  window.reject();  // Escape
  EXPECT_TRUE(window.isVisible());
  window.hide();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ActAlertTest, LaidOutFromItsResource) {
  ACTALERT window(&owner);
  EXPECT_EQ(window.windowTitle(), "Process are being carried out... Please wait!");
  // The sizes are given in dialog units and converted with the base units of the dialog font, so
  // the expected pixels follow the font.
  EXPECT_EQ(window.size(), dialog_size_to_pixels(228, 44));
  const DialogBaseUnits base = dialog_base_units(dialog_font());
  EXPECT_EQ(window.FT_COUNTER->geometry(), dialog_units_to_pixels({8, 3, 212, 15}, base));
  EXPECT_EQ(window.stop_button()->geometry(), dialog_units_to_pixels({102, 22, 24, 18}, base));
  EXPECT_TRUE(window.FT_COUNTER->alignment() & Qt::AlignHCenter);
  const QFontInfo font(window.FT_COUNTER->font());
  EXPECT_EQ(font.family(), "Liberation Sans");
  EXPECT_EQ(font.pointSize(), 11);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(window.stop_button()->text(), "");
  EXPECT_EQ(window.stop_button()->toolTip(), "Stop");
  EXPECT_FALSE(window.stop_button()->icon().isNull());
  // The stop button shows only an icon, and its text moves to the tooltip.
  EXPECT_EQ(window.stop_button()->icon().name(), "RUNSTOP");
  EXPECT_EQ(window.windowIcon().name(), "ZEKMAIN");
}

}  // namespace
}  // namespace zelk
