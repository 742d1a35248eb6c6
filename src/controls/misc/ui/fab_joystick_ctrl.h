// A hidden control that gives its window a joystick (js0 or js1 of the joystick device folder): its
// axes, buttons, name and position on demand, and, once opened, its events handed to the window's
// ONFABJOYBUTTONDOWN, ONFABJOYBUTTONUP, ONFABJOYMOVE and ONFABJOYZMOVE methods (each taking the event),
// when the window has them. INTERVAL is the smallest move reported. Without a device every reading is
// neutral (0, false, an empty name) and OPEN fails.
#pragma once

#include <QMetaType>
#include <QWidget>
#include <memory>

#include "controls/misc/joystick.h"

class QSocketNotifier;

Q_DECLARE_METATYPE(zelk::FABJOYSTICKEVENT)

namespace zelk {

class FABJOYSTICKCTRL : public QWidget {
  Q_OBJECT

 public:
  explicit FABJOYSTICKCTRL(QWidget* owner, int id = 0);
  ~FABJOYSTICKCTRL() override;

  bool OPEN(std::optional<unsigned> id = std::nullopt);
  void CLOSE();
  bool ISOPEN() const { return fd_ >= 0; }
  bool ISDRIVER() const { return devices_ != 0; }
  bool ISPLUGGED() const;
  unsigned IDENTIFIER() const { return id_; }
  // 0 or 1, only while closed.
  void IDENTIFIER(unsigned id);
  unsigned AXESCOUNT() const;
  unsigned BUTTONSCOUNT() const;
  QString PRODUCTNAME() const;
  unsigned INTERVAL() const { return threshold_; }
  void INTERVAL(unsigned threshold) { threshold_ = threshold; }
  // Scaled into the axis's range; 0 without a device, and where the range gives a negative number.
  unsigned POSX() const;
  unsigned POSY() const;
  unsigned POSZ() const;
  bool ISBUTTONDOWN(int n) const;
  JoyRanges ranges;

 private:
  void read_events();
  unsigned devices_;
  unsigned id_ = 0;
  unsigned threshold_ = 0;
  int fd_ = -1;
  JoystickState state_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zelk
