// The user channel of the running program: real message boxes (through the modal runner), tones, and
// the progress and notice windows.
#pragma once

#include "platform/channel/user_channel.h"

class QString;
class QWidget;

namespace zelk {

class QtUserChannel final : public UserChannel {
 public:
  BoxAnswer message(const MessageBoxSpec& box) override;
  void tone(int hertz, int units) override;
  std::unique_ptr<ProgressWindow> open_progress(WindowHandle owner) override;
  std::unique_ptr<NoticeWindow> open_notice(WindowHandle owner) override;
  void process_events() override;
  void pause_ms(int milliseconds) override;
};

// The widget behind a handle (null for "no owner").
QWidget* owner_widget(WindowHandle handle);
WindowHandle window_handle(QWidget* widget);

// "\r\n" and lone "\r" become the line breaks Qt shows.
QString box_text(const std::string& text);

}  // namespace zelk
