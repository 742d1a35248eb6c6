/*
 * Gives one joystick device to its parent window. Counts, name and position are read from the
 * device afresh through JoystickDevice on each call. OPEN keeps a non-blocking descriptor, and a
 * socket notifier turns its readiness into read_events calls. Each whole record is fed to the kept
 * JoystickState, and each change it reports becomes a FABJOYSTICKEVENT, scaled by the public
 * ranges, that goes to the parent's matching handler. ISDRIVER rests on the device count taken at
 * construction and again at each OPEN.
 */
#include "controls/misc/ui/fab_joystick_ctrl.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "platform/gui/owner_call.h"

namespace zelk {

namespace {

// joystick_scale goes below zero when a range's low end is negative; such readings become 0.
unsigned not_negative(int value) { return value < 0 ? 0U : static_cast<unsigned>(value); }

const char* handler_of(JoyMessage message) {
  switch (message) {
    case JoyMessage::ButtonDown: return "ONFABJOYBUTTONDOWN";
    case JoyMessage::ButtonUp: return "ONFABJOYBUTTONUP";
    case JoyMessage::Move: return "ONFABJOYMOVE";
    case JoyMessage::ZMove: return "ONFABJOYZMOVE";
  }
  return "";
}

}  // namespace

FABJOYSTICKCTRL::FABJOYSTICKCTRL(QWidget* owner, int id) : QWidget(owner), devices_(JoystickDevice::count()) {
  // Registering the type lets the event travel inside a QVariant to the owner's handlers.
  qRegisterMetaType<FABJOYSTICKEVENT>();
  if (id != 0) setProperty("id", id);
  hide();
}

FABJOYSTICKCTRL::~FABJOYSTICKCTRL() { CLOSE(); }

// Plugged means the device can be opened and read now, not just that the last count found devices.
bool FABJOYSTICKCTRL::ISPLUGGED() const { return ISDRIVER() && JoystickDevice::position(id_).has_value(); }

void FABJOYSTICKCTRL::IDENTIFIER(unsigned id) {
  if (ISOPEN() || id > 1) return;
  id_ = id;
}

unsigned FABJOYSTICKCTRL::AXESCOUNT() const {
  const auto caps = ISDRIVER() ? JoystickDevice::caps(id_) : std::nullopt;
  return caps ? caps->axes : 0;
}

unsigned FABJOYSTICKCTRL::BUTTONSCOUNT() const {
  const auto caps = ISDRIVER() ? JoystickDevice::caps(id_) : std::nullopt;
  return caps ? caps->buttons : 0;
}

QString FABJOYSTICKCTRL::PRODUCTNAME() const {
  const auto caps = ISDRIVER() ? JoystickDevice::caps(id_) : std::nullopt;
  return caps ? QString::fromStdString(caps->name) : QString();
}

unsigned FABJOYSTICKCTRL::POSX() const {
  const auto now = ISDRIVER() ? JoystickDevice::position(id_) : std::nullopt;
  return now ? not_negative(joystick_scale(now->x, ranges.x)) : 0;
}

unsigned FABJOYSTICKCTRL::POSY() const {
  const auto now = ISDRIVER() ? JoystickDevice::position(id_) : std::nullopt;
  return now ? not_negative(joystick_scale(now->y, ranges.y)) : 0;
}

unsigned FABJOYSTICKCTRL::POSZ() const {
  const auto now = ISDRIVER() ? JoystickDevice::position(id_) : std::nullopt;
  return now ? not_negative(joystick_scale(now->z, ranges.z)) : 0;
}

bool FABJOYSTICKCTRL::ISBUTTONDOWN(int n) const {
  const auto now = ISDRIVER() ? JoystickDevice::position(id_) : std::nullopt;
  return now && n >= 1 && n <= 4 && (now->buttons & (1U << (n - 1))) != 0;
}

bool FABJOYSTICKCTRL::OPEN(std::optional<unsigned> id) {
  // IDENTIFIER refuses a change while open, so a different id closes the capture first; no id, or
  // the same id, keeps it.
  if (id && *id != id_) {
    CLOSE();
    IDENTIFIER(*id);
  }
  if (ISOPEN()) return true;
  // Counting again lets a device plugged in after construction be opened.
  devices_ = JoystickDevice::count();
  if (!ISDRIVER()) return false;
  // Non-blocking, so read_events can take every waiting record and stop at EAGAIN instead of
  // waiting.
  fd_ = ::open(JoystickDevice::path(id_).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return false;
  // A fresh state starts centred with no buttons down; the device's initial-state records come
  // first and are taken in silently.
  state_ = JoystickState();
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read_events(); });
  return true;
}

void FABJOYSTICKCTRL::CLOSE() {
  // The notifier is destroyed before the descriptor it watches is closed.
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Records come whole; a device that is gone (end of file, or an error other than "nothing yet")
// closes the capture.
void FABJOYSTICKCTRL::read_events() {
  js_event record{};
  for (;;) {
    const ssize_t got = ::read(fd_, &record, sizeof record);
    if (got == static_cast<ssize_t>(sizeof record)) {
      const std::optional<JoyMessage> message =
          state_.feed({record.time, record.value, record.type, record.number}, threshold_);
      if (!message) continue;
      const FABJOYSTICKEVENT event = joystick_event(*message, state_.buttons, state_.x, state_.y, state_.z, ranges);
      call_owner_method_list(parentWidget(), handler_of(*message), QVariantList{QVariant::fromValue(event)});
      // The owner's handler may have called CLOSE; with fd_ at -1 there is nothing left to read.
      if (fd_ < 0) return;
      continue;
    }
    // EAGAIN means no more records wait; EINTR likewise just ends this round.
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // End of file, a short read or any other error closes the capture.
    CLOSE();
    return;
  }
}

}  // namespace zelk
