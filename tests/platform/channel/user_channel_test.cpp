/*
 * Checks the scripted recorder behind user_channel(). A message box gets the answer the script
 * gives and is recorded with its caption. A progress window reports a stop after the scripted
 * number of counter steps and shows that count in its line.
 */
#include "platform/channel/user_channel.h"

#include <gtest/gtest.h>

#include "support/recording_channel.h"

namespace zelk {
namespace {

TEST(UserChannel, RecorderAnswersFromItsScript) {
  test::recorder().expect("Adding Record", BoxAnswer::Cancel);
  MessageBoxSpec box;
  box.caption = "Warning...";
  box.text = "Adding Record:";
  box.buttons = BoxButtons::RetryCancel;
  EXPECT_EQ(user_channel().message(box), BoxAnswer::Cancel);
  ASSERT_EQ(test::recorder().boxes().size(), 1u);
  EXPECT_EQ(test::recorder().boxes()[0].caption, "Warning...");
}

TEST(UserChannel, ProgressStopsWhenScripted) {
  test::recorder().press_stop_after(3);
  auto progress = user_channel().open_progress({});
  int steps = 0;
  // The cap of 100 keeps the loop finite if no stop ever comes.
  while (!progress->stop_requested() && steps < 100) {
    progress->counter();
    ++steps;
  }
  // press_stop_after(3) lets exactly three counter calls pass before stop_requested turns true.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(progress->line(), "iteration: 3");
}

}  // namespace
}  // namespace zelk
