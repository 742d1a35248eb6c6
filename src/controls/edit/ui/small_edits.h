// The small edit classes: a stopwatch edit, an edit that moves on at Enter, blinking text and edit, and
// a tab control whose tabs can be locked against the mouse and whose pages the keyboard never changes.
#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTimerEvent>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "controls/edit/stopwatch.h"
#include "controls/edit/ui/right_sle.h"

namespace zelk {

// A clock (style 0) or a stopwatch (styles 1 to 3: seconds, minutes, minutes with two decimals),
// refreshed every INTERVAL milliseconds while it runs.
class TIMERSLE : public RIGHTSLE {
  Q_OBJECT

 public:
  using Now = std::function<Stopwatch::Clock::time_point()>;
  using TimeOfDay = std::function<std::chrono::seconds()>;

  TIMERSLE(QWidget* owner, int id = 0, QRect geometry = {});

  void STYLE(int style) { NSTYLE = style; }
  // Takes effect at the next START.
  void INTERVAL(int milliseconds) { NINTERVAL = milliseconds; }
  void START();
  void STOP();
  void RESET();
  void TIMER();
  bool running() const { return timer_.isActive(); }
  // The clocks the edit reads; tests put fake ones in.
  void set_clocks(Now now, TimeOfDay time_of_day);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  int NSTYLE = 1;
  int NINTERVAL = 500;
  Stopwatch watch_;
  QBasicTimer timer_;
  Now now_;
  TimeOfDay time_of_day_;
};

// The first character typed clears the text once; Enter moves to the next control of the owner when
// that is a SMARTSLE too, with its text selected, from the last control round to the first.
class SMARTSLE : public QLineEdit {
  Q_OBJECT

 public:
  explicit SMARTSLE(QWidget* owner, int id = 0, QRect geometry = {});
  void NEXTSLE();
  bool LEMPTIED = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

inline constexpr int kShortestBlink = 200;

// Blinking on any widget base: the control hides and shows in turn every NBLINKRATE milliseconds. It
// keeps its place while hidden, and stopping the blinking always leaves it shown.
template <class Base>
class Blinking : public Base {
 public:
  template <class... Args>
  explicit Blinking(Args&&... args) : Base(std::forward<Args>(args)...) {
    QSizePolicy policy = this->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    this->setSizePolicy(policy);
    BLINKING(true);
  }

  // Without arguments, stops the blinking.
  void BLINKING(bool on = false, int period = 0) {
    if (period != 0) NBLINKRATE = period;
    if (on) {
      NBLINKRATE = std::max(NBLINKRATE, kShortestBlink);
      LHIDDEN = false;
      timer_.start(NBLINKRATE, this);
    } else {
      timer_.stop();
      if (LHIDDEN) {
        LHIDDEN = false;
        this->show();
      }
    }
  }
  int blink_rate() const { return NBLINKRATE; }
  bool blinking() const { return timer_.isActive(); }
  bool hidden_phase() const { return LHIDDEN; }

 protected:
  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() != timer_.timerId()) {
      Base::timerEvent(event);
      return;
    }
    LHIDDEN = !LHIDDEN;
    this->setVisible(!LHIDDEN);
  }

 private:
  int NBLINKRATE = 333;
  bool LHIDDEN = false;
  QBasicTimer timer_;
};

class BLINKINGFIXEDTEXT : public Blinking<QLabel> {
 public:
  BLINKINGFIXEDTEXT(QWidget* owner, const QString& text) : Blinking<QLabel>(text, owner) {}
};

class BLINKINGSLE : public Blinking<QLineEdit> {
 public:
  explicit BLINKINGSLE(QWidget* owner) : Blinking<QLineEdit>(owner) {}
};

class XTABCONTROL : public QTabWidget {
  Q_OBJECT

 public:
  explicit XTABCONTROL(QWidget* owner);
  int APPENDTAB(const QString& name, const QString& caption, QWidget* page, const QIcon& image = {});
  // An index outside the appended tabs is ignored.
  void PREVENTSELECTION(int index);
  void ALLOWSELECTION(int index);
  bool allowed(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<bool> AALLOWED;
};

}  // namespace zelk
