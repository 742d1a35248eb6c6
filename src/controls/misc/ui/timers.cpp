/*
 * Drives three kinds of timers. Every JSTIMERCONTAINER starts its own 100 ms QTimer, but each
 * timeout ticks whichever container g_receiver names, whose RECEIVETIMER counts every registration
 * and calls the methods that are due. FABTIMER wraps a QTimer and turns each timeout into a
 * QTimerEvent sent straight to its owner, numbered from one counter for the whole program.
 * FABTIMERCONTROL owns its FABTIMER itself, so those ticks reach its own timerEvent, which hands
 * them on to the parent window's ONFABTIMER.
 */
#include "controls/misc/ui/timers.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include "platform/gui/owner_call.h"

namespace zelk {

namespace {

constexpr int kContainerTick = 100;
QPointer<JSTIMERCONTAINER> g_receiver;
// Incremented before use, so the first FABTIMER gets 1.
int g_last_timer_id = 0;

}  // namespace

JSTIMERCONTAINER* OTIMERCONTAINER() { return g_receiver; }

JSTIMERCONTAINER::JSTIMERCONTAINER() {
  // Containers made while the receiver lives never become the receiver themselves.
  if (g_receiver == nullptr) g_receiver = this;
  timer_.setInterval(kContainerTick);
  QObject::connect(&timer_, &QTimer::timeout, [] {
    if (g_receiver != nullptr) g_receiver->RECEIVETIMER();
  });
  timer_.start();
}

// A destroyed container is no receiver: the next container made takes its place.
JSTIMERCONTAINER::~JSTIMERCONTAINER() {
  timer_.stop();
  if (g_receiver == this) g_receiver = nullptr;
}

bool JSTIMERCONTAINER::REGISTERCLIENT(QObject* client, const std::string& method, double frequency, bool on) {
  if (client == nullptr) return false;
  JSTIMEDMETHOD entry;
  entry.METHODNAME = method;
  entry.TIMERFREQUENCY = frequency;
  entry.ONOFF = on;
  // Duplicates are kept; lookups by client and method find only the first.
  clients_.push_back({client, entry});
  return true;
}

int JSTIMERCONTAINER::GETOBJECTELEMENT(QObject* client, const std::string& method) const {
  for (std::size_t k = 0; k < clients_.size(); ++k) {
    if (clients_[k].object == client && client != nullptr && clients_[k].entry.METHODNAME == method) {
      // Positions count from 1 so that 0 can mean none found.
      return static_cast<int>(k) + 1;
    }
  }
  return 0;
}

bool JSTIMERCONTAINER::UNREGISTERCLIENT(QObject* client, const std::string& method) {
  const int k = GETOBJECTELEMENT(client, method);
  if (k == 0) return false;
  clients_.erase(clients_.begin() + (k - 1));
  return true;
}

void JSTIMERCONTAINER::ENABLETIMER(QObject* client, const std::string& method, bool on) {
  const int k = GETOBJECTELEMENT(client, method);
  if (k != 0) clients_[static_cast<std::size_t>(k - 1)].entry.ONOFF = on;
}

double JSTIMERCONTAINER::GETCOUNTDOWN(QObject* client, const std::string& method) const {
  const int k = GETOBJECTELEMENT(client, method);
  return k == 0 ? 0.0 : clients_[static_cast<std::size_t>(k - 1)].entry.COUNTDOWN();
}

// The list is read again at every step: a method may register or drop clients while it runs.
void JSTIMERCONTAINER::RECEIVETIMER() {
  QPointer<JSTIMERCONTAINER> self(this);
  for (std::size_t k = 0; k < clients_.size(); ++k) {
    if (!clients_[k].entry.ISTIMETOSEND()) continue;
    // Copies are taken because the call may change clients_ and move or remove this entry.
    QPointer<QObject> client = clients_[k].object;
    const std::string method = clients_[k].entry.METHODNAME;
    if (client != nullptr && has_owner_method(client, method, 0)) {
      call_owner_method(client, method);
      // The method may have destroyed this container; then its members must not be touched.
      if (self == nullptr) return;
    } else {
      clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(k));
      // Stepping back keeps the entry now at k from being skipped; at k = 0 the unsigned wrap is
      // undone by the loop's ++k.
      --k;
    }
  }
}

FABTIMER::FABTIMER(QObject* owner, int interval) : owner_(owner), id_(++g_last_timer_id), interval_(interval) {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (owner_ == nullptr) return;
    // The event carries the FABTIMER's own number, not a Qt timer id, so owners compare it with
    // ID().
    QTimerEvent tick(id_);
    QCoreApplication::sendEvent(owner_, &tick);
  });
}

FABTIMER::~FABTIMER() { STOP(); }

bool FABTIMER::START() {
  if (timer_.isActive() || owner_ == nullptr) return false;
  timer_.start(interval_);
  // Reports whether the QTimer actually started.
  return timer_.isActive();
}

void FABTIMER::STOP() { timer_.stop(); }

void FABTIMER::INTERVAL(int milliseconds) {
  const bool was = RUNNING();
  STOP();
  interval_ = milliseconds;
  if (was) START();
}

void FABTIMER::OWNER(QObject* owner) {
  // A null owner is ignored, so the timer keeps its last owner.
  if (owner == nullptr) return;
  const bool was = RUNNING();
  STOP();
  owner_ = owner;
  if (was) START();
}

// The control is its timer's owner, so each 100 ms tick comes back to its own timerEvent.
FABTIMERCONTROL::FABTIMERCONTROL(QWidget* owner, int id) : QWidget(owner), timer_(this, 100) {
  if (id != 0) setProperty("id", id);
  hide();
}

void FABTIMERCONTROL::timerEvent(QTimerEvent* event) {
  // Other timer events, Qt's own included, go to the base class.
  if (event->timerId() != timer_.ID()) {
    QWidget::timerEvent(event);
    return;
  }
  QWidget* window = parentWidget();
  if (window == nullptr || !has_owner_method(window, "ONFABTIMER", 1)) return;
  // Stopping here and starting again afterwards begins a fresh 100 ms period once the handler
  // returns.
  timer_.STOP();
  const OwnerCall answer = call_owner_method(window, "ONFABTIMER", this);
  // Only an answer that is a bool and false stops it; no answer, or a value of another type, keeps
  // the timer going.
  const bool again = !(answer.result.metaType().id() == QMetaType::Bool && !answer.result.toBool());
  if (again) timer_.START();
}

}  // namespace zelk
