// Joysticks through the Linux joystick interface: the devices js0 and js1 of a device folder
// (/dev/input unless a test names another), their axes, buttons and name, their position, and the
// events they send, turned into the four kinds the owner hears of (button down, button up, a move of
// X and Y, a move of Z). Axis values (-32767..32767) are taken to 0..65535 and then scaled into the
// range the owner sets per axis.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelk {

struct JoyRange {
  int lo = 0;
  int hi = 65535;
};

// A Linux axis value taken to 0..65535.
unsigned joystick_raw(int axis_value);
// raw / 65535 x (hi - lo - 1) + lo, rounded to the nearest whole number.
int joystick_scale(unsigned raw, const JoyRange& range);

enum class JoyMessage { ButtonDown, ButtonUp, Move, ZMove };

struct FABJOYSTICKEVENT {
  JoyMessage message = JoyMessage::Move;
  int NEVPOSX = -1;
  int NEVPOSY = -1;
  int NEVPOSZ = -1;
  unsigned NEVBUTTONS = 0;
  int POSX() const { return NEVPOSX; }
  int POSY() const { return NEVPOSY; }
  int POSZ() const { return NEVPOSZ; }
  bool ISBUTTONDOWN(int n) const { return n >= 1 && n <= 4 && (NEVBUTTONS & (1U << (n - 1))) != 0; }
};

struct JoyRanges {
  JoyRange x, y, z;
};

// The event of a message: a Z move carries Z only, the others X and Y.
FABJOYSTICKEVENT joystick_event(JoyMessage message, unsigned buttons, unsigned raw_x, unsigned raw_y, unsigned raw_z,
                                const JoyRanges& ranges);

// One record as the Linux device hands it over (struct js_event).
struct LinuxJoyEvent {
  std::uint32_t time = 0;
  std::int16_t value = 0;
  std::uint8_t type = 0;    // 1 button, 2 axis, | 0x80 for the initial state
  std::uint8_t number = 0;  // button or axis number
};

// The state of one device, fed its records one by one; a change that the owner is to hear of gives
// the message. Moves smaller than the threshold (in 0..65535 units) since the last one reported are
// not reported; the initial state is taken in silently.
class JoystickState {
 public:
  std::optional<JoyMessage> feed(const LinuxJoyEvent& event, unsigned threshold);
  unsigned x = 32768, y = 32768, z = 32768;
  unsigned buttons = 0;

 private:
  unsigned reported_x_ = 32768, reported_y_ = 32768, reported_z_ = 32768;
};

// The devices of a folder.
struct JoystickDevice {
  static std::string& folder();  // "/dev/input"
  static std::string path(unsigned id);
  // How many of js0 and js1 exist.
  static unsigned count();
  struct Caps {
    unsigned axes = 0;
    unsigned buttons = 0;
    std::string name;
  };
  // None when the device cannot be opened.
  static std::optional<Caps> caps(unsigned id);
  // The present state: the device's initial records read at once; none when it cannot be opened.
  static std::optional<JoystickState> position(unsigned id);
};

}  // namespace zelk
