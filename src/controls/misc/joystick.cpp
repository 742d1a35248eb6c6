/*
 * Turns Linux joystick-API records into the program's joystick messages. joystick_raw maps each
 * signed axis value to 0..65535. JoystickState::feed keeps button and axis state and decides which
 * records produce a message. joystick_scale maps raw values into a caller's range. JoystickDevice
 * opens /dev/input/jsN to count devices, read their capabilities and take a snapshot of their
 * state.
 */
#include "controls/misc/joystick.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace zelk {

unsigned joystick_raw(int axis_value) {
  // -32767 maps to 0, 0 to 32767 and 32767 to 65535. -32768 gives -1, which is clamped to 0.
  const double raw = std::round((axis_value + 32767.0) * 65535.0 / 65534.0);
  return static_cast<unsigned>(std::clamp(raw, 0.0, 65535.0));
}

int joystick_scale(unsigned raw, const JoyRange& range) {
  // With lo 0 and hi 100, raw 65535 gives 99, 32767 gives 49 and 0 gives 0, so hi itself is never
  // reached.
  return static_cast<int>(std::lround(raw / 65535.0 * (range.hi - range.lo - 1) + range.lo));
}

FABJOYSTICKEVENT joystick_event(JoyMessage message, unsigned buttons, unsigned raw_x, unsigned raw_y, unsigned raw_z,
                                const JoyRanges& ranges) {
  FABJOYSTICKEVENT event;
  event.message = message;
  event.NEVBUTTONS = buttons;
  // A ZMove event fills only Z, and other messages fill X and Y. Fields not filled keep their
  // defaults.
  if (message == JoyMessage::ZMove) {
    event.NEVPOSZ = joystick_scale(raw_z, ranges.z);
  } else {
    event.NEVPOSX = joystick_scale(raw_x, ranges.x);
    event.NEVPOSY = joystick_scale(raw_y, ranges.y);
  }
  return event;
}

std::optional<JoyMessage> JoystickState::feed(const LinuxJoyEvent& event, unsigned threshold) {
  // The driver sets JS_EVENT_INIT on the records it sends at open to describe the current state.
  const bool initial = (event.type & JS_EVENT_INIT) != 0;
  const std::uint8_t type = event.type & static_cast<std::uint8_t>(~JS_EVENT_INIT);
  if (type == JS_EVENT_BUTTON) {
    // A button number above 31 does not fit in the 32-bit mask and is dropped.
    if (event.number >= 32) return std::nullopt;
    const unsigned bit = 1U << event.number;
    buttons = event.value != 0 ? (buttons | bit) : (buttons & ~bit);
    // Initial records update the state but report nothing.
    if (initial) return std::nullopt;
    return event.value != 0 ? JoyMessage::ButtonDown : JoyMessage::ButtonUp;
  }
  if (type != JS_EVENT_AXIS || event.number > 2) return std::nullopt;
  const unsigned raw = joystick_raw(event.value);
  unsigned* axis[] = {&x, &y, &z};
  unsigned* reported[] = {&reported_x_, &reported_y_, &reported_z_};
  *axis[event.number] = raw;
  if (initial) {
    *reported[event.number] = raw;
    return std::nullopt;
  }
  const unsigned moved = raw > *reported[event.number] ? raw - *reported[event.number] : *reported[event.number] - raw;
  // With threshold 100 and a baseline of 30000, a raw value of 30080 is ignored and the baseline
  // stays, while 30150 is reported. A threshold of 0 reports every record.
  if (moved <= threshold && threshold > 0) return std::nullopt;
  *reported[event.number] = raw;
  return event.number == 2 ? JoyMessage::ZMove : JoyMessage::Move;
}

std::string& JoystickDevice::folder() {
  // One folder, shared by all calls, which callers can change through the returned reference.
  static std::string folder = "/dev/input";
  return folder;
}

std::string JoystickDevice::path(unsigned id) { return folder() + "/js" + std::to_string(id); }

unsigned JoystickDevice::count() {
  unsigned n = 0;
  std::error_code error;
  // Only js0 and js1 are checked, so a count of 1 may mean js1 alone. Errors count as absent.
  for (unsigned id = 0; id < 2; ++id) {
    if (std::filesystem::exists(path(id), error)) ++n;
  }
  return n;
}

std::optional<JoystickDevice::Caps> JoystickDevice::caps(unsigned id) {
  const int fd = ::open(path(id).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Caps caps;
  std::uint8_t axes = 0;
  std::uint8_t buttons = 0;
  char name[128] = {};
  // A failing ioctl leaves that Caps field at its default.
  if (::ioctl(fd, JSIOCGAXES, &axes) == 0) caps.axes = axes;
  if (::ioctl(fd, JSIOCGBUTTONS, &buttons) == 0) caps.buttons = buttons;
  // Passing one byte less than the buffer keeps the last byte zero, so the name stays terminated.
  if (::ioctl(fd, JSIOCGNAME(sizeof name - 1), name) >= 0) caps.name = name;
  ::close(fd);
  return caps;
}

std::optional<JoystickState> JoystickDevice::position(unsigned id) {
  const int fd = ::open(path(id).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  JoystickState state;
  js_event record{};
  // A device hands over its whole state as initial records as soon as it is opened.
  for (int n = 0; n < 64 && ::read(fd, &record, sizeof record) == static_cast<ssize_t>(sizeof record); ++n) {
    // With threshold 0 and only initial records, feed fills the state and reports nothing.
    state.feed({record.time, record.value, record.type, record.number}, 0);
  }
  ::close(fd);
  return state;
}

}  // namespace zelk
