/*
 * Supplies the fallback user channel and the one installed-channel pointer behind user_channel().
 * user_channel() hands out whatever install_user_channel last stored, or the silent channel while
 * that is null. The silent channel never blocks: it prints each box to stderr and returns the
 * box's default answer, and its progress and notice windows only keep their count and text.
 */
#include "platform/channel/user_channel.h"

#include <cstdio>

namespace zelk {
namespace {

// Never reports Stop, so a job under the silent channel always runs to its end. It still keeps a
// real count and line for callers that read them back.
class SilentProgress final : public ProgressWindow {
 public:
  void show() override {}
  void hide() override {}
  void counter() override {
    ++count_;
    line_ = "iteration: " + std::to_string(count_);
  }
  bool stop_requested() const override { return false; }
  void cap_and_mess_change() override { line_ = "File data is being read. Please wait!"; }
  void remove_stop_button() override {}
  unsigned count() const override { return count_; }
  std::string line() const override { return line_; }

 private:
  unsigned count_ = 0;
  std::string line_ = "Getting ready....";
};

class SilentNotice final : public NoticeWindow {
 public:
  void set_text(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  void show() override {}
  void hide() override {}

 private:
  std::string text_ = "Calculations are being done... Please wait!";
};

class SilentChannel final : public UserChannel {
 public:
  BoxAnswer message(const MessageBoxSpec& box) override {
    std::fprintf(stderr, "[%s] %s\n", box.caption.c_str(), box.text.c_str());
    // The default answer stands in for a user, so a question whose default is Cancel or No makes
    // the job take that path.
    return box.default_answer;
  }
  void tone(int, int) override {}
  std::unique_ptr<ProgressWindow> open_progress(WindowHandle) override {
    return std::make_unique<SilentProgress>();
  }
  std::unique_ptr<NoticeWindow> open_notice(WindowHandle) override {
    return std::make_unique<SilentNotice>();
  }
  void process_events() override {}
  void pause_ms(int) override {}
};

// Built on first use and kept for the life of the program, so the reference user_channel() returns
// stays valid.
SilentChannel& silent_channel() {
  static SilentChannel channel;
  return channel;
}

// Not owned: whoever installs a channel keeps it alive until it is replaced, as ScopedUserChannel
// does by restoring the previous pointer.
UserChannel* g_channel = nullptr;

}  // namespace

UserChannel& user_channel() { return g_channel ? *g_channel : silent_channel(); }

UserChannel* install_user_channel(UserChannel* channel) {
  UserChannel* previous = g_channel;
  g_channel = channel;
  return previous;
}

}  // namespace zelk
