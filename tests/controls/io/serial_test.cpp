/*
 * Tests SERIAL against a pseudo-terminal: the object opens the terminal side by name, while the
 * fixture writes and reads the controlling side as the device. It covers the settings an open
 * applies, traffic in both directions, rates that need termios2, refused settings and timeouts. It
 * also covers the event watcher that notifies its owner of arrivals, and the message boxes
 * recorded by the test channel.
 */
#include "controls/io/serial.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/channel/user_channel.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

// A pseudo-terminal pair: the object opens the terminal side, the test plays the device on the other.
class SerialPort : public ::testing::Test {
 protected:
  // The controlling side must be granted and unlocked before the terminal side can be opened;
  // ptsname gives the path passed to OPEN.
  void SetUp() override {
    device_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(device_, 0);
    ASSERT_EQ(grantpt(device_), 0);
    ASSERT_EQ(unlockpt(device_), 0);
    name_ = ptsname(device_);
  }
  void TearDown() override { ::close(device_); }

  void send(const std::string& bytes) { ASSERT_EQ(::write(device_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // Each wait lasts up to two seconds. On a timeout or a failed read, the bytes so far are
  // returned, so a short result shows that bytes are missing.
  std::string receive(std::size_t n) {
    std::string out;
    char buf[64];
    while (out.size() < n) {
      pollfd p{device_, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) break;
      const ssize_t got = ::read(device_, buf, std::min(sizeof buf, n - out.size()));
      if (got <= 0) break;
      out.append(buf, static_cast<std::size_t>(got));
    }
    return out;
  }
  // Waits until the object sees the bytes in its receive queue.
  void settle(SERIAL& s, std::uint32_t count) {
    // Polls every 5 ms, for up to about one second.
    for (int i = 0; i < 200 && s.RECEIVERPENDING() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  int device_ = -1;
  std::string name_;
  static test::RecordingChannel& channel() { return test::recorder(); }
};

TEST_F(SerialPort, OpensWithItsDefaultsAndMovesBytesBothWays) {
  SERIAL s;
  s.BAUD(19200);
  s.RECEIVEBUFFERSIZE(8192);
  ASSERT_TRUE(s.OPEN(name_)) << s.ERRORDESC();
  EXPECT_TRUE(s.ISOPEN());
  EXPECT_EQ(s.BAUD(), 9600u);  // the open's defaults replace what was set before
  EXPECT_EQ(s.RECEIVEBUFFERSIZE(), 8192u);
  // The interval timeout is the largest 32-bit value.
  EXPECT_EQ(s.READINTERVALTIMEOUT(), 4294967295u);
  EXPECT_EQ(s.READTIMEOUTMULTIPLIER(), 500u);
  EXPECT_EQ(s.WRITETIMEOUTCONSTANT(), 1000u);
  EXPECT_TRUE(s.GETPROTOCOL());
  EXPECT_EQ(s.BAUD(), 9600u);
  EXPECT_EQ(s.BYTESIZE(), 8);

  EXPECT_EQ(s.WRITE("PING\r"), 5u);
  EXPECT_EQ(receive(5), "PING\r");
  // An empty write sends nothing yet still counts as success, with code "0" and no description.
  EXPECT_EQ(s.WRITE(""), 0u);
  EXPECT_EQ(s.ERRORCODE(), "0");
  EXPECT_EQ(s.ERRORDESC(), "");

  send("ABC");
  settle(s, 3);
  EXPECT_EQ(s.RECEIVERPENDING(), 3u);
  EXPECT_EQ(s.READ(), "A");
  // READ() takes one byte; READ(0) takes none.
  EXPECT_EQ(s.READ(0), "");
  EXPECT_EQ(s.READ(2), "BC");
  // Reads that got every byte asked for raise no message box.
  EXPECT_TRUE(channel().boxes().empty());

  // A rate without a termios constant goes through termios2.
  EXPECT_EQ(s.BAUD(56000), 56000u);
  EXPECT_TRUE(s.SETPROTOCOL()) << s.ERRORDESC();
  EXPECT_TRUE(s.GETPROTOCOL());
  EXPECT_EQ(s.BAUD(), 56000u);

  EXPECT_TRUE(s.CLOSE());
  EXPECT_FALSE(s.ISOPEN());
  // A port already closed cannot be closed again.
  EXPECT_FALSE(s.CLOSE());
}

TEST_F(SerialPort, ShortReadReturnsWhatCameAndSaysSo) {
  SERIAL s;
  ASSERT_TRUE(s.OPEN(name_));
  // The new timeouts take effect only once SETTIMEOUT applies them.
  s.READTIMEOUTMULTIPLIER(0);
  s.READTIMEOUTCONSTANT(100);
  ASSERT_TRUE(s.SETTIMEOUT());
  channel().expect("Not all bytes requested returned.");
  send("XY");
  settle(s, 2);
  // When fewer bytes come than were asked for, they are returned along with a message box
  // captioned ReadTest.
  EXPECT_EQ(s.READ(5), "XY");
  ASSERT_EQ(channel().boxes().size(), 1u);
  EXPECT_EQ(channel().boxes()[0].caption, "ReadTest");
  EXPECT_EQ(channel().boxes()[0].text, "Not all bytes requested returned.");
  EXPECT_EQ(s.READ(5), "");  // nothing came: silent
  EXPECT_EQ(channel().boxes().size(), 1u);
}

TEST_F(SerialPort, RefusedSettingsKeepTheirValue) {
  SERIAL s;
  // Each rate listed is refused and the rate stays 9600, while 110 is accepted. Byte sizes 5 and
  // 6, parity 5 and stop bits 3 are refused as well.
  for (std::uint32_t rate : {57600u, 115200u, 9601u}) EXPECT_EQ(s.BAUD(rate), 9600u) << rate;
  EXPECT_EQ(s.BAUD(110), 110u);
  EXPECT_EQ(s.BYTESIZE(5), 8);
  EXPECT_EQ(s.BYTESIZE(6), 8);
  EXPECT_EQ(s.BYTESIZE(7), 7);
  EXPECT_EQ(s.PARITY(5), 0);
  EXPECT_EQ(s.STOPBITS(3), 0);
  // No port: the protocol calls refuse without a word, the queue is empty.
  EXPECT_FALSE(s.GETPROTOCOL());
  EXPECT_FALSE(s.SETTIMEOUT());
  EXPECT_EQ(s.RECEIVERPENDING(), 0u);
  EXPECT_EQ(s.ERRORDESC(), "");
  EXPECT_FALSE(s.OPEN("/dev/no-such-port"));
  // A failed open keeps a fixed description and a nonzero code.
  EXPECT_EQ(s.ERRORDESC(), "CreateFile failed in Open.");
  EXPECT_NE(s.ERRORCODE(), "0");
}

TEST_F(SerialPort, WatcherTellsTheOwnerOfArrivals) {
  std::atomic<int> notices{0};
  // The owner is told of an arrival by kCommNotify with wparam 1 and lparam 0.
  SERIAL s([&](unsigned message, unsigned wparam, long lparam) {
    if (message == SERIAL::kCommNotify && wparam == 1 && lparam == 0) ++notices;
  });
  ASSERT_TRUE(s.OPEN(name_));
  EXPECT_TRUE(s.ENABLEEVENTS(SERIAL::kEvRxChar));
  EXPECT_FALSE(s.ENABLEEVENTS(SERIAL::kEvRxChar));  // one watcher at a time
  send("Q");
  for (int i = 0; i < 200 && notices == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(notices.load(), 1);
  const int seen = notices;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(notices.load(), seen);  // an unread byte is told once, not again and again
  EXPECT_EQ(s.READ(), "Q");
  EXPECT_TRUE(s.DISABLEEVENTS());
  EXPECT_FALSE(s.events_on());
  // Disabling a watcher that has already stopped still succeeds on an open port.
  EXPECT_TRUE(s.DISABLEEVENTS());
  send("R");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(notices.load(), seen);  // the watcher has ended
}

TEST_F(SerialPort, EventsOnAClosedPort) {
  SERIAL s;
  channel().expect("SetCommMask failed!");
  // On a closed port, enabling still returns true but shows a box; disabling then fails with its
  // own description.
  EXPECT_TRUE(s.ENABLEEVENTS(SERIAL::kEvRxChar));
  ASSERT_EQ(channel().boxes().size(), 1u);
  EXPECT_EQ(channel().boxes()[0].caption, "CommWatchProc Error");
  EXPECT_EQ(channel().boxes()[0].text, "SetCommMask failed!");
  EXPECT_FALSE(s.DISABLEEVENTS());
  EXPECT_EQ(s.ERRORDESC(), "SetCommMask failed in DisableEvents.");
  EXPECT_FALSE(s.ISOPEN());
}

TEST_F(SerialPort, DestroyingAWatchingPortStopsAndCloses) {
  {
    SERIAL s([](unsigned, unsigned, long) {});
    ASSERT_TRUE(s.OPEN(name_));
    ASSERT_TRUE(s.ENABLEEVENTS(SERIAL::kEvRxChar));
    ASSERT_TRUE(s.OPEN(name_));  // a second open closes the first, watcher included
    ASSERT_TRUE(s.ENABLEEVENTS(SERIAL::kEvRxChar));
  }
  SERIAL again;
  // Opening again succeeds only if the destroyed object gave up its exclusive hold.
  EXPECT_TRUE(again.OPEN(name_));  // the exclusive hold was released
}

}  // namespace
}  // namespace zelk
