/*
 * Carries out the user channel with Qt widgets. message() translates the spec's icon, buttons and
 * default answer into a QMessageBox, runs it through run_modal so a test driver can answer it, and
 * translates the pressed button back. Progress and notice windows are handed out as handles over
 * ACTALERT and ALERT windows given the owner widget. pause_ms waits in a local event loop; tone
 * blocks the thread while it sleeps.
 */
#include "platform/gui/qt_user_channel.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <optional>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/gui/actalert.h"
#include "platform/gui/alert.h"
#include "platform/gui/modal_runner.h"

namespace zelk {
namespace {

QMessageBox::Icon qt_icon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::None: break;
  }
  // None, and any value outside the enumeration, gives no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qt_button(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok: return QMessageBox::Ok;
    case BoxAnswer::Cancel: return QMessageBox::Cancel;
    case BoxAnswer::Retry: return QMessageBox::Retry;
    case BoxAnswer::Yes: return QMessageBox::Yes;
    case BoxAnswer::No: return QMessageBox::No;
    case BoxAnswer::Abort: return QMessageBox::Abort;
    case BoxAnswer::Ignore: return QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

std::optional<BoxAnswer> box_answer(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return BoxAnswer::Ok;
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    case QMessageBox::Retry: return BoxAnswer::Retry;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Abort: return BoxAnswer::Abort;
    case QMessageBox::Ignore: return BoxAnswer::Ignore;
    // Any other standard button gives no answer, and message() then falls back on the default
    // answer.
    default: return std::nullopt;
  }
}

QMessageBox::StandardButtons qt_buttons(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return QMessageBox::Ok;
    case BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BoxButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

// The windows are parented to their owner so that they stay over it; the owner may then delete them
// before the job drops its handle, so the handle holds them weakly and remembers what the job reads.
class ProgressHandle final : public ProgressWindow {
 public:
  explicit ProgressHandle(QWidget* owner) : window_(new ACTALERT(owner)) {}
  // Deleting through the weak pointer does nothing when the owner has already deleted the window.
  ~ProgressHandle() override { delete window_.data(); }
  void show() override {
    if (window_) window_->show();
  }
  void hide() override {
    if (window_) window_->hide();
  }
  void counter() override {
    if (window_) {
      window_->counter();
    } else {
      // With the window gone the handle counts on its own: after four counts line() reads
      // "iteration: 4".
      ++count_;
      line_ = "iteration: " + std::to_string(count_);
    }
    remember();
  }
  // Once the window is gone, the last stop request that remember() saw stays the answer.
  bool stop_requested() const override { return window_ ? window_->stop_requested() : stopped_; }
  void cap_and_mess_change() override {
    if (window_) window_->cap_and_mess_change();
    remember();
  }
  void remove_stop_button() override {
    if (window_) window_->remove_stop_button();
  }
  unsigned count() const override { return window_ ? window_->count() : count_; }
  std::string line() const override { return window_ ? window_->line() : line_; }

 private:
  // Events run inside counter(): the owner may be closed there, taking the window with it.
  void remember() {
    if (!window_) return;
    count_ = window_->count();
    line_ = window_->line();
    stopped_ = window_->stop_requested();
  }

  QPointer<ACTALERT> window_;
  unsigned count_ = 0;
  std::string line_;
  bool stopped_ = false;
};

class NoticeHandle final : public NoticeWindow {
 public:
  explicit NoticeHandle(QWidget* owner) : window_(new ALERT(owner)) {}
  ~NoticeHandle() override { delete window_.data(); }
  void set_text(const std::string& text) override {
    text_ = text;
    if (window_) window_->set_text(text);
  }
  std::string text() const override { return window_ ? window_->text() : text_; }
  void show() override {
    if (window_) window_->show();
  }
  void hide() override {
    if (window_) window_->hide();
  }

 private:
  QPointer<ALERT> window_;
  std::string text_;
};

}  // namespace

QWidget* owner_widget(WindowHandle handle) { return static_cast<QWidget*>(handle.widget); }

WindowHandle window_handle(QWidget* widget) { return WindowHandle{widget}; }

QString box_text(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // Pairs are replaced first, so "a\r\nb" gives one break, not two; a lone "\r" left over then
  // becomes a break too.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

BoxAnswer QtUserChannel::message(const MessageBoxSpec& request) {
  QMessageBox box(qt_icon(request.icon), QString::fromStdString(request.caption), box_text(request.text),
                  qt_buttons(request.buttons), owner_widget(request.owner));
  // Callers' texts hold file names and user input: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  // With an owner only that window is blocked; without one, every window of the application is.
  box.setWindowModality(request.owner ? Qt::WindowModal : Qt::ApplicationModal);
  // A default answer whose button the box lacks leaves the default button to QMessageBox.
  if (QAbstractButton* preferred = box.button(qt_button(request.default_answer))) {
    box.setDefaultButton(static_cast<QPushButton*>(preferred));
  }
  // Its return code is not used: the answer is read from the clicked button.
  run_modal(box);
  if (QAbstractButton* pressed = box.clickedButton()) {
    if (auto answer = box_answer(box.standardButton(pressed))) return *answer;
  }
  // No clicked button, as when the modal runner rejects a box the driver left open, gives the
  // default answer.
  return request.default_answer;
}

void QtUserChannel::tone(int hertz, int units) {
  // The desktop bell has no pitch; the length is kept so that a sequence stays a sequence.
  QApplication::beep();
  // A unit is an eighteenth of a second: 18 units sleep 1000 ms, 1 unit 55 ms; events wait
  // meanwhile.
  if (units > 0) std::this_thread::sleep_for(std::chrono::milliseconds(units * 1000 / 18));
}

std::unique_ptr<ProgressWindow> QtUserChannel::open_progress(WindowHandle owner) {
  return std::make_unique<ProgressHandle>(owner_widget(owner));
}

std::unique_ptr<NoticeWindow> QtUserChannel::open_notice(WindowHandle owner) {
  return std::make_unique<NoticeHandle>(owner_widget(owner));
}

// Runs the events already pending and returns without waiting for more.
void QtUserChannel::process_events() { QApplication::processEvents(); }

void QtUserChannel::pause_ms(int milliseconds) {
  if (milliseconds <= 0) return;
  // A local event loop rather than a sleep keeps windows painting and answering during the pause;
  // the timer belongs to the loop, so it goes with it.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace zelk
