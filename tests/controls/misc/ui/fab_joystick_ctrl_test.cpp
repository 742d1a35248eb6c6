/*
 * Tests FABJOYSTICKCTRL against a device folder that JoystickDevice::folder() points at a test
 * folder. With no device, every query gives its neutral value and OPEN fails. With a FIFO named
 * js0 in the folder, the js_event records written into it turn into calls of the owner window's
 * invokable ONFABJOYMOVE and ONFABJOYBUTTONDOWN. IDENTIFIER does not change while the control is
 * open, and it also stays 0 in the test without a device.
 */
#include "controls/misc/ui/fab_joystick_ctrl.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "support/test_env.h"

namespace zelk {
namespace {

class JoyWindow : public QWidget {
  Q_OBJECT

 public:
  Q_INVOKABLE void ONFABJOYMOVE(const zelk::FABJOYSTICKEVENT& event) { moves.push_back(event); }
  Q_INVOKABLE void ONFABJOYBUTTONDOWN(const zelk::FABJOYSTICKEVENT& event) { downs.push_back(event); }
  std::vector<FABJOYSTICKEVENT> moves;
  std::vector<FABJOYSTICKEVENT> downs;
};

// Points the device folder at a folder of the test and back.
class DeviceFolder {
 public:
  // The current folder is saved before it is overwritten so that the destructor can put it back.
  // The setting is reached without any instance, so a test that left it pointing at its own folder
  // would affect later tests.
  explicit DeviceFolder(const std::string& folder) : saved_(JoystickDevice::folder()) { JoystickDevice::folder() = folder; }
  ~DeviceFolder() { JoystickDevice::folder() = saved_; }

 private:
  std::string saved_;
};

TEST(FabJoystickCtrl, NoDeviceGivesTheNeutralValues) {
  DeviceFolder folder((test::home_dir() / "no devices").string());
  QWidget window;
  FABJOYSTICKCTRL joystick(&window);
  EXPECT_FALSE(joystick.ISDRIVER());
  EXPECT_FALSE(joystick.ISPLUGGED());
  EXPECT_FALSE(joystick.ISOPEN());
  EXPECT_FALSE(joystick.ISBUTTONDOWN(1));
  EXPECT_EQ(joystick.AXESCOUNT(), 0U);
  EXPECT_EQ(joystick.POSX(), 0U);
  EXPECT_EQ(joystick.PRODUCTNAME(), QString());
  EXPECT_FALSE(joystick.OPEN());
  // Even without a device the new identifier is not taken, and it reads back 0.
  joystick.IDENTIFIER(2);
  EXPECT_EQ(joystick.IDENTIFIER(), 0U);
}

// Writes one raw js_event in a single write call. A failed ASSERT returns only from this helper
// and does not end the calling test.
void write_record(int fd, std::int16_t value, std::uint8_t type, std::uint8_t number) {
  js_event record{};
  record.value = value;
  record.type = type;
  record.number = number;
  ASSERT_EQ(::write(fd, &record, sizeof record), static_cast<ssize_t>(sizeof record));
}

// A FIFO named js0 stands for the device: records written into it reach the window's handlers.
TEST(FabJoystickCtrl, EventsFromTheDeviceReachTheHandlers) {
  const std::filesystem::path dir = test::home_dir() / "input";
  std::filesystem::create_directories(dir);
  // mkfifo fails if js0 already exists, so the test needs a folder without it.
  ASSERT_EQ(::mkfifo((dir / "js0").c_str(), 0600), 0);
  DeviceFolder folder(dir.string());
  JoyWindow window;
  FABJOYSTICKCTRL joystick(&window);
  // The y axis is mapped onto 100..200, so the full negative deflection of -32767 comes out as
  // 100. The x axis keeps its default range, where 32767 comes out as 65534.
  joystick.ranges.y = {100, 200};
  ASSERT_TRUE(joystick.ISDRIVER());
  ASSERT_TRUE(joystick.OPEN());
  joystick.IDENTIFIER(1);  // not while open
  EXPECT_EQ(joystick.IDENTIFIER(), 0U);
  // On a FIFO, a write-only open with O_NONBLOCK fails unless a reader already holds it, so this
  // open must come after OPEN.
  const int writer = ::open((dir / "js0").c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  write_record(writer, 32767, JS_EVENT_AXIS, 0);
  write_record(writer, -32767, JS_EVENT_AXIS, 1);
  write_record(writer, 1, JS_EVENT_BUTTON, 2);
  QElapsedTimer clock;
  clock.start();
  while (window.downs.empty() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  ::close(writer);
  ASSERT_EQ(window.moves.size(), 2U);
  EXPECT_EQ(window.moves[0].POSX(), 65534);
  EXPECT_EQ(window.moves[1].POSY(), 100);
  EXPECT_EQ(window.moves[1].POSZ(), -1);
  ASSERT_EQ(window.downs.size(), 1U);
  // The record named button 2, and it is reported as button 3, so buttons are counted from 1 here.
  EXPECT_TRUE(window.downs[0].ISBUTTONDOWN(3));
  EXPECT_FALSE(window.downs[0].ISBUTTONDOWN(1));
  joystick.CLOSE();
  EXPECT_FALSE(joystick.ISOPEN());
}

}  // namespace
}  // namespace zelk

#include "fab_joystick_ctrl_test.moc"
