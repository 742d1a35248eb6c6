// Timers for windows. JSTIMERCONTAINER calls registered methods of its clients on a 100 ms tick, each
// every so many ticks; a client that is gone or lacks the method is dropped when it is next due. Only
// the first container of the program receives ticks (both containers' timers tick it), and a destroyed
// container stops being the receiver. FABTIMER numbers its timers 1, 2, ... for the whole program and
// sends its owner a QTimerEvent with that number every period; it stops when it is destroyed.
// FABTIMERCONTROL is a hidden control that asks its window's ONFABTIMER at every 100 ms tick, stopped
// while the method runs and started again unless it answers false.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "controls/misc/timed_method.h"

namespace zelk {

class JSTIMERCONTAINER : public QObject {
  Q_OBJECT

 public:
  JSTIMERCONTAINER();
  ~JSTIMERCONTAINER() override;

  bool REGISTERCLIENT(QObject* client, const std::string& method = "JSTIMEREVENT", double frequency = 1.0,
                      bool on = true);
  bool UNREGISTERCLIENT(QObject* client, const std::string& method);
  void ENABLETIMER(QObject* client, const std::string& method, bool on);
  double GETCOUNTDOWN(QObject* client, const std::string& method) const;
  // The position (from 1) of the first registration of the pair; 0 when there is none.
  int GETOBJECTELEMENT(QObject* client, const std::string& method) const;
  // One tick.
  void RECEIVETIMER();
  std::size_t client_count() const { return clients_.size(); }

 private:
  struct Client {
    QPointer<QObject> object;
    JSTIMEDMETHOD entry;
  };
  std::vector<Client> clients_;
  QTimer timer_;
};

// The container that receives the ticks: the first one made, until it is destroyed.
JSTIMERCONTAINER* OTIMERCONTAINER();

class FABTIMER {
 public:
  explicit FABTIMER(QObject* owner, int interval = 1000);
  ~FABTIMER();
  FABTIMER(const FABTIMER&) = delete;
  FABTIMER& operator=(const FABTIMER&) = delete;

  // False when already running or without an owner.
  bool START();
  void STOP();
  int ID() const { return id_; }
  int INTERVAL() const { return interval_; }
  // Restarts a running timer with the new period.
  void INTERVAL(int milliseconds);
  QObject* OWNER() const { return owner_; }
  void OWNER(QObject* owner);
  bool RUNNING() const { return timer_.isActive(); }

 private:
  QPointer<QObject> owner_;
  int id_;
  int interval_;
  QTimer timer_;
};

class FABTIMERCONTROL : public QWidget {
  Q_OBJECT

 public:
  explicit FABTIMERCONTROL(QWidget* owner, int id = 0);
  void START() { timer_.START(); }
  void STOP() { timer_.STOP(); }
  bool RUNNING() const { return timer_.RUNNING(); }
  FABTIMER& TIMER() { return timer_; }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  FABTIMER timer_;
};

}  // namespace zelk
