/*
 * Tests the timer classes. JSTIMERCONTAINER keeps entries of object and method. The first living
 * container is the one OTIMERCONTAINER returns, and the timers of both containers tick it. Each
 * RECEIVETIMER invokes the due methods by name and drops entries whose object lacks the method or
 * was destroyed. FABTIMER numbers its timers in creation order and sends its owner timer events
 * that carry that number. FABTIMERCONTROL calls the window's ONFABTIMER on each tick and stops
 * when it returns false.
 */
#include "controls/misc/ui/timers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimerEvent>

namespace zelk {
namespace {

class Client : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE void JSTIMEREVENT() { ++ticks; }
  Q_INVOKABLE void OTHER() { ++others; }
  int ticks = 0;
  int others = 0;
};

void run_for(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(JsTimerContainer, TicksDueMethodsAndDropsClientsWithout) {
  JSTIMERCONTAINER container;
  ASSERT_EQ(OTIMERCONTAINER(), &container);
  Client client;
  QObject plain;
  // Frequency 0 makes JSTIMEREVENT due on every RECEIVETIMER. The trailing false registers OTHER
  // switched off.
  EXPECT_TRUE(container.REGISTERCLIENT(&client, "JSTIMEREVENT", 0));
  EXPECT_TRUE(container.REGISTERCLIENT(&client, "OTHER", 1, false));
  // Registration succeeds although plain has no JSTIMEREVENT. The entry is dropped only when a
  // tick finds the method missing.
  EXPECT_TRUE(container.REGISTERCLIENT(&plain, "JSTIMEREVENT"));
  EXPECT_FALSE(container.REGISTERCLIENT(nullptr));
  container.RECEIVETIMER();
  container.RECEIVETIMER();
  EXPECT_EQ(client.ticks, 2);
  EXPECT_EQ(client.others, 0);
  // Two entries remain, both for client, so one object can hold several method entries.
  EXPECT_EQ(container.client_count(), 2U);  // the plain object was dropped
  // An entry registered as off reads a countdown of 0.
  EXPECT_DOUBLE_EQ(container.GETCOUNTDOWN(&client, "OTHER"), 0);
  container.ENABLETIMER(&client, "OTHER", true);
  // OTHER has frequency 1, so once it is enabled it is due on the very next tick.
  container.RECEIVETIMER();
  EXPECT_EQ(client.others, 1);
  // OTHER is second in the list now that plain is gone, so it reads 2. After removal it reads 0,
  // meaning not registered.
  EXPECT_EQ(container.GETOBJECTELEMENT(&client, "OTHER"), 2);
  EXPECT_TRUE(container.UNREGISTERCLIENT(&client, "OTHER"));
  // A second removal of the same entry finds nothing and returns false.
  EXPECT_FALSE(container.UNREGISTERCLIENT(&client, "OTHER"));
  EXPECT_EQ(container.GETOBJECTELEMENT(&client, "OTHER"), 0);
}

TEST(JsTimerContainer, TwoContainersTickTheFirstAndADestroyedOneIsNoReceiver) {
  Client client;
  {
    auto first = std::make_unique<JSTIMERCONTAINER>();
    JSTIMERCONTAINER second;
    first->REGISTERCLIENT(&client, "JSTIMEREVENT", 0);
    Client unserved;
    second.REGISTERCLIENT(&unserved, "JSTIMEREVENT", 0);
    run_for(350);
    EXPECT_GE(client.ticks, 4);  // both timers tick the first container
    EXPECT_EQ(unserved.ticks, 0);
    // Destroying the first container empties the shared slot, and the second container, though
    // still alive, does not take its place: OTIMERCONTAINER stays null and no ticks arrive.
    first.reset();
    EXPECT_EQ(OTIMERCONTAINER(), nullptr);
    const int before = client.ticks;
    run_for(250);
    EXPECT_EQ(client.ticks, before);
  }
  // The second container was destroyed at the end of the block. A container created while the slot
  // is empty takes it.
  JSTIMERCONTAINER next;
  EXPECT_EQ(OTIMERCONTAINER(), &next);
}

TEST(JsTimerContainer, DeadClientIsDropped) {
  JSTIMERCONTAINER container;
  auto client = std::make_unique<Client>();
  container.REGISTERCLIENT(client.get(), "JSTIMEREVENT", 0);
  // The client is destroyed while still registered. The next tick notices this and removes its
  // entry instead of calling it.
  client.reset();
  container.RECEIVETIMER();
  EXPECT_EQ(container.client_count(), 0U);
}

class Owner : public QWidget {
 public:
  // Records the id carried by each timer event so that it can be matched against FABTIMER::ID.
  void timerEvent(QTimerEvent* event) override { ids.push_back(event->timerId()); }
  std::vector<int> ids;
};

TEST(FabTimer, NumbersTimersAndSendsTheirNumber) {
  Owner owner;
  FABTIMER first(&owner, 20);
  FABTIMER second(&owner, 1000);
  // IDs are given out one after another in creation order.
  EXPECT_EQ(second.ID(), first.ID() + 1);
  FABTIMER orphan(nullptr);
  // A timer without an owner cannot start, and starting a timer that already runs also returns
  // false.
  EXPECT_FALSE(orphan.START());
  EXPECT_TRUE(first.START());
  EXPECT_FALSE(first.START());
  run_for(100);
  ASSERT_FALSE(owner.ids.empty());
  EXPECT_EQ(owner.ids.front(), first.ID());
  // Changing the interval keeps the timer running.
  first.INTERVAL(500);
  EXPECT_TRUE(first.RUNNING());
  EXPECT_EQ(first.INTERVAL(), 500);
}

TEST(FabTimer, DestroyedTimerStopsTicking) {
  Owner owner;
  auto timer = std::make_unique<FABTIMER>(&owner, 20);
  timer->START();
  // Destroying a started timer must stop its events, so none arrive in the following 80 ms.
  timer.reset();
  run_for(80);
  EXPECT_TRUE(owner.ids.empty());
}

class TimerWindow : public QWidget {
  Q_OBJECT

 public:
  Q_INVOKABLE bool ONFABTIMER(QObject* control) {
    ++ticks;
    last = control;
    // Returns true on the first tick and false on the second, so the control stops after exactly
    // two ticks.
    return ticks < 2;
  }
  int ticks = 0;
  QObject* last = nullptr;
};

TEST(FabTimerControl, FalseFromTheWindowStopsTheTicks) {
  TimerWindow window;
  FABTIMERCONTROL control(&window);
  EXPECT_FALSE(control.isVisible());
  control.START();
  run_for(500);
  EXPECT_EQ(window.ticks, 2);
  EXPECT_EQ(window.last, &control);
  EXPECT_FALSE(control.RUNNING());
}

TEST(FabTimerControl, WindowWithoutTheMethodKeepsItRunning) {
  QWidget window;
  // With no ONFABTIMER to call, no false result ever comes back, so the timer keeps running.
  FABTIMERCONTROL control(&window);
  control.START();
  run_for(250);
  EXPECT_TRUE(control.RUNNING());
}

}  // namespace
}  // namespace zelk

#include "timers_test.moc"
