/*
 * Implements the scripted test channel: message() records each box, then answers it from the first
 * unused expect() line whose text part occurs in the box text, else from any allow() line, else
 * fails the test. Progress and notice windows are small fakes that report back into the channel
 * through friend access: a progress window counts steps and can simulate Stop, and a notice
 * records its text when shown.
 */
#include "support/recording_channel.h"

#include <gtest/gtest.h>

namespace zelk::test {

class RecordingProgress final : public ProgressWindow {
 public:
  RecordingProgress(RecordingChannel& owner, std::optional<unsigned> stop_after)
      : owner_(owner), stop_after_(stop_after) {}
  // The count is handed back only when the window is destroyed, so last_progress_count() reflects
  // the most recently closed window.
  ~RecordingProgress() override { owner_.last_progress_count_ = count_; }
  void show() override {}
  void hide() override {}
  void counter() override {
    ++count_;
    line_ = "iteration: " + std::to_string(count_);
    // Stop is simulated only while the window still has its stop button; e.g. with
    // press_stop_after(3), the third counter() call sets the flag.
    if (stop_after_ && count_ >= *stop_after_ && has_stop_) stopped_ = true;
  }
  bool stop_requested() const override { return stopped_; }
  void cap_and_mess_change() override { line_ = "File data is being read. Please wait!"; }
  void remove_stop_button() override { has_stop_ = false; }
  unsigned count() const override { return count_; }
  std::string line() const override { return line_; }

 private:
  RecordingChannel& owner_;
  std::optional<unsigned> stop_after_;
  unsigned count_ = 0;
  bool stopped_ = false;
  bool has_stop_ = true;
  std::string line_ = "Getting ready....";
};

class RecordingNotice final : public NoticeWindow {
 public:
  explicit RecordingNotice(RecordingChannel& owner) : owner_(owner) {}
  void set_text(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  // Each show appends the current text, so showing twice records it twice.
  void show() override { owner_.notices_.push_back(text_); }
  void hide() override {}

 private:
  RecordingChannel& owner_;
  std::string text_ = "Calculations are being done... Please wait!";
};

RecordingChannel& RecordingChannel::expect(std::string text_part, BoxAnswer answer) {
  script_.push_back({std::move(text_part), answer, false});
  return *this;
}

RecordingChannel& RecordingChannel::allow(std::string text_part, BoxAnswer answer) {
  allowed_.push_back({std::move(text_part), answer, true});
  return *this;
}

RecordingChannel& RecordingChannel::press_stop_after(unsigned counters) {
  stop_after_ = counters;
  return *this;
}

std::vector<std::string> RecordingChannel::unused_expectations() const {
  std::vector<std::string> out;
  for (const auto& line : script_) out.push_back(line.text_part);
  return out;
}

void RecordingChannel::clear() {
  script_.clear();
  allowed_.clear();
  boxes_.clear();
  tones_.clear();
  notices_.clear();
  stop_after_.reset();
  progress_opened_ = 0;
  last_progress_count_ = 0;
}

BoxAnswer RecordingChannel::message(const MessageBoxSpec& box) {
  boxes_.push_back({box.caption, box.text, box.icon, box.buttons, static_cast<bool>(box.owner)});
  // The first script line that matches wins, even if earlier lines are still waiting; it is
  // removed so it answers just this box.
  for (auto it = script_.begin(); it != script_.end(); ++it) {
    if (box.text.find(it->text_part) != std::string::npos) {
      BoxAnswer answer = it->answer;
      script_.erase(it);
      return answer;
    }
  }
  for (const auto& line : allowed_) {
    if (box.text.find(line.text_part) != std::string::npos) return line.answer;
  }
  // With no match the test fails, but the code under test still gets the box's default answer and
  // goes on.
  ADD_FAILURE() << "unexpected message box [" << box.caption << "]: " << box.text;
  return box.default_answer;
}

void RecordingChannel::tone(int hertz, int units) { tones_.push_back({hertz, units}); }

std::unique_ptr<ProgressWindow> RecordingChannel::open_progress(WindowHandle) {
  ++progress_opened_;
  // The window takes the stop setting current at opening; a later press_stop_after does not reach
  // it.
  auto window = std::make_unique<RecordingProgress>(*this, stop_after_);
  return window;
}

std::unique_ptr<NoticeWindow> RecordingChannel::open_notice(WindowHandle) {
  return std::make_unique<RecordingNotice>(*this);
}

}  // namespace zelk::test
