// The one way the Qt-free half talks to the user.
//
// Work code (openers, optimisers, models, file savers) never includes Qt. It shows its boxes, asks its
// questions, drives its progress and notice windows and sounds its tones through the channel that
// start-up installs: the GUI installs real message boxes and windows, a test installs a recorder that
// keeps what was shown and answers from a script. With nothing installed a silent channel answers
// every question with its default and writes the text to stderr, so a stray box never blocks a batch.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zelk {

// Icons carry the Windows message-box style values, which some callers compute with.
enum class BoxIcon : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class BoxButtons { Ok, OkCancel, RetryCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class BoxAnswer { Ok, Cancel, Retry, Yes, No, Abort, Ignore };

// An opaque window of the Qt half (a QWidget*); null means "no owner".
struct WindowHandle {
  void* widget = nullptr;
  explicit operator bool() const { return widget != nullptr; }
};

struct MessageBoxSpec {
  WindowHandle owner;
  std::string caption;
  std::string text;  // UTF-8; "\r\n" line breaks are shown as line breaks
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  BoxAnswer default_answer = BoxAnswer::Ok;  // the answer of Enter, and of a channel without a user
};

// The progress window of long jobs as work code sees it: a line the job advances and a Stop button
// that only raises a flag, read by the job at its own checkpoints.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  virtual void show() = 0;                 // shows the window and lets pending events run once
  virtual void hide() = 0;
  virtual void counter() = 0;              // one more step: "iteration: N", then lets events run
  virtual bool stop_requested() const = 0; // Stop was pressed
  virtual void cap_and_mess_change() = 0;  // switches to the "file is being read" texts
  virtual void remove_stop_button() = 0;   // after this the job cannot be stopped
  virtual unsigned count() const = 0;      // counter() calls so far
  virtual std::string line() const = 0;    // the progress line as shown
};

// The notice window of short jobs: one line, no buttons.
class NoticeWindow {
 public:
  virtual ~NoticeWindow() = default;
  virtual void set_text(const std::string& text) = 0;
  virtual std::string text() const = 0;
  virtual void show() = 0;  // shows it and lets pending events run once
  virtual void hide() = 0;
};

class UserChannel {
 public:
  virtual ~UserChannel() = default;
  virtual BoxAnswer message(const MessageBoxSpec& box) = 0;
  // A tone of the given frequency for the given number of 1/18-second units; silence is allowed.
  virtual void tone(int hertz, int units) = 0;
  virtual std::unique_ptr<ProgressWindow> open_progress(WindowHandle owner) = 0;
  virtual std::unique_ptr<NoticeWindow> open_notice(WindowHandle owner) = 0;
  // Lets waiting window events run once (the single pass after showing a window).
  virtual void process_events() = 0;
  // A pause the user is meant to see (a notice left up for 500 ms). Recorders skip it.
  virtual void pause_ms(int milliseconds) = 0;
};

// The installed channel; never null (a silent one until something is installed).
UserChannel& user_channel();
// Installs a channel and returns the previous one; nullptr puts the silent channel back.
UserChannel* install_user_channel(UserChannel* channel);

// Installs a channel for the life of a scope.
class ScopedUserChannel {
 public:
  explicit ScopedUserChannel(UserChannel& channel) : previous_(install_user_channel(&channel)) {}
  ~ScopedUserChannel() { install_user_channel(previous_); }
  ScopedUserChannel(const ScopedUserChannel&) = delete;
  ScopedUserChannel& operator=(const ScopedUserChannel&) = delete;

 private:
  UserChannel* previous_;
};

}  // namespace zelk
