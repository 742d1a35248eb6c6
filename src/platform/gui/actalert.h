// The progress window of long jobs on the user-interface thread. The job shows it, reads LDURDUR at its
// own checkpoints and calls COUNTER now and then; COUNTER is the only point where the window (and every
// other window, the Stop button included) gets its events. Stop only raises the flag: the job decides.
// The window is modeless, never disables its owner, has no close box and never closes itself.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "platform/channel/user_channel.h"
#include "platform/gui/new_dialog_window.h"

class QLabel;

namespace zelk {

class ACTALERT : public NEWDIALOGWINDOW, public ProgressWindow {
  Q_OBJECT
 public:
  explicit ACTALERT(QWidget* owner);

  bool LDURDUR = false;  // Stop was pressed
  // COUNTER shows the count and lets events through at most this often (ms of wall time): painting
  // every step of a solve cost several times the solve itself on a real display. 0: every step.
  int update_interval_ms = 50;

  void POSTINIT();
  // Never modal: showing is the caller's show().
  void EXECMODAL() {}
  int exec() override { return result(); }
  void CAPANDMESSCHANGE();
  void COUNTER();
  bool YIELD();
  void PBIPTAL();
  void DDESTROY();

  QLabel* FT_COUNTER = nullptr;
  // Null once DDESTROY removed it.
  QPushButton* stop_button() const { return stop_button_.data(); }

  // ProgressWindow
  void show() override;
  void hide() override;
  void counter() override { COUNTER(); }
  bool stop_requested() const override { return LDURDUR; }
  void cap_and_mess_change() override { CAPANDMESSCHANGE(); }
  void remove_stop_button() override { DDESTROY(); }
  unsigned count() const override { return NSAYAC; }
  std::string line() const override;

 public slots:
  // Escape would hide the window behind the job's back; the caller alone hides it.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::uint32_t NSAYAC = 0;
  QPointer<QPushButton> stop_button_;
  QElapsedTimer shown_;  // since the count was last shown; invalid before the first step
};

}  // namespace zelk
