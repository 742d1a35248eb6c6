// A user channel for tests: keeps every box it was shown and answers from a script. A box that no
// script line expects fails the running test, so a test states every message it provokes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk::test {

struct RecordedBox {
  std::string caption;
  std::string text;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  bool has_owner = false;
};

struct RecordedTone {
  int hertz;
  int units;
};

class RecordingChannel final : public UserChannel {
 public:
  // The next box whose text contains `text_part` is answered with `answer`. Lines are used in order of
  // arrival of matching boxes; each line answers one box.
  RecordingChannel& expect(std::string text_part, BoxAnswer answer = BoxAnswer::Ok);
  // Boxes whose text contains `text_part` are answered with `answer`, any number of times.
  RecordingChannel& allow(std::string text_part, BoxAnswer answer = BoxAnswer::Ok);
  // Stop is "pressed" on the next progress window once it has counted `counters` steps.
  RecordingChannel& press_stop_after(unsigned counters);

  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  const std::vector<RecordedTone>& tones() const { return tones_; }
  std::vector<std::string> notices() const { return notices_; }
  unsigned progress_windows_opened() const { return progress_opened_; }
  unsigned last_progress_count() const { return last_progress_count_; }
  // Expectations that no box used; the test fails at its end when some are left.
  std::vector<std::string> unused_expectations() const;
  void clear();

  BoxAnswer message(const MessageBoxSpec& box) override;
  void tone(int hertz, int units) override;
  std::unique_ptr<ProgressWindow> open_progress(WindowHandle owner) override;
  std::unique_ptr<NoticeWindow> open_notice(WindowHandle owner) override;
  void process_events() override {}
  void pause_ms(int) override {}

 private:
  struct Line {
    std::string text_part;
    BoxAnswer answer;
    bool repeat;
  };
  friend class RecordingProgress;
  friend class RecordingNotice;

  std::deque<Line> script_;
  std::vector<Line> allowed_;
  std::vector<RecordedBox> boxes_;
  std::vector<RecordedTone> tones_;
  std::vector<std::string> notices_;
  std::optional<unsigned> stop_after_;
  unsigned progress_opened_ = 0;
  unsigned last_progress_count_ = 0;
};

// The recorder of the running test (installed afresh for every test case).
RecordingChannel& recorder();

}  // namespace zelk::test
